#include "shell/ui/MDIMAIN.h"

#include "arquivos/Trecho.h"
#include "controls/NumberBox.h"
#include "controls/Util.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/Calculadora.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/Consumo.h"
#include "outputs/ui/DadosCAD.h"
#include "outputs/ui/FormSetCad.h"
#include "outputs/ui/JanelaResultados.h"
#include "outputs/ui/Relatorio.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"
#include "settings/ui/CFG.h"
#include "shell/ui/CalculoEstrutura.h"
#include "shell/ui/ChecagensGeometria.h"
#include "shell/ui/Projetos.h"
#include "shell/ui/StartUP.h"
#include "shell/ui/TS_Buttons.h"
#include "shell/ui/frmSplash.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr int Twips = 15;

// The frame of a child window: closing it unloads the window.
class Moldura : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (auto* janela = dynamic_cast<Carregavel*>(widget()))
            janela->Form_QueryUnload();
        Janelas::Descarrega(widget());
    }
};
} // namespace

MDIMAIN::MDIMAIN()
    : pictoolbarmdi(new QWidget)
    , area(new QMdiArea)
{
    setObjectName(QStringLiteral("MDIMAIN"));
    setWindowTitle(QStringLiteral("Tessarindo - Software para Projeto de Escadas em Concreto Armado"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    pictoolbarmdi->setObjectName(QStringLiteral("pictoolbarmdi"));
    pictoolbarmdi->setFixedHeight(495 / Twips);
    pictoolbarmdi->setMouseTracking(true);
    pictoolbarmdi->installEventFilter(this);
    buttontoolnew = botaoDaBarra("buttontoolnew", 240, "Novo Projeto");
    buttontoolopen = botaoDaBarra("buttontoolopen", 720, "Abrir Projeto");
    buttontoolsave = botaoDaBarra("buttontoolsave", 1200, "Salvar Projeto");
    buttontoolcalc = botaoDaBarra("buttontoolcalc", 1920, "Calculadora");
    buttontoolcfg = botaoDaBarra("buttontoolcfg", 2640, "Configurações");
    buttontoolleg = botaoDaBarra("buttontoolleg", 3120, "Legenda do Projeto");
    buttontoolprint = botaoDaBarra("buttontoolprint", 3840, "Relatório");
    buttontoolcadexe = botaoDaBarra("buttontoolcadexe", 4320, "Detalhamento");
    buttontoolconcept = botaoDaBarra("buttontoolconcept", 5040, "Concepção Estrutural");
    buttontoolgeo = botaoDaBarra("buttontoolgeo", 5520, "Projeto Geométrico");
    buttontoolcarg = botaoDaBarra("buttontoolcarg", 6000, "Definição dos Carregamentos");
    buttontoolres = botaoDaBarra("buttontoolres", 6480, "Resultados do Cálculo");
    buttontoolhelp = botaoDaBarra("buttontoolhelp", 7200, "Ajuda");
    // Design-time words.
    for (BotaoImagem* b : {buttontoolconcept, buttontoolgeo, buttontoolcarg, buttontoolres, buttontoolsave,
             buttontoolprint, buttontoolcadexe})
        b->EstadoBotaoImagem = QStringLiteral("STOP");

    aoClicar(buttontoolnew, false, [this] { novo(); });
    aoClicar(buttontoolopen, false, [] { Projetos::Abrir(); });
    aoClicar(buttontoolsave, false, [] { Projetos::Salvar(); });
    aoClicar(buttontoolleg, true, [this] { MostraFilha(Janela<ESTLEGENDA>()); });
    aoClicar(buttontoolcalc, false, [this] { buttontoolcalcClick(); });
    aoClicar(buttontoolcfg, false, [this] { buttontoolcfgClick(); });
    aoClicar(buttontoolprint, true, [] { ImprimeRelatorio(); });
    aoClicar(buttontoolcadexe, true, [this] { buttontoolcadexeclick(); });
    aoClicar(buttontoolconcept, false, [this] { buttontoolconceptClick(); });
    aoClicar(buttontoolgeo, false, [this] { buttontoolgeoClick(); });
    aoClicar(buttontoolcarg, false, [this] { buttontoolcargClick(); });
    aoClicar(buttontoolres, false, [this] { mostraResultados(); });
    aoClicar(buttontoolhelp, false, [this] { buttontoolhelpClick(); });

    area->setObjectName(QStringLiteral("MDIArea"));
    // A child that goes hands the front to the one shown behind it, never to the first one loaded.
    area->setActivationOrder(QMdiArea::StackingOrder);
    area->viewport()->setMouseTracking(true);
    area->viewport()->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* m) {
        ++ativacoes;
        // None active (a dialog or another program in front) leaves no child: the last one is still the one.
        if (!m)
            return;
        if (ativa && ativa != m->widget())
            if (auto* c = dynamic_cast<Carregavel*>(ativa.data()))
                c->Form_Deactivate();
        ativa = m->widget();
        if (auto* c = dynamic_cast<Carregavel*>(m->widget()))
            c->Form_Activate();
    });

    auto* centro = new QWidget;
    auto* coluna = new QVBoxLayout(centro);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(pictoolbarmdi);
    coluna->addWidget(area);
    setCentralWidget(centro);
    montaMenus();
    resize(1000, 700);
}

BotaoImagem* MDIMAIN::botaoDaBarra(const char* nome, int esquerda, const char* dica)
{
    auto* b = new BotaoImagem(QString::fromLatin1(nome), pictoolbarmdi);
    b->move(esquerda / Twips, 60 / Twips);
    b->setToolTip(QString::fromUtf8(dica));
    // The toolbar's own protocol: arm on hover, a border while pressed.
    connect(b, &BotaoImagem::MouseMove, this, [b] {
        if (b->EstadoBotaoImagem == QLatin1String("WAIT"))
            EstadoBotao(b, QStringLiteral("NEXT"));
    });
    connect(b, &BotaoImagem::MouseDown, this, [b] {
        if (b->EstadoBotaoImagem == QLatin1String("NEXT"))
            b->DefineBorda(true);
    });
    connect(b, &BotaoImagem::MouseUp, this, [this, b] {
        const QString& palavra = b->EstadoBotaoImagem;
        if (b == buttontoolprint ? palavra == QLatin1String("NEXT") : palavra != QLatin1String("STOP"))
            b->DefineBorda(false);
    });
    return b;
}

void MDIMAIN::montaMenus()
{
    auto item = [this](QMenu* menu, const char* nome, const char* legenda) {
        QAction* a = menu->addAction(QString::fromUtf8(legenda));
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    auto separador = [](QMenu* menu, const char* nome) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    QMenu* arquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    arquivo->setObjectName(QStringLiteral("Arquivo"));
    arquivo->setToolTipsVisible(true);
    NEWPRJ = item(arquivo, "NEWPRJ", "&Novo");
    OPENPRJ = item(arquivo, "OPENPRJ", "&Abrir");
    separador(arquivo, "L1");
    SAVEPRJ = item(arquivo, "SAVEPRJ", "&Salvar");
    SAVEASPRJ = item(arquivo, "SAVEASPRJ", "Sal&var Como...");
    separador(arquivo, "L2");
    PRINTPRJ = item(arquivo, "PRINTPRJ", "&Imprimir");
    PRINTCFG = item(arquivo, "PRINTCFG", "&Configurar Impressora");
    L3 = separador(arquivo, "L3");
    const char* recentes[] = {"&1 -", "&2 -", "&3 -", "&4 - "};
    for (int i = 0; i < 4; ++i) {
        LASTPRJ[i] = item(arquivo, "LASTPRJ", recentes[i]);
        LASTPRJ[i]->setVisible(false);
    }
    L3->setVisible(false);
    SAVEPRJ->setEnabled(false);
    SAVEASPRJ->setEnabled(false);
    PRINTPRJ->setEnabled(false);
    connect(NEWPRJ, &QAction::triggered, this, &MDIMAIN::novo);
    connect(OPENPRJ, &QAction::triggered, this, [] { Projetos::Abrir(); });
    connect(SAVEPRJ, &QAction::triggered, this, [] { Projetos::Salvar(); });
    connect(SAVEASPRJ, &QAction::triggered, this, [] { Projetos::SalvarComo(); });
    for (int i = 0; i < 4; ++i)
        connect(LASTPRJ[i], &QAction::triggered, this, [i] { Projetos::AbreRecente(i); });
    connect(PRINTPRJ, &QAction::triggered, this, [this] {
        CalcConsumo(ModeloEscada.CodigoConcepcao);
        ImprimeRelatorio();
    });
    connect(PRINTCFG, &QAction::triggered, this, &MDIMAIN::configuraImpressora);

    QMenu* config = menuBar()->addMenu(QStringLiteral("&Configurações"));
    config->setObjectName(QStringLiteral("CONFIG"));
    FINDCAD = item(config, "FINDCAD", "&Localizar Plataforma CAD");
    CALCCFG = item(config, "CALCCFG", "&Configurações de Cálculo");
    connect(FINDCAD, &QAction::triggered, this, [] { Janela<FormSetCad>()->Mostra(); });
    connect(CALCCFG, &QAction::triggered, this, &MDIMAIN::buttontoolcfgClick);

    QMenu* ferramentas = menuBar()->addMenu(QStringLiteral("&Ferramentas"));
    ferramentas->setObjectName(QStringLiteral("TOOLS"));
    CALC = item(ferramentas, "CALC", "&Calculadora");
    DETAIL = item(ferramentas, "DETAIL", "&Detalhamento");
    DETAIL->setEnabled(false);
    connect(CALC, &QAction::triggered, this, &MDIMAIN::buttontoolcalcClick);
    connect(DETAIL, &QAction::triggered, this, &MDIMAIN::buttontoolcadexeclick);

    janelas = menuBar()->addMenu(QStringLiteral("&Janelas"));
    janelas->setObjectName(QStringLiteral("Windows"));
    WindowCascade = item(janelas, "WindowCascade", "&Em Cascata");
    connect(WindowCascade, &QAction::triggered, this, &MDIMAIN::cascata);
    connect(janelas, &QMenu::aboutToShow, this, &MDIMAIN::listaJanelas);

    QMenu* ajuda = menuBar()->addMenu(QStringLiteral("&Help"));
    ajuda->setObjectName(QStringLiteral("HELPMAIN"));
    HELPINDEX = item(ajuda, "HELPINDEX", "&Tópicos da Ajuda");
    separador(ajuda, "HELPL1");
    HELPABOUT = item(ajuda, "HELPABOUT", "&Sobre o Tessarindo");
    connect(HELPINDEX, &QAction::triggered, this, &MDIMAIN::buttontoolhelpClick);
    connect(HELPABOUT, &QAction::triggered, this, [] {
        Janela<frmSplash>()->exec();
        Descarrega<frmSplash>();
    });
}

void MDIMAIN::Form_Load()
{
    if (!frmSplash::MDIStartupPos)
        setWindowState(Qt::WindowMinimized);
    setCursor(Qt::WaitCursor);
    pictoolbarmdiMouseMove();
    QWidget* conceito = Janela<ESTCONCEP>();
    const QMdiSubWindow* m = moldura(conceito);
    PRUM_ALTURAFORM = float(m->height() * Twips);
    PRUM_LARGURAFORM = float(m->width() * Twips);
    Module_FUNCOES::AplicaConfiguracao();
    TS_Buttons::DesabilitaSaidas(TS_Buttons::SemSalvar::Geometria);
    Projetos::Novo();
    Projetos::Inicia();
}

void MDIMAIN::Form_Unload()
{
    // The children go first, each with its own unload.
    for (QMdiSubWindow* m : area->subWindowList())
        Janelas::Descarrega(m->widget());
    StartUP::Finaliza();
}

void MDIMAIN::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (Projetos::PodeDescartar())
        Janelas::Descarrega(this);
}

bool MDIMAIN::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseMove) {
        if (objeto == pictoolbarmdi)
            pictoolbarmdiMouseMove();
        else if (objeto == area->viewport())
            MDIForm_MouseMove();
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void MDIMAIN::pictoolbarmdiMouseMove()
{
    for (BotaoImagem* b : {buttontoolnew, buttontoolopen, buttontoolsave, buttontoolprint, buttontoolcalc,
             buttontoolleg, buttontoolconcept, buttontoolgeo, buttontoolcarg, buttontoolres, buttontoolcfg,
             buttontoolhelp, buttontoolcadexe})
        EstadoBotao(b, b->EstadoBotaoImagem != QLatin1String("STOP") ? QStringLiteral("WAIT") : QStringLiteral("STOP"));
}

void MDIMAIN::MDIForm_MouseMove()
{
    pictoolbarmdiMouseMove();
    if (Carregada<ESTCONCEP>())
        Janela<ESTCONCEP>()->ESTCONCEPMouseMove();
    if (Carregada<ESTGEOMET>()) {
        ESTGEOMET* g = Janela<ESTGEOMET>();
        g->FrameObrigMouseMove();
        g->FrameComplMouseMove();
        g->FrameGeoMouseMove();
    }
    if (Carregada<ESTCARGAS>())
        Janela<ESTCARGAS>()->ESTCARGASMouseMove();
    TS_Buttons::RestauraBotoesResultado();
    unsetCursor();
}

void MDIMAIN::aoClicar(BotaoImagem* botao, bool soArmado, std::function<void()> acao)
{
    connect(botao, &BotaoImagem::Click, this, [botao, soArmado, acao] {
        const QString& palavra = botao->EstadoBotaoImagem;
        if (soArmado ? palavra == QLatin1String("NEXT") : palavra != QLatin1String("STOP"))
            acao();
    });
}

void MDIMAIN::novo()
{
    if (Projetos::PodeDescartar())
        buttontoolnewClick();
}

void MDIMAIN::buttontoolnewClick()
{
    Descarrega<ESTLEGENDA>();
    Descarrega<ESTCONCEP>();
    MostraFilha(Janela<ESTCONCEP>());
    TS_OBJ::DefineGeometria = true;
    TS_Buttons::DesabilitaSaidas(TS_Buttons::SemSalvar::Geometria);
    Projetos::Novo();
    // A fresh file every time: the database of an earlier New is closed first.
    TS_Files::FechaBancoProjeto();
    ResultadoArquivo r = TS_Files::CriaBancoProjeto(QDir(DiretorioPrograma()).filePath(QStringLiteral("new.dts")));
    if (r.Numero == 0)
        r = TS_Files::AbreBancoProjeto(r.Arquivo);
    if (r.Numero != 0)
        Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
            QStringLiteral("Não foi possível criar o banco de dados do projeto ") + TrechoDoCaminho(r.Arquivo)
                + QStringLiteral(".") + QChar(13) + r.Descricao);
}

void MDIMAIN::buttontoolcalcClick()
{
    Janela<Calculadora>()->Mostra();
}

void MDIMAIN::buttontoolcfgClick()
{
    MostraFilha(Janela<CFG>());
}

void MDIMAIN::buttontoolconceptClick()
{
    TrazAFrente(Janela<ESTCONCEP>());
}

void MDIMAIN::buttontoolgeoClick()
{
    TrazAFrente(Janela<ESTGEOMET>());
}

void MDIMAIN::buttontoolcargClick()
{
    // The geometry gate: the first failing step shows its panel alone.
    ESTGEOMET* g = Janela<ESTGEOMET>();
    const std::pair<std::function<bool()>, QGroupBox*> passos[] = {
        {TS_Buttons::ObrigParaCompl, g->FrameObrig},
        {TS_Buttons::ComplParaGeo, g->FrameCompl},
        {TS_Buttons::VerificaGeometria, g->FrameGeo},
    };
    for (const auto& [passo, painel] : passos)
        if (!passo()) {
            TrazAFrente(g);
            g->MostraPainel(painel);
            return;
        }
    TS_Buttons::MostraCargas();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    w->ESTCARGASMouseMove();
    w->MostraLegendas();
    EstadoBotao(buttontoolcarg, QStringLiteral("WAIT"));
    TS_Buttons::VerificaCarregamentos();
}

void MDIMAIN::buttontoolcadexeclick()
{
    GeraDadosCAD(CaminhoDadosCAD());
}

void MDIMAIN::CalcConsumo(const QString& codigo)
{
    // No results window is loaded for a code without quantities.
    if (!Consumo::TemConsumo(codigo))
        return;
    // The quantities of the bars handed in, and only while they may be.
    if (JanelaResultados* r = ResultadosDoCalculo::Entregaveis())
        Consumo::CalcConsumo(*r, codigo);
}

void MDIMAIN::mostraResultados()
{
    TrazAFrente(FormResultados(ModeloEscada.CodigoConcepcao));
}

void MDIMAIN::configuraImpressora()
{
    // Cancel and a machine without printers alike end here without a word.
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    dialogo.exec();
}

void MDIMAIN::cascata()
{
    // The step windows to the front in step order, the results last, then the cascade.
    QWidget* passos[] = {Carregada<ESTCONCEP>() ? Janela<ESTCONCEP>() : nullptr,
        Carregada<ESTGEOMET>() ? Janela<ESTGEOMET>() : nullptr, Carregada<ESTCARGAS>() ? Janela<ESTCARGAS>() : nullptr,
        FormResultadosCarregada(ModeloEscada.CodigoConcepcao)};
    for (QWidget* j : passos)
        TrazAFrente(j);
    // Cascaded as they lie (the area's order), the one behind first: every title bar stays in sight.
    area->cascadeSubWindows();
}

void MDIMAIN::listaJanelas()
{
    // Below the cascade: the shown child windows, the active one ticked.
    for (QAction* a : janelas->actions())
        if (a != WindowCascade)
            janelas->removeAction(a), a->deleteLater();
    bool primeira = true;
    for (QMdiSubWindow* m : area->subWindowList()) {
        if (m->isHidden())
            continue;
        if (primeira)
            janelas->addSeparator();
        primeira = false;
        QAction* a = janelas->addAction(m->windowTitle());
        a->setCheckable(true);
        a->setChecked(m == area->currentSubWindow());
        connect(a, &QAction::triggered, this, [this, m] { area->setActiveSubWindow(m); });
    }
}

void MDIMAIN::buttontoolhelpClick()
{
    Util::AbreDocumento(QDir(DiretorioPrograma()).filePath(QStringLiteral("Tessarindo.htm")));
}

QMdiSubWindow* MDIMAIN::moldura(const QWidget* janela) const
{
    return janela ? qobject_cast<QMdiSubWindow*>(janela->parentWidget()) : nullptr;
}

void MDIMAIN::AdicionaFilha(QWidget* janela, bool passo)
{
    auto* m = new Moldura;
    // A fixed size: no maximise.
    m->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    QMdiSubWindow* ativa = area->activeSubWindow();
    // In the area before it takes the window: the window's widgets move into their place once, not twice.
    area->addSubWindow(m);
    m->hide();
    m->setWidget(janela);
    m->setWindowTitle(janela->windowTitle());
    connect(janela, &QWidget::windowTitleChanged, m, &QWidget::setWindowTitle);
    m->move(0, 0);
    // Loaded hidden: the window in use stays the active one.
    area->setActiveSubWindow(ativa);
    // The first child sets the size of all the other step windows.
    if (!passo || PRUM_LARGURAFORM == 0)
        m->adjustSize();
    else
        ChildResize(janela);
}

void MDIMAIN::MostraFilha(QWidget* janela)
{
    if (QMdiSubWindow* m = moldura(janela)) {
        // The area may hold a hidden window as its active one: shown, it becomes active for real.
        if (m->isHidden() && area->activeSubWindow() == m)
            area->setActiveSubWindow(nullptr);
        // Showing may activate it already, and its activation may hand the front to another window.
        const int antes = ativacoes;
        m->show();
        m->raise();
        if (ativacoes == antes)
            area->setActiveSubWindow(m);
    }
}

void MDIMAIN::TrazAFrente(QWidget* janela)
{
    if (FilhaMostrada(janela))
        MostraFilha(janela);
}

void MDIMAIN::OcultaFilha(QWidget* janela)
{
    QMdiSubWindow* m = moldura(janela);
    if (!m)
        return;
    m->hide();
    if (area->activeSubWindow() != m)
        return;
    // The shown window on top takes over; with none, no child is active.
    const QList<QMdiSubWindow*> pilha = area->subWindowList(QMdiArea::StackingOrder);
    for (auto i = pilha.rbegin(); i != pilha.rend(); ++i)
        if (*i != m && !(*i)->isHidden())
            return area->setActiveSubWindow(*i);
    area->setActiveSubWindow(nullptr);
}

bool MDIMAIN::FilhaMostrada(const QWidget* janela) const
{
    const QMdiSubWindow* m = moldura(janela);
    return m && !m->isHidden();
}

QWidget* MDIMAIN::FilhaAtiva() const
{
    QMdiSubWindow* m = area->currentSubWindow();
    return m && !m->isHidden() ? m->widget() : nullptr;
}

void MDIMAIN::ChildResize(QWidget* janela)
{
    if (QMdiSubWindow* m = moldura(janela))
        m->setFixedSize(int(PRUM_LARGURAFORM) / Twips, int(PRUM_ALTURAFORM) / Twips);
    if (WindowCascade->isChecked())
        area->cascadeSubWindows();
}
