#pragma once
#include "platform/Servico.h"

#include <QString>

// The CAD platform as the link drives it: its main window found by title, maximised, the program
// started, and a command typed into the active window. The desktop's window list is AreaDeTrabalho.
class PlataformaCAD : public Servico<PlataformaCAD> {
public:
    enum class Partida { Iniciada, Inexistente, Falhou };

    // Activates the top-level window whose title equals the text or, failing that, begins with it.
    virtual bool AtivaPorTitulo(const QString& titulo) = 0;
    // Maximises the window, which also activates it.
    virtual void Maximiza(quint64 janela) = 0;
    // Starts the program at the path, maximised, without a shell.
    virtual Partida Inicia(const QString& caminho) = 0;
    // Types the word and Return into the active window; returns when the keys are processed. False, with
    // nothing typed, when the window activated last never took the focus.
    virtual bool Digita(const QString& palavra) = 0;
};
