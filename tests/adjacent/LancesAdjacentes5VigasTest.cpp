#include "analysis/adjacent/LancesAdjacentes5Vigas.h"

#include "adjacent/Adjacentes.h"
#include "comum/Ambiente.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The landing's number fields in writing order: values 3, 1, 2, then areas and lengths when complete.
QStringList CamposPatamar(bool completa)
{
    QStringList r {"tsRESREAMOMVAL23", "tsRESREAMOMVAL21", "tsRESREAMOMVAL22"};
    if (completa)
        r << "tsRESARMAS21"
          << "tsRESARMAS22"
          << "tsRESARMCOMP21"
          << "tsRESARMCOMP22";
    return r;
}

QStringList Todas(int valoresSo = 0)
{
    QStringList r = Campos(1, valoresSo != 1);
    if (valoresSo == 1)
        return r;
    r += Campos(3, valoresSo != 3);
    if (valoresSo == 3)
        return r;
    return r + CamposPatamar(valoresSo != 2);
}

// The landing of q = 320 over 2 x 1.10 + 0.30: flights first, the landing in row 2 with two bar
// positions only, the same sheet for the stair and the ramp.
TEST(LancesAdjacentes5Vigas, PatamarDeExemploEscadaERampa)
{
    ComLocale l(LocaleVirgula());
    Calculo escada, rampa;
    for (auto [codigo, c] : {std::pair {"050", &escada}, std::pair {"150", &rampa}}) {
        SCOPED_TRACE(codigo);
        Prepara(codigo, 1.1f);
        Roda(*c, CalculaLancesAdjacentes5Vigas, QStringLiteral("320"), QStringLiteral("0,3"));
        EXPECT_EQ(c->resposta, 0);
        EXPECT_TRUE(Roteiro().caixas.empty());
        EXPECT_EQ(Escritos(c->folha), Todas());
        const QMap<QString, QString> esperado {
            {"tsRESREAMOMVAL1", "400"},
            {"tsRESREAMOMVAL2", "400"},
            {"tsRESREAMOMVAL3", "250"},
            {"tsRESARMAS1", "1,8"}, // the minimum on the slab thickness of 12 cm
            {"tsRESARMAS2", "0,9"},
            {"tsRESARMCOMP1", "250"},
            {"tsRESARMCOMP2", "110"},
            // Position 1 over the width of 110 cm.
            {"tsRESARMNB1", "6"},
            {"tsRESARMNB1#", "12 9 6"},
            {"tsRESARMFI1", "8"},
            {"tsRESARMFI1#", "5 6,3 8"},
            {"tsRESARMESP1", "25"},
            {"tsRESARMESP1#", "10 15 25"},
            // Position 2 over the separation of 30 cm alone, counted for the minimum area.
            {"tsRESARMNB2", "3"},
            {"tsRESARMNB2#", "4 4 3"},
            {"tsRESARMFI2", "8"},
            {"tsRESARMFI2#", "5 6,3 8"},
            {"tsRESARMESP2", "25"},
            {"tsRESARMESP2#", "10 15 25"},
        };
        EXPECT_EQ(Linha(c->folha, 2), esperado);
        // The flights: q x LP1 and q x L on the beams.
        for (int k : {1, 3}) {
            EXPECT_EQ(c->folha.Texto(QStringLiteral("tsRESREAMOMVAL%1").arg(k * 10 + 1)), QStringLiteral("352")) << k;
            EXPECT_EQ(c->folha.Texto(QStringLiteral("tsRESREAMOMVAL%1").arg(k * 10 + 2)), QStringLiteral("923,02"))
                << k;
        }
        EXPECT_EQ(Linha(c->folha, 3), Linha(c->folha, 1));
        EXPECT_TRUE(Linha(c->folha, 4).isEmpty());
    }
    EXPECT_EQ(rampa.folha.textos, escada.folha.textos);
    EXPECT_EQ(rampa.folha.listas, escada.folha.listas);
}

// The flights as the strip of the U stair on five beams, with the same geometry and load.
TEST(LancesAdjacentes5Vigas, LancesComoFaixas)
{
    ComLocale l(LocalePonto());
    Prepara("050");
    Calculo c;
    Roda(c, CalculaLancesAdjacentes5Vigas, QStringLiteral("711"), QStringLiteral("0.2"));
    for (int k : {1, 3}) {
        SCOPED_TRACE(k);
        const QMap<QString, QString> linha = Linha(c.folha, k);
        EXPECT_EQ(linha.value("tsRESREAMOMVAL1"), QStringLiteral("853.2"));
        EXPECT_EQ(linha.value("tsRESREAMOMVAL2"), QStringLiteral("2050.84"));
        EXPECT_EQ(linha.value("tsRESREAMOMVAL3"), QStringLiteral("288"));
        EXPECT_EQ(linha.value("tsRESREAMOMVAL4"), QStringLiteral("511.92"));
        EXPECT_EQ(linha.value("tsRESARMAS1"), QStringLiteral("1.95"));
        EXPECT_EQ(linha.value("tsRESARMAS2"), QStringLiteral("1.95"));
        EXPECT_EQ(linha.value("tsRESARMAS3"), QStringLiteral("0.9"));
        EXPECT_EQ(linha.value("tsRESARMCOMP1"), QStringLiteral("491"));
        EXPECT_EQ(linha.value("tsRESARMCOMP2"), QStringLiteral("218"));
        EXPECT_EQ(linha.value("tsRESARMCOMP3"), QStringLiteral("120"));
    }
}

TEST(LancesAdjacentes5Vigas, ValoresDoPatamar)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const char* nome;
        const char* q;
        float LX;
        const char* SL;
        const char* M; // VAL23
        const char* R; // VAL21 and VAL22
        const char* As1;
        const char* As2;
        const char* comp1;
        const char* comp2;
        const char* NB2; // the counts of position 2
    };
    const Caso casos[] = {
        {"exemplo", "320", 1.1f, "0.3", "250", "400", "1.8", "0.9", "250", "110", "4 4 3"},
        // Without separation the span is 2 x LX and position 2 has no width: four bars each.
        {"SL 0", "320", 1.1f, "0", "193.6", "352", "1.8", "0.9", "220", "110", "4 4 4"},
        {"SL vazio", "320", 1.1f, "", "193.6", "352", "1.8", "0.9", "220", "110", "4 4 4"},
        // 2 x LX in single precision lifts 942.075 to 942.08.
        {"arredondado", "711", 1.2f, "0.25", "624.12", "942.08", "1.8", "0.9", "265", "120", "4 3 4"},
        {"acima do mínimo", "711", 1.5f, "0.25", "938.74", "1155.38", "2.66", "0.9", "325", "150", "4 3 4"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Prepara("050", caso.LX);
        Calculo c;
        Roda(c, CalculaLancesAdjacentes5Vigas, QString::fromLatin1(caso.q), QString::fromLatin1(caso.SL));
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL23"), QString::fromLatin1(caso.M));
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL21"), QString::fromLatin1(caso.R));
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL22"), QString::fromLatin1(caso.R));
        EXPECT_EQ(c.folha.Texto("tsRESARMAS21"), QString::fromLatin1(caso.As1));
        EXPECT_EQ(c.folha.Texto("tsRESARMAS22"), QString::fromLatin1(caso.As2));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP21"), QString::fromLatin1(caso.comp1));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP22"), QString::fromLatin1(caso.comp2));
        EXPECT_EQ(c.folha.listas.value("tsRESARMNB22").join(' '), QString::fromLatin1(caso.NB2));
    }
}

// Which fields change with one change of the model: the landing row follows neither flight, the
// second flight's forces take the landing of flight 1.
TEST(LancesAdjacentes5Vigas, CamposQueMudam)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const char* nome;
        void (*muda)();
        QStringList mudam; // row 2 must never be among them
        bool soEstes;
    };
    const Caso casos[] = {
        {"LH1 e LV1", [] { Lance(1, 3, 1.8f, 1.2f, 0.13f); }, {}, false},
        {"LH2 e LV2", [] { Lance(2, 2, 1.2f, 1.2f, 0.13f); }, {}, false},
        {"HM1", [] { ModeloEscada.HM[1] = 0.2f; }, {}, false},
        {"LP1", [] { ModeloEscada.LP[1] = 1.5f; },
            {"tsRESREAMOMVAL11", "tsRESREAMOMVAL31", "tsRESARMCOMP11", "tsRESARMCOMP12"}, true},
        {"LP2", [] { ModeloEscada.LP[2] = 1.5f; }, {"tsRESARMCOMP31", "tsRESARMCOMP32"}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Calculo base, outro;
        Prepara("050");
        Roda(base, CalculaLancesAdjacentes5Vigas, QStringLiteral("711"), QStringLiteral("0.2"));
        Prepara("050");
        caso.muda();
        Roda(outro, CalculaLancesAdjacentes5Vigas, QStringLiteral("711"), QStringLiteral("0.2"));
        EXPECT_EQ(Linha(outro.folha, 2), Linha(base.folha, 2));
        if (!caso.soEstes)
            continue;
        QStringList mudam;
        for (auto it = base.folha.textos.begin(); it != base.folha.textos.end(); ++it)
            if (outro.folha.Texto(it.key()) != it.value())
                mudam << it.key();
        QStringList esperado = caso.mudam;
        esperado.sort();
        EXPECT_EQ(mudam, esperado);
    }
}

TEST(LancesAdjacentes5Vigas, Perguntas)
{
    ComLocale l(LocalePonto());
    // 7 cm is below the minimum of 8 cm; a separation of 5 m makes the landing need more than 13 cm.
    const float fina = 0.07f, boa = 0.13f;
    const QString L1 = Pergunta(1), L2 = Pergunta(2), P = PerguntaPatamar();
    struct Caso {
        const char* nome;
        const char* codigo;
        float hm1, hm2;
        const char* SL;
        std::initializer_list<int> respostas;
        int resposta;
        QStringList perguntas;
        QStringList escritos;
    };
    const Caso casos[] = {
        // HM1 is back at 7 cm for the landing, which asks again.
        {"1º Não", "050", fina, boa, "0.2", {Nao, Nao}, Nao, {L1, P}, Todas()},
        {"1º Não, patamar Sim", "150", fina, boa, "0.2", {Nao, Sim}, Sim, {L1, P}, Todas(2)},
        {"1º Sim", "050", fina, fina, "0.2", {Sim}, Sim, {L1}, Todas(1)},
        {"2º Sim", "150", boa, fina, "0.2", {Sim}, Sim, {L2}, Todas(3)},
        {"2º Não", "050", boa, fina, "0.2", {Nao}, Nao, {L2}, Todas()},
        {"patamar Sim", "050", boa, boa, "5", {Sim}, Sim, {P}, Todas(2)},
        {"patamar Não", "150", boa, boa, "5", {Nao}, Nao, {P}, Todas()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Prepara(caso.codigo, 1.2f, caso.hm1, caso.hm2);
        Calculo c;
        Roda(c, CalculaLancesAdjacentes5Vigas, QStringLiteral("711"), QString::fromLatin1(caso.SL), caso.respostas);
        EXPECT_EQ(c.resposta, caso.resposta);
        QStringList perguntas;
        for (const auto& caixa : Roteiro().caixas)
            perguntas << caixa.texto;
        EXPECT_EQ(perguntas, caso.perguntas);
        EXPECT_EQ(Escritos(c.folha), caso.escritos);
        if (caso.resposta == Nao) {
            EXPECT_EQ(ModeloEscada.HM[1], caso.hm1);
            EXPECT_EQ(ModeloEscada.HM[2], caso.hm2);
        }
    }
}

// Yes at the landing: the new thickness comes from HM1 raised to 17.25 cm and the steps of flight 1
// (16 x 24): the stair's perpendicular 7.70 cm, the ramp's 17.25 cm, each rounded plus 1.
TEST(LancesAdjacentes5Vigas, NovaEspessuraDoPatamar)
{
    ComLocale l(LocalePonto());
    for (const auto& [codigo, nova] : {std::pair {"050", "9"}, std::pair {"150", "18"}}) {
        SCOPED_TRACE(codigo);
        Prepara(codigo);
        ParametrosCalculo.AlturaMin = 5;
        ModeloEscada.E[2] = 0.2f;
        ModeloEscada.S[2] = 0.2f;
        Calculo c;
        Roda(c, CalculaLancesAdjacentes5Vigas, QStringLiteral("711"), QStringLiteral("5"), {Sim});
        EXPECT_EQ(c.resposta, Sim);
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL23"), QStringLiteral("4866.8"));
        EXPECT_EQ(c.nova, QString::fromLatin1(nova));
        EXPECT_NEAR(ModeloEscada.HM[1], 0.1725, 1e-4);
    }
}

} // namespace
