#include "arquivos/Trecho.h"
#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "model/CamposLegenda.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/PicArt.h"
#include "platform/DiretorioPrograma.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/frmSplash.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

QStringList consulta(const QString& sql)
{
    QStringList r;
    QSqlQuery q(TS_Files::BancoProjeto);
    EXPECT_TRUE(q.exec(sql));
    while (q.next())
        r << q.value(0).toString();
    return r;
}

QString codigoDasListas(ESTCONCEP* c)
{
    return QString::number(c->tsCONESTTIP1->currentIndex()) + QString::number(c->tsCONESTTIP2->currentIndex())
        + QString::number(c->tsCONESTTIP3->currentIndex());
}

bool mesmaFigura(const QPixmap& a, const QPixmap& b)
{
    return a.toImage() == b.toImage();
}

TEST(ESTCONCEP, PrimeiraPartidaMostraO020ComSuaFigura)
{
    Principal()->buttontoolnewClick();
    ESTCONCEP* c = Janela<ESTCONCEP>();
    EXPECT_EQ(c->tsCONESTTIP1->currentText(), QStringLiteral("Escada"));
    EXPECT_EQ(c->tsCONESTTIP2->currentText(), QStringLiteral("em L"));
    EXPECT_EQ(c->tsCONESTTIP3->currentText(), QStringLiteral("com 4 (quatro) vigas de apoio"));
    EXPECT_TRUE(mesmaFigura(c->Image1->pixmap(), Janela<PicArt>()->Pic(20)));
    c->tsCONESTTIP2->setCurrentIndex(3);
    EXPECT_EQ(c->tsCONESTTIP3->count(), 3);
    EXPECT_EQ(c->tsCONESTTIP3->currentIndex(), 0);
    EXPECT_TRUE(mesmaFigura(c->Image1->pixmap(), Janela<PicArt>()->Pic(30)));
    c->tsCONESTTIP1->setCurrentIndex(1);
    EXPECT_TRUE(mesmaFigura(c->Image1->pixmap(), Janela<PicArt>()->Pic(130)));
}

TEST(ESTCONCEP, AFiguraPercorreOAnelDasConcepcoes)
{
    Principal();
    ESTCONCEP* c = Janela<ESTCONCEP>();
    struct Caso {
        const char* antes;
        Qt::MouseButton botao;
        const char* depois;
    };
    const Caso casos[] = {
        {"152", Qt::LeftButton, "000"},
        {"000", Qt::RightButton, "152"},
        {"020", Qt::RightButton, "013"},
        {"013", Qt::LeftButton, "020"},
        {"021", Qt::LeftButton, "030"},
        {"052", Qt::LeftButton, "100"},
        {"100", Qt::RightButton, "052"},
        {"032", Qt::MiddleButton, "040"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.antes);
        const QString antes = QString::fromLatin1(caso.antes);
        c->tsCONESTTIP1->setCurrentIndex(antes.mid(0, 1).toInt());
        c->tsCONESTTIP2->setCurrentIndex(antes.mid(1, 1).toInt());
        c->tsCONESTTIP3->setCurrentIndex(antes.mid(2, 1).toInt());
        ASSERT_EQ(codigoDasListas(c), antes);
        QTest::mouseClick(c->Image1, caso.botao);
        EXPECT_EQ(codigoDasListas(c), QString::fromLatin1(caso.depois));
        EXPECT_TRUE(mesmaFigura(c->Image1->pixmap(), Janela<PicArt>()->Pic(codigoDasListas(c).toInt())));
    }
    // The whole ring: 36 steps forward come back to the start.
    QStringList vistos;
    for (int i = 0; i < 36; ++i) {
        QTest::mouseClick(c->Image1, Qt::LeftButton);
        vistos << codigoDasListas(c);
    }
    vistos.removeDuplicates();
    EXPECT_EQ(vistos.size(), 36);
}

TEST(ESTCONCEP, EnterAplicaEmRepousoECliqueSoArmado)
{
    MDIMAIN* m = Principal();
    m->buttontoolnewClick();
    ESTCONCEP* c = Janela<ESTCONCEP>();
    ASSERT_EQ(c->ButtonConcepToObrig->EstadoBotaoImagem, QStringLiteral("WAIT"));
    // A click at rest does nothing; a press at rest beeps.
    QTest::mouseClick(c->ButtonConcepToObrig, Qt::LeftButton);
    EXPECT_FALSE(Carregada<ESTGEOMET>() && m->FilhaMostrada(Janela<ESTGEOMET>()));
    EXPECT_EQ(Roteiro().beeps, 1);
    // Enter in a list applies the ramp concept 100: no step data for ramps.
    c->tsCONESTTIP1->setCurrentIndex(1);
    c->tsCONESTTIP2->setCurrentIndex(0);
    QTest::keyClick(c->tsCONESTTIP3, Qt::Key_Return);
    EXPECT_EQ(ModeloEscada.CodigoConcepcao, QStringLiteral("100"));
    EXPECT_EQ(ModeloEscada.TIP1, QStringLiteral("1"));
    ESTGEOMET* g = Janela<ESTGEOMET>();
    EXPECT_TRUE(m->FilhaMostrada(g));
    EXPECT_FALSE(g->tsGEODEFDEG->isEnabled());
    EXPECT_EQ(g->tsGEOSL->text(), QStringLiteral("0"));
    // Armed, a click applies 052: a stair, step data allowed.
    m->MostraFilha(c);
    c->tsCONESTTIP1->setCurrentIndex(0);
    c->tsCONESTTIP2->setCurrentIndex(5);
    c->tsCONESTTIP3->setCurrentIndex(2);
    QTest::mouseMove(c->ButtonConcepToObrig);
    EstadoBotao(c->ButtonConcepToObrig, QStringLiteral("NEXT"));
    QTest::mouseClick(c->ButtonConcepToObrig, Qt::LeftButton);
    EXPECT_EQ(ModeloEscada.CodigoConcepcao, QStringLiteral("052"));
    EXPECT_TRUE(Janela<ESTGEOMET>()->tsGEODEFDEG->isEnabled());
    // Applied twice: one row, the concept's in force; the ramp's went with its windows.
    c->ButtonConcepToObrigClick();
    EXPECT_EQ(consulta("SELECT tsESTCOD FROM tsEST ORDER BY tsESTCOD"), QStringList {"052"});
    // New reopens on the concept last applied.
    m->buttontoolnewClick();
    EXPECT_EQ(codigoDasListas(Janela<ESTCONCEP>()), QStringLiteral("052"));
}

TEST(NovoProjeto, SegundoNovoDaUmBancoVazio)
{
    MDIMAIN* m = Principal();
    m->buttontoolnewClick();
    Janela<ESTCONCEP>()->ButtonConcepToObrigClick();
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM tsEST"), QStringList {"1"});
    m->buttontoolnewClick();
    ASSERT_TRUE(TS_Files::BancoProjeto.isOpen());
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM tsEST"), QStringList {"0"});
    EXPECT_TRUE(Roteiro().caixas.empty());
}

TEST(NovoProjeto, PastaSemPermissaoAvisaSemQuebrar)
{
    MDIMAIN* m = Principal();
    DefineDiretorioPrograma(QStringLiteral("/proc"));
    m->buttontoolnewClick();
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ATENÇÃO!"));
    EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Critico);
    EXPECT_TRUE(Roteiro().caixas[0].texto.contains(QStringLiteral("/proc/new.dts")));
    EXPECT_FALSE(TS_Files::BancoProjeto.isValid());
    // The workflow goes on: the title block's OK stores nothing and says nothing.
    m->MostraFilha(Janela<ESTLEGENDA>());
    Janela<ESTLEGENDA>()->Command1_Click();
    EXPECT_EQ(Roteiro().caixas.size(), 1u);
}

TEST(ESTLEGENDA, LimitesEGravacaoNoOK)
{
    MDIMAIN* m = Principal();
    m->buttontoolnewClick();
    ESTLEGENDA* l = Janela<ESTLEGENDA>();
    m->MostraFilha(l);
    EXPECT_EQ(l->focusWidget(), l->Command1);
    // A 56th character typed in the middle: the last one goes.
    l->tsESTCLI->setText(QString(55, u'a'));
    l->tsESTCLI->setCursorPosition(10);
    QTest::keyClick(l->tsESTCLI, 'b');
    EXPECT_EQ(l->tsESTCLI->text(), QString(10, u'a') + "b" + QString(44, u'a'));
    l->tsESTOBS->setPlainText(QString(200, u'x'));
    EXPECT_EQ(l->tsESTOBS->toPlainText(), QString(165, u'x'));
    // A line break counts as two.
    l->tsESTOBS->setPlainText(QString(80, u'x') + "\n" + QString(90, u'y'));
    EXPECT_EQ(l->Observacoes(), QString(80, u'x') + "\r\n" + QString(83, u'y'));
    l->tsESTPROJ->setText(QStringLiteral("Edifício d'Ávila [bloco A]"));
    l->Command1_Click();
    EXPECT_FALSE(m->FilhaMostrada(l));
    EXPECT_TRUE(Carregada<ESTLEGENDA>());
    EXPECT_EQ(consulta("SELECT tsESTPROJ || '|' || tsESTCLI || '|' || tsESTEND || '|' || tsESTRESP FROM tsEST"),
        QStringList {"Edifício d'Ávila [bloco A]|" + QString(10, u'a') + "b" + QString(44, u'a') + "|-|-"});
    EXPECT_EQ(consulta("SELECT tsESTOBS FROM tsEST"), QStringList {l->Observacoes()});
    // Its own size, not the step windows'.
    EXPECT_EQ(l->size(), QSize(270, 349));
}

// Each text of the title block in its own frame, top to bottom, under its caption, with its initial text and its
// limit; the tab order runs from OK through the boxes in that order; a stored text shows in its own box and reads
// back as stored.
TEST(ESTLEGENDA, CadaCaixaEmSuaMolduraDeCimaParaBaixo)
{
    struct Caso {
        const char* moldura;
        const char* legenda;
        const char* caixa;
        const char* inicial;
        int limite;
    };
    const Caso casos[] = {
        {"Frame1", "Nome do Projeto", "tsESTPROJ", "Projeto de Escada", 55},
        {"Frame2", "Cliente", "tsESTCLI", "Cliente", 55},
        {"Frame3", "Endereço da Obra", "tsESTEND", "-", 55},
        {"Frame4", "Responsável", "tsESTRESP", "-", 55},
        {"Frame5", "Observações", "tsESTOBS", "Sem observações.", 165},
    };
    Principal();
    ESTLEGENDA* l = Janela<ESTLEGENDA>();
    QWidget* anterior = l->Command1;
    int topo = -1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        const auto* moldura = l->findChild<QGroupBox*>(QString::fromLatin1(c.moldura));
        ASSERT_NE(moldura, nullptr);
        EXPECT_EQ(moldura->title().toStdString(), c.legenda);
        EXPECT_GT(moldura->y(), topo);
        topo = moldura->y();
        QWidget* caixa = l->findChild<QWidget*>(QString::fromLatin1(c.caixa));
        ASSERT_NE(caixa, nullptr);
        EXPECT_EQ(caixa->parentWidget(), moldura);
        auto* linha = qobject_cast<QLineEdit*>(caixa);
        const auto texto = [&] { return linha ? linha->text() : l->tsESTOBS->toPlainText(); };
        EXPECT_EQ(texto().toStdString(), c.inicial);
        // A stored text, line breaks as carriage return and line feed, shown and read back through its entry.
        const auto campo = std::find_if(std::begin(CamposLegenda), std::end(CamposLegenda),
            [&](const CampoLegenda& e) { return qstrcmp(e.texto.nome, c.caixa) == 0; });
        ASSERT_NE(campo, std::end(CamposLegenda));
        const QString guardado = linha ? QStringLiteral("Edifício Aurora") : QStringLiteral("Linha 1\r\nLinha 2");
        l->DefineTexto(*campo, guardado);
        EXPECT_EQ(texto(), linha ? guardado : QStringLiteral("Linha 1\nLinha 2"));
        EXPECT_EQ(l->Texto(*campo), guardado);
        QWidget* seguinte = anterior->nextInFocusChain();
        while (!(seguinte->focusPolicy() & Qt::TabFocus))
            seguinte = seguinte->nextInFocusChain();
        EXPECT_EQ(seguinte, caixa);
        anterior = caixa;
        const QString longo(c.limite + 1, QLatin1Char('x'));
        if (linha)
            linha->setText(longo);
        else
            l->tsESTOBS->setPlainText(longo);
        EXPECT_EQ(texto(), longo.left(c.limite));
    }
}

// A character outside Windows-1252 (the report's and the drawing files' code page) is refused at OK, by the
// caption of its box: the window stays open on that box and nothing is stored.
TEST(ESTLEGENDA, TextoForaDoWindows1252RecusadoNoOK)
{
    struct Caso {
        const char* caixa;
        const char* texto;
        const char* mensagem;
        const char* fim;
    };
    const char* const pagina = "não existe na página de código Windows-1252.";
    // What the project file refuses at Open is refused here: a control character of either range, or DEL.
    const char* const controle = "contém caracteres de controle.";
    const Caso casos[] = {
        {"tsESTOBS", "Sem observações.\nŘ",
            "O campo Observações não aceita o texto \"Sem observações.<U+000D><U+000A>Ř\"", pagina},
        {"tsESTPROJ", "Edifício 😀",
            "O campo Nome do Projeto não aceita o texto \"Edifício 😀\": o caractere \"😀\" (U+1F600)", pagina},
        {"tsESTRESP", "Eng. Ωmega", "O campo Responsável não aceita", pagina},
        {"tsESTCLI", "Cliente\x01", "O campo Cliente não aceita o texto \"Cliente<U+0001>\"", controle},
        {"tsESTEND", "Rua\x7f", "O campo Endereço da Obra não aceita", controle},
        {"tsESTOBS", "Linha\xc2\x9d", "O campo Observações não aceita o texto \"Linha<U+009D>\"", controle},
        // Outside the code page too, it is refused as the project file refuses it.
        {"tsESTPROJ", "Edifício\xc2\x85", "O campo Nome do Projeto não aceita o texto \"Edifício<U+0085>\"", controle},
    };
    MDIMAIN* m = Principal();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        m->buttontoolnewClick();
        ESTLEGENDA* l = Janela<ESTLEGENDA>();
        m->MostraFilha(l);
        QWidget* caixa = l->findChild<QWidget*>(QString::fromLatin1(c.caixa));
        if (auto* linha = qobject_cast<QLineEdit*>(caixa))
            linha->setText(QString::fromUtf8(c.texto));
        else
            l->tsESTOBS->setPlainText(QString::fromUtf8(c.texto));
        Roteiro().caixas.clear();
        l->Command1_Click();
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ATENÇÃO!"));
        EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Critico);
        EXPECT_TRUE(Roteiro().caixas[0].texto.startsWith(QString::fromUtf8(c.mensagem)))
            << Roteiro().caixas[0].texto.toStdString();
        EXPECT_TRUE(Roteiro().caixas[0].texto.endsWith(QString::fromUtf8(c.fim)))
            << Roteiro().caixas[0].texto.toStdString();
        // Every control character quoted by its code.
        EXPECT_EQ(Trecho(Roteiro().caixas[0].texto, 1000), Roteiro().caixas[0].texto);
        EXPECT_TRUE(m->FilhaMostrada(l));
        EXPECT_EQ(l->focusWidget(), caixa);
        EXPECT_EQ(consulta("SELECT COUNT(tsESTPROJ) FROM tsEST"), QStringList {"0"});
        // Mended, it is stored.
        if (auto* linha = qobject_cast<QLineEdit*>(caixa))
            linha->setText(QStringLiteral("Edifício São João – Bloco “A” € 1.500"));
        else
            l->tsESTOBS->setPlainText(QStringLiteral("Sem observações."));
        l->Command1_Click();
        EXPECT_FALSE(m->FilhaMostrada(l));
        EXPECT_EQ(Roteiro().caixas.size(), 1u);
    }
}

} // namespace
