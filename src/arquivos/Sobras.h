#pragma once
class QByteArray;

// What a running copy of the program makes in a folder, it holds with a lock for as long as it lives; what a copy that
// ended (killed, or cut off by a power failure) left there, no copy holds. The one rule by which such a leftover is
// told from everything else, and cleared.
namespace Sobras {

// Takes the lock on the file open at the descriptor, without waiting: false while another holds it (errno EWOULDBLOCK),
// or where the file system keeps no such locks.
bool Prende(int fd);

// How many times a copy tries again at a file another copy is at, and the pause before its next try (the vez-th): a
// short while drawn at random, longer the more often they met, so that as many copies as may work in one folder, all
// at one file at once, each have their turn.
inline constexpr int Tentativas = 1000;
void Pausa(int vez);

// Removes what lies at the name in the folder open at the descriptor when it is a leftover: a regular file of this
// user with one name that no running copy holds. Never through a link, and never another user's file, a file with
// more names, one whose lock is held, or one that took the name while it was looked at. True when it went.
bool Apaga(int pasta, const QByteArray& nome);

// Removes the journal the engine kept beside a leftover made to be written by the engine, at the leftover's name with
// the suffix after it, once no file lies at the leftover's own name (a running copy makes its copy before the engine
// makes a journal for it, and clears the journal before the copy takes another name): a regular file of this user with
// one name, never through a link. True when it went.
inline constexpr char SufixoDoDiario[] = "-journal";
bool ApagaDiario(int pasta, const QByteArray& nome);

} // namespace Sobras
