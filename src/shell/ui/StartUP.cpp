#include "shell/ui/StartUP.h"

#include "platform/ui/Janelas.h"
#include "shell/NumberBox.h"
#include "shell/ui/MDIMAIN.h"

namespace StartUP {

void SubMain()
{
    NumberBox::SeparadorSistema = NumberBox::DetectaSeparadorDecimal();
    Janela<MDIMAIN>()->show();
}

} // namespace StartUP
