#pragma once
#include "outputs/ui/FigurasResultados.h"

#include <QPixmap>
#include <QSize>
#include <QString>

// The reinforcement pictures of the L stair, drawn when asked for: "I020120Aspb" (plan),
// "I030130Aspfe" (stair profile) and "I030130Aspfr" (ramp profile). A null pixmap for any other name.
namespace FigurasESTx20 {

inline constexpr QSize Tamanho = FigurasResultados::Tamanho;

QPixmap Figura(const QString& nome);
// The profile of flight k (1 or 2) of the stair or of the ramp, its positions numbered on from flight 1.
QPixmap Perfil(bool escada, int k);

} // namespace FigurasESTx20
