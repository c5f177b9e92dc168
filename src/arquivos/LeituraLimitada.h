#pragma once
#include <QByteArray>
#include <QString>

struct stat;

// The whole of a file from outside, read at once: never one far beyond what a project or any file of the program's
// holds, and never one another program wrote into while it was read.
namespace LeituraLimitada {

// A project is a few hundred kilobytes, the program's other files less: a file beyond this is not read at all.
inline constexpr qint64 Limite = qint64(64) << 20;

// Why a file beyond the bound is not read, naming the bound.
QString Grande();

// The regular file by that name in the folder open at the descriptor, opened for reading, without waiting on a pipe or
// a device put in its place, nor following a link put there; checked as opened, since the name may lead to another
// file by then, and when given, to be the file the look found. The descriptor, else -1 and the reason.
int Abre(int pasta, const QByteArray& nome, QString& motivo, struct stat& st, const struct stat* achado = nullptr);

// The whole of the regular file open at the descriptor, from its start; the descriptor is closed once it is read. Why
// not, else empty: a file beyond the bound, for the reason given; one shorter or longer than it said, written into
// meanwhile, as in use; a read the system refused, for its reason.
QString Le(int fd, QByteArray& bytes, const QString& grande);

// The bytes summed (BLAKE2b, as strong as SHA-256 and several times faster): what tells a file's bytes from others
// where its times cannot.
QByteArray Soma(const QByteArray& bytes);

// The whole of the regular file open at the descriptor (even O_PATH), opened anew and read as Le reads it, summed:
// empty where it cannot be read whole.
QByteArray Resumo(int fd);

} // namespace LeituraLimitada
