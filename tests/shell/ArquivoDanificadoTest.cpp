#include "arquivos/CamadaArquivos.h"
#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/Substituicao.h"
#include "arquivos/Trecho.h"
#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/MensagensRoteiro.h"
#include "comum/NoPrazo.h"
#include "comum/Principal.h"
#include "comum/ProgramaEmMemoria.h"
#include "comum/SemPermissao.h"
#include "comum/Tmpfs.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/BancoCargas.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ArquivoProjeto.h"
#include "model/SomaProjeto.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/Projetos.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ArquivosDanificados : public ProgramaEmMemoria {
protected:
    QString Arquivo(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
};

QWidget* Caixa(const QString& nome)
{
    return FormResultadosCarregada(QStringLiteral("020"))->findChild<QWidget*>(nome);
}

QString Texto(const QString& nome)
{
    QWidget* c = Caixa(nome);
    if (auto* l = qobject_cast<QLineEdit*>(c))
        return l->text();
    auto* l = qobject_cast<QComboBox*>(c);
    return l ? l->currentText() : QStringLiteral("(sem caixa)");
}

// A calculated L stair with a title, remarks on two lines, a support name and a position number, saved.
QString SalvaCalculado(const QString& caminho, const DadosConcepcao& dados = {})
{
    ESTLEGENDA* l = Janela<ESTLEGENDA>();
    if (!CalculaConcepcao(QStringLiteral("020"), dados))
        return {};
    l->tsESTPROJ->setText(QStringLiteral("Edifício Aurora"));
    l->tsESTOBS->setPlainText(QStringLiteral("Linha 1\nLinha 2"));
    l->Command1_Click();
    Digita(Caixa(QStringLiteral("tsRESREAMOMID11")), QStringLiteral("VA"));
    Digita(Caixa(QStringLiteral("tsRESARMN11")), QStringLiteral("31"));
    return Projetos::SalvaEm(caminho) ? caminho : QString();
}

// The main window with a calculated L stair saved, as SalvaCalculado leaves it, and the engineer's notes, which a
// journal may name.
QString SalvaComNotas(const QString& caminho, const QString& notas)
{
    Principal();
    GravaBytes(notas, "Vigas a conferir.\n");
    return SalvaCalculado(caminho);
}

// A copy of the file changed by the statements; without the digest, as another program would make it.
QString Altera(const QString& origem, const QString& destino, const QString& sql, bool semSoma)
{
    QFile::remove(destino);
    EXPECT_TRUE(QFile::copy(origem, destino));
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Altera"));
        b.setDatabaseName(destino);
        EXPECT_TRUE(b.open());
        QSqlQuery q(b);
        QStringList comandos = sql.split(u';', Qt::SkipEmptyParts);
        if (semSoma)
            comandos << QStringLiteral("DROP TABLE tsSOMA");
        for (const QString& c : comandos)
            EXPECT_TRUE(q.exec(c)) << c.toStdString() << ": " << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Altera"));
    return destino;
}

QByteArray Bytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the statements on the file through a connection of its own.
bool Executa(const QString& arquivo, const std::string& sql)
{
    sqlite3* b = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(arquivo).constData(), &b) == SQLITE_OK
        && sqlite3_exec(b, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(b);
    return ok;
}

struct Contagem {
    int recusadas = 0, iguais = 0;
    QStringList diferentes;
};

// A sample of bytes spread over the whole of one file (the project or the journal beside it), each changed in
// one of four ways in its own copy written over the destination; each time the project is read and counted as
// refused, as saved or as other values.
Contagem Danifica(const QByteArray& bytes, int amostra, const QString& destino, const QString& projeto)
{
    const QString original = Guardado(projeto);
    EXPECT_TRUE(original.startsWith(u'\n')) << original.toStdString();
    Contagem c;
    const qsizetype passo = std::max<qsizetype>(1, bytes.size() / amostra);
    for (qsizetype i = 0, n = 0; i < bytes.size(); i += passo, ++n) {
        QByteArray b = bytes;
        const char danos[] = {0x01, 0x20, char(0x80), char(0xff)};
        b[i] = char(b[i] ^ danos[n % 4]);
        QFile f(destino);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size());
        f.close();
        const QString lido = Guardado(projeto);
        if (!lido.startsWith(u'\n'))
            ++c.recusadas;
        else if (lido == original)
            ++c.iguais;
        else
            c.diferentes << QStringLiteral("byte %1").arg(i);
    }
    QFile f(destino);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
    return c;
}

// Damaged copies of a saved project over the whole file (header, schema, data and index pages), and of the
// journal another program left beside it in the middle of a change: each one is refused or reads exactly
// what was saved; none reads other values.
TEST_F(ArquivosDanificados, CopiaDanificadaERecusadaOuIgualAoSalvo)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString salvo = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(salvo.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString copia = Arquivo(QStringLiteral("copia.dts"));
    ASSERT_TRUE(QFile::copy(salvo, copia));
    const Contagem arquivo = Danifica(Bytes(salvo), 2000, copia, copia);
    EXPECT_EQ(arquivo.diferentes.join(u' ').toStdString(), "");
    // The sample reaches the data: many changes there are refused, and many land where nothing is kept.
    EXPECT_GT(arquivo.recusadas, 100);
    EXPECT_GT(arquivo.iguais, 100);

    // A change cut halfway, its pages already in the file (a cache of one page), its journal beside it.
    const QString meio = Arquivo(QStringLiteral("meio.dts"));
    ASSERT_TRUE(CopiaPelaMetade(salvo, meio));
    ASSERT_TRUE(Bytes(meio).contains("pela metade"));
    const QString diario = meio + QStringLiteral("-journal");
    const Contagem journal = Danifica(Bytes(diario), 500, diario, meio);
    EXPECT_EQ(journal.diferentes.join(u' ').toStdString(), "");
    EXPECT_GT(journal.recusadas, 10);
}

// A file the program saved and another program changed is refused through the windows, whatever the
// change; the same change in a file made elsewhere (without the digest) meets the checks of the values:
// a value its box would round (the other geometry mode's too), rows that do not cover the concept, control
// characters in a text.
TEST_F(ArquivosDanificados, ArquivoAlteradoForaNaoAbreEmSilencio)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString alterado = QStringLiteral("O arquivo do projeto foi alterado fora do Tessarindo ou está danificado.");
    const QString semRegras = QStringLiteral("PRAGMA ignore_check_constraints = ON; PRAGMA foreign_keys = OFF; ");
    struct Caso {
        const char* nome;
        QString sql;
        bool semSoma;
        QString motivo;
    };
    const Caso casos[] = {
        {"carga.dts", "UPDATE tsEST SET tsESTK = 44", false, alterado},
        {"desnivel.dts", "UPDATE tsEST SET tsESTLVT = 1.54", false, alterado},
        {"nome.dts", "UPDATE tsREAMOM SET tsREAMOMID = 'VB'", false, alterado},
        {"soma.dts", "UPDATE tsSOMA SET tsSOMAFORMATO = 'Tessarindo projeto 2'", false, alterado},
        {"duas.dts", "INSERT INTO tsSOMA SELECT * FROM tsSOMA", false, alterado},
        {"bitola.dts", "ALTER TABLE tsARM RENAME COLUMN tsARMFI TO ttARMFI", false, alterado},
        {"barras.dts", semRegras + "UPDATE tsARM SET tsARMNB = 7.4 WHERE tsLANCOD = 1 AND tsARMCOD = 1", true,
            QStringLiteral(
                "Número de Barras da Posição 11 ( tsARMNB ): 7,4 tem mais casas decimais do que a caixa mostra.")},
        {"espessura.dts", "UPDATE tsEST SET tsESTH = 8.5", true,
            QStringLiteral("Espessura da Laje ( tsESTH ): 8,5 tem mais casas decimais do que a caixa mostra.")},
        {"outro_modo.dts", "UPDATE tsLAN SET tsLANE = 18.456 WHERE tsLANCOD = 1", true,
            QStringLiteral("Espelho do 1º Lance ( tsLANE ): 18,456 tem mais casas decimais do que a caixa mostra.")},
        {"modo.dts", semRegras + "UPDATE tsEST SET tsESTGeoDataDef = 1", true,
            QStringLiteral("Modo da Geometria ( tsESTGeoDataDef ): 1 fora dos limites permitidos [ -1 a 0 ].")},
        {"sem_lance.dts", semRegras + "DELETE FROM tsLAN WHERE tsLANCOD = 2", true,
            QStringLiteral("Falta a linha 2 da tabela tsLAN, a que pertencem os resultados da linha 2.")},
        {"lance_vazio.dts", "UPDATE tsLAN SET tsLANLY = NULL WHERE tsLANCOD = 2", true,
            QStringLiteral("Faltam os dados do 2º Lance ( tsLANLY ).")},
        {"outro_codigo.dts", semRegras + "UPDATE tsARM SET tsESTCOD = '030' WHERE tsLANCOD = 2", true,
            QStringLiteral("O arquivo guarda dados da concepção \"030\", que não é a do projeto (020).")},
        {"nulo.dts", "UPDATE tsEST SET tsESTPROJ = 'Edifício' || char(0) || 'Aurora'", true,
            QStringLiteral("Nome do Projeto ( tsESTPROJ ): contém caracteres de controle.")},
        {"linha.dts", "UPDATE tsREAMOM SET tsREAMOMID = 'V' || char(10) || 'A'", true,
            QStringLiteral("Nome do Apoio 11 ( tsREAMOMID ): contém caracteres de controle.")},
        {"proxima_linha.dts", "UPDATE tsEST SET tsESTOBS = 'Linha 1' || char(133) || 'Linha 2'", true,
            QStringLiteral("Observações ( tsESTOBS ): contém caracteres de controle.")},
        {"c1_primeiro.dts", "UPDATE tsREAMOM SET tsREAMOMID = 'V' || char(128) || 'A'", true,
            QStringLiteral("Nome do Apoio 11 ( tsREAMOMID ): contém caracteres de controle.")},
        {"c1_ultimo.dts", "UPDATE tsARM SET tsARMN = '3' || char(159)", true,
            QStringLiteral("Número da Posição 11 ( tsARMN ): contém caracteres de controle.")},
        {"del.dts", "UPDATE tsEST SET tsESTPROJ = 'Edifício' || char(127)", true,
            QStringLiteral("Nome do Projeto ( tsESTPROJ ): contém caracteres de controle.")},
    };
    const QString titulo = m->windowTitle();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = Altera(bom, Arquivo(QString::fromLatin1(c.nome)), c.sql, c.semSoma);
        Roteiro().caixas.clear();
        Abre(caminho);
        EXPECT_EQ(Criticas().join(u'\n').toStdString(),
            (QStringLiteral("Não foi possível abrir o projeto ") + caminho + QStringLiteral(".") + QChar(13) + c.motivo)
                .toStdString());
        EXPECT_EQ(m->windowTitle(), titulo);
        EXPECT_EQ(Projetos::Arquivo(), bom);
        EXPECT_EQ(Texto(QStringLiteral("tsRESREAMOMID11")), QStringLiteral("VA"));
    }

    // Made elsewhere, a sound change opens as it is, the remarks with their line break.
    Roteiro().caixas.clear();
    Abre(Altera(bom, Arquivo(QStringLiteral("outro.dts")), QStringLiteral("UPDATE tsEST SET tsESTK = 44"), true));
    EXPECT_EQ(Criticas(), QStringList());
    EXPECT_EQ(Janela<ESTCARGAS>()->tsCGAK->text(), QStringLiteral("44"));
    EXPECT_EQ(Janela<ESTLEGENDA>()->tsESTOBS->toPlainText(), QStringLiteral("Linha 1\nLinha 2"));
    EXPECT_EQ(Texto(QStringLiteral("tsRESARMN11")), QStringLiteral("31"));
}

// What the program writes in a box opens again: a thickness the calculation proposed above two digits, bars
// the settings in force at Open no longer offer (named, never replaced in silence) and a riser outside them
// (its window's check judges it, as typed).
// Beyond what Open takes, Save refuses and names the field.
TEST_F(ArquivosDanificados, TodoArquivoSalvoAbreComOsSeusValores)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    DadosConcepcao grossa;
    grossa.espessura = "150";
    const QString calculado = SalvaCalculado(Arquivo(QStringLiteral("calculado.dts")), grossa);
    ASSERT_FALSE(calculado.isEmpty()) << Criticas().join(u'\n').toStdString();
    // Spacing limits that leave the stored gauges out of the lists: the file opens, each gauge is named.
    ConfirmaAjustes({{"tsCFGESPMINAS", "50"}, {"tsCFGESPMAXAS", "60"}});
    m->buttontoolnewClick();
    Roteiro().caixas.clear();
    Abre(calculado);
    ASSERT_EQ(Criticas().size(), 1);
    EXPECT_TRUE(Criticas()[0].startsWith(QStringLiteral("O cálculo não oferece a bitola guardada no projeto")))
        << Criticas()[0].toStdString();
    EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOH->text(), QStringLiteral("150"));
    EXPECT_EQ(Texto(QStringLiteral("tsRESREAMOMID11")), QStringLiteral("VA"));
    ConfirmaAjustes({{"tsCFGESPMINAS", "7,5"}, {"tsCFGESPMAXAS", "30"}});

    // Step data with risers of 16, the final riser setting lowered to 15 before Open.
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("020"));
    g->tsGEOLVT->setText(QStringLiteral("1,6"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    emit g->ButtonObrigToCompl->Click();
    g->tsGEODEFDEG->setChecked(true);
    for (int k = 1; k <= 2; ++k) {
        g->tsGEODEFDEGE[k]->setText(QStringLiteral("16"));
        g->tsGEODEFDEGS[k]->setText(QStringLiteral("28"));
        g->tsGEODEFDEGN[k]->setText(QStringLiteral("5"));
    }
    emit g->ButtonComplToGeo->Click();
    ASSERT_FALSE(g->FrameGeo->isHidden()) << Criticas().join(u'\n').toStdString();
    const QString degraus = Arquivo(QStringLiteral("degraus.dts"));
    ASSERT_TRUE(Projetos::SalvaEm(degraus)) << Criticas().join(u'\n').toStdString();
    ConfirmaAjustes({{"tsCFGESPELFIN", "15"}});
    m->buttontoolnewClick();
    Roteiro().caixas.clear();
    Abre(degraus);
    ASSERT_EQ(Criticas().size(), 1);
    EXPECT_TRUE(Criticas()[0].startsWith(QStringLiteral("Espelho do 1º Lance deve ser menor ou igual ao")))
        << Criticas()[0].toStdString();
    g = Janela<ESTGEOMET>();
    EXPECT_TRUE(g->tsGEODEFDEG->isChecked());
    EXPECT_EQ(g->tsGEODEFDEGE[1]->text(), QStringLiteral("16"));
    EXPECT_EQ(g->tsGEODEFDEGE[2]->text(), QStringLiteral("16"));
    ConfirmaAjustes({{"tsCFGESPELFIN", "30"}});

    DadosConcepcao demais;
    demais.espessura = "1000";
    m->buttontoolnewClick();
    Roteiro().caixas.clear();
    const QByteArray antes = Bytes(calculado);
    EXPECT_TRUE(SalvaCalculado(calculado, demais).isEmpty());
    EXPECT_EQ(Criticas().join(u'\n').toStdString(),
        (QStringLiteral("Não foi possível salvar o projeto em ") + calculado + QStringLiteral(".") + QChar(13)
            + QStringLiteral("O projeto não abriria de novo: Espessura da Laje ( tsESTH ): 1000 fora dos limites "
                             "permitidos [ 5 a 999 ]."))
            .toStdString());
    EXPECT_EQ(Bytes(calculado), antes);
}

// Save writes a regular file or a new name, nothing else; Open says what the path is when it is no file;
// both in Portuguese.
TEST_F(ArquivosDanificados, SalvarEAbrirSoArquivosComuns)
{
    ComLocale l(LocaleVirgula());
    Principal();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr);
    const QString pipe = Arquivo(QStringLiteral("pipe.dts"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString dispositivo = Arquivo(QStringLiteral("dispositivo.dts"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), dispositivo));
    const QString pastaDts = Arquivo(QStringLiteral("pasta.dts"));
    ASSERT_TRUE(QDir().mkpath(pastaDts));
    const QString ciclo = Arquivo(QStringLiteral("ciclo.dts"));
    ASSERT_TRUE(QFile::link(Arquivo(QStringLiteral("volta.dts")), ciclo));
    ASSERT_TRUE(QFile::link(ciclo, Arquivo(QStringLiteral("volta.dts"))));
    const QString semPasta = Arquivo(QStringLiteral("nenhuma/obra.dts"));
    struct Caso {
        QString caminho;
        QString salvar, abrir; // the start of each reason
    };
    const Caso casos[] = {
        {pipe, QStringLiteral("O caminho é um pipe, não um arquivo comum."),
            QStringLiteral("O caminho é um pipe, não um arquivo comum.")},
        {dispositivo,
            QStringLiteral("O arquivo ") + dispositivo
                + QStringLiteral(", uma ligação para /dev/null, é um dispositivo, não um arquivo comum."),
            QStringLiteral("O arquivo ") + dispositivo
                + QStringLiteral(", uma ligação para /dev/null, é um dispositivo, não um arquivo comum.")},
        {pastaDts, QStringLiteral("O caminho é uma pasta, não um arquivo."),
            QStringLiteral("O caminho é uma pasta, não um arquivo.")},
        {ciclo, QStringLiteral("O caminho forma um ciclo de ligações. ("),
            QStringLiteral("O caminho forma um ciclo de ligações. (")},
        {semPasta, QStringLiteral("A pasta ") + Arquivo(QStringLiteral("nenhuma")) + QStringLiteral(" não existe."),
            QStringLiteral("A pasta ") + Arquivo(QStringLiteral("nenhuma")) + QStringLiteral(" não existe.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        Roteiro().caixas.clear();
        EXPECT_FALSE(Projetos::SalvaEm(c.caminho));
        ASSERT_EQ(Criticas().size(), 1);
        const QString salvar = QStringLiteral("Não foi possível salvar o projeto em ") + c.caminho + QStringLiteral(".")
            + QChar(13) + c.salvar;
        EXPECT_TRUE(Criticas()[0].startsWith(salvar)) << Criticas()[0].toStdString();
        Roteiro().caixas.clear();
        Abre(c.caminho);
        ASSERT_EQ(Criticas().size(), 1);
        const QString abrir = QStringLiteral("Não foi possível abrir o projeto ") + c.caminho + QStringLiteral(".")
            + QChar(13) + c.abrir;
        EXPECT_TRUE(Criticas()[0].startsWith(abrir)) << Criticas()[0].toStdString();
    }
    struct stat st { };
    EXPECT_TRUE(stat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(dispositivo).isSymLink());
    EXPECT_TRUE(stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode));

    // A folder the engineer may not write in.
    const QString fechada = Arquivo(QStringLiteral("fechada"));
    ASSERT_TRUE(QDir().mkpath(fechada));
    chmod(QFile::encodeName(pasta.path()).constData(), 0755);
    EXPECT_TRUE(SemPermissao(fechada, [&] {
        Roteiro().caixas.clear();
        const QString caminho = fechada + QStringLiteral("/obra.dts");
        return !Projetos::SalvaEm(caminho)
            && Criticas()
            == QStringList {QStringLiteral("Não foi possível salvar o projeto em ") + caminho + QStringLiteral(".")
                + QChar(13) + QStringLiteral("Sem permissão para gravar na pasta ") + fechada + QStringLiteral(".")};
    }));

    // A full disk: Save and the field writer say so first, the engine's text after.
    Tmpfs disco(Arquivo(QStringLiteral("disco")), "1m");
    if (!disco.Montado())
        GTEST_SKIP() << "sem disco cheio de teste: " << disco.Erro().toStdString();
    disco.Enche();
    const QString cheio = Arquivo(QStringLiteral("disco/obra.dts"));
    Roteiro().caixas.clear();
    EXPECT_FALSE(Projetos::SalvaEm(cheio));
    ASSERT_EQ(Criticas().size(), 1);
    EXPECT_TRUE(Criticas()[0].startsWith(QStringLiteral("Não foi possível salvar o projeto em ") + cheio
        + QStringLiteral(".") + QChar(13) + QStringLiteral("O disco está cheio. (")))
        << Criticas()[0].toStdString();
}

// Open and Save of the path both refused with the reason given, and with nothing else.
bool AbreESalvaRecusados(const QString& caminho, const QString& motivo)
{
    Roteiro().caixas.clear();
    Abre(caminho);
    const QStringList abrir = Criticas();
    Roteiro().caixas.clear();
    const bool salvou = Projetos::SalvaEm(caminho);
    const QStringList salvar = Criticas();
    const QStringList esperadas {
        QStringLiteral("Não foi possível abrir o projeto ") + caminho + QStringLiteral(".") + QChar(13) + motivo,
        QStringLiteral("Não foi possível salvar o projeto em ") + caminho + QStringLiteral(".") + QChar(13) + motivo};
    EXPECT_EQ((abrir + salvar).join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
    return !salvou && abrir + salvar == esperadas;
}

// Nothing the engine would open beside a project holds Open or Save up: a pipe, a folder or a link to a pipe in
// the place of its journal, its log or the log's index is named at once and left there, and nothing new is
// left beside the file, neither a log nor a copy. Through a link, what counts lies beside the file it names. A link
// to a regular file there, which the engine does not follow, and one this user may not read are named with their
// own reason.
TEST_F(ArquivosDanificados, VizinhoQueNaoEArquivoComumENomeadoEDeixado)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    enum Tipo { Pipe, Pasta, LinkParaPipe, LinkParaArquivo, Ilegivel };
    struct Caso {
        const char* vizinho;
        Tipo tipo;
        const char* motivo;
        bool peloLink = false; // opened and saved through a link to the file
    };
    const Caso casos[] = {
        {"-journal", Pipe, "é um pipe, não um arquivo comum."},
        {"-wal", Pipe, "é um pipe, não um arquivo comum."},
        {"-shm", Pipe, "é um pipe, não um arquivo comum."},
        {"-wal", Pasta, "é uma pasta, não um arquivo."},
        {"-journal", LinkParaPipe, "é um pipe, não um arquivo comum."},
        {"-shm", Pipe, "é um pipe, não um arquivo comum.", true},
        {"-journal", LinkParaArquivo, "é uma ligação, que o banco de dados não segue."},
        {"-wal", LinkParaArquivo, "é uma ligação, que o banco de dados não segue."},
        {"-journal", Ilegivel, "não pode ser lido: sem permissão de leitura."},
        {"-wal", Ilegivel, "não pode ser lido: sem permissão de leitura."},
    };
    chmod(QFile::encodeName(pasta.path()).constData(), 0755);
    int n = 0;
    for (const Caso& c : casos) {
        const QString pasta = Arquivo(QStringLiteral("caso%1").arg(++n));
        SCOPED_TRACE(QStringLiteral("%1%2").arg(pasta, QString::fromLatin1(c.vizinho)).toStdString());
        ASSERT_TRUE(QDir().mkpath(pasta));
        // In the engine's log mode, where the engine opens the log's index too.
        const QString obra
            = Altera(bom, pasta + QStringLiteral("/obra.dts"), QStringLiteral("PRAGMA journal_mode = WAL"), false);
        const QString vizinho = obra + QString::fromLatin1(c.vizinho);
        const QByteArray nome = QFile::encodeName(vizinho);
        if (c.tipo == Pasta)
            ASSERT_TRUE(QDir().mkpath(vizinho));
        else if (c.tipo == LinkParaPipe)
            ASSERT_TRUE(mkfifo(QFile::encodeName(pasta + QStringLiteral("/pipe")).constData(), 0644) == 0
                && QFile::link(pasta + QStringLiteral("/pipe"), vizinho));
        else if (c.tipo == LinkParaArquivo)
            ASSERT_TRUE(QFile::copy(obra, pasta + QStringLiteral("/outro"))
                && QFile::link(pasta + QStringLiteral("/outro"), vizinho));
        else if (c.tipo == Ilegivel)
            ASSERT_TRUE(QFile::copy(obra, vizinho) && chmod(nome.constData(), 0600) == 0
                && chmod(QFile::encodeName(pasta).constData(), 0777) == 0
                && chmod(QFile::encodeName(obra).constData(), 0666) == 0);
        else
            ASSERT_EQ(mkfifo(nome.constData(), 0644), 0);
        struct stat antes { };
        ASSERT_EQ(lstat(nome.constData(), &antes), 0);
        const QString caminho = c.peloLink ? pasta + QStringLiteral("/atalho.dts") : obra;
        ASSERT_TRUE(!c.peloLink || QFile::link(obra, caminho));
        const QStringList aoLado = QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        const QByteArray bytes = Bytes(obra);
        const QString motivo = QStringLiteral("Ao lado do arquivo, obra.dts") + QString::fromLatin1(c.vizinho)
            + QStringLiteral(" ") + QString::fromUtf8(c.motivo);
        // Root reads anything: the neighbour it may not read is met by a user bound by permissions.
        EXPECT_TRUE(NoPrazo(
            [&] {
                return c.tipo == Ilegivel ? ComoUsuarioComum([&] { return AbreESalvaRecusados(caminho, motivo); })
                                          : AbreESalvaRecusados(caminho, motivo);
            },
            20));
        struct stat depois { };
        EXPECT_TRUE(lstat(nome.constData(), &depois) == 0 && (depois.st_mode & S_IFMT) == (antes.st_mode & S_IFMT));
        EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System).join(u' ').toStdString(),
            aoLado.join(u' ').toStdString());
        EXPECT_TRUE(Bytes(obra) == bytes);
    }
}

// What Open and Save say of a journal whose record names another file, and what the engineer can do.
QString NomeiaOutro(const QString& diario)
{
    return QStringLiteral("Ao lado do arquivo, ") + diario
        + QStringLiteral(" é o diário de uma alteração em vários bancos de dados e nomeia outro arquivo, que o "
                         "Tessarindo não abre nem apaga. Termine essa alteração abrindo o projeto no programa que a "
                         "fez, ou apague o diário se nenhum programa a fez; depois tente de novo.");
}

// A journal another program left in the middle of a change over several databases names another file at its end, which
// the engine undoing the journal would open and remove: Open and Save refuse it before the engine undoes anything,
// naming the journal and what to do, and the file it names, an ordinary file of the engineer's or a pipe, stays as it
// was, as does everything beside the project.
TEST_F(ArquivosDanificados, DiarioQueNomeiaOutroArquivoERecusado)
{
    ComLocale l(LocaleVirgula());
    const QString notas = Arquivo(QStringLiteral("notas.txt"));
    const QString bom = SalvaComNotas(Arquivo(QStringLiteral("bom.dts")), notas);
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString pipe = Arquivo(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    int n = 0;
    for (const QString& nomeado : {notas, pipe}) {
        const QString pasta = Arquivo(QStringLiteral("caso%1").arg(++n));
        SCOPED_TRACE(nomeado.toStdString());
        ASSERT_TRUE(QDir().mkpath(pasta));
        const QString obra = pasta + QStringLiteral("/obra.dts");
        ASSERT_TRUE(CopiaPelaMetade(bom, obra));
        const QString diario = obra + QStringLiteral("-journal");
        GravaBytes(diario, Bytes(diario) + RegistroDeVariosBancos(nomeado));
        const QStringList aoLado = QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        const QByteArray bytes = Bytes(obra), bytesDiario = Bytes(diario), bytesNotas = Bytes(notas);
        EXPECT_TRUE(
            NoPrazo([&] { return AbreESalvaRecusados(obra, NomeiaOutro(QStringLiteral("obra.dts-journal"))); }, 20));
        EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System).join(u' ').toStdString(),
            aoLado.join(u' ').toStdString());
        EXPECT_TRUE(Bytes(obra) == bytes && Bytes(diario) == bytesDiario);
        EXPECT_TRUE(Bytes(notas) == bytesNotas);
        struct stat st { };
        EXPECT_TRUE(stat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
}

QStringList AoLado(const QString& arquivo)
{
    QStringList r;
    for (const char* s : {"-journal", "-wal", "-shm"})
        if (QFileInfo::exists(arquivo + QLatin1String(s)))
            r << QString::fromLatin1(s);
    return r;
}

// The layer's step for one test: another program acts the moment the engine opens a database.
class AoAbrir {
public:
    explicit AoAbrir(std::function<void(const QString&)> passo) { ensaio.AoAbrir(std::move(passo)); }

private:
    EnsaioDeFuncoes ensaio;
};

// The project at the path saved, else opened, through the windows, the messages shown before cleared: whether it saved.
bool AbreOuSalva(const QString& obra, bool salvar)
{
    Roteiro().caixas.clear();
    if (salvar)
        return Projetos::SalvaEm(obra);
    Abre(obra);
    return false;
}

// How Save, else Open, of the path begins its message, before the reason.
QString NaoFoiPossivel(const QString& obra, bool salvar)
{
    return (salvar ? QStringLiteral("Não foi possível salvar o projeto em ")
                   : QStringLiteral("Não foi possível abrir o projeto "))
        + obra + QStringLiteral(".") + QChar(13);
}

// A copy of the project as obra.dts in a folder of its own that every user may write; empty when it cannot be made.
QString CopiaEmPastaComum(const QString& projeto, const QString& pasta)
{
    const QString obra = pasta + QStringLiteral("/obra.dts");
    const bool feita
        = QDir().mkpath(pasta) && chmod(QFile::encodeName(pasta).constData(), 0777) == 0 && QFile::copy(projeto, obra);
    return feita ? obra : QString();
}

// Another user who may write in the project's folder acts the moment the engine opens a file, past every check made
// before: beside the project Open reads or Save replaces, or beside the copy Save writes there and reads back, the user
// puts a journal naming the engineer's notes, a pipe, or a link to the notes; or puts in the place of the copy a pipe,
// or a link to an empty file of the engineer's. Nothing waits on the pipe, nothing is reached through a link; each road
// refuses, naming what lies there, reports nothing as saved, and the engineer's files and the project stay as they
// were. A link of the engineer's own to the project is still followed.
TEST_F(ArquivosDanificados, OutroUsuarioAgeQuandoOMotorAbreOArquivo)
{
    ComLocale l(LocaleVirgula());
    const QString notas = Arquivo(QStringLiteral("notas.txt"));
    const QString bom = SalvaComNotas(Arquivo(QStringLiteral("bom.dts")), notas);
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString vazio = Arquivo(QStringLiteral("privada/vazio.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(vazio).path()));
    ASSERT_EQ(chmod(QFile::encodeName(QFileInfo(vazio).path()).constData(), 0700), 0);
    GravaBytes(vazio, QByteArray());
    enum Acao { Diario, Pipe, Ligacao };
    struct Caso {
        const char* nome;
        bool salvar; // else Open
        bool copia; // at the copy Save writes, else at the project
        bool noLugar; // in the place of the file opened, else of its journal
        Acao acao;
        const char* motivo; // for what lies there
    };
    const char* const pipe = " é um pipe, não um arquivo comum.";
    const char* const ligacao = " é uma ligação, que o banco de dados não segue.";
    const Caso casos[] = {
        {"abrir", false, false, false, Diario, nullptr},
        {"abrir, um pipe ao lado do projeto", false, false, false, Pipe, pipe},
        {"abrir, uma ligação ao lado do projeto", false, false, false, Ligacao, ligacao},
        {"salvar sobre o projeto", true, false, false, Diario, nullptr},
        {"salvar, ao lado da cópia", true, true, false, Diario, nullptr},
        {"salvar, um pipe ao lado da cópia", true, true, false, Pipe, pipe},
        {"salvar, uma ligação ao lado da cópia", true, true, false, Ligacao, ligacao},
        {"salvar, um pipe no lugar da cópia", true, true, true, Pipe, pipe},
        {"salvar, uma ligação no lugar da cópia", true, true, true, Ligacao, ligacao},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString obra = CopiaEmPastaComum(bom, Arquivo(QStringLiteral("caso%1").arg(++n)));
        ASSERT_FALSE(obra.isEmpty());
        const QByteArray bytes = Bytes(obra);
        QString aberto;
        const AoAbrir outroUsuario([&](const QString& arquivo) {
            if (c.copia ? !arquivo.startsWith(obra + u'.') : arquivo != obra)
                return;
            aberto = arquivo;
            const QString alvo = c.noLugar ? arquivo : arquivo + QStringLiteral("-journal");
            const QByteArray nome = QFile::encodeName(alvo);
            if (c.acao == Diario) {
                GravaBytes(alvo, DiarioDeVariosBancos(notas));
            } else if (c.acao == Pipe && (!QFileInfo(alvo).exists() || QFileInfo(alvo).isFile())) {
                QFile::remove(alvo);
                ASSERT_EQ(mkfifo(nome.constData(), 0644), 0);
            } else if (c.acao == Ligacao && !QFileInfo(alvo).isSymLink()) {
                QFile::remove(alvo);
                ASSERT_TRUE(QFile::link(c.noLugar ? vazio : notas, alvo));
                ASSERT_EQ(lchown(nome.constData(), 65534, 65534), 0);
            }
        });
        EXPECT_TRUE(NoPrazo(
            [&] {
                const bool feito = AbreOuSalva(obra, c.salvar);
                const QString nome = QFileInfo(aberto).fileName();
                const QString esperada = NaoFoiPossivel(obra, c.salvar)
                    + (c.acao == Diario ? NomeiaOutro(nome + QStringLiteral("-journal"))
                            : c.noLugar ? QStringLiteral("O arquivo ") + nome + QString::fromUtf8(c.motivo)
                                        : QStringLiteral("Ao lado do arquivo, ") + nome + QStringLiteral("-journal")
                                + QString::fromUtf8(c.motivo));
                EXPECT_EQ(Criticas().join(u'\n').toStdString(), esperada.toStdString());
                EXPECT_EQ(Projetos::Arquivo(), bom);
                return !feito && Criticas() == QStringList {esperada} && Projetos::Arquivo() == bom;
            },
            20));
        EXPECT_EQ(Bytes(notas).toStdString(), "Vigas a conferir.\n");
        EXPECT_EQ(Bytes(vazio).toStdString(), "");
        struct stat st { };
        EXPECT_TRUE(stat(QFile::encodeName(vazio).constData(), &st) == 0 && st.st_uid == geteuid());
        EXPECT_TRUE(Bytes(obra) == bytes);
    }

    // A link the engineer made to the project from another folder is followed, by Open and by Save.
    const QString atalho = Arquivo(QStringLiteral("atalhos/obra.dts"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(atalho).path()) && QFile::link(bom, atalho));
    Roteiro().caixas.clear();
    Abre(atalho);
    EXPECT_TRUE(Projetos::SalvaEm(atalho));
    EXPECT_EQ(Criticas(), QStringList());
    EXPECT_EQ(Projetos::Arquivo(), atalho);
    EXPECT_TRUE(QFileInfo(atalho).isSymLink());
}

// The project's title typed in the title block and confirmed, the working database receiving it: the messages shown.
QString DigitaTitulo()
{
    Roteiro().caixas.clear();
    ESTLEGENDA* legenda = Janela<ESTLEGENDA>();
    legenda->tsESTPROJ->setText(QStringLiteral("Edifício Aurora"));
    legenda->Command1_Click();
    return Criticas().join(u'\n');
}

// How the working database at the path begins its message on a value it did not store, before the reason.
QString NaoGuardou(const QString& trabalho)
{
    return QStringLiteral("O banco de dados do projeto ") + trabalho + QStringLiteral(" não guardou o valor digitado.")
        + QChar(13);
}

// What lies in a folder, each entry.
QString Conteudo(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join(u' ');
}

// Another user who may write in a shared folder puts a link at the project's name, to the engineer's notes in a folder
// only the engineer may read (in place of the project saved there, or before Save As in a folder where only a file's
// owner removes it), to nothing, or to a link of that user's: Open and Save refuse it, saying whose link it is and
// where it leads; the notes keep their bytes and their owner, nothing is made where a link leads, nothing is said
// saved. A link of the engineer's own, or of the folder's owner, is followed to a project; none to a file that is not
// there.
TEST_F(ArquivosDanificados, LigacaoNoNomeSoDoEngenheiroOuDoDonoDaPasta)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "os donos de teste pedem root";
    ComLocale l(LocaleVirgula());
    const QString bom = SalvaComNotas(Arquivo(QStringLiteral("bom.dts")), Arquivo(QStringLiteral("notas.txt")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString salvo = Guardado(bom);
    constexpr uid_t Outro = 65534;
    enum Alvo { Notas, Nada, Projeto, LigacaoDoOutro };
    struct Caso {
        const char* nome;
        mode_t modo; // of the shared folder
        uid_t donoDaPasta;
        uid_t donoDaLigacao; // of the link at the project's name, or of the one the engineer's own there leads to
        Alvo alvo;
        bool salvoAntes = false; // the project saved at the name before the link took its place
    };
    const Caso casos[] = {
        {"pasta 0777, ligação de outro usuário no lugar do projeto", 0777, 0, Outro, Notas, true},
        {"pasta 1777, ligação de outro usuário antes de Salvar Como", 01777, 0, Outro, Notas},
        {"ligação de outro usuário para nada", 0777, 0, Outro, Nada},
        {"ligação do engenheiro para nada", 01777, 0, 0, Nada},
        {"ligação do engenheiro para uma de outro usuário", 0777, 0, Outro, LigacaoDoOutro},
        {"ligação do engenheiro para um projeto", 01777, 0, 0, Projeto, true},
        {"ligação do dono da pasta para um projeto", 0777, Outro, Outro, Projeto},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caso = Arquivo(QStringLiteral("caso%1").arg(++n));
        const QString publica = caso + QStringLiteral("/publica"), privada = caso + QStringLiteral("/privada");
        ASSERT_TRUE(QDir().mkpath(publica) && QDir().mkpath(privada));
        ASSERT_TRUE(chmod(QFile::encodeName(privada).constData(), 0700) == 0
            && chown(QFile::encodeName(publica).constData(), c.donoDaPasta, c.donoDaPasta) == 0
            && chmod(QFile::encodeName(publica).constData(), c.modo) == 0);
        const QString obra = publica + QStringLiteral("/obra.dts"), notas = privada + QStringLiteral("/notas.txt");
        GravaBytes(notas, "Vigas a conferir.\n");
        const QString alvo = c.alvo == Nada ? privada + QStringLiteral("/novo.dts")
            : c.alvo == Projeto             ? privada + QStringLiteral("/obra.dts")
                                            : notas;
        if (c.alvo == Projeto)
            Altera(bom, alvo, QStringLiteral("UPDATE tsEST SET tsESTPROJ = 'Outra obra'"), false);
        if (c.salvoAntes) {
            ASSERT_TRUE(Projetos::SalvaEm(obra)) << Criticas().join(u'\n').toStdString();
        }
        QFile::remove(obra);
        // The link whose owner the case gives: at the project's name, or the next one, behind the engineer's own there.
        const QString outra = c.alvo == LigacaoDoOutro ? publica + QStringLiteral("/meio.dts") : obra;
        ASSERT_TRUE(QFile::link(alvo, outra) && (outra == obra || QFile::link(outra, obra)));
        ASSERT_EQ(lchown(QFile::encodeName(outra).constData(), c.donoDaLigacao, c.donoDaLigacao), 0);
        const QString antesPublica = Conteudo(publica), antesPrivada = Conteudo(privada);
        if (c.alvo == Projeto) {
            Roteiro().caixas.clear();
            // Another file than the one saved there: Save asks first.
            Roteiro().respostas = {Mensagens::Sim};
            EXPECT_TRUE(Projetos::SalvaEm(obra)) << Criticas().join(u'\n').toStdString();
            EXPECT_EQ(Roteiro().caixas.size(), c.salvoAntes ? 1u : 0u);
            Roteiro().respostas.clear();
            EXPECT_EQ(Guardado(alvo).toStdString(), salvo.toStdString());
            Abre(obra);
            EXPECT_EQ(Criticas(), QStringList());
            EXPECT_EQ(Projetos::Arquivo(), obra);
        } else {
            const QString motivo = c.alvo == Nada && c.donoDaLigacao == 0
                ? QStringLiteral("O arquivo ") + obra + QStringLiteral(" é uma ligação para ") + alvo
                    + QStringLiteral(", que não existe; o Tessarindo não cria um arquivo através de uma ligação.")
                : QStringLiteral("O arquivo ") + outra + QStringLiteral(" é uma ligação do usuário nobody para ") + alvo
                    + QStringLiteral(". O Tessarindo só segue uma ligação que seja sua ou do dono da pasta em que ela "
                                     "está.");
            EXPECT_TRUE(AbreESalvaRecusados(obra, motivo));
        }
        EXPECT_EQ(Conteudo(publica).toStdString(), antesPublica.toStdString());
        EXPECT_EQ(Conteudo(privada).toStdString(), antesPrivada.toStdString());
        EXPECT_TRUE(Bytes(notas) == "Vigas a conferir.\n");
        struct stat st { };
        EXPECT_TRUE(stat(QFile::encodeName(notas).constData(), &st) == 0 && st.st_uid == 0 && st.st_gid == 0);
        EXPECT_TRUE(lstat(QFile::encodeName(outra).constData(), &st) == 0 && S_ISLNK(st.st_mode)
            && st.st_uid == c.donoDaLigacao);
    }

    // A folder on the project's way that is a link, to a folder of the engineer's that only the engineer may read, is
    // judged alike: another user's link put in the place of the folder the project was saved in, met directly or
    // through a link of the engineer's own, is refused by Open, Save and Save As, which write or make nothing in the
    // engineer's folder; a link of the engineer's own, or of the shared folder's owner, is followed to the project
    // there.
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0755), 0);
    struct NoCaminho {
        const char* nome;
        uid_t donoDaComum; // of the folder every user may write, which holds the link
        uid_t donoDaLigacao;
        bool porAtalho; // the project's path goes through a link of the engineer's to that one
        bool segue;
    };
    const NoCaminho noCaminho[] = {
        {"ligação de outro usuário no lugar da pasta do projeto", 0, Outro, false, false},
        {"ligação do engenheiro que passa pela de outro usuário", 0, Outro, true, false},
        {"ligação do engenheiro", 0, 0, false, true},
        {"ligação do dono da pasta", Outro, Outro, false, true},
    };
    for (const NoCaminho& c : noCaminho) {
        SCOPED_TRACE(c.nome);
        const QString caso = Arquivo(QStringLiteral("caminho%1").arg(++n));
        const QString comum = caso + QStringLiteral("/comum"), privada = caso + QStringLiteral("/privada");
        ASSERT_TRUE(QDir().mkpath(comum) && QDir().mkpath(privada));
        ASSERT_TRUE(chmod(QFile::encodeName(privada).constData(), 0700) == 0
            && chown(QFile::encodeName(comum).constData(), c.donoDaComum, c.donoDaComum) == 0
            && chmod(QFile::encodeName(comum).constData(), 0777) == 0);
        const QString naPrivada = privada + QStringLiteral("/obra.dts");
        if (c.segue)
            Altera(bom, naPrivada, QStringLiteral("UPDATE tsEST SET tsESTPROJ = 'Outra obra'"), false);
        else
            GravaBytes(naPrivada, "Vigas a conferir.\n");
        const QByteArray antes = Bytes(naPrivada);
        const QString ligacao = comum + QStringLiteral("/obras"), atalho = caso + QStringLiteral("/atalho");
        ASSERT_TRUE(QFile::link(privada, ligacao) && (!c.porAtalho || QFile::link(ligacao, atalho)));
        ASSERT_EQ(lchown(QFile::encodeName(ligacao).constData(), c.donoDaLigacao, c.donoDaLigacao), 0);
        const QString obra = (c.porAtalho ? atalho : ligacao) + QStringLiteral("/obra.dts");
        if (c.segue) {
            Roteiro().caixas.clear();
            EXPECT_TRUE(Projetos::SalvaEm(obra)) << Criticas().join(u'\n').toStdString();
            EXPECT_EQ(Guardado(naPrivada).toStdString(), salvo.toStdString());
            Abre(obra);
            EXPECT_EQ(Criticas(), QStringList());
            EXPECT_EQ(Projetos::Arquivo(), obra);
        } else {
            const QString aberto = Projetos::Arquivo();
            EXPECT_TRUE(AbreESalvaRecusados(obra,
                QStringLiteral("A pasta ") + ligacao + QStringLiteral(" é uma ligação do usuário nobody para ")
                    + privada
                    + QStringLiteral(". O Tessarindo só segue uma ligação que seja sua ou do dono da pasta em que ela "
                                     "está.")));
            EXPECT_FALSE(Projetos::SalvaEm(QFileInfo(obra).path() + QStringLiteral("/nova.dts")));
            EXPECT_EQ(Projetos::Arquivo(), aberto);
            EXPECT_EQ(Conteudo(privada).toStdString(), "obra.dts");
            EXPECT_TRUE(Bytes(naPrivada) == antes);
        }
    }
}

// A folder inside the test's of a whole path of so many bytes, made of long names.
QString PastaDe(const QString& dentro, qsizetype bytes)
{
    QString pasta = dentro;
    while (QFile::encodeName(pasta).size() < bytes)
        pasta += u'/' + QString(std::min<qsizetype>(200, bytes - QFile::encodeName(pasta).size() - 1), u'p');
    EXPECT_TRUE(QDir().mkpath(pasta));
    return pasta;
}

// Every name the folder takes saves and opens again, up to the longest, in a folder whose path leaves the engine little
// room too: the copy Save writes beside the file is named after it as the program's copy while saving, cut where a
// character begins so that its journal fits the folder and its whole path fits the engine. A project whose own path
// is beyond the engine saves and opens all the same. A folder whose path leaves no room for a copy is named as such.
TEST_F(ArquivosDanificados, NomeDeAte255BytesSalvaEAbre)
{
    ComLocale l(LocaleVirgula());
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString salvo = Guardado(bom);
    const qsizetype maior = CamadaArquivos::MaiorCaminho();
    struct Caso {
        QString nome;
        qsizetype pasta; // bytes of the folder's whole path; 0 for a short one
    };
    const Caso casos[] = {
        {QStringLiteral("obra.dts"), 0},
        {QString(241, u'a') + QStringLiteral(".dts"), 0},
        {QString(251, u'b') + QStringLiteral(".dts"), 0},
        {u'c' + QString(125, u'ç') + QStringLiteral(".dts"), 0},
        {QString(200, u'd') + QStringLiteral(".dts"), maior - 60},
        {u'e' + QString(60, u'ç') + QStringLiteral(".dts"), maior - 70},
    };
    const QString marca = QStringLiteral(".salvando-Tessarindo-");
    int n = 0;
    for (const Caso& c : casos) {
        const QString& nome = c.nome;
        SCOPED_TRACE(QFile::encodeName(nome).size());
        SCOPED_TRACE(c.pasta);
        const QString caso = Arquivo(QStringLiteral("caso%1").arg(++n));
        const QString pasta = c.pasta == 0 ? caso : PastaDe(caso, c.pasta);
        ASSERT_TRUE(QDir().mkpath(pasta));
        const QString obra = pasta + u'/' + nome;
        QStringList copias;
        {
            const AoAbrir motor([&](const QString& aberto) {
                if (aberto.startsWith(pasta + u'/') && aberto != obra)
                    copias << QFileInfo(aberto).fileName();
            });
            Roteiro().caixas.clear();
            EXPECT_TRUE(Projetos::SalvaEm(obra)) << Criticas().join(u'\n').toStdString();
        }
        ASSERT_FALSE(copias.isEmpty());
        for (const QString& copia : copias) {
            SCOPED_TRACE(copia.toStdString());
            const qsizetype fim = copia.lastIndexOf(marca);
            EXPECT_TRUE(fim > 0 && nome.startsWith(copia.left(fim)) && copia.size() == fim + marca.size() + 6);
            EXPECT_LE(QFile::encodeName(copia + QStringLiteral("-journal")).size(), 255);
            EXPECT_LE(QFile::encodeName(pasta + u'/' + copia + QStringLiteral("-journal")).size(), maior);
        }
        EXPECT_EQ(Conteudo(pasta), nome);
        Abre(obra);
        EXPECT_EQ(Criticas(), QStringList());
        EXPECT_EQ(Projetos::Arquivo(), obra);
        EXPECT_EQ(Guardado(obra).toStdString(), salvo.toStdString());
    }

    const QString funda = PastaDe(Arquivo(QStringLiteral("funda")), maior - 30);
    Roteiro().caixas.clear();
    EXPECT_FALSE(Projetos::SalvaEm(funda + QStringLiteral("/obra.dts")));
    EXPECT_EQ(Criticas().join(u'\n').toStdString(),
        (NaoFoiPossivel(TrechoDoCaminho(funda + QStringLiteral("/obra.dts")), true)
            + QStringLiteral("O caminho da pasta ") + TrechoDoCaminho(funda)
            + QStringLiteral(" é longo demais para o banco de dados gravar nela o projeto; salve-o numa pasta de "
                             "caminho mais curto."))
            .toStdString());
    EXPECT_EQ(Conteudo(funda), QString());
}

// Once the copy is renamed over the file, Save syncs the folder, where the rename lives, so that a power cut does not
// bring the old file back; a sync the system refuses is said, and the project is not said saved.
TEST_F(ArquivosDanificados, SalvarSincronizaAPastaDepoisDeRenomear)
{
    ComLocale l(LocaleVirgula());
    Principal();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr);
    const QString pasta = Arquivo(QStringLiteral("obras"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString obra = pasta + QStringLiteral("/obra.dts");
    ASSERT_TRUE(Projetos::SalvaEm(obra)) << Criticas().join(u'\n').toStdString();
    struct stat daPasta { };
    ASSERT_EQ(stat(QFile::encodeName(pasta).constData(), &daPasta), 0);
    EnsaioDeFuncoes ensaio;
    for (const int erro : {0, EIO}) {
        SCOPED_TRACE(erro);
        struct stat anterior { };
        ASSERT_EQ(stat(QFile::encodeName(obra).constData(), &anterior), 0);
        // At each sync of the project's folder: what lies in it, and whether the file there is the new one. Another
        // folder's (the settings file's, for the recent projects) goes as the system does it.
        QStringList vistas;
        ensaio.AoSincronizar([&](int fd) {
            struct stat st { };
            struct stat arquivo { };
            if (fstat(fd, &st) != 0 || st.st_dev != daPasta.st_dev || st.st_ino != daPasta.st_ino)
                return fsync(fd);
            const bool novo
                = stat(QFile::encodeName(obra).constData(), &arquivo) == 0 && arquivo.st_ino != anterior.st_ino;
            vistas << QStringLiteral("a pasta: ") + Conteudo(pasta)
                    + (novo ? QStringLiteral(", novo") : QStringLiteral(", anterior"));
            errno = erro;
            return erro != 0 ? -1 : fsync(fd);
        });
        Roteiro().caixas.clear();
        const bool salvou = Projetos::SalvaEm(obra);
        EXPECT_EQ(vistas, QStringList {QStringLiteral("a pasta: obra.dts, novo")});
        EXPECT_EQ(salvou, erro == 0);
        const QString dito = erro == 0
            ? QString()
            : QStringLiteral("Não foi possível salvar o projeto em ") + obra + QStringLiteral(".") + QChar(13)
                + QStringLiteral("O arquivo novo já está no lugar do anterior, mas o sistema não confirmou a gravação "
                                 "da pasta ")
                + pasta
                + QStringLiteral(" no disco: se o computador desligar antes disso, o arquivo anterior pode voltar. "
                                 "Tente de novo; se o erro continuar, verifique o disco. Erro de leitura ou gravação "
                                 "no disco. (");
        EXPECT_TRUE(erro == 0 ? Criticas().isEmpty() : Criticas().size() == 1 && Criticas()[0].startsWith(dito))
            << Criticas().join(u'\n').toStdString();
    }
    // The file in place is the program's own doing: the next Save replaces it without a question.
    ensaio.AoSincronizar({});
    Roteiro().caixas.clear();
    EXPECT_TRUE(Projetos::SalvaEm(obra));
    EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas.front().texto.toStdString();
}

// Another program acts on the copy Save wrote, the moment Save reads it back: it puts a journal beside it, or another
// project in its place. Save refuses, naming what was done as another program's doing, not as a fault of the project;
// the file stays as it was, and the other program's file is left where it put it.
TEST_F(ArquivosDanificados, CopiaMexidaPorOutroProgramaNaoSubstituiOArquivo)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString obra = SalvaCalculado(Arquivo(QStringLiteral("obra.dts")));
    ASSERT_FALSE(obra.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString meio = Arquivo(QStringLiteral("meio.dts")), outro = Arquivo(QStringLiteral("outro.dts"));
    ASSERT_TRUE(CopiaPelaMetade(obra, meio) && QFile::copy(obra, outro));
    const QByteArray diario = Bytes(meio + QStringLiteral("-journal")), bytes = Bytes(obra);
    for (const bool aoLado : {true, false}) {
        SCOPED_TRACE(aoLado ? "um diário ao lado da cópia" : "outro projeto no lugar da cópia");
        int aberturas = 0;
        QString copia;
        {
            // Save writes the copy, opens it to finish it, then reads it back: the third time the engine opens it.
            const AoAbrir outroPrograma([&](const QString& aberto) {
                if (!aberto.startsWith(obra + u'.') || ++aberturas != 3)
                    return;
                copia = aberto;
                if (aoLado)
                    GravaBytes(aberto + QStringLiteral("-journal"), diario);
                else
                    ASSERT_TRUE(QFile::copy(outro, meio + QStringLiteral(".novo"))
                        && rename(QFile::encodeName(meio + QStringLiteral(".novo")).constData(),
                               QFile::encodeName(aberto).constData())
                            == 0);
            });
            Roteiro().caixas.clear();
            // The other program changed the file and undid the change: Save asks first.
            Roteiro().respostas = {Mensagens::Sim};
            EXPECT_FALSE(Projetos::SalvaEm(obra));
        }
        const QString nome = QFileInfo(copia).fileName();
        const QString motivo = aoLado ? MotivosArquivo::PostoAoLadoDaCopia(nome + QStringLiteral("-journal"))
                                      : QStringLiteral("A cópia ") + nome
                + QStringLiteral(", que o Tessarindo gravava para pôr no lugar do arquivo, foi trocada ou removida por "
                                 "outro programa; o arquivo não foi substituído.");
        EXPECT_EQ(Criticas().join(u'\n').toStdString(),
            (QStringLiteral("Não foi possível salvar o projeto em ") + obra + QStringLiteral(".") + QChar(13) + motivo)
                .toStdString());
        EXPECT_TRUE(Bytes(obra) == bytes);
        EXPECT_TRUE(aoLado || Bytes(copia) == Bytes(outro));
    }
}

// On a disk mounted read-only, Save over the project there and Save as a new name there both say the disk is; nothing
// is made there, and the project keeps its bytes.
TEST_F(ArquivosDanificados, DiscoSomenteLeituraDizSeEOArquivoOuODisco)
{
    ComLocale l(LocaleVirgula());
    Principal();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr);
    const QString pasta = Arquivo(QStringLiteral("ro"));
    Tmpfs disco(pasta, "4m");
    if (!disco.Montado())
        GTEST_SKIP() << "sem disco de teste: " << disco.Erro().toStdString();
    const QString obra = pasta + QStringLiteral("/obra.dts");
    ASSERT_TRUE(Projetos::SalvaEm(obra)) << Criticas().join(u'\n').toStdString();
    const QByteArray bytes = Bytes(obra);
    ASSERT_TRUE(disco.SomenteLeitura());
    struct Caso {
        const char* nome;
        QString caminho;
        QString motivo;
    };
    const Caso casos[] = {
        {"sobre o projeto", obra, MotivosArquivo::Motivo(EROFS)},
        {"com outro nome", pasta + QStringLiteral("/novo.dts"), MotivosArquivo::Motivo(EROFS)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(AbreOuSalva(c.caminho, true));
        EXPECT_EQ(Criticas().join(u'\n').toStdString(), (NaoFoiPossivel(c.caminho, true) + c.motivo).toStdString());
        EXPECT_EQ(Conteudo(pasta), QStringLiteral("obra.dts"));
        EXPECT_TRUE(Bytes(obra) == bytes);
    }
}

// Another program moves the project's folder away the moment the engine opens a file during Save (the copy as it is
// written, finished and read back, the private copy of that, the project to end a change beside it), and leaves
// nothing, an empty folder, or a folder holding another project in its place. Save refuses, saying the folder was
// moved, not what the engine or the copy met at a path that now leads elsewhere; the project, where its folder went,
// keeps its bytes and has nothing left beside it.
TEST_F(ArquivosDanificados, PastaTrocadaDuranteSalvarEDita)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QByteArray bytes = Bytes(bom);
    enum NoLugar { Nada, PastaVazia, OutroProjeto };
    int n = 0;
    for (const NoLugar noLugar : {Nada, PastaVazia, OutroProjeto})
        for (int abertura = 1; abertura <= 5; ++abertura) {
            SCOPED_TRACE(abertura);
            SCOPED_TRACE(noLugar);
            const QString pasta = Arquivo(QStringLiteral("caso%1").arg(++n)), fora = pasta + QStringLiteral(".fora");
            ASSERT_TRUE(QDir().mkpath(pasta));
            const QString obra = pasta + QStringLiteral("/obra.dts");
            ASSERT_TRUE(QFile::copy(bom, obra));
            int aberturas = 0;
            {
                const AoAbrir outroPrograma([&](const QString&) {
                    if (++aberturas != abertura)
                        return;
                    ASSERT_EQ(rename(QFile::encodeName(pasta).constData(), QFile::encodeName(fora).constData()), 0);
                    if (noLugar != Nada) {
                        ASSERT_TRUE(QDir().mkpath(pasta));
                    }
                    if (noLugar == OutroProjeto) {
                        ASSERT_TRUE(QFile::copy(bom, obra));
                    }
                });
                EXPECT_FALSE(AbreOuSalva(obra, true));
            }
            ASSERT_GE(aberturas, abertura);
            EXPECT_EQ(Criticas().join(u'\n').toStdString(),
                (NaoFoiPossivel(obra, true) + QStringLiteral("A pasta ") + pasta
                    + QStringLiteral(" foi movida ou trocada enquanto o Tessarindo a usava; tente de novo."))
                    .toStdString());
            EXPECT_TRUE(Bytes(fora + QStringLiteral("/obra.dts")) == bytes);
            EXPECT_EQ(Conteudo(fora), QStringLiteral("obra.dts"));
        }
}

// Another user who may write in the project's folder watches it and, as Save's copy appears or up to a millisecond
// later, sets it aside and puts an empty file of that user's at its name, or removes it. Wherever in Save that lands,
// Save either puts in place a project that opens as saved, or refuses naming the copy as swapped or removed, the
// project keeping its bytes: never with the engine's reason for a file taken from under it ("somente leitura", "erro
// de leitura ou gravação").
TEST_F(ArquivosDanificados, OutroUsuarioQueCorreComSalvarSoMexeNaCopia)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário é feito por root";
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString salvo = Guardado(bom);
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0755), 0);
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "removida" : "trocada");
        const QString comum = Arquivo(remove ? QStringLiteral("remove") : QStringLiteral("troca"));
        const QString obra = CopiaEmPastaComum(bom, comum);
        ASSERT_FALSE(obra.isEmpty());
        int pronto[2];
        ASSERT_EQ(pipe(pronto), 0);
        const pid_t outro = fork();
        if (outro == 0) {
            // Plain system calls only, in the child of a program with threads.
            const int vigia = inotify_init();
            const QByteArray pastaComum = QFile::encodeName(comum);
            if (setgid(65534) != 0 || setuid(65534) != 0 || vigia < 0
                || inotify_add_watch(vigia, pastaComum.constData(), IN_CREATE) < 0)
                _exit(2);
            (void)!write(pronto[1], "x", 1);
            alignas(inotify_event) char lido[4096];
            char nome[PATH_MAX], aparte[PATH_MAX + 8], posto[NAME_MAX + 1] = "";
            unsigned vezes = 0;
            for (;;) {
                const ssize_t n = read(vigia, lido, sizeof lido);
                for (char* p = lido; n > 0 && p < lido + n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(p);
                    static constexpr char Marca[] = ".salvando-Tessarindo-";
                    const char* marca = std::strstr(e->name, Marca);
                    // The copy itself, not what the engine keeps beside it.
                    // Its own empty file, put at the name, is not a copy of Save's.
                    const bool proprio = std::strcmp(e->name, posto) == 0;
                    if (proprio)
                        posto[0] = '\0';
                    if (marca && !std::strchr(marca + sizeof Marca - 1, '-') && !proprio) {
                        // Later each time, so that it lands all along Save.
                        usleep(useconds_t(vezes++ % 10) * 100);
                        std::snprintf(nome, sizeof nome, "%s/%s", pastaComum.constData(), e->name);
                        std::snprintf(aparte, sizeof aparte, "%s.aparte", nome);
                        if (remove)
                            unlink(nome);
                        else if (rename(nome, aparte) == 0) {
                            std::snprintf(posto, sizeof posto, "%s", e->name);
                            close(open(nome, O_CREAT | O_EXCL | O_WRONLY, 0666));
                        }
                    }
                    p += sizeof(inotify_event) + e->len;
                }
            }
        }
        ASSERT_GT(outro, 0);
        const auto fim = qScopeGuard([&] {
            kill(outro, SIGKILL);
            waitpid(outro, nullptr, 0);
            close(pronto[0]);
            close(pronto[1]);
        });
        char x = 0;
        ASSERT_EQ(read(pronto[0], &x, 1), 1);
        const QRegularExpression trocada(QStringLiteral("^Não foi possível salvar o projeto em ")
            + QRegularExpression::escape(obra)
            + QStringLiteral("\\.\\rA cópia obra\\.dts\\.salvando-Tessarindo-\\w{6}, que o Tessarindo gravava para pôr "
                             "no lugar do arquivo, foi trocada ou removida por outro programa; o arquivo não foi "
                             "substituído\\.$"));
        QStringList outros; // what was said other than that
        for (int i = 0; i < 60; ++i) {
            const QByteArray antes = Bytes(obra);
            Roteiro().caixas.clear();
            const bool salvou = Projetos::SalvaEm(obra);
            const QString dito = Criticas().join(u'\n');
            if (salvou && dito.isEmpty() && Guardado(obra) == salvo)
                continue;
            if (salvou || !trocada.match(dito).hasMatch() || Bytes(obra) != antes)
                outros << (salvou ? QStringLiteral("salvo: ") : QString()) + dito;
        }
        outros.removeDuplicates();
        EXPECT_EQ(outros.join(u'\n').toStdString(), "");
    }
}

// The owner of the file at the path itself, not of what a link there leads to.
uid_t Dono(const QString& caminho)
{
    struct stat st { };
    return lstat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

// Another user who may write in the project's folder sets the copy Save writes aside, the moment the engine opens it,
// and puts an empty file of that user's at its name: as the engine begins to write the copy, putting the copy back when
// Save settles the project's file or not, or as the engine finishes the copy. The engine writes and reads the copy only
// as the file Save made: Save refuses, naming the copy as swapped, reports nothing as saved, and the project keeps its
// bytes; the other user's file is left where that user put it.
TEST_F(ArquivosDanificados, CopiaTrocadaPorOutroUsuarioNaoVaiParaOLugarDoArquivo)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0755), 0);
    struct Caso {
        const char* nome;
        int abertura; // the engine's opening of the copy at which the other user swaps it
        bool devolve; // the copy is put back when Save settles the project's file
    };
    const Caso casos[] = {
        {"trocada quando a gravação começa, devolvida antes de ir para o lugar do arquivo", 1, true},
        {"trocada quando a gravação começa", 1, false},
        {"trocada quando a gravação termina", 2, false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString obra = CopiaEmPastaComum(bom, Arquivo(QStringLiteral("troca%1").arg(++n)));
        ASSERT_FALSE(obra.isEmpty());
        const QByteArray bytes = Bytes(obra);
        QString copia;
        int aberturas = 0;
        // As the other user: the file at the name set aside under another name, and back.
        const auto troca = [](const QString& de, const QString& para, bool vazio) {
            return ComoUsuarioComum([&] {
                const QByteArray nome = QFile::encodeName(de);
                return rename(nome.constData(), QFile::encodeName(para).constData()) == 0
                    && (!vazio || close(open(nome.constData(), O_CREAT | O_EXCL | O_WRONLY, 0666)) == 0);
            });
        };
        {
            const AoAbrir outroUsuario([&](const QString& aberto) {
                if (aberto.startsWith(obra + u'.') && ++aberturas == c.abertura) {
                    copia = aberto;
                    EXPECT_TRUE(troca(copia, copia + QStringLiteral(".guardada"), true));
                } else if (aberto == obra && c.devolve && !copia.isEmpty()) {
                    EXPECT_TRUE(troca(copia + QStringLiteral(".guardada"), copia, false));
                }
            });
            EXPECT_FALSE(AbreOuSalva(obra, true));
        }
        EXPECT_EQ(Criticas().join(u'\n').toStdString(),
            (NaoFoiPossivel(obra, true) + QStringLiteral("A cópia ") + QFileInfo(copia).fileName()
                + QStringLiteral(", que o Tessarindo gravava para pôr no lugar do arquivo, foi trocada ou removida por "
                                 "outro programa; o arquivo não foi substituído."))
                .toStdString());
        EXPECT_TRUE(Bytes(obra) == bytes);
        EXPECT_EQ(Dono(copia), uid_t(65534));
    }
}

// Another user who may write in the project's folder sets Save's copy aside at the last moment, once Save has seen it
// at its name for the last time, and puts an empty file of that user's there, over a project or at a new name. Save
// refuses, naming the copy as swapped, and says nothing saved; the project keeps its bytes, or the new name stays
// free; the other user's file is left at the name where that user put it. The project's own file, put back with only
// the program's own renames on it, is replaced by the next Save without a question.
TEST_F(ArquivosDanificados, CopiaTrocadaNoUltimoMomentoNaoVaiParaOLugarDoArquivo)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0755), 0);
    EnsaioDeFuncoes ensaio;
    for (const bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "sobre o projeto" : "num nome novo");
        const QString comum = Arquivo(existe ? QStringLiteral("existe") : QStringLiteral("novo"));
        const QString obra = CopiaEmPastaComum(bom, comum);
        ASSERT_FALSE(obra.isEmpty());
        if (existe) {
            ASSERT_TRUE(Projetos::SalvaEm(obra)) << Criticas().join(u'\n').toStdString();
        } else {
            ASSERT_TRUE(QFile::remove(obra));
        }
        const QByteArray bytes = existe ? Bytes(obra) : QByteArray();
        QString copia;
        ensaio.AoColocar([&] {
            const QStringList feitas = QDir(comum).entryList({QStringLiteral("*.salvando-Tessarindo-*")});
            ASSERT_EQ(feitas.size(), 1);
            copia = comum + u'/' + feitas[0];
            EXPECT_TRUE(ComoUsuarioComum([&] {
                const QByteArray nome = QFile::encodeName(copia);
                return rename(nome.constData(), (nome + ".aparte").constData()) == 0
                    && close(open(nome.constData(), O_CREAT | O_EXCL | O_WRONLY, 0666)) == 0;
            }));
        });
        Roteiro().caixas.clear();
        EXPECT_FALSE(Projetos::SalvaEm(obra));
        ensaio.AoColocar({});
        EXPECT_EQ(Criticas().join(u'\n').toStdString(),
            (NaoFoiPossivel(obra, true) + QStringLiteral("A cópia ") + QFileInfo(copia).fileName()
                + QStringLiteral(", que o Tessarindo gravava para pôr no lugar do arquivo, foi trocada ou removida por "
                                 "outro programa; o arquivo não foi substituído."))
                .toStdString());
        EXPECT_EQ(QFile::exists(obra), existe);
        EXPECT_TRUE(Bytes(obra) == bytes);
        EXPECT_EQ(QFileInfo(copia).size(), 0);
        if (geteuid() == 0) {
            EXPECT_EQ(Dono(copia), uid_t(65534));
        }
        if (existe) {
            Roteiro().caixas.clear();
            EXPECT_TRUE(Projetos::SalvaEm(obra));
            EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas.front().texto.toStdString();
        }
    }
}

// Another user who may write in the project's folder puts a file of that user's at the project's name the moment Save's
// copy appears, over the project or at a new name. Save refuses, saying that file is there and whose it is, reports
// nothing as saved, and leaves that file at the name with its bytes.
TEST_F(ArquivosDanificados, ArquivoPostoNoNomeDepoisDoOlharFicaEEDito)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário é feito por root";
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0755), 0);
    EnsaioDeFuncoes ensaio;
    for (const bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "sobre o projeto" : "num nome novo");
        const QString comum = Arquivo(existe ? QStringLiteral("posto-existe") : QStringLiteral("posto-novo"));
        const QString obra = CopiaEmPastaComum(bom, comum);
        ASSERT_FALSE(obra.isEmpty());
        if (!existe) {
            ASSERT_TRUE(QFile::remove(obra));
        }
        ensaio.AoColocar([&] {
            EXPECT_TRUE(ComoUsuarioComum([&] {
                const QByteArray dele = QFile::encodeName(comum + QStringLiteral("/dele"));
                QFile f(QFile::decodeName(dele));
                return f.open(QIODevice::WriteOnly) && f.write("dele") == 4 && f.flush()
                    && rename(dele.constData(), QFile::encodeName(obra).constData()) == 0;
            }));
        });
        Roteiro().caixas.clear();
        EXPECT_FALSE(Projetos::SalvaEm(obra));
        ensaio.AoColocar({});
        EXPECT_EQ(Criticas().join(u'\n').toStdString(),
            (NaoFoiPossivel(obra, true)
                + (existe
                        ? QStringLiteral("O arquivo %1 foi trocado por outro programa depois que o Tessarindo o "
                                         "olhou: está ali agora um arquivo do usuário nobody, que o Tessarindo não "
                                         "substitui nem apaga; o arquivo não foi substituído.")
                        : QStringLiteral("Outro programa pôs um arquivo do usuário nobody em %1 depois que o "
                                         "Tessarindo olhou esse nome; o Tessarindo não o substitui nem o apaga, e nada "
                                         "foi gravado ali."))
                      .arg(obra))
                .toStdString());
        EXPECT_TRUE(Bytes(obra) == "dele");
        EXPECT_EQ(Dono(obra), uid_t(65534));
    }
}

// Another user who may write in the folder that holds the project's puts a link to the engineer's folder, which only
// the engineer may read, in place of the project's folder once Save has read its copy back. Saving under a new name
// beside which lies a journal of no file, Save removes that journal in the folder it found, never the engineer's
// journal of that name through the link; it refuses, saying the folder was moved, and leaves the engineer's folder as
// it was.
TEST_F(ArquivosDanificados, PastaTrocadaAoFimDeSalvarNadaSeApagaPelaLigacao)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário é feito por root";
    ComLocale l(LocaleVirgula());
    Principal();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr) << Criticas().join(u'\n').toStdString();
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0755), 0);
    const QString caso = Arquivo(QStringLiteral("pastas"));
    const QString obras = caso + QStringLiteral("/obras"), privada = caso + QStringLiteral("/privada");
    ASSERT_TRUE(QDir().mkpath(obras) && QDir().mkpath(privada));
    ASSERT_TRUE(chmod(QFile::encodeName(caso).constData(), 0777) == 0
        && chmod(QFile::encodeName(privada).constData(), 0700) == 0);
    const QString obra = obras + QStringLiteral("/nova.dts");
    const QByteArray diario = "Diário de uma alteração do engenheiro";
    GravaBytes(obra + QStringLiteral("-journal"), "resto");
    GravaBytes(privada + QStringLiteral("/nova.dts-journal"), diario);
    int aberturas = 0;
    bool trocou = false;
    {
        // The copy written, finished and read back, the reading is checked in a private copy: then the user acts.
        const AoAbrir outroUsuario([&](const QString& aberto) {
            if (aberto.startsWith(obra + u'.'))
                ++aberturas;
            else if (aberturas == 3 && !trocou && !aberto.startsWith(caso))
                trocou = ComoUsuarioComum([&] {
                    return rename(QFile::encodeName(obras).constData(),
                               QFile::encodeName(obras + QStringLiteral(".velha")).constData())
                        == 0
                        && symlink(QFile::encodeName(privada).constData(), QFile::encodeName(obras).constData()) == 0;
                });
        });
        EXPECT_FALSE(AbreOuSalva(obra, true));
    }
    EXPECT_TRUE(trocou);
    EXPECT_EQ(Criticas().join(u'\n').toStdString(),
        (NaoFoiPossivel(obra, true) + QStringLiteral("A pasta ") + obras
            + QStringLiteral(" foi movida ou trocada enquanto o Tessarindo a usava; tente de novo."))
            .toStdString());
    EXPECT_EQ(Conteudo(privada), QStringLiteral("nova.dts-journal"));
    EXPECT_TRUE(Bytes(privada + QStringLiteral("/nova.dts-journal")) == diario);
}

// A journal beside the program's working database whose record names the engineer's notes: the title block written
// there is refused, the journal named with what to do, the notes stay; Save then writes nothing, saying why.
TEST_F(ArquivosDanificados, DiarioAoLadoDoBancoDeTrabalhoERecusado)
{
    ComLocale l(LocaleVirgula());
    Principal();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr) << Criticas().join(u'\n').toStdString();
    const QString notas = Arquivo(QStringLiteral("notas.txt"));
    GravaBytes(notas, "Vigas a conferir.\n");
    const QString trabalho = QDir(DiretorioPrograma()).filePath(QStringLiteral("new.dts"));
    const QByteArray diario = DiarioDeVariosBancos(notas);
    GravaBytes(trabalho + QStringLiteral("-journal"), diario);
    EXPECT_EQ(DigitaTitulo().toStdString(),
        (NaoGuardou(trabalho) + NomeiaOutro(QStringLiteral("new.dts-journal"))).toStdString());
    EXPECT_EQ(Bytes(notas).toStdString(), "Vigas a conferir.\n");
    EXPECT_TRUE(Bytes(trabalho + QStringLiteral("-journal")) == diario);
    Roteiro().caixas.clear();
    const QString obra = Arquivo(QStringLiteral("obra.dts"));
    EXPECT_FALSE(Projetos::SalvaEm(obra));
    EXPECT_EQ(Criticas(),
        QStringList {QStringLiteral("O projeto não foi salvo: o banco de dados do projeto não guardou todos os valores "
                                    "digitados.")});
    EXPECT_FALSE(QFileInfo::exists(obra));
}

// What the engineer keeps in a file that another user may write, and how Open and Save say that a journal or a log is
// another name of it, or belongs to another user than the project.
const QByteArray Segredo = "Senha do cofre: 4815-1623-42";
QString SegundoNome(int nomes = 2)
{
    return QStringLiteral(
        " é mais um nome (uma ligação física) de um arquivo que tem %1 nomes, e o banco de dados não "
        "grava num arquivo que outros nomes alcançam. Apague esse nome, que o arquivo continua com os "
        "outros, e tente de novo.")
        .arg(nomes);
}
QString DeOutroDono(const char* dono, const char* donoDoProjeto)
{
    return QStringLiteral(
        " pertence ao usuário %1, e não ao dono do arquivo, o usuário %2: o banco de dados só usa ao "
        "lado de um arquivo o que é do dono dele. Se nenhum programa o usa, apague-o e tente de novo.")
        .arg(QString::fromLatin1(dono), QString::fromLatin1(donoDoProjeto));
}

// Another user (nobody) who may write in the project's folder puts beside the project, as its journal or its log, a
// second name of a file of the engineer's (root's) that the user may write, or a file of the user's own; or, the
// project being the user's, puts the engineer's file there. The engine, run by root, would write into that file,
// truncate it, remove it or give it the project's owner: Open and Save refuse before it does, naming what lies there,
// report nothing as saved, and the file keeps its bytes and its owner.
TEST_F(ArquivosDanificados, SegundoNomeOuOutroDonoAoLadoDoProjetoERecusado)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário é feito por root";
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0755), 0);
    enum Vizinho { SegundoNomeDoEngenheiro, DoOutroUsuario, DoEngenheiroAoLadoDoOutro };
    struct Caso {
        const char* nome;
        bool salvar; // else Open
        const char* sufixo;
        Vizinho vizinho;
        QString motivo;
    };
    const Caso casos[] = {
        {"abrir, segundo nome no diário", false, "-journal", SegundoNomeDoEngenheiro, SegundoNome()},
        {"salvar, segundo nome no diário", true, "-journal", SegundoNomeDoEngenheiro, SegundoNome()},
        {"salvar, segundo nome no log", true, "-wal", SegundoNomeDoEngenheiro, SegundoNome()},
        {"abrir, diário do outro usuário", false, "-journal", DoOutroUsuario, DeOutroDono("nobody", "root")},
        {"salvar, diário do outro usuário", true, "-journal", DoOutroUsuario, DeOutroDono("nobody", "root")},
        {"salvar, log do outro usuário", true, "-wal", DoOutroUsuario, DeOutroDono("nobody", "root")},
        {"salvar o projeto do outro usuário, o arquivo do engenheiro no diário", true, "-journal",
            DoEngenheiroAoLadoDoOutro, DeOutroDono("root", "nobody")},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caso = Arquivo(QStringLiteral("caso%1").arg(++n));
        const QString obra = CopiaEmPastaComum(bom, caso);
        ASSERT_FALSE(obra.isEmpty());
        const QString vizinho = obra + QLatin1String(c.sufixo);
        // The file the engine must not touch: the engineer's, reached by its second name, or the one lying there.
        QString arquivo = vizinho;
        if (c.vizinho == SegundoNomeDoEngenheiro) {
            arquivo = caso + QStringLiteral(".txt");
            GravaBytes(arquivo, Segredo);
            ASSERT_EQ(chmod(QFile::encodeName(arquivo).constData(), 0666), 0);
            ASSERT_TRUE(ComoUsuarioComum([&] {
                return link(QFile::encodeName(arquivo).constData(), QFile::encodeName(vizinho).constData()) == 0;
            }));
        } else if (c.vizinho == DoOutroUsuario) {
            ASSERT_TRUE(ComoUsuarioComum([&] {
                QFile f(vizinho);
                return f.open(QIODevice::WriteOnly) && f.write(Segredo) == Segredo.size();
            }));
        } else {
            GravaBytes(vizinho, Segredo);
            ASSERT_EQ(chown(QFile::encodeName(obra).constData(), 65534, 65534), 0);
        }
        const uid_t dono = Dono(arquivo), donoDaObra = Dono(obra);
        const QByteArray bytes = Bytes(obra);
        EXPECT_FALSE(AbreOuSalva(obra, c.salvar));
        EXPECT_EQ(Criticas().join(u'\n').toStdString(),
            (NaoFoiPossivel(obra, c.salvar) + QStringLiteral("Ao lado do arquivo, obra.dts") + QLatin1String(c.sufixo)
                + c.motivo)
                .toStdString());
        EXPECT_EQ(Projetos::Arquivo(), bom);
        EXPECT_EQ(Bytes(arquivo).toStdString(), Segredo.toStdString());
        EXPECT_EQ(Dono(arquivo), dono);
        EXPECT_TRUE(Bytes(obra) == bytes);
        EXPECT_EQ(Dono(obra), donoDaObra);
    }
}

// The same beside the program's own databases: the engineer's file, given a second name at the journal of the working
// database and a third at the loads database's, is refused at the first write or reading that would reach it, named;
// the file keeps its bytes and its owner, and Save, with a value not stored, writes nothing.
TEST_F(ArquivosDanificados, SegundoNomeAoLadoDosBancosDoProgramaERecusado)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário é feito por root";
    ComLocale l(LocaleVirgula());
    Principal();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr) << Criticas().join(u'\n').toStdString();
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
    const QString trabalho = Arquivo(QStringLiteral("new.dts")), cargas = Arquivo(QStringLiteral("Cargas.mdb"));
    ASSERT_TRUE(Executa(cargas, "CREATE TABLE Revestimento ([Descrição] TEXT(55), [Valor] REAL)"));
    const QString segredo = Arquivo(QStringLiteral("segredo.txt"));
    GravaBytes(segredo, Segredo);
    ASSERT_EQ(chmod(QFile::encodeName(segredo).constData(), 0666), 0);
    for (const QString& banco : {trabalho, cargas})
        ASSERT_TRUE(ComoUsuarioComum([&] {
            return link(QFile::encodeName(segredo).constData(),
                       QFile::encodeName(banco + QStringLiteral("-journal")).constData())
                == 0;
        }));

    EXPECT_EQ(DigitaTitulo().toStdString(),
        (NaoGuardou(trabalho) + QStringLiteral("Ao lado do arquivo, new.dts-journal") + SegundoNome(3)).toStdString());
    Roteiro().caixas.clear();
    const QString obra = Arquivo(QStringLiteral("obra.dts"));
    EXPECT_FALSE(Projetos::SalvaEm(obra));
    EXPECT_FALSE(QFileInfo::exists(obra));

    BancoCargas dados;
    BancoCargas::Erro e = dados.Abre(cargas, QStringLiteral("Revestimento"));
    if (e.numero == 0)
        e = dados.Adiciona(QStringLiteral("PISO"), 80);
    EXPECT_EQ(e.texto.toStdString(),
        (QStringLiteral("Ao lado do arquivo, Cargas.mdb-journal") + SegundoNome(3)).toStdString());
    EXPECT_EQ(Bytes(segredo).toStdString(), Segredo.toStdString());
    EXPECT_EQ(Dono(segredo), geteuid());
}

// Whatever lies at the path goes: a file, a link, a pipe, a device or a folder.
void Remove(const QString& caminho)
{
    if (!QFile::remove(caminho))
        QDir(caminho).removeRecursively();
}

// Each refusal says its own cause, not another's: something that is no file in the place of the loads database, or of
// its log; the loads database a link, to a loads database of the engineer's or to a file that is no database (which
// keeps its bytes); the program's folder on a disk mounted read-only, named by the name New tried; and a journal beside
// the working database that names another file, met by Save, named by its whole path. What is no file in the place of
// the working database, or of its log, is no refusal: New passes that name over and says nothing.
TEST_F(ArquivosDanificados, CadaRecusaDizASuaCausa)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr) << Criticas().join(u'\n').toStdString();
    // Two disks mounted read-only, the working database of an earlier run left on the second.
    Tmpfs somenteLeitura(Arquivo(QStringLiteral("ro")), "1m"), comBanco(Arquivo(QStringLiteral("ro2")), "1m");
    if (!somenteLeitura.Montado() || !comBanco.Montado())
        GTEST_SKIP() << "sem disco de teste: " << somenteLeitura.Erro().toStdString();
    GravaBytes(Arquivo(QStringLiteral("ro2/new.dts")), QByteArray());
    ASSERT_TRUE(somenteLeitura.SomenteLeitura() && comBanco.SomenteLeitura());
    const QString trabalho = Arquivo(QStringLiteral("new.dts")), cargas = Arquivo(QStringLiteral("Cargas.mdb"));
    const QString notas = Arquivo(QStringLiteral("notas.txt")), banco = Arquivo(QStringLiteral("cargas.db"));
    GravaBytes(notas, "Vigas a conferir.\n");
    ASSERT_TRUE(Executa(banco, "CREATE TABLE Revestimento ([Descrição] TEXT(55), [Valor] REAL)"));
    // Each in the place of what lies at the path.
    const auto umPipe = [](const QString& caminho) {
        Remove(caminho);
        ASSERT_EQ(mkfifo(QFile::encodeName(caminho).constData(), 0644), 0);
    };
    const auto umaPasta = [](const QString& caminho) {
        Remove(caminho);
        ASSERT_TRUE(QDir().mkpath(caminho));
    };
    const auto dispositivo = [](const QString& caminho) {
        Remove(caminho);
        ASSERT_EQ(mknod(QFile::encodeName(caminho).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    };
    const auto ligacao = [](const QString& alvo, const QString& caminho) { ASSERT_TRUE(QFile::link(alvo, caminho)); };
    enum Estrada { Novo, Cargas, Salvar };
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        Estrada estrada;
        QString motivo;
        QString guardado = {}; // a file of the engineer's that keeps its bytes
        QString programa = {}; // the program's folder, else the test's
        const char* banco = "new.dts"; // the working database New names
    };
    // New makes the working database beside its name first.
    const auto semCopia = [](const QString& pasta) {
        return QStringLiteral("Não foi possível criar um arquivo na pasta %1. ").arg(pasta)
            + MotivosArquivo::Motivo(EROFS);
    };
    const Caso casos[] = {
        {"diário ao lado do banco de trabalho, depois salvar",
            [&] { GravaBytes(trabalho + QStringLiteral("-journal"), DiarioDeVariosBancos(notas)); }, Salvar,
            MotivosArquivo::NomeiaOutroArquivo(QStringLiteral("O arquivo ") + trabalho + QStringLiteral("-journal")),
            notas},
        {"new.dts é um pipe", [&] { umPipe(trabalho); }, Novo, {}},
        {"new.dts é uma pasta", [&] { umaPasta(trabalho); }, Novo, {}},
        {"new.dts é um dispositivo", [&] { dispositivo(trabalho); }, Novo, {}},
        {"new.dts-wal é uma pasta", [&] { umaPasta(trabalho + QStringLiteral("-wal")); }, Novo, {}},
        {"a pasta do programa num disco somente leitura", [] {}, Novo, semCopia(Arquivo(QStringLiteral("ro"))), {},
            Arquivo(QStringLiteral("ro"))},
        {"a pasta do programa num disco somente leitura, com um arquivo no nome do banco de trabalho", [] {}, Novo,
            semCopia(Arquivo(QStringLiteral("ro2"))), {}, Arquivo(QStringLiteral("ro2")), "new-2.dts"},
        {"Cargas.mdb é um pipe", [&] { umPipe(cargas); }, Cargas,
            QStringLiteral("O arquivo Cargas.mdb é um pipe, não um arquivo comum.")},
        {"Cargas.mdb é uma pasta", [&] { umaPasta(cargas); }, Cargas,
            QStringLiteral("O arquivo Cargas.mdb é uma pasta, não um arquivo.")},
        {"Cargas.mdb é um dispositivo", [&] { dispositivo(cargas); }, Cargas,
            QStringLiteral("O arquivo Cargas.mdb é um dispositivo, não um arquivo comum.")},
        {"Cargas.mdb-wal é uma pasta",
            [&] {
                ASSERT_TRUE(QFile::copy(banco, cargas));
                umaPasta(cargas + QStringLiteral("-wal"));
            },
            Cargas, QStringLiteral("Ao lado do arquivo, Cargas.mdb-wal é uma pasta, não um arquivo.")},
        {"Cargas.mdb é uma ligação para um arquivo que não é um banco", [&] { ligacao(notas, cargas); }, Cargas,
            QStringLiteral("O arquivo Cargas.mdb é uma ligação, que o banco de dados não segue."), notas},
        {"Cargas.mdb é uma ligação para um banco de cargas", [&] { ligacao(banco, cargas); }, Cargas,
            QStringLiteral("O arquivo Cargas.mdb é uma ligação, que o banco de dados não segue."), banco},
    };
    const QString obra = Arquivo(QStringLiteral("obra.dts"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray guardado = c.guardado.isEmpty() ? QByteArray() : Bytes(c.guardado);
        c.prepara();
        if (!c.programa.isEmpty())
            DefineDiretorioPrograma(c.programa);
        Roteiro().caixas.clear();
        QString dito, mensagem; // what was said, and what the message says before the reason
        if (c.estrada == Novo) {
            m->buttontoolnewClick();
            dito = Criticas().join(u'\n');
            mensagem = QStringLiteral("Não foi possível criar o banco de dados do projeto ")
                + QDir(DiretorioPrograma()).filePath(QLatin1String(c.banco)) + QStringLiteral(".") + QChar(13);
        } else if (c.estrada == Salvar) {
            EXPECT_FALSE(Projetos::SalvaEm(obra));
            dito = Criticas().join(u'\n');
            mensagem = QStringLiteral("Não foi possível salvar o projeto em ") + obra + QStringLiteral(".") + QChar(13);
        } else {
            BancoCargas dados;
            BancoCargas::Erro e = dados.Abre(cargas, QStringLiteral("Revestimento"));
            if (e.numero == 0)
                e = dados.Adiciona(QStringLiteral("PISO"), 80);
            dito = e.texto;
        }
        EXPECT_EQ(dito.toStdString(), (c.motivo.isEmpty() ? QString() : mensagem + c.motivo).toStdString());
        EXPECT_FALSE(QFileInfo::exists(obra));
        EXPECT_TRUE(c.guardado.isEmpty() || Bytes(c.guardado) == guardado);
        DefineDiretorioPrograma(pasta.path());
        // Back as it was: the working database, when it is a file; no loads database.
        struct stat st { };
        if (lstat(QFile::encodeName(trabalho).constData(), &st) == 0 && !S_ISREG(st.st_mode))
            Remove(trabalho);
        for (const QString& f : {trabalho + QStringLiteral("-journal"), trabalho + QStringLiteral("-wal"), cargas,
                 cargas + QStringLiteral("-wal")})
            Remove(f);
    }
}

// A disk with little room left: whatever room is left, a Save, or a New making the working database, that fails for it
// says that the disk is full, as when no room is left at all, also when the room runs out at the commit. Of the rooms
// tried, page by page, some take the file and some do not.
TEST_F(ArquivosDanificados, DiscoQuaseCheioDizQueEstaCheio)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr) << Criticas().join(u'\n').toStdString();
    struct Caso {
        const char* nome;
        bool salvar; // else New
        int ate; // the most room left, in kB
    };
    const Caso casos[] = {{"salvar", true, 128}, {"novo", false, 64}};
    const QString cheio = QChar(13) + QStringLiteral("O disco está cheio. (database or disk is full)");
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        int feitos = 0, cheios = 0;
        QStringList outros;
        for (int livres = 0; livres <= c.ate; livres += 4) {
            const QString pastaDoDisco = Arquivo(QStringLiteral("disco%1").arg(++n));
            const Tmpfs disco(pastaDoDisco, "1m");
            if (!disco.Montado())
                GTEST_SKIP() << "sem disco de teste: " << disco.Erro().toStdString();
            disco.Enche(livres << 10);
            Roteiro().caixas.clear();
            if (c.salvar)
                Projetos::SalvaEm(pastaDoDisco + QStringLiteral("/obra.dts"));
            else {
                DefineDiretorioPrograma(pastaDoDisco);
                m->buttontoolnewClick();
                DefineDiretorioPrograma(pasta.path());
            }
            const QString dito = Criticas().join(u'\n');
            if (dito.isEmpty())
                ++feitos;
            else if (dito.endsWith(cheio))
                ++cheios;
            else
                outros << QStringLiteral("%1 kB: ").arg(livres) + dito;
        }
        EXPECT_EQ(outros.join(u'\n').toStdString(), "");
        EXPECT_GT(feitos, 0);
        EXPECT_GT(cheios, 0);
    }
}

// A journal the engine passes over does not keep a project from opening, nor from being saved over: one whose header
// is zero (a change that ended, its pages left in a journal kept for the next), or one whose record names a list of
// journals that no longer exists (a change over several databases that was committed). The file it names stays.
TEST_F(ArquivosDanificados, DiarioQueOMotorDispensaNaoImpedeAbrirNemSalvar)
{
    ComLocale l(LocaleVirgula());
    const QString notas = Arquivo(QStringLiteral("notas.txt"));
    const QString bom = SalvaComNotas(Arquivo(QStringLiteral("bom.dts")), notas);
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString salvo = Guardado(bom);
    // The pages a change kept, its header zeroed once it ended, and the record of the list it belonged to.
    const QString meio = Arquivo(QStringLiteral("meio.dts"));
    ASSERT_TRUE(CopiaPelaMetade(bom, meio));
    QByteArray terminado = Bytes(meio + QStringLiteral("-journal"));
    terminado.replace(0, 28, QByteArray(28, 0));
    const QByteArray diarios[] = {
        terminado + RegistroDeVariosBancos(notas),
        DiarioDeVariosBancos(Arquivo(QStringLiteral("lista-que-nao-existe"))),
    };
    int n = 0;
    for (const QByteArray& diario : diarios) {
        SCOPED_TRACE(n);
        const QString obra = Arquivo(QStringLiteral("obra%1.dts").arg(++n));
        ASSERT_TRUE(QFile::copy(bom, obra));
        GravaBytes(obra + QStringLiteral("-journal"), diario);
        Roteiro().caixas.clear();
        Abre(obra);
        EXPECT_EQ(Criticas(), QStringList());
        EXPECT_EQ(Projetos::Arquivo(), obra);
        EXPECT_EQ(Janela<ESTLEGENDA>()->tsESTPROJ->text(), QStringLiteral("Edifício Aurora"));
        EXPECT_TRUE(Projetos::SalvaEm(obra)) << Criticas().join(u'\n').toStdString();
        EXPECT_EQ(Guardado(obra).toStdString(), salvo.toStdString());
        EXPECT_EQ(Bytes(notas).toStdString(), "Vigas a conferir.\n");
    }
}

// A project in the engine's log mode whose log and index a program left when it crashed, no program using them now:
// Open reads the file with its log, never says another program is changing it, and leaves the log and the index as they
// were. As saved once what was committed there is read, it opens; changed, it is refused as changed outside the
// program.
TEST_F(ArquivosDanificados, LogEIndiceDeixadosPorProgramaQueParouNaoEstaoEmUso)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    struct Caso {
        const char* alteracao;
        const char* motivo;
    };
    const Caso casos[] = {
        {"UPDATE tsEST SET tsESTPROJ = 'pela metade'; UPDATE tsEST SET tsESTPROJ = 'Edifício Aurora'", nullptr},
        {"UPDATE tsEST SET tsESTPROJ = 'pela metade'",
            "O arquivo do projeto foi alterado fora do Tessarindo ou está danificado."},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alteracao);
        const QString obra = Arquivo(QStringLiteral("log%1.dts").arg(++n));
        ASSERT_TRUE(QFile::copy(bom, obra));
        const pid_t outro = fork();
        if (outro == 0) {
            sqlite3* b = nullptr;
            sqlite3_open(QFile::encodeName(obra).constData(), &b);
            const bool ok
                = sqlite3_exec(b,
                      (std::string("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; ") + c.alteracao).c_str(),
                      nullptr, nullptr, nullptr)
                == SQLITE_OK;
            _exit(ok ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(outro, &estado, 0), outro);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        const QString log = obra + QStringLiteral("-wal"), indice = obra + QStringLiteral("-shm");
        ASSERT_TRUE(QFileInfo(log).size() > 0 && QFileInfo::exists(indice));
        const QByteArray bytesLog = Bytes(log), bytesIndice = Bytes(indice);
        const QStringList aoLado = AoLado(obra);
        const QString anterior = Projetos::Arquivo();
        Roteiro().caixas.clear();
        Abre(obra);
        EXPECT_EQ(Criticas().join(u'\n').toStdString(),
            c.motivo ? (QStringLiteral("Não foi possível abrir o projeto ") + obra + QStringLiteral(".") + QChar(13)
                + QString::fromUtf8(c.motivo))
                           .toStdString()
                     : std::string());
        EXPECT_EQ(Projetos::Arquivo(), c.motivo ? anterior : obra);
        EXPECT_TRUE(Bytes(log) == bytesLog && Bytes(indice) == bytesIndice);
        EXPECT_EQ(AoLado(obra).join(u' ').toStdString(), aoLado.join(u' ').toStdString());
    }
}

// A file another program is changing, its lock held past the time bound, is refused with that reason; once
// it lets go, the file opens.
TEST_F(ArquivosDanificados, ArquivoEmUsoPorOutroProgramaERecusado)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    // A writer with its journal in memory: the half-written file has nothing beside it.
    sqlite3* outro = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(bom).constData(), &outro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outro,
                  "PRAGMA journal_mode = MEMORY; PRAGMA cache_size = 1; BEGIN EXCLUSIVE; "
                  "UPDATE tsEST SET tsESTPROJ = 'pela metade'",
                  nullptr, nullptr, nullptr),
        SQLITE_OK);
    Roteiro().caixas.clear();
    Abre(bom);
    EXPECT_EQ(Criticas().join(u'\n').toStdString(),
        (QStringLiteral("Não foi possível abrir o projeto ") + bom + QStringLiteral(".") + QChar(13)
            + QStringLiteral("O arquivo está sendo alterado por outro programa: feche-o e tente de novo."))
            .toStdString());
    sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(outro);
    Roteiro().caixas.clear();
    Abre(bom);
    EXPECT_EQ(Criticas(), QStringList());
    EXPECT_EQ(Janela<ESTLEGENDA>()->tsESTPROJ->text(), QStringLiteral("Edifício Aurora"));
}

// A journal beside a file is undone only when no program holds the file for writing, as the engine would:
// while one does, the file itself is the last committed state and is read as it is.
TEST_F(ArquivosDanificados, DiarioDesfeitoSoSemProgramaGravando)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    // Made elsewhere, so the half-changed file is a project of its own; its journal set aside for a while.
    const QString meio = Arquivo(QStringLiteral("meio.dts"));
    ASSERT_TRUE(CopiaPelaMetade(Altera(bom, Arquivo(QStringLiteral("outro.dts")), QString(), true), meio));
    const QString diario = meio + QStringLiteral("-journal");
    ASSERT_TRUE(QFile::rename(diario, diario + QStringLiteral(".fora")));
    sqlite3* outro = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(meio).constData(), &outro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(QFile::rename(diario + QStringLiteral(".fora"), diario));
    const QString comGravador = Guardado(meio);
    sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(outro);
    ASSERT_TRUE(QFileInfo::exists(diario));
    const QString semGravador = Guardado(meio);
    EXPECT_TRUE(comGravador.contains(QStringLiteral("\ntsESTPROJ = pela metade\n"))) << comGravador.toStdString();
    EXPECT_TRUE(semGravador.contains(QStringLiteral("\ntsESTPROJ = Edifício Aurora\n"))) << semGravador.toStdString();
}

// Another program stops in the middle of its work on a copy of the file, as a crash would stop it: the
// pages it changed are in the file and what undoes them in the journal beside it, or its change is
// committed in the log beside it.
void OutroProgramaParaNoMeio(const QString& origem, const QString& destino, const char* modo)
{
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(origem, destino));
    const pid_t outro = fork();
    if (outro == 0) {
        sqlite3* b = nullptr;
        sqlite3_open(QFile::encodeName(destino).constData(), &b);
        // A cache of one page writes the changed pages into the file before the end of the change.
        sqlite3_exec(b,
            (std::string(modo)
                + "; PRAGMA wal_autocheckpoint = 0; PRAGMA cache_size = 1; BEGIN; "
                  "UPDATE tsEST SET tsESTPROJ = 'pela metade'; UPDATE tsARM SET tsARMN = '99'; "
                  "UPDATE tsREAMOM SET tsREAMOMID = 'X'")
                .c_str(),
            nullptr, nullptr, nullptr);
        if (std::string(modo).find("WAL") != std::string::npos)
            sqlite3_exec(b, "COMMIT", nullptr, nullptr, nullptr);
        _exit(0);
    }
    ASSERT_EQ(waitpid(outro, nullptr, 0), outro);
}

// A change another program left unfinished or uncommitted to the file beside a project (its journal, in each
// of the engine's ways of keeping one, or its log) never reaches the file Save writes in its place: the
// file saved opens exactly as saved.
TEST_F(ArquivosDanificados, SalvarSobreAlteracaoDeixadaPorOutroProgramaAbreComoSalvo)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    // What is saved over the file differs in every page the other program changed.
    ESTLEGENDA* legenda = Janela<ESTLEGENDA>();
    legenda->tsESTPROJ->setText(QStringLiteral("Edifício Boreal"));
    legenda->Command1_Click();
    Digita(Caixa(QStringLiteral("tsRESARMN11")), QStringLiteral("32"));
    Digita(Caixa(QStringLiteral("tsRESREAMOMID11")), QStringLiteral("VB"));
    const QString novo = Arquivo(QStringLiteral("novo.dts"));
    ASSERT_TRUE(Projetos::SalvaEm(novo)) << Criticas().join(u'\n').toStdString();
    const QString salvo = Guardado(novo);
    ASSERT_TRUE(salvo.startsWith(u'\n') && salvo != Guardado(bom)) << salvo.toStdString();
    struct Caso {
        const char* nome;
        const char* modo; // the other program's way of keeping its changes
        const char* aoLado;
        bool semArquivo = false; // the file itself deleted since
    };
    const Caso casos[] = {
        {"apaga.dts", "PRAGMA journal_mode = DELETE", "-journal"},
        {"trunca.dts", "PRAGMA journal_mode = TRUNCATE", "-journal"},
        {"persiste.dts", "PRAGMA journal_mode = PERSIST", "-journal"},
        {"sem_sincronia.dts", "PRAGMA synchronous = OFF", "-journal"},
        {"log.dts", "PRAGMA journal_mode = WAL", "-wal"},
        {"diario_sozinho.dts", "PRAGMA journal_mode = DELETE", "-journal", true},
        {"log_sozinho.dts", "PRAGMA journal_mode = WAL", "-wal", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = Arquivo(QString::fromLatin1(c.nome));
        OutroProgramaParaNoMeio(bom, caminho, c.modo);
        ASSERT_TRUE(QFileInfo(caminho + QString::fromLatin1(c.aoLado)).size() > 0);
        ASSERT_TRUE(!c.semArquivo || QFile::remove(caminho));
        Roteiro().caixas.clear();
        EXPECT_TRUE(Projetos::SalvaEm(caminho)) << Criticas().join(u'\n').toStdString();
        EXPECT_EQ(Guardado(caminho).toStdString(), salvo.toStdString());
    }

    // While the other program still works on the file, in the middle of a change or with its log not yet
    // written into the file, Save leaves the file to that program, whatever the program does with its journal:
    // one kept in memory, or none, leaves nothing beside the file but its lock.
    for (const char* trabalho : {"BEGIN IMMEDIATE; UPDATE tsEST SET tsESTK = 400",
             "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; UPDATE tsEST SET tsESTK = 400",
             "PRAGMA journal_mode = MEMORY; PRAGMA cache_size = 1; BEGIN EXCLUSIVE; UPDATE tsEST SET tsESTK = 400",
             "PRAGMA journal_mode = OFF; PRAGMA cache_size = 1; BEGIN EXCLUSIVE; UPDATE tsEST SET tsESTK = 400"}) {
        SCOPED_TRACE(trabalho);
        const QString emUso = Arquivo(QStringLiteral("em_uso.dts"));
        QFile::remove(emUso);
        ASSERT_TRUE(QFile::copy(bom, emUso));
        int canal[2];
        ASSERT_EQ(pipe(canal), 0);
        const pid_t outro = fork();
        if (outro == 0) {
            sqlite3* b = nullptr;
            sqlite3_open(QFile::encodeName(emUso).constData(), &b);
            sqlite3_exec(b, trabalho, nullptr, nullptr, nullptr);
            (void)!write(canal[1], "x", 1);
            pause();
            _exit(0);
        }
        char pronto;
        ASSERT_EQ(read(canal[0], &pronto, 1), 1);
        close(canal[0]);
        close(canal[1]);
        const QByteArray antes = Bytes(emUso);
        Roteiro().caixas.clear();
        EXPECT_FALSE(Projetos::SalvaEm(emUso));
        kill(outro, SIGKILL);
        waitpid(outro, nullptr, 0);
        EXPECT_EQ(Criticas().join(u'\n').toStdString(),
            (QStringLiteral("Não foi possível salvar o projeto em ") + emUso + QStringLiteral(".") + QChar(13)
                + MotivosArquivo::Travado)
                .toStdString());
        EXPECT_EQ(Bytes(emUso), antes);
    }
}

// The statements that add so many indexes to the bar positions.
QString Indices(int n)
{
    QString sql;
    for (int i = 0; i < n; ++i)
        sql += QStringLiteral("CREATE INDEX extra%1 ON tsARM (tsARMN);").arg(i);
    return sql;
}

// Reading a file is bounded by the work it takes, counted alike on every machine: the same file always gets
// the same answer, and one beyond the bound is refused as what it is, not as damaged. A file whose every
// step takes long meets a time far beyond what the work bound takes.
TEST_F(ArquivosDanificados, ArquivoGrandeOuLentoTemSempreAMesmaResposta)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString demais = QStringLiteral("O arquivo é grande ou lento demais para ser lido como um projeto.");
    struct Caso {
        const char* nome;
        QString sql;
        QString motivo;
        int leituras;
    };
    const Caso casos[] = {
        {"poucos_indices.dts", Indices(300), QString(), 5},
        {"muitos_indices.dts", Indices(3000), demais, 5},
        // An index whose every entry takes milliseconds to check: minutes in all.
        {"lento.dts",
            QStringLiteral(
                "CREATE TABLE lento (x); INSERT INTO lento WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                "FROM c WHERE x < 20000) SELECT x FROM c; CREATE INDEX lentox ON lento (x * 1); "
                "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE INDEX lentox ON lento "
                "(x + 0 * length(replace(hex(zeroblob(1000000 + x % 2)), ''0'', ''00'')))' WHERE name = 'lentox'"),
            demais, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = Altera(bom, Arquivo(QString::fromLatin1(c.nome)), c.sql, true);
        for (int i = 0; i < c.leituras; ++i) {
            QElapsedTimer tempo;
            tempo.start();
            const ArquivoProjeto::Leitura lida = ArquivoProjeto::LeProjeto(caminho);
            EXPECT_EQ(lida.resultado.Descricao.toStdString(), c.motivo.toStdString());
            EXPECT_LT(tempo.elapsed(), 20000);
        }
    }
}

// However close to the bound a file's reading comes, the bound's own reason is given: extra indexes are added
// one at a time from just below the bound, so that it stops the checks of the reading in turn, in a file made
// elsewhere and in one of ours. No stopped check reads as data missing from the file or as a check passed.
TEST_F(ArquivosDanificados, LimiteDaLeituraDaSempreOSeuMotivo)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString demais = MotivosArquivo::GrandeOuLento;
    for (const bool semSoma : {true, false}) {
        SCOPED_TRACE(semSoma ? "sem soma" : "com soma");
        const QString arquivo = Altera(bom, Arquivo(QStringLiteral("indices.dts")), QString(), semSoma);
        sqlite3* b = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(arquivo).constData(), &b), SQLITE_OK);
        auto indices = [b](int de, int ate) {
            std::string sql = "BEGIN;";
            for (int i = de; i < ate; ++i)
                sql += "CREATE INDEX extra" + std::to_string(i) + " ON tsARM (tsARMN);";
            return sqlite3_exec(b, (sql + "COMMIT").c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        };
        ASSERT_TRUE(indices(0, 2230));
        QStringList motivos;
        int inteiras = 0, alem = 0;
        for (int n = 2230; n < 3000 && alem < 3; ++n) {
            ASSERT_TRUE(indices(n, n + 1));
            const QString motivo = ArquivoProjeto::LeProjeto(arquivo).resultado.Descricao;
            inteiras += motivo.isEmpty();
            alem = motivo == demais ? alem + 1 : 0;
            if (!motivo.isEmpty() && motivo != demais)
                motivos << QStringLiteral("%1: ").arg(n + 1) + motivo;
        }
        sqlite3_close(b);
        EXPECT_EQ(motivos.join(u'\n').toStdString(), "");
        EXPECT_GT(inteiras, 0);
        EXPECT_EQ(alem, 3);
    }
}

// The transaction that puts the file in the state the statements set; in a file of ours, with the digest of
// that state, as Save would have stored it.
std::string Transacao(const QString& arquivo, const QString& estado, bool comSoma)
{
    const std::string sql = "BEGIN; " + estado.toStdString();
    if (!comSoma)
        return sql + "; COMMIT";
    const QString copia = arquivo + QStringLiteral(".soma");
    Altera(arquivo, copia, estado, false);
    QByteArray soma;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Soma"));
        b.setDatabaseName(copia);
        EXPECT_TRUE(b.open());
        soma = SomaProjeto::Soma(b, true);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Soma"));
    QFile::remove(copia);
    return sql + "; UPDATE tsSOMA SET tsSOMAVALOR = '" + soma.toStdString() + "'; COMMIT";
}

// Another program, in a process of its own, commits the two transactions in turn for ever, counting each one
// committed; reopening, it opens the file for each and writes its log into the file before closing it.
pid_t OutroProgramaAlternando(
    const QString& arquivo, const std::string (&transacoes)[2], bool reabre, std::atomic<int>* commits)
{
    const pid_t outro = fork();
    if (outro != 0)
        return outro;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    sqlite3* b = nullptr;
    for (int i = 0;; ++i) {
        if (!b) {
            sqlite3_open(QFile::encodeName(arquivo).constData(), &b);
            sqlite3_busy_timeout(b, 5000);
        }
        if (sqlite3_exec(b, transacoes[i % 2].c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
            ++*commits;
        if (reabre) {
            sqlite3_exec(b, "PRAGMA wal_checkpoint", nullptr, nullptr, nullptr);
            sqlite3_close(b);
            b = nullptr;
        }
    }
}

// A count shared with the processes forked after it.
std::unique_ptr<std::atomic<int>, void (*)(std::atomic<int>*)> Compartilhado()
{
    void* m = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return {m == MAP_FAILED ? nullptr : new (m) std::atomic<int>(0), [](std::atomic<int>* c) { munmap(c, sizeof *c); }};
}

// Another program commits two states over and over while Open copies the file: every reading is one
// committed state, never pages of two, and a file of ours is never taken for one changed outside, only for one
// in use. The program keeps its connection to a file with a journal; to a file in the engine's log mode with no
// log beside it, it opens the file, commits, writes its log into the file and closes, each time, the two tables
// it changes 4 MB apart. Reading a file in log mode leaves nothing beside it. A file this user may not write is
// read the same, with the digest and without it; many readings overlap a commit of the other program.
TEST_F(ArquivosDanificados, CopiaTiradaDeUmSoEstadoSalvo)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    QString criaARM;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Esquema"));
        b.setDatabaseName(bom);
        QSqlQuery q(b.open() ? b : QSqlDatabase());
        if (q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'tsARM'")) && q.next())
            criaARM = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Esquema"));
    ASSERT_FALSE(criaARM.isEmpty());
    // The bar positions made again after 4 MB of another table, the file left in log mode.
    const QString afastadas
        = QStringLiteral("PRAGMA foreign_keys = OFF; ALTER TABLE tsARM RENAME TO velha; CREATE TABLE "
                         "meio (x); INSERT INTO meio WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL "
                         "SELECT i + 1 FROM c WHERE i < 1000) SELECT randomblob(4000) FROM c; ")
        + criaARM
        + QStringLiteral("; INSERT INTO tsARM SELECT * FROM velha; DROP TABLE velha; PRAGMA journal_mode = WAL");
    // Two states that differ in two pages: the structure's row and the bar positions.
    const QString estados[] = {QStringLiteral("UPDATE tsEST SET tsESTK = 300; UPDATE tsARM SET tsARMN = '31'"),
        QStringLiteral("UPDATE tsEST SET tsESTK = 400; UPDATE tsARM SET tsARMN = '32'")};
    struct Caso {
        const char* nome;
        QString preparo;
        bool comSoma;
        bool reabre; // the other program opens and closes the file for each change
        int leituras;
        bool semGravar = false; // read by a user who may not write the file
    };
    const Caso casos[] = {
        {"diario.dts", QString(), false, false, 150},
        {"log.dts", afastadas, false, true, 100},
        {"log_soma.dts", afastadas, true, true, 100},
        {"log_alheio.dts", afastadas, false, true, 100, true},
        {"log_soma_alheio.dts", afastadas, true, true, 100, true},
    };
    chmod(QFile::encodeName(pasta.path()).constData(), 0755);
    // The other program's commits, counted where the readings see them.
    const auto commits = Compartilhado();
    ASSERT_NE(commits, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = Altera(bom, Arquivo(QString::fromLatin1(c.nome)), c.preparo, !c.comSoma);
        ASSERT_EQ(chmod(QFile::encodeName(arquivo).constData(), 0644), 0);
        std::string transacoes[2];
        QStringList lidos;
        for (int i = 0; i < 2; ++i) {
            transacoes[i] = Transacao(arquivo, estados[i], c.comSoma);
            ASSERT_TRUE(Executa(arquivo, transacoes[i]));
            const QByteArray antes = Bytes(arquivo);
            lidos << Guardado(arquivo);
            EXPECT_EQ(AoLado(arquivo).join(u' ').toStdString(), "");
            EXPECT_TRUE(Bytes(arquivo) == antes);
        }
        ASSERT_NE(lidos[0], lidos[1]);
        ASSERT_TRUE(lidos[0].startsWith(u'\n') && lidos[1].startsWith(u'\n')) << lidos[0].toStdString();
        const pid_t escritor = OutroProgramaAlternando(arquivo, transacoes, c.reabre, commits.get());
        // A user who may not write the file could not remove a log made beside it: the reading copies the
        // file's bytes, and a change of the other program among them is told as the file in use.
        // Read until enough readings succeed, within ten times the count: a loaded machine refuses more of them as
        // in use, which says nothing of a mix.
        auto leituras = [&] {
            int misturas = 0, lidas = 0, durante = 0, feitas = 0;
            QStringList recusas;
            for (; feitas < 10 * c.leituras && (feitas < c.leituras || lidas <= c.leituras / 4); ++feitas) {
                const int antes = *commits;
                const QString lido = Guardado(arquivo);
                durante += *commits != antes;
                lidas += lido == lidos[0] || lido == lidos[1];
                misturas += lido.startsWith(u'\n') && lido != lidos[0] && lido != lidos[1];
                const QString motivo = lido.section(u'\n', 0, 0);
                if (!motivo.isEmpty() && motivo != MotivosArquivo::EmUso && !recusas.contains(motivo))
                    recusas << motivo;
            }
            EXPECT_EQ(misturas, 0);
            EXPECT_EQ(recusas.join(u'\n').toStdString(), "");
            // Enough readings succeed, among them many that a commit overlapped, for no mix to mean something; a
            // reading that overlaps the other program opening the file is refused as in use.
            EXPECT_GT(lidas, c.leituras / 4);
            EXPECT_GT(durante, feitas / 2);
            return !HasFailure();
        };
        EXPECT_TRUE(c.semGravar ? ComoUsuarioComum(leituras) : leituras());
        kill(escritor, SIGKILL);
        waitpid(escritor, nullptr, 0);
    }
}

// A file beyond the reading bound that another program changes while it is read: what the stopped reading saw
// is not the file's, so it is refused as in use, not for its size, which it gets when left alone.
TEST_F(ArquivosDanificados, ArquivoAlteradoNaLeituraLimitadaEstaEmUso)
{
    ComLocale l(LocaleVirgula());
    Principal();
    const QString bom = SalvaCalculado(Arquivo(QStringLiteral("bom.dts")));
    ASSERT_FALSE(bom.isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString arquivo = Altera(bom, Arquivo(QStringLiteral("indices.dts")), Indices(3000), true);
    ASSERT_EQ(ArquivoProjeto::LeProjeto(arquivo).resultado.Descricao, MotivosArquivo::GrandeOuLento);
    const std::string transacoes[2] = {Transacao(arquivo, QStringLiteral("UPDATE tsEST SET tsESTK = 300"), false),
        Transacao(arquivo, QStringLiteral("UPDATE tsEST SET tsESTK = 400"), false)};
    const auto commits = Compartilhado();
    ASSERT_NE(commits, nullptr);
    const pid_t outro = OutroProgramaAlternando(arquivo, transacoes, false, commits.get());
    int emUso = 0, durante = 0;
    QStringList outros;
    for (int i = 0; i < 6; ++i) {
        const int antes = *commits;
        const QString motivo = ArquivoProjeto::LeProjeto(arquivo).resultado.Descricao;
        durante += *commits != antes;
        if (motivo == MotivosArquivo::EmUso)
            ++emUso;
        else if (motivo != MotivosArquivo::GrandeOuLento)
            outros << motivo;
    }
    kill(outro, SIGKILL);
    waitpid(outro, nullptr, 0);
    EXPECT_EQ(outros.join(u'\n').toStdString(), "");
    EXPECT_GT(durante, 3);
    EXPECT_GT(emUso, 3);
}

} // namespace
