#pragma once

// Bending design of a slab strip one metre wide. Moments in kgfm per metre of width, depths and
// thicknesses in cm, areas in cm² per metre. Factors and the minimum ratio from ParametrosCalculo.
namespace Flexao {

// The steel area for the moment M over the depth d; 0 when the section cannot carry M, else never
// below the minimum area.
float CalculaAs(double M, float d, float fck, float fyk);
// The minimum area on the thickness t when asMinHm, else on the slab thickness typed (whole cm).
double CalculaAsMin(bool asMinHm, double t);
// The distribution area for the main area A: A / 5, but at least 0.9.
float CalculaAsDistribuicao(double A);
// The slab thickness the moment M requires, not rounded. hm is not used. A section factor not above
// zero sets no steel limit, so the thickness is the depth plus the cover.
double CalculaAlturaMinima(
    float fyk, float gamaS, float fck, float gamaC, double M, float gamaF, float hm, float c, float fatorSecao);

} // namespace Flexao
