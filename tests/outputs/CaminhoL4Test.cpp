#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/ESTx20.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

TEST(CaminhoL4, DoConceitoAosResultados)
{
    ComLocale l(LocaleVirgula());
    ESTCARGAS* w = EntraNasCargas();
    for (auto [caixa, texto] : {std::pair {w->tsCGAJ, "100"}, {w->tsCGAK, "300"}}) {
        caixa->setFocus();
        caixa->setText(QString::fromLatin1(texto));
    }
    emit w->ButtonCargasToResult->Click();
    auto* r = dynamic_cast<ESTx20*>(FormResultadosCarregada(QStringLiteral("020")));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(Roteiro().caixas.empty()); // the typed thickness is enough
    EXPECT_EQ(Janela<MDIMAIN>()->FilhaAtiva(), r);
    // q 738.02; flight 1: LH 1.8, L 2.238; flight 2: LH 2.0, L 2.482; landing 1.2; H 0.08.
    const char* esperados[][2] = {
        {"tsRESREAMOMVAL11", "885,62"},
        {"tsRESREAMOMVAL12", "1651,73"},
        {"tsRESREAMOMVAL13", "168,16"},
        {"tsRESREAMOMVAL14", "298,9"},
        {"tsRESARMAS11", "2,28"},
        {"tsRESARMAS13", "0,9"},
        {"tsRESARMNB11", "7"},
        {"tsRESARMFI11", "8"},
        {"tsRESARMESP11", "20"},
        {"tsRESARMNB13", "13"},
        {"tsRESARMCOMP11", "418"},
        {"tsRESARMCOMP12", "195"},
        {"tsRESARMCOMP13", "120"},
        {"tsRESREAMOMVAL21", "885,62"},
        {"tsRESREAMOMVAL22", "1831,85"},
        {"tsRESREAMOMVAL23", "207,6"},
        {"tsRESREAMOMVAL24", "369,01"},
        {"tsRESARMAS21", "2,3"},
        {"tsRESARMNB23", "14"},
        {"tsRESARMCOMP21", "442"},
        {"tsRESARMCOMP22", "203"},
        {"tsRESARMCOMP23", "120"},
    };
    for (const auto& [campo, texto] : esperados)
        EXPECT_EQ(r->Texto(QString::fromLatin1(campo)), QString::fromLatin1(texto)) << campo;

    // Another gauge for position 1 of flight 1 changes the steel of the quantities.
    r->SSTabRes->setCurrentIndex(2);
    const QString aco = r->Texto(QStringLiteral("tsLANCONFETOT"));
    EXPECT_NE(aco, QStringLiteral("0"));
    EXPECT_FALSE(r->Texto(QStringLiteral("tsLANCONCONTOT")).isEmpty());
    r->SSTabRes->setCurrentIndex(0);
    QComboBox* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
    ASSERT_EQ(fi->count(), 3);
    fi->setCurrentIndex(0);
    emit fi->activated(0);
    EXPECT_EQ(r->Texto(QStringLiteral("tsRESARMNB11")), QStringLiteral("17"));
    EXPECT_EQ(r->Texto(QStringLiteral("tsRESARMESP11")), QStringLiteral("7,5"));
    r->SSTabRes->setCurrentIndex(2);
    EXPECT_NE(r->Texto(QStringLiteral("tsLANCONFETOT")), aco);
}

} // namespace
