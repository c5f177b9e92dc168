#include "analysis/core/Bitolas.h"

#include "analysis/core/Flexao.h"
#include "analysis/core/FolhaResultados.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <cmath>
#include <limits>

namespace Bitolas {

namespace {
// Nominal linear mass of the 25 mm bar in the Brazilian rebar standard: 3.853 kg/m.
constexpr double PesoBitola25 = 0.03853;
} // namespace

const std::array<Bitola, 12> TabelaBitolas = {{
    {0.32f, 3.2f, "1/8", 0.00063},
    {0.5f, 5, "3/16", 0.0016},
    {0.63f, 6.3f, "1/4", 0.0025},
    {0.8f, 8, "5/16", 0.004},
    {1.0f, 10, "3/8", 0.0063},
    {1.25f, 12.5f, "1/2", 0.01},
    {1.6f, 16, "5/8", 0.016},
    {2.0f, 20, "3/4", 0.025},
    {2.2f, 22, "7/8", 0.0319},
    {2.5f, 25, "1", PesoBitola25},
    {3.2f, 32, "1.1/4", 0.063},
    {4.0f, 40, "1.1/2", 0.1},
}};

namespace {

// The default arrangement's index, shared by every position and kept between calls.
int IndiceEspacamento = 0;

bool EspacamentoUsual(double s)
{
    for (double usual : {25.0, 22.5, 20.0, 17.5, 15.0, 12.5, 10.0, 7.5})
        if (s == usual)
            return true;
    return false;
}

// A whole count as an int, held inside the int range with room for the count plus one.
int contagem(double n)
{
    constexpr int maximo = std::numeric_limits<int>::max() - 2;
    if (!(n < maximo))
        return maximo;
    return n > -maximo ? int(n) : -maximo;
}

// An item past the end reads as an empty text.
QString ItemOuVazio(const FolhaResultados& folha, const QString& campo, int indice)
{
    return indice >= 0 && indice < folha.NumeroItens(campo) ? folha.Item(campo, indice) : QString();
}

} // namespace

void BitolaPolegada(int i, float& diametro, QString& designacao)
{
    if (i < 1 || i > int(TabelaBitolas.size()))
        return;
    diametro = TabelaBitolas[i - 1].Diametro;
    designacao = QString::fromLatin1(TabelaBitolas[i - 1].Polegada);
}

int CalculaNumeroBarras(double A, float hm, double /*W*/, float fi)
{
    if (!(A > 0) || !(fi > 0))
        return 0;
    const double AsMin = Flexao::CalculaAsMin(ParametrosCalculo.AsMinHm, hm * 100);
    const double A1 = AsMin > A ? AsMin : A;
    return 1 + contagem(std::trunc(A1 / (3.1415 * (fi / 2.0) * (fi / 2.0))));
}

float EspacamentoArredondado(int n)
{
    const float m = ParametrosCalculo.EspMultiplo;
    if (n <= 0 || !(m > 0))
        return 0;
    return float(m * std::trunc(std::trunc(100.0 / n) / m));
}

int ArredondaAcima(float s, int padrao, double W)
{
    if (!(s > 0))
        return padrao < 3 ? 3 : padrao;
    // The spread length stands for a two-decimal model value: 1.20 m is 120 cm, not 120.0000076.
    const double k = NumberBox::ValorNumerico(W, 2) / s;
    if (k == std::trunc(k))
        return k < 3 ? 3 : contagem(k);
    return contagem(std::trunc(k)) + 1;
}

ListasPosicao Listas(int k, int p)
{
    const QString sufixo = QString::number(k) + QString::number(p);
    return {QStringLiteral("tsRESARMNB") + sufixo, QStringLiteral("tsRESARMFI") + sufixo,
        QStringLiteral("tsRESARMESP") + sufixo};
}

void AdicionaArranjoBarras(
    FolhaResultados& folha, int c, float fi, const QString& designacao, float s, const ListasPosicao& listas, double A)
{
    if (s < ParametrosCalculo.EspMinimo || s > ParametrosCalculo.EspMaximo)
        return;
    if (!(A > 0)) {
        for (const QString* campo : {&listas.NB, &listas.FI, &listas.ESP})
            folha.Habilita(*campo, false);
        return;
    }
    folha.AdicionaItem(listas.NB, NumberBox::TextoDoNumero(double(c + 1)));
    folha.AdicionaItem(listas.FI, ParametrosCalculo.BitolaMm ? NumberBox::TextoDoNumero(float(10 * fi)) : designacao);
    for (const QString* campo : {&listas.NB, &listas.FI, &listas.ESP})
        folha.Habilita(*campo, true);
    folha.AdicionaItem(listas.ESP, NumberBox::TextoDoNumero(s));
}

void SelecionaEspacamento(FolhaResultados& folha, const ListasPosicao& listas)
{
    const int itens = folha.NumeroItens(listas.ESP);
    for (int i = 0; i < itens; ++i) {
        if (EspacamentoUsual(NumberBox::ValorNumerico(folha.Item(listas.ESP, i), "0.0")))
            IndiceEspacamento = i;
        else if (i == 0)
            IndiceEspacamento = 0;
    }
    folha.DefineTexto(listas.NB, ItemOuVazio(folha, listas.NB, IndiceEspacamento));
    if (folha.NumeroItens(listas.FI) > 0)
        folha.DefineIndice(listas.FI, IndiceEspacamento);
    folha.DefineTexto(listas.ESP, ItemOuVazio(folha, listas.ESP, IndiceEspacamento));
}

void PreencheListasBarras(
    FolhaResultados& folha, int k, int p, float hm, double W, std::initializer_list<int> compartilham)
{
    auto area = [&folha, k](int posicao) {
        return NumberBox::ValorNumerico(folha.Texto(QStringLiteral("tsRESARMAS%1%2").arg(k).arg(posicao)), "0.00");
    };
    const double A = area(p);
    float& fi = ModeloEscada.DiametroBarra;
    QString& designacao = ModeloEscada.BitolaBarra;
    for (int i = 1; i <= int(TabelaBitolas.size()); ++i) {
        BitolaPolegada(i, fi, designacao);
        const int n = CalculaNumeroBarras(A, hm, W, fi);
        const float s = EspacamentoArredondado(n);
        const int c = ArredondaAcima(s, n, W);
        AdicionaArranjoBarras(folha, c, fi, designacao, s, Listas(k, p), A);
        for (int q : compartilham)
            AdicionaArranjoBarras(folha, c, fi, designacao, s, Listas(k, q), area(q));
        SelecionaEspacamento(folha, Listas(k, p));
        for (int q : compartilham)
            SelecionaEspacamento(folha, Listas(k, q));
    }
}

} // namespace Bitolas
