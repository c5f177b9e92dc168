#pragma once
#include <QString>

// The one rule for a bar position's count and spacing, as the results check reads them: a count of 1 to 99 bars, a
// spacing within the spacing limits of the settings in force, compared in single precision.
namespace LimitesDasBarras {

struct Leitura {
    double valor; // the text read with the format of its box
    bool aceita;
    bool acima; // not below the lower limit: the refusal names the upper one
};

Leitura Barras(const QString& texto);
Leitura Espacamento(const QString& texto);
float EspacamentoMinimo();
float EspacamentoMaximo();

} // namespace LimitesDasBarras
