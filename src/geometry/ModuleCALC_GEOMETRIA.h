#pragma once
#include <QString>

// The flight geometry: shares of the total rise, riser iteration, inclination and mean thickness,
// all in single precision, on ModeloEscada.
namespace ModuleCALC_GEOMETRIA {

extern float EspelhoMinimo; // m
extern float EspelhoMaximo; // m
extern float ComprimentoTotal; // m

// The riser limits as the boxes give them: the initial riser (cm, two decimals) and the final one (whole cm).
struct Espelhos {
    double inicial;
    double final;
};

// The model from the boxes: total rise (m), slab thickness (whole cm), width (m) and the typed
// lengths of flights 1 to 4 (m), each as read with its decimals. Every landing is as long as the width.
void PreparaModelo(double lvt, double espessuraCm, double lx, const double comprimentos[5]);
// Solves every flight of the plan shape from LY, LX, LVT, H, NDP and the code's digits, whatever they give.
// False when the data give a length, a tread or an angle that is no number (a flight without horizontal run, a
// riser iteration that divides by zero).
bool CalculaLances(const Espelhos& espelhos);
void CalculaDegraus(const Espelhos& espelhos, float& lv, float& lh, float& espelho, float& piso, float& pisos);
// In step-data mode the riser is in cm; false for a rise or length that is not positive (nothing written).
bool CalculaInclinacao(float lv, float lh, int formula, float espelho, float& inclinacao, bool modoDegraus);
void CalculaAlturaMedia(float espelho, float piso, float espessura, float& media);
void RadianosParaGraus(double radianos, float& graus);

// The texts of the calculated panel for flight i, rounded and scaled as shown; a value that is no number shows as
// SemNumero.
struct TextosLance {
    QString LV, LH, LP, HM, ALFA, E, S, N;
};
TextosLance TextosPainel(int i);
extern const QString SemNumero;
QString TextoDegrausPatamar();

} // namespace ModuleCALC_GEOMETRIA
