#include "arquivos/BancoDeTrabalho.h"

#include "NaChamada.h"
#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/Identidade.h"
#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/Bancos.h"
#include "comum/Ensaio.h"
#include "comum/SemPermissao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr uid_t Nobody = 65534;

// What lies at a path, a link not followed: its type and mode, owner, names and number; "ausente" with nothing.
std::string Descreve(const QString& caminho)
{
    struct stat st { };
    if (lstat(QFile::encodeName(caminho).constData(), &st) != 0)
        return "ausente";
    return std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + " " + std::to_string(st.st_nlink) + " "
        + std::to_string(st.st_ino);
}

// Everything in the folder and the folders in it but the names left out, each as Descreve says it, with its bytes.
std::string Retrato(const QString& pasta, const QStringList& fora = {})
{
    std::string r;
    for (const QFileInfo& f :
        QDir(pasta).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (fora.contains(f.fileName()))
            continue;
        struct stat st { };
        lstat(QFile::encodeName(f.filePath()).constData(), &st);
        r += f.fileName().toStdString() + ": " + Descreve(f.filePath()) + "\n";
        if (S_ISDIR(st.st_mode))
            r += Retrato(f.filePath());
        else if (S_ISREG(st.st_mode))
            r += QCryptographicHash::hash(LeBytes(f.filePath()), QCryptographicHash::Sha256).toHex().toStdString()
                + "\n";
    }
    return r;
}

// A folder for the working database, and New's statements in it.
class TrabalhoNovo : public testing::Test {
protected:
    BancoDeTrabalho::Criado cria(const QStringList& comandos = {QStringLiteral("CREATE TABLE tsEST (tsESTCOD TEXT)")})
    {
        return BancoDeTrabalho::Cria(caminho, comandos, [this](const QSqlError& e) {
            return ResultadoArquivo {7, QStringLiteral("motor: ") + e.databaseText(), caminho};
        });
    }
    QString arquivo(const char* nome) const { return pasta.filePath(QLatin1String(nome)); }
    // What the folder holds: the database alone, once nothing is left beside it.
    QStringList nomes() const
    {
        return QDir(pasta.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // The tables of the database at the name, as the engine opens it.
    static QStringList tabelas(const QString& banco)
    {
        const ConexaoLimitada::Conexao c("BancoDeTrabalhoTest", banco, QStringLiteral("QSQLITE_OPEN_READONLY"));
        return c.Banco().isOpen() ? c.Banco().tables() : QStringList {QStringLiteral("<não abriu>")};
    }
    QStringList tabelas() const { return tabelas(caminho); }

    QTemporaryDir pasta;
    const QString caminho = arquivo("new.dts");
};

// Made at a free name and over the one made before, private to this user, with the statements run; what the engine
// left beside the old one goes with it. From then on the engine opens the name only as the file made: another file
// moved there is refused, until the next one made lets go of it.
TEST_F(TrabalhoNovo, FeitoNoLugarEFixado)
{
    ASSERT_EQ(cria().resultado.Numero, 0);
    EXPECT_EQ(tabelas(), QStringList {QStringLiteral("tsEST")});
    GravaBytes(caminho + QStringLiteral("-journal"), "diário velho");
    // Whatever the mask the program was started with.
    const mode_t mascara = umask(0277);
    const BancoDeTrabalho::Criado c = cria({QStringLiteral("CREATE TABLE tsLAN (tsLANCOD INTEGER)")});
    umask(mascara);
    EXPECT_EQ(c.resultado.Numero, 0);
    EXPECT_EQ(c.resultado.Descricao, QString());
    EXPECT_EQ(c.resultado.Arquivo, caminho);
    EXPECT_EQ(tabelas(), QStringList {QStringLiteral("tsLAN")});
    EXPECT_EQ(nomes(), QStringList {QStringLiteral("new.dts")});
    EXPECT_EQ(QFileInfo(caminho).permissions(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    const QString outro = arquivo("outro");
    ASSERT_TRUE(QFile::copy(caminho, outro));
    ASSERT_EQ(rename(QFile::encodeName(outro).constData(), QFile::encodeName(caminho).constData()), 0);
    EXPECT_EQ(tabelas(), QStringList {QStringLiteral("<não abriu>")});
    ASSERT_EQ(cria().resultado.Numero, 0);
    EXPECT_EQ(tabelas(), QStringList {QStringLiteral("tsLAN")});
}

// What lies at the first name and is no working database that a copy of the program made there, private to this
// user, is passed over: there before New, or moved there after its look or while the engine fills the copy. It stays
// as it was, through that New and the next, whose clearing of what ended copies left passes it over too; the database
// is made at the next name, private to this user.
TEST_F(TrabalhoNovo, OQueNaoEDoProgramaFicaEONomeSeguinteETomado)
{
    const QString fora = arquivo("fora");
    const QString segundo = arquivo("new-2.dts");
    const auto poeNoNome = [&](const QString& de) {
        ASSERT_EQ(rename(QFile::encodeName(de).constData(), QFile::encodeName(caminho).constData()), 0);
    };
    // A working database the program made in the folder beside, and let go of.
    const auto deTrabalho = [&] {
        const QString outra = fora + QStringLiteral("/new.dts");
        EXPECT_EQ(BancoDeTrabalho::Cria(outra, {QStringLiteral("CREATE TABLE tsARM (tsARMCOD INTEGER)")},
                      [&](const QSqlError&) {
                          return ResultadoArquivo {7, QString(), outra};
                      })
                      .resultado.Numero,
            0);
        return outra;
    };
    const auto deOutroUsuario = [&] {
        const QString seu = fora + QStringLiteral("/seu");
        ASSERT_TRUE(GravaComoOutroUsuario(seu, "arquivo do outro usuário"));
        poeNoNome(seu);
    };
    const auto segundoNome = [&](const QString& de) {
        ASSERT_EQ(link(QFile::encodeName(de).constData(), QFile::encodeName(caminho).constData()), 0);
    };
    // Made beside, as the engine would not reach the name this copy holds.
    const auto projeto = [&] {
        const QString salvo = fora + QStringLiteral("/salvo.dts");
        ASSERT_TRUE(Executa(salvo, "CREATE TABLE tsEST (tsESTCOD TEXT)"));
        ASSERT_EQ(chmod(QFile::encodeName(salvo).constData(), 0600), 0);
        poeNoNome(salvo);
    };
    // At the moment given, else before New.
    using Quando = std::function<void(EnsaioDeFuncoes&, const std::function<void()>&)>;
    const Quando depoisDoOlhar
        = [](EnsaioDeFuncoes& e, const std::function<void()>& f) { e.AoOlhar([f](const QString&) { f(); }); };
    const Quando aoEncher
        = [](EnsaioDeFuncoes& e, const std::function<void()>& f) { e.AoAbrir([f](const QString&) { f(); }); };
    struct Caso {
        const char* oQue;
        std::function<void()> poe;
        Quando quando = {};
        bool outroUsuario = false;
    };
    const Caso casos[] = {
        {"um projeto salvo ali", projeto},
        {"os bytes de um banco de trabalho copiados", [&] { ASSERT_TRUE(QFile::copy(deTrabalho(), caminho)); }},
        {"um banco de trabalho que outro usuário pode ler",
            [&] {
                poeNoNome(deTrabalho());
                ASSERT_EQ(chmod(QFile::encodeName(caminho).constData(), 0644), 0);
            }},
        {"mais um nome de um banco de trabalho", [&] { segundoNome(deTrabalho()); }},
        {"mais um nome de um arquivo 0666",
            [&] {
                const QString aberto = fora + QStringLiteral("/aberto");
                GravaBytes(aberto, "de todos");
                ASSERT_EQ(chmod(QFile::encodeName(aberto).constData(), 0666), 0);
                segundoNome(aberto);
            }},
        {"uma ligação para um banco de trabalho", [&] { ASSERT_TRUE(QFile::link(deTrabalho(), caminho)); }},
        {"um pipe", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(caminho).constData(), 0600), 0); }},
        {"uma pasta", [&] { ASSERT_TRUE(QDir().mkdir(caminho)); }},
        {"um arquivo do outro usuário", deOutroUsuario, {}, true},
        {"um banco de trabalho do outro usuário",
            [&] {
                const QString seu = deTrabalho();
                ASSERT_EQ(chown(QFile::encodeName(seu).constData(), Nobody, Nobody), 0);
                poeNoNome(seu);
            },
            {}, true},
        {"um diário do outro usuário ao lado do nome livre",
            [&] { ASSERT_TRUE(GravaComoOutroUsuario(caminho + QStringLiteral("-journal"), "diário")); }, {}, true},
        {"um arquivo do outro usuário posto depois do olhar", deOutroUsuario, depoisDoOlhar, true},
        {"um arquivo do outro usuário posto enquanto o motor enche a cópia", deOutroUsuario, aoEncher, true},
    };
    // What New leaves of the folder: all but the database it makes, and its copy, while it lives.
    const auto retrato = [&] {
        QStringList nossos = {QStringLiteral("new-2.dts")};
        for (const QString& nome : nomes())
            if (nome.contains(QLatin1String(".salvando-Tessarindo-")))
                nossos << nome;
        return Retrato(pasta.path(), nossos);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        if (c.outroUsuario && geteuid() != 0)
            continue;
        QDir(fora).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(fora));
        ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
        ASSERT_EQ(chmod(QFile::encodeName(fora).constData(), 0777), 0);
        QFile::remove(segundo);
        // A database of this copy's at the first name, let go of by the next New.
        ASSERT_EQ(cria().resultado.Numero, 0);
        bool posto = false;
        std::string antes;
        const std::function<void()> poe = [&] {
            if (std::exchange(posto, true))
                return;
            ASSERT_TRUE(QFile::remove(caminho));
            c.poe();
            antes = retrato();
        };
        BancoDeTrabalho::Criado r;
        {
            EnsaioDeFuncoes ensaio;
            c.quando ? c.quando(ensaio, poe) : poe();
            r = cria();
        }
        ASSERT_TRUE(posto);
        EXPECT_EQ(r.resultado.Numero, 0) << r.resultado.Descricao.toStdString();
        EXPECT_EQ(r.resultado.Arquivo, segundo);
        EXPECT_EQ(tabelas(segundo), QStringList {QStringLiteral("tsEST")});
        struct stat st { };
        ASSERT_EQ(lstat(QFile::encodeName(segundo).constData(), &st), 0);
        EXPECT_EQ(st.st_mode, S_IFREG | 0600);
        EXPECT_EQ(st.st_uid, geteuid());
        EXPECT_EQ(retrato(), antes);
        ASSERT_EQ(cria().resultado.Arquivo, segundo);
        EXPECT_EQ(Retrato(pasta.path(), {QStringLiteral("new-2.dts")}), antes);
        QFile::remove(caminho + QStringLiteral("-journal"));
        if (!QFile::remove(caminho))
            QDir().rmdir(caminho);
    }
}

// The database found written into by another program just before New puts its own in its place: New takes the next
// name.
TEST_F(TrabalhoNovo, AlteradoNoUltimoInstanteLevaAoNomeSeguinte)
{
    ASSERT_EQ(cria().resultado.Numero, 0);
    EnsaioDeFuncoes ensaio;
    ensaio.AoColocar([&] {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_EQ(f.write("mais"), 4);
    });
    const BancoDeTrabalho::Criado r = cria();
    EXPECT_EQ(r.resultado.Numero, 0) << r.resultado.Descricao.toStdString();
    EXPECT_EQ(r.resultado.Arquivo, arquivo("new-2.dts"));
}

// A statement the engine refuses leaves nothing half built: the name stays free, or keeps the database made before,
// and the failure is said as the caller says the engine's, naming the name this copy tried.
TEST_F(TrabalhoNovo, FalhaDoMotorNaoDeixaNada)
{
    const QStringList repetida
        = {QStringLiteral("CREATE TABLE tsEST (tsESTCOD TEXT)"), QStringLiteral("CREATE TABLE tsEST (tsESTCOD TEXT)")};
    const QString segundo = arquivo("new-2.dts");
    enum Antes { Nada, Anterior, Alheio };
    struct Caso {
        const char* oQue;
        Antes antes;
        QString tentado;
        QStringList nomes;
    };
    const Caso casos[] = {
        {"no nome livre", Nada, caminho, {}},
        {"sobre o banco anterior", Anterior, caminho, {QStringLiteral("new.dts")}},
        {"no segundo nome, o primeiro de outro programa", Alheio, segundo, {QStringLiteral("new.dts")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        QFile::remove(caminho);
        if (c.antes == Anterior) {
            ASSERT_EQ(cria({QStringLiteral("CREATE TABLE tsARM (tsARMCOD INTEGER)")}).resultado.Numero, 0);
        } else if (c.antes == Alheio) {
            GravaBytes(caminho, "notas");
        }
        const BancoDeTrabalho::Criado r = cria(repetida);
        EXPECT_EQ(r.resultado.Numero, 7);
        EXPECT_EQ(r.resultado.Descricao, QStringLiteral("motor: table tsEST already exists"));
        EXPECT_EQ(r.resultado.Arquivo, c.tentado);
        EXPECT_FALSE(r.recusado);
        EXPECT_EQ(nomes(), c.nomes);
        if (c.antes == Anterior) {
            EXPECT_EQ(tabelas(), QStringList {QStringLiteral("tsARM")});
        }
    }
}

// Every working database's name taken by what no copy of the program made: New says no name is free and what lies at
// the first names, not that other copies use them, and leaves it all.
TEST_F(TrabalhoNovo, NomesTomadosPorOutrosProgramasSaoDitos)
{
    ASSERT_TRUE(QFile::link(arquivo("alvo"), caminho));
    ASSERT_TRUE(QDir().mkdir(arquivo("new-2.dts")));
    ASSERT_EQ(mkfifo(QFile::encodeName(arquivo("new-3.dts")).constData(), 0600), 0);
    for (int n = 4; n <= 64; ++n)
        GravaBytes(pasta.filePath(QStringLiteral("new-%1.dts").arg(n)), "de outro programa");
    const QStringList antes = nomes();
    const BancoDeTrabalho::Criado r = cria();
    EXPECT_EQ(r.resultado.Numero, qint16(QFileDevice::OpenError));
    const QString usuario = MotivosArquivo::Usuario(geteuid());
    EXPECT_EQ(r.resultado.Descricao.toStdString(),
        QStringLiteral("Não há nome livre para um banco de dados de trabalho do Tessarindo em %1: em todos os 64 nomes "
                       "há o que o Tessarindo não fez: em new.dts, uma ligação para %3; em new-2.dts, uma pasta do "
                       "usuário %2; em new-3.dts, um arquivo especial do usuário %2; e outros 61. O Tessarindo não "
                       "apaga nem substitui nada disso: apague ou mova o que não for mais preciso.")
            .arg(pasta.path(), usuario, arquivo("alvo"))
            .toStdString());
    EXPECT_EQ(nomes(), antes);
}

// A folder that cannot be reached is refused as such, once, for every name.
TEST_F(TrabalhoNovo, PastaQueNaoExisteRecusada)
{
    const QString semPasta = arquivo("nenhuma/new.dts");
    const BancoDeTrabalho::Criado r = BancoDeTrabalho::Cria(semPasta, {}, [&](const QSqlError&) {
        return ResultadoArquivo {7, QString(), semPasta};
    });
    EXPECT_TRUE(r.recusado);
    EXPECT_EQ(r.resultado.Numero, qint16(QFileDevice::OpenError));
    EXPECT_EQ(r.resultado.Descricao, ArquivoDestino::Destino(semPasta).Recusa());
    EXPECT_EQ(r.resultado.Arquivo, semPasta);
    EXPECT_EQ(nomes(), QStringList());
}

// The path of the copy, or the name, that the program holds already to another file: New says so and makes nothing,
// and the hold stays as it was.
TEST_F(TrabalhoNovo, CaminhoJaFixadoFica)
{
    const QString outro = arquivo("outro");
    GravaBytes(outro, "outro");
    const int fd = open(QFile::encodeName(outro).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const Identidade doOutro = *Identidade::DoDescritor(fd);
    const Identidade qualquer {doOutro.dispositivo, doOutro.inode + 1};
    for (const QString& fixo : {arquivo("new.dts.salvando-Tessarindo-AAAAAA"), caminho}) {
        SCOPED_TRACE(fixo.toStdString());
        EnsaioDeFuncoes ensaio;
        ensaio.AoSortear([](int n) { return QByteArray(n, 'A'); });
        ASSERT_TRUE(CamadaArquivos::Fixa(fixo, fd, QStringLiteral("do teste")));
        const BancoDeTrabalho::Criado r = cria();
        EXPECT_EQ(r.resultado.Numero, qint16(QFileDevice::OpenError));
        EXPECT_EQ(r.resultado.Descricao.toStdString(),
            ("O Tessarindo já usa o caminho " + fixo + QStringLiteral(" para outro arquivo; tente de novo."))
                .toStdString());
        EXPECT_EQ(CamadaArquivos::Trocado(QFile::encodeName(fixo).toStdString(), doOutro), std::nullopt);
        EXPECT_EQ(CamadaArquivos::Trocado(QFile::encodeName(fixo).toStdString(), qualquer), QStringLiteral("do teste"));
        CamadaArquivos::Solta(fixo);
        EXPECT_EQ(nomes(), QStringList {QStringLiteral("outro")});
    }
    close(fd);
}

// Every working database's name in their folder, whatever lies there, and a working database by another name, keep
// no project; other names, and the same names in another folder, may.
TEST_F(TrabalhoNovo, NomesDeTrabalhoReservados)
{
    ASSERT_EQ(cria().resultado.Numero, 0);
    const QString fora = arquivo("fora");
    ASSERT_TRUE(QDir().mkpath(fora));
    ASSERT_TRUE(QFile::link(arquivo("new-5.dts"), arquivo("atalho.dts")));
    ASSERT_EQ(link(QFile::encodeName(caminho).constData(), QFile::encodeName(fora + "/obra.dts").constData()), 0);
    const auto nome = [&](const char* n) {
        return QStringLiteral(
            "O nome %1 é reservado aos bancos de dados de trabalho do Tessarindo na pasta %2: salve o "
            "projeto com outro nome ou em outra pasta.")
            .arg(QLatin1String(n), pasta.path());
    };
    struct Caso {
        QString caminho;
        QString motivo;
    };
    const Caso casos[] = {
        {caminho, nome("new.dts")},
        {arquivo("new-5.dts"), nome("new-5.dts")},
        {arquivo("new-64.dts"), nome("new-64.dts")},
        {arquivo("NEW-3.DTS"), nome("NEW-3.DTS")},
        {arquivo("atalho.dts"), nome("new-5.dts")},
        {fora + "/obra.dts", BancoDeTrabalho::NaoGuarda},
        {arquivo("new-65.dts"), {}},
        {arquivo("new-2.dts.bak"), {}},
        {arquivo("obra.dts"), {}},
        {fora + "/new.dts", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        EXPECT_EQ(BancoDeTrabalho::Reservado(ArquivoDestino::Destino(c.caminho)).toStdString(), c.motivo.toStdString());
    }
}

// Another copy puts its working database at the first name the moment this copy, which opened the one a copy that ended
// left there, takes its turn on it: the name is passed over, and that copy's database and the log its engine keeps
// beside it stay as they are.
TEST_F(TrabalhoNovo, BancoDeOutraCopiaPostoAntesDaVezFica)
{
    // This copy's, let go of by the next New as by a copy that ended.
    ASSERT_EQ(cria().resultado.Numero, 0);
    const QString daOutra = arquivo("da outra");
    GravaBytes(daOutra, "banco da outra cópia");
    bool posto = false;
    BancoDeTrabalho::Criado r;
    const auto poe = [&](const seccomp_data& chamada) {
        if (posto || !NoArquivo(chamada, caminho))
            return;
        posto = true;
        ASSERT_EQ(rename(QFile::encodeName(daOutra).constData(), QFile::encodeName(caminho).constData()), 0);
        GravaBytes(caminho + QStringLiteral("-wal"), "log da outra cópia");
    };
    if (!NaChamada(SYS_flock, poe, [&] { r = cria(); }))
        GTEST_SKIP() << "o sistema não deixa parar uma chamada";
    EXPECT_TRUE(posto);
    EXPECT_EQ(r.resultado.Numero, 0) << r.resultado.Descricao.toStdString();
    EXPECT_EQ(r.resultado.Arquivo, arquivo("new-2.dts"));
    EXPECT_EQ(LeBytes(caminho), "banco da outra cópia");
    EXPECT_EQ(LeBytes(caminho + QStringLiteral("-wal")), "log da outra cópia");
}

} // namespace
