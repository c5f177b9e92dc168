#pragma once
#include "platform/Servico.h"

#include <QString>

// The open-file and save-file dialogs. The Qt implementation shows them; tests install a scripted one.
class DialogoArquivo : public Servico<DialogoArquivo> {
public:
    // The file chosen, starting from the file or folder given (none: the working folder), or empty when the
    // dialog was cancelled. The filter is in Qt's form, "Descrição (*.ext)".
    virtual QString Abre(const QString& titulo, const QString& inicial, const QString& filtro) = 0;
    // The name to save under, starting from the file or folder given; empty when cancelled. The dialog
    // asks before an existing file is replaced and adds the filter's extension to a name without one.
    virtual QString Salva(const QString& titulo, const QString& inicial, const QString& filtro) = 0;
};
