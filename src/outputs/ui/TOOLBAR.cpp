#include "outputs/ui/TOOLBAR.h"

#include "outputs/ui/DadosCAD.h"
#include "outputs/ui/EnviaComandoCAD.h"
#include "outputs/ui/FigurasCAD.h"
#include "outputs/ui/FormEdAs.h"
#include "outputs/ui/ImagemRecolhe.h"
#include "platform/Mensagens.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QToolButton>
#include <QWindow>

const QString TOOLBAR::Titulo = QStringLiteral("Tessarindo ToolBox");

namespace {
// Left edge of each button, pixels: the five drawing commands side by side, then the editor and the
// steel list, each after a gap.
constexpr int Esquerda[] = {30, 63, 96, 129, 162, 207, 252};

// Why a drawing is off, after its own tip.
const QString Indisponivel = QStringLiteral(
    "Indisponível: o arquivo do detalhamento não tem mais os resultados da tela. Use \"Detalhamento\" de novo.");
} // namespace

TOOLBAR::TOOLBAR()
    : QWidget(nullptr,
        Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Image2(new ImagemRecolhe(this, Titulo))
    , anterior(QGuiApplication::focusWindow())
{
    setObjectName(QStringLiteral("TOOLBAR"));
    setFixedSize(LarguraExpandida, Altura);
    const struct {
        QToolButton*& botao;
        const char* nome;
        const char* dica;
        int comando; // index of the CAD command; -1 for the editor
    } botoes[] = {
        {Command2, "Command2", "Desenha Caixa da Estrutura", 2},
        {Command3, "Command3", "Desenha Estrutura com Cotas", 3},
        {Command4, "Command4", "Desenha Estrutura com Armaduras", 4},
        {Command7, "Command7", "Desenha Corte Transversal", 5},
        {Command12, "Command12", "Desenha Corte Longitudinal", 6},
        {Command5, "Command5", "Editor de Armaduras", -1},
        {Command6, "Command6", "Gera Relação de Aço", 9},
    };
    int i = 0;
    for (const auto& b : botoes) {
        b.botao = new QToolButton(this);
        b.botao->setObjectName(QString::fromLatin1(b.nome));
        b.botao->setToolTip(QString::fromUtf8(b.dica));
        b.botao->setIcon(FigurasCAD::Figura(QString::fromLatin1(b.nome)));
        b.botao->setIconSize(QSize(16, 16));
        b.botao->setAutoRaise(true);
        b.botao->setFocusPolicy(Qt::NoFocus);
        b.botao->setGeometry(Esquerda[i++], 0, 375 / 15, 375 / 15);
        const int comando = b.comando;
        if (comando < 0)
            connect(b.botao, &QToolButton::clicked, this, &TOOLBAR::Command5_Click);
        else
            connect(b.botao, &QToolButton::clicked, this, [this, comando] { desenha(comando); });
    }
    connect(Image2, &ImagemRecolhe::Click, this, &TOOLBAR::Image2_Click);
    // Activation among the application's own windows; a return from another program leaves it where it is.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* ativa) {
        if (ativa && ativa == windowHandle() && anterior)
            Form_Activate();
        anterior = ativa;
    });
}

void TOOLBAR::Mostra()
{
    // Shown by the detailing, right after it wrote the file.
    HabilitaDesenhos(true);
    Form_Activate();
    show();
    raise();
    activateWindow();
}

void TOOLBAR::HabilitaDesenhos(bool habilitados)
{
    const bool emDia = habilitados && DadosCADEmDia();
    for (QToolButton* b : {Command2, Command3, Command4, Command7, Command12, Command6}) {
        b->setEnabled(emDia);
        const QString dica = b->toolTip().section(QLatin1Char('\n'), 0, 0);
        b->setToolTip(emDia ? dica : dica + QLatin1Char('\n') + Indisponivel);
    }
}

void TOOLBAR::JulgaDesenhos()
{
    if (Carregada<TOOLBAR>())
        Janela<TOOLBAR>()->HabilitaDesenhos(true);
}

void TOOLBAR::desenha(int comando)
{
    if (DadosCADEmDia()) {
        EnviaComandoCAD(comando);
        return;
    }
    Mensagens::Atual().Beep();
    HabilitaDesenhos(false);
}

void TOOLBAR::enterEvent(QEnterEvent* e)
{
    HabilitaDesenhos(true);
    QWidget::enterEvent(e);
}

void TOOLBAR::Form_Load()
{
    Image2->Define(false, Titulo);
}

void TOOLBAR::Form_Activate()
{
    move(0, 0);
    setFixedWidth(LarguraExpandida);
}

void TOOLBAR::Image2_Click()
{
    const bool recolhe = !Image2->Recolhida();
    Image2->Define(recolhe, Titulo);
    setFixedWidth(recolhe ? LarguraRecolhida : LarguraExpandida);
}

void TOOLBAR::Command5_Click()
{
    FormEdAs* editor = Janela<FormEdAs>();
    if (editor->Image2->Recolhida())
        editor->Image2_Click();
    editor->Mostra();
}

void TOOLBAR::closeEvent(QCloseEvent* e)
{
    Janelas::Descarrega(this);
    e->accept();
}
