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

// The engineer's actions under way, and whether one asked for the outputs to follow.
int acoes = 0;
bool adiada = false;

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
    const QByteArray entradas = UltimoCalculo::Entradas();
    JanelaResultados* r = doCalculo;
    if (!r || r != FormResultadosCarregada(ModeloEscada.CodigoConcepcao) || !JanelaPrincipal::Atual().FilhaMostrada(r)
        || !UltimoCalculo::Vale(entradas))
        return {};
    for (const ArquivoProjeto::Arranjo& a : r->Mostradas())
        UltimoCalculo::Julga(a);
    return {r, UltimoCalculo::Permite(entradas)};
}

JanelaResultados* Entregaveis()
{
    const NaTela t = Resultados();
    return t.situacao == UltimoCalculo::Situacao::Entregavel ? t.janela : nullptr;
}

Acao::Acao()
{
    ++acoes;
}

Acao::~Acao()
{
    if (--acoes > 0 || !adiada)
        return;
    adiada = false;
    JanelaPrincipal::Atual().AtualizaSaidas();
}

bool Adia()
{
    adiada = adiada || acoes > 0;
    return acoes > 0;
}

void Fecha()
{
    if (!ModeloEscada.CodigoConcepcao.isEmpty())
        Janelas::Descarrega(FormResultadosCarregada(ModeloEscada.CodigoConcepcao));
}

} // namespace ResultadosDoCalculo
