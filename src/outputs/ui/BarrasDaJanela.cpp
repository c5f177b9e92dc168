#include "outputs/ui/BarrasDaJanela.h"

#include "controls/NumberBox.h"
#include "controls/ui/CorDoTexto.h"
#include "controls/ui/JanelaPrincipal.h"
#include "model/ArquivoProjeto.h"
#include "model/LimitesDasBarras.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/UltimoCalculo.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/TextoDasBarras.h"
#include "outputs/ui/JanelaResultados.h"

#include <QComboBox>
#include <QTabWidget>

namespace BarrasDaJanela {
namespace {

using ArquivoProjeto::BitolaNoArquivo;

QString campo(const char* prefixo, int k, int p)
{
    return QString::fromLatin1(prefixo) + QString::number(k) + QString::number(p);
}

QComboBox* lista(const JanelaResultados& janela, const char* prefixo, int k, int p)
{
    return janela.findChild<QComboBox*>(campo(prefixo, k, p));
}

QString posicao(const JanelaResultados& janela, int k, int p)
{
    return TextoDasBarras::Posicao(ModeloEscada.CodigoConcepcao, k, janela.Texto(campo("tsRESARMN", k, p)));
}

// The window, when its results are the last calculation's on screen, after an action of the engineer: the record
// judges the bars it shows and it says why they cannot be handed in; the outputs follow.
void julga(JanelaResultados& janela)
{
    if (!ResultadosDoCalculo::DoCalculo(janela))
        return;
    // The save commands that follow say the window's reasons.
    if (ResultadosDoCalculo::Resultados().janela == &janela)
        for (const ArquivoProjeto::Arranjo& a : janela.Mostradas())
            UltimoCalculo::Julga(a);
    JanelaPrincipal::Atual().AtualizaSaidas();
}

// The actions under way: the writing of one raises others (a replay's typed text, a gauge's count and spacing).
int acoes = 0;

// One action of the engineer on the bars of a window, while it lives: the window is judged when the outermost ends.
class Acao {
public:
    explicit Acao(JanelaResultados& janela)
        : janela(janela)
    {
        ++acoes;
    }
    ~Acao()
    {
        if (--acoes == 0)
            julga(janela);
    }
    Acao(const Acao&) = delete;
    Acao& operator=(const Acao&) = delete;

private:
    JanelaResultados& janela;
};

// A count or spacing typed, or written by an action: the results check on the focused list.
void mudou(JanelaResultados& janela)
{
    const Acao acao(janela);
    Passos::Atual().VerificaArmaduraResultado();
}

} // namespace

void Liga(JanelaResultados& janela, int k, int p, QComboBox* nb, QComboBox* fi, QComboBox* esp)
{
    QObject::connect(fi, &QComboBox::activated, &janela, [&janela, k, p] { BitolaClick(janela, k, p); });
    for (QComboBox* l : {nb, esp})
        QObject::connect(l, &QComboBox::editTextChanged, &janela, [&janela] { mudou(janela); });
}

void BitolaClick(JanelaResultados& janela, int k, int p)
{
    QComboBox* fi = lista(janela, "tsRESARMFI", k, p);
    QComboBox* nb = lista(janela, "tsRESARMNB", k, p);
    QComboBox* esp = lista(janela, "tsRESARMESP", k, p);
    const int i = fi ? fi->currentIndex() : -1;
    if (!nb || !esp || i < 0)
        return;
    // The new gauge is judged with its own count and spacing, never with those of the gauge before.
    const Acao acao(janela);
    // Each text goes in with the focus on its own list, so the results check examines and stores it as typed; a
    // text already shown is checked all the same, since it now belongs to another gauge.
    for (QComboBox* l : {nb, esp}) {
        l->setFocus();
        if (l->currentText() == l->itemText(i))
            Passos::Atual().VerificaArmaduraResultado();
        else
            l->setEditText(l->itemText(i));
    }
    fi->setFocus();
}

QStringList Reproduz(JanelaResultados& janela, const std::vector<ArquivoProjeto::Arranjo>& arranjos,
    ArquivoProjeto::Armadura ArquivoProjeto::Arranjo::*qual)
{
    const Acao acao(janela);
    QWidget* foco = janela.focusWidget();
    QStringList faltam;
    for (const ArquivoProjeto::Arranjo& a : arranjos) {
        const ArquivoProjeto::Armadura& b = a.*qual;
        // The gauge first, as clicked: its arrangement comes with it, then the count and spacing typed over it.
        QComboBox* fi = lista(janela, "tsRESARMFI", a.linha, a.posicao);
        if (!b.bitola.isEmpty()) {
            int i = -1;
            for (int j = 0; fi && fi->isEnabled() && i < 0 && j < fi->count(); ++j)
                if (BitolaNoArquivo(fi->itemText(j)) == BitolaNoArquivo(b.bitola))
                    i = j;
            if (i < 0) {
                faltam << QStringLiteral("%1, Armadura N%2: %3")
                              .arg(janela.SSTabRes->tabText(a.linha - 1),
                                  janela.Texto(campo("tsRESARMN", a.linha, a.posicao)),
                                  TextoDasBarras::Bitola(b.bitola));
                continue;
            }
            if (i != fi->currentIndex()) {
                fi->setFocus();
                fi->setCurrentIndex(i);
                emit fi->activated(i);
            }
        }
        const std::pair<const char*, const QString&> listas[]
            = {{"tsRESARMNB", b.barras}, {"tsRESARMESP", b.espacamento}};
        for (const auto& [prefixo, texto] : listas)
            if (QComboBox* l = lista(janela, prefixo, a.linha, a.posicao);
                l && !texto.isEmpty() && l->currentText() != texto) {
                l->setFocus();
                l->setEditText(texto);
            }
    }
    if (foco)
        foco->setFocus();
    return faltam;
}

void Explica(JanelaResultados& janela)
{
    Explica(janela, janela.SalvarNosMotivos);
}

void Explica(JanelaResultados& janela, bool salvar)
{
    janela.SalvarNosMotivos = salvar;
    const QString codigo = ModeloEscada.CodigoConcepcao;
    // The positions without bars, by reason: no steel area (a section that cannot carry its moment), or no gauge;
    // then every count and spacing the results check refuses, the calculation's own too.
    QStringList semArea, semBitola, recusadas;
    for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
        for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p) {
            QComboBox* nb = lista(janela, "tsRESARMNB", k, p);
            QComboBox* fi = lista(janela, "tsRESARMFI", k, p);
            QComboBox* esp = lista(janela, "tsRESARMESP", k, p);
            if (!nb || !fi || !esp)
                continue;
            const QString nome = posicao(janela, k, p);
            if (fi->count() == 0) {
                // Nothing typed there could be handed in.
                for (QComboBox* l : {nb, fi, esp})
                    l->setEnabled(false);
                (NumberBox::ValorNumerico(janela.Texto(campo("tsRESARMAS", k, p)), "0.00") == 0 ? semArea : semBitola)
                    << nome;
                continue;
            }
            MarcaCaixa(nb, !LimitesDasBarras::Barras(nb->currentText()).aceita);
            MarcaCaixa(esp, !LimitesDasBarras::Espacamento(esp->currentText()).aceita);
            for (const QString& motivo : TextoDasBarras::Motivos({nb->currentText(), QString(), esp->currentText()}))
                recusadas << nome + QStringLiteral(": ") + motivo + QStringLiteral(".");
        }
    QStringList motivos;
    if (!semArea.isEmpty())
        motivos << QStringLiteral("%1 sem barras: a seção não resiste ao momento com esta espessura; calcule de novo "
                                  "e aceite a espessura maior.")
                       .arg(semArea.join(QStringLiteral(", ")));
    if (!semBitola.isEmpty())
        motivos << QStringLiteral("%1 sem barras: nenhuma bitola dá espaçamento entre %2 e %3 cm; altere os limites "
                                  "nas configurações.")
                       .arg(semBitola.join(QStringLiteral(", ")),
                           NumberBox::TextoDoNumero(LimitesDasBarras::EspacamentoMinimo()),
                           NumberBox::TextoDoNumero(LimitesDasBarras::EspacamentoMaximo()));
    if (!recusadas.isEmpty())
        motivos << recusadas
                << (salvar ? QStringLiteral("Digite um valor dentro dos limites ou escolha outra bitola; o arquivo do "
                                            "projeto guarda só as barras aceitas.")
                           : QStringLiteral("Digite um valor dentro dos limites ou escolha outra bitola para poder "
                                            "salvar o projeto."));
    if (!motivos.isEmpty())
        motivos.prepend(QStringLiteral("Relatório e detalhamento indisponíveis."));
    janela.DefineMotivos(motivos.join(u'\n'));
}

} // namespace BarrasDaJanela
