#include "outputs/ui/ImagemRecolhe.h"

#include "outputs/ui/FigurasCAD.h"

#include <QMouseEvent>

ImagemRecolhe::ImagemRecolhe(QWidget* janela, const QString& dica)
    : QLabel(janela)
{
    setObjectName(QStringLiteral("Image2"));
    setGeometry(60 / 15, 45 / 15, 225 / 15, 240 / 15);
    setToolTip(dica);
    setCursor(Qt::PointingHandCursor);
}

bool ImagemRecolhe::Recolhida() const
{
    return Tag.trimmed().toDouble() != 0;
}

void ImagemRecolhe::Define(bool recolhida, const QString& titulo)
{
    window()->setWindowTitle(recolhida ? QStringLiteral("... ") + titulo : titulo);
    setPixmap(FigurasCAD::Figura(recolhida ? QStringLiteral("ImageList1_1") : QStringLiteral("ImageList1_2")));
    Tag = recolhida ? QStringLiteral("1") : QStringLiteral("0");
}

void ImagemRecolhe::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
    QLabel::mouseReleaseEvent(e);
}
