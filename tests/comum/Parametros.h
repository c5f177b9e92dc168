#pragma once
#include "model/ModuleVAR.h"

#include <tuple>

// The design settings of the worked examples: fck 150, CA-50, factory factors, cover 1.5 cm,
// section factor 6 %, minimum ratio 0.15 % on the thickness passed in, spacings 7.5 to 30 by 2.5,
// gauges in mm, minimum thickness 8 cm.
inline void ParametrosDeExemplo()
{
    TParametrosCalculo& p = ParametrosCalculo;
    p = {};
    p.Fck = 150;
    p.GamaC = 1.4f;
    p.Fyk = 5000;
    p.AcoCA50 = true;
    p.GamaS = 1.15f;
    p.GamaF = 1.4f;
    p.Cobertura = 1.5f;
    p.FatorSecaoMin = 0.06f;
    p.AlturaMin = 8;
    p.TaxaAsMin = 0.15f;
    p.AsMinHm = true;
    p.EspMultiplo = 2.5f;
    p.EspMinimo = 7.5f;
    p.EspMaximo = 30;
    p.BitolaMm = true;
}

// The design settings as the calculation holds them, field by field, to compare.
inline auto CamposDosParametros()
{
    const TParametrosCalculo& p = ParametrosCalculo;
    return std::make_tuple(p.PesoEspecifico, p.Fyk, p.GamaS, p.AcoCA50, p.Fck, p.GamaC, p.GamaF, p.BitolaMm,
        p.Cobertura, p.FatorSecaoMin, p.AlturaMin, p.AsMinHm, p.TaxaAsMin, p.EspMultiplo, p.EspMaximo, p.EspMinimo);
}
