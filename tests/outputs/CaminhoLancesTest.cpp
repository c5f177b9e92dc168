#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Every single flight and the L stair on three beams, stair and ramp, through the real windows:
// its results window holds every field its scheme writes.
TEST(CaminhoLances, CadaLanceUnicoChegaAosResultados)
{
    ComLocale l(LocaleVirgula());
    for (const char* codigo : {"000", "001", "002", "003", "010", "011", "012", "013", "100", "113", "021", "121"}) {
        SCOPED_TRACE(codigo);
        MDIMAIN* m = Principal();
        m->buttontoolnewClick();
        ESTCONCEP* c = Janela<ESTCONCEP>();
        c->tsCONESTTIP1->setCurrentIndex(codigo[0] - '0');
        c->tsCONESTTIP2->setCurrentIndex(codigo[1] - '0');
        c->tsCONESTTIP3->setCurrentIndex(codigo[2] - '0');
        c->ButtonConcepToObrigClick();
        ASSERT_EQ(ModeloEscada.CodigoConcepcao, QString::fromLatin1(codigo));
        ESTGEOMET* g = Janela<ESTGEOMET>();
        g->tsGEOLVT->setText(QStringLiteral("1,6"));
        g->tsGEOLX->setText(QStringLiteral("1,2"));
        emit g->ButtonObrigToCompl->Click();
        g->tsGEODEFGEOLY[1]->setText(QStringLiteral("3,6"));
        const bool emL = codigo[1] == '2';
        if (emL)
            g->tsGEODEFGEOLY[2]->setText(QStringLiteral("2"));
        emit g->ButtonComplToGeo->Click();
        emit g->ButtonGeoToCargas->Click();
        ESTCARGAS* w = Janela<ESTCARGAS>();
        ASSERT_EQ(m->FilhaAtiva(), w);
        w->tsCGAK->setFocus();
        w->tsCGAK->setText(QStringLiteral("300"));
        emit w->ButtonCargasToResult->Click();
        JanelaResultados* r = FormResultadosCarregada(QString::fromLatin1(codigo));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(m->FilhaAtiva(), r);
        EXPECT_EQ(r->windowTitle(), c->TS_TIPO_TEXTO);
        EXPECT_EQ(r->ButtonResPrint->EstadoBotaoImagem, QStringLiteral("WAIT"));
        for (int k = 1; k <= (emL ? 2 : 1); ++k)
            for (const char* campo : {"tsRESREAMOMVAL", "tsRESARMAS", "tsRESARMNB", "tsRESARMESP", "tsRESARMCOMP"})
                for (int n : {1, 3}) {
                    const QString nome = QString::fromLatin1(campo) + QString::number(k) + QString::number(n);
                    EXPECT_FALSE(r->Texto(nome).isEmpty()) << nome.toStdString();
                }
        Janelas::DescarregaTodas();
    }
}

} // namespace
