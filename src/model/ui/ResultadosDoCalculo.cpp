#include "model/ui/ResultadosDoCalculo.h"

#include "controls/ui/JanelaPrincipal.h"
#include "model/ModuleVAR.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/ui/Janelas.h"

#include <QPointer>

namespace ResultadosDoCalculo {
namespace {

// The window that shows the last calculation: not a window loaded for another reason, nor one that went.
QPointer<JanelaResultados> doCalculo;

} // namespace

void Adota(JanelaResultados& janela, const QByteArray& entradas)
{
    doCalculo = &janela;
    UltimoCalculo::Substitui(entradas, janela.Mostradas());
}

bool DoCalculo(const JanelaResultados& r)
{
    return &r == doCalculo;
}

NaTela Resultados()
{
    JanelaResultados* r = doCalculo;
    if (!r || r != FormResultadosCarregada(ModeloEscada.CodigoConcepcao) || !JanelaPrincipal::Atual().FilhaMostrada(r))
        return {};
    // Read only where there are results to judge: the save commands ask at every check.
    const QByteArray entradas = UltimoCalculo::Entradas();
    if (!UltimoCalculo::Vale(entradas))
        return {};
    return {r, UltimoCalculo::SituacaoDosResultados(entradas)};
}

JanelaResultados* Entregaveis()
{
    const NaTela t = Resultados();
    return t.situacao == UltimoCalculo::Situacao::Entregavel ? t.janela : nullptr;
}

void Fecha()
{
    if (!ModeloEscada.CodigoConcepcao.isEmpty())
        Janelas::Descarrega(FormResultadosCarregada(ModeloEscada.CodigoConcepcao));
}

} // namespace ResultadosDoCalculo
