#include "platform/ui/Janelas.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

int cargas = 0;
int descargas = 0;

class JanelaDeTeste : public QWidget, public Carregavel {
public:
    JanelaDeTeste() { caixa->setObjectName(QStringLiteral("tsCAIXA")); }
    QLineEdit* caixa = new QLineEdit(this);
    void Form_Load() override
    {
        ++cargas;
        // Reaching itself while loading finds the window being loaded.
        EXPECT_EQ(Janela<JanelaDeTeste>(), this);
    }
    void Form_Unload() override
    {
        ++descargas;
        Descarrega<JanelaDeTeste>(); // unloading again while going: nothing
    }
};

void destroiPendentes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Janelas, AlcancarCarregaOcultaEDescarregarDestroi)
{
    cargas = descargas = 0;
    EXPECT_FALSE(Carregada<JanelaDeTeste>());
    Descarrega<JanelaDeTeste>(); // not loaded: nothing
    EXPECT_EQ(descargas, 0);

    JanelaDeTeste* janela = Janela<JanelaDeTeste>();
    EXPECT_TRUE(Carregada<JanelaDeTeste>());
    EXPECT_TRUE(janela->isHidden());
    EXPECT_EQ(Janela<JanelaDeTeste>(), janela);
    EXPECT_EQ(cargas, 1);

    QPointer<QLineEdit> vinculo = janela->caixa;
    Descarrega<JanelaDeTeste>();
    EXPECT_EQ(descargas, 1);
    EXPECT_FALSE(Carregada<JanelaDeTeste>());
    destroiPendentes();
    EXPECT_TRUE(vinculo.isNull()); // a kept reference reads as absent

    // Reached again: a fresh window, loaded again.
    EXPECT_NE(Janela<JanelaDeTeste>()->caixa, nullptr);
    EXPECT_EQ(cargas, 2);
    Descarrega<JanelaDeTeste>();
    destroiPendentes();
}

} // namespace
