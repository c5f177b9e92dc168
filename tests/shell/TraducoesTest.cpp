#include "comum/Ambiente.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "platform/ui/MensagensQt.h"
#include "shell/ui/MDIMAIN.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Reads the buttons of the first modal dialog that opens, and closes every one with Escape's answer from the
// event loop: a test never waits on a dialog.
class LeitorDeDialogo {
public:
    QStringList botoes;

    LeitorDeDialogo()
    {
        vigia.setInterval(20);
        QObject::connect(&vigia, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            for (const QAbstractButton* b : d->findChildren<QAbstractButton*>())
                if (!lido && b->isVisible() && !b->text().isEmpty())
                    botoes << b->text().remove(QLatin1Char('&'));
            lido = true;
            d->reject();
        });
        vigia.start();
    }

private:
    QTimer vigia;
    bool lido = false;
};

// The thickness question is Qt's own box, with Qt's buttons in Portuguese; Escape answers No.
TEST(Traducoes, PerguntaDaEspessuraEmSimENao)
{
    ESTCARGAS* cargas = EntraNasCargas();
    Mensagens::Instala(std::make_unique<MensagensQt>());
    // A minimum thickness above the slab's: the question is asked whatever the moment.
    ParametrosCalculo.AlturaMin = 60;
    LeitorDeDialogo leitor;
    emit cargas->ButtonCargasToResult->Click();
    EXPECT_EQ(leitor.botoes, (QStringList {"Sim", "Não"}));
}

// Closing a project with unsaved work: Sim, Não and Cancelar; Escape cancels and the window stays.
TEST(Traducoes, PerguntaDeSalvarEmSimNaoECancelar)
{
    EntraNasCargas();
    Mensagens::Instala(std::make_unique<MensagensQt>());
    LeitorDeDialogo leitor;
    Janela<MDIMAIN>()->close();
    EXPECT_EQ(leitor.botoes, (QStringList {"Sim", "Não", "Cancelar"}));
    EXPECT_TRUE(Carregada<MDIMAIN>());
}

TEST(Traducoes, ConfiguracaoDaImpressoraEmPortugues)
{
    MDIMAIN* m = Principal();
    LeitorDeDialogo leitor;
    m->PRINTCFG->trigger();
    for (const char* botao : {"Imprimir", "Cancelar"})
        EXPECT_TRUE(leitor.botoes.contains(QString::fromUtf8(botao)))
            << botao << " in " << leitor.botoes.join(QLatin1Char('|')).toStdString();
}

} // namespace
