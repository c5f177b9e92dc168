#include "outputs/ui/FormSetCad.h"

#include "arquivos/Trecho.h"
#include "controls/ui/FigurasBotao.h"
#include "outputs/LispCAD.h"
#include "platform/DialogoArquivo.h"
#include "platform/Mensagens.h"
#include "settings/ModuleCFGFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

struct Plataforma {
    const char* texto;
    const char* nome; // the start of its main window's title
};
// Item data 1 to 4, in this order.
const Plataforma Plataformas[] = {{"AutoCAD 2000", "AutoCAD 2000"}, {"AutoCAD R14", "AutoCAD"},
    {"IntelliCAD 2000", "IntelliCAD 2000"}, {"IntelliCAD 98", "IntelliCAD 98"}};

const QString Titulo = QStringLiteral("Localizar Plataforma CAD");

void avisa(const QString& motivo)
{
    Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
        QStringLiteral("A escolha da plataforma CAD não foi gravada.") + QChar(13) + motivo);
}

} // namespace

FormSetCad::FormSetCad()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Label1(new QLabel(QStringLiteral("Nome:")))
    , Combo1(new QComboBox)
    , Label2(new QLabel(QStringLiteral("Caminho:")))
    , Text2(new QLineEdit)
    , Command1(new QToolButton)
    , Command2(new QPushButton(QStringLiteral("&OK")))
    , Command3(new QPushButton(QStringLiteral("&Cancel")))
{
    setObjectName(QStringLiteral("FormSetCad"));
    setWindowTitle(Titulo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));

    int dado = 0;
    for (const Plataforma& p : Plataformas)
        Combo1->addItem(QString::fromLatin1(p.texto), ++dado);
    Combo1->setCurrentIndex(-1);
    Label1->setBuddy(Combo1);
    Label2->setBuddy(Text2);
    Text2->setMinimumWidth(320);
    Command1->setIcon(QIcon(FigurasBotao::Figura(QStringLiteral("imgopenwait"))));
    Command1->setIconSize(QSize(18, 18));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(Command2);
    botoes->addWidget(Command3);
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(12, 12, 12, 12);
    grade->setVerticalSpacing(8);
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(Combo1, 0, 1, 1, 2);
    grade->addWidget(Label2, 1, 0);
    grade->addWidget(Text2, 1, 1);
    grade->addWidget(Command1, 1, 2);
    grade->setRowMinimumHeight(2, 4);
    grade->addLayout(botoes, 3, 0, 1, 3);
    setFixedSize(sizeHint());

    connect(Command1, &QToolButton::clicked, this, &FormSetCad::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FormSetCad::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FormSetCad::Command3_Click);
}

void FormSetCad::Mostra()
{
    // Opened over the window it was called from, not wherever the desktop puts it.
    const QWidget* chamador = QApplication::activeWindow();
    if (isHidden() && chamador && chamador != this)
        move(chamador->frameGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void FormSetCad::Command1_Click()
{
    // On this system a program need not end in ".exe": every file is offered.
    const QString escolhido = DialogoArquivo::Atual().Abre(Titulo, QString(), QStringLiteral("Aplicativos (*)"));
    if (!escolhido.isEmpty())
        Text2->setText(escolhido);
}

void FormSetCad::Command2_Click()
{
    // A platform picked from the list and a path naming an existing file; the window stays open to amend
    // anything else.
    auto recusa = [](QWidget* campo, const QString& texto) {
        Mensagens::Atual().Beep();
        Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"), texto);
        campo->setFocus();
    };
    if (Combo1->currentIndex() < 0)
        return recusa(Combo1, QStringLiteral("Escolha a plataforma CAD."));
    if (Text2->text().trimmed().isEmpty())
        return recusa(Text2, QStringLiteral("Escolha o arquivo da plataforma CAD."));
    const QString exe = LispCAD::NoDisco(Text2->text());
    if (exe.isEmpty())
        return recusa(
            Text2, QStringLiteral("O arquivo ") + TrechoDoCaminho(Text2->text()) + QStringLiteral(" não existe."));
    if (instala(Combo1->currentData().toInt(), exe))
        Janelas::Descarrega(this);
}

void FormSetCad::Command3_Click()
{
    Janelas::Descarrega(this);
}

void FormSetCad::closeEvent(QCloseEvent* e)
{
    e->ignore();
    Janelas::Descarrega(this);
}

bool FormSetCad::instala(int plataforma, const QString& exe)
{
    const QString nome = QString::fromLatin1(Plataformas[plataforma - 1].nome);
    const ResultadoArquivo r = LispCAD::InstalaLispCAD(nome, exe);
    if (r.Numero != 0) {
        avisa(r.Descricao);
        return false;
    }
    // The keys only once the block is in place, the three in one rewrite of the settings file.
    const ResultadoArquivo c = ModuleCFGFile::GravaCfgs(
        {{QStringLiteral("NameCAD"), nome}, {QStringLiteral("PathCAD"), ModuleCFGFile::ValorDoCaminho(exe)},
            {QStringLiteral("CADver"), QString::number(plataforma)}});
    if (c.Numero != 0) {
        avisa(QStringLiteral("Não foi possível gravar o arquivo ") + TrechoDoCaminho(c.Arquivo) + QStringLiteral(" (")
            + c.Descricao + QStringLiteral(")."));
        return false;
    }
    return true;
}
