#pragma once
#include <QString>

// The stair being designed, as far as it is known so far.
struct TModeloEscada {
    QString CodigoConcepcao;
    // The code's digits: type, plan shape, variant.
    QString TIP1;
    QString TIP2;
    QString TIP3;
    float NDP = 0; // landing steps, 0 to 2
    float H = 0; // slab thickness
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
};

extern TModeloEscada ModeloEscada;
extern TParametrosCalculo ParametrosCalculo;
