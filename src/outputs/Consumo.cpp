#include "outputs/Consumo.h"

#include "analysis/core/Bitolas.h"
#include "analysis/core/EtapasElemento.h"
#include "analysis/core/FolhaResultados.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <QRegularExpression>

#include <initializer_list>

namespace Consumo {

TConsumoLances ConsumoLances;

namespace {

// A gauge row: its exact designations and, when it has one, the number its text may read as.
struct Designacoes {
    int linha;
    std::initializer_list<const char*> textos;
    double numero; // 0: no numeric match
    bool tresPrimeiros; // the number is read from the first three characters
};

// Row 12 before row 11: "1.1/2" and "1,1/2" are the 40 mm bar, any other text starting 1.1 the 32 mm.
const Designacoes Linhas[] = {
    {1, {"3.2", "1/8", "3,2"}, 3.2, false},
    {2, {"5", "3/16"}, 0, false},
    {3, {"6.3", "1/4", "6,3"}, 6.3, false},
    {4, {"8", "5/16"}, 0, false},
    {5, {"10", "3/8"}, 0, false},
    {6, {"12.5", "1/2", "12,5"}, 12.5, false},
    {7, {"16", "5/8"}, 0, false},
    {8, {"20", "3/4"}, 0, false},
    {9, {"22", "7/8"}, 0, false},
    {10, {"25", "1"}, 0, false},
    {12, {"40", "1.1/2", "1,1/2"}, 0, false},
    {11, {"32", "1.1/4", "1,1/4"}, 1.1, true},
};

bool LeComo(const QString& texto, double numero)
{
    return NumberBox::TextoNumerico(texto) && NumberBox::ValorNumerico(texto, 8) == numero;
}

bool Corresponde(const Designacoes& d, const QString& g)
{
    for (const char* t : d.textos)
        if (g == QLatin1String(t))
            return true;
    return d.numero != 0 && LeComo(d.tresPrimeiros ? g.left(3) : g, d.numero);
}

QString Legenda(const char* tipo, const char* linha)
{
    return QString::fromLatin1(tipo) + QString::fromLatin1(linha);
}

// A flight's caption: the value to two decimals; a single-precision value as its own text shows it.
template <typename T> void EscreveLance(FolhaResultados& folha, const QString& campo, T valor)
{
    folha.DefineTexto(campo, NumberBox::TextoDoNumero(NumberBox::ValorNumerico(valor, "0.00")));
}

// The total adds the two flight captions as they show.
void EscreveTotal(FolhaResultados& folha, const char* tipo)
{
    const double a = NumberBox::ValorNumerico(folha.Texto(Legenda(tipo, "1")), "0.00");
    const double b = NumberBox::ValorNumerico(folha.Texto(Legenda(tipo, "2")), "0.00");
    EscreveLance(folha, Legenda(tipo, "TOT"), a + b);
}

double PesoLance(const FolhaResultados& folha, int k)
{
    double peso = 0;
    for (int p = 1; p <= 3; ++p) {
        const QString sufixo = QString::number(k) + QString::number(p);
        const double n = NumberBox::ValorNumerico(folha.Texto(QStringLiteral("tsRESARMNB") + sufixo), "0");
        const QString g = folha.Texto(QStringLiteral("tsRESARMFI") + sufixo);
        const double c = NumberBox::ValorNumerico(folha.Texto(QStringLiteral("tsRESARMCOMP") + sufixo), "0");
        if (const std::optional<double> w = PesoBitola(n, g, c))
            peso += *w;
    }
    return peso;
}

} // namespace

void CalculaConsumoLances(int q)
{
    const TModeloEscada& m = ModeloEscada;
    const double LX = m.LX;
    const double H = m.H;
    for (int k = 1; k <= 4; ++k) {
        const double L = Hipotenusa(m.LH[k], m.LV[k]);
        const double HM = m.HM[k];
        ConsumoLances.Formas[k] = float(LX * LX + LX * L + 2 * LX * H + 2 * HM * L);
        ConsumoLances.Concreto[k] = float(LX * LX * H + LX * HM * L);
    }
    if (q < 1 || q > 4)
        return;
    const double L = Hipotenusa(m.LH[q], m.LV[q]);
    const double HM = m.HM[q];
    ConsumoLances.Formas[q] = float(LX * L + 2 * HM * L);
    ConsumoLances.Concreto[q] = float(LX * HM * L);
}

std::optional<double> PesoBitola(double n, const QString& g, double c)
{
    for (const Designacoes& d : Linhas)
        if (Corresponde(d, g))
            return n * Bitolas::TabelaBitolas[d.linha - 1].Peso * c;
    return std::nullopt;
}

bool TemConsumo(const QString& codigo)
{
    return codigo.right(2) == QLatin1String("20");
}

void CalcConsumo(FolhaResultados& folha, const QString& codigo)
{
    if (!TemConsumo(codigo))
        return;
    CalculaConsumoLances(2);
    EscreveLance(folha, QStringLiteral("tsLANCONCON1"), ConsumoLances.Concreto[1]);
    EscreveLance(folha, QStringLiteral("tsLANCONCON2"), ConsumoLances.Concreto[2]);
    EscreveTotal(folha, "tsLANCONCON");
    EscreveLance(folha, QStringLiteral("tsLANCONFOR1"), ConsumoLances.Formas[1]);
    EscreveLance(folha, QStringLiteral("tsLANCONFOR2"), ConsumoLances.Formas[2]);
    EscreveTotal(folha, "tsLANCONFOR");
    EscreveLance(folha, QStringLiteral("tsLANCONFE1"), PesoLance(folha, 1));
    EscreveLance(folha, QStringLiteral("tsLANCONFE2"), PesoLance(folha, 2));
    EscreveTotal(folha, "tsLANCONFE");
}

QMap<QString, QString> Totais(const QMap<QString, QString>& linha)
{
    QMap<QString, QString> totais;
    for (const char* tipo : {"FE", "CON", "FOR"}) {
        const QRegularExpression campo(QStringLiteral("^%1([0-9]+|Pat)$").arg(QLatin1String(tipo)));
        double soma = 0;
        for (auto v = linha.cbegin(); v != linha.cend(); ++v)
            if (campo.match(v.key()).hasMatch())
                soma += NumberBox::ValorNumerico(v.value(), "0.00");
        totais.insert(QLatin1String(tipo) + QStringLiteral("TOT"),
            NumberBox::TextoDoNumero(NumberBox::ValorNumerico(soma, "0.00")));
    }
    return totais;
}

} // namespace Consumo
