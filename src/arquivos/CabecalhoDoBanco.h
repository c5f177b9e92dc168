#pragma once
#include <QString>

class QByteArray;

// The engine's header at the start of a database file's bytes.
namespace CabecalhoDoBanco {

// Why the bytes are no database the engine would read as whole, else empty: its mark, a page size, and as many bytes
// as the pages it counts (a cut file has fewer). With a log or a journal beside it the file may be in the middle of a
// change the engine settles, and its count is not held to.
QString Confere(const QByteArray& bytes, bool comLog);

} // namespace CabecalhoDoBanco
