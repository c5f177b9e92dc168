#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/TS_OBJ.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "shell/ui/Ligacoes.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/Projetos.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The program in a program directory of its own, with a calculated L stair with four beams ("020") shown, its support
// names and a bar count typed; everything unloaded at the end.
class Escada020 {
public:
    Escada020()
    {
        DefineDiretorioPrograma(pasta.path());
        Mensagens::Instala(std::make_unique<MensagensRoteiro>());
        Sistema::Instala(std::make_unique<SistemaRoteiro>());
        Ligacoes::Instala();
        ESTCARGAS* w = EntraNasCargas();
        Digita(w->tsCGAK, QStringLiteral("300"));
        emit w->ButtonCargasToResult->Click();
        resultados = FormResultadosCarregada(QStringLiteral("020"));
        if (!resultados)
            return;
        for (const char* nome : {"tsRESREAMOMID11", "tsRESREAMOMID12", "tsRESREAMOMID21", "tsRESREAMOMID22"})
            Digita(resultados->findChild<QWidget*>(QString::fromLatin1(nome)),
                QStringLiteral("V") + QString::fromLatin1(nome).right(2));
        Digita(resultados->findChild<QWidget*>(QStringLiteral("tsRESARMNB11")), QStringLiteral("9"));
    }
    ~Escada020()
    {
        Descarrega<MDIMAIN>();
        Janelas::DescarregaTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DefineDiretorioPrograma(QString());
    }
    Escada020(const Escada020&) = delete;
    Escada020& operator=(const Escada020&) = delete;

    QTemporaryDir pasta;
    JanelaResultados* resultados = nullptr; // none when the calculation showed no results
};

// Open of the stair saved, through the real windows: from the file to the results shown, the new project database
// written in one transaction.
void AbreProjeto020(benchmark::State& estado)
{
    const Escada020 escada;
    if (!escada.resultados)
        return estado.SkipWithError("sem resultados");
    const QString arquivo = QDir(escada.pasta.path()).filePath(QStringLiteral("escada.dts"));
    if (!Projetos::SalvaEm(arquivo))
        return estado.SkipWithError("não salvou");
    for (auto _ : estado) {
        Projetos::AbreProjeto(arquivo);
        if (Janela<MDIMAIN>()->FilhaAtiva() != FormResultadosCarregada(QStringLiteral("020")))
            return estado.SkipWithError("os resultados não voltaram");
        estado.PauseTiming();
        // What the event loop does between two commands: pending events run, the windows unloaded go.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}
BENCHMARK(AbreProjeto020)->Unit(benchmark::kMillisecond);

// A support name typed in the results window: the box's change stored in the project database by a commit of its own.
void DigitaNomeDoApoio(benchmark::State& estado)
{
    const Escada020 escada;
    if (!escada.resultados)
        return estado.SkipWithError("sem resultados");
    QWidget* apoio = escada.resultados->findChild<QWidget*>(QStringLiteral("tsRESREAMOMID11"));
    const QString nomes[] = {QStringLiteral("V1"), QStringLiteral("V2")};
    int n = 0;
    for (auto _ : estado)
        Digita(apoio, nomes[++n % 2]);
    if (TS_OBJ::ValorGravado(
            QStringLiteral("tsREAMOM"), QStringLiteral("tsREAMOMID"), QStringLiteral("1"), QStringLiteral("1"))
        != nomes[n % 2])
        estado.SkipWithError("o nome não foi guardado");
}
BENCHMARK(DigitaNomeDoApoio)->Unit(benchmark::kMicrosecond);

} // namespace
