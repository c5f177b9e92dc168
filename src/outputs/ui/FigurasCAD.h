#pragma once
#include <QPixmap>
#include <QString>

// Pictures of the floating CAD windows, drawn when asked for: the collapse pictures of the image list
// ("ImageList1_1" a plus sign, "ImageList1_2" a minus sign, 15 x 16) and the 16 x 16 icons of the
// toolbox buttons, named after their buttons ("Command2", "Command3", "Command4", "Command7",
// "Command12", "Command5", "Command6"). A null pixmap for any other name.
namespace FigurasCAD {

QPixmap Figura(const QString& nome);

} // namespace FigurasCAD
