#include "arquivos/VizinhosDoBanco.h"

#include "comum/Ensaio.h"
#include "comum/Arquivos.h"
#include "comum/PastaMovida.h"
#include "arquivos/ArquivoDestino.h"
#include "arquivos/MotivosArquivo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// In a folder every user may write, another user moves the engineer's project folder away once the look is done and
// puts a folder of that user's at its path, with a copy of the file. What lies beside the file is looked at in the
// folder the look found: a pipe there is named, one in the other user's folder is none of the file's.
TEST(VizinhosDoBanco, OlhadosNaPastaQueOOlharAchou)
{
    EnsaioDeFuncoes ensaio;
    if (geteuid() != 0)
        GTEST_SKIP() << "os donos de teste pedem root";
    struct Caso {
        const char* nome;
        bool naAchada; // the pipe lies beside the file found, else in the folder put at the path
    };
    const Caso casos[] = {{"pipe na pasta achada", true}, {"pipe na pasta posta no caminho", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QTemporaryDir raiz;
        const QString obra = ObraEmPastaComum(raiz.path());
        ASSERT_FALSE(obra.isEmpty());
        const QString banco = obra + QStringLiteral("/banco.dts");
        const QByteArray log = QFile::encodeName(banco + QStringLiteral("-wal"));
        GravaBytes(banco, "projeto");
        if (c.naAchada) {
            ASSERT_EQ(mkfifo(log.constData(), 0644), 0);
        }
        ensaio.AoOlhar([&](const QString&) {
            ASSERT_TRUE(TrocaPorPastaDeOutro(obra));
            GravaBytes(banco, "dele");
            ASSERT_EQ(chown(QFile::encodeName(banco).constData(), 65534, 65534), 0);
            if (!c.naAchada) {
                ASSERT_EQ(mkfifo(log.constData(), 0644), 0);
            }
        });
        const ArquivoDestino::Destino destino(banco);
        ensaio.AoOlhar({});
        EXPECT_EQ(VizinhosDoBanco::NaoComum(destino).toStdString(),
            c.naAchada ? MotivosArquivo::NaoComum(S_IFIFO, MotivosArquivo::AoLado(banco + QStringLiteral("-wal")))
                             .toStdString()
                       : "");
    }
}

} // namespace
