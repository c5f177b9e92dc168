#include "analysis/adjacent/LancesAdjacentes3Vigas.h"

#include "adjacent/Adjacentes.h"
#include "analysis/adjacent/LancesAdjacentes5Vigas.h"
#include "comum/Ambiente.h"
#include "controls/NumberBox.h"

#include <gtest/gtest.h>

namespace {

// The landing's number fields in writing order: values 1, 3, 2, then areas and lengths when complete.
QStringList CamposPatamar(bool completa)
{
    QStringList r {"tsRESREAMOMVAL21", "tsRESREAMOMVAL23", "tsRESREAMOMVAL22"};
    if (completa)
        r << "tsRESARMAS21"
          << "tsRESARMAS22"
          << "tsRESARMCOMP21"
          << "tsRESARMCOMP22";
    return r;
}

// Fields written up to the element where the run stopped (0: none stopped); the coupling rewrites
// VAL31 and VAL12 at the end of a complete run.
QStringList Todas(int ate = 0)
{
    QStringList r = Campos(1, ate != 1);
    if (ate == 1)
        return r;
    r += Campos(3, ate != 3);
    if (ate == 3)
        return r;
    r += CamposPatamar(ate != 2);
    if (ate == 0)
        r << "tsRESREAMOMVAL31"
          << "tsRESREAMOMVAL12";
    return r;
}

// The landing plate of spans LX by 2 x LX + SL: R2, M2, M1 as shown; its half edge load added to the
// flights' reactions as the five-beam scheme shows them; everything else of the flights unchanged.
TEST(LancesAdjacentes3Vigas, PatamarEmPlacaEAcoplamento)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const char* nome;
        const char* q;
        float LX;
        const char* SL;
        const char* R2; // VAL21
        const char* M2; // VAL22
        const char* M1; // VAL23
        double meia; // R1/2 to two decimals
        const char* As1;
        const char* As2;
        const char* comp1;
        const char* comp2;
        const char* NB2; // the counts of position 2
    };
    const Caso casos[] = {
        // Span ratio 0.5; R1/2 = 238.896 is added as 238.90. Position 2 has no width: four bars each.
        {"SL 0", "711", 1.2f, "0", "546.05", "79.06", "120.45", 238.9, "1.8", "1.8", "240", "120", "4 4 4"},
        {"SL vazio", "711", 1.2f, "", "546.05", "79.06", "120.45", 238.9, "1.8", "1.8", "240", "120", "4 4 4"},
        // Spans 1.2 by 4.9: ratio below 0.25, the last row of the table.
        {"razão abaixo de 0,25", "711", 1.2f, "2.5", "716.69", "124.06", "132.72", 226.45, "1.8", "1.8", "490", "120",
            ""},
        // Position 1 designs M2 at the minimum, position 2 M1 above it.
        {"acima do mínimo", "2000", 2.0f, "0", "2560", "617.76", "941.18", 1120, "1.8", "2.67", "400", "200", "4 4 4"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Calculo c, ref;
        Prepara("051", caso.LX, 0.2f, 0.2f);
        Roda(c, CalculaLancesAdjacentes3Vigas, QString::fromLatin1(caso.q), QString::fromLatin1(caso.SL));
        Prepara("050", caso.LX, 0.2f, 0.2f);
        Roda(ref, CalculaLancesAdjacentes5Vigas, QString::fromLatin1(caso.q), QString::fromLatin1(caso.SL));
        EXPECT_EQ(c.resposta, 0);
        EXPECT_TRUE(Roteiro().caixas.empty());
        EXPECT_EQ(Escritos(c.folha), Todas());
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL21"), QString::fromLatin1(caso.R2));
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL22"), QString::fromLatin1(caso.M2));
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL23"), QString::fromLatin1(caso.M1));
        if (*caso.As1) {
            EXPECT_EQ(c.folha.Texto("tsRESARMAS21"), QString::fromLatin1(caso.As1));
        }
        if (*caso.As2) {
            EXPECT_EQ(c.folha.Texto("tsRESARMAS22"), QString::fromLatin1(caso.As2));
        }
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP21"), QString::fromLatin1(caso.comp1));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP22"), QString::fromLatin1(caso.comp2));
        if (*caso.NB2) {
            EXPECT_EQ(c.folha.listas.value("tsRESARMNB22").join(' '), QString::fromLatin1(caso.NB2));
        }
        for (const char* campo : {"tsRESARMAS23", "tsRESARMCOMP23", "tsRESARMNB23", "tsRESREAMOMVAL24"})
            EXPECT_FALSE(c.folha.textos.contains(campo) || c.folha.listas.contains(campo)) << campo;

        QMap<QString, QString> r1 = Linha(ref.folha, 1), r3 = Linha(ref.folha, 3);
        auto soma = [&](const QString& v) {
            return QString::number(NumberBox::ValorNumerico(
                NumberBox::ValorNumerico(v, QStringLiteral("0.00")) + caso.meia, QStringLiteral("0.00")));
        };
        r1["tsRESREAMOMVAL2"] = soma(r1["tsRESREAMOMVAL2"]);
        r3["tsRESREAMOMVAL1"] = soma(r3["tsRESREAMOMVAL1"]);
        EXPECT_EQ(Linha(c.folha, 1), r1);
        EXPECT_EQ(Linha(c.folha, 3), r3);
    }
}

// The worked sheet: stair and ramp alike, the coupled reactions as shown.
TEST(LancesAdjacentes3Vigas, EscadaERampa)
{
    ComLocale l(LocaleVirgula());
    Calculo escada, rampa;
    for (auto [codigo, c] : {std::pair {"051", &escada}, std::pair {"151", &rampa}}) {
        SCOPED_TRACE(codigo);
        Prepara(codigo);
        Roda(*c, CalculaLancesAdjacentes3Vigas, QStringLiteral("711"), QStringLiteral("0"));
        EXPECT_EQ(c->resposta, 0);
        // 853.20 + 238.90 and 2050.84 + 238.90.
        EXPECT_EQ(c->folha.Texto("tsRESREAMOMVAL11"), QStringLiteral("853,2"));
        EXPECT_EQ(c->folha.Texto("tsRESREAMOMVAL12"), QStringLiteral("2289,74"));
        EXPECT_EQ(c->folha.Texto("tsRESREAMOMVAL31"), QStringLiteral("1092,1"));
        EXPECT_EQ(c->folha.Texto("tsRESREAMOMVAL32"), QStringLiteral("2050,84"));
    }
    EXPECT_EQ(rampa.folha.textos, escada.folha.textos);
    EXPECT_EQ(rampa.folha.listas, escada.folha.listas);
}

TEST(LancesAdjacentes3Vigas, Perguntas)
{
    ComLocale l(LocalePonto());
    // 7 cm is below the minimum of 8 cm.
    const float fina = 0.07f, boa = 0.13f;
    const QString L1 = Pergunta(1), L2 = Pergunta(2), P = PerguntaPatamar();
    struct Caso {
        const char* nome;
        const char* codigo;
        float LX, hm1, hm2;
        std::initializer_list<int> respostas;
        int resposta;
        QStringList perguntas;
        QStringList escritos;
    };
    const float largo = 8.0f; // a landing moment of 5353.41
    const Caso casos[] = {
        // HM1 is back at 7 cm for the landing, which asks again.
        {"1º Não", "051", 1.2f, fina, boa, {Nao, Nao}, Nao, {L1, P}, Todas()},
        {"1º Não, patamar Sim", "151", 1.2f, fina, boa, {Nao, Sim}, Sim, {L1, P}, Todas(2)},
        {"1º Sim", "051", 1.2f, fina, fina, {Sim}, Sim, {L1}, Todas(1)},
        {"2º Sim", "151", 1.2f, boa, fina, {Sim}, Sim, {L2}, Todas(3)},
        {"2º Não", "051", 1.2f, boa, fina, {Nao}, Nao, {L2}, Todas()},
        // Rows 1 and 3 complete, no coupling.
        {"2º Não, patamar Sim", "051", largo, boa, fina, {Nao, Sim}, Sim, {L2, P}, Todas(2)},
        // Both flights pass, the wide landing does not.
        {"patamar Não", "151", largo, boa, boa, {Nao}, Nao, {P}, Todas()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Prepara(caso.codigo, caso.LX, caso.hm1, caso.hm2);
        Calculo c;
        Roda(c, CalculaLancesAdjacentes3Vigas, QStringLiteral("711"), QStringLiteral("0"), caso.respostas);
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

} // namespace
