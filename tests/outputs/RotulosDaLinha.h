#pragma once
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>

// The labels on the line of a field, left to right, as laid out in its tab.
inline QStringList RotulosDaLinha(const QWidget* campo)
{
    QMap<int, QString> rotulos;
    const QRect linha = campo->geometry();
    for (const QLabel* r : campo->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const int meio = r->geometry().center().y();
        if (!r->isHidden() && meio >= linha.top() && meio <= linha.bottom())
            rotulos.insert(r->x(), r->text());
    }
    return rotulos.values();
}
