#include "controls/ui/Calculadora.h"

#include "controls/MaquinaCalculadora.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int Twips = 15;
// Room on each side of the keys, so the caption fits the title bar whole.
constexpr int Margem = 270;

QRect twips(int esquerda, int topo, int largura, int altura)
{
    return QRect((esquerda + Margem) / Twips, topo / Twips, largura / Twips, altura / Twips);
}

// The character code of a key press, as the keyboard map reads it; 0 when it has none.
int caractere(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        break;
    }
    const QString t = e->text();
    return t.size() == 1 ? t[0].unicode() : 0;
}

} // namespace

Calculadora::Calculadora()
    : QWidget(nullptr,
        Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Readout(new QLabel(QStringLiteral("0."), this))
    , Cancel(new QPushButton(QStringLiteral("C"), this))
    , CancelEntry(new QPushButton(QStringLiteral("CE"), this))
    , Decimal(new QPushButton(QStringLiteral("."), this))
    , Percent(new QPushButton(QStringLiteral("%"), this))
    , Text1(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Calculadora"));
    setWindowTitle(QStringLiteral("Calculadora"));
    setFixedSize((2295 + 2 * Margem) / Twips, 1980 / Twips);

    Readout->setObjectName(QStringLiteral("Readout"));
    Readout->setGeometry(twips(75, 45, 2160, 375));
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    Readout->setLineWidth(1);
    Readout->setAutoFillBackground(true);
    QPalette cores = Readout->palette();
    cores.setColor(QPalette::Window, Qt::white);
    cores.setColor(QPalette::WindowText, Qt::black);
    Readout->setPalette(cores);
    QFont fixa(QStringLiteral("Courier New"));
    fixa.setStyleHint(QFont::TypeWriter);
    fixa.setFixedPitch(true);
    fixa.setPointSize(10);
    Readout->setFont(fixa);

    const int esquerdaDigito[] = {60, 420, 780};
    const int topoDigito[] = {1215, 855, 495}; // rows of 1-3, 4-6, 7-9
    for (int i = 0; i < 10; ++i) {
        Number[i] = new QPushButton(QString::number(i), this);
        Number[i]->setObjectName(QStringLiteral("Number(%1)").arg(i));
        if (i == 0)
            Number[i]->setGeometry(twips(60, 1575, 720, 360));
        else
            Number[i]->setGeometry(twips(esquerdaDigito[(i - 1) % 3], topoDigito[(i - 1) / 3], 360, 360));
        connect(Number[i], &QPushButton::clicked, this, [this, i] { Number_Click(i); });
    }

    const QPoint posicaoOperacao[] = {{1740, 1215}, {1260, 855}, {1260, 1215}, {1740, 855}, {1260, 1575}};
    for (int i = 0; i < 5; ++i) {
        Operator[i] = new QPushButton(QString::fromLatin1(MaquinaCalculadora::Operacoes[i]), this);
        Operator[i]->setObjectName(QStringLiteral("Operator(%1)").arg(i));
        Operator[i]->setGeometry(twips(posicaoOperacao[i].x(), posicaoOperacao[i].y(), 480, 360));
        connect(Operator[i], &QPushButton::clicked, this, [this, i] { Operator_Click(i); });
    }

    const struct {
        QPushButton* botao;
        const char* nome;
        QRect lugar;
        void (Calculadora::*clique)();
    } botoes[] = {
        {Cancel, "Cancel", twips(1260, 495, 480, 360), &Calculadora::Cancel_Click},
        {CancelEntry, "CancelEntry", twips(1740, 495, 480, 360), &Calculadora::CancelEntry_Click},
        {Decimal, "Decimal", twips(780, 1575, 360, 360), &Calculadora::Decimal_Click},
        {Percent, "Percent", twips(1740, 1575, 480, 360), &Calculadora::Percent_Click},
    };
    for (const auto& b : botoes) {
        b.botao->setObjectName(QString::fromLatin1(b.nome));
        b.botao->setGeometry(b.lugar);
        connect(b.botao, &QPushButton::clicked, this, b.clique);
    }

    // Outside the client area: it only holds the focus.
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(3000, 2640, 375, 360));
    Text1->installEventFilter(this);

    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
    }
}

MaquinaCalculadora& Calculadora::Maquina()
{
    static MaquinaCalculadora maquina;
    return maquina;
}

void Calculadora::Mostra()
{
    Form_Activate();
    show();
    raise();
    activateWindow();
}

void Calculadora::Form_Load()
{
    Form_c();
}

void Calculadora::Form_Activate()
{
    // Its outer size stays as the fixed client size gives it; only the corner is set here.
    if (pos() != QPoint(0, 0))
        move(0, 0);
}

void Calculadora::Form_c()
{
    Maquina().Reinicia();
    mostraVisor();
}

void Calculadora::Key_Press_Geral(qint16& KeyAscii)
{
    if (Maquina().Tecla(KeyAscii)) {
        Text1->setFocus();
        mostraVisor();
    }
}

void Calculadora::Cancel_Click()
{
    Text1->setFocus();
    Maquina().Limpa();
    mostraVisor();
}

void Calculadora::CancelEntry_Click()
{
    Text1->setFocus();
    Maquina().LimpaEntrada();
    mostraVisor();
}

void Calculadora::Decimal_Click()
{
    Text1->setFocus();
    Maquina().Decimal();
    mostraVisor();
}

void Calculadora::Number_Click(int Index)
{
    Text1->setFocus();
    Maquina().Digito(Index);
    mostraVisor();
}

void Calculadora::Operator_Click(int Index)
{
    if (Index < 0 || Index >= 5)
        return;
    Text1->setFocus();
    Maquina().Operacao(Operator[Index]->text());
    mostraVisor();
}

void Calculadora::Percent_Click()
{
    Text1->setFocus();
    Maquina().Porcento();
    mostraVisor();
}

void Calculadora::mostraVisor()
{
    Readout->setText(Maquina().Visor());
}

bool Calculadora::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

bool Calculadora::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        qint16 codigo = qint16(caractere(static_cast<QKeyEvent*>(e)));
        if (codigo == 0)
            return false;
        if (objeto == Text1 && codigo == 13)
            codigo = '=';
        Key_Press_Geral(codigo);
        return true;
    }
    return QWidget::eventFilter(objeto, e);
}

void Calculadora::keyPressEvent(QKeyEvent* e)
{
    qint16 codigo = qint16(caractere(e));
    if (codigo == 0)
        return QWidget::keyPressEvent(e);
    Key_Press_Geral(codigo);
}

void Calculadora::mousePressEvent(QMouseEvent* e)
{
    Text1->setFocus();
    QWidget::mousePressEvent(e);
}

void Calculadora::closeEvent(QCloseEvent* e)
{
    Janelas::Descarrega(this);
    e->accept();
}
