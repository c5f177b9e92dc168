#include "outputs/LispCAD.h"
#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The block installed into a start-up file of blank lines of the size given (MB), LF or CR LF: one pass
// over the file, so time and memory grow as the file.
void InstalaEmArquivoDeLinhasEmBranco(benchmark::State& estado)
{
    QTemporaryDir pasta;
    DefineDiretorioPrograma(QStringLiteral("/opt/Escadas"));
    const QString lsp = pasta.filePath(QStringLiteral("acad.lsp"));
    const QByteArray fim = estado.range(1) ? "\r\n" : "\n";
    const QByteArray conteudo = fim.repeated((estado.range(0) << 20) / fim.size());
    for (auto _ : estado) {
        estado.PauseTiming();
        QDir(pasta.path()).removeRecursively();
        QDir().mkpath(pasta.path());
        QFile f(lsp);
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.flush())
            return estado.SkipWithError("o arquivo de início não foi gravado");
        f.close();
        estado.ResumeTiming();
        if (LispCAD::InstalaLispCAD(QStringLiteral("AutoCAD"), pasta.filePath(QStringLiteral("acad.exe"))).Numero != 0)
            return estado.SkipWithError("o bloco não foi instalado");
    }
    estado.SetComplexityN(estado.range(0));
    DefineDiretorioPrograma(QString());
}
BENCHMARK(InstalaEmArquivoDeLinhasEmBranco)
    ->ArgNames({"MB", "crlf"})
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
