#include "comum/Ambiente.h"
#include "geometry/ModuleCALC_GEOMETRIA.h"
#include "model/ModuleVAR.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace ModuleCALC_GEOMETRIA;

struct Entrada {
    const char* codigo;
    std::vector<double> comprimentos;
    double lvt = 2.80, lx = 1.20, h = 10, ei = 17, ef = 30;
    float ndp = 0;
};

// Solves from fresh zeros, as the first run of a session.
void resolve(const Entrada& e)
{
    ModeloEscada = {};
    const QString codigo = QString::fromLatin1(e.codigo);
    ModeloEscada.CodigoConcepcao = codigo;
    ModeloEscada.TIP1 = codigo.mid(0, 1);
    ModeloEscada.TIP2 = codigo.mid(1, 1);
    ModeloEscada.TIP3 = codigo.mid(2, 1);
    ModeloEscada.NDP = e.ndp;
    double ly[5] = {};
    for (size_t i = 0; i < e.comprimentos.size(); ++i)
        ly[i + 1] = e.comprimentos[i];
    PreparaModelo(e.lvt, e.h, e.lx, ly);
    CalculaLances({e.ei, e.ef});
}

QString linha(int i)
{
    const TextosLance t = TextosPainel(i);
    return QStringList {t.LV, t.LH, t.LP, t.HM, t.ALFA, t.E, t.S, t.N}.join(QStringLiteral(" | "));
}

TEST(GeometriaLances, ExemplosResolvidos)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const char* nome;
        Entrada entrada;
        int lance;
        const char* esperado; // Lv | Lh | Lp | hm | alfa | e | s | n; "*" where the example says nothing
    };
    const Caso casos[] = {
        {"sem patamar", {"000", {4.00}}, 1, "2.8 | 4 | 1.2 | 21.28 | 33.16 | 18.67 | 28.57 | 15"},
        {"sem patamar, lance ausente", {"000", {4.00}}, 2, "0 | 0 | 1.2 | 0 | 0 | 0 | 0 | 1"},
        {"com patamar", {"010", {5.20}, 2.80, 1.20, 12}, 1, "2.8 | 4 | 1.2 | 23.67 | 33.16 | 18.67 | 28.57 | 15"},
        {"L, lance 1", {"020", {3.00, 2.00}}, 1, "1.33 | 1.8 | 1.2 | 21.3 | 32.28 | 18.95 | 30 | 7"},
        {"L, lance 2", {"020", {3.00, 2.00}}, 2, "1.47 | 2 | 1.2 | 21.11 | 32.81 | 18.42 | 28.57 | 8"},
        {"L com um degrau no patamar, lance 1", {"020", {3.00, 2.00}, 2.80, 1.20, 10, 17, 30, 1}, 1,
            "1.33 | 1.8 | 1.2 | 21.3 | 32.28 | 18.95 | 30 | 7"},
        {"L com um degrau no patamar, lance 2", {"020", {3.00, 2.00}, 2.80, 1.20, 10, 17, 30, 1}, 2,
            "1.28 | 2 | 1.2 | 20.59 | 28.83 | 18.35 | 33.33 | 7"},
        {"adjacentes, lance 1", {"050", {3.00, 3.20}}, 1, "1.33 | 1.8 | 1.2 | 21.3 | 32.28 | 18.95 | 30 | 7"},
        {"adjacentes, lance 2", {"050", {3.00, 3.20}}, 2, "1.47 | 2 | 1.2 | 21.11 | 32.81 | 18.42 | 28.57 | 8"},
        {"rampa em L, lance 1", {"120", {3.00, 2.00}}, 1, "1.33 | 1.8 | 1.2 | 10 | 36.39 | 0 | 0 | 1"},
        {"rampa em L, lance 2", {"120", {3.00, 2.00}}, 2, "1.47 | 2 | 1.2 | 10 | 36.39 | 0 | 0 | 1"},
        {"rampa em L, lance ausente", {"120", {3.00, 2.00}}, 4, "0 | 0 | 1.2 | 10 | 0 | 0 | 0 | 1"},
        {"precisão simples", {"000", {4.00}, 2.80, 1.20, 10, 10}, 1, "2.8 | 4 | 1.2 | * | * | 11.67 | 17.39 | 24"},
        {"piso com correção", {"000", {3.00}, 2.00, 1.20, 10, 18}, 1, "2 | 3 | 1.2 | * | * | 20 | 33.33 | 10"},
        {"piso sem correção", {"000", {3.00}, 2.00, 1.20, 10, 19}, 1, "2 | 3 | 1.2 | * | * | 20 | 37.5 | 10"},
        {"espelho acima do máximo", {"000", {4.00}, 2.80, 1.20, 10, 28}, 1, "2.8 | 4 | 1.2 | * | * | 31.11 | 50 | 9"},
        {"U, lance curto", {"030", {3.00, 1.30, 2.00}}, 2, "0.07 | 0.1 | 1.2 | * | -47.26 | 18 | -6.25 | 2"},
        {"U, lance 1", {"030", {3.00, 1.30, 2.00}}, 1, "* | 1.8 | 1.2 | * | * | 18.46 | 30 | 7"},
        {"U, lance 3", {"030", {3.00, 1.30, 2.00}}, 3, "* | 2 | 1.2 | * | * | 20.51 | 33.33 | 7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        resolve(c.entrada);
        const QStringList obtido = linha(c.lance).split(QStringLiteral(" | "));
        const QStringList esperado = QString::fromUtf8(c.esperado).split(QStringLiteral(" | "));
        for (int k = 0; k < esperado.size(); ++k) {
            if (esperado[k] != QLatin1String("*")) {
                EXPECT_EQ(obtido[k].toStdString(), esperado[k].toStdString()) << "campo " << k;
            }
        }
    }
    resolve({"020", {3.00, 2.00}, 2.80, 1.20, 10, 17, 30, 1});
    EXPECT_EQ(TextoDegrausPatamar(), QStringLiteral("1"));
}

TEST(GeometriaLances, SegundaRodadaDaOMesmoPainel)
{
    ComLocale l(LocalePonto());
    resolve({"020", {3.00, 2.00}});
    const QString antes = linha(1) + linha(2);
    CalculaLances({17, 30});
    EXPECT_EQ(linha(1) + linha(2), antes);
}

// Data that give values that are no number are solved all the same and said so; the panel shows such a value as
// one that is no number.
TEST(GeometriaLances, DadosQueNaoDaoNumeroSaoRecusados)
{
    ComLocale l(LocalePonto());
    // A single flight with landing whose typed length equals the width: no horizontal length.
    resolve({"010", {1.20}});
    EXPECT_FALSE(CalculaLances({17, 30}));
    EXPECT_EQ(linha(1),
        QStringList({SemNumero, "0", "1.2", SemNumero, SemNumero, SemNumero, SemNumero, SemNumero})
            .join(QStringLiteral(" | ")));
    // Flight 1 of this L stair holds exactly two risers of 11 cm: its tread divides by zero.
    resolve({"020", {1.55, 2.50}, 1.22, 1.00, 10, 10});
    EXPECT_FALSE(CalculaLances({10, 30}));
    EXPECT_EQ(TextosPainel(1).S, SemNumero);
    EXPECT_EQ(TextosPainel(1).N, QStringLiteral("2"));
    resolve({"010", {5.20}});
    EXPECT_TRUE(CalculaLances({17, 30}));
}

// A ramp computes no steps: the riser and tread a refused stair left in the model are not its own.
TEST(GeometriaLances, RampaNaoHerdaARecusaDaEscada)
{
    // Flight 1 of this L stair holds exactly two risers of 11 cm: its tread divides by zero.
    resolve({"020", {1.55, 2.50}, 1.22, 1.00, 10, 10});
    ASSERT_FALSE(CalculaLances({10, 30}));
    ModeloEscada.CodigoConcepcao = QStringLiteral("120");
    ModeloEscada.TIP1 = QStringLiteral("1");
    const double ly[5] = {0, 1.55, 2.50};
    PreparaModelo(1.22, 10, 1.00, ly);
    EXPECT_TRUE(CalculaLances({10, 30}));
}

} // namespace
