#include "shell/ui/frmSplash.h"

#include "controls/Util.h"
#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmSplash::frmSplash()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , Text1(new QPlainTextEdit)
    , Command1(new QPushButton(QStringLiteral("Continuar...")))
    , Command2(new QPushButton(QStringLiteral("Ler o Help ...")))
{
    setObjectName(QStringLiteral("frmSplash"));
    setModal(true);

    auto* titulo = new QLabel(QStringLiteral("Tessarindo"));
    titulo->setObjectName(QStringLiteral("lblProductName"));
    QFont fonte = titulo->font();
    fonte.setPointSize(22);
    fonte.setBold(true);
    titulo->setFont(fonte);
    titulo->setAlignment(Qt::AlignCenter);
    auto* subtitulo = new QLabel(QStringLiteral("Projeto de Escadas e Rampas em Concreto Armado"));
    subtitulo->setAlignment(Qt::AlignCenter);

    auto* atencao = new QLabel(QStringLiteral("Atenção:"));
    atencao->setObjectName(QStringLiteral("Label1"));
    QFont negrito = atencao->font();
    negrito.setBold(true);
    atencao->setFont(negrito);

    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setPlainText(QStringLiteral("Ressaltamos aqui a importância de estudar\n"
                                       "o Help do programa antes de sua utilização.\n"
                                       "Principalmente  na  maneira  de  integrar  o\n"
                                       "Tessarindo a plataformas CAD.\n"
                                       "\n"
                                       "Pressione  o  Botão  abaixo para acessar  o \n"
                                       "Help do Tessarindo.\n"));
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 8 + 12);
    Text1->setMinimumWidth(
        Text1->fontMetrics().horizontalAdvance(QStringLiteral("o Help do programa antes de sua utilização.")) + 40);

    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmSplash::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSplash::Command2_Click);

    // Without a title bar: a raised border of its own.
    auto* moldura = new QFrame;
    moldura->setFrameStyle(QFrame::Box | QFrame::Raised);
    moldura->setLineWidth(2);
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(moldura);
    auto* coluna = new QVBoxLayout(moldura);
    coluna->setContentsMargins(24, 20, 24, 20);
    coluna->addWidget(titulo);
    coluna->addWidget(subtitulo);
    coluna->addSpacing(12);
    coluna->addWidget(atencao);
    coluna->addWidget(Text1);
    coluna->addSpacing(8);
    coluna->addWidget(Command2);
    coluna->addWidget(Command1);

    adjustSize();
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void frmSplash::Command1_Click()
{
    Janelas::Descarrega(this);
    MDIStartupPos = true;
}

void frmSplash::Command2_Click()
{
    const bool aberta = Util::AbreDocumento(QDir(DiretorioPrograma()).filePath(QStringLiteral("Tessarindo.htm")));
    Janelas::Descarrega(this);
    // Minimised only to leave the help in front: with no help shown, the program comes up as after "Continuar...".
    MDIStartupPos = !aberta;
}
