#pragma once
#include <QString>

// The main window's project commands: Open, Save, Save As and the recent projects. A project is kept
// as a ".dts" file holding the project database of its concept.
namespace Projetos {

// The project's file; empty until the project is saved or opened.
QString Arquivo();
// A new project has no file yet.
void Novo();

// Before the project is closed (New, Open, a recent project, the end): when it holds work not in its file, asks
// whether to save it, or, where Save would write nothing, whether to go on without saving, saying why. True to go on:
// saved, or not to be saved; false when cancelled or the save failed.
bool PodeDescartar();

// Asks for a file, then opens it.
void Abrir();
// Reads and checks the file, then brings it into the step windows; a bad file is refused with a message
// and the open project stays as it was.
bool AbreProjeto(const QString& caminho);
// Writes the project to its file, asking for one the first time. A file at the name that is not the one this program
// last opened or saved there, or one changed since, is replaced only when the engineer says so; in Save As, the file
// the dialog asked about counts as agreed to, not one put there since.
bool Salvar();
bool SalvarComo();
// Writes the project to the file given: its own file (by any name of it, or a link to it) as Save does, another as
// Save As does once it is chosen.
bool SalvaEm(const QString& caminho);

// The recent projects in LASTPRJ 1 to 4, with the separator L3 when there is any.
void MostraRecentes();
// At start-up: the recent projects shown; what their list has to say is said once from here to the end.
void Inicia();
void AbreRecente(int indice);

} // namespace Projetos
