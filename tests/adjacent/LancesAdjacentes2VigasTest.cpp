#include "analysis/adjacent/LancesAdjacentes2Vigas.h"

#include "adjacent/Adjacentes.h"
#include "analysis/adjacent/LancesAdjacentes5Vigas.h"
#include "comum/Ambiente.h"

#include <gtest/gtest.h>

namespace {

// Fields written by a flight in order: values 1, 3, 2, then areas and lengths when complete.
QStringList CamposLance(int k, bool completa)
{
    QStringList r;
    for (int j : {1, 3, 2})
        r << QStringLiteral("tsRESREAMOMVAL%1%2").arg(k).arg(j);
    if (completa) {
        for (const char* c : {"tsRESARMAS", "tsRESARMCOMP"})
            for (int p = 1; p <= 3; ++p)
                r << QStringLiteral("%1%2%3").arg(QLatin1String(c)).arg(k).arg(p);
    }
    return r;
}

// Up to the element where the run stopped (0: none).
QStringList Todas(int ate = 0)
{
    QStringList r = CamposLance(1, ate != 1);
    if (ate == 1)
        return r;
    r += CamposLance(3, ate != 3);
    if (ate == 3)
        return r;
    r << "tsRESREAMOMVAL21"
      << "tsRESREAMOMVAL22"
      << "tsRESREAMOMVAL24"
      << "tsRESREAMOMVAL23";
    if (ate != 2)
        r << "tsRESARMAS21"
          << "tsRESARMAS22"
          << "tsRESARMCOMP21"
          << "tsRESARMCOMP22";
    return r;
}

// q = 100, flights 2.40 x 1.80 (L = 3 m), LX = LP1 = 1.30: 100 x (3 + 1.3) + 100 x 1.3 / 2 on the
// beam; flight 1 takes the side cantilever 84.50 over 40.51, flight 2 does not compare.
TEST(LancesAdjacentes2Vigas, ExemploEscadaERampa)
{
    ComLocale l(LocaleVirgula());
    Calculo escada, rampa;
    for (auto [codigo, c] : {std::pair {"052", &escada}, std::pair {"152", &rampa}}) {
        SCOPED_TRACE(codigo);
        Escada(codigo, 1.3f);
        Lance(1, 2.4f, 1.8f, 1.3f, 0.13f);
        Lance(2, 2.4f, 1.8f, 1.3f, 0.13f);
        Roda(*c, CalculaLancesAdjacentes2Vigas, QStringLiteral("100"), QStringLiteral("0"));
        EXPECT_EQ(c->resposta, 0);
        EXPECT_TRUE(Roteiro().caixas.empty());
        EXPECT_EQ(Escritos(c->folha), Todas());
        const QMap<QString, QString> esperado {
            {"tsRESREAMOMVAL11", "495"},
            {"tsRESREAMOMVAL12", "72"},
            {"tsRESREAMOMVAL13", "84,5"},
            {"tsRESREAMOMVAL31", "495"},
            {"tsRESREAMOMVAL32", "72"},
            {"tsRESREAMOMVAL33", "40,51"},
            // The plate 1.3 x 2.6 at the ratio 0.5: M2 = 338 / 25.9, M1 = 338 / 17.
            {"tsRESREAMOMVAL21", "65"},
            {"tsRESREAMOMVAL22", "65"},
            {"tsRESREAMOMVAL23", "13,05"},
            {"tsRESREAMOMVAL24", "19,88"},
            {"tsRESARMCOMP21", "260"},
            {"tsRESARMCOMP22", "130"},
        };
        for (auto it = esperado.begin(); it != esperado.end(); ++it)
            EXPECT_EQ(c->folha.Texto(it.key()), it.value()) << it.key().toStdString();
        for (const char* campo : {"tsRESREAMOMVAL14", "tsRESREAMOMVAL34", "tsRESARMAS23", "tsRESARMCOMP23"})
            EXPECT_FALSE(c->folha.textos.contains(QLatin1String(campo))) << campo;
        EXPECT_FALSE(c->folha.listas.contains(QStringLiteral("tsRESARMNB23")));
    }
    EXPECT_EQ(rampa.folha.textos, escada.folha.textos);
    EXPECT_EQ(rampa.folha.listas, escada.folha.listas);
}

// Against the strip of the five-beam scheme on the same flight: the moments trade places, so do the
// steel areas and bar lists of positions 1 and 2; distribution steel and bar lengths are the same.
// Flight 1 too when the 1/14.22 moment is the larger (LX 0.80 below 2.40 x (2 / 14.22)^0.5).
TEST(LancesAdjacentes2Vigas, LancesContraAFaixa)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const char* nome;
        float LX;
        QList<int> linhas;
    };
    const Caso casos[] = {{"LX 1.20", 1.2f, {3}}, {"LX 0.80", 0.8f, {1, 3}}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Calculo c, ref;
        Prepara("052", caso.LX, 0.2f, 0.2f);
        Roda(c, CalculaLancesAdjacentes2Vigas, QStringLiteral("711"), QStringLiteral("0.2"));
        Prepara("050", caso.LX, 0.2f, 0.2f);
        Roda(ref, CalculaLancesAdjacentes5Vigas, QStringLiteral("711"), QStringLiteral("0.2"));
        for (int k : caso.linhas) {
            SCOPED_TRACE(k);
            const QMap<QString, QString> a = Linha(c.folha, k), b = Linha(ref.folha, k);
            EXPECT_EQ(a.value("tsRESREAMOMVAL2"), b.value("tsRESREAMOMVAL4"));
            EXPECT_EQ(a.value("tsRESREAMOMVAL3"), b.value("tsRESREAMOMVAL3"));
            for (const char* s : {"tsRESARMAS", "tsRESARMNB", "tsRESARMFI", "tsRESARMESP"}) {
                const QString n = QLatin1String(s);
                for (const char* marca : {"", "#"}) {
                    EXPECT_EQ(a.value(n + "1" + marca), b.value(n + "2" + marca)) << s;
                    EXPECT_EQ(a.value(n + "2" + marca), b.value(n + "1" + marca)) << s;
                    EXPECT_EQ(a.value(n + "3" + marca), b.value(n + "3" + marca)) << s;
                }
            }
            for (const char* comp : {"tsRESARMCOMP1", "tsRESARMCOMP2", "tsRESARMCOMP3"})
                EXPECT_EQ(a.value(comp), b.value(comp));
        }
        // Flight 1 at LX 1.20 designs the side cantilever 711 x 1.44 / 2.
        if (caso.LX > 1) {
            EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL13"), QStringLiteral("511.92"));
        }
    }
}

TEST(LancesAdjacentes2Vigas, ValoresDoPatamar)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const char* nome;
        const char* q;
        float LX;
        const char* SL;
        const char* R; // VAL21 and VAL22
        const char* M2; // VAL23
        const char* M1; // VAL24
        const char* As1;
        const char* As2;
        const char* comp1;
        const char* comp2;
        const char* NB2;
    };
    const Caso casos[] = {
        {"SL 0", "711", 1.2f, "0", "426.6", "79.06", "120.45", "1.8", "1.8", "240", "120", "4 4 4"},
        // Spans 1.2 by 4.9: ratio below 0.25, the last row of the table.
        {"razão abaixo de 0,25", "711", 1.2f, "2.5", "426.6", "124.06", "132.72", "1.8", "1.8", "490", "120", ""},
        // Position 1 designs M2 at the minimum, position 2 M1 above it.
        {"acima do mínimo", "2000", 2.0f, "0", "2000", "617.76", "941.18", "1.8", "2.67", "400", "200", "4 4 4"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Prepara("052", caso.LX, 0.4f, 0.4f);
        Calculo c;
        Roda(c, CalculaLancesAdjacentes2Vigas, QString::fromLatin1(caso.q), QString::fromLatin1(caso.SL));
        EXPECT_EQ(c.resposta, 0);
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL21"), QString::fromLatin1(caso.R));
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL22"), QString::fromLatin1(caso.R));
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL23"), QString::fromLatin1(caso.M2));
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL24"), QString::fromLatin1(caso.M1));
        EXPECT_EQ(c.folha.Texto("tsRESARMAS21"), QString::fromLatin1(caso.As1));
        EXPECT_EQ(c.folha.Texto("tsRESARMAS22"), QString::fromLatin1(caso.As2));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP21"), QString::fromLatin1(caso.comp1));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP22"), QString::fromLatin1(caso.comp2));
        if (*caso.NB2) {
            EXPECT_EQ(c.folha.listas.value("tsRESARMNB22").join(' '), QString::fromLatin1(caso.NB2));
        }
    }
}

TEST(LancesAdjacentes2Vigas, Perguntas)
{
    ComLocale l(LocalePonto());
    // 7 cm is below the minimum of 8 cm.
    const float fina = 0.07f, boa = 0.13f;
    const QString L1 = Pergunta(1), L2 = Pergunta(2);
    const QString P = EtapasElemento::LinhaPatamar() + QChar(13)
        + QStringLiteral("Deseja calcular os esforços novamente com a nova espessura calculada ?");
    struct Caso {
        const char* nome;
        const char* codigo;
        float hm1, hm2;
        std::initializer_list<int> respostas;
        int resposta;
        QStringList perguntas;
        QStringList escritos;
    };
    const Caso casos[] = {
        // HM1 is back at 7 cm for the landing, which asks again.
        {"1º Não", "052", fina, boa, {Nao, Nao}, Nao, {L1, P}, Todas()},
        {"1º Não, patamar Sim", "152", fina, boa, {Nao, Sim}, Sim, {L1, P}, Todas(2)},
        {"1º Sim", "052", fina, fina, {Sim}, Sim, {L1}, Todas(1)},
        {"2º Sim", "152", boa, fina, {Sim}, Sim, {L2}, Todas(3)},
        {"2º Não", "052", boa, fina, {Nao}, Nao, {L2}, Todas()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Prepara(caso.codigo, 1.2f, caso.hm1, caso.hm2);
        Calculo c;
        Roda(c, CalculaLancesAdjacentes2Vigas, QStringLiteral("711"), QStringLiteral("0"), caso.respostas);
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
