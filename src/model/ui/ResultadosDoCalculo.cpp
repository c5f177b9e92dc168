#include "model/ui/ResultadosDoCalculo.h"

#include "controls/ui/JanelaPrincipal.h"
#include "model/ModuleVAR.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/BarrasDaJanela.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/ui/Janelas.h"

#include <QPointer>

namespace ResultadosDoCalculo {
namespace {

// The window that shows the last calculation: not a window loaded for another reason, nor one that went.
QPointer<JanelaResultados> doCalculo;

// The window that shows the last calculation's results while they are the project's; none otherwise.
JanelaResultados* janela(const QByteArray& entradas)
{
    JanelaResultados* r = doCalculo;
    const bool mostrados = r && r == FormResultadosCarregada(ModeloEscada.CodigoConcepcao)
        && JanelaPrincipal::Atual().FilhaMostrada(r) && UltimoCalculo::Vale(entradas);
    return mostrados ? r : nullptr;
}

// The record takes the bars the window shows now; what its results allow.
UltimoCalculo::Situacao estado(const JanelaResultados* r, const QByteArray& entradas)
{
    if (!r)
        return UltimoCalculo::Situacao::SemResultados;
    for (const ArquivoProjeto::Arranjo& a : BarrasDaJanela::Mostradas(*r))
        UltimoCalculo::Mostra(a);
    return UltimoCalculo::Estado(entradas);
}

} // namespace

void Adota(JanelaResultados& janela, const QByteArray& entradas)
{
    doCalculo = &janela;
    UltimoCalculo::Substitui(entradas, BarrasDaJanela::Mostradas(janela));
    BarrasDaJanela::MostraMotivos(janela);
}

bool DoCalculo(const JanelaResultados& r)
{
    return &r == doCalculo;
}

UltimoCalculo::Situacao Estado()
{
    const QByteArray entradas = UltimoCalculo::Entradas();
    return estado(janela(entradas), entradas);
}

Entrega Entregaveis()
{
    const QByteArray entradas = UltimoCalculo::Entradas();
    JanelaResultados* r = janela(entradas);
    if (estado(r, entradas) != UltimoCalculo::Situacao::Entregavel)
        return {};
    return {r, UltimoCalculo::Arranjos(entradas)};
}

void Fecha()
{
    if (!ModeloEscada.CodigoConcepcao.isEmpty())
        Janelas::Descarrega(FormResultadosCarregada(ModeloEscada.CodigoConcepcao));
}

} // namespace ResultadosDoCalculo
