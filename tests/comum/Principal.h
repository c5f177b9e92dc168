#pragma once

class MDIMAIN;

// The main window at rest, shown and active, as after start-up with "Continuar...".
MDIMAIN* Principal();
