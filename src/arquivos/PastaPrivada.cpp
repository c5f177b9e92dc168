#include "arquivos/PastaPrivada.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <unistd.h>

namespace PastaPrivada {
namespace {

// One for each user the program runs as: no user reads or writes another's.
std::map<uid_t, std::unique_ptr<QTemporaryDir>> pastas;

// Whether the folder is there and nothing is left in it.
bool esvazia(const QTemporaryDir& p)
{
    if (!p.isValid())
        return false;
    const QDir d(p.path());
    if (!d.exists())
        return false;
    bool vazia = true;
    for (const QString& nome : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        vazia = QFile::remove(d.filePath(nome)) && vazia;
    return vazia;
}

} // namespace

const QTemporaryDir& Vazia()
{
    std::unique_ptr<QTemporaryDir>& pasta = pastas[geteuid()];
    if (!pasta || !esvazia(*pasta))
        pasta = std::make_unique<QTemporaryDir>();
    return *pasta;
}

void Esvazia()
{
    if (const auto p = pastas.find(geteuid()); p != pastas.end() && p->second)
        esvazia(*p->second);
}

} // namespace PastaPrivada
