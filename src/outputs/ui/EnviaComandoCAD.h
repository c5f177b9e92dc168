#pragma once

// The CAD command link: brings the CAD platform forward, or starts it, and types one command.
// True when a platform window was found and the command typed.
bool EnviaComandoCAD(int indice);
// Kind 2: the platform failed to start.
void AvisaFalhaCAD(int tipo);
