#include "analysis/core/ElementoPlaca.h"

#include "analysis/Escadas.h"
#include "comum/Ambiente.h"

#include <gtest/gtest.h>

namespace {

const int Sim = Mensagens::Sim;

// Flight f 2.40 x 1.60 on a landing of 1.20, stair 1.20 wide: span ratio 0.5.
void Prepara(int f, float HM = 0.2242f, float LH = 2.4f)
{
    Escada("031");
    Lance(f, LH, 1.6f, 1.2f, HM);
}

struct Resultado {
    bool continua;
    float meia;
    int resposta;
};

Resultado Executa(FolhaMemoria& folha, const Placa& placa, const char* carga, std::initializer_list<int> respostas = {})
{
    Roteiro().caixas.clear();
    Roteiro().respostas = respostas;
    EtapasElemento e(folha, QString::fromLatin1(carga));
    float meia = -1;
    const bool continua = CalculaPlaca(e, placa, &meia);
    return {continua, meia, e.Resposta()};
}

QString Campo(const char* prefixo, int k, int n)
{
    return QLatin1String(prefixo) + QString::number(k) + QString::number(n);
}

TEST(ElementoPlaca, FormasDaPlaca)
{
    ComLocale l(LocaleVirgula());
    struct Caso {
        const char* nome;
        Placa placa;
        const char* carga;
        QStringList valores; // values 1 to 4 as shown
        float meia;
    };
    const Caso casos[] = {
        {"quatro valores", {3, 3}, "500", {"168", "384", "84,71", "55,6"}, 168},
        {"três valores", {2, 2, true}, "500", {"384", "84,71", "55,6", "x"}, 168},
        // R1/2 = 238.896: kept as two decimals.
        {"três valores, meia carga arredondada", {4, 1, true}, "711", {"546,05", "120,45", "79,06", "x"}, 238.9f},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int k = caso.placa.k, f = caso.placa.f;
        Prepara(f);
        FolhaMemoria folha;
        folha.DefineTexto(Campo("tsRESREAMOMVAL", k, 4), "x");
        folha.escritas.clear();
        const Resultado r = Executa(folha, caso.placa, caso.carga);
        EXPECT_TRUE(r.continua);
        EXPECT_EQ(r.resposta, 0);
        EXPECT_EQ(r.meia, caso.meia);
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(folha.Texto(Campo("tsRESREAMOMVAL", k, j)), caso.valores[j - 1]) << j;
        // The width length in position 1 and the strip's long and short bars in 2 and 3.
        EXPECT_EQ(folha.Texto(Campo("tsRESARMCOMP", k, 1)), QStringLiteral("120"));
        EXPECT_EQ(folha.Texto(Campo("tsRESARMCOMP", k, 2)), QStringLiteral("491"));
        EXPECT_EQ(folha.Texto(Campo("tsRESARMCOMP", k, 3)), QStringLiteral("218"));
        // Area 3 repeats area 2, and so do its lists.
        EXPECT_EQ(folha.Texto(Campo("tsRESARMAS", k, 3)), folha.Texto(Campo("tsRESARMAS", k, 2)));
        for (const char* lista : {"tsRESARMNB", "tsRESARMFI", "tsRESARMESP"}) {
            EXPECT_EQ(folha.listas.value(Campo(lista, k, 3)), folha.listas.value(Campo(lista, k, 2))) << lista;
            EXPECT_EQ(folha.Texto(Campo(lista, k, 3)), folha.Texto(Campo(lista, k, 2))) << lista;
        }
        // Position 1 counted along the 2.88 m flight, position 2 across the 1.20 m width.
        if (QLatin1String(caso.carga) == QLatin1String("500")) {
            EXPECT_EQ(folha.Texto(Campo("tsRESARMAS", k, 1)), QStringLiteral("3,36"));
            EXPECT_EQ(folha.listas.value(Campo("tsRESARMNB", k, 1)).join(' '), QStringLiteral("40 25 16"));
            EXPECT_EQ(folha.listas.value(Campo("tsRESARMNB", k, 2)).join(' '), QStringLiteral("17 11 7"));
        }
        // Only row k, values first, the width length last; value 4 untouched in the three-value form.
        QStringList ordem;
        for (int j = 1; j <= (caso.placa.tresValores ? 3 : 4); ++j)
            ordem << Campo("tsRESREAMOMVAL", k, j);
        for (int p : {1, 2, 3})
            ordem << Campo("tsRESARMAS", k, p);
        for (int p : {2, 3, 1})
            ordem << Campo("tsRESARMCOMP", k, p);
        EXPECT_EQ(Escritos(folha), ordem);
    }
}

// Yes on a plate: its values only; No: the thickness as entered designs the steel.
TEST(ElementoPlaca, PerguntaDaPlaca)
{
    ComLocale l(LocalePonto());
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim);
        Prepara(2, 0.07f);
        FolhaMemoria folha;
        const Resultado r = Executa(folha, {2, 2, true}, "500", {sim ? Sim : Mensagens::Nao});
        EXPECT_EQ(r.continua, !sim);
        EXPECT_EQ(r.resposta, sim ? Sim : Mensagens::Nao);
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].texto, Pergunta(2));
        EXPECT_EQ(r.meia, 168.0f);
        EXPECT_EQ(Escritos(folha).size(), sim ? 3 : 9);
        if (!sim) {
            EXPECT_EQ(ModeloEscada.HM[2], 0.07f);
        }
    }
}

// A flight of no horizontal length: the plate's coefficients give zeros, never NaN or infinity.
TEST(ElementoPlaca, VaoNulo)
{
    ComLocale l(LocalePonto());
    Prepara(1, 0.13f, 0);
    FolhaMemoria folha;
    const Resultado r = Executa(folha, {1, 1}, "500");
    EXPECT_TRUE(r.continua);
    EXPECT_EQ(r.meia, 0.0f);
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(folha.Texto(Campo("tsRESREAMOMVAL", 1, j)), QStringLiteral("0")) << j;
    for (auto it = folha.textos.begin(); it != folha.textos.end(); ++it) {
        EXPECT_FALSE(it.value().contains("nan", Qt::CaseInsensitive)) << it.key().toStdString();
        EXPECT_FALSE(it.value().contains("inf", Qt::CaseInsensitive)) << it.key().toStdString();
    }
}

} // namespace
