#include "arquivos/ArquivoDestino.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/CopiaSegura.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/PastaPrivada.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A file of that size of which only the size is written (ftruncate): it takes no room on the disk.
bool Esparso(const QString& caminho, qint64 tamanho)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.resize(tamanho);
}

// A file beyond the reader's bound is not read, and what reads it says why: Destino::Le, as the program's own files
// are read, naming the bound; Open's copy, met at the project, its log or its journal, saying it of the project. A file
// at the bound is read whole; one holding more, or less, than it says, as the system's own files do, is refused as in
// use.
TEST(LeituraLimitada, ArquivoAlemDoLimiteNaoELido)
{
    constexpr qint64 Limite = qint64(64) << 20;
    const QString grande = QStringLiteral("O arquivo tem mais de 64 MiB, o maior tamanho que o Tessarindo lê.");
    const QString projeto = QStringLiteral("O arquivo é grande demais para um projeto.");
    struct Caso {
        const char* descricao;
        bool copia; // read by Open's copy, else by Destino::Le
        const char* sufixo; // where the size is: on the file read, or beside it
        qint64 tamanho;
        QString motivo;
        QString doSistema = {}; // a file of the system's, which says a size other than what it holds
    };
    const Caso casos[] = {
        {"no limite", false, "", Limite, {}},
        {"um byte além", false, "", Limite + 1, grande},
        {"mais do que diz", false, "", 0, MotivosArquivo::EmUso, QStringLiteral("/proc/%1/status").arg(getpid())},
        {"menos do que diz", false, "", 0, MotivosArquivo::EmUso, QStringLiteral("/sys/devices/system/cpu/online")},
        {"projeto além", true, "", Limite + 1, projeto},
        {"log além", true, "-wal", Limite + 1, projeto},
        {"diário além", true, "-journal", Limite + 1, projeto},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QTemporaryDir pasta;
        QString arquivo = pasta.filePath(QStringLiteral("obra.dts"));
        if (!c.doSistema.isEmpty())
            arquivo = c.doSistema;
        else {
            ASSERT_TRUE(Esparso(arquivo, 1024) && Esparso(arquivo + QLatin1String(c.sufixo), c.tamanho));
        }
        const ArquivoDestino::Destino destino(arquivo);
        QByteArray lido;
        QString motivo;
        if (c.copia) {
            const PastaPrivada::Pasta privada;
            ConexaoLimitada::Orcamento orcamento;
            motivo = CopiaSegura::Copia(destino, privada, &orcamento).Descricao;
        } else
            motivo = destino.Le(lido);
        EXPECT_EQ(motivo.toStdString(), c.motivo.toStdString());
        if (motivo.isEmpty()) {
            EXPECT_EQ(lido.size(), c.tamanho);
        }
    }
}

} // namespace
