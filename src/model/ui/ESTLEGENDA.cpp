#include "model/ui/ESTLEGENDA.h"

#include "controls/ui/JanelaPrincipal.h"
#include "model/CamposLegenda.h"
#include "model/PaginaCodigo.h"
#include "model/TS_OBJ.h"
#include "platform/Mensagens.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <iterator>

namespace {
constexpr int Twips = 15;

QGroupBox* moldura(QWidget* pai, const char* nome, int campo, int topo, int altura)
{
    auto* f = new QGroupBox(QString::fromUtf8(CamposLegenda[campo].legenda), pai);
    f->setObjectName(QString::fromLatin1(nome));
    f->setGeometry(120 / Twips, topo / Twips, 3855 / Twips, altura / Twips);
    return f;
}

// Tooltip colours, as the boxes of a title block.
void coresDeDica(QWidget* caixa)
{
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    caixa->setPalette(p);
}

QLineEdit* linha(QGroupBox* f, const char* nome, int campo, int topo)
{
    auto* c = new QLineEdit(QString::fromUtf8(CamposLegenda[campo].inicial), f);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(120 / Twips, topo / Twips, 3615 / Twips, 285 / Twips + 4);
    coresDeDica(c);
    // Beyond the limit the text keeps its first characters, wherever the new one was typed.
    QObject::connect(c, &QLineEdit::textChanged, c, [c](const QString& t) {
        if (t.size() > ESTLEGENDA::LimiteLinha)
            c->setText(t.left(ESTLEGENDA::LimiteLinha));
    });
    return c;
}
} // namespace

ESTLEGENDA::ESTLEGENDA()
{
    setObjectName(QStringLiteral("ESTLEGENDA"));
    setWindowTitle(QStringLiteral("Legenda do Projeto"));
    setFixedSize(4050 / Twips, 5235 / Twips);

    // First in the focus chain: the window opens on OK.
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(2640 / Twips, 4800 / Twips, 1335 / Twips, 375 / Twips);
    connect(Command1, &QPushButton::clicked, this, &ESTLEGENDA::Command1_Click);

    tsESTPROJ = linha(moldura(this, "Frame1", 0, 120, 615), "tsESTPROJ", 0, 225);
    tsESTCLI = linha(moldura(this, "Frame2", 1, 840, 615), "tsESTCLI", 1, 240);
    tsESTEND = linha(moldura(this, "Frame3", 2, 1560, 615), "tsESTEND", 2, 240);
    tsESTRESP = linha(moldura(this, "Frame4", 3, 2280, 615), "tsESTRESP", 3, 240);
    QGroupBox* f5 = moldura(this, "Frame5", 4, 3000, 1695);
    tsESTOBS = new QPlainTextEdit(QString::fromUtf8(CamposLegenda[4].inicial), f5);
    tsESTOBS->setObjectName(QStringLiteral("tsESTOBS"));
    tsESTOBS->setGeometry(120 / Twips, 240 / Twips, 3615 / Twips, 1335 / Twips);
    tsESTOBS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    coresDeDica(tsESTOBS);
    connect(tsESTOBS, &QPlainTextEdit::textChanged, this, [this] {
        const QString guardado = Observacoes();
        if (guardado.size() <= LimiteObservacoes)
            return;
        QString cortado = guardado.left(LimiteObservacoes);
        if (cortado.endsWith(u'\r'))
            cortado.chop(1);
        tsESTOBS->setPlainText(cortado.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        tsESTOBS->moveCursor(QTextCursor::End);
    });

    // From OK through the boxes, top to bottom.
    setTabOrder(Command1, tsESTPROJ);
    setTabOrder(tsESTPROJ, tsESTCLI);
    setTabOrder(tsESTCLI, tsESTEND);
    setTabOrder(tsESTEND, tsESTRESP);
    setTabOrder(tsESTRESP, tsESTOBS);
}

void ESTLEGENDA::Form_Load()
{
    JanelaPrincipal::Atual().AdicionaFilha(this, false);
}

QString ESTLEGENDA::Observacoes() const
{
    return tsESTOBS->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

void ESTLEGENDA::Command1_Click()
{
    const std::pair<QWidget*, QString> caixas[] = {
        {tsESTPROJ, tsESTPROJ->text()},
        {tsESTCLI, tsESTCLI->text()},
        {tsESTEND, tsESTEND->text()},
        {tsESTRESP, tsESTRESP->text()},
        {tsESTOBS, Observacoes()},
    };
    // The report and the drawing files hold Windows-1252 only: a text they would refuse stays here to be
    // mended, and nothing is stored.
    for (size_t i = 0; i < std::size(caixas); ++i) {
        const QString fora = PaginaCodigo::Codifica(caixas[i].second).fora;
        if (fora.isEmpty())
            continue;
        Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
            PaginaCodigo::Recusa(QString::fromUtf8(CamposLegenda[i].legenda), caixas[i].second, fora));
        caixas[i].first->setFocus();
        return;
    }
    Confirma();
    JanelaPrincipal::Atual().OcultaFilha(this);
}

void ESTLEGENDA::Confirma()
{
    confirmados = {tsESTPROJ->text(), tsESTCLI->text(), tsESTEND->text(), tsESTRESP->text(), Observacoes()};
    GravaLegenda();
}

void ESTLEGENDA::GravaLegenda()
{
    if (!confirmados)
        return;
    for (size_t i = 0; i < confirmados->size(); ++i)
        TS_OBJ::GravaProjeto(QStringLiteral("tsEST"), QString::fromLatin1(CamposLegenda[i].caixa), (*confirmados)[i]);
}
