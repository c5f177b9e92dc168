#pragma once
#include <QPixmap>
#include <QString>

// The 16x16 pictures of the loads database editor's toolbar: array "New", "Edit", "Del", "Save" or "Cancel",
// index 1 normal, 2 hot, 3 disabled; a null pixmap for anything else.
QPixmap FiguraDataGrid(const QString& arranjo, int indice);
