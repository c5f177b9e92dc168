#pragma once
#include "platform/AreaDeTrabalho.h"

// The top-level windows of the X display, read from the stacking order of the root window.
class AreaDeTrabalhoX11 : public AreaDeTrabalho {
public:
    std::vector<Janela> JanelasDeTopo() override;
};
