#pragma once
#include "platform/Servico.h"

#include <QString>

// The open-file dialog. The Qt implementation shows it; tests install a scripted one.
class DialogoArquivo : public Servico<DialogoArquivo> {
public:
    // The file chosen, or empty when the dialog was cancelled. The filter is in Qt's form,
    // "Descrição (*.ext)".
    virtual QString Abre(const QString& titulo, const QString& filtro) = 0;
};
