#include "shell/ui/VerificaArmadura.h"

#include "controls/NumberBox.h"
#include "controls/ui/CorDoTexto.h"
#include "model/LimitesDasBarras.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/TextoGuardado.h"
#include "model/ui/FormResultados.h"
#include "outputs/EsquemasResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/TS_Buttons.h"

#include <QComboBox>
#include <QLineEdit>

namespace TS_Buttons {
namespace {

// The cell with the focus: an editable list's own edit box stands for the list.
QWidget* controleAtivo()
{
    QWidget* filha = Janela<MDIMAIN>()->FilhaAtiva();
    QWidget* c = filha ? filha->focusWidget() : nullptr;
    if (c && c->objectName().isEmpty() && qobject_cast<QComboBox*>(c->parentWidget()))
        c = c->parentWidget();
    return c;
}

QString texto(QWidget* c)
{
    if (auto* l = qobject_cast<QComboBox*>(c))
        return l->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text();
    return {};
}

// The check runs again on the focused cell at every activation of the window: only a real change is stored.
void grava(
    const char* tabela, const char* campo, const QVariant& valor, QChar linha, QChar posicao, const QVariant& inicial)
{
    TS_OBJ::GravaSeMudou(QLatin1String(tabela), QLatin1String(campo), valor, QString(linha), QString(posicao), inicial);
}

// What a count or spacing list showed before the engineer touched it: its entry of the arrangement the gauge
// list holds, as the scheme or a gauge choice put it there.
QVariant entradaEscolhida(const QWidget* resultados, QWidget* c, const char* formato)
{
    const auto* l = qobject_cast<QComboBox*>(c);
    const auto* fi = resultados->findChild<QComboBox*>(QStringLiteral("tsRESARMFI") + c->objectName().right(2));
    if (!l || !fi || fi->currentIndex() < 0 || fi->currentIndex() >= l->count())
        return {};
    return NumberBox::ValorNumerico(l->itemText(fi->currentIndex()), QString::fromLatin1(formato));
}

} // namespace

ResultadoValidacao VerificaArmaduraResultado()
{
    ResultadoValidacao r;
    QWidget* c = controleAtivo();
    const QWidget* resultados = FormResultadosCarregada(ModeloEscada.CodigoConcepcao);
    if (!c || !resultados || !resultados->isAncestorOf(c))
        return r;
    const QString nome = c->objectName();
    if (nome.size() < 2 || !nome.at(nome.size() - 1).isDigit() || !nome.at(nome.size() - 2).isDigit())
        return r;
    const QChar linha = nome.at(nome.size() - 2), posicao = nome.at(nome.size() - 1);
    const int base = linha.digitValue() + posicao.digitValue();
    DesabilitaSaidas(SemSalvar::BarrasRecusadas);
    const QString tipo = nome.left(nome.size() - 2).toLower();
    const QString t = texto(c);
    const QString cr(QChar(13));
    if (tipo == QLatin1String("tsresreamomid")) {
        grava("tsREAMOM", "tsREAMOMID", t.left(TextoGuardado::Do("tsREAMOMID").tamanho), linha, posicao, QString());
    } else if (tipo == QLatin1String("tsresarmn")) {
        const int padrao = EsquemasResultados::NumeroDaPosicao(
            ModeloEscada.CodigoConcepcao, linha.digitValue(), posicao.digitValue());
        grava("tsARM", "tsARMN", t.left(TextoGuardado::Do("tsARMN").tamanho), linha, posicao, QString::number(padrao));
    } else if (tipo == QLatin1String("tsresarmnb")) {
        const LimitesDasBarras::Leitura n = LimitesDasBarras::Barras(t);
        MarcaCaixa(c, !n.aceita);
        if (!n.aceita)
            return {base + 30,
                QStringLiteral("Numero de Barras da Armadura N") + t
                    + (n.abaixo ? QStringLiteral(" abaixo do") : QStringLiteral(" acima do")) + cr
                    + (n.abaixo ? QStringLiteral("Limite Mínimo Permitido [ 1")
                                : QStringLiteral("Limite Máximo Permitido [ 99"))
                    + QStringLiteral(" ]"),
                c};
        grava("tsARM", "tsARMNB", n.valor, linha, posicao, entradaEscolhida(resultados, c, "0"));
    } else if (tipo == QLatin1String("tsresarmesp")) {
        const LimitesDasBarras::Leitura v = LimitesDasBarras::Espacamento(t);
        MarcaCaixa(c, !v.aceita);
        if (!v.aceita)
            return {base + 32,
                QStringLiteral("Espaçamento das Barras da Armadura N") + t
                    + (v.abaixo ? QStringLiteral(" abaixo do") : QStringLiteral(" acima do")) + cr
                    + (v.abaixo ? QStringLiteral("Limite Mínimo Permitido [ ")
                                + NumberBox::TextoDoNumero(LimitesDasBarras::EspacamentoMinimo())
                                : QStringLiteral("Limite Máximo Permitido [ ")
                                + NumberBox::TextoDoNumero(LimitesDasBarras::EspacamentoMaximo()))
                    + QStringLiteral(" ]"),
                c};
        grava("tsARM", "tsARMESP", v.valor, linha, posicao, entradaEscolhida(resultados, c, "0.0"));
    }
    // On only while every count and spacing of the window is accepted, not this one alone.
    AtualizaSaidas();
    return r;
}

} // namespace TS_Buttons
