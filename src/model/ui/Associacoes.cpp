#include "model/ui/Associacoes.h"

namespace TS_OBJ {

void AssociaControlesDados(const QString&)
{
    // Not built yet: the control bindings.
}

void AssociaControlesResultado(const QString&)
{
    // Not built yet: the control bindings.
}

} // namespace TS_OBJ
