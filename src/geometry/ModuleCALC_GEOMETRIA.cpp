#include "geometry/ModuleCALC_GEOMETRIA.h"

#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <cmath>

namespace ModuleCALC_GEOMETRIA {

float EspelhoMinimo = 0;
float EspelhoMaximo = 0;
float ComprimentoTotal = 0;
const QString SemNumero = QString(QChar(0x2014));

namespace {
constexpr double Pi = 3.1415;

// The flights of each plan shape.
int lancesDaForma(const QString& forma)
{
    const int f = forma.toInt();
    return f <= 1 ? 1 : f == 2 || f == 5 ? 2 : f == 3 ? 3 : 4;
}

QString texto(float valor, int decimais, double escala = 1, double mais = 0)
{
    if (!std::isfinite(valor))
        return SemNumero;
    return NumberBox::TextoDoNumero(NumberBox::ValorNumerico(valor, decimais) * escala + mais);
}
} // namespace

void CalculaDegraus(const Espelhos& espelhos, float& lv, float& lh, float& espelho, float& piso, float& pisos)
{
    EspelhoMinimo = float(espelhos.inicial / 100);
    EspelhoMaximo = float(espelhos.final / 100);
    const float passo = 0.01f;
    pisos = 1000;
    piso = 1;
    espelho = EspelhoMinimo;
    int k = 1, j = 1;
    while ((piso * (pisos - 1) > lh || espelho < EspelhoMinimo || espelho > EspelhoMaximo) && k < 20) {
        if (espelho > EspelhoMaximo)
            espelho = espelho - passo;
        else
            espelho = espelho + passo;
        pisos = lv / espelho - 1;
        piso = lh / (pisos - 1);
        if (pisos < 1)
            pisos = 1;
        // Whole risers: the riser grows until the rise holds a whole number of them.
        while (pisos != std::trunc(pisos) && j <= 20) {
            if (pisos < 1)
                pisos = 1;
            const float F = std::trunc(pisos + 1);
            const float sobra = (pisos + 1) - F;
            espelho = espelho + sobra * espelho / F;
            pisos = lv / espelho - 1;
            piso = lh / pisos;
            ++j;
        }
        ++k;
    }
}

bool CalculaInclinacao(float lv, float lh, int formula, float espelho, float& inclinacao, bool modoDegraus)
{
    if (modoDegraus) {
        const float subida = lv - espelho / 100;
        if (subida <= 0 || lh <= 0)
            return false;
        RadianosParaGraus(std::atan(double(subida / lh)), inclinacao);
        return true;
    }
    const float subida = formula == 0 ? lv - espelho : lv;
    RadianosParaGraus(std::atan(double(subida / lh)), inclinacao);
    return true;
}

void CalculaAlturaMedia(float espelho, float piso, float espessura, float& media)
{
    ModeloEscada.EspessuraVertical = float(double(espessura) / std::cos(std::atan(double(espelho / piso))));
    media = ModeloEscada.EspessuraVertical + espelho / 2;
}

void RadianosParaGraus(double radianos, float& graus)
{
    graus = float(radianos * 180 / Pi);
}

void PreparaModelo(double lvt, double espessuraCm, double lx, const double ly[5])
{
    TModeloEscada& m = ModeloEscada;
    m.LVT = float(lvt);
    m.H = float(espessuraCm / 100);
    m.LX = float(lx);
    m.LY[1] = float(ly[1]);
    for (int i = 1; i <= 4; ++i)
        m.LP[i] = float(lx);
    // The last flight of the L, U and O shapes is typed without its landing: the box, a double,
    // plus the model's single-precision width, summed in double.
    const double LX = m.LX;
    switch (m.TIP2.toInt()) {
    case 2:
        m.LY[2] = float(ly[2] + LX);
        m.LY[3] = m.LY[4] = 0;
        break;
    case 3:
        m.LY[2] = float(ly[2]);
        m.LY[3] = float(ly[3] + LX);
        m.LY[4] = 0;
        break;
    case 4:
        m.LY[2] = float(ly[2]);
        m.LY[3] = float(ly[3]);
        m.LY[4] = float(ly[4] + LX);
        break;
    case 5:
        m.LY[2] = float(ly[2]);
        m.LY[3] = m.LY[4] = 0;
        break;
    default:
        break;
    }
}

bool CalculaLances(const Espelhos& espelhos)
{
    TModeloEscada& m = ModeloEscada;
    const int forma = m.TIP2.toInt();
    const int lances = lancesDaForma(m.TIP2);
    const bool rampa = m.TIP1.toInt() == 1;

    for (int i = 1; i <= 4; ++i)
        m.LH[i] = i > lances ? 0 : forma == 0 ? m.LY[i] : m.LY[i] - m.LX;
    ComprimentoTotal = m.LH[1] + m.LH[2] + m.LH[3] + m.LH[4];
    for (int i = 1; i <= 4; ++i)
        m.LV[i] = i > lances ? 0 : m.LH[i] / ComprimentoTotal * m.LVT;

    // A ramp has no steps: no riser, tread or count of a stair, or of its own earlier solve read back.
    if (rampa) {
        for (int i = 1; i <= 4; ++i)
            m.E[i] = m.S[i] = m.N[i] = 0;
    } else {
        CalculaDegraus(espelhos, m.LV[1], m.LH[1], m.E[1], m.S[1], m.N[1]);
        // The landing steps take their rise off every following flight.
        if (forma >= 2 && m.NDP > 0)
            for (int i = 2; i <= lances; ++i)
                m.LV[i] = m.LV[i] - m.NDP * m.E[1];
        for (int i = 2; i <= lances; ++i)
            CalculaDegraus(espelhos, m.LV[i], m.LH[i], m.E[i], m.S[i], m.N[i]);
    }
    for (int i = 1; i <= lances; ++i)
        CalculaInclinacao(m.LV[i], m.LH[i], m.TIP1.toInt(), m.E[i], m.ALFA[i], false);
    for (int i = 1; i <= 4; ++i) {
        if (rampa)
            m.HM[i] = m.H;
        else if (i <= lances)
            CalculaAlturaMedia(m.E[i], m.S[i], m.H, m.HM[i]);
    }

    // Data that make a length, a tread or an angle no number are refused.
    if (!std::isfinite(ComprimentoTotal) || ComprimentoTotal == 0)
        return false;
    for (int i = 1; i <= lances; ++i)
        for (float v : {m.LV[i], m.LH[i], m.ALFA[i], m.HM[i], m.E[i], m.S[i], m.N[i]})
            if (!std::isfinite(v))
                return false;
    return true;
}

TextosLance TextosPainel(int i)
{
    const TModeloEscada& m = ModeloEscada;
    return {texto(m.LV[i], 2), texto(m.LH[i], 2), texto(m.LP[i], 2), texto(m.HM[i], 4, 100), texto(m.ALFA[i], 2),
        texto(m.E[i], 4, 100), texto(m.S[i], 4, 100), texto(m.N[i], 0, 1, 1)};
}

QString TextoDegrausPatamar()
{
    return texto(ModeloEscada.NDP, 0);
}

} // namespace ModuleCALC_GEOMETRIA
