#pragma once
#include "platform/Mensagens.h"

class MensagensQt : public Mensagens {
public:
    void Mostra(Icone icone, const QString& titulo, const QString& texto) override;
    int Pergunta(Icone icone, const QString& titulo, const QString& texto, int padrao = Sim) override;
    int PerguntaCancelavel(Icone icone, const QString& titulo, const QString& texto, int padrao = Sim) override;
    void Beep() override;
};
