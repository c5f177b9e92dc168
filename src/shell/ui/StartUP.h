#pragma once

// Start-up of the program.
namespace StartUP {

void SubMain();

} // namespace StartUP
