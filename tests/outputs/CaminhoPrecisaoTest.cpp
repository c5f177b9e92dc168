#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/MDIMAIN.h"

#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>
#include <vector>

namespace {

// Numbers held in single precision, through the real windows: each shows the reading of its own
// precision, to the last printed decimal. The load is the self weight alone.
TEST(CaminhoPrecisao, ValoresComAPrecisaoDaParte)
{
    ComLocale l(LocaleVirgula());
    struct Caso {
        const char* precisao;
        const char* codigo;
        const char *lvt, *lx, *ei; // ei: the initial riser, nullptr for the settings' own
        std::vector<const char*> comprimentos;
        std::vector<std::pair<const char*, const char*>> esperados; // geometry boxes or results fields
        bool calcula;
    };
    const Caso casos[] = {
        // The share of the total rise of flight 1 follows the length of flight 2; the two boxes
        // summed would give 16.14 cm and 5 steps.
        {"comprimento do 2º lance do L: a caixa em dupla precisão mais a largura do modelo em precisão simples", "021",
            "1,5", "1,54", "14", {"2,53", "0,85"}, {{"tsGEOCALE1", "20,18"}, {"tsGEOCALN1", "4"}}, false},
        // hm 21.7 cm, q 344.03, M 54.91: As = 3.25499988, which its 7 digits read 3.255.
        {"área de CalculaAs em precisão simples", "011", "1,52", "1,13", nullptr, {"1,95"},
            {{"tsGEOCALHM1", "21,7"}, {"tsRESARMAS11", "3,26"}, {"tsRESARMAS13", "3,26"}}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.precisao);
        ESTGEOMET* g = AplicaConcepcao(QString::fromLatin1(c.codigo));
        g->tsGEOLVT->setText(QString::fromLatin1(c.lvt));
        g->tsGEOLX->setText(QString::fromLatin1(c.lx));
        if (c.ei)
            g->tsGEOEI->setText(QString::fromLatin1(c.ei));
        emit g->ButtonObrigToCompl->Click();
        for (size_t k = 0; k < c.comprimentos.size(); ++k)
            g->tsGEODEFGEOLY[k + 1]->setText(QString::fromLatin1(c.comprimentos[k]));
        emit g->ButtonComplToGeo->Click();
        ASSERT_FALSE(g->FrameGeo->isHidden());
        JanelaResultados* r = nullptr;
        if (c.calcula) {
            emit g->ButtonGeoToCargas->Click();
            emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
            r = FormResultadosCarregada(QString::fromLatin1(c.codigo));
            ASSERT_NE(r, nullptr);
        }
        for (const auto& [campo, texto] : c.esperados) {
            const QString nome = QString::fromLatin1(campo);
            const QString obtido
                = nome.startsWith(QLatin1String("tsGEO")) ? g->findChild<QLineEdit*>(nome)->text() : r->Texto(nome);
            EXPECT_EQ(obtido.toStdString(), std::string(texto)) << campo;
        }
        FechaPrograma();
    }
}

} // namespace
