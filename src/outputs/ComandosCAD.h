#pragma once
#include <QString>

// The command words typed into the CAD platform, by index.
namespace ComandosCAD {

constexpr int NumeroComandos = 14;
// The word of the index, exactly as the drawing program spells it; empty outside 0-13.
QString Comando(int indice);

} // namespace ComandosCAD
