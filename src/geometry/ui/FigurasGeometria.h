#pragma once
#include <QString>

// The plan and profile pictures of the concept in the geometry window.
void MostraFigurasGeometria(const QString& codigo, int degrausPatamar);
