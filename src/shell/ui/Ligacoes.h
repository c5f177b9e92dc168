#pragma once

// The windows below reach the main window and the step runs through the interfaces of the foundation.
namespace Ligacoes {

// Installs the main window's side of them; before any window is reached.
void Instala();

} // namespace Ligacoes
