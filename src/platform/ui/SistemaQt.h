#pragma once
#include "platform/Sistema.h"

class SistemaQt : public Sistema {
public:
    bool AbreDocumento(const QString& caminho) override;
};
