#include "loads/ui/ESTCARGAS.h"

#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/FiltroNumerico.h"
#include "controls/ui/JanelaPrincipal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "geometry/ui/FigurasGeometria.h"
#include "loads/ui/frmDataGrid.h"
#include "model/Etapas.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace {
const QString STOP = QStringLiteral("STOP"), WAIT = QStringLiteral("WAIT");

QLineEdit* caixa(QWidget* pai, const char* nome, const char* texto, int x, int largura, bool travada)
{
    auto* c = new QLineEdit(QString::fromLatin1(texto), pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(x, 18, largura, 20);
    c->setAlignment(Qt::AlignRight);
    if (travada) {
        // Written by the program only: grey and bold.
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        QPalette p = c->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        c->setPalette(p);
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
    return c;
}

// A block of the load diagram: a layer of load on the slab, its label across the top.
QWidget* bloco(
    QWidget* pai, const char* nome, const char* nomeRotulo, const char* rotulo, const QColor& cor, QLabel*& legenda)
{
    auto* b = new QFrame(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFrameStyle(QFrame::Box | QFrame::Plain);
    b->resize(220, 44);
    b->setAutoFillBackground(true);
    QPalette p = b->palette();
    p.setColor(QPalette::Window, cor);
    b->setPalette(p);
    legenda = new QLabel(QString::fromUtf8(rotulo), b);
    legenda->setObjectName(QString::fromLatin1(nomeRotulo));
    legenda->setGeometry(4, 2, 212, 18);
    legenda->setAlignment(Qt::AlignCenter);
    return b;
}

// The base of the diagram: the slab the loads stand on, between its supports.
QPixmap base()
{
    QPixmap figura(240, 44);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    p.setBrush(QColor(0xC8, 0xC8, 0xC8));
    p.drawRect(QRectF(10, 4, 220, 14));
    for (double x : {10.0, 230.0}) {
        QPainterPath apoio;
        apoio.moveTo(x, 18);
        apoio.lineTo(x - 9, 34);
        apoio.lineTo(x + 9, 34);
        apoio.closeSubpath();
        p.drawPath(apoio);
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(x - 9 + i * 5, 40), QPointF(x - 5 + i * 5, 34));
    }
    return figura;
}

// One field of the loads in the project database, its refusal reported.
void grava(const char* campo, const QVariant& valor)
{
    TS_OBJ::GravaProjeto(QStringLiteral("tsEST"), QString::fromLatin1(campo), valor);
}

// The four loads (i, j, k, L: 1 to 4) and their coefficients as the boxes give them; 0 for an empty box.
struct Parcelas {
    double carga[5] = {}, coeficiente[5] = {};
};

Parcelas parcelas(const ESTCARGAS* w)
{
    Parcelas p;
    const QLineEdit* const cargas[] = {w->tsCGAI, w->tsCGAJ, w->tsCGAK, w->tsCGAL};
    const QLineEdit* const coeficientes[] = {w->tsCGAIC, w->tsCGAJC, w->tsCGAKC, w->tsCGALC};
    for (int n = 1; n <= 4; ++n) {
        p.carga[n] = NumberBox::ValorNumerico(cargas[n - 1]->text(), QStringLiteral("0.00"));
        p.coeficiente[n] = NumberBox::ValorNumerico(coeficientes[n - 1]->text(), QStringLiteral("0.00"));
    }
    return p;
}
} // namespace

ESTCARGAS::ESTCARGAS()
{
    setObjectName(QStringLiteral("ESTCARGAS"));
    setWindowTitle(QStringLiteral("Definição dos Carregamentos"));
    setFixedSize(9435 / 15, 5040 / 15);
    setMouseTracking(true);
    QFont fonte = font();
    fonte.setPointSize(8);
    setFont(fonte);

    FrameCargas = new QGroupBox(QStringLiteral("Combinação dos Carregamentos"), this);
    FrameCargas->setObjectName(QStringLiteral("FrameCargas"));
    // Wide enough for a row's caption with the first 20 letters of its description.
    FrameCargas->setGeometry(8, 8, 366, 321);
    FrameCargas->setMouseTracking(true);
    FrameCargas->installEventFilter(this);

    FrameI = linha("FrameI", "( i ) Peso Próprio", 20, tsCGAIC, tsCGAI, "tsCGAIC", "tsCGAI", nullptr, nullptr);
    FrameJ = linha(
        "FrameJ", "( j ) Revestimento", 70, tsCGAJC, tsCGAJ, "tsCGAJC", "tsCGAJ", &ButtonRevest, "ButtonRevest");
    FrameK = linha(
        "FrameK", "( k ) Sobrecargas", 120, tsCGAKC, tsCGAK, "tsCGAKC", "tsCGAK", &ButtonSobrec, "ButtonSobrec");
    FrameL = linha(
        "FrameL", "( L ) Ações Variáveis", 170, tsCGALC, tsCGAL, "tsCGALC", "tsCGAL", &ButtonAcoesV, "ButtonAçõesV");
    FrameCT = new QGroupBox(QStringLiteral("Carregamento Total"), FrameCargas);
    FrameCT->setObjectName(QStringLiteral("FrameCT"));
    FrameCT->setGeometry(8, 222, 350, 46);
    tsCGACT = caixa(FrameCT, "tsCGACT", "", 66, 80, true);
    (new QLabel(QStringLiteral("kgf/m²"), FrameCT))->setGeometry(150, 20, 50, 18);

    ButtonCargasToGeo = new BotaoImagem(QStringLiteral("ButtonCargasToGeo"), FrameCargas);
    ButtonCargasToResult = new BotaoImagem(QStringLiteral("ButtonCargasToResult"), FrameCargas);
    ButtonCargasToGeo->move(8, FrameCargas->height() - 32);
    ButtonCargasToResult->move(FrameCargas->width() - 32, FrameCargas->height() - 32);
    botao(ButtonCargasToGeo, false);
    for (BotaoImagem* b : {ButtonCargasToResult, ButtonRevest, ButtonSobrec, ButtonAcoesV})
        botao(b, true);

    // The typed loads.
    for (QLineEdit* c : {tsCGAJ, tsCGAK, tsCGAL})
        FiltroNumerico::Instala(c, QStringLiteral("999,99"), QStringLiteral("999,99"));
    for (QLineEdit* c : {tsCGAIC, tsCGAJC, tsCGAKC, tsCGALC})
        FiltroNumerico::Instala(c, QStringLiteral("9,99"), QStringLiteral("9,99"));
    connect(tsCGAI, &QLineEdit::textChanged, this, [] {
        ResultadosDoCalculo::Fecha();
        AtualizaCargas();
    });
    for (std::size_t i = 0; i < 3; ++i)
        connect(
            linhasCargas()[i].caixa, &QLineEdit::textChanged, this, [this, i] { cargaDigitada(linhasCargas()[i]); });
    for (QLineEdit* c : {tsCGAIC, tsCGAJC, tsCGAKC, tsCGALC})
        connect(c, &QLineEdit::textChanged, this, [this] {
            // Only the engineer's edits in this window count.
            QWidget* ativa = JanelaPrincipal::Atual().FilhaAtiva();
            QWidget* foco = ativa ? ativa->focusWidget() : nullptr;
            if (!foco || !isAncestorOf(foco))
                return;
            ResultadosDoCalculo::Fecha();
            AtualizaCargas();
        });

    connect(ButtonRevest, &BotaoImagem::Click, this, [this] {
        if (ButtonRevest->EstadoBotaoImagem == QLatin1String("NEXT"))
            LoadfrmDataGrid(QStringLiteral("Revestimento"));
        else
            Mensagens::Atual().Beep();
    });
    connect(ButtonSobrec, &BotaoImagem::Click, this, [this] {
        if (ButtonSobrec->EstadoBotaoImagem == QLatin1String("NEXT"))
            LoadfrmDataGrid(QStringLiteral("Sobrecargas"));
        else
            Mensagens::Atual().Beep();
    });
    connect(ButtonAcoesV, &BotaoImagem::Click, this, [this] {
        if (ButtonAcoesV->EstadoBotaoImagem == QLatin1String("NEXT"))
            LoadfrmDataGrid(QStringLiteral("Ações Variáveis"));
        else
            Mensagens::Atual().Beep();
    });
    connect(ButtonCargasToGeo, &BotaoImagem::Click, this, [this] {
        if (ButtonCargasToGeo->EstadoBotaoImagem != QLatin1String("BACK"))
            return Mensagens::Atual().Beep();
        ESTGEOMET* g = Janela<ESTGEOMET>();
        JanelaPrincipal::Atual().TrazAFrente(g);
        g->MostraPainel(g->FrameGeo);
    });
    connect(ButtonCargasToResult, &BotaoImagem::Click, this, [] { Passos::Atual().CalculaEstrutura(); });
    montaDiagrama();
}

QGroupBox* ESTCARGAS::linha(const char* nome, const char* legenda, int topo, QLineEdit*& coeficiente, QLineEdit*& carga,
    const char* nomeCoeficiente, const char* nomeCarga, BotaoImagem** banco, const char* nomeBotao)
{
    auto* f = new QGroupBox(QString::fromUtf8(legenda), FrameCargas);
    f->setObjectName(QString::fromLatin1(nome));
    f->setGeometry(8, topo, 350, 46);
    coeficiente = caixa(f, nomeCoeficiente, "1", 8, 40, false);
    (new QLabel(QStringLiteral("x"), f))->setGeometry(52, 20, 10, 18);
    carga = caixa(f, nomeCarga, "", 66, 80, banco == nullptr);
    (new QLabel(QStringLiteral("kgf/m²"), f))->setGeometry(150, 20, 50, 18);
    if (banco) {
        *banco = new BotaoImagem(QString::fromUtf8(nomeBotao), f);
        (*banco)->move(f->width() - 34, 16);
    }
    return f;
}

void ESTCARGAS::botao(BotaoImagem* b, bool avante)
{
    const QString armado = avante ? QStringLiteral("NEXT") : QStringLiteral("BACK");
    connect(b, &BotaoImagem::MouseMove, this, [b, armado] {
        if (b->EstadoBotaoImagem == QLatin1String("WAIT"))
            EstadoBotao(b, armado);
    });
    connect(b, &BotaoImagem::MouseDown, this, [b, armado] {
        if (b->EstadoBotaoImagem == armado)
            b->DefineBorda(true);
    });
    connect(b, &BotaoImagem::MouseUp, this, [b, armado] {
        if (b->EstadoBotaoImagem == armado)
            b->DefineBorda(false);
    });
}

void ESTCARGAS::montaDiagrama()
{
    PicCarg = new QWidget(this);
    PicCarg->setObjectName(QStringLiteral("PicCarg"));
    PicCarg->setGeometry(381, 16, 240, 313);
    PicCarg->setAutoFillBackground(true);
    QPalette p = PicCarg->palette();
    p.setColor(QPalette::Window, Qt::white);
    PicCarg->setPalette(p);
    PicCarg->setMouseTracking(true);
    PicCarg->installEventFilter(this);
    piccgatop = bloco(PicCarg, "piccgatop", "lblcgatop", "top", QColor(0xD8, 0xE4, 0xC8), lblcgatop);
    piccgamid = bloco(PicCarg, "piccgamid", "lblcgamid", "mid", QColor(0xC8, 0xD8, 0xE8), lblcgamid);
    piccgalow = bloco(PicCarg, "piccgalow", "lblcgalow", "low", QColor(0xE8, 0xDC, 0xC0), lblcgalow);
    piccgafix = bloco(PicCarg, "piccgafix", "lblcgafix", "Peso Próprio", QColor(0xC8, 0xC8, 0xC8), lblcgafix);
    Image1 = new QLabel(PicCarg);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(base());
    Image1->resize(Image1->pixmap().size());
    // Stacked from the bottom up, centred.
    const int W = PicCarg->width(), H = PicCarg->height();
    Image1->move((W - Image1->width()) / 2, H - Image1->height());
    const std::pair<QWidget*, double> topos[]
        = {{piccgatop, 0.05}, {piccgamid, 0.2}, {piccgalow, 0.35}, {piccgafix, 0.5}};
    for (const auto& [b, fracao] : topos)
        b->move((W - b->width()) / 2, int(fracao * H));
}

std::array<ESTCARGAS::LinhaCarga, 3> ESTCARGAS::linhasCargas()
{
    return {{
        {tsCGAJ, TS_OBJ::Carregamentos.JDESC, FrameJ, "( j ) Revestimento", "tsESTJDESC"},
        {tsCGAK, TS_OBJ::Carregamentos.KDESC, FrameK, "( k ) Sobrecargas", "tsESTKDESC"},
        {tsCGAL, TS_OBJ::Carregamentos.LDESC, FrameL, "( L ) Ações Variáveis", "tsESTLDESC"},
    }};
}

void ESTCARGAS::cargaDigitada(const LinhaCarga& l)
{
    // The engineer's own value: the description chosen for another value goes.
    if (JanelaPrincipal::Atual().FilhaAtiva() == this) {
        ResultadosDoCalculo::Fecha();
        AtualizaCargas();
        l.descricao.clear();
        grava(l.campo, QString(""));
    }
    mostraLegenda(l);
}

void ESTCARGAS::mostraLegenda(const LinhaCarga& l)
{
    QString legenda = QString::fromUtf8(l.legenda);
    if (NumberBox::ValorNumerico(l.caixa->text(), QStringLiteral("0.00")) > 0 && !l.descricao.isEmpty())
        legenda += QStringLiteral(": ") + l.descricao.left(TS_OBJ::TamanhoDescricao);
    l.moldura->setTitle(legenda);
}

void ESTCARGAS::MostraLegendas()
{
    for (const LinhaCarga& l : linhasCargas())
        mostraLegenda(l);
}

void ESTCARGAS::Form_Load()
{
    JanelaPrincipal::Atual().AdicionaFilha(this);
    setWindowTitle(QStringLiteral("Definição dos Carregamentos de ") + Janela<ESTCONCEP>()->TS_TIPO_TEXTO);
    EstadoBotao(ButtonCargasToResult, WAIT);
    // A concept's loads start with no description chosen: none of an earlier concept's reaches its report.
    TS_OBJ::Carregamentos = TS_OBJ::TCarregamentos();
}

void ESTCARGAS::Form_Activate()
{
    if (JanelaPrincipal::Atual().FilhaAtiva() == this)
        JanelaPrincipal::Atual().buttontoolcargClick();
}

void ESTCARGAS::Form_Unload()
{
    EstadoBotao(JanelaPrincipal::Atual().BotaoDaBarra(JanelaPrincipal::Botao::Cargas), STOP);
    ResultadosDoCalculo::Fecha();
}

void ESTCARGAS::Form_QueryUnload()
{
    // Loaded again, it starts afresh, and so do the results: the project keeps none of what they showed.
    Etapas::FechadaPeloX(Etapas::Etapa::Cargas);
}

void ESTCARGAS::ESTCARGASMouseMove()
{
    JanelaPrincipal& m = JanelaPrincipal::Atual();
    if (!m.FilhaMostrada(this) || m.FilhaAtiva() != this)
        return;
    for (BotaoImagem* b : {ButtonCargasToResult, ButtonCargasToGeo, ButtonRevest, ButtonSobrec, ButtonAcoesV})
        if (b->EstadoBotaoImagem != STOP && b->EstadoBotaoImagem != QLatin1String("DIE"))
            EstadoBotao(b, WAIT);
}

void ESTCARGAS::mouseMoveEvent(QMouseEvent*)
{
    ESTCARGASMouseMove();
}

bool ESTCARGAS::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseMove && (objeto == FrameCargas || objeto == PicCarg))
        ESTCARGASMouseMove();
    return QWidget::eventFilter(objeto, evento);
}

void ESTCARGAS::LoadfrmDataGrid(const QString& tabela)
{
    Descarrega<frmDataGrid>();
    frmDataGrid* editor = Janela<frmDataGrid>();
    editor->gsDatabaseName = QDir(DiretorioPrograma()).filePath(QStringLiteral("Cargas.mdb"));
    editor->gsRecordSource = tabela;
    if (!editor->AbreTabela())
        return;
    // Over the diagram.
    editor->move(PicCarg->mapToGlobal(QPoint(0, 0)));
    editor->raise();
    editor->exec();
}

void ESTCARGAS::EscolheCarga(QLineEdit* caixa, const QString& valor, const QString& descricao)
{
    for (const LinhaCarga& l : linhasCargas()) {
        if (l.caixa != caixa)
            continue;
        // The value first: its change drops the old description, the new one is written after it.
        caixa->setText(valor);
        l.descricao = descricao;
        grava(l.campo, descricao.left(TS_OBJ::TamanhoDescricao));
        mostraLegenda(l);
    }
}

void ESTCARGAS::MostraDiagrama()
{
    const Parcelas p = parcelas(this);
    lblcgafix->setText(
        QStringLiteral("i = ") + NumberBox::TextoDoNumero(p.coeficiente[1] * p.carga[1]) + QStringLiteral(" Kgf/m²"));
    MostraDiagramaCargas(float(p.coeficiente[2] * p.carga[2]), float(p.coeficiente[3] * p.carga[3]),
        float(p.coeficiente[4] * p.carga[4]));
}

void AtualizaCargas()
{
    ESTCARGAS* w = Janela<ESTCARGAS>();
    const Parcelas p = parcelas(w);
    // Each load is stored as its box holds it, nothing for an empty box: an earlier value never stays behind.
    const std::pair<QLineEdit*, const char*> cargas[]
        = {{w->tsCGAJ, "tsESTJ"}, {w->tsCGAK, "tsESTK"}, {w->tsCGAL, "tsESTL"}};
    for (int n = 2; n <= 4; ++n) {
        const auto& [caixa, campo] = cargas[n - 2];
        grava(campo, caixa->text().isEmpty() ? QVariant() : QVariant(p.carga[n]));
    }
    const char* const coeficientes[] = {"tsESTIC", "tsESTJC", "tsESTKC", "tsESTLC"};
    for (int n = 1; n <= 4; ++n)
        if (p.coeficiente[n] != 0)
            grava(coeficientes[n - 1], p.coeficiente[n]);
    double CT = 0;
    for (int n = 1; n <= 4; ++n)
        if (p.coeficiente[n] != 0 && p.carga[n] != 0)
            CT += p.coeficiente[n] * p.carga[n];
    w->tsCGACT->setText(NumberBox::TextoDoNumero(NumberBox::ValorNumerico(CT, QStringLiteral("0.00"))));
    w->MostraDiagrama();
    Passos::Atual().VerificaCarregamentos();
}
