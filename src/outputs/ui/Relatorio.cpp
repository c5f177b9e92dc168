#include "outputs/ui/Relatorio.h"

void ImprimeRelatorio()
{
    // Not built yet: the report comes with the outputs.
}
