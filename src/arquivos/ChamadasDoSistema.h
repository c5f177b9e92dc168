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
// Renames a name in a folder to a name in a folder, with renameat2's flags; none, a plain rename.
int Renomeia(int pasta, const char* nome, int paraPasta, const char* novo, unsigned flags);
// Gives the file at a name in a folder a second name, where none is (linkat, a link at the name not followed).
int Liga(int pasta, const char* nome, int paraPasta, const char* novo);
// Whether this user, by its effective ids, may reach the file or folder open at the descriptor (even O_PATH) in the
// mode of access(2): 0, else -1 and errno. The kernel is asked about the very file open: by its descriptor where the
// kernel takes that question (Linux 5.8), else by its entry in /proc/self/fd, and with no /proc by its permission
// bits, read as the kernel reads them.
int Acessa(int fd, int modo);

// Given, each runs in place of the system's call (fsync or fdatasync; renameat2; linkat; faccessat) and answers as
// the system would (-1 and errno on failure): there a test sees the call, acts as another program would at that moment,
// or answers as an older kernel or another file system would. Empty, the system answers.
void AoSincronizar(std::function<int(int)> passo);
void AoRenomear(std::function<int(int, const char*, int, const char*, unsigned)> passo);
void AoLigar(std::function<int(int, const char*, int, const char*)> passo);
void AoAcessar(std::function<int(int, const char*, int, int)> passo);

} // namespace ChamadasDoSistema
