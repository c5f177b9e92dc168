#include "outputs/ui/FigurasResultados.h"

#include "controls/ui/Formas.h"
#include "model/TS_OBJ.h"
#include "outputs/EsquemasResultados.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace FigurasResultados;
using EsquemasResultados::Barra;

const char* const Esquemas[]
    = {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "30", "31", "32", "40", "41", "50", "51", "52"};

constexpr double Folga = 1e-6;

// Numbers unlike those at load, so that a name taken from another position shows.
QString Numero(int k, int p)
{
    return QString::number(10 * k + p);
}

// The face a position's label gives it: positive at the bottom, negative or upper at the top; a label with no
// sign leaves it to the table.
bool RotuloEmCima(const EsquemasResultados::Posicao& posicao)
{
    const QString papel = QString::fromUtf8(posicao.papel);
    if (papel.contains(QLatin1Char('+')))
        return false;
    if (papel.contains(QLatin1Char('-')) || papel.startsWith(QStringLiteral("As Superior")))
        return true;
    return EsquemasResultados::Superior(posicao.barra);
}

bool Curta(Barra b)
{
    return b == Barra::Curta || b == Barra::CurtaInferior;
}

bool AoLongo(Barra b)
{
    return b == Barra::AoLongo || b == Barra::AoLongoSuperior;
}

double DistanciaAoSegmento(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / l2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

double Distancia(QPointF p, const QPolygonF& linha)
{
    double d = linha.isEmpty() ? INFINITY : QLineF(p, linha.front()).length();
    for (qsizetype i = 1; i < linha.size(); ++i)
        d = std::min(d, DistanciaAoSegmento(p, linha[i - 1], linha[i]));
    return d;
}

// The least and the greatest of the points measured along `direcao`.
std::pair<double, double> Extremos(const QPolygonF& pontos, QPointF direcao)
{
    double a = INFINITY, b = -INFINITY;
    for (const QPointF& p : pontos) {
        a = std::min(a, QPointF::dotProduct(p, direcao));
        b = std::max(b, QPointF::dotProduct(p, direcao));
    }
    return {a, b};
}

// A row's strip in the plan, read from the plan alone: its flight (for the landing of the adjacent flights, the
// landing, along X) and the landings the row names, measured along its way up.
struct Faixa {
    QPointF sobe;
    double pe = 0, cabeca = 0; // the flight's ends
    double inicio = 0, fim = 0; // the strip's ends
    double de = 0, ate = 0; // across the flight
    bool patamarNoPe = false, patamarNaCabeca = false;

    double Ao(QPointF p) const { return QPointF::dotProduct(p, sobe); }
    std::pair<double, double> Ao(const QPolygonF& pontos) const { return Extremos(pontos, sobe); }
    std::pair<double, double> Atraves(const QPolygonF& pontos) const
    {
        return Extremos(pontos, QPointF(-sobe.y(), sobe.x()));
    }
};

Faixa FaixaNaPlanta(const Desenho::Forma& g, const EsquemasResultados::Linha& linha)
{
    const QRectF lance = linha.lance ? g.lances[linha.lance - 1].area : g.patamares.front();
    Faixa f;
    f.sobe = linha.lance ? g.lances[linha.lance - 1].sobe : Desenho::Leste;
    const QPolygonF cantos(lance);
    std::tie(f.pe, f.cabeca) = f.Ao(cantos);
    std::tie(f.de, f.ate) = f.Atraves(cantos);
    f.inicio = f.pe;
    f.fim = f.cabeca;
    for (const char* d = linha.lance ? linha.patamares : ""; *d; ++d) {
        const auto [a, b] = f.Ao(QPolygonF(g.patamares[*d - '1']));
        f.inicio = std::min(f.inicio, a);
        f.fim = std::max(f.fim, b);
        (a + b > f.pe + f.cabeca ? f.patamarNaCabeca : f.patamarNoPe) = true;
    }
    return f;
}

// The short bars lie by the landing at the head, or at the foot when only the foot has one.
bool CurtaNaCabeca(const Faixa& f)
{
    return f.patamarNaCabeca || !f.patamarNoPe;
}

const Colocacao::Barra* BarraDe(const Colocacao& c, int k, int p)
{
    const Colocacao::Barra* achada = nullptr;
    for (const Colocacao::Barra& b : c.barras)
        if (b.linha == k && b.posicao == p) {
            EXPECT_EQ(achada, nullptr) << "N" << k << p << " placed twice";
            achada = &b;
        }
    return achada;
}

const Colocacao::Viga* VigaDe(const Colocacao& c, char letra)
{
    const Colocacao::Viga* achada = nullptr;
    for (const Colocacao::Viga& v : c.vigas)
        if (v.letras.contains(QLatin1Char(letra))) {
            EXPECT_EQ(achada, nullptr) << letra << " placed twice";
            achada = &v;
        }
    return achada;
}

// The plan holds the beams its rows name and no other, each along its support line; every position's bars lie on
// the face of its label, in its row's strip, named by its own number, the short ones by the landing at the end
// the plan has it, the long ones over the whole strip.
TEST(FigurasResultados, PlantaComAsVigasDasLinhasEAsBarrasNaFaceDosRotulos)
{
    for (const char* esquema : Esquemas)
        for (const char* tipo : {"0", "1"}) {
            const QString codigo = QLatin1String(tipo) + QLatin1String(esquema);
            SCOPED_TRACE(codigo.toStdString());
            const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(codigo);
            ASSERT_NE(e, nullptr);
            const Desenho::Forma g = Desenho::Geometria(codigo.mid(1, 1).toInt());
            Colocacao c;
            ASSERT_FALSE(FiguraPlanta(codigo, Numero, &c).isNull());

            QString nomeadas;
            for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
                for (const char* a = e->linhas[k - 1].apoios; *a; ++a)
                    if (*a != EsquemasResultados::NaEscada && !nomeadas.contains(QLatin1Char(*a)))
                        nomeadas += QLatin1Char(*a);
            EXPECT_EQ(c.vigas.size(), std::size_t(nomeadas.size()));
            for (const QChar letra : nomeadas) {
                const Colocacao::Viga* v = VigaDe(c, char(letra.unicode()));
                ASSERT_NE(v, nullptr) << char(letra.unicode());
                const auto apoio = std::find_if(g.apoios.begin(), g.apoios.end(),
                    [&](const Desenho::Apoio& a) { return a.letra == letra.unicode(); });
                ASSERT_NE(apoio, g.apoios.end());
                EXPECT_TRUE(v->area.contains(apoio->eixo.p1()) && v->area.contains(apoio->eixo.p2()))
                    << char(letra.unicode());
            }

            std::size_t posicoes = 0;
            for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k) {
                const EsquemasResultados::Linha& linha = e->linhas[k - 1];
                const Faixa f = FaixaNaPlanta(g, linha);
                for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p, ++posicoes) {
                    SCOPED_TRACE(QStringLiteral("linha %1 posição %2").arg(k).arg(p).toStdString());
                    const EsquemasResultados::Posicao& posicao = linha.elemento->posicoes[p - 1];
                    const Colocacao::Barra* b = BarraDe(c, k, p);
                    ASSERT_NE(b, nullptr);
                    EXPECT_EQ(b->tracejada, RotuloEmCima(posicao));
                    EXPECT_EQ(b->nome, QStringLiteral("N") + Numero(k, p));
                    EXPECT_LT(Distancia(b->ondeNome, b->pontos), Folga);
                    ASSERT_GE(b->pontos.size(), 2);
                    // In the strip, past its ends by no more than the beams under them.
                    const auto [de, ate] = f.Ao(b->pontos);
                    const auto [lado0, lado1] = f.Atraves(b->pontos);
                    EXPECT_GE(de, f.inicio - 0.1);
                    EXPECT_LE(ate, f.fim + 0.1);
                    EXPECT_GE(lado0, f.de);
                    EXPECT_LE(lado1, f.ate);
                    if (AoLongo(posicao.barra) || posicao.barra == Barra::PatamarX) {
                        EXPECT_LT(de, f.inicio);
                        EXPECT_GT(ate, f.fim);
                    } else if (Curta(posicao.barra)) {
                        const double meio = (f.pe + f.cabeca) / 2;
                        if (CurtaNaCabeca(f)) {
                            EXPECT_GT(ate, f.fim);
                            EXPECT_GT(de, meio);
                        } else {
                            EXPECT_LT(de, f.inicio);
                            EXPECT_LT(ate, meio);
                        }
                    } else {
                        // Across the flight, or along the flights in the landing's gap.
                        EXPECT_GT(de, f.pe);
                        EXPECT_LT(ate, f.cabeca);
                        EXPECT_NEAR(de, ate, Folga);
                    }
                }
            }
            EXPECT_EQ(c.barras.size(), posicoes);
        }
}

// Where the plan puts a beam of the row, seen along the row's strip.
enum class Lugar { PontaInferior, Pe, Cabeca, PontaSuperior, Lateral, Fora };

Lugar LugarNaPlanta(const Faixa& f, const QLineF& eixo)
{
    if (std::abs(QPointF::dotProduct(eixo.p2() - eixo.p1(), f.sobe)) > Folga)
        return Lugar::Lateral;
    const double u = f.Ao(eixo.p1());
    const std::pair<double, Lugar> lugares[] = {
        {f.inicio, Lugar::PontaInferior}, {f.fim, Lugar::PontaSuperior}, {f.pe, Lugar::Pe}, {f.cabeca, Lugar::Cabeca}};
    for (const auto& [onde, lugar] : lugares)
        if (std::abs(u - onde) < Folga)
            return lugar;
    return Lugar::Fora;
}

// Each row's profile: the landings at the ends of its strip where the plan has them; each beam the row names at
// the place the plan has it, and on the side its value's meaning says (lower, upper, along the side); the bars on
// their labels' faces, named by their own numbers, the short ones over the landing's end, the long ones from end to
// end.
TEST(FigurasResultados, PerfilComAsVigasEOsPatamaresDaPlantaEAsBarrasNaFaceDosRotulos)
{
    for (const char* esquema : Esquemas)
        for (const char* tipo : {"0", "1"}) {
            const QString codigo = QLatin1String(tipo) + QLatin1String(esquema);
            const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(codigo);
            ASSERT_NE(e, nullptr) << codigo.toStdString();
            const Desenho::Forma g = Desenho::Geometria(codigo.mid(1, 1).toInt());
            for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k) {
                SCOPED_TRACE(QStringLiteral("%1 linha %2").arg(codigo).arg(k).toStdString());
                const EsquemasResultados::Linha& linha = e->linhas[k - 1];
                const Faixa f = FaixaNaPlanta(g, linha);
                Colocacao c;
                ASSERT_FALSE(FiguraPerfil(codigo, k, Numero, &c).isNull());
                ASSERT_LT(c.inicio, 0);
                ASSERT_LT(c.corrida, c.fim);
                EXPECT_EQ(c.patamarNoPe, f.patamarNoPe);
                EXPECT_EQ(c.patamarNaCabeca, f.patamarNaCabeca);

                QString nomeadas;
                for (int j = 1; linha.apoios[j - 1]; ++j) {
                    const char letra = linha.apoios[j - 1];
                    if (letra == EsquemasResultados::NaEscada)
                        continue;
                    nomeadas += QLatin1Char(letra);
                    SCOPED_TRACE(letra);
                    const auto apoio = std::find_if(
                        g.apoios.begin(), g.apoios.end(), [&](const Desenho::Apoio& a) { return a.letra == letra; });
                    ASSERT_NE(apoio, g.apoios.end());
                    const Colocacao::Viga* v = VigaDe(c, letra);
                    ASSERT_NE(v, nullptr);
                    const QRectF r = v->area.boundingRect();
                    const Lugar lugar = LugarNaPlanta(f, apoio->eixo);
                    EXPECT_EQ(v->atras, lugar == Lugar::Lateral);
                    switch (lugar) {
                    case Lugar::PontaInferior:
                        EXPECT_NEAR(r.left(), c.inicio, Folga);
                        break;
                    case Lugar::PontaSuperior:
                        EXPECT_NEAR(r.right(), c.fim, Folga);
                        break;
                    case Lugar::Pe:
                        EXPECT_TRUE(r.left() < 0 && r.right() > 0);
                        break;
                    case Lugar::Cabeca:
                        EXPECT_TRUE(r.left() < c.corrida && r.right() > c.corrida);
                        break;
                    case Lugar::Lateral:
                        EXPECT_NEAR(r.left(), c.inicio, Folga);
                        EXPECT_NEAR(r.right(), c.fim, Folga);
                        break;
                    case Lugar::Fora:
                        ADD_FAILURE() << "a beam of the row off its strip";
                        break;
                    }
                    // The value it carries says where it is.
                    const QString titulo = QString::fromUtf8(linha.elemento->valores[j - 1].titulo);
                    SCOPED_TRACE(titulo.toStdString());
                    const bool noPe = r.center().x() < c.corrida / 2;
                    if (titulo.contains(QStringLiteral("Inferior")) || titulo.contains(QStringLiteral("Esquerda"))) {
                        EXPECT_TRUE(!v->atras && noPe);
                    } else if (titulo.contains(QStringLiteral("Superior"))
                        || titulo.contains(QStringLiteral("Direita"))) {
                        EXPECT_TRUE(!v->atras && !noPe);
                    } else if (titulo.contains(QStringLiteral("Lateral")) || titulo.contains(QStringLiteral("Engaste"))
                        || titulo.contains(QStringLiteral("do Patamar"))) {
                        EXPECT_TRUE(v->atras);
                    }
                }
                for (const Colocacao::Viga& v : c.vigas) {
                    EXPECT_FALSE(v.letras.isEmpty());
                    for (const QChar l : v.letras)
                        EXPECT_TRUE(nomeadas.contains(l)) << v.letras.toStdString();
                }

                const int posicoes = TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k));
                EXPECT_EQ(c.barras.size(), std::size_t(posicoes));
                for (int p = 1; p <= posicoes; ++p) {
                    SCOPED_TRACE(p);
                    const EsquemasResultados::Posicao& posicao = linha.elemento->posicoes[p - 1];
                    const Colocacao::Barra* b = BarraDe(c, k, p);
                    ASSERT_NE(b, nullptr);
                    ASSERT_GE(b->pontos.size(), 2);
                    EXPECT_EQ(b->emCima, RotuloEmCima(posicao));
                    EXPECT_EQ(b->cortada,
                        posicao.barra == Barra::Transversal || posicao.barra == Barra::TransversalSuperior
                            || posicao.barra == Barra::PatamarY);
                    if (!b->cortada) {
                        EXPECT_EQ(b->tracejada, RotuloEmCima(posicao));
                    }
                    EXPECT_EQ(b->nome, QStringLiteral("N") + Numero(k, p));
                    // Dots lie a little inside the face the name is pinned to.
                    EXPECT_LT(Distancia(b->ondeNome, b->pontos), b->cortada ? 0.04 : Folga);
                    const QRectF r = b->pontos.boundingRect();
                    EXPECT_GE(r.left(), c.inicio);
                    EXPECT_LE(r.right(), c.fim);
                    if (AoLongo(posicao.barra) || posicao.barra == Barra::PatamarX) {
                        EXPECT_LT(r.left() - c.inicio, 0.05);
                        EXPECT_LT(c.fim - r.right(), 0.05);
                    } else if (Curta(posicao.barra)) {
                        if (CurtaNaCabeca(f)) {
                            EXPECT_LT(c.fim - r.right(), 0.05);
                            EXPECT_GT(r.left(), c.corrida / 2);
                        } else {
                            EXPECT_LT(r.left() - c.inicio, 0.05);
                            EXPECT_LT(r.right(), c.corrida / 2);
                        }
                    }
                }
            }
        }
}

} // namespace
