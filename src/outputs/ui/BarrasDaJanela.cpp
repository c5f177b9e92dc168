#include "outputs/ui/BarrasDaJanela.h"

#include "controls/NumberBox.h"
#include "controls/ui/JanelaPrincipal.h"
#include "model/LimitesDasBarras.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/FolhaEntregue.h"
#include "outputs/ui/JanelaResultados.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

namespace BarrasDaJanela {
namespace {

QString campo(const char* prefixo, int k, int p)
{
    return QString::fromLatin1(prefixo) + QString::number(k) + QString::number(p);
}

QComboBox* lista(const JanelaResultados& janela, const char* prefixo, int k, int p)
{
    return janela.findChild<QComboBox*>(campo(prefixo, k, p));
}

// A gauge from the file as the lists show it.
QString mostrada(const QString& guardada)
{
    static const QRegularExpression numero(QStringLiteral("^[0-9]+\\.[0-9]+$"));
    const QString t = BitolaNoArquivo(guardada);
    return numero.match(t).hasMatch() ? QString(t).replace(u'.', NumberBox::SeparadorDecimal()) : guardada;
}

// Every change of the bars of the window that shows the last calculation: the outputs follow what it shows now.
void mudou(const JanelaResultados& janela)
{
    if (ResultadosDoCalculo::DoCalculo(janela))
        JanelaPrincipal::Atual().AtualizaSaidas();
}

} // namespace

void Liga(JanelaResultados& janela, int k, int p, QComboBox* nb, QComboBox* fi, QComboBox* esp)
{
    QObject::connect(fi, &QComboBox::activated, &janela, [&janela, k, p] { BitolaClick(janela, k, p); });
    QObject::connect(fi, &QComboBox::currentIndexChanged, &janela, [&janela] { mudou(janela); });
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

std::vector<ArquivoProjeto::Arranjo> Mostradas(const JanelaResultados& janela)
{
    const QString codigo = ModeloEscada.CodigoConcepcao;
    std::vector<ArquivoProjeto::Arranjo> r;
    for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
        for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p) {
            const QComboBox* nb = lista(janela, "tsRESARMNB", k, p);
            const QComboBox* fi = lista(janela, "tsRESARMFI", k, p);
            const QComboBox* esp = lista(janela, "tsRESARMESP", k, p);
            if (nb && fi && esp)
                r.push_back({k, p, {nb->currentText(), BitolaNoArquivo(fi->currentText()), esp->currentText()}, {}});
        }
    return r;
}

QStringList Reproduz(JanelaResultados& janela, const std::vector<ArquivoProjeto::Arranjo>& arranjos,
    ArquivoProjeto::Armadura ArquivoProjeto::Arranjo::*qual)
{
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
                                  janela.Texto(campo("tsRESARMN", a.linha, a.posicao)), mostrada(b.bitola));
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

void MostraMotivos(JanelaResultados& janela)
{
    const QString codigo = ModeloEscada.CodigoConcepcao;
    // The positions without bars, by reason: no steel area (a section that cannot carry its moment), or no gauge.
    QStringList semArea, semBitola;
    for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
        for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p)
            if (const QComboBox* fi = lista(janela, "tsRESARMFI", k, p); fi && fi->count() == 0)
                (NumberBox::ValorNumerico(janela.Texto(campo("tsRESARMAS", k, p)), "0.00") == 0 ? semArea : semBitola)
                    << QStringLiteral("N%1 (%2)")
                           .arg(janela.Texto(campo("tsRESARMN", k, p)), janela.SSTabRes->tabText(k - 1));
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
    if (!motivos.isEmpty())
        motivos.prepend(QStringLiteral("Relatório e detalhamento indisponíveis."));
    janela.Motivos->setText(motivos.join(u'\n'));
    janela.Motivos->setVisible(!motivos.isEmpty());
}

} // namespace BarrasDaJanela
