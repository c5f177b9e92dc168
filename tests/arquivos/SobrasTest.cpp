#include "NaChamada.h"
#include "arquivos/Gravacao.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/SemPermissao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

// Another copy of the program, a process of its own: killed if the test leaves before it ends.
struct OutraCopia {
    pid_t pid;
    ~OutraCopia()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // How it ended.
    int Espera()
    {
        int estado = 0;
        waitpid(std::exchange(pid, -1), &estado, 0);
        return estado;
    }
};

// A folder holding the file a copy of the program rewrites.
class Sobras : public testing::Test {
protected:
    Sobras()
    {
        EXPECT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
        GravaBytes(obra, "anterior");
    }

    QString aqui(const QString& nome) const { return pasta.filePath(nome); }
    // What the folder holds besides the file.
    QStringList aoLado() const
    {
        QStringList l
            = QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        l.removeAll(QStringLiteral("obra.cfg"));
        return l;
    }

    QTemporaryDir pasta;
    const QString obra = aqui(QStringLiteral("obra.cfg"));
};

// What a copy of the program killed in the middle of a rewrite left beside the file goes at the file's next rewrite:
// a regular file of this user with one name, named as a copy made for that file, that nobody holds, and the engine's
// journal beside such a copy, or beside a copy gone already. Nothing else goes: a copy held by a running copy, or its
// journal, one with another name, a link (nor what it leads to), a pipe, a folder, another user's file, any of these at
// a journal's name, the engine's log beside a copy, another file's copy, or a name only like a copy's. The pipe is never
// even opened.
TEST_F(Sobras, SoOQueUmaCopiaQueAcabouDeixouVaiNaProximaGravacao)
{
    const QString marca = QStringLiteral("obra.cfg.salvando-Tessarindo-");
    const auto arquivo = [&](const QString& nome) { GravaBytes(aqui(nome), "deixado"); };
    const auto doisNomes = [&](const QString& nome, const QString& outro) {
        arquivo(nome);
        ASSERT_EQ(link(QFile::encodeName(aqui(nome)).constData(), QFile::encodeName(aqui(outro)).constData()), 0);
    };
    QFile presa(aqui(marca + QStringLiteral("Presa1")));
    struct Caso {
        QString nome;
        std::function<void()> poe;
        bool vai;
        bool soRoot = false;
    };
    const Caso casos[] = {
        {marca + QStringLiteral("Morta1"), [&] { arquivo(marca + QStringLiteral("Morta1")); }, true},
        {marca + QStringLiteral("Morta2"), [&] { arquivo(marca + QStringLiteral("Morta2")); }, true},
        {presa.fileName().section(u'/', -1),
            [&] {
                arquivo(presa.fileName().section(u'/', -1));
                ASSERT_TRUE(presa.open(QIODevice::ReadOnly) && flock(presa.handle(), LOCK_EX) == 0);
            },
            false},
        {marca + QStringLiteral("Duplo1"),
            [&] { doisNomes(marca + QStringLiteral("Duplo1"), QStringLiteral("outro nome")); }, false},
        {QStringLiteral("outro nome"), [] {}, false},
        {marca + QStringLiteral("Ligac1"),
            [&] {
                arquivo(QStringLiteral("alvo"));
                ASSERT_TRUE(QFile::link(aqui(QStringLiteral("alvo")), aqui(marca + QStringLiteral("Ligac1"))));
            },
            false},
        {QStringLiteral("alvo"), [] {}, false},
        {marca + QStringLiteral("Canal1"),
            [&] { ASSERT_EQ(mkfifo(QFile::encodeName(aqui(marca + QStringLiteral("Canal1"))).constData(), 0600), 0); },
            false},
        {marca + QStringLiteral("Pasta1"), [&] { ASSERT_TRUE(QDir().mkdir(aqui(marca + QStringLiteral("Pasta1")))); },
            false},
        {marca + QStringLiteral("Alheio"),
            [&] { ASSERT_TRUE(GravaComoOutroUsuario(aqui(marca + QStringLiteral("Alheio")), "dele")); }, false, true},
        {marca + QStringLiteral("Morta1-journal"), [&] { arquivo(marca + QStringLiteral("Morta1-journal")); }, true},
        {marca + QStringLiteral("Sumida-journal"), [&] { arquivo(marca + QStringLiteral("Sumida-journal")); }, true},
        {marca + QStringLiteral("Presa1-journal"), [&] { arquivo(marca + QStringLiteral("Presa1-journal")); }, false},
        {marca + QStringLiteral("Morta2-wal"), [&] { arquivo(marca + QStringLiteral("Morta2-wal")); }, false},
        {marca + QStringLiteral("Duplo2-journal"),
            [&] { doisNomes(marca + QStringLiteral("Duplo2-journal"), QStringLiteral("outro diário")); }, false},
        {QStringLiteral("outro diário"), [] {}, false},
        {marca + QStringLiteral("Ligac2-journal"),
            [&] {
                ASSERT_TRUE(QFile::link(aqui(QStringLiteral("alvo")), aqui(marca + QStringLiteral("Ligac2-journal"))));
            },
            false},
        {marca + QStringLiteral("Canal2-journal"),
            [&] {
                ASSERT_EQ(
                    mkfifo(QFile::encodeName(aqui(marca + QStringLiteral("Canal2-journal"))).constData(), 0600), 0);
            },
            false},
        {marca + QStringLiteral("Alhei2-journal"),
            [&] { ASSERT_TRUE(GravaComoOutroUsuario(aqui(marca + QStringLiteral("Alhei2-journal")), "dele")); }, false,
            true},
        {QStringLiteral("outra.cfg.salvando-Tessarindo-Morta1"),
            [&] { arquivo(QStringLiteral("outra.cfg.salvando-Tessarindo-Morta1")); }, false},
        {marca + QStringLiteral("Curta"), [&] { arquivo(marca + QStringLiteral("Curta")); }, false},
        {marca + QStringLiteral("Mor.a1"), [&] { arquivo(marca + QStringLiteral("Mor.a1")); }, false},
    };
    QStringList ficam;
    for (const Caso& c : casos) {
        if (c.soRoot && geteuid() != 0)
            continue;
        c.poe();
        if (!c.vai)
            ficam << c.nome;
    }
    ficam.sort();
    // A program waiting at a pipe for a reader would go on.
    const int vigia = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const QString& canal : {QStringLiteral("Canal1"), QStringLiteral("Canal2-journal")})
        ASSERT_GE(inotify_add_watch(vigia, QFile::encodeName(aqui(marca + canal)).constData(), IN_OPEN), 0);

    EXPECT_EQ(Gravacao::Grava(obra, "novo").toStdString(), "");
    inotify_event aberto {};
    EXPECT_LT(read(vigia, &aberto, sizeof aberto), 0);
    close(vigia);
    EXPECT_EQ(LeBytes(obra), "novo");
    EXPECT_EQ(aoLado().join(u'|').toStdString(), ficam.join(u'|').toStdString());
    EXPECT_EQ(LeBytes(aqui(QStringLiteral("alvo"))), "deixado");
}

// A copy of the program killed at the moment its copy of the file took its name, whether the copy was made with no
// name or named from the start: while it runs, another copy's rewrite leaves that copy alone; once it is gone, the
// next rewrite clears it. The name is free at first, so that the other copy's rewrite has no turn to wait for.
TEST_F(Sobras, CopiaDeUmaCopiaMortaVaiSoDepoisQueElaAcaba)
{
    for (const bool semNome : {false, true}) {
        SCOPED_TRACE(semNome ? "nomeada desde o início" : "feita sem nome");
        QFile::remove(obra);
        int pronta[2];
        int vai[2];
        ASSERT_EQ(pipe(pronta), 0);
        ASSERT_EQ(pipe(vai), 0);
        const pid_t filho = fork();
        if (filho == 0) {
            close(pronta[0]);
            close(vai[1]);
            EnsaioDeFuncoes doFilho;
            if (semNome)
                doFilho.AoAbrirSemNome([](int) {
                    errno = EOPNOTSUPP;
                    return -1;
                });
            doFilho.AoColocar([&] {
                char c = 0;
                if (write(pronta[1], "x", 1) == 1)
                    (void)!read(vai[0], &c, 1);
                kill(getpid(), SIGKILL);
            });
            Gravacao::Grava(obra, "do filho");
            _exit(1);
        }
        close(pronta[1]);
        close(vai[0]);
        OutraCopia outra {filho};
        char c = 0;
        ASSERT_EQ(read(pronta[0], &c, 1), 1);
        const QStringList daOutra = aoLado();
        ASSERT_EQ(daOutra.size(), 1);
        EXPECT_EQ(Gravacao::Grava(obra, "enquanto ela roda").toStdString(), "");
        EXPECT_EQ(aoLado(), daOutra);
        EXPECT_EQ(LeBytes(aqui(daOutra[0])), "do filho");

        ASSERT_EQ(write(vai[1], "x", 1), 1);
        EXPECT_TRUE(WIFSIGNALED(outra.Espera()));
        close(pronta[0]);
        close(vai[1]);
        EXPECT_EQ(aoLado(), daOutra);
        EXPECT_EQ(Gravacao::Grava(obra, "depois").toStdString(), "");
        EXPECT_EQ(LeBytes(obra), "depois");
        EXPECT_EQ(aoLado(), QStringList());
    }
}

// Another copy's clearing opens a leftover; before it takes the leftover's lock, the leftover goes and a copy of the
// program makes its own copy at that name, to lock it the moment after: that copy stays, and the rewrite is done.
TEST_F(Sobras, CopiaFeitaNoNomeDeUmaSobraAntesDaTravaFica)
{
    const QString nome = aqui(QStringLiteral("obra.cfg.salvando-Tessarindo-Morta1"));
    GravaBytes(nome, "deixado");
    bool feita = false;
    QString dito;
    const auto faz = [&](const seccomp_data& chamada) {
        if (feita || !NoArquivo(chamada, nome))
            return;
        feita = true;
        ASSERT_TRUE(QFile::remove(nome));
        GravaBytes(nome, "cópia nova");
    };
    if (!NaChamada(SYS_flock, faz, [&] { dito = Gravacao::Grava(obra, "novo"); }))
        GTEST_SKIP() << "o sistema não deixa parar uma chamada";
    EXPECT_TRUE(feita);
    EXPECT_EQ(dito.toStdString(), "");
    EXPECT_EQ(LeBytes(obra), "novo");
    EXPECT_EQ(LeBytes(nome), "cópia nova");
}

} // namespace
