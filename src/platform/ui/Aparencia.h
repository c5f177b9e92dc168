#pragma once

// The look of the program's widgets: the platform's own style, whose standard icons (of the child windows' title bars
// and menus) are read from their files once, not again for every window made.
namespace Aparencia {

// Installed once, after the application is made.
void Instala();

} // namespace Aparencia
