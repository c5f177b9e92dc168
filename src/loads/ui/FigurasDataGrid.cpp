#include "FigurasDataGrid.h"

#include "controls/ui/FigurasBotao.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPair>

namespace {

constexpr int Lado = 16;

// Pixel maps, one letter a pixel, blank clear: k black, w white, g grey, s light grey, r red, R dark red,
// B navy, b blue, y yellow, Y olive. N, O and E are navy, olive and dark red that light up on the hot picture.
const char* const Novo[Lado] = {
    "            O   ",
    "          O y O ",
    "           yyy  ",
    " kkkkkkk OyywyyO",
    " kwwwwwkk  yyy  ",
    " kwwwwwksk O y O",
    " kwwwwwkssk  O  ",
    " kwwwwwkkkkk    ",
    " kwwwwwwwwwk    ",
    " kwwwwwwwwwk    ",
    " kwwwwwwwwwk    ",
    " kwwwwwwwwwk    ",
    " kwwwwwwwwwk    ",
    " kwwwwwwwwwk    ",
    " kwwwwwwwwwk    ",
    " kkkkkkkkkkk    ",
};

const char* const Editar[Lado] = {
    "kkkkkkkk        ",
    "kwwwwwwkk       ",
    "kwwwwwwksk   kk ",
    "kwggggwksskkkrkk",
    "kwwwwwwkkkkkrrEk",
    "kwggggggggksrEk ",
    "kwwwwwwwwkysgk  ",
    "kwggggggkyyOk   ",
    "kwwwwwwkyyOk    ",
    "kwggggkyyOkk    ",
    "kwwwwkyyOkwk    ",
    "kwggkssskwwk    ",
    "kwwwkskwwwwk    ",
    "kwwwkwwwwwwk    ",
    "kwwwwwwwwwwk    ",
    "kkkkkkkkkkkk    ",
};

const char* const Excluir[Lado] = {
    "                ",
    "                ",
    "  RRR      RRR  ",
    "  RrrR    RrrR  ",
    "  RrrrR  RrrrR  ",
    "   RrrrRRrrrR   ",
    "    RrrrrrrR    ",
    "     RrrrrR     ",
    "     RrrrrR     ",
    "    RrrrrrrR    ",
    "   RrrrRRrrrR   ",
    "  RrrrR  RrrrR  ",
    "  RrrR    RrrR  ",
    "  RRR      RRR  ",
    "                ",
    "                ",
};

const char* const Salvar[Lado] = {
    "                ",
    " kkkkkkkkkkkkkk ",
    " kNkssssNNskNNk ",
    " kNkssssNNskNNk ",
    " kNkssssNNskNNk ",
    " kNkkkkkkkkkNNk ",
    " kNNNNNNNNNNNNk ",
    " kNNNNNNNNNNNNk ",
    " kNkkkkkkkkkkNk ",
    " kNkrrrrrrrrkNk ",
    " kNkwwwwwwwwkNk ",
    " kNkwggggggwkNk ",
    " kNkwwwwwwwwkNk ",
    " kNkwggggggwkNk ",
    " kNkwwwwwwwwkNk ",
    " kkkkkkkkkkkkkk ",
};

const char* const Cancelar[Lado] = {
    "                ",
    "    B           ",
    "   BB           ",
    "  BbBBBBBBB     ",
    " BbbbbbbbbbBB   ",
    " BbbbbbbbbbbbB  ",
    "  BbBBBBBBBbbbB ",
    "   BB      BbbB ",
    "    B      BbbB ",
    "           BbbB ",
    "           BbbB ",
    "           BbbB ",
    "    BBBBBBBbbbB ",
    "    BbbbbbbbbB  ",
    "    BbbbbbbbBB  ",
    "    BBBBBBB     ",
};

struct Figura {
    const char* arranjo;
    const char* const* linhas;
};

const Figura Figuras[] = {
    {"New", Novo},
    {"Edit", Editar},
    {"Del", Excluir},
    {"Save", Salvar},
    {"Cancel", Cancelar},
};

constexpr QRgb Fundo = 0xFFFFFFC0; // pale yellow behind the hot picture

QRgb Cor(char letra, bool quente)
{
    switch (letra) {
    case 'k':
        return 0xFF000000;
    case 'w':
        return 0xFFFFFFFF;
    case 'g':
        return 0xFF808080;
    case 's':
        return 0xFFC0C0C0;
    case 'r':
        return 0xFFFF0000;
    case 'R':
        return 0xFF800000;
    case 'b':
        return 0xFF0000FF;
    case 'B':
        return 0xFF000080;
    case 'y':
        return 0xFFFFFF00;
    case 'Y':
        return 0xFF808000;
    case 'N':
        return quente ? 0xFF0000FF : 0xFF000080;
    case 'O':
        return quente ? 0xFFFFFF00 : 0xFF808000;
    case 'E':
        return quente ? 0xFFFF0000 : 0xFF800000;
    }
    return 0;
}

QPixmap Desenha(const char* const* linhas, int indice)
{
    const bool quente = indice == 2;
    QImage img(Lado, Lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    if (quente) {
        // Square backdrop with its corners cut.
        p.fillRect(1, 0, Lado - 2, Lado, QColor::fromRgba(Fundo));
        p.fillRect(0, 1, Lado, Lado - 2, QColor::fromRgba(Fundo));
    }
    for (int y = 0; y < Lado; ++y)
        for (int x = 0; x < Lado && linhas[y][x]; ++x)
            if (const QRgb c = Cor(linhas[y][x], quente); qAlpha(c))
                p.fillRect(x, y, 1, 1, QColor::fromRgba(c));
    p.end();
    if (indice == 3)
        FigurasBotao::Acinzenta(img);
    return QPixmap::fromImage(img);
}

} // namespace

QPixmap FiguraDataGrid(const QString& arranjo, int indice)
{
    if (indice < 1 || indice > 3)
        return {};
    static QHash<QPair<QString, int>, QPixmap> cache;
    const QPair<QString, int> chave(arranjo, indice);
    if (const auto it = cache.constFind(chave); it != cache.constEnd())
        return it.value();
    for (const Figura& f : Figuras)
        if (arranjo == QLatin1String(f.arranjo))
            return cache[chave] = Desenha(f.linhas, indice);
    return {};
}
