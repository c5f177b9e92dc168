#include "geometry/ui/ESTGEOMET.h"

#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "controls/ui/FiltroNumerico.h"
#include "controls/ui/JanelaPrincipal.h"
#include "geometry/ModuleCALC_GEOMETRIA.h"
#include "geometry/ui/FigurasGeometria.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/Etapas.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "platform/Mensagens.h"
#include "settings/TS_Cfg.h"
#include "settings/ui/CFG.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {
constexpr int Twips = 15;
const QString STOP = QStringLiteral("STOP"), WAIT = QStringLiteral("WAIT");

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int largura = -1)
{
    auto* r = new QLabel(texto, pai);
    r->setObjectName(nome);
    r->move(x, y + 2);
    if (largura > 0)
        r->resize(largura, r->sizeHint().height());
    else
        r->adjustSize();
    return r;
}

// A label longer than the room before its box: broken before its symbol, centred on the box.
void antesDaCaixa(QLabel* r, const QWidget* caixa)
{
    if (r->geometry().right() < caixa->x())
        return;
    r->setWordWrap(true);
    const int largura = r->fontMetrics().horizontalAdvance(r->text().section(QLatin1Char('('), 0, 0).trimmed()) + 2;
    const int altura = r->heightForWidth(largura);
    r->setGeometry(r->x(), caixa->geometry().center().y() - altura / 2, largura, altura);
}

QLineEdit* caixa(QWidget* pai, const QString& nome, int x, int y, int largura)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    c->setGeometry(x, y, largura, 19);
    c->setAlignment(Qt::AlignRight);
    return c;
}

// A box the engineer cannot type in, on the button face.
QLineEdit* visor(QWidget* pai, const QString& nome, int x, int y, int largura)
{
    QLineEdit* c = caixa(pai, nome, x, y, largura);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    c->setPalette(p);
    return c;
}

QString n(const char* prefixo, int k)
{
    return QString::fromLatin1(prefixo) + QString::number(k);
}

QString lance(int k)
{
    return QString::number(k) + QStringLiteral("º Lance");
}

double valor(const QLineEdit* caixa, const char* formato)
{
    return NumberBox::ValorNumerico(caixa->text(), QString::fromLatin1(formato));
}

void grava(const char* campo, double valor)
{
    TS_OBJ::GravaProjeto(QStringLiteral("tsEST"), QString::fromLatin1(campo), valor);
}
} // namespace

ESTGEOMET::ESTGEOMET()
{
    setObjectName(QStringLiteral("ESTGEOMET"));
    setWindowTitle(QStringLiteral("Projeto Geométrico"));
    setFixedSize(9435 / Twips, 5040 / Twips);
    setMouseTracking(true);
    QFont fonte = font();
    fonte.setPointSize(8);
    setFont(fonte);

    // The three panels, in one place.
    FrameObrig = new QGroupBox(QStringLiteral("Dados Obrigatórios"), this);
    FrameCompl = new QGroupBox(QStringLiteral("Dados Complementares"), this);
    FrameGeo = new QGroupBox(QStringLiteral("Geometria Calculada"), this);
    const char* nomes[] = {"FrameObrig", "FrameCompl", "FrameGeo"};
    int i = 0;
    for (QGroupBox* p : {FrameObrig, FrameCompl, FrameGeo}) {
        p->setObjectName(QString::fromLatin1(nomes[i++]));
        p->setGeometry(120 / Twips, 120 / Twips, 4575 / Twips, 4815 / Twips);
        p->setMouseTracking(true);
        p->installEventFilter(this);
    }

    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->setGeometry(4800 / Twips, 120 / Twips, width() - 4800 / Twips - 8, 4815 / Twips);
    SSTab2->setMouseTracking(true);
    SSTab2->installEventFilter(this);
    const char* abas[][3]
        = {{"PicPlanta", "ImgPlanta", "Vista em Planta"}, {"PicPerfil", "ImgPerfil", "Vista em Perfil"}};
    for (auto& aba : abas) {
        auto* caixaFigura = new QWidget;
        caixaFigura->setObjectName(QString::fromLatin1(aba[0]));
        auto* figura = new QLabel;
        figura->setObjectName(QString::fromLatin1(aba[1]));
        figura->setAlignment(Qt::AlignCenter);
        auto* centro = new QVBoxLayout(caixaFigura);
        centro->setContentsMargins(0, 0, 0, 0);
        centro->addWidget(figura);
        SSTab2->addTab(caixaFigura, QString::fromUtf8(aba[2]));
    }
    ImgPlanta = SSTab2->widget(0)->findChild<QLabel*>();
    ImgPerfil = SSTab2->widget(1)->findChild<QLabel*>();
    ImgPlanta->installEventFilter(this);

    montaObrig();
    montaCompl();
    montaGeo();
    montaNavegacao();
    FrameCompl->hide();
    FrameGeo->hide();
}

void ESTGEOMET::montaObrig()
{
    QGroupBox* f = FrameObrig;
    const int xCaixa = 190, xUnidade = 254;
    rotulo(f, "Label2", QStringLiteral("Desnível Total ( Lvt )"), 10, 26);
    tsGEOLVT = caixa(f, "tsGEOLVT", xCaixa, 26, 60);
    rotulo(f, "Label3", QStringLiteral("m"), xUnidade, 26);
    rotulo(f, "Label68", QStringLiteral("Largura  ( Lx )"), 10, 58);
    tsGEOLX = caixa(f, "tsGEOLX", xCaixa, 58, 60);
    rotulo(f, "Label67", QStringLiteral("m"), xUnidade, 58);

    // Two frames in one place: landing steps, or the separation of adjacent flights.
    Frame1 = new QFrame(f);
    Frame2 = new QFrame(f);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    for (QFrame* q : {Frame1, Frame2}) {
        q->setGeometry(120 / Twips, 1440 / Twips, 3972 / Twips, 732 / Twips);
        q->hide();
    }
    rotulo(Frame1, "Label17", QStringLiteral("Nº de Degraus no Patamar"), 2, 0);
    const char* opcoes[] = {"Nenhum", "1", "2"};
    for (int k = 0; k < 3; ++k) {
        tsGEONDP[k] = new QRadioButton(QString::fromLatin1(opcoes[k]), Frame1);
        tsGEONDP[k]->setObjectName(QStringLiteral("tsGEONDP"));
        tsGEONDP[k]->setProperty("Index", k);
        tsGEONDP[k]->move(2 + k * 80, 22);
        tsGEONDP[k]->adjustSize();
    }
    // "Nenhum" from the start, as drawn: choosing it is no click.
    tsGEONDP[0]->setChecked(true);
    for (int k = 0; k < 3; ++k)
        connect(tsGEONDP[k], &QRadioButton::toggled, this, [this, k](bool marcado) {
            if (marcado)
                tsGEONDP_Click(k);
        });
    tsGEOSL = caixa(Frame2, "tsGEOSL", xCaixa - 8, 14, 60);
    antesDaCaixa(rotulo(Frame2, "Label16", QStringLiteral("Separação entre os Lances ( SL )  ="), 2, 14), tsGEOSL);
    rotulo(Frame2, "Label4", QStringLiteral("m"), xUnidade - 8, 14);

    rotulo(f, "Label20", QStringLiteral("Espessura Inicial da Laje ( h )"), 10, 160);
    tsGEOH = visor(f, "tsGEOH", xCaixa, 160, 60);
    rotulo(f, "Label7", QStringLiteral("cm"), xUnidade, 160);
    tsGEOEI = visor(f, "tsGEOEI", xCaixa, 192, 60);
    antesDaCaixa(rotulo(f, "Label5", QStringLiteral("Tamanho Inicial do Espelho (e)     ="), 10, 192), tsGEOEI);
    rotulo(f, "Label6", QStringLiteral("cm"), xUnidade, 192);
    Command3 = new QToolButton(f);
    Command5 = new QToolButton(f);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command5->setObjectName(QStringLiteral("Command5"));
    Command3->setGeometry(274, 160, 20, 20);
    Command5->setGeometry(274, 192, 20, 20);
    for (QToolButton* b : {Command3, Command5}) {
        b->setText(QStringLiteral("…"));
        b->setToolTip(QStringLiteral("Configurações de Cálculo"));
    }
    connect(Command3, &QToolButton::clicked, this, &ESTGEOMET::Command3_Click);
    connect(Command5, &QToolButton::clicked, this, &ESTGEOMET::Command5_Click);

    FiltroNumerico::Instala(tsGEOLVT, QStringLiteral("99,99"), QStringLiteral("99,99"));
    FiltroNumerico::Instala(tsGEOLX, QStringLiteral("9,99"), QString());
    FiltroNumerico::Instala(tsGEOSL, QStringLiteral("9,99"), QStringLiteral("9,99"));
    for (QLineEdit* c : {tsGEOLVT, tsGEOLX})
        connect(c, &QLineEdit::textChanged, this, [] {
            ResultadosDoCalculo::Fecha();
            Passos::Atual().ValidaDadosObrigatorios();
        });
    connect(tsGEOSL, &QLineEdit::textChanged, this, [this] {
        ResultadosDoCalculo::Fecha();
        Passos::Atual().ValidaDadosObrigatorios();
        grava("tsESTSL", NumberBox::ValorNumerico(tsGEOSL->text(), QStringLiteral("0.00")));
    });
    const struct {
        QLineEdit* caixa;
        const char* campo;
        const char* formato;
    } iniciais[] = {{tsGEOH, "tsESTH", "0"}, {tsGEOEI, "tsESTE", "0.00"}};
    for (const auto& i : iniciais)
        connect(i.caixa, &QLineEdit::textChanged, this, [this, i] {
            if (escrevendo != i.caixa)
                origens.insert(i.caixa, Origem::Digitado);
            ResultadosDoCalculo::Fecha();
            grava(i.campo, valor(i.caixa, i.formato));
        });
    for (QLineEdit* c : {tsGEOLVT, tsGEOLX, tsGEOSL})
        c->installEventFilter(this);
    setTabOrder(tsGEOLVT, tsGEOLX);
    setTabOrder(tsGEOLX, tsGEOSL);
    setTabOrder(tsGEOSL, Command3);
    setTabOrder(Command3, Command5);
}

void ESTGEOMET::montaCompl()
{
    QGroupBox* f = FrameCompl;
    // Plan lengths: flights are rows.
    auto* Frame3 = new QFrame(f);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame3->setGeometry(6, 18, 293, 130);
    tsGEODEFGEO = new QRadioButton(QStringLiteral("Define dados da geometria da estrutura"), Frame3);
    tsGEODEFGEO->setObjectName(QStringLiteral("tsGEODEFGEO"));
    tsGEODEFGEO->move(4, 2);
    tsGEODEFGEO->adjustSize();
    rotulo(Frame3, "Label69", QStringLiteral("Comprimento ( Lh )"), 110, 18);
    const char* titulosGeo[] = {"", "Label8", "Label9", "Label10", "Label11"};
    const char* unidadesGeo[] = {"", "Label12", "Label13", "Label14", "Label15"};
    for (int k = 1; k <= 4; ++k) {
        const int y = 18 + k * 22;
        rotulo(Frame3, titulosGeo[k], lance(k), 30, y);
        tsGEODEFGEOLY[k] = caixa(Frame3, n("tsGEODEFGEOLY", k), 120, y, 56);
        rotulo(Frame3, unidadesGeo[k], QStringLiteral("m"), 180, y);
        caixaComplementar(tsGEODEFGEOLY[k], false, QStringLiteral("99,99"));
    }

    // Step data: flights are columns, rows riser, tread and steps.
    auto* Frame4 = new QFrame(f);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame4->setGeometry(6, 152, 293, 128);
    tsGEODEFDEG = new QRadioButton(QStringLiteral("Define dados dos degraus da escada"), Frame4);
    tsGEODEFDEG->setObjectName(QStringLiteral("tsGEODEFDEG"));
    tsGEODEFDEG->move(4, 2);
    tsGEODEFDEG->adjustSize();
    const char* colunas[] = {"", "Label76", "Label75", "Label70", "Label62"};
    const char* cmE[] = {"", "Label50", "Label49", "Label48", "Label19"};
    const char* cmS[] = {"", "Label47", "Label33", "Label28", "Label18"};
    rotulo(Frame4, "Label61", QStringLiteral(" e"), 4, 42);
    rotulo(Frame4, "Label60", QStringLiteral(" s"), 4, 66);
    rotulo(Frame4, "Label59", QStringLiteral(" n"), 4, 90);
    for (int k = 1; k <= 4; ++k) {
        const int x = 24 + (k - 1) * 66;
        rotulo(Frame4, colunas[k], lance(k), x, 22);
        tsGEODEFDEGE[k] = caixa(Frame4, n("tsGEODEFDEGE", k), x, 42, 40);
        rotulo(Frame4, cmE[k], QStringLiteral("cm"), x + 42, 42);
        tsGEODEFDEGS[k] = caixa(Frame4, n("tsGEODEFDEGS", k), x, 66, 40);
        rotulo(Frame4, cmS[k], QStringLiteral("cm"), x + 42, 66);
        tsGEODEFDEGN[k] = caixa(Frame4, n("tsGEODEFDEGN", k), x, 90, 40);
        caixaComplementar(tsGEODEFDEGE[k], true, QStringLiteral("99,99"));
        caixaComplementar(tsGEODEFDEGS[k], true, QStringLiteral("99,99"));
        caixaComplementar(tsGEODEFDEGN[k], true, QStringLiteral("99"));
        if (k < 4)
            tsGEODEFDEGNDP[k] = visor(Frame4, n("tsGEODEFDEGNDP", k), x + 42, 90, 18);
    }
    // In the keyboard order: the option, the lengths, then flight by flight riser, tread and steps.
    QWidget* anterior = tsGEODEFGEO;
    for (int k = 1; k <= 4; ++k)
        setTabOrder(anterior, tsGEODEFGEOLY[k]), anterior = tsGEODEFGEOLY[k];
    for (int k = 1; k <= 4; ++k)
        for (QLineEdit* c : {tsGEODEFDEGE[k], tsGEODEFDEGS[k], tsGEODEFDEGN[k]})
            setTabOrder(anterior, c), anterior = c;

    // One choice across the two groups.
    auto* modos = new QButtonGroup(this);
    modos->addButton(tsGEODEFGEO);
    modos->addButton(tsGEODEFDEG);
    tsGEODEFGEO->setChecked(true);
    for (QWidget* w : Frame4->findChildren<QWidget*>())
        if (w != tsGEODEFDEG)
            w->setEnabled(false);
    connect(tsGEODEFGEO, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            tsGEODEFGEO_Click();
    });
    connect(tsGEODEFDEG, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            tsGEODEFDEG_Click();
    });
}

void ESTGEOMET::caixaComplementar(QLineEdit* c, bool degraus, const QString& mascara)
{
    FiltroNumerico::Instala(c, mascara, mascara);
    c->installEventFilter(this);
    connect(c, &QLineEdit::textChanged, this, [this, degraus] {
        // Values written by the other mode's solution never close the results.
        if ((degraus ? tsGEODEFDEG : tsGEODEFGEO)->isChecked())
            ResultadosDoCalculo::Fecha();
        Passos::Atual().ValidaLances();
    });
}

void ESTGEOMET::montaGeo()
{
    QGroupBox* f = FrameGeo;
    const int esquerda = 8, x0 = esquerda + 525 / Twips, passo = 960 / Twips;
    auto coluna = [x0, passo](int k) { return x0 + (k - 1) * passo; };
    rotulo(f, "Label77", QStringLiteral("Lances"), x0, 16, 3795 / Twips)->setAlignment(Qt::AlignCenter);
    for (int k = 1; k <= 4; ++k)
        rotulo(f, n("LabelLAN", k), QString::number(k) + QStringLiteral("º"), coluna(k), 32, 44)
            ->setAlignment(Qt::AlignCenter);

    // The bars behind the rows, two shades in turn.
    const int linhaPasso = 26;
    for (int b = 0; b < 8; ++b) {
        LabelBG[b] = new QLabel(f);
        LabelBG[b]->setObjectName(QStringLiteral("LabelBG"));
        LabelBG[b]->setProperty("Index", b);
        LabelBG[b]->setAutoFillBackground(true);
        QPalette p = LabelBG[b]->palette();
        p.setColor(QPalette::Window, b % 2 ? QColor(0xE8, 0xE8, 0xE8) : QColor(0xD4, 0xDC, 0xE8));
        LabelBG[b]->setPalette(p);
    }

    FrameGeoOnlyEscadas = new QFrame(f);
    FrameGeoOnlyEscadas->setObjectName(QStringLiteral("FrameGeoOnlyEscadas"));
    FrameGeoOnlyEscadas->setGeometry(esquerda, 1080 / Twips, 4575 / Twips - 2 * esquerda, 1335 / Twips);
    FrameGeoAllEst = new QFrame(f);
    FrameGeoAllEst->setObjectName(QStringLiteral("FrameGeoAllEst"));
    FrameGeoAllEst->setGeometry(esquerda, 2280 / Twips, 4575 / Twips - 2 * esquerda, 5 * 24 + 2);

    // Each bar lives in its block, behind its row.
    auto barra = [&](int b, QFrame* bloco, int y) {
        LabelBG[b]->setParent(bloco);
        LabelBG[b]->setGeometry(525 / Twips - 6, y - 2, 3795 / Twips, 22);
        LabelBG[b]->lower();
    };
    const char* unidadesE[] = {"", "Label51", "Label52", "Label53", "Label54"};
    const char* unidadesS[] = {"", "Label55", "Label56", "Label57", "Label58"};
    QFrame* e = FrameGeoOnlyEscadas;
    const char* linhasE[] = {"e", "s", "n"};
    for (int r = 0; r < 3; ++r) {
        barra(r, e, 4 + r * linhaPasso);
        rotulo(e, QStringLiteral("LabelGeoE%1").arg(r), QString::fromLatin1(linhasE[r]), 4, 4 + r * linhaPasso);
    }
    for (int k = 1; k <= 4; ++k) {
        const int x = coluna(k) - esquerda;
        tsGEOCALE[k] = visor(e, n("tsGEOCALE", k), x, 4, 44);
        rotulo(e, unidadesE[k], QStringLiteral("cm"), x + 45, 4);
        tsGEOCALS[k] = visor(e, n("tsGEOCALS", k), x, 4 + linhaPasso, 44);
        rotulo(e, unidadesS[k], QStringLiteral("cm"), x + 45, 4 + linhaPasso);
        tsGEOCALN[k] = visor(e, n("tsGEOCALN", k), x, 4 + 2 * linhaPasso, 30);
        if (k < 4)
            tsGEOCALNDP[k] = visor(e, n("tsGEOCALNDP", k), x + 32, 4 + 2 * linhaPasso, 16);
        if (k > 1) {
            auto* l = new QFrame(e);
            l->setObjectName(n("LineLAN", k) + QStringLiteral("e"));
            l->setFrameShape(QFrame::VLine);
            l->setGeometry(x - 6, 0, 3, 3 * linhaPasso);
        }
    }
    Command2 = new QToolButton(e);
    Command1 = new QToolButton(e);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setArrowType(Qt::DownArrow);
    Command1->setArrowType(Qt::UpArrow);
    Command2->setToolTip(QStringLiteral("Diminui o número de degraus"));
    Command1->setToolTip(QStringLiteral("Aumenta o número de degraus"));
    Command2->setGeometry(1, 3 * linhaPasso - 2, 12, 12);
    Command1->setGeometry(14, 3 * linhaPasso - 2, 12, 12);
    connect(Command1, &QToolButton::clicked, this, &ESTGEOMET::Command1_Click);
    connect(Command2, &QToolButton::clicked, this, &ESTGEOMET::Command2_Click);

    QFrame* a = FrameGeoAllEst;
    const char* linhasA[] = {"Lv", "Lh", "Lp", "hm", "α"};
    const char* unidades[] = {"m", "m", "m", "cm", "°"};
    const int primeiro[] = {35, 39, 43, 71, 63}; // unit labels of flight 1; the others follow
    QLineEdit** caixas[] = {tsGEOCALLV, tsGEOCALLH, tsGEOCALLP, tsGEOCALHM, tsGEOCALALFA};
    const char* nomesA[] = {"tsGEOCALLV", "tsGEOCALLH", "tsGEOCALLP", "tsGEOCALHM", "tsGEOCALALFA"};
    for (int r = 0; r < 5; ++r) {
        const int y = 2 + r * 24;
        barra(3 + r, a, y);
        rotulo(a, QStringLiteral("LabelGeoA%1").arg(r), QString::fromUtf8(linhasA[r]), 4, y);
        for (int k = 1; k <= 4; ++k) {
            const int x = coluna(k) - esquerda;
            caixas[r][k] = visor(a, n(nomesA[r], k), x, y, 44);
            rotulo(a, QStringLiteral("Label%1").arg(primeiro[r] + k - 1), QString::fromUtf8(unidades[r]), x + 45, y);
        }
    }
    for (int k = 2; k <= 4; ++k) {
        auto* l = new QFrame(a);
        l->setObjectName(n("LineLAN", k));
        l->setFrameShape(QFrame::VLine);
        l->setGeometry(coluna(k) - esquerda - 6, 0, 3, 5 * 24);
    }
    for (QLineEdit* c : f->findChildren<QLineEdit*>())
        c->setAlignment(Qt::AlignCenter);
}

void ESTGEOMET::montaNavegacao()
{
    auto cria = [this](QGroupBox* painel, const char* nome, bool direita) {
        auto* b = new BotaoImagem(QString::fromLatin1(nome), painel);
        b->move(direita ? painel->width() - 32 : 8, painel->height() - 32);
        return b;
    };
    ButtonObrigToConcep = cria(FrameObrig, "ButtonObrigToConcep", false);
    ButtonObrigToCompl = cria(FrameObrig, "ButtonObrigToCompl", true);
    ButtonComplToObrig = cria(FrameCompl, "ButtonComplToObrig", false);
    ButtonComplToGeo = cria(FrameCompl, "ButtonComplToGeo", true);
    ButtonGeoToCompl = cria(FrameGeo, "ButtonGeoToCompl", false);
    ButtonGeoToCargas = cria(FrameGeo, "ButtonGeoToCargas", true);
    navegacao(ButtonObrigToConcep, false, false);
    navegacao(ButtonObrigToCompl, true, false);
    navegacao(ButtonComplToObrig, false, true);
    navegacao(ButtonComplToGeo, true, false);
    navegacao(ButtonGeoToCompl, false, true);
    navegacao(ButtonGeoToCargas, true, true);

    // Forward buttons act in any state: their check decides. Back buttons need "BACK".
    connect(ButtonObrigToCompl, &BotaoImagem::Click, this, [] { Passos::Atual().ObrigParaCompl(); });
    connect(ButtonObrigToConcep, &BotaoImagem::Click, this, [this] {
        if (ButtonObrigToConcep->EstadoBotaoImagem == QLatin1String("BACK"))
            JanelaPrincipal::Atual().TrazAFrente(Janela<ESTCONCEP>());
        else
            Mensagens::Atual().Beep();
    });
    connect(ButtonComplToObrig, &BotaoImagem::Click, this, [this] {
        if (ButtonComplToObrig->EstadoBotaoImagem == QLatin1String("BACK"))
            MostraPainel(FrameObrig);
    });
    connect(ButtonComplToGeo, &BotaoImagem::Click, this, [] {
        if (Passos::Atual().ComplParaGeo())
            Passos::Atual().VerificaGeometriaCalculada();
        if (ModeloEscada.CodigoConcepcao.right(2).toInt() >= 50)
            TS_OBJ::GravaProjeto(QStringLiteral("tsLAN"), QStringLiteral("tsLANCOD"), 3, QStringLiteral("3"));
    });
    connect(ButtonGeoToCompl, &BotaoImagem::Click, this, [this] {
        if (ButtonGeoToCompl->EstadoBotaoImagem == QLatin1String("BACK"))
            ButtonGeoToComplClick();
    });
    connect(ButtonGeoToCargas, &BotaoImagem::Click, this, [] {
        if (Passos::Atual().VerificaGeometria())
            Passos::Atual().MostraCargas();
    });
}

void ESTGEOMET::navegacao(BotaoImagem* b, bool avante, bool bipaNaoArmado)
{
    const QString armado = avante ? QStringLiteral("NEXT") : QStringLiteral("BACK");
    connect(b, &BotaoImagem::MouseMove, this, [b, armado] {
        if (b->EstadoBotaoImagem == QLatin1String("WAIT"))
            EstadoBotao(b, armado);
    });
    connect(b, &BotaoImagem::MouseDown, this, [b, armado, bipaNaoArmado] {
        if (b->EstadoBotaoImagem == armado)
            b->DefineBorda(true);
        else if (bipaNaoArmado)
            Mensagens::Atual().Beep();
    });
    connect(b, &BotaoImagem::MouseUp, this, [b, armado] {
        if (b->EstadoBotaoImagem == armado)
            b->DefineBorda(false);
    });
}

void ESTGEOMET::Form_Load()
{
    JanelaPrincipal::Atual().AdicionaFilha(this);
    setWindowTitle(QStringLiteral("Projeto Geométrico") + QStringLiteral(" de ") + Janela<ESTCONCEP>()->TS_TIPO_TEXTO);
    EstadoBotao(ButtonObrigToCompl, STOP);
    EstadoBotao(ButtonObrigToConcep, WAIT);
    MostraFigurasGeometria(ModeloEscada.CodigoConcepcao, 0);
    Escreve(tsGEOH, NumberBox::TextoDoNumero(TS_Cfg::Vigente("tsCFGALTMIN")), Origem::Configuracao);
    Escreve(tsGEOEI, NumberBox::TextoDoNumero(TS_Cfg::Vigente("tsCFGESPELINI")), Origem::Configuracao);
    // The concept's geometry starts from an empty model: the calculated panel shows every flight from it, and
    // nothing of an earlier concept's flights may stand in the boxes of flights this one lacks.
    TModeloEscada vazio;
    vazio.CodigoConcepcao = ModeloEscada.CodigoConcepcao;
    vazio.TIP1 = ModeloEscada.TIP1;
    vazio.TIP2 = ModeloEscada.TIP2;
    vazio.TIP3 = ModeloEscada.TIP3;
    ModeloEscada = vazio;
}

void ESTGEOMET::Form_Activate()
{
    EstadoBotao(JanelaPrincipal::Atual().BotaoDaBarra(JanelaPrincipal::Botao::Geometria), WAIT);
    ESTGEOMETMouseMove();
}

void ESTGEOMET::Form_Unload()
{
    EstadoBotao(JanelaPrincipal::Atual().BotaoDaBarra(JanelaPrincipal::Botao::Geometria), STOP);
    Descarrega<ESTCARGAS>();
}

void ESTGEOMET::Form_QueryUnload()
{
    // Loaded again, it starts afresh, and so do the loads and results: the project keeps none of what they showed,
    // and without its geometry, nothing to save until it is given again.
    Etapas::FechadaPeloX(Etapas::Etapa::Geometria);
    JanelaPrincipal::Atual().BloqueiaSalvar();
}

void ESTGEOMET::MostraPainel(QGroupBox* painel)
{
    for (QGroupBox* p : {FrameObrig, FrameCompl, FrameGeo})
        p->setVisible(p == painel);
}

void ESTGEOMET::Escreve(QLineEdit* caixa, const QString& texto, Origem origem)
{
    escrevendo = caixa;
    caixa->setText(texto);
    escrevendo = nullptr;
    origens.insert(caixa, origem);
}

ESTGEOMET::Origem ESTGEOMET::OrigemDe(const QLineEdit* caixa) const
{
    return origens.value(caixa, Origem::Digitado);
}

void ESTGEOMET::resetaPainel(QGroupBox* painel, BotaoImagem* volta, BotaoImagem* avanca)
{
    if (painel->isHidden() || JanelaPrincipal::Atual().FilhaAtiva() != this)
        return;
    for (BotaoImagem* b : {volta, avanca})
        if (b->EstadoBotaoImagem != STOP)
            EstadoBotao(b, WAIT);
}

void ESTGEOMET::FrameObrigMouseMove()
{
    resetaPainel(FrameObrig, ButtonObrigToConcep, ButtonObrigToCompl);
}

void ESTGEOMET::FrameComplMouseMove()
{
    resetaPainel(FrameCompl, ButtonComplToObrig, ButtonComplToGeo);
}

void ESTGEOMET::FrameGeoMouseMove()
{
    resetaPainel(FrameGeo, ButtonGeoToCompl, ButtonGeoToCargas);
}

void ESTGEOMET::ESTGEOMETMouseMove()
{
    FrameObrigMouseMove();
    FrameComplMouseMove();
    FrameGeoMouseMove();
}

void ESTGEOMET::mouseMoveEvent(QMouseEvent*)
{
    ESTGEOMETMouseMove();
}

void ESTGEOMET::ButtonGeoToComplClick()
{
    MostraPainel(FrameCompl);
}

void ESTGEOMET::Command3_Click()
{
    JanelaPrincipal::Atual().buttontoolcfgClick();
    Janela<CFG>()->tsCFGALTMIN->setFocus();
}

void ESTGEOMET::Command5_Click()
{
    JanelaPrincipal::Atual().buttontoolcfgClick();
    Janela<CFG>()->tsCFGESPELINI->setFocus();
}

void ESTGEOMET::tsGEODEFDEG_Click()
{
    TS_OBJ::DefineGeometria = false;
    Command1->hide();
    Command2->hide();
    for (const char* w : {"Label61", "Label60", "Label59", "Label76", "Label50", "Label47"})
        findChild<QWidget*>(w)->setEnabled(true);
    for (QLineEdit* c : {tsGEODEFDEGE[1], tsGEODEFDEGS[1], tsGEODEFDEGN[1]})
        c->setEnabled(true);
    const char* colunas[] = {"", "", "Label75", "Label70", "Label62"};
    const char* cmE[] = {"", "", "Label49", "Label48", "Label19"};
    const char* cmS[] = {"", "", "Label33", "Label28", "Label18"};
    for (int k = 2; k <= 4; ++k) {
        if (findChild<QWidget*>(colunas[k])->isHidden())
            continue;
        for (const char* w : {colunas[k], cmE[k], cmS[k]})
            findChild<QWidget*>(w)->setEnabled(true);
        for (QLineEdit* c : {tsGEODEFDEGE[k], tsGEODEFDEGS[k], tsGEODEFDEGN[k], tsGEODEFDEGNDP[k - 1]})
            c->setEnabled(true);
    }
    for (const char* w :
        {"Label69", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15"})
        findChild<QWidget*>(w)->setEnabled(false);
    // Greyed, the plan lengths are not checked: none shows red from a check of the other mode.
    for (int k = 1; k <= 4; ++k) {
        tsGEODEFGEOLY[k]->setEnabled(false);
        MarcaCaixa(tsGEODEFGEOLY[k], false);
    }
    if (!tsGEODEFDEGE[1]->isHidden())
        tsGEODEFDEGE[1]->setFocus();
    Passos::Atual().ValidaLances();
}

void ESTGEOMET::tsGEODEFGEO_Click()
{
    TS_OBJ::DefineGeometria = true;
    Command1->show();
    Command2->show();
    for (const char* w : {"Label69", "Label8", "Label12"})
        findChild<QWidget*>(w)->setEnabled(true);
    tsGEODEFGEOLY[1]->setEnabled(true);
    const char* titulos[] = {"", "", "Label9", "Label10", "Label11"};
    const char* unidades[] = {"", "", "Label13", "Label14", "Label15"};
    for (int k = 2; k <= 4; ++k) {
        if (findChild<QWidget*>(titulos[k])->isHidden())
            continue;
        findChild<QWidget*>(titulos[k])->setEnabled(true);
        findChild<QWidget*>(unidades[k])->setEnabled(true);
        tsGEODEFGEOLY[k]->setEnabled(true);
    }
    // Greyed, the step data are not checked: none shows red from a check of the other mode.
    for (QWidget* w : findChild<QFrame*>(QStringLiteral("Frame4"))->findChildren<QWidget*>())
        if (w != tsGEODEFDEG) {
            w->setEnabled(false);
            if (qobject_cast<QLineEdit*>(w))
                MarcaCaixa(w, false);
        }
    tsGEODEFGEOLY[1]->setFocus();
    Passos::Atual().ValidaLances();
}

void ESTGEOMET::tsGEONDP_Click(int indice)
{
    ResultadosDoCalculo::Fecha();
    MostraFigurasGeometria(ModeloEscada.CodigoConcepcao, indice);
    ModeloEscada.NDP = float(indice);
    TS_OBJ::GravaProjeto(QStringLiteral("tsEST"), QStringLiteral("tsESTNDP"), qint16(indice));
}

void ESTGEOMET::ImgPlanta_Click()
{
    if (Frame1->isHidden())
        return;
    const int seguinte = tsGEONDP[0]->isChecked() ? 1 : tsGEONDP[1]->isChecked() ? 2 : 0;
    tsGEONDP[seguinte]->setChecked(true);
}

bool ESTGEOMET::DadosOK_Orelha_1()
{
    for (QLineEdit* c : {tsGEOLVT, tsGEOLX, tsGEOH, tsGEOEI, tsGEOSL})
        if (!c->isHidden() && c->text().isEmpty()) {
            c->setFocus();
            return false;
        }
    return true;
}

bool ESTGEOMET::DadosOK()
{
    if (!DadosOK_Orelha_1())
        return false;
    QList<QLineEdit*> caixas;
    for (int k = 1; k <= 4; ++k) {
        if (tsGEODEFGEO->isChecked())
            caixas << tsGEODEFGEOLY[k];
        else
            caixas << tsGEODEFDEGE[k] << tsGEODEFDEGS[k] << tsGEODEFDEGN[k];
    }
    for (QLineEdit* c : caixas)
        if (!c->isHidden() && c->text().isEmpty()) {
            c->setFocus();
            return false;
        }
    return true;
}

bool ESTGEOMET::recusaValores()
{
    recusada = true;
    Mensagens::Atual().Simples(QStringLiteral("Tessarindo"), QStringLiteral("Valores Inválidos !!!"));
    MostraPainel(FrameObrig);
    return false;
}

void ESTGEOMET::CalculaGeometria()
{
    const double ly[5] = {0, valor(tsGEODEFGEOLY[1], "0.00"), valor(tsGEODEFGEOLY[2], "0.00"),
        valor(tsGEODEFGEOLY[3], "0.00"), valor(tsGEODEFGEOLY[4], "0.00")};
    ModuleCALC_GEOMETRIA::PreparaModelo(valor(tsGEOLVT, "0.00"), valor(tsGEOH, "0"), valor(tsGEOLX, "0.00"), ly);
    const ModuleCALC_GEOMETRIA::Espelhos espelhos {valor(tsGEOEI, "0.00"), TS_Cfg::Vigente("tsCFGESPELFIN")};
    // A flight without horizontal run, or a riser iteration that divides by zero, is shown as solved; the
    // calculated geometry's check refuses it.
    recusada = !ModuleCALC_GEOMETRIA::CalculaLances(espelhos);
    ModuleCALC_GEOMETRIA::TextosLance t[5];
    for (int i = 1; i <= 4; ++i)
        t[i] = ModuleCALC_GEOMETRIA::TextosPainel(i);
    // Written group by group, flights 1 to 4 in each.
    const std::pair<QLineEdit**, QString ModuleCALC_GEOMETRIA::TextosLance::*> grupos[] = {
        {tsGEOCALLV, &ModuleCALC_GEOMETRIA::TextosLance::LV},
        {tsGEOCALLH, &ModuleCALC_GEOMETRIA::TextosLance::LH},
        {tsGEOCALLP, &ModuleCALC_GEOMETRIA::TextosLance::LP},
        {tsGEOCALHM, &ModuleCALC_GEOMETRIA::TextosLance::HM},
        {tsGEOCALALFA, &ModuleCALC_GEOMETRIA::TextosLance::ALFA},
        {tsGEOCALE, &ModuleCALC_GEOMETRIA::TextosLance::E},
        {tsGEOCALS, &ModuleCALC_GEOMETRIA::TextosLance::S},
        {tsGEOCALN, &ModuleCALC_GEOMETRIA::TextosLance::N},
    };
    for (const auto& [caixas, campo] : grupos)
        for (int i = 1; i <= 4; ++i)
            caixas[i]->setText(t[i].*campo);
    for (int k = 1; k <= 3; ++k)
        tsGEOCALNDP[k]->setText(ModuleCALC_GEOMETRIA::TextoDegrausPatamar());
    MostraPainel(FrameGeo);
}

bool ESTGEOMET::CalculaCaixa()
{
    TModeloEscada& m = ModeloEscada;
    const int n = TS_OBJ::NumeroLances(m.CodigoConcepcao);
    // The flights computed, and how many of them copy their landing steps.
    int lances = 1, patamares = 0;
    if (n == 4) {
        lances = 4;
        patamares = 3;
    } else if (n == 3) {
        lances = patamares = m.CodigoConcepcao.toInt() < 50 ? 3 : 2;
    } else if (n == 2) {
        lances = 2;
        patamares = 1;
    }
    bool ok = true;
    auto escreve = [](QLineEdit* caixa, double v) { caixa->setText(NumberBox::TextoDoNumero(v)); };
    for (int i = 1; i <= lances; ++i) {
        escreve(tsGEOCALE[i], valor(tsGEODEFDEGE[i], "0.00"));
        escreve(tsGEOCALS[i], valor(tsGEODEFDEGS[i], "0.00"));
        escreve(tsGEOCALN[i], valor(tsGEODEFDEGN[i], "0"));
        if (i <= patamares)
            escreve(tsGEOCALNDP[i], valor(tsGEODEFDEGNDP[i], "0"));
        const double E = valor(tsGEODEFDEGE[i], "0.00"), S = valor(tsGEODEFDEGS[i], "0.00");
        const double N = valor(tsGEODEFDEGN[i], "0");
        escreve(tsGEOCALLV[i], NumberBox::ValorNumerico(N * E / 100, "0.00"));
        escreve(tsGEOCALLH[i], NumberBox::ValorNumerico((N - 1) * (S / 100), "0.00"));
        escreve(tsGEOCALLP[i], valor(tsGEOLX, "0.00"));
        ModuleCALC_GEOMETRIA::CalculaAlturaMedia(
            float(valor(tsGEODEFDEGE[i], "0.00")), float(valor(tsGEODEFDEGS[i], "0.00")), m.H, m.HM[i]);
        escreve(tsGEOCALHM[i], NumberBox::ValorNumerico(m.HM[i], "0.00"));
        if (!ModuleCALC_GEOMETRIA::CalculaInclinacao(float(valor(tsGEOCALLV[i], "0.00")),
                float(valor(tsGEOCALLH[i], "0.00")), 1, float(valor(tsGEOCALE[i], "0.00")), m.ALFA[i],
                tsGEODEFDEG->isChecked()))
            ok = recusaValores();
        escreve(tsGEOCALALFA[i], NumberBox::ValorNumerico(m.ALFA[i], "0.00"));
    }
    if (ok)
        recusada = false;
    return ok;
}

void ESTGEOMET::PreencheOutroModo()
{
    const int n = TS_OBJ::LancesComDados(ModeloEscada.CodigoConcepcao);
    // What a calculated box shows, as a value: none where it shows no number.
    auto mostrado = [](const QLineEdit* c, const char* formato) {
        return NumberBox::TextoNumerico(c->text()) ? QVariant(valor(c, formato)) : QVariant();
    };
    if (tsGEODEFGEO->isChecked()) {
        for (int i = 1; i <= n; ++i) {
            PoeNoOutroModo("tsLANE", i, mostrado(tsGEOCALE[i], "0.00"));
            PoeNoOutroModo("tsLANS", i, mostrado(tsGEOCALS[i], "0.00"));
            PoeNoOutroModo("tsLANN", i, mostrado(tsGEOCALN[i], "0"));
        }
        return;
    }
    // The plan-length geometry takes the width off again where a landing ends the flight.
    const int esquema = ModeloEscada.CodigoConcepcao.right(2).toInt();
    const bool todos = (esquema >= 10 && esquema <= 13) || (esquema >= 50 && esquema <= 52);
    for (int i = 1; i <= n; ++i) {
        QVariant ly = mostrado(tsGEOCALLH[i], "0.00");
        if ((todos || i < n) && !ly.isNull())
            ly = ly.toDouble() + valor(tsGEOLX, "0.00");
        PoeNoOutroModo("tsLANLY", i, ly);
    }
}

void ESTGEOMET::PoeNoOutroModo(const char* campo, int lance, const QVariant& v)
{
    const struct {
        const char* campo;
        QLineEdit* const* caixas;
        bool inteiro;
    } colunas[] = {{"tsLANLY", tsGEODEFGEOLY, false}, {"tsLANE", tsGEODEFDEGE, false}, {"tsLANS", tsGEODEFDEGS, false},
        {"tsLANN", tsGEODEFDEGN, true}};
    for (const auto& c : colunas) {
        if (qstrcmp(c.campo, campo) != 0)
            continue;
        QLineEdit* caixa = c.caixas[lance];
        caixa->setText(v.isNull() ? QString() : NumberBox::TextoDoNumero(v.toDouble()));
        QVariant guardado;
        if (!v.isNull())
            guardado = c.inteiro ? QVariant(qint16(valor(caixa, "0"))) : QVariant(float(valor(caixa, "0.00")));
        TS_OBJ::GravaProjeto(QStringLiteral("tsLAN"), QString::fromLatin1(campo), guardado, QString::number(lance));
    }
}

// The riser of the first flight, as shown.
float ESTGEOMET::espelhoMostrado() const
{
    return float(valor(tsGEOCALE[1], "0.00"));
}

void ESTGEOMET::Command1_Click()
{
    ResultadosDoCalculo::Fecha();
    int contador = 1;
    const float r0 = espelhoMostrado();
    Command2->setEnabled(true);
    while (espelhoMostrado() == r0 && contador < 20) {
        if (valor(tsGEOEI, "0") < 2)
            Escreve(tsGEOEI, QStringLiteral("2"), Origem::Degraus);
        Escreve(tsGEOEI, NumberBox::TextoDoNumero(valor(tsGEOEI, "0") - 1), Origem::Degraus);
        CalculaGeometria();
        ++contador;
    }
    if (valor(tsGEOEI, "0") <= 2)
        Command1->setEnabled(false);
    Passos::Atual().VerificaGeometriaCalculada();
}

void ESTGEOMET::Command2_Click()
{
    ResultadosDoCalculo::Fecha();
    int contador = 1;
    const float r0 = espelhoMostrado();
    Command1->setEnabled(true);
    while (espelhoMostrado() == r0 && contador < 20) {
        if (valor(tsGEOEI, "0") >= valor(tsGEOLVT, "0.00") * 100)
            Escreve(tsGEOEI, NumberBox::TextoDoNumero(valor(tsGEOLVT, "0.00") * 100), Origem::Degraus);
        Escreve(tsGEOEI, NumberBox::TextoDoNumero(valor(tsGEOEI, "0") + 1), Origem::Degraus);
        CalculaGeometria();
        ++contador;
    }
    if (float(valor(tsGEOEI, "0") / 100) >= ModeloEscada.LV[1]
        || float(valor(tsGEOCALE[1], "0.00") / 100) >= ModuleCALC_GEOMETRIA::EspelhoMaximo)
        Command2->setEnabled(false);
    Passos::Atual().VerificaGeometriaCalculada();
}

bool ESTGEOMET::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::FocusIn:
        // The picture that shows the quantity being typed.
        if (objeto == tsGEOLVT)
            SSTab2->setCurrentIndex(1);
        else if (objeto == tsGEOLX || objeto == tsGEOSL)
            SSTab2->setCurrentIndex(0);
        else if (auto* c = qobject_cast<QLineEdit*>(objeto); c && c->objectName().startsWith("tsGEODEF"))
            SSTab2->setCurrentIndex(c->objectName().startsWith("tsGEODEFGEO") ? 0 : 1);
        break;
    case QEvent::MouseMove:
        if (objeto == FrameObrig)
            FrameObrigMouseMove();
        else if (objeto == FrameCompl)
            FrameComplMouseMove();
        else if (objeto == FrameGeo)
            FrameGeoMouseMove();
        else if (objeto == SSTab2)
            ESTGEOMETMouseMove();
        break;
    case QEvent::MouseButtonPress:
        if (objeto == ImgPlanta)
            return true; // the release comes to the picture
        break;
    case QEvent::MouseButtonRelease:
        if (objeto == ImgPlanta) {
            ImgPlanta_Click();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}
