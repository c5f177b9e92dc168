#include "shell/ui/ChecagensGeometria.h"

#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "settings/ui/CFG.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

const QLocale Locales[] = {LocaleVirgula(), LocalePonto()};

// "," stands for the locale's separator in the texts of these tables.
QString local(const char* texto, const QLocale& locale)
{
    return QString::fromUtf8(texto).replace(u',', locale.decimalPoint());
}

TEST(ChecagensGeometria, DadosObrigatorios)
{
    struct Caso {
        const char *lvt, *lx, *sl;
        int codigo;
        const char* mensagem; // the two lines, "|" between them
    };
    const Caso casos[] = {
        {"1", "0,4", "0", 0, ""},
        {"10", "5", "9,99", 0, ""},
        {"0,5", "1,2", "0", 1, "Desnível Total abaixo do|Limite Mínimo Permitido [ 1 ]"},
        {"", "1,2", "0", 1, "Desnível Total abaixo do|Limite Mínimo Permitido [ 1 ]"},
        {"12", "1,2", "0", 1, "Desnível Total acima do|Limite Máximo Permitido [ 10 ]"},
        {"3", "0,3", "0", 2, "Largura abaixo do|Limite Mínimo Permitido [ 0,4 ]"},
        {"3", "6", "0", 2, "Largura acima do|Limite Máximo Permitido [ 5 ]"},
        {"3", "1,2", "10", 3, "Largura acima do|Limite Máximo Permitido [ 9,99 ]"},
    };
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        for (const Caso& c : casos) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.lvt + " " + c.lx + " " + c.sl);
            ESTGEOMET* g = AplicaConcepcao("050");
            g->tsGEOLVT->setText(local(c.lvt, locale));
            g->tsGEOLX->setText(local(c.lx, locale));
            g->tsGEOSL->setText(local(c.sl, locale));
            const ResultadoValidacao r = TS_Buttons::ValidaDadosObrigatorios();
            EXPECT_EQ(r.Codigo, c.codigo);
            EXPECT_EQ(r.Mensagem, local(c.mensagem, locale).replace(u'|', QChar(13)));
            EXPECT_EQ(g->ButtonObrigToCompl->EstadoBotaoImagem, c.codigo ? "STOP" : "WAIT");
            QLineEdit* caixas[] = {nullptr, g->tsGEOLVT, g->tsGEOLX, g->tsGEOSL};
            if (c.codigo) {
                EXPECT_EQ(r.Controle.data(), caixas[c.codigo]);
                EXPECT_TRUE(CaixaMarcada(caixas[c.codigo]));
            }
        }
    }
}

TEST(ChecagensGeometria, ComprimentosDosLances)
{
    struct Caso {
        const char* codigo;
        const char *ly1, *ly2;
        int codigoErro;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"020", "1,2", "0,5", 4, " O Comprimento do 1º Lance deve ser maior que a|Largura [ 1,2 ]"},
        {"020", "3", "0,5", 0, ""},
        {"020", "3", "0", 5, "O Comprimento do 2º Lance deve ser maior que zero."},
        {"050", "3", "1", 5, " O Comprimento do 2º Lance deve ser maior que a|Largura [ 1,2 ]"},
        {"020", "25", "2", 4, "Comprimento do 1º Lance acima do|Limite máximo permitido [ 20 ]"},
        {"000", "20", "", 0, ""},
    };
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        for (const Caso& c : casos) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.codigo + " " + c.ly1 + " " + c.ly2);
            ESTGEOMET* g = AplicaConcepcao(QString::fromLatin1(c.codigo));
            g->tsGEOLVT->setText(QStringLiteral("3"));
            g->tsGEOLX->setText(local("1,2", locale));
            ASSERT_TRUE(TS_Buttons::ObrigParaCompl());
            g->tsGEODEFGEOLY[1]->setText(local(c.ly1, locale));
            g->tsGEODEFGEOLY[2]->setText(local(c.ly2, locale));
            const ResultadoValidacao r = TS_Buttons::ValidaLances();
            EXPECT_EQ(r.Codigo, c.codigoErro);
            EXPECT_EQ(r.Mensagem, local(c.mensagem, locale).replace(u'|', QChar(13)));
            EXPECT_EQ(g->ButtonComplToGeo->EstadoBotaoImagem, c.codigoErro ? "STOP" : "WAIT");
        }
    }
}

TEST(ChecagensGeometria, DadosDosDegraus)
{
    struct Caso {
        const char *e, *s, *n, *lvt;
        int codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"9,5", "28", "10", "1,75", 8,
            "Espelho do 1º Lance deve ser maior ou igual ao|Tamanho Inicial do Espelho da Escada [ 10 ]"},
        {"31", "32", "5", "1,55", 8,
            "Espelho do 1º Lance deve ser menor ou igual ao|Tamanho Final do Espelho da Escada [ 30 ]"},
        {"10", "28", "10", "1", 0, ""},
        {"30", "30", "5", "1,5", 0, ""},
        {"17,5", "17", "10", "1,75", 12, "Piso do 1º Lance deve ser maior ou igual ao|Espelho do 1º Lance [ 17,5 ]"},
        {"17,5", "100", "10", "1,75", 12, "Piso do 1º Lance acima do|Limite Máximo Permitido [ 99,99 ]"},
        {"17,5", "28", "1", "1,75", 16, "Número de Degraus do 1º Lance abaixo do|Limite Mínimo Permitido [ 2 ]"},
        {"17,5", "28", "100", "1,75", 16, "Número de Degraus do 1º Lance acima do|Limite Máximo Permitido [ 99 ]"},
        {"19", "28", "5", "3", 20,
            "O Desnível Total Calculado ( 0,95m )  é menor que o|Limite Mínimo Permitido [ 1m ]"},
        {"20", "28", "60", "3", 20,
            "O Desnível Total Calculado ( 12m )  é maior que o|Limite Máximo Permitido [ 10m ]"},
        {"16,7", "28", "7", "1,1", 21,
            "    O Desnível Total Calculado ( 1,17m )  é maior que o|Desnível Total anteriormente definido ( 1,1m )  "
            ".||    Deseja continuar?"},
        {"16,7", "28", "7", "1,2", 21,
            "    O Desnível Total Calculado ( 1,17m )  é menor que o |Desnível Total anteriormente definido ( 1,2m )  "
            ".||    Deseja continuar?"},
    };
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        for (const Caso& c : casos) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.e + " " + c.s + " " + c.n);
            ESTGEOMET* g = AplicaConcepcao("000");
            g->tsGEOLVT->setText(local(c.lvt, locale));
            g->tsGEOLX->setText(local("1,2", locale));
            ASSERT_TRUE(TS_Buttons::ObrigParaCompl());
            g->tsGEODEFDEG->setChecked(true);
            g->tsGEODEFDEGE[1]->setText(local(c.e, locale));
            g->tsGEODEFDEGS[1]->setText(local(c.s, locale));
            g->tsGEODEFDEGN[1]->setText(local(c.n, locale));
            const ResultadoValidacao r = TS_Buttons::ValidaLances();
            EXPECT_EQ(r.Codigo, c.codigo);
            EXPECT_EQ(r.Mensagem, local(c.mensagem, locale).replace(u'|', QChar(13)));
        }
    }
}

TEST(ChecagensGeometria, DesnivelDoLComDegrauNoPatamarEResposta)
{
    ComLocale l(LocaleVirgula());
    for (const char* lvt : {"3,15", "3"}) {
        ESTGEOMET* g = AplicaConcepcao("020");
        g->tsGEONDP[1]->setChecked(true);
        g->tsGEOLVT->setText(QString::fromLatin1(lvt));
        g->tsGEOLX->setText(QStringLiteral("1,2"));
        ASSERT_TRUE(TS_Buttons::ObrigParaCompl());
        g->tsGEODEFDEG->setChecked(true);
        const char* valores[][3] = {{"17,5", "28", "9"}, {"17,5", "28", "8"}};
        for (int i = 1; i <= 2; ++i) {
            g->tsGEODEFDEGE[i]->setText(QString::fromLatin1(valores[i - 1][0]));
            g->tsGEODEFDEGS[i]->setText(QString::fromLatin1(valores[i - 1][1]));
            g->tsGEODEFDEGN[i]->setText(QString::fromLatin1(valores[i - 1][2]));
        }
        const ResultadoValidacao r = TS_Buttons::ValidaLances();
        if (QLatin1String(lvt) == QLatin1String("3,15")) {
            EXPECT_EQ(r.Codigo, 0);
            continue;
        }
        EXPECT_EQ(r.Codigo, 21);
        EXPECT_EQ(r.Mensagem,
            QStringLiteral("    O Desnível Total Calculado ( 3,15m )  é maior que o\rDesnível Total "
                           "anteriormente definido ( 3m )  .\r\r    Deseja continuar?"));
        // Yes: the total rise becomes the steps' own, through 0 and 1,75.
        QStringList escritos;
        QObject::connect(g->tsGEOLVT, &QLineEdit::textChanged, [&](const QString& t) { escritos << t; });
        Roteiro().respostas = {Mensagens::Sim};
        EXPECT_TRUE(TS_Buttons::ComplParaGeo());
        EXPECT_EQ(escritos, (QStringList {"0", "1,75", "3,15"}));
        EXPECT_EQ(Roteiro().caixas.back().icone, Mensagens::Icone::Exclamacao);
        EXPECT_FALSE(g->FrameGeo->isHidden());
        EXPECT_EQ(g->ButtonObrigToCompl->EstadoBotaoImagem, QStringLiteral("WAIT"));
        // No: the focus on the first riser, the panel stays.
        g->MostraPainel(g->FrameCompl);
        g->tsGEOLVT->setText(QStringLiteral("3"));
        Roteiro().respostas = {Mensagens::Nao};
        EXPECT_FALSE(TS_Buttons::ComplParaGeo());
        EXPECT_EQ(g->focusWidget(), g->tsGEODEFDEGE[1]);
        EXPECT_FALSE(g->FrameCompl->isHidden());
    }
}

TEST(ChecagensGeometria, ValoresCalculadosNegativosFicamTodosVermelhos)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("020");
    g->tsGEOCALLH[1]->setText(QStringLiteral("-0,2"));
    g->tsGEOCALS[2]->setText(QStringLiteral("-3"));
    g->tsGEOCALLP[1]->setText(QStringLiteral("0"));
    const ResultadoValidacao r = TS_Buttons::VerificaGeometriaCalculada();
    EXPECT_EQ(r.Codigo, 22);
    EXPECT_EQ(r.Mensagem,
        QStringLiteral("A Geometria Calculada apresenta valores inválidos.\rRedefina os Dados "
                       "Obrigatórios e/ou Complementares."));
    EXPECT_TRUE(r.Controle.isNull());
    EXPECT_TRUE(CaixaMarcada(g->tsGEOCALLH[1]));
    EXPECT_TRUE(CaixaMarcada(g->tsGEOCALS[2]));
    EXPECT_FALSE(CaixaMarcada(g->tsGEOCALLP[1]));
    EXPECT_EQ(g->ButtonGeoToCargas->EstadoBotaoImagem, QStringLiteral("STOP"));
    g->tsGEOCALLH[1]->setText(QStringLiteral("1"));
    g->tsGEOCALS[2]->setText(QStringLiteral("30"));
    EXPECT_EQ(TS_Buttons::VerificaGeometriaCalculada().Codigo, 0);
    EXPECT_FALSE(CaixaMarcada(g->tsGEOCALLH[1]));
    EXPECT_EQ(g->ButtonGeoToCargas->EstadoBotaoImagem, QStringLiteral("WAIT"));
}

TEST(ChecagensGeometria, BotaoDeCargasPassaPelaGeometria)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("020");
    MDIMAIN* m = Janela<MDIMAIN>();
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    m->buttontoolcargClick();
    EXPECT_FALSE(g->FrameObrig->isHidden());
    EXPECT_TRUE(g->FrameCompl->isHidden() && g->FrameGeo->isHidden());
    EXPECT_EQ(g->focusWidget(), g->tsGEOLVT);
    ASSERT_FALSE(Roteiro().caixas.empty());
    EXPECT_EQ(Roteiro().caixas.back().texto, QStringLiteral("Desnível Total abaixo do\rLimite Mínimo Permitido [ 1 ]"));
    EXPECT_FALSE(m->FilhaMostrada(Janela<ESTCARGAS>()));
}

// The whole geometry step as the engineer walks it, into the loads step.
TEST(ChecagensGeometria, PassoGeometricoCompletoAteAsCargas)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("020");
    MDIMAIN* m = Janela<MDIMAIN>();
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    emit g->ButtonObrigToCompl->Click();
    ASSERT_FALSE(g->FrameCompl->isHidden());
    g->tsGEODEFGEOLY[1]->setText(QStringLiteral("3"));
    g->tsGEODEFGEOLY[2]->setText(QStringLiteral("2"));
    emit g->ButtonComplToGeo->Click();
    ASSERT_FALSE(g->FrameGeo->isHidden());
    EXPECT_EQ(g->tsGEOCALE[1]->text(), QStringLiteral("11,05")); // initial riser 10 of the factory settings
    emit g->ButtonGeoToCargas->Click();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    EXPECT_EQ(m->FilhaAtiva(), w);
    EXPECT_FALSE(w->tsCGAI->text().isEmpty());
    EXPECT_EQ(w->tsCGACT->text(), w->tsCGAI->text());
    EXPECT_EQ(m->buttontoolcarg->EstadoBotaoImagem, QStringLiteral("WAIT"));
    EXPECT_TRUE(Roteiro().caixas.empty());
}

// A solve refused with "Valores Inválidos !!!" leaves the older geometry in the calculated panel:
// neither the loads step nor the results arrow may go on from it until a solve succeeds.
TEST(ChecagensGeometria, GeometriaRecusadaNaoChegaAoCalculo)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("020");
    MDIMAIN* m = Janela<MDIMAIN>();
    g->tsGEOLVT->setText(QStringLiteral("1,22"));
    g->tsGEOLX->setText(QStringLiteral("1"));
    emit g->ButtonObrigToCompl->Click();
    g->tsGEODEFGEOLY[1]->setText(QStringLiteral("1,6"));
    g->tsGEODEFGEOLY[2]->setText(QStringLiteral("2,5"));
    emit g->ButtonComplToGeo->Click();
    emit g->ButtonGeoToCargas->Click();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    ASSERT_EQ(m->FilhaAtiva(), w);
    emit w->ButtonCargasToResult->Click();
    ASSERT_NE(FormResultadosCarregada(QStringLiteral("020")), nullptr);
    ASSERT_TRUE(Roteiro().caixas.empty());

    // Back to the lengths: with 1.55 the riser iteration of flight 1 meets a zero divisor.
    m->MostraFilha(g);
    emit g->ButtonGeoToCompl->Click();
    g->tsGEODEFGEOLY[1]->setText(QStringLiteral("1,55"));
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
    const QString antes = g->tsGEOCALE[1]->text();
    m->buttontoolcargClick();
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("Tessarindo"));
    EXPECT_EQ(Roteiro().caixas[0].texto, QStringLiteral("Valores Inválidos !!!"));
    EXPECT_EQ(m->FilhaAtiva(), g);
    EXPECT_FALSE(g->FrameCompl->isHidden());
    EXPECT_EQ(g->tsGEOCALE[1]->text(), antes); // the panel was not rewritten
    EXPECT_EQ(TS_Buttons::VerificaGeometriaCalculada().Codigo, 22);
    // The loads window's results arrow calculates nothing.
    emit w->ButtonCargasToResult->Click();
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
    EXPECT_EQ(Roteiro().caixas.size(), 1u);

    // A valid solve calculates again, from the new geometry.
    g->tsGEODEFGEOLY[1]->setText(QStringLiteral("1,7"));
    m->buttontoolcargClick();
    EXPECT_EQ(m->FilhaAtiva(), w);
    EXPECT_EQ(g->tsGEOCALLH[1]->text(), QStringLiteral("0,7"));
    EXPECT_EQ(TS_Buttons::VerificaGeometriaCalculada().Codigo, 0);
    emit w->ButtonCargasToResult->Click();
    EXPECT_NE(FormResultadosCarregada(QStringLiteral("020")), nullptr);
    EXPECT_EQ(Roteiro().caixas.size(), 1u);
}

} // namespace
