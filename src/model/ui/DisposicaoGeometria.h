#pragma once

class ESTGEOMET;

// Lays a freshly loaded geometry window out for the concept in force: flights, rows, frames, bars.
void DispoeGeometria(ESTGEOMET* geo);
