#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/MDIMAIN.h"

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
        JanelaResultados* r = CalculaConcepcao(QString::fromLatin1(codigo));
        MDIMAIN* m = Janela<MDIMAIN>();
        ASSERT_EQ(ModeloEscada.CodigoConcepcao, QString::fromLatin1(codigo));
        ASSERT_NE(r, nullptr) << (Roteiro().caixas.empty() ? "" : Roteiro().caixas.back().texto.toStdString());
        const int lances = TS_OBJ::NumeroLances(QString::fromLatin1(codigo));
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
