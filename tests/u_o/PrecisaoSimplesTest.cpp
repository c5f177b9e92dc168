#include "analysis/adjacent/LancesAdjacentes2Vigas.h"
#include "analysis/core/EmL3Vigas.h"
#include "analysis/core/EmL4Vigas.h"
#include "analysis/u_o/EmU5Vigas.h"
#include "comum/Ambiente.h"
#include "u_o/Linhas.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every flight LH x LV on a landing of the width, mean thickness 30 cm: no question under q 500.
void LancesIguais(const char* codigo, float LX, float LH, float LV)
{
    Escada(codigo, LX);
    for (int k = 1; k <= 2; ++k)
        Lance(k, LH, LV, LX, 0.3f);
    Lance(3, LH, LV, LX, 0.3f);
}

// Values the schemes hold in single precision show the reading of their 7 digits; the others
// keep the reading of their 15.
TEST(PrecisaoSimples, ValoresDosEsquemas)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const char* precisao;
        const char* codigo;
        float LX, LH, LV;
        const char* campo;
        const char* texto;
    };
    // L = 2.5612497 under q 500: the upper reaction 1280.6248549 is held as 1280.6248779.
    const Caso casos[] = {
        {"reação superior da faixa em precisão simples", "030", 1.2f, 1.6f, 2.0f, "tsRESREAMOMVAL12", "1280.63"},
        {"idem, 3º lance", "030", 1.2f, 1.6f, 2.0f, "tsRESREAMOMVAL32", "1280.63"},
        {"reação superior do 1º lance do L em dupla precisão", "020", 1.2f, 1.6f, 2.0f, "tsRESREAMOMVAL12", "1280.62"},
        {"reação superior do 2º lance do L também em dupla precisão", "020", 1.2f, 1.6f, 2.0f, "tsRESREAMOMVAL22",
            "1280.62"},
        {"idem, L com 3 vigas", "021", 1.2f, 1.6f, 2.0f, "tsRESREAMOMVAL22", "1280.62"},
        // q LX² / 2 = 255.0249952 is held as 255.0249939.
        {"momento positivo do 1º lance adjacente em precisão simples", "052", 1.01f, 1.5f, 1.0f, "tsRESREAMOMVAL13",
            "255.03"},
        // 1997.7249514 in double; with the second reaction as a Single, 1997.7250113.
        {"apoio do lance adjacente somando a segunda reação em precisão simples", "052", 1.2f, 1.9f, 1.1f,
            "tsRESREAMOMVAL11", "1997.73"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.precisao);
        LancesIguais(caso.codigo, caso.LX, caso.LH, caso.LV);
        Calculo c;
        Calcula(c, QStringLiteral("500"));
        EXPECT_EQ(c.resposta, 0);
        EXPECT_EQ(c.folha.Texto(caso.campo).toStdString(), std::string(caso.texto)) << caso.campo;
    }
}

// The new thickness after a Yes undoes the mean thickness with the arctangent and cosine of a
// double: (0.1884998 - 0.08) x cos(atn(0.16 / 0.29)) x 100 = 9.49999995 cm, whole 9, plus 1.
TEST(PrecisaoSimples, NovaEspessuraComOAnguloEmDuplaPrecisao)
{
    Escada("010");
    Lance(1, 4, 2.5f, 1.2f, 0.1f);
    ModeloEscada.S[1] = 0.29f;
    Calculo c;
    Calcula(c, QStringLiteral("2951.59"), {Mensagens::Sim}); // negative moment 5903.18
    EXPECT_EQ(c.resposta, Mensagens::Sim);
    EXPECT_EQ(c.nova, QStringLiteral("10"));
}

// ---- The grid: every value and area of the strip rows, against the formulas worked out here.

// Cents of a plain decimal text, halves away from zero, read from its digits.
long long Centavos(const std::string& t)
{
    const bool negativo = t[0] == '-';
    size_t i = negativo ? 1 : 0;
    long long inteiro = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
        inteiro = inteiro * 10 + (t[i] - '0');
    int d[3] = {};
    if (i < t.size() && t[i] == '.')
        for (int k = 0, j = int(i) + 1; k < 3 && j < int(t.size()); ++k, ++j)
            d[k] = t[j] - '0';
    const long long c = inteiro * 100 + d[0] * 10 + d[1] + (d[2] >= 5 ? 1 : 0);
    return negativo ? -c : c;
}

std::string Texto(double v, int digitos)
{
    char t[64];
    std::snprintf(t, sizeof t, "%.*g", digitos, v);
    EXPECT_EQ(std::string(t).find('e'), std::string::npos) << t;
    return t;
}

// A value of the precision that holds it, to two decimals: a float from 7 digits, a double from 15.
long long Centavos(float v)
{
    return Centavos(Texto(v, 7));
}
long long Centavos(double v)
{
    return Centavos(Texto(v, 15));
}

// The text a field shows for cents, point as separator, no trailing zeros.
std::string TextoDosCentavos(long long c)
{
    const long long a = c < 0 ? -c : c;
    std::string t = (c < 0 ? "-" : "") + std::to_string(a / 100);
    if (a % 100 != 0) {
        t += '.' + std::to_string(a % 100 / 10);
        if (a % 10 != 0)
            t += std::to_string(a % 10);
    }
    return t;
}

// The steel area for the moment M on the mean thickness HM (m), example settings: 0 when the
// section cannot carry M, else at least 0.15 % of the depth.
float Area(double M, float HM)
{
    const float d = HM * 100;
    const double fcd = 150 / double(1.4f), fyd = 5000 / double(1.15f);
    const double u = double(1.4f) * M / (0.425 * fcd * d * d);
    if (!(float(1 - u) > 0))
        return 0;
    const double xi = (1 - std::sqrt(1 - u)) / 0.8;
    const float As = float(0.68 * xi * 100 * d * fcd / fyd);
    const double minima = double(0.15f) / 100 * 100 * d;
    return minima > As ? float(minima) : As;
}

struct Geometria {
    float LH, LV, LX, HM;
};

// The strip's two reactions under q on the landing LX.
std::pair<double, double> Reacoes(double q, const Geometria& g)
{
    const double L = std::sqrt(double(g.LH) * g.LH + double(g.LV) * g.LV);
    const double W = q * L + q * g.LX;
    return {W * g.LX / (L + g.LX), W * L / (L + g.LX)};
}

// Cents of the expected values 1-4 and areas 1-3 of one strip row under q. superiorSimples: the
// upper reaction is a Single; positivaInteira: area 1 designs value 3 in whole kgfm; adjacente:
// the row of flight 1 or 2 of adjacent flights on two beams.
struct Linha {
    long long valor[5];
    long long area[4];
};
Linha Esperada(double q, const Geometria& g, bool superiorSimples, bool positivaInteira, int adjacente)
{
    Linha r {};
    const auto [R1, R2] = Reacoes(q, g);
    const double LH2 = double(g.LH) * g.LH, LX2 = double(g.LX) * g.LX;
    double M1, M2; // the moments of areas 1 and 2, as shown
    if (adjacente) {
        r.valor[1] = Centavos(R1 + double(float(R2)) + q * g.LX / 2);
        r.valor[2] = Centavos(q * LH2 / 8);
        const double Mp = q * LH2 / 14.22, Mc = q * LX2 / 2;
        r.valor[3] = adjacente == 1 ? Centavos(float(Mc > Mp ? Mc : Mp)) : Centavos(Mp);
        M1 = r.valor[2] / 100.0;
        M2 = r.valor[3] / 100.0;
    } else {
        r.valor[1] = Centavos(R1);
        r.valor[2] = superiorSimples ? Centavos(float(R2)) : Centavos(R2);
        r.valor[3] = Centavos(q * LH2 / 14.22);
        r.valor[4] = Centavos(q * LH2 / 8);
        M1 = positivaInteira ? double((r.valor[3] + 50) / 100) : r.valor[3] / 100.0;
        M2 = r.valor[4] / 100.0;
    }
    r.area[1] = Centavos(Area(M1, g.HM));
    r.area[2] = Centavos(Area(M2, g.HM));
    const double A5 = r.area[2] / 100.0 / 5;
    r.area[3] = Centavos(float(0.9 > A5 ? 0.9 : A5));
    return r;
}

// Rows of the U stair on five beams (every upper reaction a Single), of the L stair on four
// beams (both upper reactions in double, flight 2 designing its positive steel for whole kgfm)
// and of the flights of adjacent flights on two beams, over a few thousand geometries.
TEST(PrecisaoSimples, GradeDasFaixas)
{
    ComLocale l(LocalePonto());
    std::vector<Geometria> grade;
    for (int lh = 80; lh <= 395; lh += 15)
        for (int lv = 50; lv <= 245; lv += 15)
            for (int lx : {101, 120, 137, 154})
                grade.push_back({lh / 100.0f, lv / 100.0f, lx / 100.0f, (lh % 2 ? 13 : 21) / 100.0f});
    const char* cargas[] = {"347.83", "500", "711.37", "1023.45"};
    struct Esquema {
        const char* codigo;
        int (*calcula)(EtapasElemento&);
        std::vector<int> linhas; // the row of each flight
    };
    const Esquema esquemas[] = {
        {"030", CalculaEmU5Vigas, {1, 2, 3}},
        {"020", CalculaEmL4Vigas, {1, 2}},
        {"052", CalculaLancesAdjacentes2Vigas, {1, 3}},
    };
    int linhas = 0, divergentes = 0;
    for (const Esquema& esquema : esquemas) {
        const size_t n = esquema.linhas.size();
        for (size_t i = 0; i + n <= grade.size(); i += n) {
            const char* carga = cargas[i / n % 4];
            // The flights of one run share the width.
            const float LX = grade[i].LX;
            Escada(esquema.codigo, LX);
            for (size_t f = 0; f < n; ++f)
                Lance(int(f + 1), grade[i + f].LH, grade[i + f].LV, LX, grade[i + f].HM);
            Calculo c;
            Calcula(c, esquema.calcula, QString::fromLatin1(carga));
            const double q = std::stod(carga);
            for (size_t f = 0; f < n; ++f) {
                const int k = esquema.linhas[f];
                const Geometria g {grade[i + f].LH, grade[i + f].LV, LX, grade[i + f].HM};
                const bool simples = esquema.codigo[1] != '2';
                const bool inteira = esquema.codigo[1] == '2' && f == 1;
                const int adjacente = esquema.codigo[1] == '5' ? int(f + 1) : 0;
                const Linha e = Esperada(q, g, simples, inteira, adjacente);
                const std::string onde = std::string(esquema.codigo) + " q " + carga + " LH " + std::to_string(g.LH)
                    + " LV " + std::to_string(g.LV) + " LX " + std::to_string(g.LX);
                for (int j = 1; j <= (adjacente ? 3 : 4); ++j)
                    EXPECT_EQ(c.folha.Texto(Val(k, j)).toStdString(), TextoDosCentavos(e.valor[j]))
                        << onde << " valor " << k << j;
                for (int p = 1; p <= 3; ++p)
                    EXPECT_EQ(c.folha.Texto(QStringLiteral("tsRESARMAS%1%2").arg(k).arg(p)).toStdString(),
                        TextoDosCentavos(e.area[p]))
                        << onde << " área " << k << p;
                ++linhas;
                // The grid must hold upper reactions whose 7 digits read another cent than their 15.
                const double R2 = Reacoes(q, g).second;
                divergentes += Centavos(float(R2)) != Centavos(R2);
            }
        }
    }
    EXPECT_GT(linhas, 3000);
    EXPECT_GT(divergentes, 10);
}

// The L stair on three beams: flight 2's strip holds its upper reaction in double as flight 1's
// strip of the four-beam stair does, and its lower beam adds the plate's edge as shown.
TEST(PrecisaoSimples, GradeDoLEm3Vigas)
{
    ComLocale l(LocalePonto());
    const char* cargas[] = {"347.83", "500", "711.37", "1023.45"};
    int linhas = 0, divergentes = 0;
    for (int lh = 80; lh <= 395; lh += 15)
        for (int lv = 50; lv <= 245; lv += 15)
            for (int lx : {101, 120, 137, 154}) {
                const char* carga = cargas[linhas % 4];
                const Geometria g {lh / 100.0f, lv / 100.0f, lx / 100.0f, 0.3f};
                Escada("021", g.LX);
                Lance(1, 1.2f, 0.8f, g.LX, 0.3f);
                Lance(2, g.LH, g.LV, g.LX, g.HM);
                Calculo c;
                Calcula(c, CalculaEmL3Vigas, QString::fromLatin1(carga));
                const double q = std::stod(carga);
                const auto [A, B] = Reacoes(q, g);
                const std::string onde = std::string("q ") + carga + " LH " + std::to_string(g.LH) + " LV "
                    + std::to_string(g.LV) + " LX " + std::to_string(g.LX);
                const long long borda = Centavos(c.folha.Texto(Val(1, 1)).toStdString());
                EXPECT_EQ(c.folha.Texto(Val(2, 1)).toStdString(), TextoDosCentavos(Centavos(A + borda / 100.0)))
                    << onde;
                EXPECT_EQ(c.folha.Texto(Val(2, 2)).toStdString(), TextoDosCentavos(Centavos(B))) << onde;
                ++linhas;
                divergentes += Centavos(float(B)) != Centavos(B);
            }
    EXPECT_GT(linhas, 1000);
    EXPECT_GT(divergentes, 5);
}

} // namespace
