#include "outputs/Relatorios.h"
#include "outputs/ui/Relatorio.h"
#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

const QString Codigo = QStringLiteral("020");

// The report files of the L stair in a fresh program directory.
class Pasta {
public:
    Pasta()
    {
        DefineDiretorioPrograma(pasta.path());
        tabela = CopiaRelatorio(Codigo);
    }
    QString tabela;

private:
    QTemporaryDir pasta;
};

// The row made from the sheet and written into its table beside the old one, then renamed over it.
void PreencheTabela020(benchmark::State& estado)
{
    Pasta pasta;
    const FolhaMemoria folha = FolhaDe(Codigo);
    const TabelaRelatorio::Dados dados = DadosDeExemplo();
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            TabelaRelatorio::Grava(pasta.tabela, TabelaRelatorio::MontaLinha(Codigo, dados, folha)).Numero);
}
BENCHMARK(PreencheTabela020)->Unit(benchmark::kMillisecond);

// The report made from its template and the row its table holds, laid out and written as a PDF.
void RelatorioPdf020(benchmark::State& estado)
{
    Pasta pasta;
    QMap<QString, QString> gravada;
    TabelaRelatorio::Grava(
        pasta.tabela, TabelaRelatorio::MontaLinha(Codigo, DadosDeExemplo(), FolhaDe(Codigo)), gravada);
    const QString titulo = QStringLiteral("Tessarindo - Escada em L com 4 (quatro) vigas de apoio");
    const QString pdf = QDir(DiretorioPrograma()).filePath(QStringLiteral("relatorio.pdf"));
    for (auto _ : estado) {
        std::unique_ptr<QTextDocument> documento = Relatorio::Documento(Codigo, titulo, gravada);
        benchmark::DoNotOptimize(Relatorio::GravaPdf(*documento, titulo, pdf));
    }
}
BENCHMARK(RelatorioPdf020)->Unit(benchmark::kMillisecond);

} // namespace
