#pragma once
#include "platform/Servico.h"

#include <QString>

// The desktop shell: open a document with its associated program.
class Sistema : public Servico<Sistema> {
public:
    // False when the document cannot be opened (missing, or nothing opens its type).
    virtual bool AbreDocumento(const QString& caminho) = 0;
};
