#include "arquivos/Trecho.h"

#include <algorithm>
#include <utility>

bool PeloCodigo(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
        return true;
    default:
        break;
    }
    // Default_Ignorable_Code_Point of the Unicode character database (15.0): fillers, joiners, variation
    // selectors, the tags; Qt gives no such property.
    static constexpr std::pair<char32_t, char32_t> ignoraveis[]
        = {{0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},
            {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
            {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
    return std::any_of(std::begin(ignoraveis), std::end(ignoraveis),
        [c](const auto& faixa) { return faixa.first <= c && c <= faixa.second; });
}

QString Codigo(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

namespace {

// One character (a pair of surrogates is one) as a message shows it.
QString mostrado(QStringView c)
{
    const char32_t u = c.size() == 2 ? QChar::surrogateToUcs4(c[0], c[1]) : c[0].unicode();
    return PeloCodigo(u) ? u'<' + Codigo(u) + u'>' : c.toString();
}

// As many characters, from the start of the text or from its end, as fit in the size when shown; and how many
// of the text's units they are.
std::pair<QString, qsizetype> ate(const QString& t, qsizetype tamanho, bool doFim)
{
    QString r;
    qsizetype usados = 0;
    while (usados < t.size()) {
        const qsizetype i = doFim ? t.size() - 1 - usados : usados;
        const bool par = doFim ? i > 0 && t[i].isLowSurrogate() && t[i - 1].isHighSurrogate()
                               : i + 1 < t.size() && t[i].isHighSurrogate() && t[i + 1].isLowSurrogate();
        const qsizetype n = par ? 2 : 1;
        const QString parte = mostrado(QStringView(t).sliced(doFim ? i - n + 1 : i, n));
        if (r.size() + parte.size() > tamanho)
            break;
        r = doFim ? parte + r : r + parte;
        usados += n;
    }
    return {r, usados};
}

bool cabe(const QString& t, qsizetype tamanho)
{
    return ate(t, tamanho, false).second == t.size();
}

// The text whole when it fits, else its start and its end with "…" between them.
QString semOMeio(const QString& t, qsizetype maximo)
{
    if (const auto [inteiro, usados] = ate(t, maximo, false); usados == t.size())
        return inteiro;
    const QString fim = ate(t, maximo - maximo / 2, true).first;
    return ate(t, maximo - fim.size(), false).first + QChar(0x2026) + fim;
}

} // namespace

QString Trecho(const QString& texto, qsizetype maximo)
{
    const auto [inicio, usados] = ate(texto, maximo, false);
    return usados == texto.size() ? inicio : inicio + QChar(0x2026);
}

QString TrechoDoCaminho(const QString& caminho, qsizetype maximo)
{
    const qsizetype barra = std::max(caminho.lastIndexOf(u'/'), caminho.lastIndexOf(u'\\'));
    const QString pasta = caminho.left(barra + 1);
    const QString nome = caminho.mid(barra + 1);
    // A name that fits in the end's half stays whole there.
    if (cabe(caminho, maximo) || cabe(nome, maximo - maximo / 2))
        return semOMeio(caminho, maximo);
    // A longer one keeps the start of its folder, up to a quarter of the room, and the rest is the name's.
    const qsizetype quarto = maximo / 4;
    const auto [pastaInteira, usados] = ate(pasta, quarto, false);
    const QString inicio
        = usados == pasta.size() ? pastaInteira : ate(pasta, quarto - 1, false).first + QChar(0x2026) + pasta.back();
    return inicio + semOMeio(nome, maximo - inicio.size());
}
