#include "analysis/core/Bitolas.h"

#include "analysis/FolhaMemoria.h"
#include "comum/Ambiente.h"
#include "comum/Parametros.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
QStringList Lista(std::initializer_list<const char*> itens)
{
    QStringList l;
    for (const char* i : itens)
        l << QString::fromUtf8(i);
    return l;
}

TEST(Bitolas, BitolaPolegada_LinhaDaTabelaOuNada)
{
    const struct {
        int i;
        float diametro;
        const char* designacao;
    } casos[] = {{1, 0.32f, "1/8"}, {3, 0.63f, "1/4"}, {10, 2.5f, "1"}, {12, 4.0f, "1.1/2"},
        // Outside the table: the previous row stays.
        {0, 0.5f, "3/16"}, {13, 0.5f, "3/16"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.i);
        float diametro = 0.5f;
        QString designacao = QStringLiteral("3/16");
        Bitolas::BitolaPolegada(c.i, diametro, designacao);
        EXPECT_EQ(diametro, c.diametro);
        EXPECT_EQ(designacao, QString::fromLatin1(c.designacao));
    }
    for (const Bitolas::Bitola& b : Bitolas::TabelaBitolas)
        EXPECT_EQ(NumberBox::ValorNumerico(b.Milimetro, 2), NumberBox::ValorNumerico(float(10 * b.Diametro), 2));
}

TEST(Bitolas, CalculaNumeroBarras_ContaAoMenosAAreaMinima)
{
    struct Caso {
        const char* nome;
        double A;
        float hm;
        float fi;
        int esperado;
    };
    const Caso casos[] = {
        {"2,25 bitola 1", 2.25, 0.15f, 0.32f, 28},
        {"2,25 bitola 2", 2.25, 0.15f, 0.5f, 12},
        {"2,25 bitola 3", 2.25, 0.15f, 0.63f, 8},
        {"2,25 bitola 4", 2.25, 0.15f, 0.8f, 5},
        {"2,25 bitola 5", 2.25, 0.15f, 1.0f, 3},
        // Below the minimum area on the mean thickness in cm (2.25): counted for the minimum.
        {"0,9 conta a minima", 0.9, 0.15f, 0.5f, 12},
        {"minima de hm 0,20", 0.9, 0.20f, 0.63f, 10},
        {"3,40 bitola 3", 3.40, 0.15f, 0.63f, 11},
        {"area nula", 0, 0.15f, 0.5f, 0},
        {"area negativa", -1, 0.15f, 0.5f, 0},
        // More bars than an int counts: as many as it holds, never a negative count.
        {"area enorme", 1e300, 0.15f, 0.32f, std::numeric_limits<int>::max() - 1},
    };
    ParametrosDeExemplo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Bitolas::CalculaNumeroBarras(c.A, c.hm, 120, c.fi), c.esperado);
    }
    // On the typed slab thickness, 20 cm: the minimum is 3.0 whatever hm.
    ParametrosCalculo.AsMinHm = false;
    ModeloEscada.H = 0.2f;
    EXPECT_EQ(Bitolas::CalculaNumeroBarras(0.9, 0.10f, 120, 0.63f), 10);
}

TEST(Bitolas, EspacamentoArredondado_CortaAoMultiplo)
{
    const struct {
        int n;
        float esperado;
    } casos[] = {{8, 10}, {6, 15}, {7, 12.5f}, {11, 7.5f}, {12, 7.5f}, {28, 2.5f}, {3, 32.5f}, {0, 0}, {-2, 0}};
    ParametrosDeExemplo();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Bitolas::EspacamentoArredondado(c.n), c.esperado);
    }
    // No multiple: no spacing instead of a division by zero.
    ParametrosCalculo.EspMultiplo = 0;
    EXPECT_EQ(Bitolas::EspacamentoArredondado(8), 0);
}

TEST(Bitolas, ArredondaAcima_EspacosSobreOComprimento)
{
    struct Caso {
        const char* nome;
        float s;
        int padrao;
        double W;
        int esperado;
    };
    const Caso casos[] = {
        {"quociente inteiro", 7.5f, 12, 120, 16},
        // LX 1.20 m in single precision is 120.0000076 cm: still a whole 16.
        {"largura do modelo", 7.5f, 12, 1.2f * 100, 16},
        {"com resto", 12.5f, 7, 120, 10},
        {"inteiro abaixo de 3", 25, 4, 50, 3},
        {"resto sem piso", 30, 4, 50, 2},
        {"um espaco", 60, 2, 50, 1},
        {"sem espacamento usa o padrao", 0, 5, 120, 5},
        {"padrao abaixo de 3", 0, 1, 120, 3},
        {"espacamento minusculo", 1e-30f, 5, 120, std::numeric_limits<int>::max() - 2},
        {"comprimento enorme", 7.5f, 5, 1e300, std::numeric_limits<int>::max() - 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Bitolas::ArredondaAcima(c.s, c.padrao, c.W), c.esperado);
    }
}

TEST(Bitolas, AdicionaArranjoBarras_SoDentroDosLimites)
{
    struct Caso {
        float s;
        double A;
        bool adicionado;
        bool desabilitado;
    };
    const Caso casos[] = {
        {7.5f, 2.25, true, false},
        {30, 2.25, true, false},
        {5, 2.25, false, false},
        {32.5f, 2.25, false, false},
        {10, 0, false, true},
        {32.5f, 0, false, false},
    };
    ParametrosDeExemplo();
    const Bitolas::ListasPosicao listas = Bitolas::Listas(2, 3);
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " A " << c.A);
        FolhaMemoria folha;
        Bitolas::AdicionaArranjoBarras(folha, 4, 0.8f, QStringLiteral("5/16"), c.s, listas, c.A);
        for (const QString& campo : {listas.NB, listas.FI, listas.ESP}) {
            EXPECT_EQ(folha.NumeroItens(campo), c.adicionado ? 1 : 0);
            if (c.adicionado || c.desabilitado) {
                EXPECT_EQ(folha.habilitados.value(campo), c.adicionado);
            } else {
                EXPECT_FALSE(folha.habilitados.contains(campo));
            }
        }
        if (c.adicionado) {
            EXPECT_EQ(folha.listas.value(listas.NB), QStringList(QStringLiteral("5")));
        }
    }
}

TEST(Bitolas, SelecionaEspacamento_UltimoUsualSenaoOPrimeiro)
{
    struct Caso {
        QStringList espacamentos;
        int indice;
    };
    const Caso casos[] = {
        {Lista({"7.5", "10", "20"}), 2},
        {Lista({"10", "12.5", "27.5", "30"}), 1},
        {Lista({"27.5", "30"}), 0},
        {Lista({"27.5", "7.5", "30"}), 1},
        {Lista({"32.5"}), 0},
    };
    ParametrosDeExemplo();
    ComLocale ponto(LocalePonto());
    const Bitolas::ListasPosicao listas = Bitolas::Listas(1, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.espacamentos.join(QLatin1Char(' ')).toStdString());
        FolhaMemoria folha;
        for (int i = 0; i < c.espacamentos.size(); ++i) {
            folha.AdicionaItem(listas.NB, QString::number(i + 3));
            folha.AdicionaItem(listas.FI, QString::number(i + 10));
            folha.AdicionaItem(listas.ESP, c.espacamentos[i]);
        }
        Bitolas::SelecionaEspacamento(folha, listas);
        EXPECT_EQ(folha.Texto(listas.NB), QString::number(c.indice + 3));
        EXPECT_EQ(folha.Indice(listas.FI), c.indice);
        EXPECT_EQ(folha.Texto(listas.ESP), c.espacamentos[c.indice]);
    }
    // Empty lists: empty texts and no gauge chosen.
    FolhaMemoria vazia;
    vazia.DefineTexto(listas.NB, QStringLiteral("9"));
    Bitolas::SelecionaEspacamento(vazia, listas);
    EXPECT_EQ(vazia.Texto(listas.NB), QString());
    EXPECT_EQ(vazia.Texto(listas.ESP), QString());
    EXPECT_EQ(vazia.Indice(listas.FI), -1);
}

TEST(Bitolas, PreencheListasBarras_ArranjosAdmissiveisEmOrdemDeBitola)
{
    struct Caso {
        const char* nome;
        double A;
        bool mm;
        bool virgula;
        QStringList nb, fi, esp;
    };
    const Caso casos[] = {
        {"2,25", 2.25, true, false, Lista({"17", "13", "7"}), Lista({"5", "6.3", "8"}), Lista({"7.5", "10", "20"})},
        {"0,9 conta a minima", 0.9, true, false, Lista({"17", "13", "7"}), Lista({"5", "6.3", "8"}),
            Lista({"7.5", "10", "20"})},
        {"3,40", 3.40, true, false, Lista({"17", "11", "7"}), Lista({"6.3", "8", "10"}), Lista({"7.5", "12.5", "20"})},
        {"2,25 com virgula", 2.25, true, true, Lista({"17", "13", "7"}), Lista({"5", "6,3", "8"}),
            Lista({"7,5", "10", "20"})},
        {"2,25 em polegadas", 2.25, false, false, Lista({"17", "13", "7"}), Lista({"3/16", "1/4", "5/16"}),
            Lista({"7.5", "10", "20"})},
        {"3,40 em polegadas", 3.40, false, true, Lista({"17", "11", "7"}), Lista({"1/4", "5/16", "3/8"}),
            Lista({"7,5", "12,5", "20"})},
    };
    ParametrosDeExemplo();
    ModeloEscada.LX = 1.2f;
    const Bitolas::ListasPosicao listas = Bitolas::Listas(1, 2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ComLocale locale(c.virgula ? LocaleVirgula() : LocalePonto());
        ParametrosCalculo.BitolaMm = c.mm;
        FolhaMemoria folha;
        folha.DefineTexto(QStringLiteral("tsRESARMAS12"), NumberBox::TextoDoNumero(c.A));
        Bitolas::PreencheListasBarras(folha, 1, 2, 0.15f, ModeloEscada.LX * 100);
        EXPECT_EQ(folha.listas.value(listas.NB), c.nb);
        EXPECT_EQ(folha.listas.value(listas.FI), c.fi);
        EXPECT_EQ(folha.listas.value(listas.ESP), c.esp);
        // The default: 7 bars at 20, the third arrangement.
        EXPECT_EQ(folha.Texto(listas.NB), QStringLiteral("7"));
        EXPECT_EQ(folha.Indice(listas.FI), 2);
        EXPECT_EQ(folha.Texto(listas.ESP), QStringLiteral("20"));
        EXPECT_TRUE(folha.habilitados.value(listas.FI));
        EXPECT_EQ(ModeloEscada.DiametroBarra, 4.0f);
        EXPECT_EQ(ModeloEscada.BitolaBarra, QStringLiteral("1.1/2"));
    }
}

TEST(Bitolas, PreencheListasBarras_AreaNulaNaoOfereceNada)
{
    ParametrosDeExemplo();
    FolhaMemoria folha;
    folha.DefineTexto(QStringLiteral("tsRESARMAS11"), QStringLiteral("0"));
    Bitolas::PreencheListasBarras(folha, 1, 1, 0.15f, 120);
    const Bitolas::ListasPosicao listas = Bitolas::Listas(1, 1);
    for (const QString& campo : {listas.NB, listas.FI, listas.ESP}) {
        SCOPED_TRACE(campo.toStdString());
        EXPECT_EQ(folha.NumeroItens(campo), 0);
        EXPECT_FALSE(folha.habilitados.contains(campo));
    }
    EXPECT_EQ(folha.Texto(listas.NB), QString());
    EXPECT_EQ(folha.Texto(listas.ESP), QString());
    EXPECT_EQ(folha.Indice(listas.FI), -1);
}

TEST(Bitolas, PreencheListasBarras_PosicaoQueCompartilhaAdmiteComSuaArea)
{
    struct Caso {
        const char* nome;
        const char* areaCompartilhada;
        int itens;
        bool habilitada;
    };
    const Caso casos[] = {{"com area", "2.25", 3, true}, {"area nula desabilita", "0", 0, false}};
    ParametrosDeExemplo();
    ComLocale ponto(LocalePonto());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FolhaMemoria folha;
        folha.DefineTexto(QStringLiteral("tsRESARMAS12"), QStringLiteral("0.9"));
        folha.DefineTexto(QStringLiteral("tsRESARMAS13"), QString::fromLatin1(c.areaCompartilhada));
        Bitolas::PreencheListasBarras(folha, 1, 2, 0.15f, 120, {3});
        const Bitolas::ListasPosicao propria = Bitolas::Listas(1, 2);
        const Bitolas::ListasPosicao compartilhada = Bitolas::Listas(1, 3);
        EXPECT_EQ(folha.listas.value(propria.ESP), Lista({"7.5", "10", "20"}));
        EXPECT_EQ(folha.NumeroItens(compartilhada.ESP), c.itens);
        EXPECT_EQ(folha.habilitados.value(compartilhada.FI), c.habilitada);
        if (c.itens > 0) {
            EXPECT_EQ(folha.listas.value(compartilhada.NB), folha.listas.value(propria.NB));
            EXPECT_EQ(folha.Texto(compartilhada.ESP), QStringLiteral("20"));
        }
    }
}

} // namespace
