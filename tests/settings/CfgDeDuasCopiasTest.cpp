#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "model/ProjetosRecentes.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ModuleCFGFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileDevice>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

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

// Another copy of the program, started from the same folder, rewrites the settings file between this copy's look at it
// and its reading: this copy's store still stores, and the file keeps the other copy's key beside this one's.
TEST(ArquivoCfg, RegravadoPorOutraCopiaNoMeioGuardaAsDuas)
{
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    GravaBytes(cfg, "NameCAD\r\nantes\r\nPathCAD\r\n/antes\r\n");
    EnsaioDeFuncoes ensaio;
    int outras = 0;
    ensaio.AoOlhar([&](const QString&) {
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
    ensaio.AoOlhar({});

    EXPECT_EQ(outras, 2);
    EXPECT_EQ(r.Numero, 0) << r.Descricao.toStdString();
    EXPECT_EQ(LeBytes(cfg), QByteArray("NameCAD\r\nda outra\r\nPathCAD\r\n/desta\r\n"));
}

// The variables that make this binary, started again, one of many copies storing at once: the program folder, the key
// this copy stores, and the file whose appearance starts them all together.
const char* const Escritor = "TESSARINDO_ESCRITOR_CFG";
const char* const ChaveDoEscritor = "TESSARINDO_CHAVE_DO_ESCRITOR";
const char* const Largada = "TESSARINDO_LARGADA";
constexpr int Vezes = 10;

// One copy's part: once all are started, it stores its own key, again and again, and says each refusal.
TEST(EscritorCfg, GravaSuaChave)
{
    if (qEnvironmentVariableIsEmpty(Escritor))
        GTEST_SKIP() << "só como uma das cópias";
    DefineDiretorioPrograma(qEnvironmentVariable(Escritor));
    const QString chave = qEnvironmentVariable(ChaveDoEscritor);
    QDeadlineTimer prazo(60000);
    while (!QFileInfo::exists(qEnvironmentVariable(Largada)) && !prazo.hasExpired())
        QThread::usleep(200);
    for (int i = 1; i <= Vezes; ++i) {
        const ResultadoArquivo r = ModuleCFGFile::GravaCfg(chave, QStringLiteral("%1 %2").arg(chave).arg(i));
        EXPECT_EQ(r.Numero, 0) << r.Descricao.toStdString();
    }
}

// Copies of the program, one for every key of the settings file, each storing its own key at the same moment, again
// and again: none is refused, and the file keeps each key's last value once.
TEST(ArquivoCfg, MuitasCopiasGravandoJuntasGuardamCadaChave)
{
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    const QTemporaryDir sinal;
    const QString largada = sinal.filePath(QStringLiteral("vai"));
    std::vector<std::unique_ptr<QProcess>> copias;
    for (const QString& chave : ModuleCFGFile::Chaves()) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QLatin1String(Escritor), QFileInfo(cfg).absolutePath());
        ambiente.insert(QLatin1String(ChaveDoEscritor), chave);
        ambiente.insert(QLatin1String(Largada), largada);
        auto& c = copias.emplace_back(std::make_unique<QProcess>());
        c->setProcessEnvironment(ambiente);
        c->setProcessChannelMode(QProcess::MergedChannels);
        c->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EscritorCfg.GravaSuaChave")});
        ASSERT_TRUE(c->waitForStarted());
    }
    // Started, the binaries take a moment to reach their part.
    QThread::msleep(300);
    GravaBytes(largada, "");
    for (auto& c : copias) {
        ASSERT_TRUE(c->waitForFinished(120000));
        EXPECT_EQ(c->exitCode(), 0) << c->readAll().toStdString();
    }
    QByteArray esperado;
    const QMap<QString, ModuleCFGFile::ValorCfg> lidos = ModuleCFGFile::LeCfgs(ModuleCFGFile::Chaves());
    for (const QString& chave : ModuleCFGFile::Chaves())
        EXPECT_EQ(lidos.value(chave).texto.toStdString(), QStringLiteral("%1 %2").arg(chave).arg(Vezes).toStdString());
    EXPECT_EQ(LeBytes(cfg).count("\r\n"), 2 * ModuleCFGFile::Chaves().size());
}

// Another copy of the program puts its project at the head of the recent projects between this copy's look at the
// settings file and its reading (its rewrite, a new file, put in place): this copy's project goes before it, and the
// other's stays in the list.
TEST(ArquivoCfg, ProjetoRecenteDeOutraCopiaNoMeioFicaNaLista)
{
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    const QTemporaryDir projetos;
    const QString um = projetos.filePath(QStringLiteral("um.dts"));
    const QString daOutra = projetos.filePath(QStringLiteral("outra.dts"));
    const QString desta = projetos.filePath(QStringLiteral("esta.dts"));
    for (const QString& p : {um, daOutra, desta})
        GravaBytes(p, "");
    ASSERT_EQ(ProjetosRecentes::Acrescenta(um).erro.Numero, 0);
    EnsaioDeFuncoes ensaio;
    bool feito = false;
    ensaio.AoOlhar([&](const QString& caminho) {
        if (caminho != cfg || std::exchange(feito, true))
            return;
        const QString nova = cfg + QStringLiteral(".outra");
        GravaBytes(
            nova, "LASTPRJ1\r\n" + QFile::encodeName(daOutra) + "\r\nLASTPRJ2\r\n" + QFile::encodeName(um) + "\r\n");
        ASSERT_EQ(std::rename(QFile::encodeName(nova).constData(), QFile::encodeName(cfg).constData()), 0);
    });
    const ProjetosRecentes::Lista l = ProjetosRecentes::Acrescenta(desta);
    ensaio.AoOlhar({});

    EXPECT_TRUE(feito);
    EXPECT_EQ(l.erro.Numero, 0) << l.erro.Descricao.toStdString();
    const QStringList esperada {desta, daOutra, um};
    EXPECT_EQ(l.caminhos, esperada);
    EXPECT_EQ(ProjetosRecentes::Le().caminhos, esperada);
}

} // namespace
