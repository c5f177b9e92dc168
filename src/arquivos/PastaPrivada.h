#pragma once

class QTemporaryDir;

// The program's private folder for the copies it reads: made at the first reading and kept until the program ends,
// emptied after each. A folder made and removed at every Open costs the disk more than the reading itself.
namespace PastaPrivada {

// The folder, with nothing in it; one made anew when the one kept is gone or cannot be emptied. Not valid when no
// folder can be made.
const QTemporaryDir& Vazia();

// Removes what the last reading left in the folder.
void Esvazia();

} // namespace PastaPrivada
