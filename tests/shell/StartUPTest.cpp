#include "shell/ui/StartUP.h"

#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/FormPicture.h"
#include "model/ModuleVAR.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/PicArt.h"
#include "outputs/ui/FormPicAs.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ModuleCFGFile.h"
#include "settings/ui/CFG.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/frmSplash.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the start-up notice as soon as it shows.
void responde(std::function<void(frmSplash*)> resposta)
{
    QTimer::singleShot(0, [resposta] {
        ASSERT_TRUE(Carregada<frmSplash>());
        frmSplash* aviso = Janela<frmSplash>();
        ASSERT_TRUE(aviso->isVisible());
        resposta(aviso);
    });
}

QString ajuda()
{
    return QDir(DiretorioPrograma()).filePath(QStringLiteral("Tessarindo.htm"));
}

TEST(StartUP, ContinuarAbreAJanelaPrincipalNormalEmRepouso)
{
    responde([](frmSplash* a) {
        EXPECT_EQ(a->Text1->toPlainText(),
            QStringLiteral("Ressaltamos aqui a importância de estudar\no Help do programa antes de sua "
                           "utilização.\nPrincipalmente  na  maneira  de  integrar  o\nTessarindo a plataformas "
                           "CAD.\n\nPressione  o  Botão  abaixo para acessar  o \nHelp do Tessarindo.\n"));
        EXPECT_EQ(a->Command1->text(), QStringLiteral("Continuar..."));
        EXPECT_EQ(a->Command2->text(), QStringLiteral("Ler o Help ..."));
        QTest::mouseClick(a->Command1, Qt::LeftButton);
    });
    StartUP::SubMain();
    EXPECT_TRUE(frmSplash::MDIStartupPos);
    EXPECT_FALSE(Carregada<frmSplash>());
    EXPECT_TRUE(Carregada<FormPicAs>() && Carregada<FormPicture>() && Carregada<PicArt>());
    MDIMAIN* m = Janela<MDIMAIN>();
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(m->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Tessarindo - Software para Projeto de Escadas em Concreto Armado"));
    for (BotaoImagem* b :
        {m->buttontoolnew, m->buttontoolopen, m->buttontoolcalc, m->buttontoolcfg, m->buttontoolleg, m->buttontoolhelp})
        EXPECT_EQ(b->EstadoBotaoImagem, QStringLiteral("WAIT")) << b->objectName().toStdString();
    for (BotaoImagem* b : {m->buttontoolconcept, m->buttontoolgeo, m->buttontoolcarg, m->buttontoolres,
             m->buttontoolsave, m->buttontoolprint, m->buttontoolcadexe})
        EXPECT_EQ(b->EstadoBotaoImagem, QStringLiteral("STOP")) << b->objectName().toStdString();
    EXPECT_FALSE(
        m->SAVEPRJ->isEnabled() || m->SAVEASPRJ->isEnabled() || m->PRINTPRJ->isEnabled() || m->DETAIL->isEnabled());
    // Hidden: the concept window with the default code, the settings window with the factory values.
    EXPECT_EQ(ModeloEscada.CodigoConcepcao, QStringLiteral("020"));
    EXPECT_FALSE(m->FilhaMostrada(Janela<ESTCONCEP>()));
    EXPECT_FALSE(m->FilhaMostrada(Janela<CFG>()));
    EXPECT_FLOAT_EQ(ParametrosCalculo.PesoEspecifico, 2500);
    EXPECT_TRUE(QFile::exists(ModuleCFGFile::CaminhoCfg()));
    // Every step window takes the concept window's outer size.
    EXPECT_GE(m->PRUM_LARGURAFORM, 9435);
    EXPECT_GE(m->PRUM_ALTURAFORM, 5040);
    EXPECT_EQ(Janela<CFG>()->parentWidget()->width() * 15, int(m->PRUM_LARGURAFORM));
    // The hourglass until the mouse moves over the background.
    EXPECT_EQ(m->cursor().shape(), Qt::WaitCursor);
    QTest::mouseMove(m->Area()->viewport());
    EXPECT_EQ(m->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(Roteiro().caixas.empty());
}

// The main window starts minimised to leave the help in front; when the help cannot be opened (no program for it,
// no file), the engineer is told and the program comes up as after "Continuar...".
TEST(StartUP, LerOHelpMinimizaSoComAAjudaNaFrente)
{
    struct Caso {
        const char* nome;
        bool ajuda; // the help file is there, and the shell opens it
        bool minimizada;
    };
    const Caso casos[] = {{"ajuda aberta", true, true}, {"ajuda que não abre", false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(ajuda());
        if (c.ajuda)
            QFile(ajuda()).open(QIODevice::WriteOnly);
        Roteiro().caixas.clear();
        SistemaDoTeste().abertos.clear();
        responde([](frmSplash* a) { QTest::mouseClick(a->Command2, Qt::LeftButton); });
        StartUP::SubMain();
        EXPECT_EQ(SistemaDoTeste().abertos, QStringList {ajuda()});
        EXPECT_FALSE(Carregada<frmSplash>());
        MDIMAIN* m = Janela<MDIMAIN>();
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(bool(m->windowState() & Qt::WindowMinimized), c.minimizada);
        EXPECT_EQ(Criticas().size(), c.ajuda ? 0 : 1) << Criticas().join(u'\n').toStdString();
        if (!c.ajuda) {
            EXPECT_TRUE(Criticas().value(0).contains(QStringLiteral("não pode ser aberto")));
        }
        FechaPrograma();
    }
}

TEST(StartUP, AvisoFechadoPeloTecladoMinimizaSemAjuda)
{
    responde([](frmSplash* a) { QTest::keyClick(a, Qt::Key_Escape); });
    StartUP::SubMain();
    EXPECT_FALSE(Carregada<frmSplash>());
    EXPECT_TRUE(SistemaDoTeste().abertos.isEmpty());
    EXPECT_TRUE(Janela<MDIMAIN>()->windowState() & Qt::WindowMinimized);
}

TEST(StartUP, FecharLogoAposAPartidaDescarregaTudoSemMensagem)
{
    responde([](frmSplash* a) { a->Command1->click(); });
    StartUP::SubMain();
    Janela<MDIMAIN>()->buttontoolcfgClick();
    Janela<MDIMAIN>()->close();
    EXPECT_FALSE(Carregada<MDIMAIN>());
    EXPECT_FALSE(Carregada<CFG>());
    EXPECT_FALSE(Carregada<ESTCONCEP>());
    EXPECT_FALSE(Carregada<FormPicAs>() || Carregada<FormPicture>() || Carregada<PicArt>());
    EXPECT_TRUE(Roteiro().caixas.empty());
}

TEST(StartUP, SobreMostraOAvisoDeNovo)
{
    frmSplash::MDIStartupPos = true;
    MDIMAIN* m = Janela<MDIMAIN>();
    responde([](frmSplash* a) { a->Command1->click(); });
    m->HELPABOUT->trigger();
    EXPECT_FALSE(Carregada<frmSplash>());
}

} // namespace
