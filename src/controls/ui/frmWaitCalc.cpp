#include "controls/ui/frmWaitCalc.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QtMath>

namespace {

constexpr int px(int twips)
{
    return twips / 15;
}

// A toothed wheel centred at c.
void Engrenagem(QPainter& p, QPointF c, double raio, int dentes)
{
    QPainterPath roda;
    const double externo = raio, interno = raio * 0.78;
    for (int i = 0; i < dentes * 4; ++i) {
        const double a = 2 * M_PI * i / (dentes * 4);
        const double r = (i % 4 == 1 || i % 4 == 2) ? externo : interno;
        const QPointF q = c + QPointF(r * std::cos(a), r * std::sin(a));
        i == 0 ? roda.moveTo(q) : roda.lineTo(q);
    }
    roda.closeSubpath();
    roda.addEllipse(c, raio * 0.25, raio * 0.25);
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.setBrush(QColor(176, 176, 176));
    p.drawPath(roda);
}

QPixmap Engrenagens()
{
    QPixmap figura(100, 55);
    figura.fill(Qt::white);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    Engrenagem(p, {34, 28}, 25, 12);
    Engrenagem(p, {74, 25}, 17, 8);
    return figura;
}

} // namespace

frmWaitCalc::frmWaitCalc()
{
    setObjectName(QStringLiteral("frmWaitCalc"));
    setWindowTitle(QStringLiteral("Aguarde"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);
    setFixedSize(px(2175), px(1440));

    Label = new QLabel(this);
    Label->setObjectName(QStringLiteral("Label"));
    QFont fonte = Label->font();
    fonte.setBold(true);
    fonte.setPointSize(12);
    Label->setFont(fonte);
    Label->setStyleSheet(QStringLiteral("color: #ff0000"));
    Label->setAlignment(Qt::AlignCenter);
    Label->move(px(1080), px(120));

    curImage = new QLabel(this);
    curImage->setObjectName(QStringLiteral("curImage"));
    curImage->setPixmap(Engrenagens());
    curImage->setGeometry(px(360), px(480), 100, 55);
}

void frmWaitCalc::DefineTexto(const QString& texto)
{
    Label->setText(texto);
    Label_Change();
}

void frmWaitCalc::Label_Change()
{
    Label->adjustSize();
    const int largura = qRound(Label->width() * 1.3);
    setFixedSize(largura, height());
    curImage->move((largura - curImage->width()) / 2, curImage->y());
    Label->move((largura - Label->width()) / 2, Label->y());
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    repaint();
}
