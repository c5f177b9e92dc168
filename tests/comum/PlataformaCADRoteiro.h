#pragma once
#include "platform/AreaDeTrabalho.h"
#include "platform/PlataformaCAD.h"

#include <QStringList>

#include <vector>

// The desktop and the CAD platform for tests: a list of windows by title, the active one,
// the programs started and the words typed, each with the title of the window it went to.
class PlataformaCADRoteiro : public PlataformaCAD {
public:
    struct JanelaCAD {
        quint64 handle;
        QString titulo;
        bool maximizada = false;
    };
    struct Digitado {
        QString janela; // title of the active window, empty when none was active
        QString palavra;
    };
    std::vector<JanelaCAD> janelas; // topmost first
    quint64 ativa = 0;
    std::vector<Digitado> digitados;
    QStringList iniciados;
    Partida partida = Partida::Iniciada; // what a start of an existing file gives
    bool semFoco = false; // the activated window never takes the focus: nothing is typed

    // A window of the desktop, on top of the others.
    quint64 AbreJanela(const QString& titulo);
    QStringList Palavras() const;

    bool AtivaPorTitulo(const QString& titulo) override;
    void Maximiza(quint64 janela) override;
    Partida Inicia(const QString& caminho) override;
    bool Digita(const QString& palavra) override;
};

// The desktop's window list as the recording platform holds it.
class AreaDeTrabalhoRoteiro : public AreaDeTrabalho {
public:
    std::vector<Janela> JanelasDeTopo() override;
};

// The instance installed for the running test.
PlataformaCADRoteiro& PlataformaDoTeste();
