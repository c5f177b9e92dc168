#pragma once
#include <QString>

// The stair as the calculation sees it. Per-flight values are indexed 1 to 4; index 0 is unused.
struct TModeloEscada {
    float LY[5] = {}; // plan length as typed, m
    float LX = 0; // width, m
    float LP[5] = {}; // landing length, m
    float ALFA[5] = {}; // inclination, degrees
    float E[5] = {}; // riser, m
    float S[5] = {}; // tread, m
    float HM[5] = {}; // mean slab thickness, m
    float LH[5] = {}; // horizontal length, m
    float LV[5] = {}; // rise, m
    float N[5] = {}; // steps (the solver keeps the treads here)
    float NDP = 0; // landing steps, 0 to 2
    float H = 0; // slab thickness, m
    float LVT = 0; // total rise, m
    QString CodigoConcepcao;
    // The code's digits: type, plan shape, variant.
    QString TIP1;
    QString TIP2;
    QString TIP3;
    float PesoProprio = 0; // kgf/m²
    float DiametroBarra = 0; // cm
    QString BitolaBarra;
    float EspessuraPatamar = 0; // m
    float EspessuraVertical = 0; // of the last flight whose mean thickness was computed
};

// The design settings as the calculation uses them.
struct TParametrosCalculo {
    float PesoEspecifico = 0; // kgf/m³
    float Fyk = 0; // kgf/cm²
    float GamaS = 0;
    bool AcoCA50 = false;
    float Fck = 0; // kgf/cm²
    float GamaC = 0;
    float GamaF = 0;
    bool BitolaMm = false;
    float Cobertura = 0; // cm
    float FatorSecaoMin = 0; // fraction
    float AlturaMin = 0; // cm
    bool AsMinHm = false;
    float TaxaAsMin = 0; // percent of the section
    float EspMultiplo = 0; // cm
    float EspMaximo = 0; // cm
    float EspMinimo = 0; // cm

    bool operator==(const TParametrosCalculo&) const = default;
};

extern TModeloEscada ModeloEscada;
extern TParametrosCalculo ParametrosCalculo;
