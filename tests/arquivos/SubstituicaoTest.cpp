#include "arquivos/Substituicao.h"

#include "arquivos/ArquivoConhecido.h"
#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/Gravacao.h"
#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/ChamadaRecusada.h"
#include "comum/Ensaio.h"
#include "comum/SemPermissao.h"
#include "comum/Tmpfs.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr uid_t Nobody = 65534;

// A folder for the writes, its file written once, with the calls and hooks given back to the system at the end.
class Colocacao : public testing::Test {
protected:
    Colocacao() { EXPECT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0); }

    // What the folder holds, by name, but the file itself: a copy left, another program's file put back.
    QStringList aoLado() const
    {
        QStringList l = QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        l.removeAll(QStringLiteral("obra.dts"));
        return l;
    }
    // The copy's name, while one is being put in place.
    QString copia() const
    {
        const QStringList l = QDir(pasta.path()).entryList({QStringLiteral("obra.dts.salvando-Tessarindo-*")});
        return l.size() == 1 ? pasta.filePath(l[0]) : QString();
    }
    QString Troca(const QString& copia) const
    {
        return QStringLiteral("A cópia ") + QFileInfo(copia).fileName()
            + QStringLiteral(", que o Tessarindo gravava para pôr no lugar do arquivo, foi trocada ou removida por "
                             "outro programa; o arquivo não foi substituído.");
    }

    QTemporaryDir pasta;
    const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
    EnsaioDeFuncoes ensaio;
};

// Another program at the last moment: the copy goes aside, and that program's file takes its name.
void TrocaACopia(const QString& copia)
{
    const QByteArray nome = QFile::encodeName(copia);
    ASSERT_EQ(rename(nome.constData(), (nome + ".aparte").constData()), 0);
    GravaBytes(copia, "intruso");
}

// On a kernel without renameat2 (ENOSYS) and on a file system without its flags (EINVAL), with or without second names
// (hard links), a file is put in place over the engineer's file and at a new name. A copy another program swapped just
// before the call that puts it in place goes back to its name, the engineer's file staying, the new name free; a file
// put at the new name then stays. Only a file system with none of these lets the swapped copy take the file's place,
// and the write says so, or a file put at a new name at that moment be replaced.
TEST_F(Colocacao, SemOsFlagsDeRenomear)
{
    enum Evento { Nenhum, CopiaTrocada, Aparece };
    for (const int erro : {ENOSYS, EINVAL})
        for (const bool semLigacoes : {false, true})
            for (const bool existe : {true, false})
                for (const Evento evento : {Nenhum, CopiaTrocada, Aparece}) {
                    if (evento == Aparece && (existe || semLigacoes))
                        continue;
                    SCOPED_TRACE(QStringLiteral("%1%2, %3, evento %4")
                                     .arg(erro == ENOSYS ? "sem renameat2" : "sem os flags",
                                         semLigacoes ? ", sem ligações" : "", existe ? "sobre o arquivo" : "nome novo")
                                     .arg(evento)
                                     .toStdString());
                    for (const QString& f : QDir(pasta.path()).entryList(QDir::Files))
                        QFile::remove(pasta.filePath(f));
                    if (existe)
                        GravaBytes(obra, "anterior");
                    QString feita; // the copy's name, and whether another program acted
                    bool agiu = false;
                    ensaio.AoColocar([&] { feita = copia(); });
                    const auto talvezAja = [&](const char* de) {
                        if (evento != Nenhum && !agiu && QFile::decodeName(de) == QFileInfo(feita).fileName()) {
                            agiu = true;
                            if (evento == CopiaTrocada)
                                TrocaACopia(feita);
                            else
                                GravaBytes(obra, "apareceu");
                        }
                    };
                    ensaio.AoRenomear([&](int p, const char* de, int pp, const char* para, unsigned flags) {
                        if (flags != 0) {
                            errno = erro;
                            return -1;
                        }
                        talvezAja(de);
                        return renameat2(p, de, pp, para, 0);
                    });
                    ensaio.AoLigar([&](int p, const char* de, int pp, const char* para) {
                        if (semLigacoes) {
                            errno = EPERM;
                            return -1;
                        }
                        talvezAja(de);
                        return linkat(p, de, pp, para, 0);
                    });
                    // Put in place once, as the project's Save does, with no second look.
                    ArquivoDestino::Destino destino(obra);
                    const QString dito = Gravacao::Pendente(destino, "novo").Conclui();
                    EXPECT_EQ(agiu, evento != Nenhum);
                    if (evento == Nenhum) {
                        EXPECT_EQ(dito.toStdString(), "");
                        EXPECT_EQ(LeBytes(obra), "novo");
                        EXPECT_EQ(aoLado(), QStringList());
                    } else if (evento == Aparece) {
                        EXPECT_EQ(dito.toStdString(),
                            QStringLiteral("Outro programa pôs um arquivo do usuário root em %1 depois que o "
                                           "Tessarindo olhou esse nome; o Tessarindo não o substitui nem o apaga, e "
                                           "nada foi gravado ali.")
                                .arg(obra)
                                .toStdString());
                        EXPECT_EQ(LeBytes(obra), "apareceu");
                        EXPECT_EQ(aoLado(), QStringList());
                    } else if (!(existe && semLigacoes)) {
                        EXPECT_EQ(dito.toStdString(), Troca(feita).toStdString());
                        EXPECT_EQ(LeBytes(obra), existe ? "anterior" : "<ausente>");
                        EXPECT_EQ(LeBytes(feita), "intruso");
                        EXPECT_EQ(aoLado().size(), 2);
                    } else {
                        EXPECT_EQ(dito.toStdString(),
                            QStringLiteral("Outro programa trocou os arquivos no último instante, e o Tessarindo não "
                                           "pôde desfazer a troca. Está agora em %1, um arquivo do usuário root; em "
                                           "%2, nada.")
                                .arg(obra, feita)
                                .toStdString());
                        EXPECT_EQ(LeBytes(obra), "intruso");
                    }
                }
}

// On a kernel that has no renameat2 at all, the C library answers that the flags are not taken (EINVAL), and the write
// still replaces a file and makes a new one.
TEST_F(Colocacao, KernelSemRenameat2)
{
    const QString novo = pasta.filePath(QStringLiteral("novo.dts"));
    GravaBytes(obra, "anterior");
    EXPECT_TRUE(ComChamadaRecusada(SYS_renameat2, ENOSYS, [&] {
        return Gravacao::Grava(obra, "novo").isEmpty() && Gravacao::Grava(novo, "novo").isEmpty();
    })) << "o sistema não aceita um filtro de chamadas";
    EXPECT_EQ(LeBytes(obra), "novo");
    EXPECT_EQ(LeBytes(novo), "novo");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
}

// Only the file the look found is replaced and removed. Another user's file or folder put at the name after the look
// (the moment the copy appears, or just before the call that puts it in place) stays where that user put it, with its
// bytes, and the write says what is there; the engineer's copy leaves nothing behind. A copy moved onto the name by
// another program is in place, and said so; a file found that left the name leaves it free for the copy.
TEST_F(Colocacao, SoOArquivoAchadoESubstituidoOuApagado)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário pede root";
    const auto dele = [](const std::function<bool()>& passo) { EXPECT_TRUE(ComoUsuarioComum(passo)); };
    const QByteArray nome = QFile::encodeName(obra);
    const QByteArray outro = QFile::encodeName(pasta.filePath(QStringLiteral("dele")));
    const auto poeArquivo = [&] {
        dele([&] {
            QFile f(QFile::decodeName(outro));
            return f.open(QIODevice::WriteOnly) && f.write("dele") == 4 && f.flush()
                && rename(outro.constData(), nome.constData()) == 0;
        });
    };
    const auto poePasta = [&] {
        dele([&] { return (unlink(nome.constData()) == 0 || errno == ENOENT) && mkdir(nome.constData(), 0755) == 0; });
    };
    const auto tira = [&] { dele([&] { return unlink(nome.constData()) == 0; }); };
    const auto moveACopia = [&] {
        const QByteArray c = QFile::encodeName(copia());
        dele([&] { return rename(c.constData(), nome.constData()) == 0; });
    };
    // When another program acts: as the copy appears, at the call that puts it in place, or where a file system without
    // renameat2's flags keeps the file found under a second name just before the copy is renamed over it.
    enum Quando { AoAparecer, AoRenomear, AoGuardar };
    enum Fica { Novo, Anterior, DeleArquivo, DelePasta, Nada };
    struct Caso {
        const char* nome;
        bool existe;
        Quando quando;
        std::function<void()> passo;
        Fica fica;
        bool semFlags = false; // a file system without renameat2's flags
    };
    const Caso casos[] = {
        {"arquivo num nome novo", false, AoAparecer, poeArquivo, DeleArquivo},
        {"arquivo num nome novo, no último instante", false, AoRenomear, poeArquivo, DeleArquivo},
        {"pasta num nome novo", false, AoAparecer, poePasta, DelePasta},
        {"arquivo no lugar do achado", true, AoAparecer, poeArquivo, DeleArquivo},
        {"arquivo no lugar do achado, no último instante", true, AoRenomear, poeArquivo, DeleArquivo},
        {"arquivo no lugar do achado, sem os flags", true, AoAparecer, poeArquivo, DeleArquivo, true},
        {"pasta no lugar do achado, no último instante", true, AoRenomear, poePasta, DelePasta},
        {"o achado sai do nome, no último instante", true, AoRenomear, tira, Novo},
        {"a cópia movida para o nome", true, AoAparecer, moveACopia, Novo},
        {"a cópia movida para um nome novo", false, AoAparecer, moveACopia, Novo},
        {"arquivo no lugar do achado, ao guardá-lo, sem os flags", true, AoGuardar, poeArquivo, DeleArquivo, true},
        {"pasta no lugar do achado, ao guardá-lo, sem os flags", true, AoGuardar, poePasta, DelePasta, true},
        {"o achado sai do nome, ao guardá-lo, sem os flags", true, AoGuardar, tira, Novo, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        rmdir(nome.constData());
        unlink(nome.constData());
        if (c.existe)
            GravaBytes(obra, "anterior");
        bool feito = false;
        const auto uma = [&] {
            if (!feito) {
                feito = true;
                c.passo();
            }
        };
        ensaio.AoColocar([&] {
            if (c.quando == AoAparecer)
                uma();
        });
        ensaio.AoRenomear([&](int p, const char* de, int pp, const char* para, unsigned flags) {
            if (c.quando == AoRenomear)
                uma();
            if (c.semFlags && flags != 0) {
                errno = EINVAL;
                return -1;
            }
            return renameat2(p, de, pp, para, flags);
        });
        ensaio.AoLigar([&](int p, const char* de, int pp, const char* para) {
            const int r = linkat(p, de, pp, para, 0);
            if (c.quando == AoGuardar)
                uma();
            return r;
        });
        ArquivoDestino::Destino destino(obra);
        std::optional<Substituicao::Substituto> s(std::in_place, destino);
        ASSERT_EQ(s->Erro().toStdString(), "");
        ASSERT_EQ(s->Escreve("novo"), QString());
        const QString dito = s->ColocaNoLugar();
        const bool apareceu = s->Apareceu();
        s.reset();
        EXPECT_TRUE(feito);
        struct stat st { };
        const bool ha = lstat(nome.constData(), &st) == 0;
        switch (c.fica) {
        case Novo:
            EXPECT_EQ(dito.toStdString(), "");
            EXPECT_EQ(LeBytes(obra), "novo");
            break;
        case DeleArquivo:
        case DelePasta:
            EXPECT_EQ(dito.toStdString(),
                (c.existe ? QStringLiteral("O arquivo %1 foi trocado por outro programa depois que o Tessarindo o "
                                           "olhou: está ali agora %2 do usuário nobody, que o Tessarindo não substitui "
                                           "nem apaga; o arquivo não foi substituído.")
                          : QStringLiteral("Outro programa pôs %2 do usuário nobody em %1 depois que o Tessarindo "
                                           "olhou esse nome; o Tessarindo não o substitui nem o apaga, e nada foi "
                                           "gravado ali."))
                    .arg(obra, c.fica == DelePasta ? QStringLiteral("uma pasta") : QStringLiteral("um arquivo"))
                    .toStdString());
            EXPECT_TRUE(ha && st.st_uid == Nobody && S_ISDIR(st.st_mode) == (c.fica == DelePasta));
            if (c.fica == DeleArquivo) {
                EXPECT_EQ(LeBytes(obra), "dele");
            }
            break;
        case Anterior:
        case Nada:
            break;
        }
        EXPECT_EQ(apareceu, c.fica == DeleArquivo || c.fica == DelePasta);
        EXPECT_EQ(aoLado().join(u' ').toStdString(), "");
        for (const QString& f : aoLado()) {
            const QByteArray n = QFile::encodeName(pasta.filePath(f));
            if (rmdir(n.constData()) != 0)
                unlink(n.constData());
        }
    }
}

// The folder the look found moved, and another put at its path, after the look or while the copy was written: the
// write says so and tries nothing in either folder, the file in the moved folder keeping its bytes.
TEST_F(Colocacao, PastaMovidaDepoisDoOlhar)
{
    const QString obras = pasta.filePath(QStringLiteral("obras"));
    const QString arquivo = obras + QStringLiteral("/obra.dts");
    const QString velha = pasta.filePath(QStringLiteral("velha"));
    const auto move = [&] {
        ASSERT_EQ(rename(QFile::encodeName(obras).constData(), QFile::encodeName(velha).constData()), 0);
        ASSERT_TRUE(QDir().mkpath(obras));
    };
    for (const bool aoColocar : {false, true}) {
        SCOPED_TRACE(aoColocar ? "ao pôr no lugar" : "depois do olhar");
        QDir(obras).removeRecursively();
        QDir(velha).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(obras));
        GravaBytes(arquivo, "anterior");
        ArquivoDestino::Destino destino(arquivo);
        if (!aoColocar)
            move();
        ensaio.AoColocar(aoColocar ? std::function<void()>(move) : std::function<void()>());
        Gravacao::Pendente g(destino, "novo");
        const QString dito = g.Erro().isEmpty() ? g.Conclui() : g.Erro();
        EXPECT_EQ(dito.toStdString(),
            QStringLiteral("A pasta %1 foi movida ou trocada enquanto o Tessarindo a usava; tente de novo.")
                .arg(obras)
                .toStdString());
        EXPECT_EQ(LeBytes(velha + QStringLiteral("/obra.dts")), "anterior");
        EXPECT_EQ(QDir(obras).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

// A file another program put at the name a copy is given, before the copy takes it (here one that another running copy
// holds): the copy, named at once or only as it is put in place, takes another name, and that file keeps its bytes.
TEST_F(Colocacao, ArquivoPostoNoNomeDaCopiaFica)
{
    const QString posto = obra + QStringLiteral(".salvando-Tessarindo-AAAAAA");
    for (const Substituicao::Nomeada quando : {Substituicao::Nomeada::NoInicio, Substituicao::Nomeada::AoColocar}) {
        SCOPED_TRACE(quando == Substituicao::Nomeada::NoInicio ? "nomeada no início" : "nomeada ao colocar");
        GravaBytes(obra, "anterior");
        GravaBytes(posto, "posto");
        QFile outraCopia(posto);
        ASSERT_TRUE(outraCopia.open(QIODevice::ReadOnly) && flock(outraCopia.handle(), LOCK_EX) == 0);
        int sorteios = 0;
        ensaio.AoSortear([&](int quantos) { return QByteArray(quantos, sorteios++ == 0 ? 'A' : 'B'); });
        {
            ArquivoDestino::Destino destino(obra);
            Substituicao::Substituto s(destino, {}, quando);
            ASSERT_EQ(s.Erro().toStdString(), "");
            ASSERT_EQ(s.Escreve("novo"), QString());
            EXPECT_EQ(s.ColocaNoLugar().toStdString(), "");
        }
        EXPECT_EQ(LeBytes(obra), "novo");
        EXPECT_EQ(LeBytes(posto), "posto");
        EXPECT_EQ(sorteios, 2);
        EXPECT_EQ(aoLado(), QStringList {QFileInfo(posto).fileName()});
        QFile::remove(posto);
    }
}

// A name as long as the folder takes, of characters of two bytes: the copy's name is cut on a character's first byte,
// so that it stays text, and fits the folder.
TEST_F(Colocacao, NomeLongoCortadoNumCaractereInteiro)
{
    // 1 + 2 × 127 bytes: the cut, 27 bytes before the end for the copy's mark, falls inside a character.
    const QString nome = QStringLiteral("a") + QString(127, QChar(0xe7));
    const QString longo = pasta.filePath(nome);
    ASSERT_EQ(QFile::encodeName(nome).size(), 255);
    GravaBytes(longo, "anterior");
    ArquivoDestino::Destino destino(longo);
    const Substituicao::Substituto s(destino);
    ASSERT_EQ(s.Erro().toStdString(), "");
    const QByteArray copia = s.Nome();
    EXPECT_LE(copia.size(), 255);
    EXPECT_EQ(QString::fromUtf8(copia).toUtf8(), copia);
    EXPECT_TRUE(copia.startsWith(QFile::encodeName(nome.left(114)) + ".salvando-Tessarindo-")) << copia.constData();
}

// What Save records as the file it saved is the copy it put in place, as it wrote it: another program's change at the
// name just after (as the folder is synced), before Save looks there a last time, is not taken for it, so the next Save
// asks. Another file put there; an append, which its size tells; a write of the same size on a file system whose
// times do not move, which only its bytes tell.
TEST_F(Colocacao, SoOArquivoPostoNoLugarESalvo)
{
    enum Depois { Nada, OutroPosto, Acrescentado, MesmoTamanho };
    for (const Depois depois : {Nada, OutroPosto, Acrescentado, MesmoTamanho}) {
        SCOPED_TRACE(depois);
        GravaBytes(obra, "anterior");
        // Times that tell, an hour old whatever is written; or that do not move.
        const time_t idade = depois == MesmoTamanho ? 0 : 3600;
        ensaio.ComTempos(time(nullptr) - idade, time(nullptr) - idade);
        ensaio.AoSincronizar([&](int fd) {
            struct stat st { };
            if (depois != Nada && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
                QFile f(depois == OutroPosto ? pasta.filePath(QStringLiteral("outro")) : obra);
                EXPECT_TRUE(f.open(depois == Acrescentado ? QIODevice::Append : QIODevice::ReadWrite)
                    && f.write(depois == MesmoTamanho ? "NOVO" : "outro") > 0);
                f.close();
                if (depois == OutroPosto) {
                    EXPECT_EQ(
                        rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(obra).constData()), 0);
                }
            }
            return fsync(fd);
        });
        ArquivoConhecido::Conhecido conhecido;
        {
            ArquivoDestino::Destino destino(obra);
            Substituicao::Substituto s(destino);
            ASSERT_EQ(s.Escreve("novo"), QString());
            const ArquivoConhecido::Conhecido feita = ArquivoConhecido::Feito(s.Descritor());
            ASSERT_EQ(s.ColocaNoLugar().toStdString(), "");
            conhecido = ArquivoConhecido::Salvo(obra, feita);
            EXPECT_EQ(conhecido.arquivo.has_value(), depois == Nada || depois == MesmoTamanho);
        }
        EXPECT_EQ(ArquivoConhecido::Confere(ArquivoDestino::Destino(obra), conhecido).has_value(), depois != Nada);
        ensaio.AoSincronizar({});
        ensaio.AoDescrever({});
    }
}

// A rewrite killed before its copy took the file's place leaves nothing beside the file, where the file system makes a
// file with no name; where it makes none, the copy is named from the start, as before.
TEST_F(Colocacao, GravacaoInterrompidaNaoDeixaNadaAoLado)
{
    for (const bool semNome : {false, true}) {
        SCOPED_TRACE(semNome ? "sistema de arquivos sem O_TMPFILE" : "com O_TMPFILE");
        GravaBytes(obra, "anterior");
        const pid_t filho = fork();
        if (filho == 0) {
            EnsaioDeFuncoes doFilho;
            if (semNome)
                doFilho.AoAbrirSemNome([](int) {
                    errno = EOPNOTSUPP;
                    return -1;
                });
            ArquivoDestino::Destino destino(obra);
            Gravacao::Pendente g(destino, "novo");
            _exit(g.Erro().isEmpty() ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        EXPECT_EQ(LeBytes(obra), "anterior");
        const QStringList ficou = aoLado();
        EXPECT_EQ(ficou.size(), semNome ? 1 : 0) << ficou.join(u' ').toStdString();
        for (const QString& f : ficou)
            QFile::remove(pasta.filePath(f));
        // Concluded, the copy with no name takes the file's place as any copy does.
        EXPECT_EQ(Gravacao::Grava(obra, "novo").toStdString(), "");
        EXPECT_EQ(LeBytes(obra), "novo");
        EXPECT_EQ(aoLado(), QStringList());
    }
}

// A file kept read-only (no write permission for anyone) is not rewritten, by a user or by root, who may write
// anything: the write says so, and the file keeps its bytes and its permissions.
TEST_F(Colocacao, ArquivoSomenteLeituraNaoERegravado)
{
    const QByteArray nome = QFile::encodeName(obra);
    for (const bool comoUsuario : {false, true}) {
        SCOPED_TRACE(comoUsuario ? "como usuário" : "como root");
        GravaBytes(obra, "anterior");
        ASSERT_EQ(chmod(nome.constData(), 0444), 0);
        const auto recusada = [&] { return Gravacao::Grava(obra, "novo") == MotivosArquivo::SomenteLeitura; };
        EXPECT_TRUE(comoUsuario ? ComoUsuarioComum(recusada) : recusada());
        struct stat st { };
        ASSERT_EQ(stat(nome.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
        EXPECT_EQ(LeBytes(obra), "anterior");
        EXPECT_EQ(aoLado(), QStringList());
        ASSERT_EQ(unlink(nome.constData()), 0);
    }
}

// The reason a rewrite gives is the true one. On a disk mounted read-only it is the disk, over a file there or at a new
// name. In a folder the user may write and search but not read, the folder cannot be opened to be synced: the disk that
// holds the new file is, and the rewrite succeeds.
TEST_F(Colocacao, MotivoDoDiscoEPastaSemLeitura)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o disco de teste e o outro usuário pedem root";
    const QString ro = pasta.filePath(QStringLiteral("ro"));
    {
        Tmpfs disco(ro, "1m");
        ASSERT_TRUE(disco.Montado()) << disco.Erro().toStdString();
        GravaBytes(ro + QStringLiteral("/obra.dts"), "anterior");
        ASSERT_TRUE(disco.SomenteLeitura());
        for (const char* nome : {"obra.dts", "novo.dts"}) {
            SCOPED_TRACE(nome);
            EXPECT_EQ(Gravacao::Grava(ro + u'/' + QLatin1String(nome), "novo").toStdString(),
                MotivosArquivo::Motivo(EROFS).toStdString());
        }
        EXPECT_EQ(LeBytes(ro + QStringLiteral("/obra.dts")), "anterior");
    }
    const QString semLeitura = pasta.filePath(QStringLiteral("semleitura"));
    ASSERT_TRUE(QDir().mkpath(semLeitura));
    ASSERT_EQ(chmod(QFile::encodeName(semLeitura).constData(), 0333), 0);
    const QString arquivo = semLeitura + QStringLiteral("/obra.dts");
    EXPECT_TRUE(ComoUsuarioComum([&] { return Gravacao::Grava(arquivo, "dele").isEmpty(); }));
    EXPECT_EQ(LeBytes(arquivo), "dele");
}

// Another program sets the copy aside and puts its own file at the copy's name, over the file or at a new name, where
// the system can exchange two files and rename without replacing: once the copy is named, or at the very call that puts
// it in place. The write says the copy was swapped, the file keeps its bytes or the name stays free, and the other
// program's file stays where it put it.
TEST_F(Colocacao, CopiaTrocadaNoUltimoMomentoNaoVaiParaOLugar)
{
    for (const bool existe : {true, false})
        for (const bool aoRenomear : {false, true}) {
            SCOPED_TRACE(std::string(existe ? "sobre o arquivo" : "num nome novo")
                + (aoRenomear ? ", ao renomear" : ", ao nomear"));
            for (const QString& f : QDir(pasta.path()).entryList(QDir::Files))
                QFile::remove(pasta.filePath(f));
            if (existe)
                GravaBytes(obra, "anterior");
            QString feita;
            bool agiu = false;
            ensaio.AoColocar([&] {
                feita = copia();
                agiu = !aoRenomear;
                if (agiu)
                    TrocaACopia(feita);
            });
            ensaio.AoRenomear([&](int p, const char* de, int pp, const char* para, unsigned flags) {
                if (!agiu && QFile::decodeName(de) == QFileInfo(feita).fileName()) {
                    agiu = true;
                    TrocaACopia(feita);
                }
                return renameat2(p, de, pp, para, flags);
            });
            const QString dito = Gravacao::Grava(obra, "novo");
            EXPECT_EQ(dito.toStdString(), Troca(feita).toStdString());
            EXPECT_EQ(LeBytes(obra), existe ? "anterior" : "<ausente>");
            EXPECT_EQ(LeBytes(feita), "intruso");
        }
}

// The copy's name leaves room for what will be put after it, within the longest whole path what opens it takes: cut
// where it must, from a name as long as the folder takes and in a folder whose path leaves little room, so that name
// and suffix fit both. A folder whose path leaves no room for a copy's name is named as such.
TEST_F(Colocacao, NomeDaCopiaDeixaLugarAoSufixo)
{
    const QByteArray marca = ".salvando-Tessarindo-";
    const qsizetype naPasta = QFile::encodeName(pasta.path()).size() + 1; // the folder's path and its slash
    struct Caso {
        const char* nome;
        QString arquivo;
        Substituicao::Limite limite;
        bool cabe;
    };
    const Caso casos[] = {
        {"nome de 255 bytes", QString(255, u'a'), {std::numeric_limits<qsizetype>::max(), 8}, true},
        {"pasta de caminho longo", QString(100, u'b'), {naPasta + 80, 8}, true},
        {"pasta sem lugar", QString(100, u'c'), {naPasta + 8 + marca.size() + 5, 8}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ArquivoDestino::Destino destino(pasta.filePath(c.arquivo));
        const Substituicao::Substituto s(destino, c.limite);
        if (!c.cabe) {
            EXPECT_EQ(s.Erro().toStdString(),
                QStringLiteral("O caminho da pasta %1 é longo demais para o banco de dados gravar nela o projeto; "
                               "salve-o numa pasta de caminho mais curto.")
                    .arg(pasta.path())
                    .toStdString());
            EXPECT_EQ(aoLado(), QStringList());
            continue;
        }
        ASSERT_EQ(s.Erro().toStdString(), "");
        const QByteArray nome = s.Nome();
        EXPECT_TRUE(nome.contains(marca) && QFile::encodeName(c.arquivo).startsWith(nome.left(nome.indexOf(marca))))
            << nome.constData();
        EXPECT_LE(nome.size() + c.limite.sufixo, 255);
        EXPECT_LE(naPasta + nome.size() + c.limite.sufixo, c.limite.caminho);
    }
}

// The file found written into in place by another program after the look: before the copy is put in place, at the
// exchange itself, or, on a file system without renameat2's flags, as the file found is kept under a second name or
// as it is replaced while kept so, or without second names either, just before it is replaced; also by a write of the
// same size whose time of modification was put back, or on a file system whose times do not move, where the look for
// the content tells it by its bytes. The file keeps what the other program wrote, the write says so, and nothing is
// left beside it.
TEST_F(Colocacao, ArquivoAlteradoNoLugarNaoESubstituido)
{
    enum Quando { AoColocar, NaTroca, AoGuardar, PorCima, SemLigacao };
    // The file's times as the system gives them: as they are; an hour old, so that they tell any change and the look
    // keeps no bytes; or never moving, so that only its bytes tell.
    enum Tempos { Reais, Velhos, Parados };
    struct Caso {
        const char* nome;
        Quando quando;
        bool mesmoTamanho; // the same size, its time of modification put back
        Tempos tempos;
    };
    const Caso casos[] = {
        {"ao colocar", AoColocar, false, Reais},
        {"ao colocar, do mesmo tamanho e com o tempo de antes", AoColocar, true, Reais},
        {"ao colocar, do mesmo tamanho, tempos que não se movem", AoColocar, true, Parados},
        {"na troca", NaTroca, false, Reais},
        {"na troca, do mesmo tamanho e com o tempo de antes", NaTroca, true, Reais},
        {"na troca, do mesmo tamanho, tempos que não se movem", NaTroca, true, Parados},
        {"na troca, do mesmo tamanho e com o tempo de antes, tempos velhos", NaTroca, true, Velhos},
        {"ao guardá-lo, sem os flags", AoGuardar, false, Reais},
        {"ao guardá-lo, sem os flags, do mesmo tamanho, tempos que não se movem", AoGuardar, true, Parados},
        {"guardado, sem os flags, no último instante", PorCima, false, Reais},
        {"guardado, sem os flags, no último instante, do mesmo tamanho e com o tempo de antes, tempos velhos", PorCima,
            true, Velhos},
        {"sem os flags nem segundos nomes, do mesmo tamanho e com o tempo de antes", SemLigacao, true, Velhos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Quando quando = c.quando;
        if (c.tempos == Parados)
            ensaio.ComTempos(time(nullptr), time(nullptr));
        else if (c.tempos == Velhos)
            ensaio.AoDescrever([](int fd, struct stat& st) {
                const int r = fstat(fd, &st);
                st.st_mtim.tv_sec -= 3600;
                st.st_ctim.tv_sec -= 3600;
                return r;
            });
        else
            ensaio.AoDescrever({});
        GravaBytes(obra, "anterior");
        struct stat antes { };
        ASSERT_EQ(stat(QFile::encodeName(obra).constData(), &antes), 0);
        bool escrito = false;
        const auto escreve = [&] {
            if (std::exchange(escrito, true))
                return;
            QFile f(obra);
            if (c.mesmoTamanho) {
                ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.write("ANTERIOR") == 8 && f.flush());
                const timespec tempos[] = {antes.st_atim, antes.st_mtim};
                ASSERT_EQ(futimens(f.handle(), tempos), 0);
            } else
                ASSERT_TRUE(f.open(QIODevice::Append) && f.write(" e depois") == 9);
        };
        ensaio.AoColocar([&] {
            if (quando == AoColocar)
                escreve();
        });
        ensaio.AoRenomear([&](int p, const char* de, int pp, const char* para, unsigned flags) {
            if ((quando == AoGuardar || quando == PorCima || quando == SemLigacao) && flags != 0) {
                if (quando == SemLigacao)
                    escreve();
                errno = EINVAL;
                return -1;
            }
            if (quando == PorCima && flags == 0)
                escreve();
            if (quando == NaTroca && flags == RENAME_EXCHANGE)
                escreve();
            return renameat2(p, de, pp, para, flags);
        });
        ensaio.AoLigar([&](int p, const char* de, int pp, const char* para) {
            if (quando == SemLigacao) {
                errno = EPERM;
                return -1;
            }
            const int r = linkat(p, de, pp, para, 0);
            if (quando == AoGuardar)
                escreve();
            return r;
        });
        ArquivoDestino::Destino destino(obra, ArquivoDestino::Destino::Olhar::Conteudo);
        Substituicao::Substituto s(destino);
        ASSERT_EQ(s.Escreve("novo"), QString());
        EXPECT_EQ(s.ColocaNoLugar().toStdString(),
            QStringLiteral(
                "O arquivo %1 foi alterado por outro programa depois que o Tessarindo o olhou; o arquivo não "
                "foi substituído. Tente de novo.")
                .arg(obra)
                .toStdString());
        EXPECT_TRUE(s.Mudou());
        EXPECT_TRUE(escrito);
        EXPECT_EQ(LeBytes(obra), c.mesmoTamanho ? "ANTERIOR" : "anterior e depois");
    }
    EXPECT_EQ(aoLado(), QStringList());
}

// Another program changes only the file found's status after the look, just before the copy is put in place: its
// permissions, or a second name it gives it. Its bytes and time of modification stay, so only its status time tells;
// the write says so, and the file keeps what that program did.
TEST_F(Colocacao, SoOStatusMudadoAntesDaTrocaNaoESubstituido)
{
    const QString outroNome = pasta.filePath(QStringLiteral("outro-nome"));
    struct Caso {
        const char* nome;
        bool velhos; // the file's times an hour old at the look, so that the look keeps no reason to read its bytes
        bool liga; // a second name; else its permissions
    };
    const Caso casos[] = {
        {"permissões", false, false},
        {"permissões, tempos velhos", true, false},
        {"segundo nome", false, true},
        {"segundo nome, tempos velhos", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(outroNome);
        GravaBytes(obra, "anterior");
        ASSERT_EQ(chmod(QFile::encodeName(obra).constData(), 0644), 0);
        ensaio.AoDescrever([&c](int fd, struct stat& st) {
            const int r = fstat(fd, &st);
            if (c.velhos) {
                st.st_mtim.tv_sec -= 3600;
                st.st_ctim.tv_sec -= 3600;
            }
            return r;
        });
        ensaio.AoColocar([&] {
            if (c.liga)
                ASSERT_EQ(link(QFile::encodeName(obra).constData(), QFile::encodeName(outroNome).constData()), 0);
            else
                ASSERT_EQ(chmod(QFile::encodeName(obra).constData(), 0600), 0);
        });
        ArquivoDestino::Destino destino(obra, ArquivoDestino::Destino::Olhar::Conteudo);
        Substituicao::Substituto s(destino);
        ASSERT_EQ(s.Escreve("novo"), QString());
        EXPECT_EQ(s.ColocaNoLugar(), MotivosArquivo::Alterado(obra));
        EXPECT_TRUE(s.Mudou());
        EXPECT_EQ(LeBytes(obra), "anterior");
        struct stat st { };
        ASSERT_EQ(stat(QFile::encodeName(obra).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.liga ? 0644u : 0600u);
        EXPECT_EQ(st.st_nlink, c.liga ? 2u : 1u);
    }
    QFile::remove(outroNome);
    EXPECT_EQ(aoLado(), QStringList());
}

// Another program takes the file found from the copy's name once the exchange put it there and was seen done, while
// the file found is compared, and puts a file of its own at that name: the write is done, the file found stays where
// that program took it, and the file it put there is left, never removed for the file found.
TEST_F(Colocacao, AchadoLevadoDoNomeDaCopiaDepoisDaTroca)
{
    const QString levado = pasta.filePath(QStringLiteral("levado"));
    GravaBytes(obra, "anterior");
    QString feita;
    bool trocados = false;
    ensaio.AoColocar([&] { feita = copia(); });
    ensaio.AoRenomear([&](int p, const char* de, int pp, const char* para, unsigned flags) {
        const int r = renameat2(p, de, pp, para, flags);
        trocados = r == 0 && flags == RENAME_EXCHANGE;
        return r;
    });
    ensaio.AoDescrever([&](int fd, struct stat& st) {
        if (std::exchange(trocados, false)) {
            EXPECT_EQ(std::rename(QFile::encodeName(feita).constData(), QFile::encodeName(levado).constData()), 0);
            GravaBytes(feita, "de outro");
        }
        return fstat(fd, &st);
    });
    EXPECT_EQ(Gravacao::Grava(obra, "novo").toStdString(), "");
    EXPECT_EQ(LeBytes(obra), "novo");
    EXPECT_EQ(LeBytes(levado), "anterior");
    EXPECT_EQ(LeBytes(feita), "de outro");
}

// Another program, or another user who may only read the file, holds a reader's lock on it past the wait for a turn:
// the rewrite says the file is held by another program, and the file keeps its bytes.
TEST_F(Colocacao, TravaDeLeitorDeOutroProgramaEDita)
{
    GravaBytes(obra, "anterior");
    QFile leitor(obra);
    ASSERT_TRUE(leitor.open(QIODevice::ReadOnly) && flock(leitor.handle(), LOCK_SH) == 0);
    EXPECT_EQ(Gravacao::Grava(obra, "novo"), MotivosArquivo::Travado);
    EXPECT_EQ(LeBytes(obra), "anterior");
    EXPECT_EQ(aoLado(), QStringList());
}

} // namespace
