#include "shell/ui/TS_Buttons.h"

#include "controls/ui/BotaoImagem.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/Associacoes.h"
#include "model/ui/FormResultados.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/ui/BarrasDaJanela.h"
#include "outputs/ui/JanelaResultados.h"
#include "outputs/ui/TOOLBAR.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QTabWidget>

namespace TS_Buttons {
namespace {
bool parado(const BotaoImagem* b)
{
    const QString palavra = b->EstadoBotaoImagem.toUpper();
    return palavra == QLatin1String("STOP") || palavra == QLatin1String("DIE");
}

// The print and CAD buttons of the results window, each when bound.
void botoesDoResultado(const QString& palavra)
{
    for (int i : {2, 3})
        if (BotaoImagem* b = TS_OBJ::ControlesResultado.BotoesResultado[i])
            EstadoBotao(b, palavra);
}

// The quantities tab: the one after the rows' tabs, when the window has it.
void abaConsumo(JanelaResultados* r, bool habilitada)
{
    const int aba = TS_OBJ::NumeroLances(ModeloEscada.CodigoConcepcao);
    if (r && aba < r->SSTabRes->count())
        r->SSTabRes->setTabEnabled(aba, habilitada);
}

// The save commands on or off, and the words of the results window on screen with them: what Save does with the
// values it refuses, as Save now stands.
void comandosDeSalvar(bool ligados)
{
    MDIMAIN* m = Janela<MDIMAIN>();
    EstadoBotao(m->buttontoolsave, ligados ? QStringLiteral("WAIT") : QStringLiteral("STOP"));
    m->SAVEPRJ->setEnabled(ligados);
    m->SAVEASPRJ->setEnabled(ligados);
    if (JanelaResultados* r = ResultadosDoCalculo::Resultados().janela)
        BarrasDaJanela::Explica(*r, ligados);
}

// Why the save commands were turned off last.
SemSalvar semSalvar = SemSalvar::Geometria;

} // namespace

// One state for every way to the outputs: the toolbar's print and CAD buttons, their menu items, the results
// window's own buttons and its quantities tab, and the drawing commands of the floating toolbox.
void LigaSaidas(bool ligadas)
{
    const QString palavra = ligadas ? QStringLiteral("WAIT") : QStringLiteral("STOP");
    MDIMAIN* m = Janela<MDIMAIN>();
    EstadoBotao(m->buttontoolcadexe, palavra);
    EstadoBotao(m->buttontoolprint, palavra);
    botoesDoResultado(palavra);
    m->PRINTPRJ->setEnabled(ligadas);
    m->DETAIL->setEnabled(ligadas);
    abaConsumo(FormResultadosCarregada(ModeloEscada.CodigoConcepcao), ligadas);
    if (Carregada<TOOLBAR>())
        Janela<TOOLBAR>()->HabilitaDesenhos(ligadas);
}

void HabilitaSaidas()
{
    LiberaSalvar();
    LigaSaidas(true);
}

void DesabilitaSaidas(SemSalvar motivo)
{
    if (ModeloEscada.CodigoConcepcao.isEmpty())
        return;
    BloqueiaSalvar(motivo);
    LigaSaidas(false);
}

void AtualizaSaidas()
{
    switch (ResultadosDoCalculo::Resultados().situacao) {
    case UltimoCalculo::Situacao::Entregavel:
        HabilitaSaidas();
        break;
    case UltimoCalculo::Situacao::SemBarras:
        // The project may be kept; its results cannot be handed in.
        LiberaSalvar();
        LigaSaidas(false);
        break;
    case UltimoCalculo::Situacao::Recusada:
        DesabilitaSaidas(SemSalvar::BarrasRecusadas);
        break;
    case UltimoCalculo::Situacao::SemResultados:
        LigaSaidas(false);
        break;
    }
}

void LiberaSalvar()
{
    comandosDeSalvar(true);
}

void BloqueiaSalvar(SemSalvar motivo)
{
    semSalvar = motivo;
    comandosDeSalvar(false);
}

QString PorQueNaoSalva()
{
    if (Janela<MDIMAIN>()->SAVEPRJ->isEnabled())
        return TS_OBJ::HaCamposRecusados(ModeloEscada.CodigoConcepcao) ? ValoresNaoGuardados : QString();
    static const char* const motivos[] = {
        "os dados obrigatórios da geometria não foram dados ou não foram aceitos",
        "os dados complementares da geometria não foram dados ou não foram aceitos",
        "a geometria calculada apresenta valores inválidos",
        "as cargas não foram aceitas",
        "um nº de barras ou um espaçamento da janela de resultados foi recusado",
    };
    return QString::fromUtf8(motivos[int(semSalvar)]);
}

void RestauraBotoesResultado()
{
    MDIMAIN* m = Janela<MDIMAIN>();
    QWidget* ativa = m->FilhaAtiva();
    if (!ativa || ativa != FormResultadosCarregada(ModeloEscada.CodigoConcepcao))
        return;
    EstadoBotao(m->buttontoolres, QStringLiteral("WAIT"));
    for (int i = 1; i <= 3; ++i)
        if (BotaoImagem* b = TS_OBJ::ControlesResultado.BotoesResultado[i]; b && !parado(b))
            EstadoBotao(b, QStringLiteral("WAIT"));
}

} // namespace TS_Buttons
