#include "outputs/ui/FormEdAs.h"

#include "PlataformaAberta.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "outputs/ui/FigurasEdAs.h"
#include "outputs/ui/ImagemRecolhe.h"
#include "platform/DiretorioPrograma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

FormEdAs* Editor()
{
    FormEdAs* e = Janela<FormEdAs>();
    e->Mostra();
    QCoreApplication::processEvents();
    return e;
}

QString Arquivo()
{
    return QDir(DiretorioPrograma()).filePath(QStringLiteral("TS_DAS.ENT"));
}

// The file's lines joined by ","; every line must end in CR LF.
std::string Linhas()
{
    QFile f(Arquivo());
    if (!f.open(QIODevice::ReadOnly))
        return "<sem arquivo>";
    QByteArray texto = f.readAll();
    if (!texto.endsWith("\r\n"))
        return "<sem CR LF no fim>";
    texto.chop(2);
    return texto.replace("\r\n", ",").toStdString();
}

QColor CorDoResumo(const FormEdAs* e)
{
    return e->Label8->palette().color(QPalette::Active, QPalette::WindowText);
}

const QColor Vermelho(255, 0, 0), Azul(0, 0, 255);

TEST(FormEdAs, AoCarregarLongitudinalEmVermelhoNoCanto)
{
    struct Caso {
        int unidade; // list index of the bar unit setting
        const char* primeira;
        const char* segunda;
        const char* ultima;
    };
    const Caso casos[] = {{0, "3.2", "5", "40"}, {1, "1/8", "3/16", "1.1/2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.segunda);
        ConfirmaAjustes({{"tsCFGBITOUNID", QString::number(c.unidade)}});
        FormEdAs* e = Editor();
        for (QComboBox* bitolas : {e->Combo1, e->Combo4}) {
            ASSERT_EQ(bitolas->count(), 12);
            EXPECT_EQ(bitolas->itemText(0), QString::fromLatin1(c.primeira));
            EXPECT_EQ(bitolas->currentText(), QString::fromLatin1(c.segunda));
            EXPECT_EQ(bitolas->itemText(11), QString::fromLatin1(c.ultima));
        }
        EXPECT_EQ(e->Label8->text(), QStringLiteral("(N1) = 2ø%1c7.5 - (a definir)").arg(c.segunda));
        EXPECT_EQ(CorDoResumo(e), Vermelho);
        EXPECT_EQ(e->FiguraPrevia(), QStringLiteral("Image1K2K3K4K"));
        EXPECT_EQ(e->Image21->pixmap().toImage(), FigurasEdAs::Figura(QStringLiteral("Image1K2K3K4K")).toImage());
        EXPECT_FALSE(e->Check1->isChecked());
        EXPECT_TRUE(e->Check2->isChecked() && e->Check3->isChecked() && e->Check4->isChecked());
        EXPECT_TRUE(e->Frame2->isEnabled());
        EXPECT_FALSE(e->Numberbox1->isEnabled());
        EXPECT_FALSE(e->Frame3->isEnabled());
        EXPECT_EQ(e->pos(), QPoint(0, 0));
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Tessarindo - Editor de As"));
        EXPECT_EQ(e->Image2->Tag, QStringLiteral("0"));
        EXPECT_EQ(e->size(), QSize(5460 / 15, 6735 / 15));
        EXPECT_TRUE(e->windowFlags() & Qt::WindowStaysOnTopHint);
        // Cancel unloads it: the next opening starts afresh.
        e->NumberBox4->setText(QStringLiteral("9"));
        QTest::mouseClick(e->Command2, Qt::LeftButton);
        EXPECT_FALSE(Carregada<FormEdAs>());
        EXPECT_EQ(Editor()->NumberBox4->text(), QStringLiteral("1"));
        Janelas::DescarregaTodas();
    }
}

TEST(FormEdAs, TransversalComecaPeloNumeroDeBarrasEmAzul)
{
    FormEdAs* e = Editor();
    e->Option4->click();
    EXPECT_EQ(e->Label8->text(), QStringLiteral("(N1) = 2ø5c? - 100"));
    EXPECT_EQ(CorDoResumo(e), Azul);
    EXPECT_EQ(e->FiguraPrevia(), QStringLiteral("Image17"));
    EXPECT_TRUE(e->Option1->isChecked());
    EXPECT_TRUE(e->Combo11[1]->isEnabled());
    EXPECT_FALSE(e->Combo2->isEnabled());
    EXPECT_FALSE(e->Frame2->isEnabled());
    // Number and dimensions always drawn, and not to be changed.
    for (QCheckBox* c : {e->Check2, e->Check4}) {
        EXPECT_TRUE(c->isChecked());
        EXPECT_FALSE(c->isEnabled());
    }

    e->Option2->click();
    EXPECT_EQ(e->Label8->text(), QStringLiteral("(N1) =  ? ø5c5 - 100"));
    EXPECT_FALSE(e->Combo11[1]->isEnabled());
    EXPECT_TRUE(e->Combo2->isEnabled());

    e->Option3->click();
    EXPECT_EQ(e->Label8->text(), QStringLiteral("(N1) = 2ø5c7.5 - (a definir)"));
    EXPECT_EQ(CorDoResumo(e), Vermelho);
    EXPECT_FALSE(e->Frame3->isEnabled());
    EXPECT_TRUE(e->Check2->isEnabled() && e->Check4->isEnabled());
    EXPECT_TRUE(e->Option2->isChecked()); // kept while longitudinal

    // Back to transverse: bar-count mode again.
    e->Option4->click();
    EXPECT_TRUE(e->Option1->isChecked());
    EXPECT_TRUE(e->Combo11[1]->isEnabled());
    EXPECT_FALSE(e->Combo2->isEnabled());
}

TEST(FormEdAs, DesenhaAsGravaNoveLinhasRecolheEDigita)
{
    AbreAutoCAD();
    struct Caso {
        const char* nome;
        std::function<void(FormEdAs*)> prepara;
        const char* resumo;
        const char* linhas;
        const char* comando;
    };
    const Caso casos[] = {
        {"longitudinal", [](FormEdAs*) {}, "(N1) = 2ø5c7.5 - (a definir)", "1,2,5,7.5,0,0,1,1,1", "TS_DAs"},
        {"longitudinal com vírgula",
            [](FormEdAs* e) {
                e->NumberBox4->setText(QStringLiteral("3"));
                e->Combo11[0]->setEditText(QStringLiteral("4"));
                e->Combo1->setCurrentText(QStringLiteral("10"));
                e->Combo10->setEditText(QStringLiteral("7,5"));
                e->Check1->setChecked(true);
            },
            "(N3) = 4ø10c7,5 - (a definir)", "3,4,10,7.5,0,1,1,1,1", "TS_DAs"},
        {"transversal por barras", [](FormEdAs* e) { e->Option4->click(); }, "(N1) = 2ø5c? - 100",
            "1,2,5,0,100,0,1,1,1", "TS_DAsd"},
        {"transversal por espaçamento",
            [](FormEdAs* e) {
                e->Option4->click();
                e->Option2->click();
                e->Check3->setChecked(false);
            },
            "(N1) =  ? ø5c5 - 100", "1,0,5,5,100,0,0,1,1", "TS_DAsd"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FormEdAs* e = Editor();
        c.prepara(e);
        EXPECT_EQ(e->Label8->text(), QString::fromUtf8(c.resumo));
        QTest::mouseClick(e->Command1, Qt::LeftButton);
        EXPECT_EQ(Linhas(), c.linhas);
        EXPECT_EQ(DigitadosNoAutoCAD(), QStringList {QString::fromLatin1(c.comando)});
        EXPECT_TRUE(Roteiro().caixas.empty());
        EXPECT_EQ(e->Image2->Tag, QStringLiteral("1"));
        EXPECT_EQ(e->windowTitle(), QStringLiteral("... Tessarindo - Editor de As"));
        Janelas::DescarregaTodas();
        PlataformaDoTeste().digitados.clear();
    }
}

TEST(FormEdAs, CampoVazioOuZeroAvisaEFocaSemArquivo)
{
    AbreAutoCAD();
    const QString posicao = QStringLiteral("Digite um valor válido para o número da posição");
    const QString barras = QStringLiteral("Digite um valor válido para o número de barras");
    const QString espacamento = QStringLiteral("Digite um valor válido para o espaçamento entre as barras");
    const QString comprimento = QStringLiteral("Digite um valor válido para o comprimento das barras");
    struct Caso {
        const char* nome;
        std::function<QWidget*(FormEdAs*)> esvazia; // gives the field emptied or zeroed
        const QString& mensagem;
    };
    const Caso casos[] = {
        {"posição 0",
            [](FormEdAs* e) {
                e->NumberBox4->setText(QStringLiteral("0"));
                return e->NumberBox4;
            },
            posicao},
        {"barras vazio",
            [](FormEdAs* e) {
                e->Combo11[0]->setEditText(QString());
                return e->Combo11[0];
            },
            barras},
        {"espaçamento 0",
            [](FormEdAs* e) {
                e->Combo10->setEditText(QStringLiteral("0"));
                return e->Combo10;
            },
            espacamento},
        {"posição transversal vazia",
            [](FormEdAs* e) {
                e->Option4->click();
                e->NumberBox2->clear();
                return e->NumberBox2;
            },
            posicao},
        {"espaçamento transversal vazio",
            [](FormEdAs* e) {
                e->Option4->click();
                e->Option2->click();
                e->Combo2->setEditText(QString());
                return e->Combo2;
            },
            espacamento},
        {"comprimento 0",
            [](FormEdAs* e) {
                e->Option4->click();
                e->Numberbox3->setText(QStringLiteral("0"));
                return e->Numberbox3;
            },
            comprimento},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FormEdAs* e = Editor();
        QWidget* campo = c.esvazia(e);
        QTest::mouseClick(e->Command1, Qt::LeftButton);
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        const MensagensRoteiro::Caixa& caixa = Roteiro().caixas.front();
        EXPECT_EQ(caixa.icone, Mensagens::Icone::Nenhum);
        EXPECT_EQ(caixa.titulo, QStringLiteral("Tessarindo"));
        EXPECT_EQ(caixa.texto, c.mensagem);
        ASSERT_NE(e->focusWidget(), nullptr);
        EXPECT_TRUE(e->focusWidget() == campo || e->focusWidget()->parentWidget() == campo);
        EXPECT_FALSE(QFile::exists(Arquivo()));
        EXPECT_TRUE(PlataformaDoTeste().digitados.empty());
        EXPECT_EQ(e->Image2->Tag, QStringLiteral("0"));
        Janelas::DescarregaTodas();
        Roteiro().caixas.clear();
    }
}

// A spacing typed into an editable list is drawn as typed, never completed to the entry it begins.
TEST(FormEdAs, ListasGravamOQueFoiDigitado)
{
    AbreAutoCAD();
    struct Caso {
        const char* nome;
        bool transversal;
        QComboBox* FormEdAs::*lista;
        const char* digitado;
        Qt::Key fim;
        const char* linhas;
    };
    const Caso casos[] = {
        {"espaçamento 7", false, &FormEdAs::Combo10, "7", Qt::Key_Return, "1,2,5,7,0,0,1,1,1"},
        {"espaçamento 12", false, &FormEdAs::Combo10, "12", Qt::Key_Tab, "1,2,5,12,0,0,1,1,1"},
        {"espaçamento 2", false, &FormEdAs::Combo10, "2", Qt::Key_Return, "1,2,5,2,0,0,1,1,1"},
        {"espaçamento transversal 1", true, &FormEdAs::Combo2, "1", Qt::Key_Return, "1,0,5,1,100,0,1,1,1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FormEdAs* e = Editor();
        if (c.transversal) {
            e->Option4->click();
            e->Option2->click();
        }
        QComboBox* lista = e->*c.lista;
        lista->setFocus();
        lista->lineEdit()->clear();
        QTest::keyClicks(lista->lineEdit(), QString::fromLatin1(c.digitado));
        QTest::keyClick(lista->lineEdit(), c.fim);
        EXPECT_EQ(lista->currentText().toStdString(), c.digitado);
        QTest::mouseClick(e->Command1, Qt::LeftButton);
        EXPECT_EQ(Linhas(), c.linhas);
        Janelas::DescarregaTodas();
        PlataformaDoTeste().digitados.clear();
    }
}

// A file in the way that cannot be replaced: the platform must not draw the previous one.
TEST(FormEdAs, ArquivoQueNaoSeGravaAvisaENaoDigita)
{
    AbreAutoCAD();
    ASSERT_TRUE(QDir(DiretorioPrograma()).mkdir(QStringLiteral("TS_DAS.ENT")));
    FormEdAs* e = Editor();
    QTest::mouseClick(e->Command1, Qt::LeftButton);
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas.front().icone, Mensagens::Icone::Critico);
    EXPECT_TRUE(Roteiro().caixas.front().titulo.startsWith(QStringLiteral("ERRO ")));
    EXPECT_TRUE(Roteiro().caixas.front().texto.contains(QStringLiteral("TS_DAS.ENT")));
    EXPECT_TRUE(PlataformaDoTeste().digitados.empty());
    EXPECT_EQ(e->Image2->Tag, QStringLiteral("0"));
    EXPECT_EQ(QDir(DiretorioPrograma()).entryList(QDir::Files), QStringList {QStringLiteral("Tessarindo.cfg")});
}

// The lines in the Western code page; a character outside it is refused naming the entry, the previous
// file stays, nothing is typed and the editor stays open.
TEST(FormEdAs, TextosNaPaginaDeCodigo)
{
    AbreAutoCAD();
    struct Caso {
        const char* espacamento;
        const char* linhas; // none: refused
        const char* caractere;
    };
    const Caso casos[] = {
        {"7,5\xE2\x82\xAC", "1,2,5,7.5\x80,0,0,1,1,1", nullptr},
        {"7,5\xCE\xA9", nullptr, "\xCE\xA9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.espacamento);
        {
            QFile f(Arquivo());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior\r\n");
        }
        FormEdAs* e = Editor();
        e->Combo10->setEditText(QString::fromUtf8(c.espacamento));
        QTest::mouseClick(e->Command1, Qt::LeftButton);
        if (c.linhas) {
            EXPECT_EQ(Linhas(), c.linhas);
            EXPECT_TRUE(Roteiro().caixas.empty());
        } else {
            EXPECT_EQ(Linhas(), "anterior");
            ASSERT_EQ(Roteiro().caixas.size(), 1u);
            EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ERRO 3163"));
            EXPECT_TRUE(Roteiro().caixas[0].texto.contains(QStringLiteral("Espaçamento")));
            EXPECT_TRUE(
                Roteiro().caixas[0].texto.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.caractere))));
            EXPECT_TRUE(PlataformaDoTeste().digitados.empty());
            EXPECT_EQ(e->Image2->Tag, QStringLiteral("0"));
        }
        Janelas::DescarregaTodas();
        PlataformaDoTeste().digitados.clear();
        Roteiro().caixas.clear();
    }
}

// Each combination of options has its own picture, copied from the stored picture of its name; the
// longitudinal names spell the options in screen order, K drawn and N not.
TEST(FormEdAs, FiguraSegueAsOpcoes)
{
    FormEdAs* e = Editor();
    auto guardada = [e](const QString& nome) {
        const QLabel* f = e->findChild<QLabel*>(nome);
        EXPECT_TRUE(f && f->isHidden()) << nome.toStdString();
        return f ? f->pixmap().toImage() : QImage();
    };
    QCheckBox* naTela[] = {e->Check1, e->Check3, e->Check2, e->Check4};
    QSet<QString> vistas;
    for (int bits = 0; bits < 16; ++bits) {
        QString nome = QStringLiteral("Image");
        for (int i = 0; i < 4; ++i) {
            naTela[i]->setChecked(bits & (1 << i));
            nome += QString::number(i + 1) + (bits & (1 << i) ? u'K' : u'N');
        }
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(e->FiguraPrevia(), nome);
        const QImage figura = e->Image21->pixmap().toImage();
        EXPECT_EQ(figura, FigurasEdAs::Figura(nome).toImage());
        EXPECT_EQ(figura, guardada(nome));
        vistas.insert(QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(figura.constBits()), figura.sizeInBytes()).toBase64()));
    }
    EXPECT_EQ(vistas.size(), 16);

    e->Option4->click();
    struct Caso {
        bool tabela, descricao;
        const char* figura;
    };
    const Caso transversais[]
        = {{false, true, "Image19"}, {true, true, "Image17"}, {true, false, "Image18"}, {false, false, "Image20"}};
    for (const Caso& c : transversais) {
        e->Check1->setChecked(c.tabela);
        e->Check3->setChecked(c.descricao);
        EXPECT_EQ(e->FiguraPrevia(), QString::fromLatin1(c.figura));
        EXPECT_EQ(e->Image21->pixmap().toImage(), guardada(QString::fromLatin1(c.figura)));
    }
}

TEST(FormEdAs, BotoesDePosicaoNuncaAbaixoDeUm)
{
    struct Caso {
        const char* antes;
        bool mais;
        const char* depois;
    };
    const Caso casos[] = {{"1", false, "1"}, {"2", false, "1"}, {"9", true, "10"}, {"999", true, "1000"},
        {"", true, "1"}, {"", false, ""}};
    FormEdAs* e = Editor();
    for (bool transversal : {false, true}) {
        if (transversal)
            e->Option4->click();
        QLineEdit* caixa = transversal ? e->NumberBox2 : e->NumberBox4;
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.antes) + (c.mais ? " +" : " -") + (transversal ? " transversal" : ""));
            caixa->setText(QString::fromLatin1(c.antes));
            QToolButton* botao
                = transversal ? (c.mais ? e->Command3 : e->Command4) : (c.mais ? e->Command23 : e->Command24);
            QTest::mouseClick(botao, Qt::LeftButton);
            EXPECT_EQ(caixa->text(), QString::fromLatin1(c.depois));
        }
    }
}

TEST(FormEdAs, DoisCliquesNaFiguraVoltamExpandido)
{
    FormEdAs* e = Editor();
    const QImage menos = e->Image2->pixmap().toImage();
    QTest::mouseClick(e->Image2, Qt::LeftButton);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("... Tessarindo - Editor de As"));
    EXPECT_EQ(e->Image2->Tag, QStringLiteral("1"));
    EXPECT_NE(e->Image2->pixmap().toImage(), menos);
    EXPECT_EQ(e->size(), QSize(qRound((465 - 80) / 15.0), (690 - 330) / 15));
    QTest::mouseClick(e->Image2, Qt::LeftButton);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Tessarindo - Editor de As"));
    EXPECT_EQ(e->Image2->Tag, QStringLiteral("0"));
    EXPECT_EQ(e->Image2->pixmap().toImage(), menos);
    // 5550 twips with the frame after an expand, 5540 after loading.
    EXPECT_EQ(e->size(), QSize(qRound((5550 - 80) / 15.0), 6735 / 15));
}

} // namespace
