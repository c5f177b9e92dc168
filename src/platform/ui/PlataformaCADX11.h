#pragma once
#include "platform/PlataformaCAD.h"

#include <QElapsedTimer>

#include <memory>

class QTimer;
struct xdo;

// The CAD platform on the X display, through libxdo. With a window manager the activation and the
// maximising are requests to it (_NET_ACTIVE_WINDOW, _NET_WM_STATE); with none, the window is
// stretched over its screen, raised and given the focus directly. Keys are typed through the XTEST
// extension, and only into the window last activated here, once it holds the focus.
class PlataformaCADX11 : public PlataformaCAD {
public:
    PlataformaCADX11();
    ~PlataformaCADX11() override;

    // Shown or minimised windows only: a hidden one could not take the keys.
    bool AtivaPorTitulo(const QString& titulo) override;
    void Maximiza(quint64 janela) override;
    // X has no way to start a program maximised: for half a minute the first window the new process
    // shows (by its _NET_WM_PID) is maximised as it appears.
    Partida Inicia(const QString& caminho) override;
    bool Digita(const QString& palavra) override;

private:
    void ativa(unsigned long janela);
    bool temFoco(unsigned long janela);
    void procuraIniciada();

    xdo* x = nullptr;
    unsigned long alvo = 0; // the window the keys are for
    std::unique_ptr<QTimer> vigia;
    QElapsedTimer desdeInicio;
    qint64 iniciado = 0; // process id of the program started last
};
