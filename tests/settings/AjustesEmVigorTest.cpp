#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Parametros.h"
#include "comum/Principal.h"
#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/DadosCAD.h"
#include "outputs/ui/FormEdAs.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "settings/TS_Cfg.h"
#include "settings/ui/CFG.h"
#include "settings/ui/VerificaCfg.h"
#include "shell/ui/ChecagensGeometria.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/Projetos.h"
#include "shell/ui/VerificaArmadura.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

namespace {

MDIMAIN* principal()
{
    return Janela<MDIMAIN>();
}

// What the event loop does next: windows unloaded go, and the main window hands the front on.
void processa()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The shown child window on top of the others.
QWidget* daFrente()
{
    const QList<QMdiSubWindow*> pilha = principal()->Area()->subWindowList(QMdiArea::StackingOrder);
    for (auto m = pilha.rbegin(); m != pilha.rend(); ++m)
        if (!(*m)->isHidden())
            return (*m)->widget();
    return nullptr;
}

// The mouse over the settings window, then over the button: armed as a click wants it.
void arma(BotaoImagem* b)
{
    TS_Buttons::EstadoBotoesCfg();
    emit b->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
}

// The Janelas menu's entry for the window of that caption.
void escolheNoMenuJanelas(const QString& legenda)
{
    QMenu* janelas = principal()->findChild<QMenu*>(QStringLiteral("Windows"));
    emit janelas->aboutToShow();
    for (QAction* a : janelas->actions())
        if (a->text() == legenda)
            return a->trigger();
    ADD_FAILURE() << "sem " << legenda.toStdString() << " no menu Janelas";
}

// Stair "000" of rise 2,88, width 1,2 and plan length 3,5 on its complementary panel.
ESTGEOMET* escada000()
{
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("000"));
    g->tsGEOLVT->setText(QStringLiteral("2,88"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    emit g->ButtonObrigToCompl->Click();
    g->tsGEODEFGEOLY[1]->setText(QStringLiteral("3,5"));
    return g;
}

// The riser and the steps the forward arrow solves from the complementary panel.
QString resolve(ESTGEOMET* g)
{
    g->MostraPainel(g->FrameCompl);
    emit g->ButtonComplToGeo->Click();
    return g->tsGEOCALE[1]->text() + QStringLiteral(" / ") + g->tsGEOCALN[1]->text();
}

// A final riser of 5 typed (red, Confirm stopped) and never confirmed, whichever way the engineer leaves the
// settings window: the forward arrow solves the flight with the settings in force, the calculation keeps
// them, the window shows them when opened again.
TEST(AjustesEmVigor, SairSemConfirmarNaoMudaNada)
{
    struct Caminho {
        const char* nome;
        std::function<void(ESTGEOMET*)> abre;
        std::function<void(ESTGEOMET*)> sai;
    };
    const Caminho caminhos[] = {
        {"botão da geometria na barra", [](ESTGEOMET*) { emit principal()->buttontoolcfg->Click(); },
            [](ESTGEOMET*) { emit principal()->buttontoolgeo->Click(); }},
        {"botão da concepção na barra", [](ESTGEOMET*) { principal()->CALCCFG->trigger(); },
            [](ESTGEOMET*) { emit principal()->buttontoolconcept->Click(); }},
        {"menu Janelas", [](ESTGEOMET* g) { g->Command5->click(); },
            [](ESTGEOMET* g) { escolheNoMenuJanelas(g->windowTitle()); }},
        {"botão da legenda na barra", [](ESTGEOMET*) { emit principal()->buttontoolcfg->Click(); },
            [](ESTGEOMET*) {
                emit principal()->buttontoolleg->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
                emit principal()->buttontoolleg->Click();
            }},
        {"X da janela", [](ESTGEOMET*) { principal()->CALCCFG->trigger(); },
            [](ESTGEOMET*) { Janela<CFG>()->parentWidget()->close(); }},
        {"Cancelar", [](ESTGEOMET* g) { g->Command3->click(); },
            [](ESTGEOMET*) {
                arma(Janela<CFG>()->buttoncfgcancel);
                emit Janela<CFG>()->buttoncfgcancel->Click();
            }},
    };
    ComLocale l(LocaleVirgula());
    Principal();
    ESTGEOMET* g = escada000();
    const QString emVigor = resolve(g);
    ASSERT_EQ(emVigor, QStringLiteral("11,08 / 26"));
    const auto calculo = CamposDosParametros();
    for (const Caminho& c : caminhos) {
        SCOPED_TRACE(c.nome);
        g->MostraPainel(g->FrameCompl);
        c.abre(g);
        CFG* cfg = Janela<CFG>();
        ASSERT_EQ(principal()->FilhaAtiva(), cfg);
        cfg->tsCFGESPELFIN->setFocus();
        cfg->tsCFGESPELFIN->setText(QStringLiteral("5"));
        ASSERT_TRUE(CaixaMarcada(cfg->tsCFGESPELFIN));
        ASSERT_EQ(cfg->buttoncfgset->EstadoBotaoImagem, QStringLiteral("STOP"));
        c.sai(g);
        processa();
        EXPECT_EQ(resolve(g), emVigor);
        EXPECT_EQ(CamposDosParametros(), calculo);
        EXPECT_EQ(TS_Cfg::Vigente("tsCFGESPELFIN"), 30);

        emit principal()->buttontoolcfg->Click();
        cfg = Janela<CFG>();
        EXPECT_EQ(cfg->tsCFGESPELFIN->text(), QStringLiteral("30"));
        EXPECT_FALSE(CaixaMarcada(cfg->tsCFGESPELFIN));
        EXPECT_NE(cfg->buttoncfgset->EstadoBotaoImagem, QStringLiteral("STOP"));
        emit principal()->buttontoolgeo->Click();
        ASSERT_EQ(principal()->FilhaAtiva(), g);
    }
}

// However the settings window closes, the window that was in front before comes back, and the step windows
// keep coming forward as they should for the rest of the session: a concept applied brings the geometry
// window, a load chosen with the loads database's Ok keeps the loads window in front.
TEST(AjustesEmVigor, FecharAsConfiguracoesDevolveAJanelaDaFrente)
{
    struct Fechamento {
        const char* nome;
        std::function<void(CFG*)> fecha;
    };
    const Fechamento fechamentos[] = {
        {"X da janela", [](CFG* cfg) { cfg->parentWidget()->close(); }},
        {"Cancelar",
            [](CFG* cfg) {
                arma(cfg->buttoncfgcancel);
                emit cfg->buttoncfgcancel->Click();
            }},
        {"Confirmar",
            [](CFG* cfg) {
                arma(cfg->buttoncfgset);
                emit cfg->buttoncfgset->Click();
            }},
    };
    struct Frente {
        const char* nome;
        std::function<QWidget*()> prepara; // the window in front; none at rest
    };
    const Frente frentes[] = {
        {"nenhuma", [] { return nullptr; }},
        {"concepção",
            [] {
                principal()->buttontoolnewClick();
                return Janela<ESTCONCEP>();
            }},
        {"geometria", [] { return AplicaConcepcao(QStringLiteral("020")); }},
        {"cargas", [] { return EntraNasCargas(); }},
    };
    ComLocale l(LocaleVirgula());
    for (const Fechamento& f : fechamentos)
        for (const Frente& c : frentes) {
            SCOPED_TRACE(std::string(f.nome) + ", na frente: " + c.nome);
            FechaPrograma();
            processa();
            Principal();
            QWidget* frente = c.prepara();
            processa();
            ASSERT_EQ(principal()->FilhaAtiva(), frente);
            principal()->CALCCFG->trigger();
            f.fecha(Janela<CFG>());
            processa();
            EXPECT_EQ(principal()->FilhaAtiva(), frente);
            EXPECT_EQ(daFrente(), frente);
            if (frente == Janela<ESTCARGAS>()) {
                EscolheRevestimento(Janela<ESTCARGAS>(), QStringLiteral("GRANITO"), 120);
                processa();
                EXPECT_EQ(principal()->FilhaAtiva(), frente);
                EXPECT_EQ(daFrente(), frente);
            }
            principal()->buttontoolnewClick();
            processa();
            QTest::keyClick(static_cast<QWidget*>(Janela<ESTCONCEP>()->tsCONESTTIP1), Qt::Key_Return);
            processa();
            EXPECT_EQ(principal()->FilhaAtiva(), Janela<ESTGEOMET>());
            EXPECT_EQ(daFrente(), Janela<ESTGEOMET>());
        }
}

// The settings typed into the window and not confirmed reach no reader, whatever the window's boxes hold;
// the same settings confirmed reach each of them.
TEST(AjustesEmVigor, SoOConfirmadoChegaACadaLeitor)
{
    struct Leitor {
        const char* nome;
        std::vector<std::pair<const char*, QString>> ajustes;
        std::function<QString()> le;
        const char* emVigor; // what it gives with the factory settings
        const char* confirmado; // and with those settings confirmed
    };
    const Leitor leitores[] = {
        {"espessura e espelho inicial da geometria", {{"tsCFGALTMIN", "12"}, {"tsCFGESPELINI", "15"}},
            [] {
                ESTGEOMET* g = AplicaConcepcao(QStringLiteral("000"));
                return g->tsGEOH->text() + QStringLiteral(" / ") + g->tsGEOEI->text();
            },
            "8 / 10", "12 / 15"},
        {"espelho final da iteração dos degraus", {{"tsCFGESPELFIN", "11"}}, [] { return resolve(escada000()); },
            "11,08 / 26", "10,29 / 28"},
        {"espelhos da verificação dos lances", {{"tsCFGESPELFIN", "15"}},
            [] {
                ESTGEOMET* g = escada000();
                g->tsGEODEFDEG->setChecked(true);
                g->tsGEODEFDEGE[1]->setText(QStringLiteral("16"));
                g->tsGEODEFDEGS[1]->setText(QStringLiteral("28"));
                g->tsGEODEFDEGN[1]->setText(QStringLiteral("18"));
                return TS_Buttons::ValidaLances().Mensagem;
            },
            "", "Espelho do 1º Lance deve ser menor ou igual ao\rTamanho Final do Espelho da Escada [ 15 ]"},
        {"peso específico do peso próprio", {{"tsCFGCONCPESESP", "2"}}, [] { return EntraNasCargas()->tsCGAI->text(); },
            "338,02", "270,42"},
        {"armadura mínima do cálculo", {{"tsCFGSECASMIN", "0,2"}},
            [] {
                JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
                return r ? static_cast<FolhaResultados*>(r)->Texto(QStringLiteral("tsRESARMAS11")) : QString();
            },
            "2,36", "3,15"},
        {"espaçamento máximo da verificação dos resultados", {{"tsCFGESPMAXAS", "20"}},
            [] {
                JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
                if (!r)
                    return QString();
                Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11")), QStringLiteral("25"));
                return TS_Buttons::VerificaArmaduraResultado().Mensagem;
            },
            "", "Espaçamento das Barras da Armadura N25 acima do\rLimite Máximo Permitido [ 20 ]"},
        {"espaçamento máximo que Salvar aplica", {{"tsCFGESPMAXAS", "20"}},
            [] {
                JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
                if (!r)
                    return QString();
                Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11")), QStringLiteral("25"));
                const QString caminho = QDir(DiretorioPrograma()).filePath(QStringLiteral("espacamento.dts"));
                if (!Projetos::SalvaEm(caminho))
                    return QString();
                const QStringList linhas = Guardado(caminho).split(u'\n').filter(QStringLiteral("posição 11 = "));
                return linhas.value(0);
            },
            "posição 11 =  6 25 ø10", "posição 11 =  7 20 ø8"},
        {"unidade das bitolas do editor de armaduras", {{"tsCFGBITOUNID", "1"}},
            [] {
                const QString primeira = Janela<FormEdAs>()->Combo1->itemText(0);
                Descarrega<FormEdAs>();
                return primeira;
            },
            "3.2", "1/8"},
        {"base das vigas do arquivo de troca", {{"tsCFGBASVIGDES", "20"}},
            [] {
                if (!CalculaConcepcao(QStringLiteral("020")))
                    return QString();
                const QString caminho = QDir(DiretorioPrograma()).filePath(QStringLiteral("ts_det.ent"));
                GeraDadosCAD(caminho);
                QFile f(caminho);
                return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"))[38]
                                                   : QString();
            },
            "15", "20"},
    };
    ComLocale l(LocaleVirgula());
    Principal();
    for (const Leitor& c : leitores) {
        SCOPED_TRACE(c.nome);
        // Typed into the window, which then shows them, hidden or not, without Confirm.
        principal()->buttontoolnewClick();
        CFG* cfg = Janela<CFG>();
        for (const auto& [chave, valor] : c.ajustes)
            if (auto* lista = cfg->findChild<QComboBox*>(chave))
                lista->setCurrentIndex(valor.toInt());
            else
                cfg->findChild<QLineEdit*>(chave)->setText(valor);
        EXPECT_EQ(c.le().toStdString(), c.emVigor);

        principal()->buttontoolnewClick();
        ConfirmaAjustes(c.ajustes);
        EXPECT_EQ(c.le().toStdString(), c.confirmado);

        // Back to the factory settings for the next reader.
        std::vector<std::pair<const char*, QString>> padroes;
        for (const auto& [chave, valor] : c.ajustes) {
            const TS_Cfg::Configuracao& k = *TS_Cfg::Procura(QString::fromLatin1(chave));
            padroes.push_back({chave, k.Lista() ? QString::number(k.padrao) : NumberBox::TextoDoNumero(k.padrao)});
        }
        ConfirmaAjustes(padroes);
        Roteiro().caixas.clear();
    }
}

} // namespace
