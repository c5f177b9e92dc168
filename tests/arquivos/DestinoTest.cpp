#include "VezDeOutraCopia.h"
#include "arquivos/ArquivoDestino.h"
#include "arquivos/Caminhada.h"
#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/ChamadaRecusada.h"
#include "comum/Ensaio.h"
#include "comum/NoPrazo.h"
#include "comum/SemPermissao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

// A link of the user's at the path, leading to the target.
void Ligacao(const QString& alvo, const QString& caminho, uid_t dono)
{
    const QByteArray nome = QFile::encodeName(caminho);
    ASSERT_EQ(symlink(QFile::encodeName(alvo).constData(), nome.constData()), 0);
    ASSERT_EQ(lchown(nome.constData(), dono, dono), 0);
}

// What the look finds at a name, as the engineer's program: a file, no file, or a refusal that is neither; a link, at
// the name or at a folder on the way, followed only when it is the engineer's own or the owner's of its folder.
TEST(Destino, UmaSoRegraParaAsLigacoes)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "os donos de teste pedem root";
    const QTemporaryDir raiz;
    const QString r = raiz.path();
    // A folder every user may write, the engineer's; one of nobody's; the engineer's private file.
    ASSERT_TRUE(QDir(r).mkpath(QStringLiteral("comum")) && QDir(r).mkpath(QStringLiteral("dele")));
    ASSERT_TRUE(QDir(r).mkpath(QStringLiteral("privada")));
    ASSERT_EQ(chmod(QFile::encodeName(r + QStringLiteral("/comum")).constData(), 01777), 0);
    ASSERT_EQ(chown(QFile::encodeName(r + QStringLiteral("/dele")).constData(), Nobody, Nobody), 0);
    const QString privado = r + QStringLiteral("/privada/obra.dts");
    GravaBytes(privado, "meu");
    Ligacao(privado, r + QStringLiteral("/comum/alheia.dts"), Nobody);
    Ligacao(privado, r + QStringLiteral("/comum/minha.dts"), 0);
    Ligacao(privado, r + QStringLiteral("/dele/do-dono.dts"), Nobody);
    Ligacao(r + QStringLiteral("/privada"), r + QStringLiteral("/comum/pasta"), Nobody);
    Ligacao(r + QStringLiteral("/privada"), r + QStringLiteral("/comum/minhapasta"), 0);
    Ligacao(r + QStringLiteral("/nada"), r + QStringLiteral("/comum/solta.dts"), 0);
    const QString naoSegue
        = QStringLiteral(" é uma ligação do usuário nobody para %1. O Tessarindo só segue uma ligação "
                         "que seja sua ou do dono da pasta em que ela está.");
    struct Caso {
        const char* nome;
        bool existe, ausente;
        QString recusa;
        QString caminho = {};
    };
    const Caso casos[] = {
        {"privada/obra.dts", true, false, {}, privado},
        {"privada/nova.dts", false, true, {}, r + QStringLiteral("/privada/nova.dts")},
        {"privada", false, false, QStringLiteral("O caminho é uma pasta, não um arquivo.")},
        {"falta/obra.dts", false, false, QStringLiteral("A pasta %1/falta não existe.").arg(r)},
        {"comum/minha.dts", true, false, {}, privado},
        {"dele/do-dono.dts", true, false, {}, privado},
        {"comum/alheia.dts", false, false,
            QStringLiteral("O arquivo %1/comum/alheia.dts").arg(r) + naoSegue.arg(privado)},
        {"comum/minhapasta/obra.dts", true, false, {}, privado},
        {"comum/pasta/obra.dts", false, false,
            QStringLiteral("A pasta %1/comum/pasta").arg(r) + naoSegue.arg(r + QStringLiteral("/privada"))},
        {"comum/solta.dts", false, false,
            QStringLiteral("O arquivo %1/comum/solta.dts é uma ligação para %1/nada, que não existe; o Tessarindo não "
                           "cria um arquivo através de uma ligação.")
                .arg(r)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ArquivoDestino::Destino d(r + u'/' + QLatin1String(c.nome));
        EXPECT_EQ(d.Recusa().toStdString(), c.recusa.toStdString());
        EXPECT_EQ(d.Existe(), c.existe);
        EXPECT_EQ(d.Ausente(), c.ausente);
        EXPECT_EQ(d.Estado() != nullptr, c.existe);
        if (!c.caminho.isEmpty()) {
            EXPECT_EQ(d.Caminho().toStdString(), c.caminho.toStdString());
        }
    }
    EXPECT_EQ(LeBytes(privado), "meu");
}

// The engine's walk follows no link at all: it stops at the first one, a folder's or not, and says where.
TEST(Caminhada, SemLigacoesParaNaPrimeira)
{
    const QTemporaryDir raiz;
    const QString r = raiz.path();
    ASSERT_TRUE(QDir(r).mkpath(QStringLiteral("a/b")));
    ASSERT_TRUE(QFile::link(r + QStringLiteral("/a"), r + QStringLiteral("/ligada")));
    struct Caso {
        const char* caminho;
        bool aberta;
        QString ate;
        int erro;
    };
    const Caso casos[] = {
        {"a/b", true, r + QStringLiteral("/a/b"), 0},
        {"ligada/b", false, r + QStringLiteral("/ligada"), ENOTDIR},
        {"a/falta/b", false, r + QStringLiteral("/a/falta"), ENOENT},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        const QByteArray caminho = QFile::encodeName(r + u'/' + QLatin1String(c.caminho));
        const Caminhada::Pasta p = Caminhada::Abre(caminho, Caminhada::Ligacoes::Nenhuma);
        EXPECT_EQ(p.Fd() >= 0, c.aberta);
        EXPECT_EQ(QFile::decodeName(p.Ate()).toStdString(), c.ate.toStdString());
        EXPECT_EQ(p.Erro(), c.erro);
        // Under the rule, the engineer's own link is followed to the folder it leads to.
        const Caminhada::Pasta segue = Caminhada::Abre(caminho, Caminhada::Ligacoes::PelaRegra);
        EXPECT_EQ(segue.Fd() >= 0, c.erro != ENOENT);
    }
}

// Whether the file found may be rewritten is the kernel's answer about that very file, on any kernel: before Linux 5.8
// (no faccessat2, where the C library refuses the question about a descriptor), and with no /proc, where the
// permission bits answer. A file no one may write is read-only; a folder this user may not write is named.
TEST(Destino, SomenteLeituraEmQualquerKernel)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário pede root";
    const QTemporaryDir raiz;
    const QString r = raiz.path();
    ASSERT_TRUE(QDir(r).mkpath(QStringLiteral("dele")));
    const QByteArray dele = QFile::encodeName(r + QStringLiteral("/dele"));
    ASSERT_EQ(chown(dele.constData(), Nobody, Nobody), 0);
    ASSERT_EQ(chmod(QFile::encodeName(r).constData(), 0755), 0);
    struct Arquivo {
        const char* nome;
        mode_t modo;
        uid_t dono;
    };
    const Arquivo arquivos[] = {{"dele/seu.cfg", 0644, Nobody}, {"dele/leitura.cfg", 0444, Nobody},
        {"dele/meu.cfg", 0644, 0}, {"meu.cfg", 0666, 0}};
    for (const Arquivo& a : arquivos) {
        const QString caminho = r + u'/' + QLatin1String(a.nome);
        GravaBytes(caminho, "x");
        ASSERT_EQ(chmod(QFile::encodeName(caminho).constData(), a.modo), 0);
        ASSERT_EQ(chown(QFile::encodeName(caminho).constData(), a.dono, a.dono), 0);
    }
    const QString semPasta = QStringLiteral("Sem permissão para gravar na pasta %1.").arg(r);
    const QString leitura = QStringLiteral("O arquivo é somente leitura.");
    struct Caso {
        const char* nome;
        QString dito, aRoot; // to nobody; to root, who writes anywhere, but where the bits keep the file read-only
    };
    const Caso casos[] = {
        {"dele/seu.cfg", {}, {}},
        {"dele/leitura.cfg", leitura, leitura},
        {"dele/meu.cfg", leitura, {}},
        {"meu.cfg", semPasta, {}},
        {"dele/novo.cfg", {}, {}},
    };
    const auto semProc = [](const std::function<bool()>& bloco) {
        EnsaioDeFuncoes ensaio;
        ensaio.AoAcessar([](int fd, const char* nome, int modo, int flags) {
            if (flags & AT_EMPTY_PATH) {
                errno = EINVAL;
                return -1;
            }
            if (QByteArray(nome).startsWith("/proc/")) {
                errno = ENOENT;
                return -1;
            }
            return faccessat(fd, nome, modo, flags);
        });
        return bloco();
    };
    const std::pair<const char*, std::function<bool(const std::function<bool()>&)>> kernels[] = {
        {"atual", [](const std::function<bool()>& bloco) { return bloco(); }},
        {"antes do 5.8",
            [](const std::function<bool()>& bloco) { return ComChamadaRecusada(SYS_faccessat2, ENOSYS, bloco); }},
        {"sem /proc", semProc},
    };
    for (const auto& [kernel, roda] : kernels)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(kernel) + ", " + c.nome);
            const QString caminho = r + u'/' + QLatin1String(c.nome);
            const auto diz = [&](const QString& dito) {
                return [&caminho, dito] { return ArquivoDestino::Destino(caminho).SemGravacao() == dito; };
            };
            EXPECT_TRUE(roda([&] { return ComoUsuarioComum(diz(c.dito)); }));
            EXPECT_TRUE(roda(diz(c.aRoot)));
        }
}

// What the look found is read where it was found, whatever was put at its name since: the file itself, written into
// meanwhile, or a refusal naming the change, never the bytes of what took its place, and never a wait on a pipe.
TEST(Destino, LeSoOArquivoQueOlhou)
{
    enum class Depois { Nada, Escrito, Ligacao, Outro, Pipe, Removido };
    struct Caso {
        const char* descricao;
        Depois depois;
        QByteArray lido;
    };
    const Caso casos[] = {
        {"nada mudou", Depois::Nada, "olhado"},
        {"o mesmo arquivo, escrito", Depois::Escrito, "escrito"},
        {"uma ligação para outro", Depois::Ligacao, {}},
        {"outro arquivo", Depois::Outro, {}},
        {"um pipe", Depois::Pipe, {}},
        {"nada", Depois::Removido, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QTemporaryDir pasta;
        const QString nome = pasta.filePath(QStringLiteral("arquivo")), outro = pasta.filePath(QStringLiteral("outro"));
        GravaBytes(nome, "olhado");
        GravaBytes(outro, "outro");
        const ArquivoDestino::Destino destino(nome);
        const QByteArray n = QFile::encodeName(nome);
        if (c.depois == Depois::Escrito) {
            GravaBytes(nome, "escrito");
        } else if (c.depois != Depois::Nada) {
            ASSERT_EQ(unlink(n.constData()), 0);
        }
        if (c.depois == Depois::Ligacao) {
            ASSERT_EQ(symlink(QFile::encodeName(outro).constData(), n.constData()), 0);
        } else if (c.depois == Depois::Outro) {
            ASSERT_EQ(rename(QFile::encodeName(outro).constData(), n.constData()), 0);
        } else if (c.depois == Depois::Pipe) {
            ASSERT_EQ(mkfifo(n.constData(), 0644), 0);
        }
        QByteArray lido;
        const QString motivo = destino.Le(lido);
        if (c.lido.isEmpty())
            EXPECT_EQ(motivo,
                QStringLiteral("O arquivo %1 foi trocado ou removido por outro programa enquanto o Tessarindo o usava; "
                               "tente de novo.")
                    .arg(nome));
        else {
            EXPECT_EQ(motivo, QString());
            EXPECT_EQ(lido, c.lido);
        }
    }
}

// A folder on the way, or the one of the file, moved by another program while the walk goes through it, and another put
// at its path: the look says so, and never takes the file in the moved folder for the one at the path.
TEST(Caminhada, PastaMovidaDuranteACaminhada)
{
    const QTemporaryDir raiz;
    const QString r = raiz.path();
    for (const char* movida : {"comum", "comum/obra"}) {
        SCOPED_TRACE(movida);
        const QString pasta = r + u'/' + QLatin1String(movida);
        QDir(r + QStringLiteral("/comum")).removeRecursively();
        QDir(pasta + QStringLiteral("-movida")).removeRecursively();
        ASSERT_TRUE(QDir(r).mkpath(QStringLiteral("comum/obra")));
        GravaBytes(r + QStringLiteral("/comum/obra/obra.dts"), "movida");
        EnsaioDeFuncoes ensaio;
        ensaio.NaPasta([&](const QString& caminho) {
            if (caminho != pasta)
                return;
            ensaio.NaPasta({});
            ASSERT_EQ(rename(QFile::encodeName(pasta).constData(),
                          QFile::encodeName(pasta + QStringLiteral("-movida")).constData()),
                0);
            ASSERT_TRUE(QDir(r).mkpath(QStringLiteral("comum/obra")));
            GravaBytes(r + QStringLiteral("/comum/obra/obra.dts"), "no caminho");
        });
        const ArquivoDestino::Destino d(r + QStringLiteral("/comum/obra/obra.dts"));
        EXPECT_EQ(d.Recusa().toStdString(),
            QStringLiteral("A pasta %1/comum/obra foi movida ou trocada enquanto o Tessarindo a usava; tente de novo.")
                .arg(r)
                .toStdString());
        EXPECT_FALSE(d.Existe());
    }
}

// The engineer's own link at the name, to a pipe or a device, is followed to what it leads to, which is named and never
// opened for reading: the look refuses it, and so does the reading, at once.
TEST(Destino, LigacaoParaPipeOuDispositivoNuncaELida)
{
    const QTemporaryDir pasta;
    const QString pipe = pasta.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    struct Caso {
        QString alvo;
        const char* oQue;
    };
    const Caso casos[] = {{pipe, "um pipe"}, {QStringLiteral("/dev/zero"), "um dispositivo"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        const QString ligacao = pasta.filePath(QStringLiteral("obra.dts"));
        QFile::remove(ligacao);
        Ligacao(c.alvo, ligacao, geteuid());
        const ArquivoDestino::Destino d(ligacao);
        EXPECT_FALSE(d.Existe());
        EXPECT_TRUE(d.Recusa().startsWith(
            QStringLiteral("O arquivo %1, uma ligação para %2, é %3").arg(ligacao, c.alvo, QLatin1String(c.oQue))))
            << d.Recusa().toStdString();
        // Read in a child the clock stops: a reading that waited on the pipe, or never ended on the device, fails.
        const pid_t filho = fork();
        if (filho == 0) {
            alarm(10);
            QByteArray lido;
            _exit(d.Le(lido) == d.Recusa() && lido.isEmpty() ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "a leitura abriu o que a ligação alcança";
    }
}

// The walk follows as many links as the system follows on one path, 40, counted over the whole path, the folders' and
// the last name's alike; one more is refused as a loop, and a loop of links ends there too, never walked for ever.
TEST(Caminhada, QuarentaLigacoesNoMaximo)
{
    struct Caso {
        const char* oQue;
        int naPasta, noFim; // links chained on the way to the folder, and at the last name
        bool existe;
    };
    const Caso casos[] = {
        {"5 no fim", 0, 5, true},
        {"40 no fim", 0, 40, true},
        {"41 no fim", 0, 41, false},
        {"40 na pasta", 40, 0, true},
        {"20 na pasta e 20 no fim", 20, 20, true},
        {"20 na pasta e 21 no fim", 20, 21, false},
        {"um ciclo", 0, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        const QTemporaryDir raiz;
        const QDir r(raiz.path());
        ASSERT_TRUE(r.mkpath(QStringLiteral("pasta")));
        GravaBytes(r.filePath(QStringLiteral("pasta/obra.dts")), "obra");
        // Each link leads to the next by its name alone, the last one to the place.
        const auto cadeia = [](const QString& pasta, const char* prefixo, int n, const QString& fim) {
            for (int i = 1; i <= n; ++i) {
                const QByteArray alvo = i == n ? QFile::encodeName(fim) : prefixo + QByteArray::number(i + 1);
                const QByteArray nome = QFile::encodeName(pasta) + '/' + prefixo + QByteArray::number(i);
                ASSERT_EQ(symlink(alvo.constData(), nome.constData()), 0);
            }
        };
        cadeia(r.path(), "p", c.naPasta, QStringLiteral("pasta"));
        cadeia(r.filePath(QStringLiteral("pasta")), "f", c.noFim, QStringLiteral("obra.dts"));
        if (c.noFim < 0)
            cadeia(r.filePath(QStringLiteral("pasta")), "f", 2, QStringLiteral("f1"));
        const QString caminho = r.filePath(QString::fromLatin1(c.naPasta > 0 ? "p1" : "pasta")) + u'/'
            + QString::fromLatin1(c.noFim != 0 ? "f1" : "obra.dts");
        // In a child, so that a walk that never ends fails instead of holding the tests up.
        EXPECT_TRUE(NoPrazo(
            [&] {
                const ArquivoDestino::Destino d(caminho);
                QByteArray lido;
                return d.Existe() == c.existe && d.Recusa() == (c.existe ? QString() : MotivosArquivo::Motivo(ELOOP))
                    && (!c.existe || (d.Le(lido).isEmpty() && lido == "obra"));
            },
            10));
    }
}

// Beside a file, only what this user's engine would have left there is removed: a regular file of one name, this
// user's. A journal with a second name, a link, or another user's file is refused, named, and stays as it was; where
// nothing lies there is nothing to do.
TEST(Destino, ApagaSoOVizinhoQueOMotorDeixaria)
{
    enum class Poe { Nada, Proprio, DoisNomes, Ligacao, DeOutroUsuario };
    struct Caso {
        const char* oQue;
        Poe poe;
        bool fica;
    };
    const Caso casos[] = {
        {"nada", Poe::Nada, false},
        {"um diário deste usuário", Poe::Proprio, false},
        {"um diário de dois nomes", Poe::DoisNomes, true},
        {"uma ligação", Poe::Ligacao, true},
        {"um diário de outro usuário", Poe::DeOutroUsuario, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        if (c.poe == Poe::DeOutroUsuario && geteuid() != 0)
            continue;
        const QTemporaryDir pasta;
        ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
        const QString obra = pasta.filePath(QStringLiteral("obra.dts")), diario = obra + QStringLiteral("-journal");
        const QString notas = pasta.filePath(QStringLiteral("notas.txt"));
        GravaBytes(obra, "obra");
        GravaBytes(notas, "Vigas a conferir.\n");
        const QByteArray d = QFile::encodeName(diario), n = QFile::encodeName(notas);
        switch (c.poe) {
        case Poe::Nada:
            break;
        case Poe::Proprio:
            GravaBytes(diario, "Vigas a conferir.\n");
            break;
        case Poe::DoisNomes:
            ASSERT_EQ(link(n.constData(), d.constData()), 0);
            break;
        case Poe::Ligacao:
            ASSERT_EQ(symlink(n.constData(), d.constData()), 0);
            break;
        case Poe::DeOutroUsuario:
            ASSERT_TRUE(GravaComoOutroUsuario(diario, "Vigas a conferir.\n"));
            break;
        }
        const QString oQue = MotivosArquivo::AoLado(diario);
        const QString motivo = c.poe == Poe::DoisNomes ? MotivosArquivo::OutroNome(oQue, 2)
            : c.poe == Poe::Ligacao                    ? MotivosArquivo::NaoComum(S_IFLNK, oQue)
            : c.poe == Poe::DeOutroUsuario             ? MotivosArquivo::OutroDono(oQue, 65534, 0)
                                                       : QString();
        ArquivoDestino::Destino destino(obra);
        EXPECT_EQ(destino.ApagaVizinho("-journal").toStdString(), motivo.toStdString());
        struct stat st { };
        EXPECT_EQ(lstat(d.constData(), &st) == 0, c.fica);
        if (c.fica) {
            EXPECT_EQ(LeBytes(diario), "Vigas a conferir.\n");
        }
        EXPECT_EQ(LeBytes(notas), "Vigas a conferir.\n");
        EXPECT_EQ(LeBytes(obra), "obra");
    }
}

// A second look at a file whose turn this copy holds shares that turn, and never waits for itself; another copy finds
// the file held until the last look of this copy that holds it is gone.
TEST(Destino, SegundoOlharDivideAVezDestaCopia)
{
    const QTemporaryDir pasta;
    const QString obra = pasta.filePath(QStringLiteral("obra.cfg"));
    GravaBytes(obra, "obra");
    using Vez = ArquivoDestino::Destino::Vez;
    std::optional<ArquivoDestino::Destino> primeiro(std::in_place, obra);
    ASSERT_EQ(primeiro->Turno(false), Vez::Tomada);
    {
        ArquivoDestino::Destino segundo(obra);
        EXPECT_EQ(segundo.Turno(false), Vez::Tomada);
        primeiro.reset();
        EXPECT_FALSE(OutraCopiaTomaAVez(obra));
    }
    EXPECT_TRUE(OutraCopiaTomaAVez(obra));
}

} // namespace
