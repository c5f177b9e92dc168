#pragma once

// Start-up and shut-down of the program.
namespace StartUP {

void SubMain();
void Finaliza();

} // namespace StartUP
