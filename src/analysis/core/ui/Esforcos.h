#pragma once

// The calculation of the current concept from the windows: reloads the stair model from the
// geometry window, runs the scheme into the concept's results window and answers 0, 6 or 7.
// After a Yes to the thickness question the geometry window shows the new thickness.
int CalculaEsforcos();
