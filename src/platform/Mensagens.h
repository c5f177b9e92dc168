#pragma once
#include "platform/Servico.h"

#include <QString>

// Message boxes, questions and the beep. The Qt implementation shows real boxes;
// tests install a scripted one that records and answers.
class Mensagens : public Servico<Mensagens> {
public:
    enum class Icone { Nenhum, Critico, Informacao, Exclamacao, Pergunta };
    static constexpr int Sim = 6;
    static constexpr int Nao = 7;
    static constexpr int Cancelar = 2;

    // A box with the OK button only.
    virtual void Mostra(Icone icone, const QString& titulo, const QString& texto) = 0;
    // A box with Yes and No; answers Sim (6) or Nao (7). `padrao` is the button Return presses: Nao where Sim loses
    // what the engineer has.
    virtual int Pergunta(Icone icone, const QString& titulo, const QString& texto, int padrao = Sim) = 0;
    // A box with Yes, No and Cancel; answers Sim, Nao or Cancelar (closing the box cancels).
    virtual int PerguntaCancelavel(Icone icone, const QString& titulo, const QString& texto, int padrao = Sim) = 0;
    virtual void Beep() = 0;

    void Critica(const QString& titulo, const QString& texto) { Mostra(Icone::Critico, titulo, texto); }
    void Informacao(const QString& titulo, const QString& texto) { Mostra(Icone::Informacao, titulo, texto); }
    void Simples(const QString& titulo, const QString& texto) { Mostra(Icone::Nenhum, titulo, texto); }
    int SimNao(const QString& titulo, const QString& texto, int padrao = Sim)
    {
        return Pergunta(Icone::Pergunta, titulo, texto, padrao);
    }
};
