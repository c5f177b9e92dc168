#include "model/ChamadasDoSistema.h"

#include <unistd.h>

namespace ChamadasDoSistema {
namespace {

std::function<int(int)> aoSincronizar;

} // namespace

int SincronizaDados(int fd)
{
    return aoSincronizar ? aoSincronizar(fd) : fdatasync(fd);
}

int SincronizaPasta(int fd)
{
    return aoSincronizar ? aoSincronizar(fd) : fsync(fd);
}

void AoSincronizar(std::function<int(int)> passo)
{
    aoSincronizar = std::move(passo);
}

} // namespace ChamadasDoSistema
