#pragma once

// Qt's own texts (the Yes and No of a question, the print and file dialogs) in Brazilian Portuguese.
namespace Traducoes {

// Loads Qt's Brazilian Portuguese translations into the running application, once; false when they are not
// installed, and the dialogs then keep Qt's English.
bool Instala();

} // namespace Traducoes
