#pragma once

class QString;

namespace ArquivoProjeto {
struct Projeto;
}

// Brings a project read from its file into the step windows as the engineer would type it, through the
// same boxes, checks and events: a new project, then the concept, the title block, the mandatory data,
// the flight data in their mode, the loads with their descriptions, the calculation when the results
// were shown at the save, and the support names, position numbers, gauges, bar counts and spacings. Each
// step goes as far as the stored data and the windows' own checks let it; a check that fails shows its
// own message there. A gauge that no list of the calculation offers is reported with its position, which keeps
// the calculation's own bars.
enum class Reproduzido {
    Tudo, // everything the file holds came back
    NovaEspessura, // all but the results: the engineer took the thicker slab the calculation asked for
    Parte, // a window's check or the database stopped it
};
Reproduzido ReproduzProjeto(const ArquivoProjeto::Projeto& projeto);
