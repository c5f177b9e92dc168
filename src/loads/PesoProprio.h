#pragma once

// The self weight of the slab, kgf/m², into ModeloEscada.PesoProprio: the unit weight times the
// mean thickness weighted by plan area over the flights and landings of the plan shape.
void CalculaPesoProprio();
