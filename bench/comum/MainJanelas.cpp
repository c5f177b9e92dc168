#include "arquivos/CamadaArquivos.h"
#include "platform/ui/Aparencia.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Benchmarks that need the windows' library: a GUI application, offscreen unless told otherwise.
int main(int argc, char** argv)
{
    CamadaArquivos::Instala();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Aparencia::Instala();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
