#pragma once
#include "platform/DialogoArquivo.h"

class DialogoArquivoQt : public DialogoArquivo {
public:
    QString Abre(const QString& titulo, const QString& filtro) override;
};
