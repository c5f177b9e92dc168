#include "analysis/Escadas.h"
#include "analysis/u_o/EmO6Vigas.h"
#include "analysis/u_o/EmU5Vigas.h"
#include "comum/Ambiente.h"
#include "u_o/Linhas.h"

#include <gtest/gtest.h>

namespace {

const int Sim = Mensagens::Sim, Nao = Mensagens::Nao;

struct Esquema {
    const char* escada;
    const char* rampa;
    int (*calcula)(EtapasElemento&);
    int lances;
};
const Esquema U5 {"030", "130", CalculaEmU5Vigas, 3};
const Esquema O6 {"040", "140", CalculaEmO6Vigas, 4};

QStringList Todas(int ate, int valoresSo = 0)
{
    QStringList r;
    for (int k = 1; k <= ate; ++k)
        r += Campos(k, k != valoresSo);
    return r;
}

TEST(EmU5O6Vigas, LancesIguaisDaoLinhasIguais)
{
    ComLocale l(LocaleVirgula());
    for (const Esquema& e : {U5, O6})
        for (const char* codigo : {e.escada, e.rampa}) {
            SCOPED_TRACE(codigo);
            PreparaLances(codigo, e.lances);
            Calculo c;
            Calcula(c, e.calcula, QStringLiteral("711"));
            EXPECT_EQ(c.resposta, 0);
            EXPECT_TRUE(Roteiro().caixas.empty());
            EXPECT_EQ(Escritos(c.folha), Todas(e.lances));
            const QMap<QString, QString> linha1 = Linha(c.folha, 1);
            EXPECT_EQ(linha1.value("tsRESREAMOMVAL1"), QStringLiteral("853,2"));
            EXPECT_EQ(linha1.value("tsRESREAMOMVAL2"), QStringLiteral("2050,84"));
            EXPECT_EQ(linha1.value("tsRESREAMOMVAL3"), QStringLiteral("288"));
            EXPECT_EQ(linha1.value("tsRESREAMOMVAL4"), QStringLiteral("511,92"));
            EXPECT_EQ(linha1.value("tsRESARMAS1"), QStringLiteral("1,95"));
            EXPECT_EQ(linha1.value("tsRESARMAS2"), QStringLiteral("1,95")); // the minimum on 13 cm
            EXPECT_EQ(linha1.value("tsRESARMAS3"), QStringLiteral("0,9"));
            EXPECT_EQ(linha1.value("tsRESARMCOMP1"), QStringLiteral("491"));
            EXPECT_EQ(linha1.value("tsRESARMCOMP2"), QStringLiteral("218"));
            EXPECT_EQ(linha1.value("tsRESARMCOMP3"), QStringLiteral("120"));
            for (int k = 2; k <= e.lances; ++k)
                EXPECT_EQ(Linha(c.folha, k), linha1) << k;
            EXPECT_TRUE(Linha(c.folha, e.lances + 1).isEmpty());
        }
}

// Which fields of which rows change when one landing length does.
TEST(EmU5O6Vigas, ComprimentoDoPatamar)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const Esquema& esquema;
        int patamar;
        QStringList mudam; // row digit + field
    };
    // With one load on both parts the upper beam takes q x L whatever the landing.
    const QStringList reacoes {"VAL1"}, comprimentos {"COMP1", "COMP2"};
    auto de = [](int k, const QStringList& campos) {
        QStringList r;
        for (const QString& c : campos)
            r << QString::number(k) + c;
        return r;
    };
    const Caso casos[] = {
        {U5, 1, de(1, reacoes) + de(1, comprimentos) + de(2, reacoes) + de(3, reacoes)},
        {U5, 2, de(2, comprimentos)},
        {U5, 3, de(3, comprimentos)},
        {O6, 1, de(1, reacoes) + de(1, comprimentos) + de(2, reacoes) + de(3, reacoes)},
        {O6, 2, de(2, comprimentos)},
        {O6, 3, de(3, comprimentos)},
        {O6, 4, de(4, reacoes) + de(4, comprimentos)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QStringLiteral("%1, patamar %2").arg(caso.esquema.escada).arg(caso.patamar).toStdString());
        Calculo base, outro;
        PreparaLances(caso.esquema.escada, caso.esquema.lances);
        Calcula(base, caso.esquema.calcula, QStringLiteral("711"));
        PreparaLances(caso.esquema.escada, caso.esquema.lances);
        ModeloEscada.LP[caso.patamar] = 1.5f;
        Calcula(outro, caso.esquema.calcula, QStringLiteral("711"));
        QStringList mudam;
        for (auto it = base.folha.textos.begin(); it != base.folha.textos.end(); ++it)
            if (outro.folha.Texto(it.key()) != it.value()) {
                QString nome = it.key();
                nome.remove("tsRESREAMOM").remove("tsRESARM");
                mudam << nome.left(nome.size() - 2).prepend(nome.right(2).left(1)) + nome.right(1);
            }
        QStringList esperado = caso.mudam;
        esperado.sort();
        mudam.sort();
        EXPECT_EQ(mudam, esperado);
    }
    // The values with the longer landing: q x 1.5 on the lower beam, q x L on the upper.
    PreparaLances("040", 4);
    ModeloEscada.LP[4] = 1.5f;
    Calculo c;
    Calcula(c, CalculaEmO6Vigas, QStringLiteral("711"));
    EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL41"), QStringLiteral("1066.5"));
    EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL42"), QStringLiteral("2050.84"));
    EXPECT_EQ(c.folha.Texto("tsRESARMCOMP41"), QStringLiteral("536"));
    EXPECT_EQ(c.folha.Texto("tsRESARMCOMP42"), QStringLiteral("248"));
}

TEST(EmU5O6Vigas, PerguntasPorLance)
{
    ComLocale l(LocalePonto());
    // 7 cm is below the minimum of 8 cm.
    const float fina = 0.07f, boa = 0.13f;
    struct Caso {
        const char* nome;
        const Esquema& esquema;
        bool rampa;
        std::initializer_list<float> hms;
        std::initializer_list<int> respostas;
        int resposta;
        std::vector<int> perguntas;
        QStringList escritos;
    };
    const Caso casos[] = {
        {"U: 3º Sim", U5, false, {boa, boa, fina}, {Sim}, Sim, {3}, Todas(3, 3)},
        {"U: 3º Não", U5, true, {boa, boa, fina}, {Nao}, Nao, {3}, Todas(3)},
        {"U: 1º e 2º Não", U5, false, {fina, fina, boa}, {Nao, Nao}, Nao, {1, 2}, Todas(3)},
        {"U: 1º Sim", U5, true, {fina, fina, fina}, {Sim}, Sim, {1}, Todas(1, 1)},
        {"O: 3º Sim", O6, false, {boa, boa, fina, boa}, {Sim}, Sim, {3}, Todas(3, 3)},
        {"O: 3º Não", O6, true, {boa, boa, fina, boa}, {Nao}, Nao, {3}, Todas(4)},
        {"O: 1º e 3º Não", O6, false, {fina, boa, fina, boa}, {Nao, Nao}, Nao, {1, 3}, Todas(4)},
        {"O: 1º Não, 4º Sim", O6, true, {fina, boa, boa, fina}, {Nao, Sim}, Sim, {1, 4}, Todas(4, 4)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PreparaLances(caso.rampa ? caso.esquema.rampa : caso.esquema.escada, caso.esquema.lances, caso.hms);
        Calculo c;
        Calcula(c, caso.esquema.calcula, QStringLiteral("711"), caso.respostas);
        EXPECT_EQ(c.resposta, caso.resposta);
        ASSERT_EQ(Roteiro().caixas.size(), caso.perguntas.size());
        for (size_t i = 0; i < caso.perguntas.size(); ++i)
            EXPECT_EQ(Roteiro().caixas[i].texto, Pergunta(caso.perguntas[i]));
        EXPECT_EQ(Escritos(c.folha), caso.escritos);
        if (caso.resposta == Sim) {
            // The minimum thickness beats both the stair and the ramp base.
            EXPECT_EQ(c.nova, QStringLiteral("8"));
        } else {
            int k = 1;
            for (float hm : caso.hms)
                EXPECT_EQ(ModeloEscada.HM[k++], hm);
        }
    }
}

// A thick flight 4 answered Yes: the ramp's new thickness is the mean thickness alone, the stair's
// the perpendicular thickness.
TEST(EmU5O6Vigas, NovaEspessuraDoQuartoLance)
{
    ComLocale l(LocalePonto());
    for (const auto& [codigo, nova] : {std::pair {"040", "10"}, std::pair {"140", "20"}}) {
        SCOPED_TRACE(codigo);
        PreparaLances(codigo, 4);
        Lance(4, 4, 2.5f, 1.2f, 0.1f);
        Calculo c;
        Calcula(c, CalculaEmO6Vigas, QStringLiteral("3000"), {Sim});
        EXPECT_EQ(c.resposta, Sim);
        EXPECT_EQ(c.nova, QString::fromLatin1(nova));
        EXPECT_EQ(Escritos(c.folha), Todas(4, 4));
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL44"), QStringLiteral("6000"));
    }
}

} // namespace
