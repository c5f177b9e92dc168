#include "arquivos/Heranca.h"

#include <QFile>

#include <unistd.h>

namespace Heranca {
namespace {

// The file-creation mask as the system reports it: setting it to read it would give a file another thread
// creates meanwhile no mask at all. Where it is not reported, the mask that keeps a file to its owner.
unsigned mascara()
{
    QFile f(QStringLiteral("/proc/self/status"));
    const QByteArray status = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    for (const QByteArray& linha : status.split('\n'))
        if (linha.startsWith("Umask:")) {
            bool ok = false;
            const unsigned m = linha.mid(6).trimmed().toUInt(&ok, 8);
            if (ok && m <= 0777)
                return m;
        }
    return 077;
}

} // namespace

bool Herda(int novo, const struct stat* anterior)
{
    // The owner before the mode, since a change of owner may drop the set-user and set-group bits. Only root
    // gives another owner; a user who is not one gives the group where the user belongs to it.
    if (anterior && fchown(novo, anterior->st_uid, anterior->st_gid) != 0)
        (void)!fchown(novo, uid_t(-1), anterior->st_gid);
    return fchmod(novo, anterior ? anterior->st_mode & 07777 : 0666 & ~mascara()) == 0;
}

} // namespace Heranca
