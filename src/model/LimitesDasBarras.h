#pragma once
#include "model/RegistrosProjeto.h"

#include <QString>

// The one rule for a bar position's count and spacing, as the results check reads them: a count of 1 to 99 bars, a
// spacing within the spacing limits of the settings in force, compared in single precision.
namespace LimitesDasBarras {

struct Leitura {
    double valor; // the text read with the format of its box
    bool aceita;
    bool abaixo; // below the lower limit: a refusal names that one, else the upper
};

Leitura Barras(const QString& texto);
Leitura Espacamento(const QString& texto);
float EspacamentoMinimo();
float EspacamentoMaximo();

// The count and the spacing of the bars, taken together, are both accepted.
bool Aceitas(const ArquivoProjeto::Armadura& barras);

} // namespace LimitesDasBarras
