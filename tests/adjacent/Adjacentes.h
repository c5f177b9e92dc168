#pragma once
#include "analysis/Escadas.h"

constexpr int Sim = Mensagens::Sim, Nao = Mensagens::Nao;

// Two flights 2.40 x 1.60 on landings of the stair width, mean thickness 13 cm unless given.
inline void Prepara(const char* codigo, float LX = 1.2f, float hm1 = 0.13f, float hm2 = 0.13f)
{
    Escada(codigo, LX);
    Lance(1, 2.4f, 1.6f, LX, hm1);
    Lance(2, 2.4f, 1.6f, LX, hm2);
}

// The scheme with the separation box's text, answering the questions from the list.
template <typename F>
void Roda(Calculo& c, F esquema, const QString& carga, const QString& SL, std::initializer_list<int> respostas = {})
{
    Roteiro().caixas.clear();
    Roteiro().respostas = respostas;
    EtapasElemento etapas(c.folha, carga, SL);
    c.resposta = esquema(etapas);
    c.nova = etapas.NovaEspessura();
}

inline QString PerguntaPatamar()
{
    return EtapasElemento::LinhaPatamar() + QChar(13)
        + QStringLiteral("Deseja calcular os esforços novamente com a nova espessura calculada ?");
}
