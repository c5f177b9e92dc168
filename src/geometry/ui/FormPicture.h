#pragma once
#include "platform/ui/Janelas.h"

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

// The geometry pictures (profile and plan of each shape), drawn on first use. Never shown.
class FormPicture : public QWidget, public Carregavel {
public:
    // Size of every picture.
    static constexpr QSize Tamanho {280, 280};

    // The picture stored under this name; a null pixmap for any other name.
    QPixmap Figura(const QString& nome) const;
    // Every stored name.
    static QStringList Nomes();

private:
    mutable QHash<QString, QPixmap> figuras;
};
