#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "comum/Tmpfs.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ArquivoProjeto.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/Projetos.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

namespace {

// Saved, then back to the results window with the focus on a cell that was never edited (or edited before
// Save): its check runs again and stores nothing, and closing the project asks nothing.
TEST_F(ArquivosDeProjeto, ResultadosReativadosSemEdicaoNaoPerguntam)
{
    struct Caso {
        const char* caixa;
        const char* digitado; // typed before Save; none: as the window gave it
        const char* tabela;
        const char* campo;
    };
    const Caso casos[] = {
        {"tsRESARMN12", nullptr, "tsARM", "tsARMN"},
        {"tsRESREAMOMID21", nullptr, "tsREAMOM", "tsREAMOMID"},
        {"tsRESARMNB13", nullptr, "tsARM", "tsARMNB"},
        {"tsRESARMESP22", nullptr, "tsARM", "tsARMESP"},
        {"tsRESARMN11", "7", "tsARM", "tsARMN"},
        {"tsRESREAMOMID11", "V1", "tsREAMOM", "tsREAMOMID"},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        MDIMAIN* m = Principal();
        JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
        ASSERT_NE(r, nullptr);
        const QString nome = QString::fromLatin1(c.caixa);
        QWidget* caixa = r->findChild<QWidget*>(nome);
        ASSERT_NE(caixa, nullptr);
        r->SSTabRes->setCurrentIndex(nome.mid(nome.size() - 2, 1).toInt() - 1);
        if (c.digitado)
            Digita(qobject_cast<QLineEdit*>(caixa), QString::fromLatin1(c.digitado));
        SalvaComo(arquivo(QStringLiteral("escada.dts")));
        // From the loads window, a click on the cell brings the results window back.
        m->MostraFilha(Janela<ESTCARGAS>());
        auto* lista = qobject_cast<QComboBox*>(caixa);
        QTest::mouseClick(lista ? lista->lineEdit() : caixa, Qt::LeftButton);
        ASSERT_EQ(m->FilhaAtiva(), r);
        ASSERT_TRUE(r->focusWidget() == caixa || caixa->isAncestorOf(r->focusWidget()));
        const QVariant guardado = TS_OBJ::ValorGravado(
            QString::fromLatin1(c.tabela), QString::fromLatin1(c.campo), nome.mid(nome.size() - 2, 1), nome.right(1));
        EXPECT_EQ(guardado.isNull(), c.digitado == nullptr) << guardado.toString().toStdString();
        Roteiro().caixas.clear();
        EXPECT_TRUE(Projetos::PodeDescartar());
        EXPECT_EQ(PerguntasDeSalvar(), 0);
        FechaPrograma();
    }
}

// After Save, another gauge chosen and nothing else is work the file lacks: closing asks; the gauge chosen back
// asks nothing.
TEST_F(ArquivosDeProjeto, SoOutraBitolaDepoisDeSalvarPergunta)
{
    ComLocale l(LocaleVirgula());
    const QString nome = arquivo(QStringLiteral("bitola.dts"));
    for (const char* c : {"000", "020"}) {
        SCOPED_TRACE(c);
        QFile::remove(nome);
        Principal();
        JanelaResultados* r = CalculaConcepcao(QString::fromLatin1(c));
        ASSERT_NE(r, nullptr);
        SalvaComo(nome);
        ASSERT_EQ(Projetos::Arquivo(), nome);
        auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
        ASSERT_GT(fi->count(), 1);
        const int propria = fi->currentIndex();
        EscolheBitola(fi, propria == 0 ? 1 : 0);
        Roteiro().caixas.clear();
        Roteiro().respostas.push_back(Mensagens::Nao);
        EXPECT_TRUE(Projetos::PodeDescartar());
        EXPECT_EQ(PerguntasDeSalvar(), 1);
        EscolheBitola(fi, propria);
        Roteiro().caixas.clear();
        EXPECT_TRUE(Projetos::PodeDescartar());
        EXPECT_EQ(PerguntasDeSalvar(), 0);
        FechaPrograma();
    }
}

// A project without a file asks only for what the engineer gave it: the values the windows start with (a concept
// applied, the title block confirmed untouched, the thickness the settings give) are no work to lose. Without the
// geometry's mandatory data nothing can be saved: the question says so, and Sim goes on without saving.
TEST_F(ArquivosDeProjeto, SoValoresIniciaisNaoPerguntam)
{
    enum Passo { Novo, Concepcao, OutraConcepcao, Legenda, AlturaDasConfiguracoes, Espessura, Titulo };
    struct Caso {
        std::vector<Passo> passos;
        bool pergunta;
    };
    const Caso casos[] = {
        {{Novo}, false},
        {{Concepcao}, false},
        {{Concepcao, OutraConcepcao}, false},
        {{Legenda, Concepcao}, false},
        {{Concepcao, AlturaDasConfiguracoes}, false},
        {{Concepcao, Espessura}, true},
        {{Titulo, Concepcao}, true},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.passos.size() << " passos, o último " << c.passos.back());
        MDIMAIN* m = Principal();
        m->buttontoolnewClick();
        for (const Passo p : c.passos)
            switch (p) {
            case Novo:
                break;
            case Concepcao:
                AplicaConcepcao(QStringLiteral("020"));
                break;
            case OutraConcepcao:
                AplicaConcepcao(QStringLiteral("000"));
                break;
            case Legenda:
                Janela<ESTLEGENDA>()->Command1_Click();
                break;
            case AlturaDasConfiguracoes:
                ConfirmaAjustes({{"tsCFGALTMIN", QStringLiteral("12")}});
                ASSERT_EQ(Janela<ESTGEOMET>()->tsGEOH->text(), QStringLiteral("12"));
                break;
            case Espessura:
                Digita(Janela<ESTGEOMET>()->tsGEOH, QStringLiteral("12"));
                break;
            case Titulo:
                Janela<ESTLEGENDA>()->tsESTPROJ->setText(QStringLiteral("Obra"));
                Janela<ESTLEGENDA>()->Command1_Click();
                break;
            }
        Roteiro().caixas.clear();
        Roteiro().respostas = {Mensagens::Sim};
        m->close();
        EXPECT_FALSE(Carregada<MDIMAIN>());
        EXPECT_EQ(PerguntasDeSalvar(), 0);
        EXPECT_EQ(PerguntasSemSalvar(),
            c.pergunta ? QStringList {QStringLiteral(
                "os dados obrigatórios da geometria não foram dados ou não foram aceitos")}
                       : QStringList());
        FechaPrograma();
    }
}

// A project saved without its title block ever confirmed, opened in a new session: the title block the window shows
// and the report prints is the project's from the start, so OK without a change changes nothing and New asks nothing.
// A file that keeps no title block (its columns empty, as files saved before kept them) opens the same way.
TEST_F(ArquivosDeProjeto, LegendaConfirmadaSemMudancaNaoPergunta)
{
    struct Caso {
        const char* codigo;
        bool semLegenda; // the file's title-block columns empty
    };
    const Caso casos[] = {{"151", false}, {"151", true}, {"020", false}};
    ComLocale l(LocaleVirgula());
    const QString nome = arquivo(QStringLiteral("legenda.dts"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.codigo << (c.semLegenda ? ", sem legenda" : ""));
        QFile::remove(nome);
        Principal();
        ASSERT_NE(CalculaConcepcao(QString::fromLatin1(c.codigo)), nullptr);
        if (c.semLegenda) {
            QSqlQuery q(TS_Files::BancoProjeto);
            ASSERT_TRUE(q.exec(QStringLiteral("UPDATE tsEST SET tsESTPROJ = NULL, tsESTCLI = NULL, tsESTEND = NULL, "
                                              "tsESTRESP = NULL, tsESTOBS = NULL")));
        }
        ASSERT_TRUE(Projetos::SalvaEm(nome));
        FechaPrograma();
        MDIMAIN* m = Principal();
        Abre(nome);
        ASSERT_NE(FormResultadosCarregada(QString::fromLatin1(c.codigo)), nullptr);
        emit m->buttontoolleg->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
        emit m->buttontoolleg->Click();
        ASSERT_TRUE(m->FilhaMostrada(Janela<ESTLEGENDA>()));
        Janela<ESTLEGENDA>()->Command1->click();
        Roteiro().caixas.clear();
        m->NEWPRJ->trigger();
        EXPECT_EQ(PerguntasDeSalvar(), 0);
        FechaPrograma();
    }
}

// The title block confirmed, then its window closed with the X: loaded again, it shows what the project keeps, and a
// concept applied again (the same or another) carries it on; the file holds what the window shows.
TEST_F(ArquivosDeProjeto, LegendaFechadaPeloXMostraADoProjeto)
{
    struct Caso {
        const char* codigo;
        const char* depois; // the concept applied after the X; none: none
    };
    const Caso casos[] = {{"020", nullptr}, {"020", "020"}, {"020", "000"}, {"151", "151"}};
    ComLocale l(LocalePonto());
    const QString nome = arquivo(QStringLiteral("legenda.dts"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.codigo << " " << (c.depois ? c.depois : "-"));
        MDIMAIN* m = Principal();
        ASSERT_NE(CalculaConcepcao(QString::fromLatin1(c.codigo)), nullptr);
        for (int vez = 0; vez < 2; ++vez) {
            emit m->buttontoolleg->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
            emit m->buttontoolleg->Click();
            ASSERT_TRUE(m->FilhaMostrada(Janela<ESTLEGENDA>()));
        }
        Janela<ESTLEGENDA>()->tsESTPROJ->setText(QStringLiteral("Obra A"));
        Janela<ESTLEGENDA>()->Command1->click();
        emit m->buttontoolleg->Click();
        FechaPelaMoldura(Janela<ESTLEGENDA>());
        ASSERT_FALSE(Carregada<ESTLEGENDA>());
        if (c.depois)
            AplicaConcepcao(QString::fromLatin1(c.depois));
        EXPECT_EQ(Janela<ESTLEGENDA>()->tsESTPROJ->text().toStdString(), "Obra A");
        ASSERT_TRUE(Projetos::SalvaEm(nome)) << Criticas().join(u'\n').toStdString();
        EXPECT_EQ(
            ArquivoProjeto::LeProjeto(nome).projeto.estrutura.value("tsESTPROJ").toString().toStdString(), "Obra A");
        FechaPrograma();
    }
}

// A value the project database refused (disk full), or the project's file kept read-only, is work the file lacks that
// Save cannot write now, the save commands on: closing, New, Open and a recent project do not offer to save; they say
// why and let the engineer stay (Não, the default), the value kept on screen, or go on without saving (Sim). The file
// stays as it was.
TEST_F(DiscoDeProjeto, SemComoSalvarAPerguntaNaoOfereceSalvar)
{
    enum Causa { Recusado, SomenteLeitura };
    enum Acao { Fechar, Novo, Abrir, Recente };
    struct Caso {
        Causa causa;
        Acao acao;
        int resposta;
    };
    const int S = Mensagens::Sim, N = Mensagens::Nao;
    const Caso casos[] = {{Recusado, Fechar, N}, {Recusado, Fechar, S}, {Recusado, Novo, S}, {Recusado, Abrir, N},
        {Recusado, Abrir, S}, {Recusado, Recente, S}, {SomenteLeitura, Fechar, S}, {SomenteLeitura, Novo, N},
        {SomenteLeitura, Recente, S}};
    ComLocale l(LocaleVirgula());
    const QString projeto = QDir(pasta.path()).filePath(QStringLiteral("escada.dts")); // off the full disk
    const QString motivos[] = {QStringLiteral("o banco de dados do projeto não guardou todos os valores digitados"),
        QStringLiteral("não é possível gravar em ") + projeto + QStringLiteral(". O arquivo é somente leitura")};
    for (const Caso& c : casos) {
        SCOPED_TRACE(
            QStringLiteral("causa %1, ação %2, resposta %3").arg(c.causa).arg(c.acao).arg(c.resposta).toStdString());
        QFile::remove(projeto);
        MDIMAIN* m = Principal();
        JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
        ASSERT_NE(r, nullptr);
        SalvaComo(projeto);
        const QByteArray antes = LeBytes(projeto);
        if (c.causa == Recusado)
            disco->Enche();
        auto* apoio = r->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11"));
        apoio->setFocus();
        QTest::keyClicks(apoio, QStringLiteral("V1"));
        // Room again for the project that comes next: the value stays refused.
        QFile::remove(QDir(programa).filePath(QStringLiteral(".enchimento")));
        ASSERT_EQ(TS_OBJ::HaCamposRecusados(QStringLiteral("020")), c.causa == Recusado);
        if (c.causa == SomenteLeitura) {
            ASSERT_TRUE(QFile::setPermissions(projeto, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        ASSERT_TRUE(m->SAVEPRJ->isEnabled());
        Roteiro().caixas.clear();
        Roteiro().respostas = {c.resposta};
        switch (c.acao) {
        case Fechar:
            m->close();
            break;
        case Novo:
            m->NEWPRJ->trigger();
            break;
        case Abrir:
            DialogoDoTeste().respostas = {projeto};
            m->OPENPRJ->trigger();
            break;
        case Recente:
            m->LASTPRJ[0]->trigger();
            break;
        }
        EXPECT_EQ(PerguntasDeSalvar(), 0);
        EXPECT_EQ(PerguntasSemSalvar(), QStringList {motivos[c.causa]});
        EXPECT_EQ(Roteiro().caixas.size(), 1u) << Roteiro().caixas.back().texto.toStdString();
        EXPECT_EQ(LeBytes(projeto), antes);
        if (c.resposta == N) {
            ASSERT_EQ(FormResultadosCarregada(QStringLiteral("020")), r);
            EXPECT_EQ(apoio->text(), QStringLiteral("V1"));
            EXPECT_EQ(Projetos::Arquivo(), projeto);
            // Stopped before the file was even asked for.
            EXPECT_EQ(DialogoDoTeste().respostas.size(), c.acao == Abrir ? 1u : 0u);
        } else if (c.acao == Fechar) {
            EXPECT_FALSE(Carregada<MDIMAIN>());
        } else {
            EXPECT_EQ(Projetos::Arquivo(), c.acao == Novo ? QString() : projeto);
        }
        FechaPrograma();
        DialogoDoTeste().respostas.clear();
    }
}

} // namespace
