#include "PlataformaAberta.h"
#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/ui/BotaoImagem.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "outputs/Relatorios.h"
#include "outputs/ui/JanelaResultados.h"
#include "outputs/ui/Relatorio.h"
#include "platform/DiretorioPrograma.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QDir>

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

} // namespace
