#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

// The preview pictures of the reinforcement drawing editor, drawn when asked for. Longitudinal:
// "Image1N2N3N4N" to "Image1K2K3K4K", a red bar with its hooks, each digit an option in screen order
// (1 steel-list table, 2 description, 3 position mark, 4 dimension figures), "K" drawn, "N" not.
// Transverse: "Image20" the bar sections alone, "Image18" with the steel-list table, "Image19" with
// the mark and description, "Image17" with both. A null pixmap for any other name.
namespace FigurasEdAs {

inline constexpr QSize Tamanho {128, 76};

QPixmap Figura(const QString& nome);

} // namespace FigurasEdAs
