#include "outputs/ui/FigurasEdAs.h"

#include "controls/ui/Desenho.h"

#include <QPainter>
#include <QRegularExpression>

namespace FigurasEdAs {
namespace {

using namespace Desenho;

const QColor Barra(230, 0, 0);
const QColor Cota(0, 110, 170);
const QString Marca = QStringLiteral("(Nxx)");
const QString Descricao = QStringLiteral("nøbcs - cc");

struct Elementos {
    bool tabela, descricao, marca, cotas;
};

// The steel list: a header row and three rows of three columns.
void tabela(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(TracoFino, 1));
    p.setBrush(Qt::NoBrush);
    const double linha = r.height() / 4;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), linha), Concreto);
    p.drawRect(r);
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * linha), QPointF(r.right(), r.top() + i * linha));
    for (int j = 1; j < 3; ++j)
        p.drawLine(QPointF(r.left() + j * r.width() / 3, r.top()), QPointF(r.left() + j * r.width() / 3, r.bottom()));
}

// The mark and the description on one line starting at x.
void textos(QPainter& p, double x, double y, bool marca, bool descricao)
{
    const QFont fonte = Fonte(8);
    p.setFont(fonte);
    p.setPen(Traco);
    if (marca) {
        p.drawText(QPointF(x, y), Marca);
        x += QFontMetricsF(fonte).horizontalAdvance(Marca + QLatin1Char(' '));
    }
    if (descricao)
        p.drawText(QPointF(x, y), Descricao);
}

QPixmap longitudinal(const Elementos& e)
{
    return Pinta(Tamanho, [e](QPainter& p) {
        const double x0 = 10, x1 = e.tabela ? 86 : 118, y = 46, gancho = 9;
        textos(p, x0, 28, e.marca, e.descricao);
        p.setPen(QPen(Barra, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF {{x0, y - gancho}, {x0, y}, {x1, y}, {x1, y - gancho}});
        if (e.cotas) {
            p.setFont(Fonte(8));
            p.setPen(Cota);
            const QFontMetricsF m(p.font());
            p.drawText(
                QPointF((x0 + x1 - m.horizontalAdvance(QStringLiteral("xxx"))) / 2, y + 13), QStringLiteral("xxx"));
            p.drawText(QPointF(x0 + 4, y - 2), QStringLiteral("xx"));
            p.drawText(QPointF(x1 - 4 - m.horizontalAdvance(QStringLiteral("xx")), y - 2), QStringLiteral("xx"));
        }
        if (e.tabela)
            tabela(p, QRectF(94.5, 16.5, 28, 42));
    });
}

QPixmap transversal(bool tabelaAbaixo, bool textosAcima)
{
    return Pinta(Tamanho, [=](QPainter& p) {
        const double y = textosAcima ? 40 : tabelaAbaixo ? 28 : 38;
        p.setPen(QPen(TracoFino, 1));
        p.drawLine(QPointF(10, y + 4.5), QPointF(118, y + 4.5));
        p.setPen(Qt::NoPen);
        p.setBrush(Barra);
        for (int i = 0; i < 7; ++i)
            p.drawEllipse(QPointF(19 + i * 15, y), 3, 3);
        if (textosAcima) {
            const double largura = QFontMetricsF(Fonte(8)).horizontalAdvance(Marca + QLatin1Char(' ') + Descricao);
            textos(p, (Tamanho.width() - largura) / 2, 24, true, true);
        }
        if (tabelaAbaixo)
            tabela(p, QRectF(34.5, y + 12.5, 60, 22));
    });
}

} // namespace

QPixmap Figura(const QString& nome)
{
    static const QRegularExpression longitudinais(QStringLiteral("^Image1([KN])2([KN])3([KN])4([KN])$"));
    if (const QRegularExpressionMatch m = longitudinais.match(nome); m.hasMatch()) {
        auto k = [&m](int i) { return m.captured(i) == QLatin1String("K"); };
        return longitudinal({k(1), k(2), k(3), k(4)});
    }
    if (nome == QLatin1String("Image17"))
        return transversal(true, true);
    if (nome == QLatin1String("Image18"))
        return transversal(true, false);
    if (nome == QLatin1String("Image19"))
        return transversal(false, true);
    if (nome == QLatin1String("Image20"))
        return transversal(false, false);
    return QPixmap();
}

} // namespace FigurasEdAs
