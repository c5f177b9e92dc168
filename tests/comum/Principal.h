#pragma once

class ESTCARGAS;
class MDIMAIN;

// The main window at rest, shown and active, as after start-up with "Continuar...".
MDIMAIN* Principal();

// The loads step of an L stair (rise 2.8, width 1.2, flights 3 and 2), entered through the geometry.
ESTCARGAS* EntraNasCargas();
