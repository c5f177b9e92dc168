#pragma once

// The CAD command link: brings the CAD platform forward, or starts it, and types one command.
// True when a platform window was found and the command typed. With no platform chosen yet it
// types nothing and opens the selection window.
bool EnviaComandoCAD(int indice);
// Kind 2, the platform failed to start: the message, then the selection window. Other kinds: nothing.
void AvisaFalhaCAD(int tipo);
