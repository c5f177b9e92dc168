#include "shell/ui/ReproduzProjeto.h"

#include "arquivos/Trecho.h"
#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/JanelaPrincipal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/CamposLegenda.h"
#include "model/RegistrosProjeto.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/BarrasDaJanela.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/Mensagens.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using Campos = QMap<QString, QVariant>;

QString numero(const QVariant& v)
{
    return NumberBox::TextoDoNumero(v.toDouble());
}

void escreve(QLineEdit* caixa, const QVariant& v)
{
    if (!v.isNull())
        caixa->setText(numero(v));
}

// Boxes whose change counts only with the focus on them, as when typed.
void digita(QLineEdit* caixa, const QString& texto)
{
    caixa->setFocus();
    caixa->setText(texto);
}

void concepcao(const QString& codigo, bool calculado)
{
    ESTCONCEP* c = Janela<ESTCONCEP>();
    c->tsCONESTTIP1->setCurrentIndex(codigo.mid(0, 1).toInt());
    c->tsCONESTTIP2->setCurrentIndex(codigo.mid(1, 1).toInt());
    c->tsCONESTTIP3->setCurrentIndex(codigo.mid(2, 1).toInt());
    c->ButtonConcepToObrigClick(calculado ? ESTCONCEP::Resultados::PeloCalculo : ESTCONCEP::Resultados::Liga);
}

void legenda(const Campos& e)
{
    if (std::none_of(std::begin(CamposLegenda), std::end(CamposLegenda),
            [&e](const CampoLegenda& c) { return e.contains(c.texto.nome); }))
        return;
    ESTLEGENDA* l = Janela<ESTLEGENDA>();
    for (const CampoLegenda& c : CamposLegenda)
        if (e.contains(c.texto.nome))
            l->DefineTexto(c, e.value(c.texto.nome).toString());
    // A text saved before OK checked the code page comes back as it was; OK refuses it once edited.
    l->Confirma();
    JanelaPrincipal::Atual().OcultaFilha(l);
}

void obrigatorios(ESTGEOMET* g, const Campos& e)
{
    escreve(g->tsGEOLVT, e.value("tsESTLVT"));
    escreve(g->tsGEOLX, e.value("tsESTLX"));
    escreve(g->tsGEOSL, e.value("tsESTSL"));
    // The thickness and first riser a file keeps are the project's, even when they read as the settings in force.
    for (const auto& [caixa, campo] : {std::pair {g->tsGEOH, "tsESTH"}, std::pair {g->tsGEOEI, "tsESTE"}})
        if (const QVariant v = e.value(campo); !v.isNull())
            g->Escreve(caixa, numero(v), ESTGEOMET::Origem::Aberto);
    // The landing steps are chosen only where the concept offers them.
    if (e.contains("tsESTNDP") && !g->Frame1->isHidden())
        g->tsGEONDP[e.value("tsESTNDP").toInt()]->setChecked(true);
}

// How far a step of the replay went: stopped by a window's check, at the end of the stored data, or on.
enum class Passo { Parou, Acabou, Segue };

// The flight data in their mode; on when every flight has them all and the geometry was solved.
Passo lances(ESTGEOMET* g, const ArquivoProjeto::Projeto& p)
{
    using Coluna = std::pair<QLineEdit* const*, const char*>;
    const std::vector<Coluna> colunas = p.defineGeometria
        ? std::vector<Coluna> {{g->tsGEODEFGEOLY, "tsLANLY"}}
        : std::vector<Coluna> {{g->tsGEODEFDEGE, "tsLANE"}, {g->tsGEODEFDEGS, "tsLANS"}, {g->tsGEODEFDEGN, "tsLANN"}};
    const int n = TS_OBJ::LancesComDados(p.codigo);
    bool algum = false, todos = true;
    for (int k = 1; k <= n; ++k)
        for (const auto& [caixas, campo] : colunas) {
            algum |= p.lances[k].contains(campo);
            todos &= p.lances[k].contains(campo);
        }
    if (!algum)
        return Passo::Acabou;
    emit g->ButtonObrigToCompl->Click();
    if (g->FrameCompl->isHidden())
        return Passo::Parou;
    if (!p.defineGeometria)
        g->tsGEODEFDEG->setChecked(true);
    for (int k = 1; k <= n; ++k)
        for (const auto& [caixas, campo] : colunas)
            escreve(caixas[k], p.lances[k].value(campo));
    if (!todos)
        return Passo::Acabou;
    emit g->ButtonComplToGeo->Click();
    if (g->FrameGeo->isHidden())
        return Passo::Parou;
    // The other mode's boxes as the file keeps them, which the geometry applied may no longer give (the plan
    // lengths applied before the riser buttons stepped the first riser).
    for (int k = 1; k <= n; ++k)
        for (const auto& [campo, v] : p.outroModo[k].asKeyValueRange())
            g->PoeNoOutroModo(campo.toLatin1().constData(), k, v);
    return Passo::Segue;
}

void cargas(ESTCARGAS* w, const Campos& e)
{
    const std::pair<QLineEdit*, const char*> coeficientes[]
        = {{w->tsCGAIC, "tsESTIC"}, {w->tsCGAJC, "tsESTJC"}, {w->tsCGAKC, "tsESTKC"}, {w->tsCGALC, "tsESTLC"}};
    for (const auto& [caixa, campo] : coeficientes)
        if (e.contains(campo))
            digita(caixa, numero(e.value(campo)));
    const struct {
        QLineEdit* caixa;
        const char* campo;
        const char* descricao;
    } valores[] = {
        {w->tsCGAJ, "tsESTJ", "tsESTJDESC"}, {w->tsCGAK, "tsESTK", "tsESTKDESC"}, {w->tsCGAL, "tsESTL", "tsESTLDESC"}};
    for (const auto& v : valores) {
        if (!e.contains(v.campo))
            continue;
        // A description stays only after a choice from the loads database.
        const QString descricao = e.value(v.descricao).toString();
        if (descricao.isEmpty())
            digita(v.caixa, numero(e.value(v.campo)));
        else
            w->EscolheCarga(v.caixa, numero(e.value(v.campo)), descricao);
    }
}

// What was typed in the results window goes back into the project database as the file holds it, calculated
// or not: the next calculation brings the names and position numbers back, and a Save keeps every value.
void digitados(const ArquivoProjeto::Projeto& p)
{
    auto linha = [](int k) {
        const QString l = QString::number(k);
        TS_OBJ::GravaProjeto(QStringLiteral("tsLAN"), QStringLiteral("tsLANCOD"), l, l);
        return l;
    };
    for (const ArquivoProjeto::Apoio& a : p.apoios)
        TS_OBJ::GravaProjeto(
            QStringLiteral("tsREAMOM"), QStringLiteral("tsREAMOMID"), a.nome, linha(a.linha), a.indice);
    for (const ArquivoProjeto::Posicao& q : p.posicoes) {
        const std::pair<const char*, const QVariant&> campos[]
            = {{"tsARMN", q.numero}, {"tsARMNB", q.barras}, {"tsARMESP", q.espacamento}};
        for (const auto& [campo, valor] : campos)
            if (!valor.isNull())
                TS_OBJ::GravaProjeto(
                    QStringLiteral("tsARM"), QString::fromLatin1(campo), valor, linha(q.linha), q.posicao);
    }
}

// The arrangements shown when the file was saved; the names came back with the calculation. True when every
// gauge is among those the calculation offers; the others are reported, their positions left as calculated.
bool resultados(JanelaResultados* r, const ArquivoProjeto::Projeto& p)
{
    auto texto = [](const QVariant& v) { return v.isNull() ? QString() : numero(v); };
    std::vector<ArquivoProjeto::Arranjo> barras;
    for (const ArquivoProjeto::Posicao& q : p.posicoes)
        barras.push_back({q.linha, q.posicao, {texto(q.barras), q.bitola.toString(), texto(q.espacamento)}, {}});
    const QStringList faltam = BarrasDaJanela::Reproduz(*r, barras, &ArquivoProjeto::Arranjo::mostrada);
    if (faltam.isEmpty())
        return true;
    // Each line quotes the position number and the gauge the file holds.
    QString aviso = QStringLiteral("O cálculo não oferece a bitola guardada no projeto para estas armaduras, que "
                                   "mostram as barras do próprio cálculo:");
    for (const QString& f : faltam)
        aviso += QChar(13) + Trecho(f);
    Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"), aviso);
    return false;
}

// The steps of the replay, into the working database New made.
Reproduzido repete(MDIMAIN* m, const ArquivoProjeto::Projeto& p)
{
    constexpr Reproduzido Tudo = Reproduzido::Tudo, Parte = Reproduzido::Parte;
    concepcao(p.codigo, p.calculado);
    legenda(p.estrutura);
    digitados(p);
    ESTGEOMET* g = Janela<ESTGEOMET>();
    obrigatorios(g, p.estrutura);
    // The loads step was reached when its coefficients were stored.
    const bool temCargas = p.estrutura.contains("tsESTIC");
    const auto ate = [](bool inteiro) { return inteiro ? Tudo : Parte; };
    if (const Passo passo = lances(g, p); passo != Passo::Segue)
        return ate(passo == Passo::Acabou && !temCargas && !p.calculado);
    if (!temCargas)
        return ate(!p.calculado);
    emit g->ButtonGeoToCargas->Click();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    if (m->FilhaAtiva() != w)
        return Parte;
    cargas(w, p.estrutura);
    if (!p.calculado)
        return Tudo;
    const QPointer<ESTGEOMET> geometria = g;
    const QString espessura = g->tsGEOH->text();
    emit w->ButtonCargasToResult->Click();
    JanelaResultados* r = FormResultadosCarregada(p.codigo);
    if (r && m->FilhaAtiva() == r)
        return ate(resultados(r, p));
    return geometria && geometria->tsGEOH->text() != espessura ? Reproduzido::NovaEspessura : Parte;
}

Reproduzido reproduz(MDIMAIN* m, const ArquivoProjeto::Projeto& p)
{
    m->buttontoolnewClick();
    if (!TS_Files::BancoProjeto.isOpen())
        return Reproduzido::Parte;
    // The whole replay is one commit, not one per field; a commit refused is said as a field refused is.
    TS_OBJ::Lote lote;
    const Reproduzido r = repete(m, p);
    TS_OBJ::ConfereGravacao(lote.Encerra());
    return r;
}

} // namespace

Reproduzido ReproduzProjeto(const ArquivoProjeto::Projeto& p)
{
    MDIMAIN* m = Janela<MDIMAIN>();
    const Reproduzido reproduzido = reproduz(m, p);
    // The typing leaves the focus on the last box written, in a tab out of sight or in a window behind; back
    // from another window, the main window would hand it to its first child. The window in front takes it.
    QWidget* frente = m->FilhaAtiva();
    const QWidget* foco = m->focusWidget();
    if (frente && !(foco && foco->isVisible() && (foco == frente || frente->isAncestorOf(foco))))
        frente->setFocus();
    return reproduzido;
}
