#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/FormularioCfg.h"
#include "model/ProjetosRecentes.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ModuleCFGFile.h"
#include "settings/TS_Cfg.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileDevice>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// This binary started again as a copy of the program, by the variable that holds its program folder: that folder is
// the copy's.
bool ComoCopia(const char* variavel)
{
    if (qEnvironmentVariableIsEmpty(variavel))
        return false;
    DefineDiretorioPrograma(qEnvironmentVariable(variavel));
    return true;
}

// Another copy's rewrite of the settings file: a whole new file put at the name in one step.
void PoeDaOutraCopia(const QByteArray& bytes)
{
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    const QString nova = cfg + QStringLiteral(".outra");
    GravaBytes(nova, bytes);
    ASSERT_EQ(std::rename(QFile::encodeName(nova).constData(), QFile::encodeName(cfg).constData()), 0);
}

// The variable that makes this binary, started again, the second copy of the program, in the program folder it holds.
const char* const SegundaCopia = "TESSARINDO_SEGUNDA_COPIA_CFG";

// The second copy's part: it stores a key of its own in the settings file of the folder it was given.
TEST(SegundaCopiaCfg, Grava)
{
    if (!ComoCopia(SegundaCopia))
        GTEST_SKIP() << "só como a segunda cópia";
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
    if (!ComoCopia(Escritor))
        GTEST_SKIP() << "só como uma das cópias";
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
    const QMap<QString, ModuleCFGFile::ValorCfg> lidos = ModuleCFGFile::LeCfgs(ModuleCFGFile::Chaves()).valores;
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
        PoeDaOutraCopia(
            "LASTPRJ1\r\n" + QFile::encodeName(daOutra) + "\r\nLASTPRJ2\r\n" + QFile::encodeName(um) + "\r\n");
    });
    const ProjetosRecentes::Lista l = ProjetosRecentes::Acrescenta(desta);
    ensaio.AoOlhar({});

    EXPECT_TRUE(feito);
    EXPECT_EQ(l.erro.Numero, 0) << l.erro.Descricao.toStdString();
    const QStringList esperada {desta, daOutra, um};
    EXPECT_EQ(l.caminhos, esperada);
    EXPECT_EQ(ProjetosRecentes::Le().caminhos, esperada);
}

// Each reader of the settings file, its look at the file followed at once by another copy's rewrite put in place: it
// reads again what is at the name, the other copy's file, and never takes the rewrite for a file without lines; the
// start-up writes nothing over it.
TEST(ArquivoCfg, LeitorQueEncontraARegravacaoLeOQueEstaNoNome)
{
    ComLocale l(LocaleVirgula());
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    const QTemporaryDir projetos;
    const QString projeto = projetos.filePath(QStringLiteral("um.dts"));
    GravaBytes(projeto, "");
    const QByteArray daOutra
        = "tsCFGCONCFCK\r\n250\r\nNameCAD\r\nda outra\r\nLASTPRJ1\r\n" + QFile::encodeName(projeto) + "\r\nlixo\r\n";
    struct Caso {
        const char* leitor;
        std::function<QString()> le;
        QString lido;
    };
    const Caso casos[] = {
        {"partida",
            [] {
                Formulario f;
                TS_Cfg::LeCfgFormulario(f);
                return f.textos.value(QStringLiteral("tsCFGCONCFCK"));
            },
            QStringLiteral("250")},
        {"LeCfg", [] { return ModuleCFGFile::LeCfg(QStringLiteral("NameCAD")); }, QStringLiteral("da outra")},
        {"LeCfgCaminho", [] { return ModuleCFGFile::LeCfgCaminho(QStringLiteral("LASTPRJ1")); }, projeto},
        {"projetos recentes", [] { return ProjetosRecentes::Le().caminhos.join(u'|'); }, projeto},
        {"outras linhas", [] { return ModuleCFGFile::OutrasLinhas().join(u'|'); },
            QStringLiteral("No arquivo de configuração, linha 7: [ lixo ] não é uma chave nem o valor de uma chave; o "
                           "programa não a lê: corrija-a ou apague-a.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.leitor);
        GravaBytes(cfg, "tsCFGCONCFCK\r\n200\r\n");
        EnsaioDeFuncoes ensaio;
        int trocas = 0;
        ensaio.AoOlhar([&](const QString& caminho) {
            if (caminho == cfg && trocas++ == 0)
                PoeDaOutraCopia(daOutra);
        });
        EXPECT_EQ(c.le().toStdString(), c.lido.toStdString());
        EXPECT_GE(trocas, 2);
        EXPECT_EQ(LeBytes(cfg), daOutra);
    }
}

// A start-up that puts factory values in the file, for a file without settings or for a value it refuses, while
// another copy stores its own settings in between: what the other copy stored stays, and only a value the rewrite
// still reads as the one refused takes its factory value.
TEST(ArquivoCfg, PartidaNaoPoeValoresDeFabricaSobreOsDeOutraCopia)
{
    ComLocale l(LocaleVirgula());
    struct Caso {
        const char* nome;
        QByteArray antes;
        QByteArray daOutra; // stored by the other copy right after the start-up's look for its rewrite
        const char* fck;
        const char* cobertura;
        const char* nomeCAD;
        bool semFabrica = false; // no factory file written: the window shows the settings the other copy stored
    };
    const Caso casos[] = {
        {"arquivo sem configurações", "NameCAD\r\nx\r\n", "tsCFGCONCFCK\r\n250\r\nNameCAD\r\nx\r\n", "250", "", "x",
            true},
        {"valor recusado, guardado pela outra", "tsCFGCONCFCK\r\nabc\r\ntsCFGCOBMIN\r\n2,5\r\n",
            "tsCFGCONCFCK\r\n250\r\ntsCFGCOBMIN\r\n2,5\r\n", "250", "2,5", ""},
        {"valor recusado, outra chave guardada", "tsCFGCONCFCK\r\nabc\r\ntsCFGCOBMIN\r\n2,5\r\n",
            "tsCFGCONCFCK\r\nabc\r\ntsCFGCOBMIN\r\n2,5\r\nNameCAD\r\nda outra\r\n", "150", "2,5", "da outra"},
    };
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaBytes(cfg, c.antes);
        EnsaioDeFuncoes ensaio;
        int olhares = 0;
        ensaio.AoOlhar([&](const QString& caminho) {
            if (caminho == cfg && ++olhares == 2)
                PoeDaOutraCopia(c.daOutra);
        });
        Formulario f;
        const TS_Cfg::Carga carga = TS_Cfg::LeCfgFormulario(f);
        ensaio.AoOlhar({});

        EXPECT_EQ(carga.erro.Numero, 0) << carga.erro.Descricao.toStdString();
        EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGCONCFCK")).toStdString(), c.fck);
        EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGCOBMIN")).toStdString(), c.cobertura);
        EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("NameCAD")).toStdString(), c.nomeCAD);
        if (c.semFabrica) {
            EXPECT_EQ(f.Texto(QStringLiteral("tsCFGCONCFCK")).toStdString(), c.fck);
        }
    }
}

// The variables that make this binary, started again, a copy of the program that rewrites the settings file again and
// again, as a copy does when it stores a setting or the recent projects: the program folder, and the file whose
// appearance stops it.
const char* const Regravador = "TESSARINDO_REGRAVADOR_CFG";
const char* const Parada = "TESSARINDO_PARADA_CFG";

// That copy's part: it stores a key of its own, a new value every millisecond, until told to stop.
TEST(RegravadorCfg, RegravaAteAParada)
{
    if (!ComoCopia(Regravador))
        GTEST_SKIP() << "só como a cópia que regrava";
    const QString parada = qEnvironmentVariable(Parada);
    QDeadlineTimer prazo(60000);
    for (int i = 1; !QFileInfo::exists(parada) && !prazo.hasExpired(); ++i) {
        const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QString::number(i));
        ASSERT_EQ(r.Numero, 0) << r.Descricao.toStdString();
        QThread::usleep(1000);
    }
}

// Copies of the program start one after another while another copy rewrites the settings file every moment: each
// start-up takes the engineer's settings, says nothing and writes nothing, and no reading of a value comes back empty.
TEST(ArquivoCfg, PartidasEnquantoOutraCopiaRegravaGuardamAsConfiguracoes)
{
    ComLocale l(LocaleVirgula());
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    GravaBytes(cfg, "tsCFGCONCFCK\r\n250\r\ntsCFGCOBMIN\r\n2,5\r\nNameCAD\r\n0\r\n");
    const QTemporaryDir sinal;
    const QString parada = sinal.filePath(QStringLiteral("pare"));
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QLatin1String(Regravador), QFileInfo(cfg).absolutePath());
    ambiente.insert(QLatin1String(Parada), parada);
    QProcess outra;
    outra.setProcessEnvironment(ambiente);
    outra.setProcessChannelMode(QProcess::MergedChannels);
    outra.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RegravadorCfg.*")});
    ASSERT_TRUE(outra.waitForStarted());
    // Started, the binary takes a moment to reach its part.
    QDeadlineTimer prazo(60000);
    while (ModuleCFGFile::LeCfg(QStringLiteral("NameCAD")) == u"0" && !prazo.hasExpired())
        QThread::usleep(200);

    constexpr int Partidas = 5000;
    int deFabrica = 0, ditas = 0, vazias = 0;
    for (int i = 0; i < Partidas; ++i) {
        Formulario f;
        const TS_Cfg::Carga c = TS_Cfg::LeCfgFormulario(f);
        deFabrica += f.textos.value("tsCFGCONCFCK") != u"250" || f.textos.value("tsCFGCOBMIN") != u"2,5";
        ditas += c.erro.Numero != 0 || !c.aviso.isEmpty();
        vazias += ModuleCFGFile::LeCfg(QStringLiteral("tsCFGCOBMIN")) != u"2,5";
    }
    GravaBytes(parada, "");
    ASSERT_TRUE(outra.waitForFinished(60000));
    EXPECT_EQ(outra.exitCode(), 0) << outra.readAll().toStdString();

    EXPECT_EQ(deFabrica, 0);
    EXPECT_EQ(ditas, 0);
    EXPECT_EQ(vazias, 0);
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGCONCFCK")), QStringLiteral("250"));
}

} // namespace
