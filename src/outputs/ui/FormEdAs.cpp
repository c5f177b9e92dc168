#include "outputs/ui/FormEdAs.h"

#include "analysis/core/Bitolas.h"
#include "controls/NumberBox.h"
#include "controls/ui/FiltroNumerico.h"
#include "controls/ui/ListaDigitavel.h"
#include "outputs/ArquivoArmadura.h"
#include "outputs/GravaLinhas.h"
#include "outputs/ui/EnviaComandoCAD.h"
#include "outputs/ui/FigurasCAD.h"
#include "outputs/ui/FigurasEdAs.h"
#include "outputs/ui/ImagemRecolhe.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"
#include "settings/TS_Cfg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

const QString FormEdAs::Titulo = QStringLiteral("Tessarindo - Editor de As");

namespace {

const QColor Vermelho(255, 0, 0);
const QColor Azul(0, 0, 255);

// The window frame, twips: sizes are given with it, and the window manager draws its own.
constexpr int MolduraLargura = 80;
constexpr int MolduraAltura = 330;

QSize tamanho(int larguraTwips, int alturaTwips)
{
    return QSize(qRound((larguraTwips - MolduraLargura) / 15.0), qRound((alturaTwips - MolduraAltura) / 15.0));
}

// Entry columns of both groups: position, "=", count, "ø", gauge, "c", spacing, "_", length.
constexpr int Larguras[] = {38, 10, 48, 10, 54, 10, 54, 10, 70};

void cor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(g, r, c);
    w->setPalette(p);
}

QLabel* rotulo(const char* texto)
{
    auto* r = new QLabel(QString::fromUtf8(texto));
    r->setAlignment(Qt::AlignCenter);
    return r;
}

QComboBox* lista(const char* nome, bool editavel, const QStringList& itens)
{
    auto* l = new QComboBox;
    l->setObjectName(QString::fromLatin1(nome));
    // What is typed is what is drawn.
    if (editavel)
        TornaDigitavel(l);
    l->addItems(itens);
    return l;
}

QLineEdit* caixa(const char* nome, const QString& mascara)
{
    auto* c = new QLineEdit;
    c->setObjectName(QString::fromLatin1(nome));
    c->setAlignment(Qt::AlignCenter);
    FiltroNumerico::Instala(c, mascara, mascara);
    return c;
}

QToolButton* botaoSinal(const char* nome, bool mais)
{
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(FigurasCAD::Figura(mais ? QStringLiteral("ImageList1_1") : QStringLiteral("ImageList1_2")));
    b->setIconSize(QSize(15, 16));
    b->setFixedSize(19, 19);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The mode's option button across the full width: white bold text on the mode's colour.
void faixa(QRadioButton* opcao, const QColor& fundo)
{
    opcao->setAutoFillBackground(true);
    QPalette p = opcao->palette();
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Button})
        p.setColor(r, fundo);
    p.setColor(QPalette::WindowText, Qt::white);
    opcao->setPalette(p);
    QFont f = opcao->font();
    f.setBold(true);
    opcao->setFont(f);
    opcao->setContentsMargins(6, 2, 6, 2);
}

// Each sum of the option weights is one combination; the transverse mode has pictures for four.
const struct {
    int soma;
    const char* longitudinal;
    const char* transversal;
} Figuras[] = {
    {0, "Image1N2N3N4N", nullptr},
    {3, "Image1K2N3N4N", nullptr},
    {5, "Image1N2K3N4N", nullptr},
    {7, "Image1N2N3K4N", nullptr},
    {8, "Image1K2K3N4N", nullptr},
    {10, "Image1K2N3K4N", nullptr},
    {11, "Image1N2N3N4K", nullptr},
    {12, "Image1N2K3K4N", nullptr},
    {14, "Image1K2N3N4K", nullptr},
    {15, "Image1K2K3K4N", nullptr},
    {16, "Image1N2K3N4K", nullptr},
    {18, "Image1N2N3K4K", "Image20"},
    {19, "Image1K2K3N4K", nullptr},
    {21, "Image1K2N3K4K", "Image18"},
    {23, "Image1N2K3K4K", "Image19"},
    {26, "Image1K2K3K4K", "Image17"},
};

QStringList numeros(int ate)
{
    QStringList l;
    for (int i = 1; i <= ate; ++i)
        l << QString::number(i);
    return l;
}

const QStringList Espacamentos = {QStringLiteral("5"), QStringLiteral("7.5"), QStringLiteral("10"),
    QStringLiteral("12.5"), QStringLiteral("15"), QStringLiteral("17.5"), QStringLiteral("20"), QStringLiteral("22.5"),
    QStringLiteral("25"), QStringLiteral("27.5"), QStringLiteral("30")};

QStringList designacoes(bool polegada)
{
    QStringList l;
    for (const Bitolas::Bitola& b : Bitolas::TabelaBitolas)
        l << (polegada ? QString::fromLatin1(b.Polegada) : QString::number(double(b.Milimetro), 'g', 7));
    return l;
}

// The grid of an entry group, its columns fixed, with the separators in their columns.
QGridLayout* grade(QGroupBox* grupo)
{
    auto* g = new QGridLayout(grupo);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(2);
    for (int c = 0; c < 9; ++c)
        g->setColumnMinimumWidth(c, Larguras[c]);
    const char* separadores[] = {"=", "ø", "c", "_"};
    for (int i = 0; i < 4; ++i)
        g->addWidget(rotulo(separadores[i]), 1, 2 * i + 1);
    return g;
}

void entrada(QGridLayout* g, QWidget* w, int coluna)
{
    w->setFixedWidth(Larguras[coluna]);
    g->addWidget(w, 1, coluna);
}

// The heading of an entry column; the count and spacing headings also stand over the separators at their sides.
void titulo(QGridLayout* g, const char* texto, int coluna)
{
    const bool largo = coluna == 2 || coluna == 6;
    g->addWidget(rotulo(texto), 0, largo ? coluna - 1 : coluna, 1, largo ? 3 : 1);
}

// The minus and plus buttons side by side under the position box.
QWidget* botoesDePosicao(QToolButton* menos, QToolButton* mais)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(menos);
    l->addWidget(mais);
    return w;
}

} // namespace

FormEdAs::FormEdAs()
    : QWidget(nullptr,
        Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormEdAs"));
    QFont fonte = font();
    fonte.setPointSize(8);
    setFont(fonte);

    // The controls live on a page of the designed size; collapsing the window only hides most of it.
    auto* pagina = new QWidget(this);
    pagina->setFixedSize(tamanho(5540, 7065));
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(8, 2, 8, 8);
    coluna->setSpacing(4);

    Frame1 = new QGroupBox(QStringLiteral("Opções "));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* opcoes = new QGridLayout(Frame1);
    opcoes->setContentsMargins(6, 2, 6, 4);
    opcoes->setHorizontalSpacing(4);
    const struct {
        QCheckBox*& caixa;
        const char* nome;
        const char* texto;
        const char* dica;
        bool marcada;
    } marcas[] = {
        {Check1, "Check1", "Adiciona ao Banco de Dados",
            "Incorpora dados ao desenho da armadura (para quadro de ferros)", false},
        {Check3, "Check3", "Com Descrição da Posição", "Desenha armadura e atribui a descrição da posição", true},
        {Check2, "Check2", "Com Número da Posição", "Desenha armadura e atribui o número da posição", true},
        {Check4, "Check4", "Cotagem Automática", "Desenha armadura e cota automaticamente", true},
    };
    int linha = 0;
    for (const auto& m : marcas) {
        m.caixa = new QCheckBox(QString::fromUtf8(m.texto));
        m.caixa->setObjectName(QString::fromLatin1(m.nome));
        m.caixa->setToolTip(QString::fromUtf8(m.dica));
        m.caixa->setChecked(m.marcada);
        opcoes->addWidget(m.caixa, linha++, 0);
    }
    Picture1 = new QWidget;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette branco = Picture1->palette();
    branco.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(branco);
    Picture1->setFixedSize(FigurasEdAs::Tamanho + QSize(2, 2));
    Image21 = new QLabel(Picture1);
    Image21->setObjectName(QStringLiteral("Image21"));
    Image21->setGeometry(1, 1, FigurasEdAs::Tamanho.width(), FigurasEdAs::Tamanho.height());
    opcoes->addWidget(Picture1, 0, 1, 4, 1, Qt::AlignRight | Qt::AlignVCenter);
    // The stored pictures, out of sight: the preview copies the one the options pick.
    for (const auto& f : Figuras)
        for (const char* nome : {f.longitudinal, f.transversal})
            if (nome) {
                auto* guardada = new QLabel(this);
                guardada->setObjectName(QString::fromLatin1(nome));
                guardada->setPixmap(FigurasEdAs::Figura(guardada->objectName()));
                guardada->hide();
            }
    // Below the collapse picture at the corner.
    coluna->addSpacing(16);
    coluna->addWidget(Frame1);

    Option3 = new QRadioButton(QStringLiteral("Armadura Longitudinal (Asl)"));
    Option3->setObjectName(QStringLiteral("Option3"));
    faixa(Option3, Vermelho);
    Option3->setChecked(true);
    coluna->addWidget(Option3);
    coluna->addWidget(longitudinal());

    Option4 = new QRadioButton(QStringLiteral("Armadura Transversal (Ast)"));
    Option4->setObjectName(QStringLiteral("Option4"));
    faixa(Option4, Azul);
    coluna->addWidget(Option4);
    coluna->addWidget(transversal());

    Label6 = new QLabel(QStringLiteral("Descrição da posição a ser desenhada:"));
    Label6->setObjectName(QStringLiteral("Label6"));
    QFont negrito = fonte;
    negrito.setBold(true);
    Label6->setFont(negrito);
    coluna->addSpacing(4);
    coluna->addWidget(Label6);
    Label8 = new QLabel;
    Label8->setObjectName(QStringLiteral("Label8"));
    QFont resumo = negrito;
    resumo.setPointSizeF(13.5);
    Label8->setFont(resumo);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setMinimumHeight(30);
    coluna->addWidget(Label8);
    coluna->addStretch();

    Command2 = new QPushButton(QStringLiteral("Cancelar"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Desenha As"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Pressione para desenhar armadura"));
    Command1->setFont(negrito);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {Command2, Command1}) {
        b->setMinimumWidth(90);
        botoes->addWidget(b);
    }
    coluna->addLayout(botoes);

    Image2 = new ImagemRecolhe(this, Titulo);
    Image2->raise();

    connect(Image2, &ImagemRecolhe::Click, this, &FormEdAs::Image2_Click);
    for (QCheckBox* c : {Check1, Check2, Check3, Check4})
        connect(c, &QCheckBox::toggled, this, &FormEdAs::AtualizaFiguraOpcoes);
    const std::pair<QRadioButton*, void (FormEdAs::*)()> modos[] = {{Option3, &FormEdAs::Option3_Click},
        {Option4, &FormEdAs::Option4_Click}, {Option1, &FormEdAs::Option1_Click}, {Option2, &FormEdAs::Option2_Click}};
    for (auto [opcao, passo] : modos)
        connect(opcao, &QRadioButton::toggled, this, [this, passo = passo](bool marcada) {
            if (marcada)
                (this->*passo)();
        });
    for (QComboBox* l : {Combo1, Combo2, Combo4, Combo10, Combo11[0], Combo11[1]})
        connect(l, &QComboBox::currentTextChanged, this, &FormEdAs::MontaDescricaoPosicao);
    for (QLineEdit* c : {NumberBox2, Numberbox3, NumberBox4})
        connect(c, &QLineEdit::textChanged, this, &FormEdAs::MontaDescricaoPosicao);
    const std::pair<QToolButton*, int> passos[] = {{Command23, 1}, {Command24, -1}, {Command3, 1}, {Command4, -1}};
    for (auto [botao, passo] : passos) {
        QLineEdit* posicao = botao == Command23 || botao == Command24 ? NumberBox4 : NumberBox2;
        connect(botao, &QToolButton::clicked, this, [posicao, passo = passo] { mudaPosicao(posicao, passo); });
    }
    connect(Command1, &QPushButton::clicked, this, &FormEdAs::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { Janelas::Descarrega(this); });
}

QWidget* FormEdAs::longitudinal()
{
    Frame2 = new QGroupBox;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    cor(Frame2, Vermelho);
    QGridLayout* g = grade(Frame2);
    const char* titulos[] = {"Posição", "Nº de Barras", "Bitola", "Espaçamento", "Comprimento"};
    for (int i = 0; i < 5; ++i)
        titulo(g, titulos[i], 2 * i);
    NumberBox4 = caixa("NumberBox4", QStringLiteral("999"));
    NumberBox4->setText(QStringLiteral("1"));
    Combo11[0] = lista("Combo11", true, numeros(30));
    Combo11[0]->setProperty("Index", 0);
    Combo1 = lista("Combo1", false, {});
    Combo10 = lista("Combo10", true, Espacamentos);
    Numberbox1 = caixa("Numberbox1", QStringLiteral("9999"));
    Numberbox1->setText(QStringLiteral("(a definir)"));
    Numberbox1->setEnabled(false);
    QWidget* entradas[] = {NumberBox4, Combo11[0], Combo1, Combo10, Numberbox1};
    for (int i = 0; i < 5; ++i)
        entrada(g, entradas[i], 2 * i);
    Command24 = botaoSinal("Command24", false);
    Command23 = botaoSinal("Command23", true);
    g->addWidget(botoesDePosicao(Command24, Command23), 2, 0, Qt::AlignHCenter);
    return Frame2;
}

QWidget* FormEdAs::transversal()
{
    Frame3 = new QGroupBox;
    Frame3->setObjectName(QStringLiteral("Frame3"));
    cor(Frame3, Azul);
    QGridLayout* g = grade(Frame3);
    titulo(g, "Posição", 0);
    titulo(g, "Bitola", 4);
    titulo(g, "Comprimento", 8);
    NumberBox2 = caixa("NumberBox2", QStringLiteral("999"));
    NumberBox2->setText(QStringLiteral("1"));
    Combo11[1] = lista("Combo11", true, numeros(30));
    Combo11[1]->setProperty("Index", 1);
    Combo4 = lista("Combo4", false, {});
    Combo2 = lista("Combo2", true, Espacamentos);
    Numberbox3 = caixa("Numberbox3", QStringLiteral("9999"));
    QWidget* entradas[] = {NumberBox2, Combo11[1], Combo4, Combo2, Numberbox3};
    for (int i = 0; i < 5; ++i)
        entrada(g, entradas[i], 2 * i);
    Command4 = botaoSinal("Command4", false);
    Command3 = botaoSinal("Command3", true);
    g->addWidget(botoesDePosicao(Command4, Command3), 2, 0, Qt::AlignHCenter);
    Option1 = new QRadioButton(QStringLiteral("Nº de Barras"));
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Espaçamento"));
    Option2->setObjectName(QStringLiteral("Option2"));
    // Each below its list, reaching to the right.
    g->addWidget(Option1, 2, 2, 1, 4, Qt::AlignLeft);
    g->addWidget(Option2, 2, 6, 1, 3, Qt::AlignLeft);
    return Frame3;
}

void FormEdAs::Mostra()
{
    show();
    raise();
    activateWindow();
}

void FormEdAs::Form_Load()
{
    move(0, 0);
    const bool polegada = TS_Cfg::Vigente("tsCFGBITOUNID") != 0;
    for (QComboBox* l : {Combo1, Combo4}) {
        l->clear();
        l->addItems(designacoes(polegada));
    }
    Image2->Define(false, Titulo);
    setFixedSize(tamanho(5540, 7065));
    mostraFigura(QStringLiteral("Image1K2K3K4K"));
    Numberbox3->setText(QStringLiteral("100"));
    Option3_Click();
    for (QComboBox* l : {Combo11[0], Combo11[1], Combo10})
        l->setCurrentIndex(1);
    Combo2->setEditText(QStringLiteral("?"));
    for (QComboBox* l : {Combo1, Combo4})
        l->setCurrentIndex(1);
    MontaDescricaoPosicao();
}

void FormEdAs::Form_Activate()
{
    MontaDescricaoPosicao();
}

void FormEdAs::Image2_Click()
{
    MontaDescricaoPosicao();
    const bool recolhe = !Image2->Recolhida();
    Image2->Define(recolhe, Titulo);
    setFixedSize(recolhe ? tamanho(465, 690) : tamanho(5550, 7065));
}

void FormEdAs::MontaDescricaoPosicao()
{
    const bool longitudinal = Option3->isChecked();
    QLineEdit* posicao = longitudinal ? NumberBox4 : NumberBox2;
    QComboBox* barras = Combo11[longitudinal ? 0 : 1];
    QComboBox* bitola = longitudinal ? Combo1 : Combo4;
    QComboBox* espacamento = longitudinal ? Combo10 : Combo2;
    QLineEdit* comprimento = longitudinal ? Numberbox1 : Numberbox3;
    Label8->setText(QStringLiteral("(N") + posicao->text() + QStringLiteral(") = ") + barras->currentText()
        + QStringLiteral("ø") + bitola->currentText() + QStringLiteral("c") + espacamento->currentText()
        + QStringLiteral(" - ") + comprimento->text());
}

void FormEdAs::Option3_Click()
{
    MontaDescricaoPosicao();
    cor(Label8, Vermelho);
    Frame2->setEnabled(true);
    Frame3->setEnabled(false);
    Check2->setEnabled(true);
    Check4->setEnabled(true);
    for (QCheckBox* c : {Check2, Check3, Check4})
        c->setChecked(true);
    mostraFigura(QStringLiteral("Image1K2K3K4K"));
}

void FormEdAs::Option4_Click()
{
    MontaDescricaoPosicao();
    cor(Label8, Azul);
    Frame2->setEnabled(false);
    Frame3->setEnabled(true);
    Combo11[1]->setEnabled(true);
    Combo2->setEnabled(false);
    Check3->setChecked(true);
    Check4->setChecked(true);
    Check2->setEnabled(false);
    Check4->setEnabled(false);
    Check2->setChecked(true);
    mostraFigura(QStringLiteral("Image17"));
    Option1->setChecked(true);
}

void FormEdAs::Option1_Click()
{
    Combo11[1]->setEnabled(true);
    Combo2->setEnabled(false);
    MontaDescricaoPosicao();
}

void FormEdAs::Option2_Click()
{
    Combo2->setCurrentIndex(0);
    Combo11[1]->setEditText(QStringLiteral(" ? "));
    Combo11[1]->setEnabled(false);
    Combo2->setEnabled(true);
    MontaDescricaoPosicao();
}

void FormEdAs::AtualizaFiguraOpcoes()
{
    const int soma = (Check1->isChecked() ? 3 : 0) + (Check2->isChecked() ? 7 : 0) + (Check3->isChecked() ? 5 : 0)
        + (Check4->isChecked() ? 11 : 0);
    for (const auto& f : Figuras)
        if (f.soma == soma) {
            const char* nome = Option3->isChecked() ? f.longitudinal : f.transversal;
            if (nome)
                mostraFigura(QString::fromLatin1(nome));
        }
}

void FormEdAs::mostraFigura(const QString& nome)
{
    figura = nome;
    Image21->setPixmap(findChild<QLabel*>(nome, Qt::FindDirectChildrenOnly)->pixmap());
}

void FormEdAs::mudaPosicao(QLineEdit* caixa, int passo)
{
    const double numero = NumberBox::ValorNumerico(caixa->text(), QStringLiteral("0"));
    if (passo < 0 && numero <= 1)
        return;
    caixa->setText(NumberBox::TextoDoNumero(numero + passo));
}

void FormEdAs::Command1_Click()
{
    const bool longitudinal = Option3->isChecked();
    const QString posicao = QStringLiteral("Digite um valor válido para o número da posição");
    const QString barras = QStringLiteral("Digite um valor válido para o número de barras");
    const QString espacamento = QStringLiteral("Digite um valor válido para o espaçamento entre as barras");
    const QString comprimento = QStringLiteral("Digite um valor válido para o comprimento das barras");
    struct Verificacao {
        QWidget* campo;
        QString texto;
        const QString& mensagem;
    };
    const std::vector<Verificacao> campos = longitudinal
        ? std::vector<Verificacao> {{NumberBox4, NumberBox4->text(), posicao},
            {Combo11[0], Combo11[0]->currentText(), barras}, {Combo10, Combo10->currentText(), espacamento}}
        : std::vector<Verificacao> {{NumberBox2, NumberBox2->text(), posicao},
            {Combo11[1], Combo11[1]->currentText(), barras}, {Combo2, Combo2->currentText(), espacamento},
            {Numberbox3, Numberbox3->text(), comprimento}};
    for (const Verificacao& v : campos)
        if (v.texto.isEmpty() || v.texto == QLatin1String("0")) {
            Mensagens::Atual().Simples(QStringLiteral("Tessarindo"), v.mensagem);
            v.campo->setFocus();
            return;
        }

    auto estado = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    const bool porEspacamento = Option2->isChecked();
    const QString zero = QStringLiteral("0");
    const std::array<QString, 9> textos = longitudinal
        ? std::array<QString, 9> {NumberBox4->text(), Combo11[0]->currentText(), Combo1->currentText(),
            Combo10->currentText(), zero, estado(Check1), estado(Check3), estado(Check2), estado(Check4)}
        : std::array<QString, 9> {NumberBox2->text(), porEspacamento ? zero : Combo11[1]->currentText(),
            Combo4->currentText(), porEspacamento ? Combo2->currentText() : zero, Numberbox3->text(), estado(Check1),
            estado(Check3), estado(Check2), estado(Check4)};
    // Written before the editor collapses: a file that cannot be written leaves it open, and nothing is
    // typed, or the platform would draw the previous file.
    // The entries' headings name them in a refusal.
    const QStringList nomes = {QStringLiteral("Posição"), QStringLiteral("Nº de Barras"), QStringLiteral("Bitola"),
        QStringLiteral("Espaçamento"), QStringLiteral("Comprimento")};
    const ResultadoArquivo r = GravaLinhas(
        QDir(DiretorioPrograma()).filePath(QStringLiteral("TS_DAS.ENT")), ArquivoArmadura::Linhas(textos), nomes);
    if (r.Numero != 0) {
        Mensagens::Atual().Critica(QStringLiteral("ERRO ") + QString::number(r.Numero), r.Descricao);
        return;
    }
    Image2_Click();
    EnviaComandoCAD(longitudinal ? 7 : 8);
}

bool FormEdAs::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

void FormEdAs::closeEvent(QCloseEvent* e)
{
    Janelas::Descarrega(this);
    e->accept();
}
