#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "loads/ui/ESTCARGAS.h"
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

// Open of a calculated L stair with four beams ("020"), support names and a bar count typed, through the
// real windows: from the file to the results shown, the new project database written in one transaction.
void AbreProjeto020(benchmark::State& estado)
{
    QTemporaryDir pasta;
    DefineDiretorioPrograma(pasta.path());
    Mensagens::Instala(std::make_unique<MensagensRoteiro>());
    Sistema::Instala(std::make_unique<SistemaRoteiro>());
    Ligacoes::Instala();
    ESTCARGAS* w = EntraNasCargas();
    Digita(w->tsCGAK, QStringLiteral("300"));
    emit w->ButtonCargasToResult->Click();
    JanelaResultados* r = FormResultadosCarregada(QStringLiteral("020"));
    if (!r)
        return estado.SkipWithError("sem resultados");
    for (const char* nome : {"tsRESREAMOMID11", "tsRESREAMOMID12", "tsRESREAMOMID21", "tsRESREAMOMID22"})
        Digita(r->findChild<QWidget*>(QString::fromLatin1(nome)),
            QStringLiteral("V") + QString::fromLatin1(nome).right(2));
    Digita(r->findChild<QWidget*>(QStringLiteral("tsRESARMNB11")), QStringLiteral("9"));
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("escada.dts"));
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
    Descarrega<MDIMAIN>();
    Janelas::DescarregaTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DefineDiretorioPrograma(QString());
}
BENCHMARK(AbreProjeto020)->Unit(benchmark::kMillisecond);

} // namespace
