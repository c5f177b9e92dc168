#include "arquivos/CabecalhoDoBanco.h"

#include "arquivos/MotivosArquivo.h"

#include <QByteArray>
#include <QtEndian>

namespace CabecalhoDoBanco {

QString Confere(const QByteArray& b, bool comLog)
{
    if (b.isEmpty())
        return MotivosArquivo::NaoEProjeto;
    if (!b.startsWith(QByteArray("SQLite format 3", 16)))
        return MotivosArquivo::NaoEBanco;
    if (b.size() < 100)
        return MotivosArquivo::Danificado;
    const uchar* h = reinterpret_cast<const uchar*>(b.constData());
    const quint16 p = qFromBigEndian<quint16>(h + 16);
    const qint64 pagina = p == 1 ? 65536 : p;
    if (pagina < 512 || (pagina & (pagina - 1)) != 0 || b.size() % pagina != 0)
        return MotivosArquivo::Danificado;
    const quint32 paginas = qFromBigEndian<quint32>(h + 28);
    const bool contagemValida = qFromBigEndian<quint32>(h + 24) == qFromBigEndian<quint32>(h + 92);
    if (!comLog && paginas != 0 && contagemValida && qint64(paginas) * pagina != b.size())
        return MotivosArquivo::Danificado;
    return {};
}

} // namespace CabecalhoDoBanco
