#pragma once
#include "analysis/Escadas.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

// Every flight 2.40 x 1.60 on a landing of 1.20, mean thickness 13 cm unless given, 1.20 wide.
inline void PreparaLances(const char* codigo, int lances, std::initializer_list<float> hms = {})
{
    Escada(codigo);
    for (int k = 1; k <= lances; ++k)
        Lance(k, 2.4f, 1.6f, 1.2f, 0.13f);
    int k = 1;
    for (float hm : hms)
        ModeloEscada.HM[k++] = hm;
}

// The value fields a plate writes into row k.
inline QStringList ValoresDaPlaca(int k, bool tresValores)
{
    QStringList r;
    for (int j = 1; j <= (tresValores ? 3 : 4); ++j)
        r << QStringLiteral("tsRESREAMOMVAL%1%2").arg(k).arg(j);
    return r;
}

// The areas and lengths a plate writes after its check: the width length last.
inline QStringList RestoDaPlaca(int k)
{
    QStringList r;
    for (int p : {1, 2, 3})
        r << QStringLiteral("tsRESARMAS%1%2").arg(k).arg(p);
    for (int p : {2, 3, 1})
        r << QStringLiteral("tsRESARMCOMP%1%2").arg(k).arg(p);
    return r;
}

inline QString Val(int k, int j)
{
    return QStringLiteral("tsRESREAMOMVAL%1%2").arg(k).arg(j);
}

// Values 1 to 4 of row k as shown.
inline QStringList Valores(const FolhaMemoria& f, int k)
{
    QStringList r;
    for (int j = 1; j <= 4; ++j)
        r << f.Texto(Val(k, j));
    return r;
}

// A run under 711 with the given mean thicknesses, its questions answered from the list.
struct CasoPergunta {
    const char* nome;
    const char* codigo;
    std::initializer_list<float> hms;
    std::initializer_list<int> respostas;
    int resposta;
    std::vector<int> perguntas; // the flight each question names
    QStringList escritos;
    std::vector<std::pair<QString, QString>> campos; // texts expected at the end
};

inline void VerificaPerguntas(int (*esquema)(EtapasElemento&), int lances, const std::vector<CasoPergunta>& casos)
{
    for (const CasoPergunta& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PreparaLances(caso.codigo, lances, caso.hms);
        Calculo c;
        Calcula(c, esquema, QStringLiteral("711"), caso.respostas);
        EXPECT_EQ(c.resposta, caso.resposta);
        ASSERT_EQ(Roteiro().caixas.size(), caso.perguntas.size());
        for (size_t i = 0; i < caso.perguntas.size(); ++i)
            EXPECT_EQ(Roteiro().caixas[i].texto, Pergunta(caso.perguntas[i]));
        EXPECT_EQ(Escritos(c.folha), caso.escritos);
        for (const auto& [campo, texto] : caso.campos)
            EXPECT_EQ(c.folha.Texto(campo), texto) << campo.toStdString();
        // The 8 cm minimum beats the new thickness of the stair and of the ramp.
        EXPECT_EQ(c.nova, caso.resposta == Mensagens::Sim ? QStringLiteral("8") : QString());
        if (caso.resposta != Mensagens::Sim) {
            int k = 1;
            for (float hm : caso.hms)
                EXPECT_EQ(ModeloEscada.HM[k++], hm) << k;
        }
    }
}
