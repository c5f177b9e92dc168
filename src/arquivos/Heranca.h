#pragma once
#include <sys/stat.h>

// What a file written to take the place of another keeps of that one.
namespace Heranca {

// Gives the file open at the descriptor what the file it replaces has (null: there is none): its owner and group,
// wherever the system allows it, and its permission bits; with no file there, the permission bits the engineer's
// file-creation mask leaves of read and write for everyone. False when the bits could not be given.
bool Herda(int novo, const struct stat* anterior);

} // namespace Heranca
