#include "controls/ui/Desenho.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Desenho {

QPolygonF Mapa::operator()(const QPolygonF& m) const
{
    QPolygonF pixels;
    pixels.reserve(m.size());
    for (const QPointF& ponto : m)
        pixels << (*this)(ponto);
    return pixels;
}

Mapa Ajusta(const QRectF& mundo, const QRectF& caixa, double kMaximo)
{
    Mapa m;
    m.k = std::min({caixa.width() / mundo.width(), caixa.height() / mundo.height(), kMaximo});
    m.x0 = caixa.center().x() - mundo.center().x() * m.k;
    m.y0 = caixa.center().y() + mundo.center().y() * m.k;
    return m;
}

QRectF Ret(double x0, double y0, double x1, double y1)
{
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

QPointF Unitario(QPointF v)
{
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : v;
}

double Escalar(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

QFont Fonte(int pixels, Estilo estilo)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(estilo == Estilo::Negrito);
    f.setItalic(estilo == Estilo::Italico);
    return f;
}

QSizeF TamanhoTexto(const QString& texto, const QFont& fonte)
{
    const QFontMetricsF m(fonte);
    return QSizeF(m.horizontalAdvance(texto) + 4, m.height());
}

void Rotulo(QPainter& p, QPointF centro, const QString& texto, const QFont& fonte, const QColor& cor, double angulo,
    const QColor& fundo)
{
    const QSizeF t = TamanhoTexto(texto, fonte);
    const QRectF r(-t.width() / 2, -t.height() / 2, t.width(), t.height());
    p.save();
    p.translate(centro);
    p.rotate(angulo);
    p.setPen(Qt::NoPen);
    p.setBrush(fundo);
    p.drawRoundedRect(r, 2, 2);
    p.setFont(fonte);
    p.setPen(cor);
    p.drawText(r, Qt::AlignCenter, texto);
    p.restore();
}

void Ponteira(QPainter& p, QPointF ponta, QPointF direcao, const QColor& cor, double comprimento)
{
    const QPointF d = Unitario(direcao), n(-d.y(), d.x());
    const QPointF base = ponta - d * comprimento;
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawPolygon(QPolygonF({ponta, base + n * comprimento * 0.4, base - n * comprimento * 0.4}));
}

QPixmap Pinta(QSize tamanho, const std::function<void(QPainter&)>& desenho)
{
    QPixmap figura(tamanho);
    figura.fill(Fundo);
    {
        QPainter p(&figura);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        desenho(p);
    }
    return figura;
}

void DesenhaLance(QPainter& p, const Mapa& m, const Lance& lance, bool rampa)
{
    const QRectF r = m(lance.area);
    const QPointF sobe = Mapa::Direcao(lance.sobe);
    const bool aoLongoDeX = sobe.x() != 0;
    const double comprimento = aoLongoDeX ? r.width() : r.height();
    const QPointF pe = sobe.x() > 0 ? r.topLeft()
        : sobe.x() < 0              ? r.topRight()
        : sobe.y() > 0              ? r.topLeft()
                                    : r.bottomLeft();
    if (rampa) {
        QLinearGradient gradiente(pe, pe + sobe * comprimento);
        gradiente.setColorAt(0, RampaBaixo);
        gradiente.setColorAt(1, RampaAlto);
        p.fillRect(r, gradiente);
    } else {
        p.fillRect(r, Concreto);
        const int degraus = int(std::lround(comprimento / (m.k * Piso)));
        p.setPen(QPen(TracoFino, 0.9));
        for (int i = 1; i < degraus; ++i) {
            const QPointF q = pe + sobe * (comprimento * i / degraus);
            if (aoLongoDeX)
                p.drawLine(QPointF(q.x(), r.top()), QPointF(q.x(), r.bottom()));
            else
                p.drawLine(QPointF(r.left(), q.y()), QPointF(r.right(), q.y()));
        }
    }
    p.setPen(QPen(Traco, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void DesenhaPatamar(QPainter& p, const Mapa& m, const QRectF& patamar)
{
    p.setPen(QPen(Traco, 1.3));
    p.setBrush(ConcretoPatamar);
    p.drawRect(m(patamar));
}

void DesenhaPercurso(QPainter& p, const QPolygonF& percurso)
{
    p.setPen(QPen(Traco, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(percurso);
    const QPointF ultimo = percurso.back(), penultimo = percurso[percurso.size() - 2];
    Ponteira(p, ultimo, ultimo - penultimo, Traco);
    p.setPen(QPen(Traco, 1.1));
    p.setBrush(Fundo);
    p.drawEllipse(percurso.front(), 3, 3);
    const QPointF ida = Unitario(percurso[1] - percurso[0]);
    Rotulo(p, percurso.front() + ida * 18, QStringLiteral("sobe"), Fonte(9), Traco);
}

QPolygonF PercursoEmU(double B, double L, double T)
{
    return {QPointF(B / 2, 0.14), QPointF(B / 2, L + B / 2), QPointF(T - B / 2, L + B / 2), QPointF(T - B / 2, 0.06)};
}

QPolygonF Degraus(int espelhos, double piso, double espelho)
{
    QPolygonF topo {QPointF(0, 0)};
    for (int i = 0; i < espelhos; ++i) {
        topo << QPointF(i * piso, (i + 1) * espelho);
        if (i + 1 < espelhos)
            topo << QPointF((i + 1) * piso, (i + 1) * espelho);
    }
    return topo;
}

QPolygonF FechaLance(QPolygonF topo, double inclinacao, double fundo, double apoio, double laje)
{
    const double subida = topo.back().y();
    const double pe = (-apoio - fundo) / inclinacao, cabeca = (subida - laje - fundo) / inclinacao;
    topo << QPointF(cabeca, subida - laje) << QPointF(pe, -apoio);
    if (pe > 0)
        topo << QPointF(0, -apoio);
    return topo;
}

void DesenhaCorte(
    QPainter& p, const Mapa& m, const std::vector<QPolygonF>& pecas, const QColor& traco, const QColor& preenchimento)
{
    QPainterPath uniao;
    for (const QPolygonF& peca : pecas) {
        QPainterPath caminho;
        caminho.addPolygon(m(peca));
        caminho.closeSubpath();
        uniao = uniao.united(caminho);
    }
    if (uniao.isEmpty())
        return;
    p.setPen(QPen(traco, 1.3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(preenchimento);
    p.drawPath(uniao.simplified());
}

QColor CorDoCorte(bool rampa)
{
    return rampa ? RampaAlto.lighter(112) : Concreto;
}

void DesenhaAlfa(QPainter& p, QPointF vertice, double angulo, double raio, double alcance, const QColor& corArco,
    const QFont& fonte, const QColor& corTexto)
{
    p.setPen(QPen(corArco, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(vertice - QPointF(raio, raio), QSizeF(2 * raio, 2 * raio)), 0,
        int(angulo * 180 / std::numbers::pi * 16));
    p.setFont(fonte);
    p.setPen(corTexto);
    const QPointF rotulo = vertice + QPointF(std::cos(angulo / 2), -std::sin(angulo / 2)) * alcance;
    p.drawText(QRectF(rotulo - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, QStringLiteral("α"));
}

} // namespace Desenho
