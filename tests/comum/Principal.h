#pragma once

#include <utility>
#include <vector>

class ESTCARGAS;
class ESTGEOMET;
class JanelaResultados;
class QString;
class QWidget;
class MDIMAIN;

// The main window at rest, shown and active, as after start-up with "Continuar...".
MDIMAIN* Principal();

// The program closed as at its end: every window unloaded, and the next start reads the settings file again.
void FechaPrograma();

// A new project (unless one is open) with the concept of the code applied from the concept window.
ESTGEOMET* AplicaConcepcao(const QString& codigo);

// The loads step of an L stair (rise 2.8, width 1.2, flights 3 and 2), entered through the geometry.
ESTCARGAS* EntraNasCargas();

// The floor finish chosen in the loads database through the loads window's button and the editor's Ok; the
// record is added first when the database has none of that description.
void EscolheRevestimento(ESTCARGAS* w, const QString& descricao, double valor);

// What a calculation through the windows types besides the fixed data.
struct DadosConcepcao {
    const char* largura = "1,2";
    const char* espessura = nullptr; // none: as the settings give it
    int degraus = 0; // the landing-steps option chosen
};

// The concept of the code calculated through the windows (rise 1.6, flights of 3 or a single one of 3.6,
// separation 0.3, live load 300): its results window, or none.
JanelaResultados* CalculaConcepcao(const QString& codigo, const DadosConcepcao& dados = {});

// A single-flight concept calculated through the windows: rise, width and first flight written with a comma and
// typed in the decimal style in force; the floor finish, live load and variable actions all of `cargas`, or, without
// it, a live load of 300; the thickness question answered as given (6 Sim, 7 Não).
JanelaResultados* CalculaLance(const char* codigo, const char* desnivel, const char* largura, const char* lance,
    const char* cargas = nullptr, int resposta = 7);

// Open through the menu, the dialog answering the path.
void Abre(const QString& caminho);

// Text typed into a box or an editable list, with the focus on it.
void Digita(QWidget* caixa, const QString& texto);

// Settings typed into the settings window and confirmed, as the engineer does it: a box's text, or the index
// of a list's item.
void ConfirmaAjustes(const std::vector<std::pair<const char*, QString>>& valores);

// What a project file holds, as Open reads it: the reason it is refused (empty when it is not), then one line
// per value.
QString Guardado(const QString& caminho);

// A copy of the project file in the middle of another program's change: the title, a position number and a
// support name changed in its pages, the journal that undoes them beside it. The file itself stays as it was.
bool CopiaPelaMetade(const QString& origem, const QString& destino);
