#include "comum/Sincronizacao.h"

#include "arquivos/Gravacao.h"

#include <QTemporaryDir>

namespace {

// With no test's hook in the way, a rewritten file has the system sync the copy's bytes before the copy takes the
// file's place, and the folder after.
TEST(Sincronizacao, OSistemaSincronizaOsBytesEAPasta)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Tessarindo.cfg"));
    ConfereSincronizacao(pasta.path(),
        {{"um arquivo regravado", arquivo, [&] { GravaBytes(arquivo, "antes"); },
            [&] { return Gravacao::Grava(arquivo, "depois"); }}});
}

} // namespace
