#pragma once
#include "platform/Mensagens.h"

class MensagensQt : public Mensagens {
public:
    void Mostra(Icone icone, const QString& titulo, const QString& texto) override;
    int Pergunta(Icone icone, const QString& titulo, const QString& texto) override;
    int PerguntaCancelavel(Icone icone, const QString& titulo, const QString& texto) override;
    void Beep() override;
};
