#include "outputs/ui/DadosCAD.h"

ResultadoArquivo GeraDadosCAD(const QString&)
{
    // Not built yet: the CAD link comes with the outputs.
    return {};
}
