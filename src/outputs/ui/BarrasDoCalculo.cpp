#include "outputs/ui/BarrasDoCalculo.h"

#include "controls/NumberBox.h"
#include "controls/ui/JanelaPrincipal.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/UltimoCalculo.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/ui/Janelas.h"

#include <QComboBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>

namespace BarrasDoCalculo {
namespace {

// The window that shows the last calculation: not a window loaded for another reason, nor one that went.
QPointer<JanelaResultados> doCalculo;

QString campo(const char* prefixo, int k, int p)
{
    return QString::fromLatin1(prefixo) + QString::number(k) + QString::number(p);
}

QComboBox* lista(const JanelaResultados& janela, const char* prefixo, int k, int p)
{
    return janela.findChild<QComboBox*>(campo(prefixo, k, p));
}

// A gauge as the file keeps it, whatever the decimal style it was shown in: "6,3" and "6.3" are both "6.3".
QString noArquivo(const QString& mostrada)
{
    // The inch designations hold a point of their own ("1.1/4"), which some files carry as a comma.
    return QString(mostrada).replace(NumberBox::SeparadorDecimal(), QStringLiteral(".")).replace(u',', u'.');
}

// A gauge from the file as the lists show it.
QString mostrada(const QString& guardada)
{
    static const QRegularExpression numero(QStringLiteral("^[0-9]+\\.[0-9]+$"));
    const QString t = noArquivo(guardada);
    return numero.match(t).hasMatch() ? QString(t).replace(u'.', NumberBox::SeparadorDecimal()) : guardada;
}

void guarda(const JanelaResultados& janela)
{
    if (&janela == doCalculo)
        UltimoCalculo::DefineBarras(Barras(janela));
}

} // namespace

void Liga(JanelaResultados& janela, int k, int p, QComboBox* nb, QComboBox* fi, QComboBox* esp)
{
    QObject::connect(fi, &QComboBox::activated, &janela, [&janela, k, p] { BitolaClick(janela, k, p); });
    QObject::connect(fi, &QComboBox::currentIndexChanged, &janela, [&janela] { guarda(janela); });
    for (QComboBox* l : {nb, esp})
        QObject::connect(l, &QComboBox::editTextChanged, &janela, [&janela] { guarda(janela); });
}

void BitolaClick(JanelaResultados& janela, int k, int p)
{
    QComboBox* fi = lista(janela, "tsRESARMFI", k, p);
    QComboBox* nb = lista(janela, "tsRESARMNB", k, p);
    QComboBox* esp = lista(janela, "tsRESARMESP", k, p);
    const int i = fi ? fi->currentIndex() : -1;
    if (!nb || !esp || i < 0)
        return;
    // Each text goes in with the focus on its own list, so the results check examines and stores it as typed.
    for (QComboBox* l : {nb, esp}) {
        l->setFocus();
        l->setEditText(l->itemText(i));
    }
    fi->setFocus();
}

std::vector<ArquivoProjeto::Arranjo> Barras(const JanelaResultados& janela)
{
    const QString codigo = ModeloEscada.CodigoConcepcao;
    std::vector<ArquivoProjeto::Arranjo> r;
    for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
        for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p) {
            const QComboBox* nb = lista(janela, "tsRESARMNB", k, p);
            const QComboBox* fi = lista(janela, "tsRESARMFI", k, p);
            const QComboBox* esp = lista(janela, "tsRESARMESP", k, p);
            if (!nb || !fi || !esp)
                continue;
            const int i = fi->currentIndex();
            r.push_back({k, p, nb->currentText(), noArquivo(fi->currentText()), esp->currentText(),
                i < 0 ? QString() : nb->itemText(i), i < 0 ? QString() : esp->itemText(i)});
        }
    return r;
}

QStringList Escolhe(JanelaResultados& janela, const std::vector<ArquivoProjeto::Arranjo>& barras)
{
    QWidget* foco = janela.focusWidget();
    QStringList faltam;
    for (const ArquivoProjeto::Arranjo& a : barras) {
        // The gauge first, as clicked: its arrangement comes with it, then the count and spacing typed over it.
        QComboBox* fi = lista(janela, "tsRESARMFI", a.linha, a.posicao);
        if (!a.bitola.isEmpty()) {
            int i = -1;
            for (int j = 0; fi && fi->isEnabled() && i < 0 && j < fi->count(); ++j)
                if (noArquivo(fi->itemText(j)) == noArquivo(a.bitola))
                    i = j;
            if (i < 0) {
                faltam << QStringLiteral("%1, Armadura N%2: %3")
                              .arg(janela.SSTabRes->tabText(a.linha - 1),
                                  janela.Texto(campo("tsRESARMN", a.linha, a.posicao)), mostrada(a.bitola));
                continue;
            }
            if (i != fi->currentIndex()) {
                fi->setFocus();
                fi->setCurrentIndex(i);
                emit fi->activated(i);
            }
        }
        const std::pair<const char*, const QString&> listas[]
            = {{"tsRESARMNB", a.barras}, {"tsRESARMESP", a.espacamento}};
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

void Registra(JanelaResultados& janela, const QByteArray& entradas)
{
    doCalculo = &janela;
    UltimoCalculo::Registra(entradas, Barras(janela));
}

JanelaResultados* Mostrados()
{
    JanelaResultados* r = doCalculo;
    const bool mostrados = r && r == FormResultadosCarregada(ModeloEscada.CodigoConcepcao)
        && JanelaPrincipal::Atual().FilhaMostrada(r) && UltimoCalculo::Vale();
    return mostrados ? r : nullptr;
}

void FechaResultados()
{
    if (!ModeloEscada.CodigoConcepcao.isEmpty())
        Janelas::Descarrega(FormResultadosCarregada(ModeloEscada.CodigoConcepcao));
}

} // namespace BarrasDoCalculo
