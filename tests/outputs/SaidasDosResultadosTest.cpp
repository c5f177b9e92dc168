#include "Entregues.h"
#include "PlataformaAberta.h"
#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/Relatorios.h"
#include "outputs/ui/DadosCAD.h"
#include "outputs/ui/JanelaResultados.h"
#include "outputs/ui/Relatorio.h"
#include "outputs/ui/TOOLBAR.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"
#include "settings/TS_Cfg.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The toolbar's button armed by the mouse, then clicked.
void Clica(BotaoImagem* b)
{
    emit b->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
    emit b->Click();
}

// With the results closed by their X, no output command of the menu or the toolbar writes the report table or
// the exchange file, nor types anything into the CAD platform, however the windows stand: they still hold what
// the results shown wrote, and the menu's items are grey with their buttons.
TEST(SaidasDosResultados, SoDosResultadosMostrados)
{
    struct Caso {
        const char* nome;
        std::function<void(MDIMAIN*)> dispara;
    };
    const Caso comandos[] = {
        {"Imprimir do menu", [](MDIMAIN* m) { m->PRINTPRJ->trigger(); }},
        {"Detalhamento do menu", [](MDIMAIN* m) { m->DETAIL->trigger(); }},
        {"Relatório da barra", [](MDIMAIN* m) { Clica(m->buttontoolprint); }},
        {"Detalhamento da barra", [](MDIMAIN* m) { Clica(m->buttontoolcadexe); }},
    };
    ComLocale l(LocaleVirgula());
    AbreAutoCAD();
    Relatorio::DefineApresentacao([](const QString&, QTextDocument&) {});
    const QString ent = QDir(DiretorioPrograma()).filePath(QStringLiteral("ts_det.ent"));
    for (const char* c : {"000", "020", "151"}) {
        const QString codigo = QString::fromLatin1(c);
        SCOPED_TRACE(c);
        const QString tabela = CopiaRelatorio(codigo);
        MDIMAIN* m = Principal();
        JanelaResultados* r = CalculaConcepcao(codigo);
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        m->PRINTPRJ->trigger();
        m->DETAIL->trigger();
        const QByteArray relatorio = LeBytes(tabela), detalhamento = LeBytes(ent);
        ASSERT_NE(detalhamento, QByteArray("<ausente>"));
        PlataformaDoTeste().digitados.clear();

        FechaPelaMoldura(r);
        ASSERT_EQ(FormResultadosCarregada(codigo), nullptr);
        for (bool todas : {false, true}) {
            // Then every child window closed, the concept window taking the others with it.
            if (todas)
                FechaPelaMoldura(Janela<ESTCONCEP>());
            for (const Caso& d : comandos) {
                SCOPED_TRACE(testing::Message() << d.nome << (todas ? ", sem janelas" : ""));
                EXPECT_FALSE(m->PRINTPRJ->isEnabled());
                EXPECT_FALSE(m->DETAIL->isEnabled());
                d.dispara(m);
                EXPECT_EQ(LeBytes(tabela), relatorio);
                EXPECT_EQ(LeBytes(ent), detalhamento);
                EXPECT_TRUE(PlataformaDoTeste().digitados.empty());
                EXPECT_TRUE(Roteiro().caixas.empty());
            }
        }
        FechaPrograma();
    }
    Relatorio::DefineApresentacao({});
}

QComboBox* Lista(const JanelaResultados* r, const char* prefixo, int k, int p)
{
    return r->findChild<QComboBox*>(NomeDoCampo(prefixo, k, p));
}

// Every way to an output: the menu's items, the toolbar's buttons and the results window's own.
void DisparaTodas(MDIMAIN* m, JanelaResultados* r)
{
    m->PRINTPRJ->trigger();
    m->DETAIL->trigger();
    for (BotaoImagem* b : {m->buttontoolprint, m->buttontoolcadexe, r->ButtonResPrint, r->ButtonResPlot})
        Clica(b);
}

// Whether every way to the outputs is open (or every one closed); false when they disagree.
void SaidasSao(MDIMAIN* m, const JanelaResultados* r, bool ligadas)
{
    const QString palavra = ligadas ? QStringLiteral("WAIT") : QStringLiteral("STOP");
    EXPECT_EQ(m->PRINTPRJ->isEnabled(), ligadas);
    EXPECT_EQ(m->DETAIL->isEnabled(), ligadas);
    for (const BotaoImagem* b : {m->buttontoolprint, m->buttontoolcadexe, r->ButtonResPrint, r->ButtonResPlot})
        EXPECT_EQ(b->EstadoBotaoImagem, palavra) << b->objectName().toStdString();
}

// While any count or spacing of the results is refused, however the engineer goes on (another field typed right,
// a gauge chosen, the same calculation run again), every way to the outputs is grey and none writes the report
// table or the exchange file; with every value accepted again, all of them are open and write what the window
// shows. The refused spacing lies in the last row's tab.
TEST(SaidasDosResultados, ValorRecusadoNaoEntrega)
{
    struct Caminho {
        const char* nome;
        std::function<JanelaResultados*(JanelaResultados*, const QString&)> segue;
    };
    const Caminho caminhos[] = {
        {"outro campo aceito",
            [](JanelaResultados* r, const QString&) {
                r->SSTabRes->setCurrentIndex(0);
                Digita(Lista(r, "tsRESARMESP", 1, 1), QStringLiteral("10"));
                return r;
            }},
        {"outra bitola",
            [](JanelaResultados* r, const QString&) {
                r->SSTabRes->setCurrentIndex(0);
                QComboBox* fi = Lista(r, "tsRESARMFI", 1, 1);
                EscolheBitola(fi, fi->currentIndex() == 0 ? fi->count() - 1 : 0);
                return r;
            }},
        {"recalculo sem mudanca",
            [](JanelaResultados*, const QString& codigo) {
                emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
                return FormResultadosCarregada(codigo);
            }},
    };
    ComLocale l(LocaleVirgula());
    AbreAutoCAD();
    Relatorio::DefineApresentacao([](const QString&, QTextDocument&) {});
    const QString ent = QDir(DiretorioPrograma()).filePath(QStringLiteral("ts_det.ent"));
    for (const char* c : {"000", "020", "151"})
        for (const Caminho& caminho : caminhos) {
            const QString codigo = QString::fromLatin1(c);
            SCOPED_TRACE(testing::Message() << c << ", " << caminho.nome);
            const QString tabela = CopiaRelatorio(codigo);
            MDIMAIN* m = Principal();
            JanelaResultados* r = CalculaConcepcao(codigo);
            ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
            const int k = TS_OBJ::NumeroLances(codigo), p = TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k));
            r->SSTabRes->setCurrentIndex(k - 1);
            const QString aceito = Lista(r, "tsRESARMESP", k, p)->currentText();
            Digita(Lista(r, "tsRESARMESP", k, p), QStringLiteral("5"));
            r = caminho.segue(r, codigo);
            ASSERT_NE(r, nullptr);
            ASSERT_EQ(Lista(r, "tsRESARMESP", k, p)->currentText(), QStringLiteral("5"));
            SaidasSao(m, r, false);
            QFile::remove(ent);
            const QByteArray antes = LeBytes(tabela);
            PlataformaDoTeste().digitados.clear();
            DisparaTodas(m, r);
            EXPECT_EQ(LeBytes(tabela), antes);
            EXPECT_FALSE(QFile::exists(ent));
            EXPECT_TRUE(PlataformaDoTeste().digitados.empty());

            r->SSTabRes->setCurrentIndex(k - 1);
            Digita(Lista(r, "tsRESARMESP", k, p), aceito);
            SaidasSao(m, r, true);
            // The mouse over a toolbar button arms it; its menu item stays as the results allow.
            emit m->buttontoolprint->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
            EXPECT_TRUE(m->PRINTPRJ->isEnabled());
            m->PRINTPRJ->trigger();
            m->DETAIL->trigger();
            ConfereComAJanela(r, codigo, tabela, ent);
            FechaPrograma();
        }
    Relatorio::DefineApresentacao({});
}

// A position without bars keeps the results on screen and every output off, the project still saved; the window
// says why: a section that cannot carry its moment after the thicker slab was refused, or no gauge with a spacing
// inside the limits.
TEST(SaidasDosResultados, PosicaoSemBarrasNaoEntrega)
{
    struct Caso {
        const char* nome;
        std::function<JanelaResultados*()> calcula;
        const char* motivo;
    };
    const Caso casos[] = {
        {"seção insuficiente, Não", [] { return CalculaLance("000", "2,4", "1,2", "6", "999"); },
            "não resiste ao momento"},
        {"nenhuma bitola nos limites",
            [] {
                ConfirmaAjustes({{"tsCFGESPMINAS", QStringLiteral("7,6")}, {"tsCFGESPMAXAS", QStringLiteral("7,9")}});
                return CalculaConcepcao(QStringLiteral("020"));
            },
            "nenhuma bitola"},
        {"lance transversal, Não", [] { return CalculaLance("001", "2,4", "4", "6", "999"); },
            "não resiste ao momento"},
    };
    ComLocale l(LocaleVirgula());
    AbreAutoCAD();
    Relatorio::DefineApresentacao([](const QString&, QTextDocument&) {});
    const QString ent = QDir(DiretorioPrograma()).filePath(QStringLiteral("ts_det.ent"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        MDIMAIN* m = Principal();
        JanelaResultados* r = c.calcula();
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        const QString codigo = ModeloEscada.CodigoConcepcao;
        const QString tabela = CopiaRelatorio(codigo);
        EXPECT_EQ(m->FilhaAtiva(), r);
        QString semBarras; // the first position without bars
        for (int k = TS_OBJ::NumeroLances(codigo); k >= 1; --k)
            for (int p = TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); p >= 1; --p)
                if (Lista(r, "tsRESARMFI", k, p)->count() == 0)
                    semBarras = NomeDoCampo("", k, p);
        ASSERT_FALSE(semBarras.isEmpty());
        // Nothing typed into a position without bars could be handed in: its lists take nothing.
        for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
            for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p) {
                if (Lista(r, "tsRESARMFI", k, p)->count() != 0)
                    continue;
                r->SSTabRes->setCurrentIndex(k - 1);
                for (const char* lista : {"tsRESARMNB", "tsRESARMFI", "tsRESARMESP"}) {
                    QComboBox* l = Lista(r, lista, k, p);
                    EXPECT_FALSE(l->isEnabled()) << l->objectName().toStdString();
                    QTest::keyClicks(l, QStringLiteral("8"));
                    EXPECT_EQ(l->currentText(), QString()) << l->objectName().toStdString();
                }
            }
        SaidasSao(m, r, false);
        EXPECT_TRUE(m->SAVEPRJ->isEnabled());
        EXPECT_FALSE(r->Motivos->isHidden());
        EXPECT_TRUE(r->Motivos->text().contains(QString::fromUtf8(c.motivo))) << r->Motivos->text().toStdString();
        // The reason names the position by its number as the engineer changes it.
        r->SSTabRes->setCurrentIndex(semBarras.left(1).toInt() - 1);
        Digita(r->findChild<QLineEdit*>(QStringLiteral("tsRESARMN") + semBarras), QStringLiteral("<i>"));
        EXPECT_TRUE(r->Motivos->text().contains(QStringLiteral("N<i> ("))) << r->Motivos->text().toStdString();
        QFile::remove(ent);
        const QByteArray antes = LeBytes(tabela);
        DisparaTodas(m, r);
        // The gate itself, reached by no button.
        EXPECT_EQ(ResultadosDoCalculo::Entregaveis(), nullptr);
        ImprimeRelatorio();
        GeraDadosCAD(ent);
        EXPECT_EQ(LeBytes(tabela), antes);
        EXPECT_FALSE(QFile::exists(ent));
        EXPECT_TRUE(PlataformaDoTeste().digitados.empty());
        FechaPrograma();
    }
    Relatorio::DefineApresentacao({});
}

// A count the calculation itself puts outside the limits is shown refused at once, and the window says why the
// outputs are off: the position, the value, the limit and what to do. Typed within the limits, it is accepted.
TEST(SaidasDosResultados, ValorDoProprioCalculoForaDosLimitesAparece)
{
    struct Caso {
        const char* codigo;
        const char* desnivel;
        const char* largura;
        const char* lance;
        const char* posicao; // the position refused
        const char* motivo;
        bool entrega; // once it is mended, the results may be handed in
    };
    const Caso casos[] = {
        {"001", "10", "5", "20", "11", "N1 (1º Lance): nº de barras 113, acima do máximo de 99.", true},
        {"001", "4", "1,2", "20", "11", "N1 (1º Lance): nº de barras 103, acima do máximo de 99.", true},
        {"000", "10", "5", "20", "12", "N2 (1º Lance): nº de barras 113, acima do máximo de 99.", false},
    };
    for (const QLocale& locale : {LocaleVirgula(), LocalePonto()})
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.codigo << " " << c.largura << " " << locale.name().toStdString());
            ComLocale l(locale);
            MDIMAIN* m = Principal();
            JanelaResultados* r = CalculaLance(c.codigo, c.desnivel, c.largura, c.lance);
            ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
            const int k = c.posicao[0] - '0', p = c.posicao[1] - '0';
            QComboBox* nb = Lista(r, "tsRESARMNB", k, p);
            EXPECT_TRUE(CaixaMarcada(nb));
            EXPECT_FALSE(CaixaMarcada(Lista(r, "tsRESARMESP", k, p)));
            SaidasSao(m, r, false);
            EXPECT_FALSE(m->SAVEPRJ->isEnabled());
            EXPECT_FALSE(r->Motivos->isHidden());
            EXPECT_TRUE(r->Motivos->text().contains(QString::fromUtf8(c.motivo))) << r->Motivos->text().toStdString();
            EXPECT_TRUE(r->Motivos->text().contains(QStringLiteral("escolha outra bitola")));
            if (!c.entrega) {
                EXPECT_TRUE(r->Motivos->text().contains(QStringLiteral("N1 (1º Lance), N3 (1º Lance) sem barras")))
                    << r->Motivos->text().toStdString();
            }

            Digita(nb, QStringLiteral("99"));
            EXPECT_FALSE(CaixaMarcada(nb));
            EXPECT_FALSE(r->Motivos->text().contains(QStringLiteral("nº de barras")));
            EXPECT_EQ(r->Motivos->isHidden(), c.entrega);
            EXPECT_EQ(m->PRINTPRJ->isEnabled(), c.entrega);
            EXPECT_TRUE(m->SAVEPRJ->isEnabled());
            FechaPrograma();
        }
}

// The window's reason for a refused count or spacing names the value and the limit it passes; an emptied one is named
// empty, with both limits, never below the least. In both decimal styles.
TEST(SaidasDosResultados, MotivoNomeiaOValorRecusado)
{
    struct Caso {
        const char* campo;
        const char* texto;
        const char* motivo; // 7,5 written in the decimal style in force
    };
    const Caso casos[] = {
        {"tsRESARMESP", "", "N2 (1º Lance): espaçamento vazio, limites de 7,5 a 30 cm."},
        {"tsRESARMESP", "5", "N2 (1º Lance): espaçamento 5 cm, abaixo do mínimo de 7,5 cm."},
        {"tsRESARMESP", "35", "N2 (1º Lance): espaçamento 35 cm, acima do máximo de 30 cm."},
        {"tsRESARMNB", "", "N2 (1º Lance): nº de barras vazio, limites de 1 a 99."},
        {"tsRESARMNB", "0", "N2 (1º Lance): nº de barras 0, abaixo do mínimo de 1."},
    };
    for (const QLocale& locale : {LocaleVirgula(), LocalePonto()}) {
        ComLocale l(locale);
        Principal();
        JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
        ASSERT_NE(r, nullptr);
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.campo << " \"" << c.texto << "\" " << locale.name().toStdString());
            QComboBox* lista = Lista(r, c.campo, 1, 2);
            const QString aceito = lista->currentText();
            Digita(lista, QString::fromLatin1(c.texto));
            const QStringList motivos = r->Motivos->text().split(u'\n');
            EXPECT_TRUE(motivos.contains(QString::fromUtf8(c.motivo).replace(
                QStringLiteral("7,5"), QStringLiteral("7") + locale.decimalPoint() + QStringLiteral("5"))))
                << r->Motivos->text().toStdString();
            Digita(lista, aceito);
            EXPECT_TRUE(r->Motivos->isHidden()) << r->Motivos->text().toStdString();
        }
        FechaPrograma();
    }
}

// The floating toolbox draws from the exchange file written before: its drawing commands follow the outputs, and
// type nothing while a value is refused; the editor, which draws what the engineer types, stays.
TEST(SaidasDosResultados, CaixaDeFerramentasSegueAsSaidas)
{
    ComLocale l(LocaleVirgula());
    AbreAutoCAD();
    MDIMAIN* m = Principal();
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    m->DETAIL->trigger();
    ASSERT_TRUE(Carregada<TOOLBAR>());
    TOOLBAR* t = Janela<TOOLBAR>();
    const QString aceito = Lista(r, "tsRESARMESP", 1, 1)->currentText();
    for (const QString& espacamento : {QStringLiteral("40"), aceito}) {
        SCOPED_TRACE(espacamento.toStdString());
        const bool recusado = espacamento != aceito;
        m->MostraFilha(r);
        Digita(Lista(r, "tsRESARMESP", 1, 1), espacamento);
        PlataformaDoTeste().digitados.clear();
        for (QToolButton* b : {t->Command2, t->Command3, t->Command4, t->Command7, t->Command12, t->Command6}) {
            EXPECT_EQ(b->isEnabled(), !recusado) << b->objectName().toStdString();
            b->click();
        }
        EXPECT_TRUE(t->Command5->isEnabled());
        EXPECT_EQ(DigitadosNoAutoCAD().size(), recusado ? 0 : 6) << DigitadosNoAutoCAD().join(u' ').toStdString();
    }
    FechaPrograma();
}

// The toolbox's drawing commands, each typing a word into the CAD platform.
std::vector<QToolButton*> Desenhos(const TOOLBAR* t)
{
    return {t->Command2, t->Command3, t->Command4, t->Command7, t->Command12, t->Command6};
}

// What the exchange file holds of the results window and of the settings in force: each position's number and bars,
// and the beams' width for the drawing.
bool ArquivoMostraAJanela(const JanelaResultados* r, const QString& codigo)
{
    QFile f(CaminhoDadosCAD());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList arquivo = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    bool igual = arquivo.value(38) == QString::number(TS_Cfg::Vigente("tsCFGBASVIGDES"));
    for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
        for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p) {
            QStringList janela;
            for (const char* campo : {"tsRESARMN", "tsRESARMNB", "tsRESARMFI", "tsRESARMESP", "tsRESARMCOMP"})
                janela << r->Texto(NomeDoCampo(campo, k, p)).replace(u',', u'.');
            igual = igual && LinhasDaPosicao(arquivo, codigo, k, p) == janela;
        }
    return igual;
}

// The drawings of the floating toolbox come from the exchange file the detailing wrote. After any accepted change of
// what that file holds (bars, a position's number, the beams' width for drawing), no drawing is typed, however it is
// asked for, and each says why, until the detailing writes the file again; a change the file does not hold (a support
// name), or a value back to the one the file holds, leaves them on. A new calculation or concept closes the toolbox
// with the results.
TEST(SaidasDosResultados, CaixaDeFerramentasNaoDesenhaArquivoAnteriorAUmaMudanca)
{
    struct Caso {
        const char* nome;
        std::function<void(JanelaResultados*)> muda;
        bool desenha; // the file still holds what the windows show
        bool fecha = false; // the results close, and the toolbox with them
        bool ponto = false; // typed with a decimal point
    };
    // Text typed into a box or list of the results window.
    const auto digita = [](const char* campo, int k, int p, const char* texto) {
        return [=](JanelaResultados* r) {
            Digita(r->findChild<QWidget*>(NomeDoCampo(campo, k, p)), QString::fromLatin1(texto));
        };
    };
    const Caso casos[] = {
        {"espaçamento aceito", digita("tsRESARMESP", 1, 1, "15"), false},
        {"espaçamento aceito com vírgula", digita("tsRESARMESP", 1, 1, "12,5"), false},
        {"espaçamento aceito com ponto", digita("tsRESARMESP", 1, 1, "12.5"), false, false, true},
        {"nº de barras aceito", digita("tsRESARMNB", 2, 3, "9"), false},
        {"outra bitola",
            [](JanelaResultados* r) {
                QComboBox* fi = Lista(r, "tsRESARMFI", 1, 2);
                ASSERT_GT(fi->count(), 1);
                EscolheBitola(fi, (fi->currentIndex() + 1) % fi->count());
            },
            false},
        {"número da posição", digita("tsRESARMN", 1, 1, "7"), false},
        {"base das vigas para desenho",
            [](JanelaResultados*) {
                ConfirmaAjustes({{"tsCFGBASVIGDES", QStringLiteral("20")}});
            },
            false},
        {"nome da viga de apoio", digita("tsRESREAMOMID", 1, 1, "V1"), true},
        {"espaçamento de volta ao do arquivo",
            [](JanelaResultados* r) {
                QComboBox* esp = Lista(r, "tsRESARMESP", 1, 1);
                const QString doArquivo = esp->currentText();
                Digita(esp, QStringLiteral("15"));
                Digita(esp, doArquivo);
            },
            true},
        {"novo cálculo", [](JanelaResultados*) { emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click(); }, false,
            true},
        {"outra concepção", [](JanelaResultados*) { AplicaConcepcao(QStringLiteral("030")); }, false, true},
    };
    const QString codigo = QStringLiteral("020");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ComLocale l(c.ponto ? LocalePonto() : LocaleVirgula());
        AbreAutoCAD();
        MDIMAIN* m = Principal();
        JanelaResultados* r = CalculaConcepcao(codigo);
        ASSERT_NE(r, nullptr);
        m->DETAIL->trigger();
        ASSERT_TRUE(Carregada<TOOLBAR>());
        TOOLBAR* t = Janela<TOOLBAR>();
        ASSERT_TRUE(ArquivoMostraAJanela(r, codigo));
        m->MostraFilha(r);
        c.muda(r);
        if (c.fecha) {
            EXPECT_FALSE(Carregada<TOOLBAR>());
            FechaPrograma();
            continue;
        }
        // Accepted: the outputs stay on, and the drawings follow at once, before the mouse moves.
        EXPECT_TRUE(m->DETAIL->isEnabled());
        EXPECT_EQ(ArquivoMostraAJanela(r, codigo), c.desenha);
        for (const QToolButton* b : Desenhos(t))
            EXPECT_EQ(b->isEnabled(), c.desenha) << b->objectName().toStdString();
        // Each drawing asked for, without the mouse passing over the toolbox first.
        PlataformaDoTeste().digitados.clear();
        for (QToolButton* b : Desenhos(t))
            b->click();
        EXPECT_EQ(DigitadosNoAutoCAD().size(), c.desenha ? 6 : 0) << DigitadosNoAutoCAD().join(u' ').toStdString();
        // The mouse over the toolbox: each drawing on, or off saying why.
        QEnterEvent entra(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(t, &entra);
        for (const QToolButton* b : Desenhos(t)) {
            EXPECT_EQ(b->isEnabled(), c.desenha) << b->objectName().toStdString();
            EXPECT_EQ(b->toolTip().contains(QStringLiteral("Use \"Detalhamento\" de novo")), !c.desenha)
                << b->toolTip().toStdString();
        }
        EXPECT_TRUE(t->Command5->isEnabled());
        // The detailing again: the file holds the window, and every drawing is typed.
        m->MostraFilha(r);
        m->DETAIL->trigger();
        EXPECT_TRUE(ArquivoMostraAJanela(r, codigo));
        PlataformaDoTeste().digitados.clear();
        for (QToolButton* b : Desenhos(t)) {
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
            EXPECT_FALSE(b->toolTip().contains(QLatin1Char('\n'))) << b->toolTip().toStdString();
            b->click();
        }
        EXPECT_EQ(DigitadosNoAutoCAD().size(), 6) << DigitadosNoAutoCAD().join(u' ').toStdString();
        FechaPrograma();
    }
}

// The drawings follow each change of what the exchange file holds as it is made, with no mouse over the toolbox: off,
// saying why, after a position's number or the beams' width for drawing changes, and on again when the value is put
// back; in both decimal styles.
TEST(SaidasDosResultados, CaixaDeFerramentasSegueCadaMudancaNaHora)
{
    struct Caso {
        const char* nome;
        std::function<QString(const JanelaResultados*)> valor; // as it is now
        std::function<void(JanelaResultados*, const QString&)> muda;
        const char* outro; // the changed value, a comma for the decimal separator
    };
    const QString numero = QStringLiteral("tsRESARMN21");
    const Caso casos[] = {
        {"número da posição", [&](const JanelaResultados* r) { return r->Texto(numero); },
            [&](JanelaResultados* r, const QString& v) { Digita(r->findChild<QLineEdit*>(numero), v); }, "41"},
        {"base das vigas para desenho",
            [](const JanelaResultados*) { return NumberBox::TextoDoNumero(TS_Cfg::Vigente("tsCFGBASVIGDES")); },
            [](JanelaResultados*, const QString& v) {
                ConfirmaAjustes({{"tsCFGBASVIGDES", v}});
            },
            "22,5"},
        // Back in front after the settings, the loads window leaves the results window's activation out.
        {"base das vigas para desenho, com as cargas na frente",
            [](const JanelaResultados*) { return NumberBox::TextoDoNumero(TS_Cfg::Vigente("tsCFGBASVIGDES")); },
            [](JanelaResultados*, const QString& v) {
                Janela<MDIMAIN>()->MostraFilha(Janela<ESTCARGAS>());
                ConfirmaAjustes({{"tsCFGBASVIGDES", v}});
            },
            "22,5"},
    };
    const QString codigo = QStringLiteral("020");
    for (const QLocale& locale : {LocaleVirgula(), LocalePonto()})
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nome << " " << locale.name().toStdString());
            ComLocale l(locale);
            AbreAutoCAD();
            MDIMAIN* m = Principal();
            JanelaResultados* r = CalculaConcepcao(codigo);
            ASSERT_NE(r, nullptr);
            const QString doArquivo = c.valor(r);
            m->DETAIL->trigger();
            ASSERT_TRUE(Carregada<TOOLBAR>());
            TOOLBAR* t = Janela<TOOLBAR>();
            for (const bool mudado : {true, false}) {
                SCOPED_TRACE(mudado ? "mudado" : "de volta");
                m->MostraFilha(r);
                c.muda(r, mudado ? QString::fromLatin1(c.outro).replace(u',', locale.decimalPoint()) : doArquivo);
                ASSERT_TRUE(Carregada<TOOLBAR>());
                EXPECT_TRUE(m->DETAIL->isEnabled());
                EXPECT_EQ(ArquivoMostraAJanela(r, codigo), !mudado);
                for (const QToolButton* b : Desenhos(t)) {
                    EXPECT_EQ(b->isEnabled(), !mudado) << b->objectName().toStdString();
                    EXPECT_EQ(b->toolTip().contains(QStringLiteral("Use \"Detalhamento\" de novo")), mudado)
                        << b->toolTip().toStdString();
                }
                EXPECT_TRUE(t->Command5->isEnabled());
            }
            FechaPrograma();
        }
}

// A support name is held to what the report's field takes as it is typed, and the box says so: printing never
// stops on a name too long.
TEST(SaidasDosResultados, NomeDoApoioCabeNoRelatorio)
{
    // Every report table gives a support name that width.
    for (const QString& nome : QDir(QStringLiteral(DIRETORIO_CONSTRUIDO)).entryList({QStringLiteral("RPT*.dbf")})) {
        DBFHandle h = DBFOpen(QFile::encodeName(QStringLiteral(DIRETORIO_CONSTRUIDO "/") + nome).constData(), "rb");
        ASSERT_NE(h, nullptr) << nome.toStdString();
        for (int i = 0; i < DBFGetFieldCount(h); ++i) {
            char campo[XBASE_FLDNAME_LEN_READ + 1] = {};
            int largura = 0;
            DBFGetFieldInfo(h, i, campo, &largura, nullptr);
            if (QRegularExpression(QStringLiteral("^ID[0-9]+$")).match(QString::fromLatin1(campo)).hasMatch()) {
                EXPECT_EQ(largura, TabelaRelatorio::TamanhoNomeApoio) << nome.toStdString() << " " << campo;
            }
        }
        DBFClose(h);
    }
    ComLocale l(LocaleVirgula());
    Relatorio::DefineApresentacao([](const QString&, QTextDocument&) {});
    const QString tabela = CopiaRelatorio(QStringLiteral("020"));
    MDIMAIN* m = Principal();
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    auto* apoio = r->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11"));
    const QString longo = QStringLiteral("Viga de apoio inferior do primeiro lance V1-A");
    ASSERT_EQ(longo.size(), 45);
    apoio->setFocus();
    QTest::keyClicks(apoio, longo);
    EXPECT_EQ(apoio->text(), longo.left(TabelaRelatorio::TamanhoNomeApoio));
    EXPECT_TRUE(apoio->toolTip().contains(QStringLiteral("40 caracteres"))) << apoio->toolTip().toStdString();
    m->PRINTPRJ->trigger();
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    EXPECT_EQ(LeComShapelib(tabela).linhas.value(0).value(QStringLiteral("ID1")),
        longo.left(TabelaRelatorio::TamanhoNomeApoio).toLatin1());
    FechaPrograma();
    Relatorio::DefineApresentacao({});
}

} // namespace
