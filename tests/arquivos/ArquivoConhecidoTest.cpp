#include "arquivos/ArquivoConhecido.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/Substituicao.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/MensagensRoteiro.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The scripted message boxes installed while the test runs.
class Conhecimento : public testing::Test {
protected:
    Conhecimento() { Mensagens::Instala(std::make_unique<MensagensRoteiro>()); }
    ~Conhecimento() override { Mensagens::Instala(nullptr); }
};

// Whether the file at a project's name may be replaced: with no file there, or the one the program knows there
// untouched, at once; else only with the engineer's Sim to a question that names the file, its owner, and why it is
// asked: another file at the name, or the same one changed, even when the change left its bytes and times as they were,
// since the program opened or saved it, or since the engineer chose the name. The copy Save put in place, moved there,
// is the one the program knows.
TEST_F(Conhecimento, SoSubstituiOQueConheceOuComASuaPalavra)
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
        QString porque; // empty: replaced without a question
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
    for (const Caso& c : casos)
        for (const int resposta : {Mensagens::Sim, Mensagens::Nao}) {
            SCOPED_TRACE(std::string(c.nome) + (resposta == Mensagens::Sim ? ", Sim" : ", Não"));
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
                const std::optional<Identidade> feita = ArquivoConhecido::NoCaminho(copia);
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
            MensagensRoteiro& roteiro = Roteiro();
            roteiro.caixas.clear();
            roteiro.respostas = {resposta};
            const ArquivoDestino::Destino alvo(obra);
            const bool pode = ArquivoConhecido::PodeSubstituir(alvo, conhecido);
            if (c.porque.isEmpty()) {
                EXPECT_TRUE(pode);
                EXPECT_TRUE(roteiro.caixas.empty());
                continue;
            }
            EXPECT_EQ(pode, resposta == Mensagens::Sim);
            ASSERT_EQ(roteiro.caixas.size(), 1u);
            const MensagensRoteiro::Caixa& caixa = roteiro.caixas[0];
            EXPECT_TRUE(caixa.pergunta);
            EXPECT_EQ(caixa.icone, Mensagens::Icone::Exclamacao);
            EXPECT_EQ(caixa.titulo, QStringLiteral("Salvar Projeto"));
            struct stat st { };
            ASSERT_EQ(stat(nome.constData(), &st), 0);
            EXPECT_EQ(caixa.texto.toStdString(),
                (QStringLiteral("O arquivo %1, do usuário %2,").arg(obra, MotivosArquivo::Usuario(st.st_uid)) + c.porque
                    + QStringLiteral(" Deseja substituí-lo pelo projeto? Com Sim, tudo o que está nele agora se "
                                     "perde, também o que outro programa gravou nele. Com Não, nada é gravado."))
                    .toStdString());
        }
}

// The program's own actions are never taken for another program's: after a Save whose folder the system would not
// sync (the copy in place), or one that undid another program's copy put in its place at the last moment (the file
// known back at its name, its status time changed by the program's own renames), the next Save asks nothing.
TEST_F(Conhecimento, AcoesDoProprioProgramaNaoSaoDeOutro)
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
            ASSERT_TRUE(ArquivoConhecido::PodeSubstituir(destino, conhecido));
            Substituicao::Substituto s(destino);
            ASSERT_EQ(s.Escreve("novo"), QString());
            const std::optional<Identidade> feita = Identidade::DoDescritor(s.Descritor());
            EXPECT_NE(s.ColocaNoLugar().toStdString(), "");
            conhecido = ArquivoConhecido::Salvo(obra, feita, conhecido);
        }
        EXPECT_EQ(LeBytes(obra), falha == Falha::PastaNaoSincronizada ? "novo" : "anterior");
        Roteiro().caixas.clear();
        EXPECT_TRUE(ArquivoConhecido::PodeSubstituir(ArquivoDestino::Destino(obra), conhecido));
        EXPECT_TRUE(Roteiro().caixas.empty());
    }
}

// On a file system whose times cannot tell a change (a grain of a second or two), a file changed in place to the same
// size right after it became known keeps every time: its bytes, summed when it became known, tell the change, and Save
// asks; unchanged, it asks nothing. A file whose times are older than when it became known is told by its times alone.
TEST_F(Conhecimento, TemposGrossosConferidosPeloConteudo)
{
    struct Caso {
        const char* nome;
        QByteArray depois;
        bool antigo; // last changed long before it became known, as its times say
        bool pergunta;
    };
    const Caso casos[] = {
        {"mudado no mesmo instante", "DEPOIS", false, true},
        {"intacto no mesmo instante", "antes!", false, false},
        {"alterado muito antes", "DEPOIS", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QTemporaryDir pasta;
        const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
        GravaBytes(obra, "antes!");
        // An hour back, whatever is written into it.
        const auto envelhece = [&] {
            const timespec tempos[] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
            ASSERT_TRUE(!c.antigo || utimensat(AT_FDCWD, QFile::encodeName(obra).constData(), tempos, 0) == 0);
        };
        envelhece();
        ArquivoConhecido::Conhecido conhecido
            = ArquivoConhecido::Conhece(obra, ArquivoConhecido::NoCaminho(obra), ArquivoConhecido::Origem::Programa);
        ASSERT_FALSE(conhecido.resumo.isEmpty());
        {
            QFile f(obra);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.write(c.depois) == 6);
        }
        envelhece();
        // As a file system of coarse times has it: every time as when it became known.
        conhecido.arquivo = ArquivoConhecido::NoCaminho(obra);
        Roteiro().caixas.clear();
        Roteiro().respostas = {Mensagens::Nao};
        EXPECT_EQ(ArquivoConhecido::PodeSubstituir(ArquivoDestino::Destino(obra), conhecido), !c.pergunta);
        EXPECT_EQ(Roteiro().caixas.size(), c.pergunta ? 1u : 0u);
    }
}

// Where the name the engineer saves under is a link to the file asked about, the question says so, naming the link.
TEST_F(Conhecimento, PerguntaDizQueONomeEUmaLigacao)
{
    const QTemporaryDir pasta;
    const QString obra = pasta.filePath(QStringLiteral("obra.dts")),
                  atalho = pasta.filePath(QStringLiteral("atalho.dts"));
    GravaBytes(obra, "dele");
    for (const bool ligacao : {false, true}) {
        SCOPED_TRACE(ligacao ? "pela ligação" : "pelo nome do arquivo");
        if (ligacao)
            ASSERT_TRUE(QFile::link(obra, atalho));
        Roteiro().caixas.clear();
        Roteiro().respostas = {Mensagens::Nao};
        EXPECT_FALSE(ArquivoConhecido::PodeSubstituir(ArquivoDestino::Destino(ligacao ? atalho : obra), {}));
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].texto.contains(
                      QStringLiteral(" O nome %1 é uma ligação para esse arquivo. Deseja substituí-lo").arg(atalho)),
            ligacao)
            << Roteiro().caixas[0].texto.toStdString();
    }
}

} // namespace
