#pragma once
#include "platform/ui/Janelas.h"

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QWidget>

// The concept pictures, drawn on first use. Never shown.
class PicArt : public QWidget, public Carregavel {
public:
    // Size of every picture.
    static constexpr QSize Tamanho {560, 260};

    // The picture of a concept number (type x 100 + shape x 10 + variant); a null pixmap for any other number.
    QPixmap Pic(int numero) const;

private:
    mutable QHash<int, QPixmap> figuras;
};
