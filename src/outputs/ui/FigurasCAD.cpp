#include "outputs/ui/FigurasCAD.h"

#include <QPainter>
#include <QPolygon>

#include <functional>

namespace FigurasCAD {
namespace {

const QColor Traco(43, 47, 51);
const QColor Concreto(206, 212, 218);
const QColor Barra(220, 0, 0);
const QColor Cota(0, 90, 200);

QPixmap pinta(QSize tamanho, const std::function<void(QPainter&)>& desenho)
{
    QPixmap figura(tamanho);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    desenho(p);
    return figura;
}

// A small framed square with a minus sign, and the plus sign's upright when asked.
QPixmap sinal(bool mais)
{
    return pinta(QSize(15, 16), [mais](QPainter& p) {
        p.fillRect(2, 3, 11, 11, Qt::white);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(2, 3, 10, 10);
        p.fillRect(4, 8, 7, 1, Qt::black);
        if (mais)
            p.fillRect(7, 5, 1, 7, Qt::black);
    });
}

// The profile of a flight rising to the right, filled, its corners in pixels.
const QPolygon Perfil {{1, 13}, {1, 11}, {4, 11}, {4, 8}, {7, 8}, {7, 5}, {10, 5}, {10, 2}, {14, 2}, {14, 6}, {5, 14}};

void perfil(QPainter& p)
{
    p.setPen(Traco);
    p.setBrush(Concreto);
    p.drawPolygon(Perfil);
}

QPixmap caixa()
{
    return pinta(QSize(16, 16), perfil);
}

QPixmap comCotas()
{
    return pinta(QSize(16, 16), [](QPainter& p) {
        perfil(p);
        p.setPen(Cota);
        p.drawLine(1, 15, 14, 15);
        p.drawLine(1, 14, 1, 15);
        p.drawLine(14, 14, 14, 15);
        p.drawLine(15, 2, 15, 15);
    });
}

QPixmap comArmaduras()
{
    return pinta(QSize(16, 16), [](QPainter& p) {
        perfil(p);
        p.setPen(Barra);
        p.drawLine(2, 12, 5, 12);
        p.drawLine(5, 12, 13, 4);
        p.drawLine(13, 4, 13, 3);
    });
}

QPixmap corteTransversal()
{
    return pinta(QSize(16, 16), [](QPainter& p) {
        p.setPen(Traco);
        p.setBrush(Concreto);
        p.drawRect(0, 5, 15, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(Barra);
        for (int x = 2; x <= 12; x += 3)
            p.drawRect(x, 8, 1, 1);
    });
}

QPixmap corteLongitudinal()
{
    return pinta(QSize(16, 16), [](QPainter& p) {
        p.setPen(Traco);
        p.setBrush(Concreto);
        p.drawPolygon(QPolygon {{0, 10}, {10, 1}, {15, 1}, {15, 5}, {5, 14}, {0, 14}});
        p.setPen(Barra);
        p.drawLine(1, 12, 5, 12);
        p.drawLine(5, 12, 14, 3);
    });
}

QPixmap editor()
{
    return pinta(QSize(16, 16), [](QPainter& p) {
        p.setPen(Barra);
        p.drawLine(1, 13, 11, 13);
        p.drawLine(1, 10, 1, 13);
        p.drawLine(11, 10, 11, 13);
        // A pencil over the bar.
        p.setPen(Traco);
        p.setBrush(QColor(250, 200, 60));
        p.drawPolygon(QPolygon {{6, 9}, {13, 2}, {15, 4}, {8, 11}});
        p.drawLine(6, 9, 5, 12);
        p.drawLine(5, 12, 8, 11);
    });
}

QPixmap relacaoDeAco()
{
    return pinta(QSize(16, 16), [](QPainter& p) {
        p.setPen(Traco);
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 13, 13);
        p.fillRect(2, 2, 12, 3, Concreto);
        for (int y = 5; y <= 11; y += 3)
            p.drawLine(1, y, 14, y);
        p.drawLine(5, 1, 5, 14);
        p.setPen(Barra);
        for (int y = 7; y <= 13; y += 3)
            p.drawLine(7, y - 1, 12, y - 1);
    });
}

} // namespace

QPixmap Figura(const QString& nome)
{
    static const struct {
        const char* nome;
        QPixmap (*desenho)();
    } figuras[] = {
        {"ImageList1_1", [] { return sinal(true); }},
        {"ImageList1_2", [] { return sinal(false); }},
        {"Command2", caixa},
        {"Command3", comCotas},
        {"Command4", comArmaduras},
        {"Command7", corteTransversal},
        {"Command12", corteLongitudinal},
        {"Command5", editor},
        {"Command6", relacaoDeAco},
    };
    for (const auto& f : figuras)
        if (nome == QLatin1String(f.nome))
            return f.desenho();
    return QPixmap();
}

} // namespace FigurasCAD
