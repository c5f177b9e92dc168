#include "PlataformaAberta.h"
#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "model/ModuleVAR.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/DadosCAD.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ui/CFG.h"
#include "settings/ui/VerificaCfg.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Lines 35 to 38 of the exchange file: fck, steel, bar unit and cover.
QStringList ConfiguracaoNoArquivo()
{
    QFile f(QDir(DiretorioPrograma()).filePath(QStringLiteral("ts_det.ent")));
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<sem arquivo>")};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")).mid(34, 4);
}

// The steel, the bar unit, the fck and the cover confirmed in the settings window.
void ConfirmaConfiguracao(int aco, int unidade, const char* fck, const char* cobertura)
{
    ConfirmaAjustes({{"tsCFGTIPOACO", QString::number(aco)}, {"tsCFGBITOUNID", QString::number(unidade)},
        {"tsCFGCONCFCK", QString::fromLatin1(fck)}, {"tsCFGCOBMIN", QString::fromLatin1(cobertura)}});
    ASSERT_FALSE(Janela<MDIMAIN>()->FilhaMostrada(Janela<CFG>()));
}

// The exchange file states the settings the results were computed with: other settings confirmed close those
// results, so none are there to send; a Cancel changes nothing; a new calculation sends the settings confirmed.
TEST(DadosCADConfiguracao, ArquivoTrazAConfiguracaoDoCalculo)
{
    ComLocale l(LocaleVirgula());
    AbreAutoCAD();
    Principal();
    ConfirmaConfiguracao(1, 1, "250", "3");
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    const QStringList doCalculo = {"250", "CA-60", "Polegada", "3"};
    const QString ent = QDir(DiretorioPrograma()).filePath(QStringLiteral("ts_det.ent"));

    ASSERT_EQ(GeraDadosCAD(ent).Numero, 0);
    EXPECT_EQ(ConfiguracaoNoArquivo(), doCalculo);

    // Cancel: the window comes back with the settings in force, the results stay.
    Janela<MDIMAIN>()->buttontoolcfgClick();
    CFG* cfg = Janela<CFG>();
    cfg->tsCFGCONCFCK->setText(QStringLiteral("300"));
    TS_Buttons::EstadoBotoesCfg();
    emit cfg->buttoncfgcancel->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
    cfg->buttoncfgcancel_Click();
    ASSERT_FALSE(Carregada<CFG>());
    ASSERT_EQ(Janela<CFG>()->tsCFGCONCFCK->text(), QStringLiteral("250"));
    ASSERT_EQ(FormResultadosCarregada(QStringLiteral("020")), r);
    ASSERT_EQ(GeraDadosCAD(ent).Numero, 0);
    EXPECT_EQ(ConfiguracaoNoArquivo(), doCalculo);

    // Other settings confirmed: no results to send until they are calculated again.
    QFile::remove(ent);
    ConfirmaConfiguracao(0, 0, "200", "2,5");
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
    EXPECT_NE(GeraDadosCAD(ent).Numero, 0);
    EXPECT_FALSE(QFile::exists(ent));

    r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(GeraDadosCAD(ent).Numero, 0);
    EXPECT_EQ(ConfiguracaoNoArquivo(), (QStringList {"200", "CA-50", "mm", "2.5"}));
}

} // namespace
