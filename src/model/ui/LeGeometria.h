#pragma once

// Reloads the stair model from the calculated geometry, with the decimals shown.
void LeGeometria();
