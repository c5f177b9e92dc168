#include "outputs/ui/JanelaResultados.h"

#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/Associacoes.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/TOOLBAR.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/FiltroNumerico.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/TS_Buttons.h"
#include "shell/ui/VerificaArmadura.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QString campo(const char* prefixo, int k, int j)
{
    return QString::fromLatin1(prefixo) + QString::number(k) + QString::number(j);
}

QLineEdit* caixa(const QString& nome, bool digitada, int largura)
{
    auto* c = new QLineEdit;
    c->setObjectName(nome);
    c->setReadOnly(!digitada);
    c->setFixedWidth(largura);
    c->setAlignment(digitada ? Qt::AlignLeft : Qt::AlignRight);
    return c;
}

QComboBox* lista(const QString& nome, bool editavel)
{
    auto* l = new QComboBox;
    l->setObjectName(nome);
    l->setEditable(editavel);
    l->setFixedWidth(62);
    return l;
}

// Row names: flights, and the landing between the adjacent flights.
QString nomeDaLinha(const QString& codigo, int k)
{
    if (codigo.toInt() >= 50) {
        static const char* nomes[] = {"1º Lance", "Patamar", "2º Lance"};
        return QString::fromUtf8(nomes[k - 1]);
    }
    return QString::number(k) + QStringLiteral("º Lance");
}
} // namespace

JanelaResultados::JanelaResultados(const QString& esquema, SemLeiaute)
    : SSTabRes(new QTabWidget)
    , ButtonResToCargas(new BotaoImagem(QStringLiteral("ButtonResToCargas")))
    , ButtonResPrint(new BotaoImagem(QStringLiteral("ButtonResPrint")))
    , ButtonResPlot(new BotaoImagem(QStringLiteral("ButtonResPlot")))
{
    setObjectName(QStringLiteral("ESTx") + esquema);
    QFont fonte = font();
    fonte.setPointSize(8);
    setFont(fonte);
    SSTabRes->setObjectName(QStringLiteral("SSTabRes"));

    connect(ButtonResToCargas, &BotaoImagem::MouseMove, this,
        [this] { TS_Buttons::BotaoNavegacaoMouseMove(ButtonResToCargas, false); });
    for (BotaoImagem* b : {ButtonResPrint, ButtonResPlot})
        connect(b, &BotaoImagem::MouseMove, this, [b] { TS_Buttons::BotaoNavegacaoMouseMove(b, true); });
    for (BotaoImagem* b : {ButtonResToCargas, ButtonResPrint, ButtonResPlot}) {
        connect(b, &BotaoImagem::MouseDown, this, [b] { TS_Buttons::BotaoNavegacaoMouseDown(b); });
        connect(b, &BotaoImagem::MouseUp, this, [b] { TS_Buttons::BotaoNavegacaoMouseUp(b); });
    }
    connect(ButtonResPrint, &BotaoImagem::Click, this, [this] { TS_Buttons::BotaoImprimirClick(ButtonResPrint); });
    connect(ButtonResPlot, &BotaoImagem::Click, this, [this] { TS_Buttons::BotaoDetalhamentoClick(ButtonResPlot); });
    connect(ButtonResToCargas, &BotaoImagem::Click, this, &JanelaResultados::ButtonResToCargasClick);
}

void JanelaResultados::ButtonResToCargasClick()
{
    const QString palavra = ButtonResToCargas->EstadoBotaoImagem.toUpper();
    if (palavra == QLatin1String("STOP") || palavra == QLatin1String("DIE"))
        return;
    Janela<MDIMAIN>()->MostraFilha(Janela<ESTCARGAS>());
}

JanelaResultados::JanelaResultados(const QString& esquema)
    : JanelaResultados(esquema, SemLeiaute {})
{
    const QString codigo = QStringLiteral("0") + esquema;
    const int linhas = TS_OBJ::NumeroLances(codigo);
    for (int k = 1; k <= linhas; ++k)
        SSTabRes->addTab(linha(codigo, k), nomeDaLinha(codigo, k));
    SSTabRes->addTab(consumo(codigo), QStringLiteral("Consumo"));

    auto* FrameRes = new QGroupBox;
    FrameRes->setObjectName(QStringLiteral("FrameRes"));
    auto* dentro = new QVBoxLayout(FrameRes);
    dentro->setContentsMargins(4, 4, 4, 4);
    dentro->addWidget(SSTabRes);
    RestauraAoMover(FrameRes);
    RestauraAoMover(SSTabRes);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (BotaoImagem* b : {ButtonResToCargas, ButtonResPrint, ButtonResPlot})
        botoes->addWidget(b);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(4, 4, 4, 4);
    coluna->addWidget(FrameRes);
    coluna->addLayout(botoes);
}

void JanelaResultados::RestauraAoMover(QWidget* w)
{
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

QWidget* JanelaResultados::linha(const QString& codigo, int k)
{
    auto* pagina = new QWidget;
    auto* reacoes = new QGroupBox(QStringLiteral("Reações e Momentos"));
    auto* gr = new QGridLayout(reacoes);
    gr->setVerticalSpacing(2);
    const int valores = TS_OBJ::NumeroValoresReaMom(codigo, qint16(k));
    const int ids = TS_OBJ::NumeroIdsReaMom(codigo, qint16(k));
    for (int j = 1; j <= valores; ++j) {
        gr->addWidget(new QLabel(QStringLiteral("Valor %1").arg(j)), j - 1, 0);
        gr->addWidget(caixa(campo("tsRESREAMOMVAL", k, j), false, 64), j - 1, 1);
        if (j <= ids) {
            gr->addWidget(new QLabel(QStringLiteral("Apoio")), j - 1, 2);
            gr->addWidget(caixa(campo("tsRESREAMOMID", k, j), true, 56), j - 1, 3);
        }
    }
    gr->setRowStretch(valores, 1);

    auto* armaduras = new QGroupBox(QStringLiteral("Armaduras"));
    auto* ga = new QGridLayout(armaduras);
    ga->setVerticalSpacing(2);
    const char* titulos[] = {"Pos.", "As\n(cm²/m)", "Nº de\nBarras", "Bitola", "Espaç.\n(cm)", "Compr.\n(cm)"};
    for (int c = 0; c < 6; ++c)
        ga->addWidget(new QLabel(QString::fromUtf8(titulos[c])), 0, c);
    const int posicoes = TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k));
    for (int p = 1; p <= posicoes; ++p) {
        QComboBox* nb = lista(campo("tsRESARMNB", k, p), true);
        QComboBox* esp = lista(campo("tsRESARMESP", k, p), true);
        FiltroNumerico::Instala(nb, QStringLiteral("99"), QStringLiteral("99"));
        FiltroNumerico::Instala(esp, QStringLiteral("99,9"), QStringLiteral("99,99"));
        for (QComboBox* l : {nb, esp})
            connect(l, &QComboBox::editTextChanged, this, [] { TS_Buttons::VerificaArmaduraResultado(); });
        ga->addWidget(caixa(campo("tsRESARMN", k, p), true, 32), p, 0);
        ga->addWidget(caixa(campo("tsRESARMAS", k, p), false, 56), p, 1);
        ga->addWidget(nb, p, 2);
        ga->addWidget(lista(campo("tsRESARMFI", k, p), false), p, 3);
        ga->addWidget(esp, p, 4);
        ga->addWidget(caixa(campo("tsRESARMCOMP", k, p), false, 56), p, 5);
    }
    ga->setRowStretch(posicoes + 1, 1);

    auto* lado = new QHBoxLayout(pagina);
    lado->addWidget(reacoes);
    lado->addWidget(armaduras, 1);
    return pagina;
}

QWidget* JanelaResultados::consumo(const QString& codigo)
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);
    const char* colunas[] = {"Ferro (Kg)", "Concreto (m³)", "Formas (m²)"};
    const char* tipos[] = {"tsLANCONFE", "tsLANCONCON", "tsLANCONFOR"};
    for (int c = 0; c < 3; ++c)
        g->addWidget(new QLabel(QString::fromUtf8(colunas[c])), 0, c + 1);
    const int linhas = TS_OBJ::NumeroLances(codigo);
    for (int k = 1; k <= linhas + 1; ++k) {
        const bool total = k > linhas;
        g->addWidget(new QLabel(total ? QStringLiteral("Total") : nomeDaLinha(codigo, k)), k, 0);
        for (int c = 0; c < 3; ++c) {
            auto* r = new QLabel(QStringLiteral("0"));
            r->setObjectName(QString::fromLatin1(tipos[c]) + (total ? QStringLiteral("TOT") : QString::number(k)));
            r->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(r, k, c + 1);
        }
    }
    g->setRowStretch(linhas + 2, 1);
    return pagina;
}

void JanelaResultados::Form_Load()
{
    Janela<MDIMAIN>()->AdicionaFilha(this);
    const QString codigo = ModeloEscada.CodigoConcepcao;
    if (FormResultadosCarregada(codigo) != this)
        return;
    setWindowTitle(Janela<ESTCONCEP>()->TS_TIPO_TEXTO);
    // A fresh window after every calculation: the references must reach it, not the one that went.
    TS_OBJ::AssociaControlesResultado(codigo);
}

void JanelaResultados::Form_Unload()
{
    MDIMAIN* m = Janela<MDIMAIN>();
    for (BotaoImagem* b : {m->buttontoolprint, m->buttontoolcadexe, m->buttontoolres})
        EstadoBotao(b, QStringLiteral("STOP"));
    Descarrega<TOOLBAR>();
}

void JanelaResultados::Form_Activate()
{
    TS_Buttons::RestauraBotoesResultado();
    TS_Buttons::VerificaArmaduraResultado();
}

bool JanelaResultados::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        TS_Buttons::RestauraBotoesResultado();
    return QWidget::eventFilter(objeto, e);
}

QString JanelaResultados::Texto(const QString& nome) const
{
    if (auto* c = findChild<QLineEdit*>(nome))
        return c->text();
    if (auto* l = findChild<QComboBox*>(nome))
        return l->currentText();
    if (auto* r = findChild<QLabel*>(nome))
        return r->text();
    return QString();
}

void JanelaResultados::DefineTexto(const QString& nome, const QString& texto)
{
    if (auto* c = findChild<QLineEdit*>(nome))
        c->setText(texto);
    else if (auto* l = findChild<QComboBox*>(nome))
        l->setCurrentText(texto);
    else if (auto* r = findChild<QLabel*>(nome))
        r->setText(texto);
}

void JanelaResultados::LimpaLista(const QString& nome)
{
    if (auto* l = findChild<QComboBox*>(nome))
        l->clear();
}

void JanelaResultados::AdicionaItem(const QString& nome, const QString& item)
{
    if (auto* l = findChild<QComboBox*>(nome))
        l->addItem(item);
}

int JanelaResultados::NumeroItens(const QString& nome) const
{
    auto* l = findChild<QComboBox*>(nome);
    return l ? l->count() : 0;
}

QString JanelaResultados::Item(const QString& nome, int indice) const
{
    auto* l = findChild<QComboBox*>(nome);
    return l ? l->itemText(indice) : QString();
}

int JanelaResultados::Indice(const QString& nome) const
{
    auto* l = findChild<QComboBox*>(nome);
    return l ? l->currentIndex() : -1;
}

void JanelaResultados::DefineIndice(const QString& nome, int indice)
{
    if (auto* l = findChild<QComboBox*>(nome))
        l->setCurrentIndex(indice);
}

void JanelaResultados::Habilita(const QString& nome, bool habilitado)
{
    if (auto* w = findChild<QWidget*>(nome))
        w->setEnabled(habilitado);
}
