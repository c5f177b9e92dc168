#include "shell/ui/CalculoEstrutura.h"

#include "analysis/core/ui/Esforcos.h"
#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/frmWaitCalc.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/UltimoCalculo.h"
#include "model/ui/FormResultados.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/ui/BarrasDaJanela.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/Mensagens.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/TS_Buttons.h"

#include <QLineEdit>

namespace TS_Buttons {

ResultadoValidacao VerificaCarregamentos()
{
    ESTCARGAS* w = Janela<ESTCARGAS>();
    const struct {
        QLineEdit* caixa;
        int codigo;
        QString mensagem;
        QLineEdit* controle;
    } verificacoes[] = {
        {w->tsCGAIC, 23, QStringLiteral("O Coeficiente de Peso Próprio deve ser não nulo."), w->tsCGAIC},
        {w->tsCGAJC, 24, QStringLiteral("O Coeficiente de Revestimento deve ser não nulo."), w->tsCGAJC},
        {w->tsCGAKC, 25, QStringLiteral("O Coeficiente de Sobrecargas deve ser não nulo."), w->tsCGAKC},
        {w->tsCGALC, 26, QStringLiteral("O Coeficiente de Ações Variáveis deve ser não nulo."), w->tsCGALC},
        {w->tsCGACT, 27,
            QStringLiteral("Carregamento Total Inválido.") + QChar(13)
                + QStringLiteral("Redefina a Distribuição dos Carregamentos."),
            w->tsCGAIC},
    };
    ResultadoValidacao r;
    for (const auto& v : verificacoes)
        if (NumberBox::ValorNumerico(v.caixa->text(), QStringLiteral("0.00")) == 0) {
            r = {v.codigo, v.mensagem, v.controle};
            break;
        }
    if (r.Codigo != 0) {
        EstadoBotao(w->ButtonCargasToResult, QStringLiteral("STOP"));
        BloqueiaSalvar(SemSalvar::Cargas);
    } else {
        EstadoBotao(w->ButtonCargasToResult, QStringLiteral("WAIT"));
        LiberaSalvar();
    }
    return r;
}

bool CalculaEstrutura()
{
    // What the engineer typed in the results window comes back into the new one: as stored, or as the window
    // still shows it when the project database refused it.
    QMap<QString, QString> nomes = TS_OBJ::NomesGravados(ModeloEscada.CodigoConcepcao);
    if (const JanelaResultados* anterior = FormResultadosCarregada(ModeloEscada.CodigoConcepcao))
        nomes.insert(anterior->NomesDigitados());
    ResultadosDoCalculo::Fecha();
    // Nothing is calculated from the older geometry a refused solve left; the loads window's
    // activation has just said why.
    if (Janela<ESTGEOMET>()->GeometriaRecusada()) {
        Mensagens::Atual().Beep();
        return false;
    }
    const ResultadoValidacao r = VerificaCarregamentos();
    if (r.Codigo != 0) {
        Mensagens::Atual().Beep();
        Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"), r.Mensagem);
        if (r.Controle)
            r.Controle->setFocus();
        return false;
    }
    // On what the last calculation read, the bars chosen for it come back; a calculation that ends without
    // results leaves that calculation the last.
    const QByteArray entradas = UltimoCalculo::Entradas();
    const std::vector<ArquivoProjeto::Arranjo> escolhidas = UltimoCalculo::Arranjos(entradas);
    frmWaitCalc* espera = Janela<frmWaitCalc>();
    espera->DefineTexto(QStringLiteral("Calculando Estrutura"));
    espera->show();
    espera->repaint();
    const bool ok = ExecutaCalculo();
    Descarrega<frmWaitCalc>();
    if (!ok)
        return false;
    JanelaResultados* resultados = FormResultados(ModeloEscada.CodigoConcepcao);
    Janela<MDIMAIN>()->MostraFilha(resultados);
    resultados->DigitaNomes(nomes);
    ResultadosDoCalculo::Adota(*resultados, entradas);
    // As the engineer chose them: the bars last accepted, then those shown over them, a refused value refused again.
    // Each replay is judged whole at its end, and the outputs follow.
    BarrasDaJanela::Reproduz(*resultados, escolhidas, &ArquivoProjeto::Arranjo::aceita);
    BarrasDaJanela::Reproduz(*resultados, escolhidas, &ArquivoProjeto::Arranjo::mostrada);
    return true;
}

bool ExecutaCalculo()
{
    const int a = CalculaEsforcos();
    if (a == 0 || a == Mensagens::Nao)
        return true;
    ResultadosDoCalculo::Fecha();
    return false;
}

} // namespace TS_Buttons
