#include "loads/BancoCargas.h"

#include "arquivos/MotivosArquivo.h"
#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/Tmpfs.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "loads/ui/frmDataGrid.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "platform/DiretorioPrograma.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace {

QString caminhoCargas()
{
    return QDir(DiretorioPrograma()).filePath(QStringLiteral("Cargas.mdb"));
}

// A loads database of our own: the three tables, the rows given to the first.
void criaCargas(const std::vector<std::pair<QString, double>>& revestimentos, const char* tipoDescricao = "TEXT(55)")
{
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("semente"));
        b.setDatabaseName(caminhoCargas());
        ASSERT_TRUE(b.open());
        QSqlQuery q(b);
        for (const char* t : {"Revestimento", "Sobrecargas", "Ações Variáveis"})
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE \"%1\" (\"Descrição\" %2, \"Valor\" REAL)")
                                   .arg(QString::fromUtf8(t), QString::fromLatin1(tipoDescricao))));
        b.transaction();
        for (const auto& [d, v] : revestimentos) {
            q.prepare(QStringLiteral("INSERT INTO \"Revestimento\" VALUES (?, ?)"));
            q.addBindValue(d);
            q.addBindValue(v);
            ASSERT_TRUE(q.exec());
        }
        b.commit();
        b.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("semente"));
}

TEST(BancoCargas, AbreSoOQueExisteELeTudo)
{
    BancoCargas dados;
    EXPECT_NE(dados.Abre(caminhoCargas(), QStringLiteral("Revestimento")).numero, 0);
    EXPECT_FALSE(QFile::exists(caminhoCargas())); // never created here
    // The path quoted as a message quotes it: a control character by its code.
    const BancoCargas::Erro ausente
        = dados.Abre(caminhoCargas() + QStringLiteral("\u0001"), QStringLiteral("Revestimento"));
    EXPECT_EQ(ausente.numero, 53);
    EXPECT_EQ(ausente.texto, QStringLiteral("Arquivo não encontrado: ") + caminhoCargas() + QStringLiteral("<U+0001>"));
    const QString semPasta = QDir(DiretorioPrograma()).filePath(QStringLiteral("nenhuma"));
    const BancoCargas::Erro foraDaPasta
        = dados.Abre(semPasta + QStringLiteral("/Cargas.mdb"), QStringLiteral("Revestimento"));
    EXPECT_EQ(foraDaPasta.numero, 53);
    EXPECT_EQ(foraDaPasta.texto, QStringLiteral("A pasta ") + semPasta + QStringLiteral(" não existe."));
    std::vector<std::pair<QString, double>> muitos;
    for (int i = 0; i < 350; ++i)
        muitos.push_back({QStringLiteral("REVESTIMENTO %1").arg(i), i});
    criaCargas(muitos);
    BancoCargas outro;
    EXPECT_NE(outro.Abre(caminhoCargas(), QStringLiteral("Outra")).numero, 0);
    BancoCargas todos;
    ASSERT_EQ(todos.Abre(caminhoCargas(), QStringLiteral("Revestimento")).numero, 0);
    EXPECT_EQ(todos.RecordCount(), 350);
    EXPECT_EQ(todos.Item(349).descricao, QStringLiteral("REVESTIMENTO 349"));
    BancoCargas vazia;
    ASSERT_EQ(vazia.Abre(caminhoCargas(), QStringLiteral("Ações Variáveis")).numero, 0);
    EXPECT_EQ(vazia.RecordCount(), 0);
}

// A journal beside the loads database whose record names another file: the table is not read, the journal is named,
// and the file it names stays.
TEST(BancoCargas, DiarioQueNomeiaOutroArquivoENomeado)
{
    criaCargas({{QStringLiteral("PISO"), 80}});
    const QString notas = QDir(DiretorioPrograma()).filePath(QStringLiteral("notas.txt"));
    GravaBytes(notas, "Vigas a conferir.\n");
    GravaBytes(caminhoCargas() + QStringLiteral("-journal"), DiarioDeVariosBancos(notas));
    BancoCargas dados;
    const BancoCargas::Erro e = dados.Abre(caminhoCargas(), QStringLiteral("Revestimento"));
    EXPECT_NE(e.numero, 0);
    EXPECT_EQ(e.texto.toStdString(),
        MotivosArquivo::NomeiaOutroArquivo(QStringLiteral("Ao lado do arquivo, Cargas.mdb-journal")).toStdString());
    EXPECT_EQ(LeBytes(notas).toStdString(), "Vigas a conferir.\n");
}

// Another loads database moved onto the name after the look, as the engine is about to open it: refused as swapped,
// and nothing of it read.
TEST(BancoCargas, TrocadoDepoisDoOlharERecusado)
{
    const QString outro = QDir(DiretorioPrograma()).filePath(QStringLiteral("outro.mdb"));
    criaCargas({{QStringLiteral("OUTRO"), 1}});
    ASSERT_TRUE(QFile::rename(caminhoCargas(), outro));
    criaCargas({{QStringLiteral("PISO"), 80}});
    bool trocado = false;
    EnsaioDeFuncoes ensaio;
    ensaio.AoAbrir([&](const QString& aberto) {
        if (QFileInfo(aberto).fileName() == QLatin1String("Cargas.mdb") && !std::exchange(trocado, true)) {
            ASSERT_EQ(rename(QFile::encodeName(outro).constData(), QFile::encodeName(caminhoCargas()).constData()), 0);
        }
    });
    BancoCargas dados;
    const BancoCargas::Erro e = dados.Abre(caminhoCargas(), QStringLiteral("Revestimento"));
    EXPECT_TRUE(trocado);
    EXPECT_NE(e.numero, 0);
    EXPECT_EQ(e.texto.toStdString(), MotivosArquivo::Trocado(caminhoCargas()).toStdString());
    EXPECT_EQ(dados.RecordCount(), 0);
}

// A loads database of another owner (the administrator who installed the program) takes a record: the journal the
// engine makes beside it is its own, not one another user left there, and goes at the commit.
TEST(BancoCargas, BancoDeOutroDonoRecebeORegistro)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro dono é dado por root";
    criaCargas({{QStringLiteral("PISO"), 80}});
    ASSERT_EQ(chown(QFile::encodeName(caminhoCargas()).constData(), 65534, 65534), 0);
    BancoCargas dados;
    ASSERT_EQ(dados.Abre(caminhoCargas(), QStringLiteral("Revestimento")).numero, 0);
    EXPECT_EQ(dados.Adiciona(QStringLiteral("CERÂMICA"), 50).texto.toStdString(), "");
    ASSERT_EQ(dados.Requery().numero, 0);
    EXPECT_EQ(dados.RecordCount(), 2);
    EXPECT_FALSE(QFileInfo::exists(caminhoCargas() + QStringLiteral("-journal")));
}

TEST(BancoCargas, DescricoesIguaisEmQualquerCaixaEComApostrofo)
{
    // A record stored earlier with blanks at its ends.
    criaCargas({{QStringLiteral("PISO CERÂMICO"), 80}, {QStringLiteral(" ZERO  "), 0}});
    BancoCargas dados;
    ASSERT_EQ(dados.Abre(caminhoCargas(), QStringLiteral("Revestimento")).numero, 0);
    EXPECT_EQ(dados.ProcuraDescricao(QStringLiteral("piso cerâmico")), 0);
    EXPECT_EQ(dados.ProcuraDescricao(QStringLiteral("piso ceramico")), -1);
    EXPECT_EQ(dados.ProcuraDescricao(QStringLiteral("\tpiso cerâmico ")), 0);
    // Inside too, a tab, a non-breaking space or a doubled blank looks like one blank.
    for (const QString& parecida : {QStringLiteral("piso\tcerâmico"), QStringLiteral("piso\u00A0cerâmico"),
             QStringLiteral("piso  cerâmico"), QStringLiteral("\u00A0piso cerâmico\u00A0")})
        EXPECT_EQ(dados.ProcuraDescricao(parecida), 0) << parecida.toStdString();
    EXPECT_EQ(dados.ProcuraDescricao(QStringLiteral("zero")), 1);
    EXPECT_EQ(dados.ProcuraDescricao(QStringLiteral("zero zero")), -1);
    EXPECT_EQ(dados.Adiciona(QStringLiteral("PISO D'ÁGUA [X]"), 12.5f).numero, 0);
    dados.Requery();
    EXPECT_EQ(dados.ProcuraDescricao(QStringLiteral("piso d'água [x]")), 2);
    EXPECT_EQ(dados.Item(2).descricao, QStringLiteral("PISO D'ÁGUA [X]"));
    EXPECT_EQ(dados.Exclui(0).numero, 0);
    dados.Requery();
    EXPECT_EQ(dados.RecordCount(), 2);
}

// The editor over the loads window of an L stair.
frmDataGrid* abreEditor(const char* tabela = "Revestimento")
{
    Principal()->buttontoolnewClick();
    EntraNasCargas();
    frmDataGrid* e = Janela<frmDataGrid>();
    e->gsDatabaseName = caminhoCargas();
    e->gsRecordSource = QString::fromUtf8(tabela);
    return e->AbreTabela() ? e : nullptr;
}

QString estados(frmDataGrid* e)
{
    QString s;
    for (QLabel* b : {e->DGNew, e->DGEdit, e->DGDel, e->DGSave, e->DGCancel})
        s += QString::number(frmDataGrid::EstadoBotaoDG(b));
    s += ' ';
    for (QAction* a : {e->mNew, e->mEdit, e->mDel, e->mSave, e->mCancel})
        s += a->isEnabled() ? '1' : '0';
    s += ' ';
    s += e->Text1->isHidden() ? '-' : 'T';
    s += e->Command1->isEnabled() ? 'O' : '-';
    s += e->grdDataGrid->isEnabled() ? 'G' : '-';
    return s;
}

TEST(EditorCargas, EstadosPorModo)
{
    criaCargas({{QStringLiteral("GRANITO"), 100}});
    frmDataGrid* e = abreEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(estados(e), QStringLiteral("11133 11100 -OG"));
    e->mNew->trigger();
    EXPECT_EQ(estados(e), QStringLiteral("23331 10001 T-G"));
    EXPECT_TRUE(e->Pressionado(e->DGNew));
    // A description of blanks is no description: Save stays off.
    e->Text1->setText(QStringLiteral("   "));
    e->Text2->setText(QStringLiteral("1"));
    EXPECT_EQ(estados(e), QStringLiteral("23331 10001 T-G"));
    e->Text1->setText(QStringLiteral(" x"));
    EXPECT_EQ(estados(e), QStringLiteral("23311 10011 T-G"));
    e->mCancel->trigger();
    EXPECT_EQ(estados(e), QStringLiteral("11133 11100 -OG"));
    EXPECT_FALSE(e->Pressionado(e->DGNew));
    e->mEdit->trigger();
    EXPECT_EQ(estados(e), QStringLiteral("32311 01011 T--"));
    EXPECT_EQ(e->Text1->text(), QStringLiteral("GRANITO"));
    e->mCancel->trigger();
    // Deleting the last record: Edit and Delete go off.
    Roteiro().respostas = {Mensagens::Sim};
    e->mDel->trigger();
    EXPECT_EQ(e->grdDataGrid->rowCount(), 0);
    EXPECT_EQ(estados(e), QStringLiteral("13333 10000 -OG"));

    Janelas::Descarrega(e);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(caminhoCargas());
    criaCargas({});
    e = abreEditor("Sobrecargas");
    EXPECT_EQ(estados(e), QStringLiteral("13333 10000 -OG"));
}

TEST(EditorCargas, RegrasDeGravacao)
{
    criaCargas({{QStringLiteral("PISO CERÂMICO"), 80}, {QStringLiteral("MÁRMORE"), 90}});
    frmDataGrid* e = abreEditor();
    struct Passo {
        const char* nome;
        bool novo;
        const char *descricao, *valor;
        const char* recusa; // empty when stored
    };
    const Passo passos[] = {
        {"a mesma descrição em outra caixa", true, "piso cerâmico", "70",
            "Este registro já existe.Operação Cancelada."},
        {"a mesma descrição com brancos nas pontas", true, "  Piso Cerâmico ", "70",
            "Este registro já existe.Operação Cancelada."},
        {"a mesma descrição com tabulação e espaço não separável", true, "piso\t\u00A0cerâmico", "70",
            "Este registro já existe.Operação Cancelada."},
        {"descrição só de brancos", true, " \t\u00A0 ", "70",
            "A descrição não pode ficar em branco.Operação Cancelada."},
        {"valor que não é número", true, "taco", "abc", "O valor deve ser um número.Operação Cancelada."},
        {"valor negativo", true, "taco", "-40", "O valor não pode ser negativo.Operação Cancelada."},
        {"valor além de um Single", true, "taco", "99999999999999999999999999999999999999999",
            "O valor deve ser um número.Operação Cancelada."},
        // Judged as typed: simplifying makes a blank of a control character at either end.
        {"descrição com caractere de controle", true, "taco\u0096", "70",
            "A descrição \"taco<U+0096>\" contém caracteres de controle.Operação Cancelada."},
        {"próxima linha no fim", true, "taco\u0085", "70",
            "A descrição \"taco<U+0085>\" contém caracteres de controle.Operação Cancelada."},
        {"tabulação vertical no início", true, "\vtaco", "70",
            "A descrição \"<U+000B>taco\" contém caracteres de controle.Operação Cancelada."},
        {"avanço de página no fim", true, "taco\f", "70",
            "A descrição \"taco<U+000C>\" contém caracteres de controle.Operação Cancelada."},
        {"só a próxima linha", true, "\u0085", "70",
            "A descrição \"<U+0085>\" contém caracteres de controle.Operação Cancelada."},
        {"descrição nova em minúsculas, brancos nas pontas e dobrados", true, " taco  de\u00A0madeira  ", "65", ""},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        const size_t caixas = Roteiro().caixas.size();
        e->incluir();
        e->Text1->setText(QString::fromUtf8(p.descricao));
        e->Text2->setText(QString::fromUtf8(p.valor));
        e->salvar();
        if (*p.recusa) {
            ASSERT_EQ(Roteiro().caixas.size(), caixas + 1);
            EXPECT_EQ(Roteiro().caixas.back().texto, QString::fromUtf8(p.recusa));
        } else {
            EXPECT_EQ(Roteiro().caixas.size(), caixas);
        }
    }
    ASSERT_EQ(e->grdDataGrid->rowCount(), 3);
    EXPECT_EQ(e->grdDataGrid->item(2, 0)->text(), QStringLiteral("TACO DE MADEIRA"));
    // Blanking a record's description while editing is refused too.
    e->grdDataGrid->setCurrentCell(1, 0);
    e->alterar();
    e->Text1->setText(QStringLiteral("  "));
    const size_t antes = Roteiro().caixas.size();
    e->salvar();
    ASSERT_EQ(Roteiro().caixas.size(), antes + 1);
    EXPECT_EQ(
        Roteiro().caixas.back().texto, QStringLiteral("A descrição não pode ficar em branco.Operação Cancelada."));
    EXPECT_EQ(e->grdDataGrid->item(1, 0)->text(), QStringLiteral("MÁRMORE"));

    // Editing: the value alone is stored, also with the record's own description retyped; no change at all
    // stores nothing and answers nothing, back to browsing.
    e->grdDataGrid->setCurrentCell(1, 0);
    e->alterar();
    e->Text2->setText(QStringLiteral("95"));
    e->salvar();
    EXPECT_EQ(e->grdDataGrid->item(1, 1)->text(), QStringLiteral("95"));
    const size_t caixas = Roteiro().caixas.size();
    e->grdDataGrid->setCurrentCell(1, 0);
    e->alterar();
    e->Text1->setText(QStringLiteral("Mármore"));
    e->Text2->setText(QStringLiteral("96"));
    e->salvar();
    EXPECT_EQ(e->grdDataGrid->item(1, 1)->text(), QStringLiteral("96"));
    e->grdDataGrid->setCurrentCell(1, 0);
    e->alterar();
    e->salvar();
    EXPECT_EQ(Roteiro().caixas.size(), caixas);
    EXPECT_TRUE(e->Text1->isHidden());
    EXPECT_TRUE(e->grdDataGrid->isEnabled());
    EXPECT_EQ(e->grdDataGrid->item(1, 0)->text(), QStringLiteral("MÁRMORE"));
    EXPECT_EQ(e->grdDataGrid->item(1, 1)->text(), QStringLiteral("96"));
    e->grdDataGrid->setCurrentCell(1, 0);
    e->alterar();
    e->Text1->setText(QStringLiteral("mármore travertino"));
    e->salvar();
    EXPECT_EQ(e->grdDataGrid->item(1, 0)->text(), QStringLiteral("MÁRMORE TRAVERTINO"));
}

// The description box holds no more than the table's field: typed or pasted, a longer text stops at the
// field's size. A description that only grows past it in upper case, or a longer one stored from elsewhere and
// edited, is refused and stored as it was; a field without a declared size takes any length.
TEST(EditorCargas, DescricaoCabeNoCampo)
{
    const QString setentaEUma
        = QStringLiteral("granito polido 3 cm com argamassa colante e rejunte epóxi cinza claro 2");
    ASSERT_EQ(setentaEUma.size(), 71);
    const QString recusa = QStringLiteral("A descrição deve ter no máximo 55 caracteres.Operação Cancelada.");
    struct Caso {
        const char* nome;
        const char* tipo; // of the description field
        bool editando; // the record already stored, its value changed; else added
        bool colado;
        QString texto;
        QString naCaixa, gravado, mensagem;
    };
    const Caso casos[] = {
        {"digitada", "TEXT(55)", false, false, setentaEUma, setentaEUma.left(55), setentaEUma.left(55).toUpper(), {}},
        {"colada", "VARCHAR ( 55 )", false, true, setentaEUma, setentaEUma.left(55), setentaEUma.left(55).toUpper(),
            {}},
        {"maior só em maiúsculas", "TEXT(55)", false, false, QStringLiteral("ß").repeated(55),
            QStringLiteral("ß").repeated(55), {}, recusa},
        {"guardada maior e editada", "TEXT(55)", true, false, setentaEUma, setentaEUma, setentaEUma, recusa},
        {"campo sem tamanho", "TEXT", false, false, setentaEUma, setentaEUma, setentaEUma.toUpper(), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(caminhoCargas());
        criaCargas({{QStringLiteral("PISO"), 80}}, c.tipo);
        if (c.editando) {
            BancoCargas dados;
            ASSERT_EQ(dados.Abre(caminhoCargas(), QStringLiteral("Revestimento")).numero, 0);
            ASSERT_EQ(dados.Adiciona(c.texto, 90).numero, 0);
        }
        frmDataGrid* e = abreEditor();
        ASSERT_NE(e, nullptr);
        if (c.editando) {
            e->grdDataGrid->setCurrentCell(1, 0);
            e->mEdit->trigger();
        } else {
            e->mNew->trigger();
            if (c.colado) {
                QGuiApplication::clipboard()->setText(c.texto);
                QTest::keyClick(e->Text1, Qt::Key_V, Qt::ControlModifier);
            } else {
                // Key by key, accented letters too.
                for (const QChar letra : c.texto) {
                    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letra));
                    QCoreApplication::sendEvent(e->Text1, &tecla);
                }
            }
        }
        EXPECT_EQ(e->Text1->text().toStdString(), c.naCaixa.toStdString());
        e->Text2->setText(QStringLiteral("95"));
        const size_t caixas = Roteiro().caixas.size();
        e->mSave->trigger();
        EXPECT_EQ(Roteiro().caixas.size(), caixas + (c.mensagem.isEmpty() ? 0 : 1));
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(Roteiro().caixas.back().texto, c.mensagem);
        }
        BancoCargas lidos;
        ASSERT_EQ(lidos.Abre(caminhoCargas(), QStringLiteral("Revestimento")).numero, 0);
        EXPECT_EQ(lidos.RecordCount(), c.gravado.isEmpty() ? 1 : 2);
        if (!c.gravado.isEmpty()) {
            EXPECT_EQ(lidos.Item(1).descricao.toStdString(), c.gravado.toStdString());
            EXPECT_EQ(lidos.Item(1).valor, c.editando ? 90 : 95);
        }
        Janelas::Descarrega(e);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(EditorCargas, CaixaDoValorTemAMascaraDasCargas)
{
    ComLocale l(LocaleVirgula());
    criaCargas({});
    frmDataGrid* e = abreEditor();
    e->incluir();
    for (const char* colado : {"-40", "1e5", "12,5"}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(colado));
        QTest::keyClick(e->Text2, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClicks(e->Text2, QStringLiteral("-x7"));
    EXPECT_EQ(e->Text2->text(), QStringLiteral("12,57"));
}

// What the editor shows when it opens a damaged loads database.
QString erroAoAbrir()
{
    EXPECT_EQ(abreEditor(), nullptr);
    return Roteiro().caixas.empty() ? QString() : Roteiro().caixas.back().texto;
}

TEST(EditorCargas, BancoDanificadoMostraACausa)
{
    struct Caso {
        const char* nome;
        const char* colunas; // of the table "Revestimento", else the file is made from the supplied one
        QByteArray (*conteudo)(const QByteArray& fornecido);
        const char* causa;
    };
    const Caso casos[] = {
        {"sem a coluna da descrição", "Nome TEXT, Valor REAL", nullptr, "no such column: Descrição"},
        {"sem a coluna do valor", "Descrição TEXT, Peso REAL", nullptr, "no such column: Valor"},
        {"arquivo cortado ao meio", nullptr, [](const QByteArray& f) { return f.left(f.size() / 2); }, "malformed"},
        {"outro arquivo com o nome", nullptr, [](const QByteArray&) { return QByteArray(4096, 'x'); },
            "not a database"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(caminhoCargas());
        if (c.colunas) {
            QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("semente"));
            b.setDatabaseName(caminhoCargas());
            ASSERT_TRUE(b.open());
            ASSERT_TRUE(QSqlQuery(b).exec(QStringLiteral("CREATE TABLE Revestimento (%1)").arg(c.colunas)));
            ASSERT_TRUE(QSqlQuery(b).exec(QStringLiteral("INSERT INTO Revestimento VALUES ('PISO', 80)")));
            b.close();
            b = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("semente"));
        } else {
            QFile f(QStringLiteral(BANCO_FORNECIDO));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QFile danificado(caminhoCargas());
            ASSERT_TRUE(danificado.open(QIODevice::WriteOnly));
            danificado.write(c.conteudo(f.readAll()));
        }
        const QString texto = erroAoAbrir();
        EXPECT_TRUE(texto.startsWith(QStringLiteral("Error:"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.causa))) << texto.toStdString();
        Janelas::DescarregaTodas();
    }
}

TEST(EditorCargas, ExcluirNumBancoSomenteLeituraMostraOErro)
{
    // Root writes through file permissions: the database then sits on a read-only tmpfs.
    std::unique_ptr<Tmpfs> disco;
    if (geteuid() == 0) {
        disco = std::make_unique<Tmpfs>(QDir(DiretorioPrograma()).filePath(QStringLiteral("ro")), "1m");
        if (!disco->Montado())
            GTEST_SKIP() << disco->Erro().toStdString();
        DefineDiretorioPrograma(QDir(DiretorioPrograma()).filePath(QStringLiteral("ro")));
    }
    criaCargas({{QStringLiteral("GRANITO"), 100}});
    if (disco)
        ASSERT_TRUE(disco->SomenteLeitura());
    else
        ASSERT_TRUE(QFile::setPermissions(caminhoCargas(), QFile::ReadOwner));
    frmDataGrid* e = abreEditor();
    ASSERT_NE(e, nullptr);
    const size_t antes = Roteiro().caixas.size();
    Roteiro().respostas = {Mensagens::Sim};
    e->mDel->trigger();
    ASSERT_EQ(Roteiro().caixas.size(), antes + 2);
    EXPECT_TRUE(Roteiro().caixas.back().texto.contains(QStringLiteral("readonly")))
        << Roteiro().caixas.back().texto.toStdString();
    EXPECT_EQ(e->grdDataGrid->rowCount(), 1);
    Janelas::DescarregaTodas();
}

TEST(EditorCargas, OkEntregaOValorEAsVintePrimeirasLetras)
{
    ComLocale l(LocaleVirgula());
    criaCargas({{QStringLiteral("GRANITO POLIDO 3 CM ARGAM"), 123.456}});
    frmDataGrid* e = abreEditor();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    e->Command1->click();
    EXPECT_EQ(Principal()->FilhaAtiva(), w);
    EXPECT_EQ(w->tsCGAJ->text(), QStringLiteral("123,46"));
    EXPECT_EQ(TS_OBJ::Carregamentos.JDESC, QStringLiteral("GRANITO POLIDO 3 CM ARGAM"));
    EXPECT_EQ(w->FrameJ->title(), QStringLiteral("( j ) Revestimento: GRANITO POLIDO 3 CM "));
    QSqlQuery q(TS_Files::BancoProjeto);
    ASSERT_TRUE(q.exec("SELECT tsESTJDESC FROM tsEST WHERE tsESTCOD = '020'") && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("GRANITO POLIDO 3 CM "));
    EXPECT_FALSE(Carregada<frmDataGrid>());
}

// A description another program stored with a control character would reach the project, whose Save would then
// refuse it: Ok names it and hands nothing back, the editor staying open; once edited, Ok hands it back.
TEST(EditorCargas, OkRecusaDescricaoComCaractereDeControle)
{
    criaCargas({{QStringLiteral("CERÂMICA 1 CM \u0096 ARGAMASSA"), 85}});
    frmDataGrid* e = abreEditor();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    const size_t caixas = Roteiro().caixas.size();
    e->Command1->click();
    ASSERT_EQ(Roteiro().caixas.size(), caixas + 1);
    EXPECT_EQ(Roteiro().caixas.back().texto,
        QStringLiteral("A descrição \"CERÂMICA 1 CM <U+0096> ARGAMASSA\" contém caracteres de controle, que o projeto "
                       "não aceita: corrija-a com Editar ou escolha outra."));
    ASSERT_TRUE(Carregada<frmDataGrid>());
    EXPECT_TRUE(w->tsCGAJ->text().isEmpty());
    EXPECT_TRUE(TS_OBJ::Carregamentos.JDESC.isEmpty());
    EXPECT_EQ(w->FrameJ->title(), QStringLiteral("( j ) Revestimento"));
    QSqlQuery q(TS_Files::BancoProjeto);
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM tsEST WHERE tsESTJDESC <> ''") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);

    e->mEdit->trigger();
    e->Text1->setText(QStringLiteral("cerâmica 1 cm – argamassa"));
    e->mSave->trigger();
    e->Command1->click();
    EXPECT_FALSE(Carregada<frmDataGrid>());
    EXPECT_EQ(w->tsCGAJ->text(), QStringLiteral("85"));
    EXPECT_EQ(TS_OBJ::Carregamentos.JDESC, QStringLiteral("CERÂMICA 1 CM – ARGAMASSA"));
}

TEST(EditorCargas, CancelarFechaETrazAsCargasAFrente)
{
    criaCargas({{QStringLiteral("PISO"), 80}});
    frmDataGrid* e = abreEditor();
    // Another child was made active meanwhile: closing the editor brings the loads window back.
    Principal()->MostraFilha(Janela<ESTCONCEP>());
    e->Command2->click();
    EXPECT_FALSE(Carregada<frmDataGrid>());
    EXPECT_EQ(Principal()->FilhaAtiva(), Janela<ESTCARGAS>());
    EXPECT_TRUE(Janela<ESTCARGAS>()->tsCGAJ->text().isEmpty());
}

TEST(EditorCargas, GradeMostraTodasAsLinhas)
{
    std::vector<std::pair<QString, double>> muitos;
    for (int i = 0; i < 320; ++i)
        muitos.push_back({QStringLiteral("SOBRECARGA %1").arg(i), i});
    criaCargas(muitos);
    frmDataGrid* e = abreEditor();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->grdDataGrid->rowCount(), 320);
    EXPECT_EQ(e->grdDataGrid->item(319, 0)->text(), QStringLiteral("SOBRECARGA 319"));
}

// Each toolbar button clicked leaves the editor as its menu command does; Delete asks first, by either.
TEST(EditorCargas, BotoesDaBarraFazemOQueOMenuFaz)
{
    struct Caso {
        const char* nome;
        QLabel* frmDataGrid::*botao;
        QAction* frmDataGrid::*comando;
        bool incluindo; // started while adding a record with both boxes typed
    };
    const Caso casos[] = {
        {"Novo", &frmDataGrid::DGNew, &frmDataGrid::mNew, false},
        {"Editar", &frmDataGrid::DGEdit, &frmDataGrid::mEdit, false},
        {"Excluir", &frmDataGrid::DGDel, &frmDataGrid::mDel, false},
        {"Salvar", &frmDataGrid::DGSave, &frmDataGrid::mSave, true},
        {"Cancelar", &frmDataGrid::DGCancel, &frmDataGrid::mCancel, true},
    };
    // The editor after the button or the command: states, pressed buttons, rows.
    const auto depois = [](const Caso& c, bool clique) {
        QFile::remove(caminhoCargas());
        criaCargas({{QStringLiteral("GRANITO"), 100}, {QStringLiteral("MÁRMORE"), 90}});
        frmDataGrid* e = abreEditor();
        e->show();
        if (c.incluindo) {
            e->mNew->trigger();
            e->Text1->setText(QStringLiteral("ardósia"));
            e->Text2->setText(QStringLiteral("80"));
        }
        Roteiro().respostas = {Mensagens::Sim};
        if (clique)
            QTest::mouseClick(e->*c.botao, Qt::LeftButton);
        else
            (e->*c.comando)->trigger();
        QString s = estados(e) + QString::number(e->grdDataGrid->rowCount());
        for (QLabel* b : {e->DGNew, e->DGEdit, e->DGDel, e->DGSave, e->DGCancel})
            s += e->Pressionado(b) ? 'P' : '.';
        Janelas::Descarrega(e);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return s;
    };
    const auto perguntas = [] {
        return std::count_if(
            Roteiro().caixas.begin(), Roteiro().caixas.end(), [](const auto& caixa) { return caixa.pergunta; });
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto antes = perguntas();
        EXPECT_EQ(depois(c, true), depois(c, false));
        const bool excluir = c.botao == &frmDataGrid::DGDel;
        ASSERT_EQ(perguntas(), antes + (excluir ? 2 : 0));
        if (excluir) {
            EXPECT_EQ(Roteiro().caixas.back().texto, QStringLiteral("Cofirma exclusão ?"));
            EXPECT_EQ(Roteiro().caixas.back().padrao, Mensagens::Nao);
        }
    }
}

// After a save the stored record is selected, after a delete the one that took its place: a second
// command never falls on the first record.
TEST(EditorCargas, SelecaoFicaNoRegistroGravadoOuNoSeguinte)
{
    criaCargas({{QStringLiteral("GRANITO"), 100}, {QStringLiteral("MÁRMORE"), 90}, {QStringLiteral("ARDÓSIA"), 80}});
    frmDataGrid* e = abreEditor();
    ASSERT_NE(e, nullptr);
    const auto atual = [e] { return e->grdDataGrid->item(e->grdDataGrid->currentRow(), 0)->text(); };
    e->mNew->trigger();
    e->Text1->setText(QStringLiteral("taco"));
    e->Text2->setText(QStringLiteral("65"));
    e->mSave->trigger();
    EXPECT_EQ(atual(), QStringLiteral("TACO"));
    e->grdDataGrid->setCurrentCell(1, 0);
    e->mEdit->trigger();
    e->Text2->setText(QStringLiteral("95"));
    e->mSave->trigger();
    EXPECT_EQ(atual(), QStringLiteral("MÁRMORE"));
    // GRANITO MÁRMORE ARDÓSIA TACO: the menu asks; No keeps the record, Yes deletes it.
    Roteiro().respostas = {Mensagens::Nao, Mensagens::Sim};
    e->mDel->trigger();
    EXPECT_EQ(e->grdDataGrid->rowCount(), 4);
    e->mDel->trigger();
    EXPECT_EQ(e->grdDataGrid->rowCount(), 3);
    EXPECT_EQ(atual(), QStringLiteral("ARDÓSIA"));
    e->grdDataGrid->setCurrentCell(2, 0);
    Roteiro().respostas = {Mensagens::Sim};
    e->mDel->trigger();
    EXPECT_EQ(atual(), QStringLiteral("ARDÓSIA"));
    // Still asked, so nothing else goes without a Yes.
    e->mDel->trigger();
    EXPECT_EQ(e->grdDataGrid->rowCount(), 2);
    EXPECT_EQ(Roteiro().caixas.back().texto, QStringLiteral("Cofirma exclusão ?"));
}

// Reads of the table refused from now on, writes still allowed.
int semLeitura(void*, int acao, const char*, const char*, const char*, const char*)
{
    return acao == SQLITE_SELECT ? SQLITE_DENY : SQLITE_OK;
}

// A store that succeeds followed by a reading that fails: the empty list offers nothing to edit or delete.
TEST(EditorCargas, ReleituraQueFalhaDepoisDeGravarDeixaALista)
{
    struct Caso {
        const char* nome;
        QAction* frmDataGrid::*comando;
        const char* descricao;
    };
    const Caso casos[] = {
        {"incluindo", &frmDataGrid::mNew, "taco"},
        {"alterando", &frmDataGrid::mEdit, "granito polido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(caminhoCargas());
        criaCargas({{QStringLiteral("GRANITO"), 100}});
        frmDataGrid* e = abreEditor();
        ASSERT_NE(e, nullptr);
        (e->*c.comando)->trigger();
        e->Text1->setText(QString::fromUtf8(c.descricao));
        e->Text2->setText(QStringLiteral("70"));
        {
            // The editor's connection, held no longer than this: the editor lets it go as it closes.
            QSqlDatabase banco;
            for (const QString& nome : QSqlDatabase::connectionNames())
                if (nome.startsWith(QStringLiteral("Cargas-")))
                    banco = QSqlDatabase::database(nome, false);
            const QVariant motor = banco.driver()->handle();
            ASSERT_STREQ(motor.typeName(), "sqlite3*");
            sqlite3_set_authorizer(*static_cast<sqlite3* const*>(motor.constData()), semLeitura, nullptr);
        }
        const size_t antes = Roteiro().caixas.size();
        e->mSave->trigger();
        ASSERT_EQ(Roteiro().caixas.size(), antes + 1);
        EXPECT_TRUE(Roteiro().caixas.back().texto.startsWith(QStringLiteral("Error:")));
        EXPECT_EQ(e->grdDataGrid->rowCount(), 0);
        EXPECT_EQ(estados(e), QStringLiteral("13333 10000 -OG"));
        e->alterar();
        EXPECT_TRUE(e->Text1->isHidden());
        e->close();
        EXPECT_FALSE(Carregada<frmDataGrid>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The record was stored all the same.
        BancoCargas dados;
        ASSERT_EQ(dados.Abre(caminhoCargas(), QStringLiteral("Revestimento")).numero, 0);
        EXPECT_GE(dados.ProcuraDescricao(QString::fromUtf8(c.descricao)), 0);
    }
}

TEST(EditorCargas, BotaoSobOMouseFicaQuente)
{
    criaCargas({{QStringLiteral("GRANITO"), 100}});
    frmDataGrid* e = abreEditor();
    e->show();
    // A move the button does not take goes on to the bar under it.
    QMouseEvent sobre(QEvent::MouseMove, QPointF(4, 4), e->DGEdit->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(e->DGEdit, &sobre);
    EXPECT_EQ(frmDataGrid::EstadoBotaoDG(e->DGEdit), 2);
    QMouseEvent fora(QEvent::MouseMove, QPointF(2, 2), e->DGBar->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(e->DGBar, &fora);
    EXPECT_EQ(frmDataGrid::EstadoBotaoDG(e->DGEdit), 1);
}

// Descriptions that differ only at their ends read whole in their column, the window wider for them, as far as
// the screen goes; the grid follows the window's width, and a description too long for the screen reads whole
// in its tooltip.
TEST(EditorCargas, GradeAcompanhaALarguraEMostraADescricaoInteira)
{
    const QString longa = QStringLiteral("PORCELANATO 1 CM + ARGAMASSA 3 CM + REBOCO 1,5 CM + GESSO");
    criaCargas({{QStringLiteral("CERÂMICA 1 CM + ARGAMASSA 3 CM"), 85},
        {QStringLiteral("CERÂMICA 1 CM + ARGAMASSA 3 CM + REBOCO 1,5 CM"), 115},
        {QStringLiteral("CERÂMICA 1 CM + ARGAMASSA 3 CM + GESSO 0,5 CM"), 90}, {longa, 125}});
    frmDataGrid* e = abreEditor();
    e->show();
    QCoreApplication::processEvents();
    const QAbstractItemView* grade = e->grdDataGrid;
    EXPECT_GE(e->grdDataGrid->columnWidth(0), grade->sizeHintForColumn(0));
    const int antes = e->grdDataGrid->width();
    e->resize(e->width() + 200, e->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(e->grdDataGrid->width(), antes + 200);
    EXPECT_EQ(e->grdDataGrid->item(3, 0)->toolTip(), longa);

    e->incluir();
    e->Text1->setText(QStringLiteral("PISO ").repeated(11));
    e->Text2->setText(QStringLiteral("1"));
    e->salvar();
    QCoreApplication::processEvents();
    EXPECT_EQ(e->grdDataGrid->rowCount(), 5);
    EXPECT_GE(e->grdDataGrid->columnWidth(0), grade->sizeHintForColumn(0));

    Janelas::Descarrega(e);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(caminhoCargas());
    const QString enorme = QStringLiteral("GRANITO ").repeated(200);
    criaCargas({{enorme, 100}}, "TEXT");
    e = abreEditor();
    e->show();
    QCoreApplication::processEvents();
    EXPECT_LE(e->width(), e->screen()->availableGeometry().width());
    EXPECT_EQ(e->grdDataGrid->item(0, 0)->toolTip(), enorme);
}

TEST(EditorCargas, FecharRecusadoComTextoDigitado)
{
    criaCargas({{QStringLiteral("GRANITO"), 100}});
    frmDataGrid* e = abreEditor();
    e->mNew->trigger();
    e->Text1->setText(QStringLiteral("novo"));
    e->close();
    EXPECT_TRUE(Carregada<frmDataGrid>());
    e->mCancel->trigger();
    e->close();
    EXPECT_FALSE(Carregada<frmDataGrid>());
}

TEST(EditorCargas, SemArquivoMostraOErroENaoAbre)
{
    MDIMAIN* m = Principal();
    m->buttontoolnewClick();
    Janela<ESTCONCEP>()->ButtonConcepToObrigClick();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    m->MostraFilha(w);
    EstadoBotao(w->ButtonRevest, QStringLiteral("WAIT"));
    EstadoBotao(w->ButtonRevest, QStringLiteral("NEXT"));
    const size_t antes = Roteiro().caixas.size();
    emit w->ButtonRevest->Click();
    ASSERT_EQ(Roteiro().caixas.size(), antes + 1);
    EXPECT_TRUE(Roteiro().caixas.back().texto.startsWith(QStringLiteral("Error:")));
    EXPECT_FALSE(Carregada<frmDataGrid>());
}

TEST(EditorCargas, BancoFornecidoTemAsTresTabelas)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(BANCO_FORNECIDO), caminhoCargas()));
    for (const QString& t : BancoCargas::Tabelas()) {
        BancoCargas dados;
        ASSERT_EQ(dados.Abre(caminhoCargas(), t).numero, 0) << t.toStdString();
        EXPECT_GT(dados.RecordCount(), 0);
        for (int i = 0; i < dados.RecordCount(); ++i) {
            EXPECT_EQ(dados.Item(i).descricao, dados.Item(i).descricao.toUpper());
            EXPECT_EQ(dados.ProcuraDescricao(dados.Item(i).descricao), i); // unique
            EXPECT_GE(dados.Item(i).valor, 0);
        }
    }
}

} // namespace
