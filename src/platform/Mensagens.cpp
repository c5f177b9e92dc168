#include "platform/Mensagens.h"

#include <utility>

namespace {

// One character (a pair of surrogates is one) as a message shows it.
QString mostrado(QStringView c)
{
    const QChar::Category k = c.front().category();
    if (k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph
        || k == QChar::Other_Format)
        return QStringLiteral("<U+%1>").arg(c.front().unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return c.toString();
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

} // namespace

QString Trecho(const QString& texto, qsizetype maximo)
{
    const auto [inicio, usados] = ate(texto, maximo, false);
    return usados == texto.size() ? inicio : inicio + QChar(0x2026);
}

QString TrechoDoCaminho(const QString& caminho, qsizetype maximo)
{
    if (const auto [inteiro, usados] = ate(caminho, maximo, false); usados == caminho.size())
        return inteiro;
    const QString fim = ate(caminho, maximo - maximo / 2, true).first;
    return ate(caminho, maximo - fim.size(), false).first + QChar(0x2026) + fim;
}
