#include "arquivos/Gravacao.h"

#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/Tmpfs.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// On a full disk, a rewrite of the file there, or of a new name there, says the disk is full: nothing is made there,
// and the file keeps its bytes.
TEST(Gravacao, DiscoCheioDizQueEstaCheio)
{
    const QTemporaryDir raiz;
    for (const bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "sobre o arquivo" : "nome novo");
        const QString pasta = raiz.filePath(existe ? QStringLiteral("existe") : QStringLiteral("novo"));
        const Tmpfs disco(pasta, "1m");
        if (!disco.Montado())
            GTEST_SKIP() << "sem disco de teste: " << disco.Erro().toStdString();
        const QString arquivo = pasta + QStringLiteral("/Tessarindo.cfg");
        if (existe)
            GravaBytes(arquivo, "anterior");
        disco.Enche();
        const QStringList antes = QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(Gravacao::Grava(arquivo, "novo").toStdString(), MotivosArquivo::Motivo(ENOSPC).toStdString());
        EXPECT_EQ(LeBytes(arquivo), existe ? "anterior" : "<ausente>");
        EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), antes);
    }
}

} // namespace
