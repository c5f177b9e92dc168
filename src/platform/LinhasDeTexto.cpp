#include "platform/LinhasDeTexto.h"

namespace LinhasDeTexto {

qsizetype Inicio(QByteArrayView texto)
{
    return texto.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

Linha Em(QByteArrayView texto, qsizetype inicio, bool crsAntesDoLF)
{
    Linha l {inicio, inicio, inicio};
    while (l.fim < texto.size() && texto[l.fim] != '\r' && texto[l.fim] != '\n')
        ++l.fim;
    l.proxima = l.fim;
    if (l.proxima == texto.size())
        return l;
    // The CRs the end begins with: one, or with `crsAntesDoLF` the whole run, which is part of the end if an LF
    // closes it.
    qsizetype crs = 0;
    while (l.fim + crs < texto.size() && texto[l.fim + crs] == '\r' && (crs == 0 || crsAntesDoLF))
        ++crs;
    const bool lf = l.fim + crs < texto.size() && texto[l.fim + crs] == '\n';
    l.proxima += lf ? crs + 1 : 1;
    return l;
}

} // namespace LinhasDeTexto
