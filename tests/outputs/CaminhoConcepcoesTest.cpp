#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/MDIMAIN.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Every kind of concept, stair and ramp, through the real windows: the results window
// holds every field its scheme writes, row by row.
TEST(CaminhoConcepcoes, CadaConcepcaoChegaAosResultados)
{
    ComLocale l(LocaleVirgula());
    for (const char* codigo : {"000", "001", "002", "003", "010", "011", "012", "013", "100", "113", "021", "121",
             "030", "131", "032", "040", "141", "050", "151", "052", "020", "120"}) {
        SCOPED_TRACE(codigo);
        ESTGEOMET* g = AplicaConcepcao(QString::fromLatin1(codigo));
        MDIMAIN* m = Janela<MDIMAIN>();
        ASSERT_EQ(ModeloEscada.CodigoConcepcao, QString::fromLatin1(codigo));
        g->tsGEOLVT->setText(QStringLiteral("1,6"));
        g->tsGEOLX->setText(QStringLiteral("1,2"));
        emit g->ButtonObrigToCompl->Click();
        const int lances = TS_OBJ::NumeroLances(QString::fromLatin1(codigo));
        const int colunas = codigo[1] == '5' ? 2 : lances;
        for (int k = 1; k <= colunas; ++k)
            g->tsGEODEFGEOLY[k]->setText(colunas == 1 ? QStringLiteral("3,6") : QStringLiteral("3"));
        if (codigo[1] == '5')
            g->tsGEOSL->setText(QStringLiteral("0,3"));
        emit g->ButtonComplToGeo->Click();
        emit g->ButtonGeoToCargas->Click();
        ESTCARGAS* w = Janela<ESTCARGAS>();
        ASSERT_EQ(m->FilhaAtiva(), w) << (Roteiro().caixas.empty() ? "" : Roteiro().caixas.back().texto.toStdString());
        w->tsCGAK->setFocus();
        w->tsCGAK->setText(QStringLiteral("300"));
        emit w->ButtonCargasToResult->Click();
        JanelaResultados* r = FormResultadosCarregada(QString::fromLatin1(codigo));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(m->FilhaAtiva(), r);
        EXPECT_EQ(r->windowTitle(), Janela<ESTCONCEP>()->TS_TIPO_TEXTO);
        EXPECT_EQ(r->ButtonResPrint->EstadoBotaoImagem, QStringLiteral("WAIT"));
        // The first and the last value and bar position of every row.
        for (int k = 1; k <= lances; ++k) {
            const int posicoes = TS_OBJ::NumeroPosicoesArmadura(QString::fromLatin1(codigo), qint16(k));
            for (const char* campo : {"tsRESREAMOMVAL", "tsRESARMAS", "tsRESARMNB", "tsRESARMESP", "tsRESARMCOMP"})
                for (int n : {1, campo[5] == 'R' ? 3 : posicoes}) {
                    const QString nome = QString::fromLatin1(campo) + QString::number(k) + QString::number(n);
                    EXPECT_FALSE(r->Texto(nome).isEmpty()) << nome.toStdString();
                }
        }
        Descarrega<MDIMAIN>();
        Janelas::DescarregaTodas();
    }
}

} // namespace
