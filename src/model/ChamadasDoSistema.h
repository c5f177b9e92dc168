#pragma once
#include <functional>

// The system calls through which the file core asks the kernel what differs between kernels, file systems and
// disks: each runs the system's own unless a test gave it another answer, as an older kernel, a file system without a
// feature or a failing disk would give.
namespace ChamadasDoSistema {

// Waits for the disk to have the bytes of the file open at the descriptor (fdatasync).
int SincronizaDados(int fd);
// Waits for the disk to have the folder open at the descriptor, with the names in it (fsync).
int SincronizaPasta(int fd);

// Given, runs in place of the system's sync of a file's bytes or of a folder, with the file or the folder open for it,
// and answers as the system would (-1 and errno on failure): there a test sees the sync happen, or makes it fail.
// Empty, the system syncs.
void AoSincronizar(std::function<int(int)> passo);

} // namespace ChamadasDoSistema
