#include "outputs/ui/ESTx20.h"

#include "RotulosDaLinha.h"
#include "comum/Ambiente.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/UltimoCalculo.h"
#include "model/ui/Associacoes.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/EsquemasResultados.h"
#include "outputs/ui/FigurasResultados.h"
#include "platform/ui/Janelas.h"
#include "settings/ui/CFG.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/TS_Buttons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString STOP = QStringLiteral("STOP"), WAIT = QStringLiteral("WAIT");

ESTx20* Resultados(const QString& codigo = QStringLiteral("020"))
{
    ModeloEscada.CodigoConcepcao = codigo;
    return dynamic_cast<ESTx20*>(FormResultados(codigo));
}

// The L stair entered up to its loads, with its results window shown and active.
ESTx20* ResultadosMostrados()
{
    EntraNasCargas();
    ESTx20* r = Resultados(ModeloEscada.CodigoConcepcao);
    Janela<MDIMAIN>()->MostraFilha(r);
    return r;
}

QVariant Gravado(const char* tabela, const char* campo, const char* chave, int k, int j)
{
    QSqlQuery q(TS_Files::BancoProjeto);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE tsESTCOD = '020' AND tsLANCOD = ? AND %3 = ?")
                  .arg(QLatin1String(campo), QLatin1String(tabela), QLatin1String(chave)));
    q.addBindValue(QString::number(k));
    q.addBindValue(QString::number(j));
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

// Fills the three lists of a position as the scheme does, one entry per gauge.
void PreencheListas(ESTx20* r, int k, int p)
{
    const char* nb[] = {"12", "8", "5"};
    const char* fi[] = {"6.3", "8", "10"};
    const char* esp[] = {"9", "14", "22"};
    for (int i = 0; i < 3; ++i) {
        r->tsRESARMNB[k][p]->addItem(QString::fromLatin1(nb[i]));
        r->tsRESARMFI[k][p]->addItem(QString::fromLatin1(fi[i]));
        r->tsRESARMESP[k][p]->addItem(QString::fromLatin1(esp[i]));
    }
    r->tsRESARMFI[k][p]->setCurrentIndex(0);
}

// Every position with the lists the scheme would give, the window taken as the last calculation's.
void CalculoDeExemplo(ESTx20* r)
{
    for (int k = 1; k <= 2; ++k)
        for (int p = 1; p <= 3; ++p)
            PreencheListas(r, k, p);
    ResultadosDoCalculo::Adota(*r, UltimoCalculo::Entradas());
}

void EscolheBitola(ESTx20* r, int k, int p, int i)
{
    QComboBox* fi = r->tsRESARMFI[k][p];
    r->SSTabRes->setCurrentIndex(k - 1);
    fi->setFocus();
    fi->setCurrentIndex(i);
    emit fi->activated(i);
}

TEST(ESTx20, CamposDosDoisLancesPorNome)
{
    Principal();
    ESTx20* r = Resultados();
    ASSERT_NE(r, nullptr);
    enum Tipo { SoLeitura, Digitado, Lista, ListaDigitada, Rotulo };
    struct Caso {
        const char* prefixo;
        int ultimo; // 1..ultimo, in both flights
        Tipo tipo;
    } casos[] = {
        {"tsRESREAMOMVAL", 4, SoLeitura},
        {"tsRESREAMOMID", 2, Digitado},
        {"tsRESARMAS", 3, SoLeitura},
        {"tsRESARMN", 3, Digitado},
        {"tsRESARMNB", 3, ListaDigitada},
        {"tsRESARMFI", 3, Lista},
        {"tsRESARMESP", 3, ListaDigitada},
        {"tsRESARMCOMP", 3, SoLeitura},
    };
    for (const Caso& c : casos)
        for (int k = 1; k <= 2; ++k)
            for (int j = 1; j <= c.ultimo + 1; ++j) {
                const QString nome = QString::fromLatin1(c.prefixo) + QString::number(k) + QString::number(j);
                SCOPED_TRACE(nome.toStdString());
                auto* w = r->findChild<QWidget*>(nome);
                if (j > c.ultimo) { // no value 5, identifier 3 or position 4
                    EXPECT_EQ(w, nullptr);
                    continue;
                }
                ASSERT_NE(w, nullptr);
                if (c.tipo == SoLeitura || c.tipo == Digitado) {
                    auto* e = qobject_cast<QLineEdit*>(w);
                    ASSERT_NE(e, nullptr);
                    EXPECT_EQ(e->isReadOnly(), c.tipo == SoLeitura);
                } else {
                    auto* l = qobject_cast<QComboBox*>(w);
                    ASSERT_NE(l, nullptr);
                    EXPECT_EQ(l->isEditable(), c.tipo == ListaDigitada);
                    EXPECT_EQ(l->count(), 0);
                }
                // The bindings reach the same fields.
                if (QByteArray(c.prefixo).startsWith("tsRESARM")) {
                    static const QStringList tipos = {"AS", "N", "NB", "FI", "ESP", "COMP"};
                    const int t = int(tipos.indexOf(QString::fromLatin1(c.prefixo + 8))) + 1;
                    EXPECT_EQ(TS_OBJ::ControlesResultado.RESARM[k][j][t], w);
                }
            }
    for (const char* tipo : {"FE", "CON", "FOR"})
        for (const char* fim : {"1", "2", "TOT"}) {
            auto* q = r->findChild<QLabel*>(QStringLiteral("tsLANCON%1%2").arg(tipo, fim));
            ASSERT_NE(q, nullptr) << tipo << fim;
            EXPECT_EQ(q->text(), QStringLiteral("0"));
        }
    for (int k = 1; k <= 2; ++k)
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(r->tsRESARMN[k][p]->text(), QString::number(3 * (k - 1) + p));
            EXPECT_EQ(r->tsRESARMN[k][p]->maxLength(), 3);
        }
    EXPECT_EQ(r->FrameRes->title(), QStringLiteral("Com 4 (Quatro) Apoios "));
    QStringList abas, figuras;
    for (int i = 0; i < r->SSTabRes->count(); ++i)
        abas << r->SSTabRes->tabText(i);
    for (int i = 0; i < r->SSTab1->count(); ++i)
        figuras << r->SSTab1->tabText(i);
    EXPECT_EQ(abas, (QStringList {"1º Lance", "2º Lance", "Consumo"}));
    EXPECT_EQ(figuras, (QStringList {"Vista em Planta", "Vista em Perfil"}));
    EXPECT_EQ(r->windowTitle(), Janela<ESTCONCEP>()->TS_TIPO_TEXTO);
    // The other concepts keep their own windows.
    EXPECT_EQ(dynamic_cast<ESTx20*>(FormResultados(QStringLiteral("021"))), nullptr);
}

// Each line of a flight's tab reads as its text, and says what the table of the rows (from which the pictures are
// drawn) says of that value or position: the same meaning and unit, the same role, blanks aside; so every bar the
// pictures draw lies on its label's face.
TEST(ESTx20, RotulosDosLancesComoNaTabelaDasLinhas)
{
    Principal();
    ESTx20* r = Resultados();
    ASSERT_NE(r, nullptr);
    Janela<MDIMAIN>()->MostraFilha(r);
    struct Caso {
        const char* campo;
        int j;
        const char* linha;
    };
    const Caso casos[] = {
        {"tsRESREAMOMVAL", 1, "Reação na Viga Inferior|=|kgf/m"},
        {"tsRESREAMOMVAL", 2, "Reação na Viga Superior|=|kgf/m"},
        {"tsRESREAMOMVAL", 3, "Momento Positivo na Direção Y|kgfm"},
        {"tsRESREAMOMVAL", 4, "Momento Negativo na Direção Y|kgfm"},
        {"tsRESARMAS", 1, "As Positiva ( Asy +) =|cm²/m"},
        {"tsRESARMAS", 2, "As Negativa ( Asy - ) =|cm²/m"},
        {"tsRESARMAS", 3, "As de Distribuição ( Asx ) =|cm²/m"},
    };
    const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(QStringLiteral("020"));
    ASSERT_NE(e, nullptr);
    const auto semBrancos = [](QString t) { return t.remove(QLatin1Char(' ')); };
    for (int k = 1; k <= 2; ++k) {
        r->SSTabRes->setCurrentIndex(k - 1);
        r->SSTabRes->currentWidget()->layout()->activate();
        for (const Caso& c : casos) {
            const QString nome = QString::fromLatin1(c.campo) + QString::number(k) + QString::number(c.j);
            SCOPED_TRACE(nome.toStdString());
            const QWidget* campo = r->findChild<QWidget*>(nome);
            ASSERT_NE(campo, nullptr);
            const QStringList rotulos = RotulosDaLinha(campo);
            EXPECT_EQ(rotulos.join(QLatin1Char('|')).toStdString(), c.linha);
            ASSERT_GE(rotulos.size(), 2);
            const EsquemasResultados::Elemento& el = *e->linhas[k - 1].elemento;
            if (nome.startsWith(QStringLiteral("tsRESREAMOMVAL"))) {
                EXPECT_EQ(rotulos.front().toStdString(), el.valores[c.j - 1].titulo);
                EXPECT_EQ(rotulos.back().toStdString(), el.valores[c.j - 1].unidade);
            } else {
                EXPECT_EQ(semBrancos(rotulos.front()).toStdString(),
                    semBrancos(QString::fromUtf8(el.posicoes[c.j - 1].papel) + "=").toStdString());
            }
        }
    }
}

TEST(ESTx20, PerfilDaEscadaOuDaRampaEFigurasCentradas)
{
    Principal();
    for (const char* c : {"020", "120"}) {
        SCOPED_TRACE(c);
        const QString codigo = QString::fromLatin1(c);
        ESTx20* r = Resultados(codigo);
        EXPECT_EQ(r->ImgPerfil->pixmap().toImage(), FigurasResultados::FiguraPerfil(codigo).toImage());
        EXPECT_EQ(r->ImgPlanta->pixmap().toImage(), FigurasResultados::FiguraPlanta(QStringLiteral("020")).toImage());
        Janela<MDIMAIN>()->MostraFilha(r);
        r->SSTab1->setCurrentIndex(1);
        for (QLabel* img : {r->ImgPlanta, r->ImgPerfil}) {
            const QWidget* caixa = img->parentWidget();
            EXPECT_LE(std::abs(2 * img->x() + img->width() - caixa->width()), 1) << img->objectName().toStdString();
            EXPECT_LE(std::abs(2 * img->y() + img->height() - caixa->height()), 1);
        }
        // The profile follows the flight's tab, N4 to N6 on the second; the quantities keep the last flight.
        const QImage primeiro = r->ImgPerfil->pixmap().toImage();
        r->SSTabRes->setCurrentIndex(1);
        EXPECT_EQ(r->ImgPerfil->pixmap().toImage(), FigurasResultados::FiguraPerfil(codigo, 2).toImage());
        EXPECT_NE(r->ImgPerfil->pixmap().toImage(), primeiro);
        r->SSTabRes->setCurrentIndex(2);
        EXPECT_EQ(r->ImgPerfil->pixmap().toImage(), FigurasResultados::FiguraPerfil(codigo, 2).toImage());
        r->SSTabRes->setCurrentIndex(0);
        EXPECT_EQ(r->ImgPerfil->pixmap().toImage(), primeiro);
        Janelas::Descarrega(r);
    }
}

TEST(ESTx20, BitolaEscolhidaLevaNumeroEEspacamentoDaMesmaEntrada)
{
    ComLocale l(LocaleVirgula());
    ESTx20* r = ResultadosMostrados();
    MDIMAIN* m = Janela<MDIMAIN>();
    Janela<CFG>()->tsCFGESPMINAS->setText(QStringLiteral("7"));
    Janela<CFG>()->tsCFGESPMAXAS->setText(QStringLiteral("30"));
    CalculoDeExemplo(r);

    // A refused count elsewhere stops the outputs.
    QComboBox* nb11 = r->tsRESARMNB[1][1];
    nb11->setFocus();
    nb11->setEditText(QStringLiteral("0"));
    ASSERT_EQ(m->buttontoolprint->EstadoBotaoImagem, STOP);

    struct Caso {
        int k, p, i;
        const char *nb, *esp;
    } casos[] = {{2, 3, 2, "5", "22"}, {1, 2, 1, "8", "14"}, {2, 1, 0, "12", "9"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.k << c.p << " " << c.i);
        // Typed by the engineer and stored, then replaced by the gauge's arrangement.
        r->tsRESARMNB[c.k][c.p]->setFocus();
        r->tsRESARMNB[c.k][c.p]->setEditText(QStringLiteral("77"));
        ASSERT_EQ(Gravado("tsARM", "tsARMNB", "tsARMCOD", c.k, c.p).toInt(), 77);
        EscolheBitola(r, c.k, c.p, c.i);
        EXPECT_EQ(r->tsRESARMNB[c.k][c.p]->currentText(), QString::fromLatin1(c.nb));
        EXPECT_EQ(r->tsRESARMESP[c.k][c.p]->currentText(), QString::fromLatin1(c.esp));
        // Both checked as if typed and stored; the outputs stay off while a count refused elsewhere stays red.
        EXPECT_EQ(Gravado("tsARM", "tsARMNB", "tsARMCOD", c.k, c.p).toString(), QString::fromLatin1(c.nb));
        EXPECT_EQ(m->buttontoolprint->EstadoBotaoImagem, STOP);
        EXPECT_FALSE(m->PRINTPRJ->isEnabled());
        EXPECT_EQ(nb11->lineEdit()->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_EQ(r->focusWidget(), r->tsRESARMFI[c.k][c.p]);
    }
    nb11->setFocus();
    nb11->setEditText(QStringLiteral("12"));
    EXPECT_EQ(m->buttontoolprint->EstadoBotaoImagem, WAIT);
    EXPECT_TRUE(m->PRINTPRJ->isEnabled());
}

// What the engineer types into a count or spacing list stays in its text: Return adds no entry, so the lists
// keep one entry per gauge.
TEST(ESTx20, EnterNaListaNaoAcrescentaEntrada)
{
    ComLocale l(LocaleVirgula());
    ESTx20* r = ResultadosMostrados();
    PreencheListas(r, 1, 1);
    for (QComboBox* lista : {r->tsRESARMNB[1][1], r->tsRESARMESP[1][1]}) {
        SCOPED_TRACE(lista->objectName().toStdString());
        lista->setFocus();
        lista->setEditText(QString());
        QTest::keyClicks(lista, QStringLiteral("17"));
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_EQ(lista->currentText(), QStringLiteral("17"));
        EXPECT_EQ(lista->count(), 3);
    }
}

TEST(ESTx20, IdentificadoresENumerosGravadosACadaTecla)
{
    ESTx20* r = ResultadosMostrados();
    // The default numbers of the load are not stored.
    EXPECT_FALSE(Gravado("tsARM", "tsARMN", "tsARMCOD", 1, 1).isValid());
    struct Caso {
        const char* campo;
        const char* digitado;
        int apagadas; // Backspaces after typing
        const char* naCaixa;
        const char *tabela, *coluna, *chave;
        const char* gravado;
    } casos[] = {
        {"tsRESARMN12", "1234", 0, "123", "tsARM", "tsARMN", "tsARMCOD", "123"},
        {"tsRESARMN23", "47", 1, "4", "tsARM", "tsARMN", "tsARMCOD", "4"},
        {"tsRESREAMOMID11", "VIGA V12 A", 0, "VIGA V12 A", "tsREAMOM", "tsREAMOMID", "tsREAMOMCOD", "VIGA V12 A"},
        {"tsRESREAMOMID22", "V10", 1, "V1", "tsREAMOM", "tsREAMOMID", "tsREAMOMCOD", "V1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        const QString nome = QString::fromLatin1(c.campo);
        auto* e = r->findChild<QLineEdit*>(nome);
        ASSERT_NE(e, nullptr);
        const int k = nome.at(nome.size() - 2).digitValue(), j = nome.at(nome.size() - 1).digitValue();
        r->SSTabRes->setCurrentIndex(k - 1);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(c.digitado));
        for (int i = 0; i < c.apagadas; ++i)
            QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), QString::fromLatin1(c.naCaixa));
        EXPECT_EQ(Gravado(c.tabela, c.coluna, c.chave, k, j).toString(), QString::fromLatin1(c.gravado));
    }
}

TEST(ESTx20, AbaConsumoRecalculaACadaSelecao)
{
    ComLocale l(LocaleVirgula());
    ESTx20* r = ResultadosMostrados();
    CalculoDeExemplo(r);
    TS_Buttons::AtualizaSaidas();
    EXPECT_EQ(r->tsLANCONCON[1]->text(), QStringLiteral("0"));
    r->SSTabRes->setCurrentIndex(2);
    const QString concreto = r->tsLANCONCON[1]->text();
    EXPECT_NE(concreto, QStringLiteral("0"));
    r->tsLANCONCON[1]->setText(QStringLiteral("x"));
    r->SSTabRes->setCurrentIndex(1);
    EXPECT_EQ(r->tsLANCONCON[1]->text(), QStringLiteral("x"));
    r->SSTabRes->setCurrentIndex(2);
    EXPECT_EQ(r->tsLANCONCON[1]->text(), concreto);
}

TEST(ESTx20, VoltaAsCargasSemFecharEFecharParaOsBotoes)
{
    struct Caso {
        const char* estado;
        bool volta;
    } casos[] = {{"", true}, {"WAIT", true}, {"BACK", true}, {"STOP", false}, {"DIE", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estado);
        ESTx20* r = ResultadosMostrados();
        MDIMAIN* m = Janela<MDIMAIN>();
        r->ButtonResToCargas->EstadoBotaoImagem = QString::fromLatin1(c.estado);
        emit r->ButtonResToCargas->Click();
        EXPECT_EQ(m->FilhaAtiva(), c.volta ? static_cast<QWidget*>(Janela<ESTCARGAS>()) : r);
        ASSERT_EQ(FormResultadosCarregada(QStringLiteral("020")), r);
        Janelas::Descarrega(r);
        for (BotaoImagem* b : {m->buttontoolres, m->buttontoolprint, m->buttontoolcadexe})
            EXPECT_EQ(b->EstadoBotaoImagem, STOP) << b->objectName().toStdString();
        Janelas::DescarregaTodas();
    }
}

} // namespace
