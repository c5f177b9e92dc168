#pragma once
#include "analysis/core/EtapasElemento.h"

#include <QString>

// A scheme: computes every element of its structure through the element steps and
// answers 0, 6 or 7 as EtapasElemento::Resposta.
using Esquema = int (*)(EtapasElemento& etapas);

// The scheme of a concept code ("000" to "152"); none for a code outside the table
// or whose scheme is still to come.
Esquema EsquemaDoCodigo(const QString& codigo);

// Puts another scheme in the slot of a code of the table; answers the one it held.
Esquema TrocaEsquema(const QString& codigo, Esquema novo);

// Runs the scheme of the code over the steps; 0 when there is none.
int CalculaEsforcos(const QString& codigo, EtapasElemento& etapas);
