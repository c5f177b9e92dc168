#pragma once
#include "platform/Servico.h"

#include <QString>

#include <vector>

// The desktop's top-level windows.
class AreaDeTrabalho : public Servico<AreaDeTrabalho> {
public:
    struct Janela {
        quint64 handle;
        QString titulo;
    };
    // Every top-level window, hidden ones included, topmost first.
    virtual std::vector<Janela> JanelasDeTopo() = 0;
};
