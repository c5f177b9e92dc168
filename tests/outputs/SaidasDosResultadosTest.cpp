#include "Entregues.h"
#include "PlataformaAberta.h"
#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "outputs/Relatorios.h"
#include "outputs/ui/JanelaResultados.h"
#include "outputs/ui/Relatorio.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>
#include <gtest/gtest.h>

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
        {"seção insuficiente, Não",
            [] {
                ESTGEOMET* g = AplicaConcepcao(QStringLiteral("000"));
                g->tsGEOLVT->setText(QStringLiteral("2,4"));
                g->tsGEOLX->setText(QStringLiteral("1,2"));
                emit g->ButtonObrigToCompl->Click();
                g->tsGEODEFGEOLY[1]->setText(QStringLiteral("6"));
                emit g->ButtonComplToGeo->Click();
                emit g->ButtonGeoToCargas->Click();
                ESTCARGAS* w = Janela<ESTCARGAS>();
                for (QLineEdit* carga : {w->tsCGAJ, w->tsCGAK, w->tsCGAL})
                    Digita(carga, QStringLiteral("999"));
                Roteiro().respostas = {Mensagens::Nao};
                emit w->ButtonCargasToResult->Click();
                return FormResultadosCarregada(QStringLiteral("000"));
            },
            "não resiste ao momento"},
        {"nenhuma bitola nos limites",
            [] {
                ConfirmaAjustes({{"tsCFGESPMINAS", QStringLiteral("7,6")}, {"tsCFGESPMAXAS", QStringLiteral("7,9")}});
                return CalculaConcepcao(QStringLiteral("020"));
            },
            "nenhuma bitola"},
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
        EXPECT_EQ(LeBytes(tabela), antes);
        EXPECT_FALSE(QFile::exists(ent));
        FechaPrograma();
    }
    Relatorio::DefineApresentacao({});
}

} // namespace
