#include "model/ui/ESTLEGENDA.h"

#include "arquivos/Trecho.h"
#include "controls/ui/JanelaPrincipal.h"
#include "model/CamposLegenda.h"
#include "model/PaginaCodigo.h"
#include "model/TS_OBJ.h"
#include "model/TextoGuardado.h"
#include "platform/Mensagens.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int Twips = 15;

// Tooltip colours, as the boxes of a title block.
void coresDeDica(QWidget* caixa)
{
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    caixa->setPalette(p);
}

QLineEdit* linha(QGroupBox* f, const CampoLegenda& campo)
{
    auto* c = new QLineEdit(QString::fromUtf8(campo.inicial), f);
    // Beyond the limit the text keeps its first characters, wherever the new one was typed.
    QObject::connect(c, &QLineEdit::textChanged, c, [c, limite = campo.texto.tamanho](const QString& t) {
        if (t.size() > limite)
            c->setText(t.left(limite));
    });
    return c;
}

QString guardado(const QPlainTextEdit* caixa)
{
    return caixa->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// A box of several lines; a carriage return and line feed given to it is one line break.
QPlainTextEdit* linhas(QGroupBox* f, const CampoLegenda& campo)
{
    auto* c = new QPlainTextEdit(QString::fromUtf8(campo.inicial), f);
    c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(c, &QPlainTextEdit::textChanged, c, [c, limite = campo.texto.tamanho] {
        const QString texto = guardado(c);
        if (texto.size() <= limite)
            return;
        QString cortado = texto.left(limite);
        if (cortado.endsWith(u'\r'))
            cortado.chop(1);
        c->setPlainText(cortado);
        c->moveCursor(QTextCursor::End);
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

    // A frame per field, stacked from the top, each holding its box; the tab order runs from OK through the boxes.
    QWidget* anterior = Command1;
    int topo = 120;
    for (const CampoLegenda& campo : CamposLegenda) {
        const int altura = campo.texto.linhas ? 1695 : 615;
        auto* f = new QGroupBox(QString::fromUtf8(campo.texto.legenda), this);
        f->setObjectName(QStringLiteral("Frame%1").arg(&campo - CamposLegenda + 1));
        f->setGeometry(120 / Twips, topo / Twips, 3855 / Twips, altura / Twips);
        QWidget* caixa = campo.texto.linhas ? static_cast<QWidget*>(linhas(f, campo)) : linha(f, campo);
        caixa->setObjectName(QString::fromLatin1(campo.texto.nome));
        // The project name sits a little higher in its frame.
        const int topoCaixa = &campo == CamposLegenda ? 225 : 240;
        caixa->setGeometry(
            120 / Twips, topoCaixa / Twips, 3615 / Twips, campo.texto.linhas ? 1335 / Twips : 285 / Twips + 4);
        coresDeDica(caixa);
        setTabOrder(anterior, caixa);
        anterior = caixa;
        topo += altura + 105;
    }
    tsESTPROJ = findChild<QLineEdit*>(QStringLiteral("tsESTPROJ"));
    tsESTCLI = findChild<QLineEdit*>(QStringLiteral("tsESTCLI"));
    tsESTEND = findChild<QLineEdit*>(QStringLiteral("tsESTEND"));
    tsESTRESP = findChild<QLineEdit*>(QStringLiteral("tsESTRESP"));
    tsESTOBS = findChild<QPlainTextEdit*>(QStringLiteral("tsESTOBS"));
    // Closed by its X and loaded again, it shows the title block the project keeps, not the initial texts.
    for (const CampoLegenda& campo : CamposLegenda)
        if (const QVariant v = TS_OBJ::ValorGravado(QStringLiteral("tsEST"), QString::fromLatin1(campo.texto.nome));
            !v.isNull())
            DefineTexto(campo, v.toString());
    // The project holds the title block its report prints from the start, not only after an OK.
    confirmados = textos();
}

void ESTLEGENDA::Form_Load()
{
    JanelaPrincipal::Atual().AdicionaFilha(this, false);
}

QWidget* ESTLEGENDA::Caixa(const CampoLegenda& campo) const
{
    return findChild<QWidget*>(QString::fromLatin1(campo.texto.nome));
}

QString ESTLEGENDA::Texto(const CampoLegenda& campo) const
{
    const QWidget* caixa = Caixa(campo);
    if (const auto* l = qobject_cast<const QLineEdit*>(caixa))
        return l->text();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(caixa))
        return guardado(t);
    return QString();
}

void ESTLEGENDA::DefineTexto(const CampoLegenda& campo, const QString& texto)
{
    QWidget* caixa = Caixa(campo);
    if (auto* l = qobject_cast<QLineEdit*>(caixa))
        l->setText(texto);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(caixa))
        t->setPlainText(texto);
}

QString ESTLEGENDA::Observacoes() const
{
    return guardado(tsESTOBS);
}

void ESTLEGENDA::Command1_Click()
{
    // The report and the drawing files hold Windows-1252 only, and the project file no control character: a
    // text they would refuse stays here to be mended, and nothing is stored.
    for (const CampoLegenda& campo : CamposLegenda) {
        const QString texto = Texto(campo);
        const QString legenda = QString::fromUtf8(campo.texto.legenda);
        QString recusa;
        if (TextoGuardado::ComControle(texto, campo.texto.linhas))
            recusa = QStringLiteral("O campo %1 não aceita o texto \"%2\": contém caracteres de controle.")
                         .arg(legenda, Trecho(texto, 80));
        else if (const QString fora = PaginaCodigo::Codifica(texto).fora; !fora.isEmpty())
            recusa = PaginaCodigo::Recusa(legenda, texto, fora);
        if (recusa.isEmpty())
            continue;
        Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"), recusa);
        Caixa(campo)->setFocus();
        return;
    }
    Confirma();
    JanelaPrincipal::Atual().OcultaFilha(this);
}

QMap<QString, QString> ESTLEGENDA::textos() const
{
    QMap<QString, QString> t;
    for (const CampoLegenda& campo : CamposLegenda)
        t.insert(QString::fromLatin1(campo.texto.nome), Texto(campo));
    return t;
}

void ESTLEGENDA::Confirma()
{
    confirmados = textos();
    GravaLegenda();
}

void ESTLEGENDA::GravaLegenda()
{
    for (const CampoLegenda& campo : CamposLegenda) {
        const QString nome = QString::fromLatin1(campo.texto.nome);
        TS_OBJ::GravaProjeto(QStringLiteral("tsEST"), nome, confirmados.value(nome));
    }
}
