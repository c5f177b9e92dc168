#include "comum/FormularioCfg.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ModuleCFGFile.h"
#include "settings/TS_Cfg.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The settings read at start-up from a file grown with junk to the size given (MB): one reading of the
// file for all the settings, so the time grows as the file and stays well under a second at 10 MB.
void LeituraDoArquivoComLixo(benchmark::State& estado)
{
    QTemporaryDir pasta;
    DefineDiretorioPrograma(pasta.path());
    QByteArray conteudo = "tsCFGCONCFCK\r\n200\r\n";
    const QByteArray lixo = "lixo de outro programa ;;; 0123456789\r\n";
    while (conteudo.size() < estado.range(0) << 20)
        conteudo += lixo;
    conteudo += "tsCFGCOBMIN\r\n2\r\n";
    QFile f(ModuleCFGFile::CaminhoCfg());
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.flush())
        return estado.SkipWithError("o arquivo de configurações não foi gravado");
    f.close();
    for (auto _ : estado) {
        Formulario formulario;
        benchmark::DoNotOptimize(TS_Cfg::LeCfgFormulario(formulario));
    }
    estado.SetComplexityN(estado.range(0));
    DefineDiretorioPrograma(QString());
}
BENCHMARK(LeituraDoArquivoComLixo)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
