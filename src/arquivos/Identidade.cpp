#include "arquivos/Identidade.h"

#include "arquivos/ChamadasDoSistema.h"

#include <sys/stat.h>

namespace {

bool igual(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

Identidade Identidade::De(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

std::optional<Identidade> Identidade::DoDescritor(int fd)
{
    struct stat st { };
    return ChamadasDoSistema::Descreve(fd, st) == 0 ? std::optional(De(st)) : std::nullopt;
}

bool Identidade::Mesmo(const Identidade& outra) const
{
    return dispositivo == outra.dispositivo && inode == outra.inode;
}

bool Identidade::MesmoConteudo(const Identidade& outra) const
{
    return Mesmo(outra) && tamanho == outra.tamanho && igual(modificado, outra.modificado);
}

bool Identidade::Intacto(const Identidade& outra) const
{
    return MesmoConteudo(outra) && igual(alterado, outra.alterado);
}

bool Identidade::TemposDizem(time_t desde) const
{
    return modificado.tv_sec < desde - Grao && alterado.tv_sec < desde - Grao;
}

bool MesmoArquivo(const struct stat& a, const struct stat& b)
{
    return Identidade::De(a).Mesmo(Identidade::De(b));
}
