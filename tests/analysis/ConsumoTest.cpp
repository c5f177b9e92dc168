#include "outputs/Consumo.h"

#include "analysis/FolhaMemoria.h"
#include "analysis/core/Bitolas.h"
#include "comum/Ambiente.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <gtest/gtest.h>

namespace {

// LX 1.2 m, H 0.1 m; every flight HM 0.15 m, LH 3 m, LV 4 m (inclined length 5 m).
void ModeloDeExemplo()
{
    ModeloEscada = {};
    ModeloEscada.LX = 1.2f;
    ModeloEscada.H = 0.1f;
    for (int k = 1; k <= 4; ++k) {
        ModeloEscada.HM[k] = 0.15f;
        ModeloEscada.LH[k] = 3;
        ModeloEscada.LV[k] = 4;
    }
}

// Count, gauge and length of one bar position.
struct Barra {
    const char* NB;
    const char* FI;
    const char* COMP;
};

void PoeBarras(FolhaMemoria& folha, int k, const Barra (&barras)[3])
{
    for (int p = 1; p <= 3; ++p) {
        const QString sufixo = QString::number(k) + QString::number(p);
        folha.textos[QStringLiteral("tsRESARMNB") + sufixo] = QString::fromUtf8(barras[p - 1].NB);
        folha.textos[QStringLiteral("tsRESARMFI") + sufixo] = QString::fromUtf8(barras[p - 1].FI);
        folha.textos[QStringLiteral("tsRESARMCOMP") + sufixo] = QString::fromUtf8(barras[p - 1].COMP);
    }
}

TEST(Consumo, CalculaConsumoLances_SoOLanceSemPatamarPerdeOPatamar)
{
    struct Caso {
        int q;
        int k;
        float formas;
        float concreto;
    };
    // With landing: 1.44 + 6 + 0.24 + 1.5 = 9.18 m², 0.144 + 0.9 = 1.044 m³; without: 7.5 m², 0.9 m³.
    const Caso casos[] = {
        {2, 1, 9.18f, 1.044f},
        {2, 2, 7.5f, 0.9f},
        {2, 3, 9.18f, 1.044f},
        {2, 4, 9.18f, 1.044f},
        {1, 1, 7.5f, 0.9f},
        {1, 2, 9.18f, 1.044f},
        {4, 4, 7.5f, 0.9f},
        // No flight without landing.
        {0, 1, 9.18f, 1.044f},
        {5, 4, 9.18f, 1.044f},
    };
    ModeloDeExemplo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "q " << c.q << " lance " << c.k);
        Consumo::ConsumoLances = {};
        Consumo::CalculaConsumoLances(c.q);
        EXPECT_FLOAT_EQ(Consumo::ConsumoLances.Formas[c.k], c.formas);
        EXPECT_FLOAT_EQ(Consumo::ConsumoLances.Concreto[c.k], c.concreto);
    }
}

TEST(Consumo, PesoBitola_AchaALinhaPelaDesignacao)
{
    struct Caso {
        const char* g;
        double peso; // kg per cm; 0: no gauge
    };
    const Caso casos[] = {
        {"3.2", 0.00063},
        {"3,2", 0.00063},
        {"1/8", 0.00063},
        {"3,20", 0.00063},
        {"5", 0.0016},
        {"3/16", 0.0016},
        {"6.3", 0.0025},
        {"6,3", 0.0025},
        {"1/4", 0.0025},
        {"8", 0.004},
        {"5/16", 0.004},
        {"10", 0.0063},
        {"3/8", 0.0063},
        {"12,5", 0.01},
        {"12.50", 0.01},
        {"1/2", 0.01},
        {"16", 0.016},
        {"5/8", 0.016},
        {"20", 0.025},
        {"3/4", 0.025},
        {"22", 0.0319},
        {"7/8", 0.0319},
        {"25", 0.03853},
        {"1", 0.03853},
        {"32", 0.063},
        {"1.1/4", 0.063},
        {"1,1/4", 0.063},
        // Any other text whose first three characters read 1.1 is the 32 mm bar.
        {"1,1", 0.063},
        {"1.10", 0.063},
        {"40", 0.1},
        {"1.1/2", 0.1},
        {"1,1/2", 0.1},
        // No gauge.
        {"", 0},
        {"7", 0},
        {"1.0", 0},
        {"abc", 0},
        {"16.0", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.g);
        const std::optional<double> peso = Consumo::PesoBitola(1, QString::fromUtf8(c.g), 1);
        if (c.peso == 0)
            EXPECT_FALSE(peso.has_value());
        else
            EXPECT_EQ(peso, c.peso);
    }
    EXPECT_DOUBLE_EQ(*Consumo::PesoBitola(10, QStringLiteral("16"), 350), 56);
}

TEST(Consumo, PesoBitola_DesignacoesDasListasDaoOPesoDaLinha)
{
    for (const QLocale& locale : {LocaleVirgula(), LocalePonto()}) {
        ComLocale l(locale);
        double anterior = 0;
        for (const Bitolas::Bitola& b : Bitolas::TabelaBitolas) {
            // Each designation as the bar lists write it.
            const QString mm = NumberBox::TextoDoNumero(float(10 * b.Diametro));
            SCOPED_TRACE(mm.toStdString());
            EXPECT_EQ(Consumo::PesoBitola(1, mm, 1), b.Peso);
            EXPECT_EQ(Consumo::PesoBitola(1, QString::fromLatin1(b.Polegada), 1), b.Peso);
            // Heavier with every gauge: the 25 mm bar lies between 22 and 32 mm.
            EXPECT_GT(b.Peso, anterior);
            anterior = b.Peso;
        }
    }
    EXPECT_EQ(Bitolas::TabelaBitolas[9].Peso, 0.03853);
}

TEST(Consumo, CalcConsumo_EscreveAsNoveLegendasEmOrdem)
{
    ComLocale l(LocaleVirgula());
    ModeloDeExemplo();
    for (const char* codigo : {"020", "120"}) {
        SCOPED_TRACE(codigo);
        FolhaMemoria folha;
        Consumo::CalcConsumo(folha, QString::fromLatin1(codigo));
        const QStringList ordem = {"tsLANCONCON1", "tsLANCONCON2", "tsLANCONCONTOT", "tsLANCONFOR1", "tsLANCONFOR2",
            "tsLANCONFORTOT", "tsLANCONFE1", "tsLANCONFE2", "tsLANCONFETOT"};
        EXPECT_EQ(folha.escritas, ordem);
        const QStringList textos = {"1,04", "0,9", "1,94", "9,18", "7,5", "16,68", "0", "0", "0"};
        for (int i = 0; i < ordem.size(); ++i)
            EXPECT_EQ(folha.textos.value(ordem[i]), textos[i]) << ordem[i].toStdString();
    }
    ComLocale ponto(LocalePonto());
    FolhaMemoria folha;
    Consumo::CalcConsumo(folha, QStringLiteral("020"));
    EXPECT_EQ(folha.textos.value(QStringLiteral("tsLANCONCON1")), QStringLiteral("1.04"));
}

TEST(Consumo, CalcConsumo_SoParaCodigosTerminadosEm20)
{
    ModeloDeExemplo();
    for (const char* codigo : {"021", "000", "030", "052", "0", ""}) {
        SCOPED_TRACE(codigo);
        FolhaMemoria folha;
        Consumo::CalcConsumo(folha, QString::fromLatin1(codigo));
        EXPECT_TRUE(folha.escritas.isEmpty());
    }
}

TEST(Consumo, CalcConsumo_AcoSomaAsPosicoesComoAFolhaMostra)
{
    struct Caso {
        const char* nome;
        Barra lance1[3];
        Barra lance2[3];
        const char* FE1;
        const char* FE2;
        const char* FETOT;
    };
    const Caso casos[] = {
        {"mm, polegada e virgula", {{"10", "16", "350"}, {"8", "5/8", "120"}, {"6", "6,3", "118"}},
            {{"10", "16", "350"}, {"8", "16", "120"}, {"6", "6.3", "118"}}, "73,13", "73,13", "146,26"},
        // Counts and lengths read to whole numbers: 11 bars of 200 cm.
        {"contagem e comprimento inteiros", {{"10,6", "10", "200,4"}, {"", "", ""}, {"", "", ""}},
            {{"10,4", "10", "199,5"}, {"", "", ""}, {"", "", ""}}, "13,86", "12,6", "26,46"},
        {"sem bitola nada pesa", {{"5", "7", "100"}, {"5", "", "100"}, {"", "", ""}},
            {{"", "", ""}, {"", "", ""}, {"1", "40", "10"}}, "0", "1", "1"},
        // 0.005 kg each: the total adds the rounded captions.
        {"total das legendas arredondadas", {{"1", "6,3", "2"}, {"", "", ""}, {"", "", ""}},
            {{"1", "1/4", "2"}, {"", "", ""}, {"", "", ""}}, "0,01", "0,01", "0,02"},
        {"bitolas de 1,1", {{"2", "1.1/2", "100"}, {"2", "1,1/4", "100"}, {"", "", ""}},
            {{"1", "1", "100"}, {"", "", ""}, {"", "", ""}}, "32,6", "3,85", "36,45"},
    };
    ComLocale l(LocaleVirgula());
    ModeloDeExemplo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FolhaMemoria folha;
        PoeBarras(folha, 1, c.lance1);
        PoeBarras(folha, 2, c.lance2);
        Consumo::CalcConsumo(folha, QStringLiteral("020"));
        EXPECT_EQ(folha.textos.value(QStringLiteral("tsLANCONFE1")), QString::fromUtf8(c.FE1));
        EXPECT_EQ(folha.textos.value(QStringLiteral("tsLANCONFE2")), QString::fromUtf8(c.FE2));
        EXPECT_EQ(folha.textos.value(QStringLiteral("tsLANCONFETOT")), QString::fromUtf8(c.FETOT));
    }
}

} // namespace
