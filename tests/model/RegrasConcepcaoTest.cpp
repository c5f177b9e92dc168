#include "model/TS_OBJ.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using TS_OBJ::NumeroIdsReaMom;
using TS_OBJ::NumeroLances;
using TS_OBJ::NumeroPosicoesArmadura;
using TS_OBJ::NumeroValoresReaMom;

TEST(RegrasConcepcao, ContagensDosDezoitoEsquemasParaEscadaERampa)
{
    struct Caso {
        const char* esquema;
        int linhas;
        std::vector<int> valores, ids, posicoes;
    };
    const Caso casos[] = {
        {"00", 1, {3}, {2}, {3}},
        {"01", 1, {3}, {2}, {3}},
        {"03", 1, {3}, {2}, {3}},
        {"11", 1, {3}, {2}, {3}},
        {"13", 1, {3}, {2}, {3}},
        {"02", 1, {6}, {4}, {3}},
        {"12", 1, {6}, {4}, {3}},
        {"10", 1, {4}, {2}, {3}},
        {"20", 2, {4, 4}, {2, 2}, {3, 3}},
        {"21", 2, {4, 4}, {2, 2}, {3, 3}},
        {"30", 3, {4, 4, 4}, {2, 2, 2}, {3, 3, 3}},
        {"31", 3, {4, 4, 4}, {2, 2, 2}, {3, 3, 3}},
        {"32", 3, {4, 3, 4}, {2, 1, 2}, {3, 3, 3}},
        {"40", 4, {4, 4, 4, 4}, {2, 2, 2, 2}, {3, 3, 3, 3}},
        {"41", 4, {4, 4, 3, 4}, {2, 2, 1, 2}, {3, 3, 3, 3}},
        {"50", 3, {4, 3, 4}, {2, 2, 2}, {3, 2, 3}},
        {"51", 3, {4, 3, 4}, {2, 1, 2}, {3, 2, 3}},
        {"52", 3, {3, 4, 3}, {1, 2, 1}, {3, 2, 3}},
    };
    for (const Caso& c : casos) {
        for (const char* tipo : {"0", "1"}) {
            const QString codigo = QString::fromLatin1(tipo) + QString::fromLatin1(c.esquema);
            SCOPED_TRACE(codigo.toStdString());
            EXPECT_EQ(NumeroLances(codigo), c.linhas);
            EXPECT_EQ(TS_OBJ::NomeFormResultados(codigo), QStringLiteral("ESTx") + c.esquema);
            for (int k = 1; k <= c.linhas; ++k) {
                EXPECT_EQ(NumeroValoresReaMom(codigo, k), c.valores[k - 1]) << "linha " << k;
                EXPECT_EQ(NumeroIdsReaMom(codigo, k), c.ids[k - 1]) << "linha " << k;
                EXPECT_EQ(NumeroPosicoesArmadura(codigo, k), c.posicoes[k - 1]) << "linha " << k;
            }
        }
    }
}

TEST(RegrasConcepcao, CodigosForaDosConceitosELinhasForaDaFaixa)
{
    struct Caso {
        const char* codigo;
        int lances;
    };
    for (const Caso& c : {Caso {"033", 3}, Caso {"022", 0}, Caso {"019", 1}, Caso {"004", 1}, Caso {"042", 0},
             Caso {"053", 0}, Caso {"060", 0}}) {
        EXPECT_EQ(NumeroLances(c.codigo), c.lances) << c.codigo;
        EXPECT_TRUE(TS_OBJ::NomeFormResultados(c.codigo).isEmpty()) << c.codigo;
    }
    for (const char* codigo : {"032", "041", "050", "051", "052"})
        for (int linha : {0, 5}) {
            EXPECT_EQ(NumeroValoresReaMom(codigo, linha), 4) << codigo << " " << linha;
            EXPECT_EQ(NumeroIdsReaMom(codigo, linha), 2) << codigo << " " << linha;
            EXPECT_EQ(NumeroPosicoesArmadura(codigo, linha), 3) << codigo << " " << linha;
        }
}

} // namespace
