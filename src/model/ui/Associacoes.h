#pragma once
#include <QString>

namespace TS_OBJ {

// Bind the references through which the rest of the system reaches the step windows' controls.
void AssociaControlesDados(const QString& codigo);
void AssociaControlesResultado(const QString& codigo);

} // namespace TS_OBJ
