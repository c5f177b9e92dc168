#include "outputs/EsquemasResultados.h"

#include "model/TS_OBJ.h"

namespace EsquemasResultados {
namespace {

constexpr const char* Reacao = "kgf/m";
constexpr const char* Momento = "kgfm";

constexpr Valor ReacaoInferior {"Reação na Viga Inferior", Reacao};
constexpr Valor ReacaoSuperior {"Reação na Viga Superior", Reacao};
constexpr Valor ReacaoLateral1 {"Reação na 1ª Viga Lateral", Reacao};
constexpr Valor ReacaoLateral2 {"Reação na 2ª Viga Lateral", Reacao};
constexpr Valor ReacaoApoio {"Reação na Viga de Apoio", Reacao};
constexpr Valor PositivoX {"Momento Positivo na Direção X", Momento};
constexpr Valor PositivoY {"Momento Positivo na Direção Y", Momento};
constexpr Valor NegativoY {"Momento Negativo na Direção Y", Momento};

constexpr Posicao AsPositivaX {"As Positiva ( Asx + )", Barra::Transversal};
constexpr Posicao AsPositivaY {"As Positiva ( Asy + )", Barra::AoLongo};
constexpr Posicao AsNegativaY {"As Negativa ( Asy - )", Barra::Curta};
constexpr Posicao AsDistribuicaoX {"As de Distribuição ( Asx )", Barra::Transversal};
constexpr Posicao AsDistribuicaoY {"As de Distribuição ( Asy )", Barra::AoLongo};

// A flight with its landing between a lower and an upper beam.
constexpr Elemento Faixa {
    {ReacaoInferior, ReacaoSuperior, PositivoY, NegativoY}, {AsPositivaY, AsNegativaY, AsDistribuicaoX}};
// A flight alone between its two beams.
constexpr Elemento SemPatamar {
    {ReacaoInferior, ReacaoSuperior, PositivoY}, {AsPositivaY, AsDistribuicaoX, AsNegativaY}};
// A flight spanning across its width, between its two side beams.
constexpr Elemento Transversal {
    {ReacaoLateral1, ReacaoLateral2, PositivoX}, {AsPositivaX, AsDistribuicaoY, AsNegativaY}};
// A flight fixed along one side and free along the other.
constexpr Elemento Balanco {{{"Reação na Viga de Engaste", Reacao}, {"Torção na Viga de Engaste", Momento},
                                {"Momento Negativo de Engaste", Momento}},
    {{"As Negativa ( Asx - )", Barra::TransversalSuperior}, AsDistribuicaoY, {"As Superior ( Asy )", Barra::Curta}}};
// A flight on its four edges.
constexpr Elemento Cruz {{ReacaoInferior, ReacaoSuperior, ReacaoLateral1, ReacaoLateral2, PositivoX, PositivoY},
    {AsPositivaX, AsPositivaY, AsNegativaY}};
// A flight as a plate: half its edge load shown, or passed on to the strips beside it.
constexpr Elemento Placa {
    {{"Reação no Patamar", Reacao}, ReacaoApoio, PositivoX, PositivoY}, {AsPositivaX, AsPositivaY, AsNegativaY}};
constexpr Elemento Placa3 {{ReacaoApoio, PositivoX, PositivoY}, {AsPositivaX, AsPositivaY, AsNegativaY}};
// The landing of the adjacent flights: X runs across both flights and the gap, Y along them.
constexpr Posicao AsPatamarX {"As Positiva ( Asx + )", Barra::PatamarX};
constexpr Elemento PatamarFaixa {{{"Reação na Viga Esquerda", Reacao}, {"Reação na Viga Direita", Reacao}, PositivoX},
    {AsPatamarX, {"As de Distribuição ( Asy )", Barra::PatamarY}}};
constexpr Posicao AsPatamarY {"As Positiva ( Asy + )", Barra::PatamarY};
constexpr Elemento PatamarPlaca3 {
    {{"Reação na Viga do Patamar", Reacao}, PositivoX, PositivoY}, {AsPatamarX, AsPatamarY}};
constexpr Elemento PatamarPlaca4 {
    {{"Reação no 1º Lance", Reacao}, {"Reação no 2º Lance", Reacao}, PositivoX, PositivoY}, {AsPatamarX, AsPatamarY}};
// A flight of the adjacent flights on one beam: its whole load on the beam; the long bars take the larger moment.
// Its labels name the long bar negative and the short one positive: the pictures put each on its label's face.
constexpr Elemento LanceApoioUnico {{ReacaoApoio, NegativoY, PositivoY},
    {{"As Negativa ( Asy - )", Barra::AoLongoSuperior}, {"As Positiva ( Asy + )", Barra::CurtaInferior},
        AsDistribuicaoX}};

struct Entrada {
    int esquema;
    Esquema e;
};

const Entrada Esquemas[] = {
    {0, {"Armada Longitudinalmente", {{"1º Lance", &SemPatamar, 1, "", "ab"}}}},
    {1, {"Armada Transversalmente", {{"1º Lance", &Transversal, 1, "", "cd"}}}},
    {2, {"Armada em Cruz", {{"1º Lance", &Cruz, 1, "", "abcd"}}}},
    {3, {"Armada em Balanço", {{"1º Lance", &Balanco, 1, "", "dd"}}}},
    {10, {"Armada Longitudinalmente", {{"1º Lance", &Faixa, 1, "1", "ab"}}}},
    {11, {"Armada Transversalmente", {{"1º Lance", &Transversal, 1, "1", "cd"}}}},
    {12, {"Armada em Cruz", {{"1º Lance", &Cruz, 1, "1", "aecd"}}}},
    {13, {"Armada em Balanço", {{"1º Lance", &Balanco, 1, "1", "dd"}}}},
    {20, {"Com 4 (Quatro) Apoios", {{"1º Lance", &Faixa, 1, "1", "an"}, {"2º Lance", &Faixa, 2, "1", "of"}}}},
    {21, {"Com 3 (Três) Apoios", {{"1º Lance", &Placa, 1, "1", "-a"}, {"2º Lance", &Faixa, 2, "1", "of"}}}},
    {30,
        {"Com 5 (Cinco) Apoios",
            {{"1º Lance", &Faixa, 1, "1", "an"}, {"2º Lance", &Faixa, 2, "12", "ol"},
                {"3º Lance", &Faixa, 3, "2", "nf"}}}},
    {31,
        {"Com 4 (Quatro) Apoios",
            {{"1º Lance", &Placa, 1, "1", "-a"}, {"2º Lance", &Faixa, 2, "12", "ol"},
                {"3º Lance", &Placa, 3, "2", "-f"}}}},
    {32,
        {"Com 3 (Três) Apoios",
            {{"1º Lance", &Faixa, 1, "1", "an"}, {"2º Lance", &Placa3, 2, "12", "n"},
                {"3º Lance", &Faixa, 3, "2", "nf"}}}},
    {40,
        {"Com 6 (Seis) Apoios",
            {{"1º Lance", &Faixa, 1, "1", "an"}, {"2º Lance", &Faixa, 2, "12", "ol"},
                {"3º Lance", &Faixa, 3, "23", "ns"}, {"4º Lance", &Faixa, 4, "3", "lf"}}}},
    {41,
        {"Com 4 (Quatro) Apoios",
            {{"1º Lance", &Placa, 1, "1", "-a"}, {"2º Lance", &Faixa, 2, "12", "ol"},
                {"3º Lance", &Placa3, 3, "23", "l"}, {"4º Lance", &Faixa, 4, "3", "lf"}}}},
    {50,
        {"Com 5 (Cinco) Apoios",
            {{"1º Lance", &Faixa, 1, "1", "an"}, {"Patamar", &PatamarFaixa, 0, "1", "ol"},
                {"2º Lance", &Faixa, 2, "1", "nf"}}}},
    {51,
        {"Com 3 (Três) Apoios",
            {{"1º Lance", &Faixa, 1, "1", "an"}, {"Patamar", &PatamarPlaca3, 0, "1", "n"},
                {"2º Lance", &Faixa, 2, "1", "nf"}}}},
    {52,
        {"Com 2 (Dois) Apoios",
            {{"1º Lance", &LanceApoioUnico, 1, "1", "a"}, {"Patamar", &PatamarPlaca4, 0, "1", "--"},
                {"2º Lance", &LanceApoioUnico, 2, "1", "f"}}}},
};

} // namespace

bool Superior(Barra barra)
{
    return barra == Barra::AoLongoSuperior || barra == Barra::Curta || barra == Barra::TransversalSuperior;
}

QString Vigas(const Esquema& e)
{
    QString vigas;
    for (const Linha& linha : e.linhas)
        for (const char* a = linha.apoios; a && *a; ++a)
            if (*a != NaEscada && !vigas.contains(QLatin1Char(*a)))
                vigas += QLatin1Char(*a);
    return vigas;
}

const Esquema* Procura(const QString& codigo)
{
    bool numero = false;
    const int esquema = codigo.right(2).toInt(&numero);
    if (!numero || codigo.size() < 2)
        return nullptr;
    for (const Entrada& e : Esquemas)
        if (e.esquema == esquema)
            return &e.e;
    return nullptr;
}

int NumeroDaPosicao(const QString& codigo, int k, int p)
{
    int n = p;
    for (int linha = 1; linha < k; ++linha)
        n += TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(linha));
    return n;
}

} // namespace EsquemasResultados
