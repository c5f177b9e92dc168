#include "arquivos/ArquivoConhecido.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/Substituicao.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The copy at the path, as Save records what it wrote.
ArquivoConhecido::Conhecido Feito(const QString& caminho)
{
    const int fd = open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    const ArquivoConhecido::Conhecido feito = ArquivoConhecido::Feito(fd);
    close(fd);
    return feito;
}

// What Save is told before it replaces the file at the name, else nothing.
QString Duvida(const QString& caminho, const ArquivoConhecido::Conhecido& conhecido)
{
    const std::optional<ArquivoConhecido::Duvida> d
        = ArquivoConhecido::Confere(ArquivoDestino::Destino(caminho), conhecido);
    return d ? d->porque + d->pelaLigacao : QString();
}

// Whether the file at a project's name may be replaced: with no file there, or the one the program knows there
// untouched, at once; else the engineer is to be asked, told the file, its owner, and why: another file at the name, or
// the same one changed, even when the change left its bytes and times as they were, since the program opened or saved
// it, or since the engineer chose the name. The copy Save put in place, moved there, is the one the program knows.
TEST(ArquivoConhecido, SoSubstituiOQueConheceOuComASuaPalavra)
{
    using ArquivoConhecido::Origem;
    enum class Como { Aberto, Escolhido, Salvo }; // how the program came to know the file at the name
    enum class Depois { Nada, Escrito, Desfeito, Outro }; // what another program did there since
    const QString alterado = QStringLiteral(
        " foi alterado depois que o Tessarindo o abriu ou salvou: outro programa, outro usuário ou outra cópia do "
        "Tessarindo o mudou.");
    const QString outro = QStringLiteral(
        " não é o que o Tessarindo abriu ou salvou com esse nome: outro programa, outro usuário ou outra cópia do "
        "Tessarindo o pôs nesse lugar.");
    const QString alteradoDesdeAEscolha = QStringLiteral(" foi alterado depois que você escolheu o nome.");
    const QString postoDesdeAEscolha = QStringLiteral(" foi posto nesse lugar depois que você escolheu o nome.");
    struct Caso {
        const char* nome;
        bool havia; // a file at the name when the program came to know it
        Como como;
        Depois depois;
        QString porque; // empty: replaced at once
    };
    const Caso casos[] = {
        {"nome livre", false, Como::Escolhido, Depois::Nada, {}},
        {"o aberto, intacto", true, Como::Aberto, Depois::Nada, {}},
        {"o escolhido, intacto", true, Como::Escolhido, Depois::Nada, {}},
        {"o salvo, movido para o lugar", false, Como::Salvo, Depois::Nada, {}},
        {"o aberto, escrito", true, Como::Aberto, Depois::Escrito, alterado},
        {"o aberto, mudado e posto de volta", true, Como::Aberto, Depois::Desfeito, alterado},
        {"o salvo, escrito", false, Como::Salvo, Depois::Escrito, alterado},
        {"outro no lugar do aberto", true, Como::Aberto, Depois::Outro, outro},
        {"o escolhido, escrito", true, Como::Escolhido, Depois::Escrito, alteradoDesdeAEscolha},
        {"outro no lugar do escolhido", true, Como::Escolhido, Depois::Outro, postoDesdeAEscolha},
        {"posto no nome livre escolhido", false, Como::Escolhido, Depois::Outro, postoDesdeAEscolha},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QTemporaryDir pasta;
        const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
        if (c.havia)
            GravaBytes(obra, "conhecido");
        ArquivoConhecido::Conhecido conhecido;
        if (c.como == Como::Aberto)
            conhecido = {ArquivoConhecido::NoCaminho(obra), Origem::Programa};
        else if (c.como == Como::Escolhido)
            conhecido = ArquivoConhecido::Escolhido(obra);
        else {
            const QString copia = obra + QStringLiteral(".copia");
            GravaBytes(copia, "conhecido");
            const ArquivoConhecido::Conhecido feita = Feito(copia);
            ASSERT_TRUE(QFile::rename(copia, obra));
            conhecido = ArquivoConhecido::Salvo(obra, feita);
        }
        const QByteArray nome = QFile::encodeName(obra);
        struct stat antes { };
        // A change within the same tick of the system's clock would keep every time of the file.
        if (c.depois != Depois::Nada)
            usleep(10000);
        if (c.depois == Depois::Escrito)
            GravaBytes(obra, "escrito por outro programa");
        else if (c.depois == Depois::Desfeito) {
            ASSERT_EQ(stat(nome.constData(), &antes), 0);
            GravaBytes(obra, "conhecido");
            const timespec tempos[] = {antes.st_atim, antes.st_mtim};
            ASSERT_EQ(utimensat(AT_FDCWD, nome.constData(), tempos, 0), 0);
        } else if (c.depois == Depois::Outro) {
            GravaBytes(obra + QStringLiteral(".outro"), "conhecido");
            // Another user's, where the test may give it one: the question names the file's owner.
            if (geteuid() == 0) {
                ASSERT_EQ(chown(QFile::encodeName(obra + QStringLiteral(".outro")).constData(), 65534, 65534), 0);
            }
            ASSERT_EQ(rename(QFile::encodeName(obra + QStringLiteral(".outro")).constData(), nome.constData()), 0);
        }
        const QString duvida = Duvida(obra, conhecido);
        if (c.porque.isEmpty()) {
            EXPECT_EQ(duvida.toStdString(), "");
            continue;
        }
        struct stat st { };
        ASSERT_EQ(stat(nome.constData(), &st), 0);
        EXPECT_EQ(duvida.toStdString(),
            (QStringLiteral("O arquivo %1, do usuário %2,").arg(obra, MotivosArquivo::Usuario(st.st_uid)) + c.porque)
                .toStdString());
    }
}

// The program's own actions are never taken for another program's: after a Save whose folder the system would not
// sync (the copy in place), or one that undid another program's copy put in its place at the last moment (the file
// known back at its name, its status time changed by the program's own renames), the next Save asks nothing.
TEST(ArquivoConhecido, AcoesDoProprioProgramaNaoSaoDeOutro)
{
    enum class Falha { PastaNaoSincronizada, CopiaTrocadaNaTroca };
    for (const Falha falha : {Falha::PastaNaoSincronizada, Falha::CopiaTrocadaNaTroca}) {
        SCOPED_TRACE(falha == Falha::PastaNaoSincronizada ? "pasta não sincronizada" : "cópia trocada na troca");
        const QTemporaryDir pasta;
        const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
        GravaBytes(obra, "anterior");
        ArquivoConhecido::Conhecido conhecido {ArquivoConhecido::NoCaminho(obra), ArquivoConhecido::Origem::Programa};
        EnsaioDeFuncoes ensaio;
        ensaio.AoSincronizar([&](int fd) {
            struct stat st { };
            if (falha == Falha::PastaNaoSincronizada && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
                errno = EIO;
                return -1;
            }
            return fsync(fd);
        });
        bool trocada = false;
        ensaio.AoRenomear([&](int p, const char* de, int pp, const char* para, unsigned flags) {
            if (falha == Falha::CopiaTrocadaNaTroca && !std::exchange(trocada, true)) {
                // Another program's file takes the copy's name just before the exchange.
                const QByteArray copia = pasta.filePath(QFile::decodeName(de)).toUtf8();
                EXPECT_EQ(rename(copia.constData(), (copia + ".aparte").constData()), 0);
                GravaBytes(QFile::decodeName(copia), "intruso");
            }
            return renameat2(p, de, pp, para, flags);
        });
        {
            ArquivoDestino::Destino destino(obra);
            ASSERT_FALSE(ArquivoConhecido::Confere(destino, conhecido));
            Substituicao::Substituto s(destino);
            ASSERT_EQ(s.Escreve("novo"), QString());
            const ArquivoConhecido::Conhecido feita = ArquivoConhecido::Feito(s.Descritor());
            EXPECT_NE(s.ColocaNoLugar().toStdString(), "");
            conhecido = ArquivoConhecido::Salvo(obra, feita, conhecido);
        }
        EXPECT_EQ(LeBytes(obra), falha == Falha::PastaNaoSincronizada ? "novo" : "anterior");
        EXPECT_EQ(Duvida(obra, conhecido).toStdString(), "");
    }
}

// On a file system whose times cannot tell a change (a grain of a second or two), a file changed in place to the same
// size after it became known may keep every time: where its times are not older than when it became known, at the
// grain, its bytes, summed then, tell the change and Save asks; unchanged, it asks nothing. Times older than that tell
// by themselves.
TEST(ArquivoConhecido, TemposGrossosConferidosPeloConteudo)
{
    struct Caso {
        const char* nome;
        QByteArray depois;
        time_t modificado, alterado; // its times, in seconds from when it became known
        bool pergunta;
    };
    const Caso casos[] = {
        {"mudado no mesmo instante", "DEPOIS", 0, 0, true},
        {"intacto no mesmo instante", "antes!", 0, 0, false},
        {"um segundo mais velho, dentro do grão", "DEPOIS", -1, -1, true},
        {"dois segundos mais velho, na borda do grão", "DEPOIS", -2, -2, true},
        {"três segundos mais velho, além do grão", "DEPOIS", -3, -3, false},
        {"modificado muito antes, o estado dentro do grão", "DEPOIS", -3600, -1, true},
        {"alterado muito antes", "DEPOIS", -3600, -3600, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QTemporaryDir pasta;
        const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
        GravaBytes(obra, "antes!");
        const time_t quando = time(nullptr);
        EnsaioDeFuncoes ensaio;
        ensaio.ComTempos(quando + c.modificado, quando + c.alterado);
        ArquivoConhecido::Conhecido conhecido = ArquivoConhecido::Escolhido(obra);
        conhecido.quando = quando;
        ASSERT_FALSE(conhecido.resumo.isEmpty());
        {
            QFile f(obra);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.write(c.depois) == 6);
        }
        EXPECT_EQ(Duvida(obra, conhecido).isEmpty(), !c.pergunta);
    }
}

// Where the name the engineer saves under is a link to the file asked about, Save is told so, naming the link.
TEST(ArquivoConhecido, DuvidaDizQueONomeEUmaLigacao)
{
    const QTemporaryDir pasta;
    const QString obra = pasta.filePath(QStringLiteral("obra.dts")),
                  atalho = pasta.filePath(QStringLiteral("atalho.dts"));
    GravaBytes(obra, "dele");
    for (const bool ligacao : {false, true}) {
        SCOPED_TRACE(ligacao ? "pela ligação" : "pelo nome do arquivo");
        if (ligacao) {
            ASSERT_TRUE(QFile::link(obra, atalho));
        }
        const std::optional<ArquivoConhecido::Duvida> d
            = ArquivoConhecido::Confere(ArquivoDestino::Destino(ligacao ? atalho : obra), {});
        ASSERT_TRUE(d);
        EXPECT_EQ(d->pelaLigacao.toStdString(),
            ligacao ? QStringLiteral(" O nome %1 é uma ligação para esse arquivo.").arg(atalho).toStdString() : "");
    }
}

} // namespace
