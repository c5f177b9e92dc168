#include "analysis/core/ui/Esforcos.h"

#include "analysis/core/CalculaEsforcos.h"
#include "controls/ui/JanelaPrincipal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/ui/FormResultados.h"
#include "model/ui/LeGeometria.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/Mensagens.h"

#include <QLineEdit>

int CalculaEsforcos()
{
    LeGeometria();
    const QString codigo = ModeloEscada.CodigoConcepcao;
    if (!EsquemaDoCodigo(codigo))
        return 0;
    JanelaResultados* resultados = FormResultados(codigo);
    EtapasElemento etapas(*resultados, Janela<ESTCARGAS>()->tsCGACT->text(), Janela<ESTGEOMET>()->tsGEOSL->text());
    const int resposta = CalculaEsforcos(codigo, etapas);
    if (resposta == Mensagens::Sim) {
        ESTGEOMET* g = Janela<ESTGEOMET>();
        g->Escreve(g->tsGEOH, etapas.NovaEspessura(), ESTGEOMET::Origem::Aceito);
        g->MostraPainel(g->FrameObrig);
        JanelaPrincipal::Atual().MostraFilha(g);
        g->tsGEOH->setFocus();
    }
    return resposta;
}
