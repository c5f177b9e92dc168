#include "platform/LinhasDeTexto.h"

namespace LinhasDeTexto {

qsizetype Inicio(QByteArrayView texto)
{
    return texto.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

Linha Em(QByteArrayView texto, qsizetype inicio)
{
    Linha l {inicio, inicio, inicio};
    while (l.fim < texto.size() && texto[l.fim] != '\r' && texto[l.fim] != '\n')
        ++l.fim;
    l.proxima = l.fim;
    if (l.proxima < texto.size())
        l.proxima += texto[l.fim] == '\r' && l.fim + 1 < texto.size() && texto[l.fim + 1] == '\n' ? 2 : 1;
    return l;
}

} // namespace LinhasDeTexto
