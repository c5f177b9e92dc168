#pragma once
#include "platform/DialogoArquivo.h"

class DialogoArquivoQt : public DialogoArquivo {
public:
    QString Abre(const QString& titulo, const QString& inicial, const QString& filtro) override;
    QString Salva(const QString& titulo, const QString& inicial, const QString& filtro) override;
};
