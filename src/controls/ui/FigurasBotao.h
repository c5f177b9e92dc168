#pragma once

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Pictures of the image buttons, drawn in code.
namespace FigurasBotao {

// The 24x24 picture stored under this name; a null pixmap for an unknown name.
QPixmap Figura(const QString& nome);

// Every stored picture name.
QStringList Nomes();

// Disabled look: by brightness, every opaque colour becomes dark grey, light grey or white.
void Acinzenta(QImage& img);

// Hand pointer of every image button: 32x32 monochrome, index finger raised, hot spot at column 11, row 9.
QCursor CursorMao();

} // namespace FigurasBotao
