#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ModuleCFGFile.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The variable that makes this binary, started again, the second copy of the program, in the program folder it holds.
const char* const SegundaCopia = "TESSARINDO_SEGUNDA_COPIA_CFG";

// The second copy's part: it stores a key of its own in the settings file of the folder it was given.
TEST(SegundaCopiaCfg, Grava)
{
    if (qEnvironmentVariableIsEmpty(SegundaCopia))
        GTEST_SKIP() << "só como a segunda cópia";
    DefineDiretorioPrograma(qEnvironmentVariable(SegundaCopia));
    const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QStringLiteral("da outra"));
    EXPECT_EQ(r.Numero, 0) << r.Descricao.toStdString();
}

// Another copy of the program, started from the same folder, rewrites the settings file between this copy's reading
// and its rewrite: this copy's store still stores, and the file keeps the other copy's key beside this one's.
TEST(ArquivoCfg, RegravadoPorOutraCopiaNoMeioGuardaAsDuas)
{
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    GravaBytes(cfg, "NameCAD\r\nantes\r\nPathCAD\r\n/antes\r\n");
    EnsaioDeFuncoes ensaio;
    int outras = 0;
    ensaio.AoColocar([&] {
        if (outras++ > 0)
            return;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QLatin1String(SegundaCopia), QFileInfo(cfg).absolutePath());
        QProcess outra;
        outra.setProcessEnvironment(ambiente);
        outra.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SegundaCopiaCfg.Grava")});
        ASSERT_TRUE(outra.waitForFinished(60000));
        EXPECT_EQ(outra.exitCode(), 0) << outra.readAll().toStdString();
    });
    const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("PathCAD"), QStringLiteral("/desta"));
    ensaio.AoColocar({});

    EXPECT_EQ(outras, 2);
    EXPECT_EQ(r.Numero, 0) << r.Descricao.toStdString();
    EXPECT_EQ(LeBytes(cfg), QByteArray("NameCAD\r\nda outra\r\nPathCAD\r\n/desta\r\n"));
}

} // namespace
