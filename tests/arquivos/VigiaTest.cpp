#include "arquivos/Vigia.h"

#include "arquivos/ArquivoDestino.h"
#include "comum/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Once the look is done, another program moves the folder away and puts one of its own, with a file and a log of its
// own at the names, at its path: the watch is on the file the look found and on the log in the folder it found, so a
// write into either is seen, and one into the files the path leads to now is not. A log only at the path is not
// watched.
TEST(Vigia, VigiaOQueOOlharAchou)
{
    struct Caso {
        const char* oQue;
        bool noAchado; // written into what the look found, else into what the path leads to now
        const char* sufixo;
        bool logAchado = true; // a log lay beside the file found
    };
    const Caso casos[] = {
        {"o arquivo achado", true, ""},
        {"o log achado", true, "-wal"},
        {"o arquivo do caminho", false, ""},
        {"o log do caminho", false, "-wal"},
        {"o log só no caminho", false, "-wal", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        const QTemporaryDir raiz;
        const QString obra = raiz.filePath(QStringLiteral("obra")), movida = obra + QStringLiteral("-movida");
        const QString banco = obra + QStringLiteral("/banco.dts");
        ASSERT_TRUE(QDir().mkpath(obra));
        GravaBytes(banco, "achado");
        if (c.logAchado)
            GravaBytes(banco + QStringLiteral("-wal"), "log achado");
        const ArquivoDestino::Destino destino(banco);
        ASSERT_TRUE(QDir().rename(obra, movida) && QDir().mkpath(obra));
        GravaBytes(banco, "outro");
        GravaBytes(banco + QStringLiteral("-wal"), "outro log");

        Vigia vigia(destino.Arquivo());
        EXPECT_EQ(vigia.Tambem(destino.Pasta(), destino.Nome() + "-wal"), c.logAchado);
        EXPECT_TRUE(vigia.Quieto());
        QFile f((c.noAchado ? movida : obra) + QStringLiteral("/banco.dts") + QLatin1String(c.sufixo));
        ASSERT_TRUE(f.open(QIODevice::Append) && f.write("!") == 1);
        f.close();
        EXPECT_EQ(vigia.Quieto(), !c.noAchado);
        EXPECT_EQ(vigia.erro, 0);
    }
}

// Watches that overlap, of one file and of another, each see only the changes of their own files made since they
// began, and one still watches once the other of its file ended.
TEST(Vigia, CadaVigiaVeSoOQueMudouDesdeQueComecou)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("a.dts")), outro = pasta.filePath(QStringLiteral("b.dts"));
    GravaBytes(arquivo, "a");
    GravaBytes(outro, "b");
    const auto acrescenta = [](const QString& caminho) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::Append) && f.write("!") == 1);
    };
    const ArquivoDestino::Destino destino(arquivo), doOutro(outro);
    auto primeira = std::make_unique<Vigia>(destino.Arquivo());
    const Vigia deOutro(doOutro.Arquivo());
    acrescenta(arquivo);
    const Vigia segunda(destino.Arquivo());
    EXPECT_FALSE(primeira->Quieto());
    EXPECT_TRUE(segunda.Quieto());
    EXPECT_TRUE(deOutro.Quieto());
    primeira.reset();
    EXPECT_TRUE(segunda.Quieto());
    acrescenta(arquivo);
    EXPECT_FALSE(segunda.Quieto());
    EXPECT_TRUE(deOutro.Quieto());
}

} // namespace
