#include "arquivos/ArquivoConhecido.h"
#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/Bancos.h"
#include "comum/Ensaio.h"
#include "comum/SemPermissao.h"
#include "model/ArquivoProjeto.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Another program writes four bytes into the file in place, over its last four: the same file, the same size.
void EscreveNoLugar(const QString& caminho)
{
    const int fd = open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CLOEXEC);
    struct stat st { };
    ASSERT_TRUE(fd >= 0 && fstat(fd, &st) == 0);
    EXPECT_EQ(pwrite(fd, "XXXX", 4, st.st_size - 4), 4);
    close(fd);
}

// The engineer's project at work, in the working database, and a folder every user may write, where it is saved.
class SalvaAoLadoDeOutroUsuario : public testing::Test {
protected:
    void SetUp() override
    {
        ModeloEscada.CodigoConcepcao = QStringLiteral("020");
        ASSERT_EQ(TS_Files::CriaBancoProjeto(trabalho).Numero, 0);
        ASSERT_EQ(TS_Files::AbreBancoProjeto(trabalho).Numero, 0);
        ASSERT_EQ(TS_OBJ::GravaCampo(TS_Files::BancoProjeto, QStringLiteral("tsEST"), QStringLiteral("tsESTLVT"), 1.5,
                      QStringLiteral("0"), QStringLiteral("0"))
                      .Numero,
            0);
        ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
    }
    void TearDown() override { TS_Files::FechaBancoProjeto(); }
    // Save over the file known, its questions counted and answered No; refused by the system, where told, as the copy
    // would take the file's place.
    ResultadoArquivo salvaSobre(const QString& caminho, ArquivoConhecido::Conhecido& conhecido, bool recusado = false)
    {
        ensaio.AoRenomear(recusado ? [](int, const char*, int, const char*, unsigned) { return errno = EIO, -1; }
                                   : std::function<int(int, const char*, int, const char*, unsigned)>());
        const ResultadoArquivo r = ArquivoProjeto::SalvaProjeto(TS_Files::BancoProjeto, QStringLiteral("020"), true, {},
            caminho, conhecido, [this](const ArquivoConhecido::Duvida&) { return ++perguntas, false; });
        ensaio.AoRenomear({});
        return r;
    }
    ResultadoArquivo salva(const QString& caminho)
    {
        // As a Save As whose dialog agreed to replace what is at the name.
        ArquivoConhecido::Conhecido escolhido = ArquivoConhecido::Escolhido(caminho);
        return ArquivoProjeto::SalvaProjeto(
            TS_Files::BancoProjeto, QStringLiteral("020"), true, {}, caminho, escolhido);
    }

    const QString trabalho = QDir(DiretorioPrograma()).filePath(QStringLiteral("new.dts"));
    const QTemporaryDir pasta;
    EnsaioDeFuncoes ensaio;
    int perguntas = 0;
};

// Another user's journal or log, or a second name of the engineer's private notes, beside the name a Save writes: put
// beside the copy the moment the engine first opens it, found beside the project a Save replaces, or beside a new name.
// Nothing there is removed or written, the Save says it did not save and names the file, and the project stays.
TEST_F(SalvaAoLadoDeOutroUsuario, NadaDeOutroUsuarioApagado)
{
    const QString privada = pasta.filePath(QStringLiteral("privada"));
    ASSERT_TRUE(QDir().mkpath(privada));
    ASSERT_EQ(chmod(QFile::encodeName(privada).constData(), 0700), 0);
    enum Estrada { AoLadoDaCopia, SobreOProjeto, NomeNovo };
    struct Caso {
        const char* oQue;
        Estrada estrada;
        const char* sufixo;
        bool segundoNome; // of the engineer's notes, else another user's file
    };
    const Caso casos[] = {
        {"diário ao lado da cópia", AoLadoDaCopia, "-journal", false},
        {"log ao lado da cópia", AoLadoDaCopia, "-wal", false},
        {"segundo nome ao lado da cópia", AoLadoDaCopia, "-journal", true},
        {"diário sobre o projeto", SobreOProjeto, "-journal", false},
        {"log sobre o projeto", SobreOProjeto, "-wal", false},
        {"segundo nome sobre o projeto", SobreOProjeto, "-wal", true},
        {"diário num nome novo", NomeNovo, "-journal", false},
        {"log num nome novo", NomeNovo, "-wal", false},
        {"segundo nome num nome novo", NomeNovo, "-journal", true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        const QString caso = QStringLiteral("caso%1").arg(++n);
        const QString obras = pasta.filePath(caso), obra = obras + QStringLiteral("/obra.dts");
        const QString notas = privada + u'/' + caso + QStringLiteral(".txt");
        GravaBytes(notas, "Vigas a conferir.\n");
        ASSERT_TRUE(QDir().mkpath(obras));
        ASSERT_EQ(chmod(QFile::encodeName(obras).constData(), 0777), 0);
        if (c.estrada == SobreOProjeto) {
            ASSERT_EQ(salva(obra).Numero, 0);
        }
        const QByteArray projeto = LeBytes(obra);
        QString vizinho;
        const auto poe = [&](const QString& banco) {
            vizinho = banco + QLatin1String(c.sufixo);
            if (c.segundoNome) {
                ASSERT_EQ(link(QFile::encodeName(notas).constData(), QFile::encodeName(vizinho).constData()), 0);
            } else {
                ASSERT_TRUE(GravaComoOutroUsuario(vizinho, "resto"));
            }
        };
        if (c.estrada == AoLadoDaCopia)
            ensaio.AoAbrir([&](const QString& aberto) {
                if (vizinho.isEmpty() && aberto.startsWith(obra + u'.'))
                    poe(aberto);
            });
        else
            poe(obra);
        const ResultadoArquivo r = salva(obra);
        ensaio.AoAbrir({});
        EXPECT_NE(r.Numero, 0);
        const QString oQue = MotivosArquivo::AoLado(vizinho);
        EXPECT_EQ(r.Descricao.toStdString(),
            (c.segundoNome ? MotivosArquivo::OutroNome(oQue, 2) : MotivosArquivo::OutroDono(oQue, 65534, geteuid()))
                .toStdString());
        EXPECT_EQ(LeBytes(vizinho).toStdString(), c.segundoNome ? "Vigas a conferir.\n" : "resto");
        EXPECT_TRUE(LeBytes(obra) == projeto);
    }
}

// Another user's file at the working database's name, a link to the engineer's notes there, or another user's journal
// beside it: each stays as it is, New makes the working database at the next name, and the project saved from it keeps
// the value stored.
TEST_F(SalvaAoLadoDeOutroUsuario, NomeDeTrabalhoDeOutroUsuarioEPassado)
{
    ASSERT_EQ(chmod(QFile::encodeName(DiretorioPrograma()).constData(), 0777), 0);
    const QString notas = pasta.filePath(QStringLiteral("notas.txt"));
    GravaBytes(notas, "Vigas a conferir.\n");
    const QString seguinte = QDir(DiretorioPrograma()).filePath(QStringLiteral("new-2.dts"));
    struct Caso {
        const char* oQue;
        QString nome;
        std::function<bool()> poe;
        QByteArray bytes;
    };
    const Caso casos[] = {
        {"um arquivo do outro usuário", trabalho, [&] { return GravaComoOutroUsuario(trabalho, "seu"); }, "seu"},
        {"uma ligação do outro usuário", trabalho,
            [&] {
                return ComoUsuarioComum([&] {
                    return symlink(QFile::encodeName(notas).constData(), QFile::encodeName(trabalho).constData()) == 0;
                });
            },
            "Vigas a conferir.\n"},
        {"um diário do outro usuário", trabalho + QStringLiteral("-journal"),
            [&] { return GravaComoOutroUsuario(trabalho + QStringLiteral("-journal"), QByteArray()); }, QByteArray()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        TS_Files::FechaBancoProjeto();
        QFile::remove(trabalho);
        ASSERT_TRUE(c.poe());
        const ResultadoArquivo r = TS_Files::CriaBancoProjeto(trabalho);
        EXPECT_EQ(r.Numero, 0) << r.Descricao.toStdString();
        EXPECT_EQ(r.Arquivo, seguinte);
        ASSERT_EQ(TS_Files::AbreBancoProjeto(r.Arquivo).Numero, 0);
        ASSERT_EQ(TS_OBJ::GravaCampo(TS_Files::BancoProjeto, QStringLiteral("tsEST"), QStringLiteral("tsESTLVT"), 2.5,
                      QStringLiteral("0"), QStringLiteral("0"))
                      .Numero,
            0);
        const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
        const ResultadoArquivo salvo = salva(obra);
        EXPECT_EQ(salvo.Numero, 0) << salvo.Descricao.toStdString();
        EXPECT_EQ(ArquivoProjeto::LeProjeto(obra).projeto.estrutura.value("tsESTLVT").toDouble(), 2.5);
        EXPECT_TRUE(LeBytes(c.nome) == c.bytes);
        struct stat st { };
        ASSERT_EQ(lstat(QFile::encodeName(c.nome).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        QFile::remove(c.nome);
        QFile::remove(obra);
    }
}

// Another user's empty file moved onto the working database once New made it is not opened as the working database.
TEST_F(SalvaAoLadoDeOutroUsuario, BancoDeTrabalhoTrocadoDepoisDeCriadoNaoEAberto)
{
    ASSERT_EQ(chmod(QFile::encodeName(DiretorioPrograma()).constData(), 0777), 0);
    TS_Files::FechaBancoProjeto();
    ASSERT_EQ(TS_Files::CriaBancoProjeto(trabalho).Numero, 0);
    const QString seu = trabalho + QStringLiteral(".outro");
    ASSERT_TRUE(GravaComoOutroUsuario(seu, QByteArray()));
    ASSERT_EQ(rename(QFile::encodeName(seu).constData(), QFile::encodeName(trabalho).constData()), 0);
    const ResultadoArquivo r = TS_Files::AbreBancoProjeto(trabalho);
    EXPECT_NE(r.Numero, 0);
    EXPECT_TRUE(r.Descricao.contains(QStringLiteral("foi trocado ou removido por outro programa")))
        << r.Descricao.toStdString();
    EXPECT_EQ(LeBytes(trabalho), QByteArray());
    QFile::remove(trabalho);
}

// Another program writes into the file Save replaces at a moment between Save's look and the exchange: as the engineer
// answers Save's question, as the copy is opened, once it is written, once it is read back, once the change another
// program left beside the file is ended, or at the exchange itself. Save stops and says so, and the file keeps what
// the other program wrote: also where a change left beside the file was pending, and on a file system whose times do
// not move, where only the file's bytes tell. With no other program, Save saves: the pending change it ended is its
// own, never taken for another's.
TEST_F(SalvaAoLadoDeOutroUsuario, MudancaEntreOOlharEATrocaNuncaSePerde)
{
    enum Momento { Nenhum, Respondida, CopiaAberta, CopiaEscrita, CopiaRelida, PendenteConcluida, NaTroca };
    const char* nomes[] = {"sem outro programa", "respondida a pergunta", "aberta a cópia", "escrita a cópia",
        "relida a cópia", "concluída a alteração pendente", "na troca"};
    for (const bool grossos : {false, true})
        // The file's journal mode, and the change another program left in it, in its journal or in its log; in the log
        // mode with no log beside the file, the engine still rewrites its header as Save ends the mode.
        for (const auto& [modo, pendente] : {std::pair {"DELETE", ""}, {"DELETE", "PRAGMA journal_mode = DELETE"},
                 {"DELETE", "PRAGMA journal_mode = WAL"}, {"WAL", ""}})
            for (const Momento momento :
                {Nenhum, Respondida, CopiaAberta, CopiaEscrita, CopiaRelida, PendenteConcluida, NaTroca}) {
                SCOPED_TRACE(testing::Message() << nomes[momento] << ", " << modo << ", " << pendente
                                                << (grossos ? ", tempos que não se movem" : ""));
                const QTemporaryDir pasta;
                const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
                ASSERT_TRUE(CriaBanco(obra, modo));
                if (*pendente)
                    ParaNoMeio(obra, pendente);
                EnsaioDeFuncoes ensaio;
                // The disk's own waits are not what is tried here.
                ensaio.AoSincronizar([](int) { return 0; });
                if (grossos)
                    ensaio.ComTempos(time(nullptr), time(nullptr));
                const QString copia = obra + QStringLiteral(".salvando-Tessarindo-");
                bool escrito = false;
                const auto escreve = [&](Momento agora) {
                    if (agora == momento && !std::exchange(escrito, true))
                        EscreveNoLugar(obra);
                };
                ensaio.AoAbrir([&](const QString& aberto) {
                    if (aberto.startsWith(copia))
                        escreve(CopiaAberta);
                    else if (aberto == obra)
                        escreve(CopiaRelida);
                });
                ensaio.AoOlhar([&](const QString& olhado) {
                    if (olhado.startsWith(copia))
                        escreve(CopiaEscrita);
                });
                ensaio.AoColocar([&] { escreve(PendenteConcluida); });
                ensaio.AoRenomear([&](int p, const char* de, int pp, const char* para, unsigned flags) {
                    if (flags == RENAME_EXCHANGE)
                        escreve(NaTroca);
                    return renameat2(p, de, pp, para, flags);
                });
                ArquivoConhecido::Conhecido conhecido;
                const ResultadoArquivo r = ArquivoProjeto::SalvaProjeto(TS_Files::BancoProjeto, QStringLiteral("020"),
                    true, {}, obra, conhecido, [&](const ArquivoConhecido::Duvida&) {
                        escreve(Respondida);
                        return true;
                    });
                ASSERT_EQ(escrito, momento != Nenhum);
                EXPECT_EQ(
                    r.Descricao.toStdString(), momento == Nenhum ? "" : MotivosArquivo::Alterado(obra).toStdString());
                EXPECT_EQ(LeBytes(obra).endsWith("XXXX"), momento != Nenhum);
                EXPECT_EQ(ArquivoProjeto::LeProjeto(obra).resultado.Numero == 0, momento == Nenhum);
                EXPECT_EQ(QDir(pasta.path()).entryList({QStringLiteral("*salvando*")}, QDir::Files | QDir::Hidden),
                    QStringList());
            }
}

// A project in the engine's log mode: another program's change committed into the log beside it, and left there, after
// Open read it is a change of the file, and Save asks before it would write that change into the file and replace it;
// No keeps it. A log Open read, as Open read it, is the project opened, and Save saves over it without a question.
TEST_F(SalvaAoLadoDeOutroUsuario, AlteracaoNoLogDepoisDaAberturaPergunta)
{
    struct Caso {
        const char* nome;
        bool antes, depois; // another program's change left in the log before Open, after it
        bool noSalvar = false; // after it, as Save opens the file to write the log into it, past its questions
    };
    const Caso casos[] = {
        {"no log depois da abertura", false, true},
        {"no log lido pela abertura, e outra depois", true, true},
        {"só no log lido pela abertura", true, false},
        {"no log quando o Salvar abre o arquivo", false, false, true},
        {"no log lido pela abertura, e outra quando o Salvar abre o arquivo", true, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
        QFile::remove(obra);
        ASSERT_EQ(salva(obra).Numero, 0);
        ASSERT_TRUE(Executa(obra, "PRAGMA journal_mode = WAL"));
        const auto outroGrava = [&](const char* mudanca) {
            const pid_t outro = OutroPrograma(obra, (std::string("PRAGMA wal_autocheckpoint = 0; ") + mudanca).c_str());
            ASSERT_GT(outro, 0);
            Para(outro);
        };
        // Before Open, a change that leaves the project as saved, so that Open reads it.
        if (c.antes)
            outroGrava("PRAGMA user_version = 5");
        const ArquivoProjeto::Leitura lida = ArquivoProjeto::LeProjeto(obra);
        ASSERT_EQ(lida.resultado.Descricao, QString());
        if (c.depois)
            outroGrava("UPDATE tsEST SET tsESTLVT = 3.5");
        ArquivoConhecido::Conhecido conhecido = lida.lido;
        bool gravado = false;
        ensaio.AoAbrir([&](const QString& caminho) {
            if (c.noSalvar && caminho == obra && !std::exchange(gravado, true))
                outroGrava("UPDATE tsEST SET tsESTLVT = 3.5");
        });
        perguntas = 0;
        const ResultadoArquivo r = salvaSobre(obra, conhecido);
        ensaio.AoAbrir({});
        EXPECT_EQ(gravado, c.noSalvar);
        EXPECT_EQ(perguntas, c.depois ? 1 : 0);
        EXPECT_EQ(r.Numero,
            c.depois         ? ArquivoConhecido::Recusado
                : c.noSalvar ? qint16(QFileDevice::CopyError)
                             : 0)
            << r.Descricao.toStdString();
        if (c.noSalvar) {
            EXPECT_EQ(r.Descricao, MotivosArquivo::Alterado(obra));
        }
        // The value the file holds now, read as the engine reads it, its log with it.
        sqlite3* b = nullptr;
        sqlite3_stmt* q = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(obra).constData(), &b, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_prepare_v2(b, "SELECT tsESTLVT FROM tsEST", -1, &q, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_double(q, 0), c.depois || c.noSalvar ? 3.5 : 1.5);
        sqlite3_finalize(q);
        sqlite3_close(b);
        QFile::remove(obra + QStringLiteral("-wal"));
        QFile::remove(obra + QStringLiteral("-shm"));
    }
}

// A project in the engine's log mode, opened with its log beside it: Save writes that log into the file, then the
// system refuses to put the copy in its place. The file as Save left it is the program's own doing: the next Save saves
// over it without a question.
TEST_F(SalvaAoLadoDeOutroUsuario, LogEscritoPeloSalvarNaoEDeOutroPrograma)
{
    const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
    ASSERT_EQ(salva(obra).Numero, 0);
    ASSERT_TRUE(Executa(obra, "PRAGMA journal_mode = WAL"));
    const pid_t outro = OutroPrograma(obra, "PRAGMA wal_autocheckpoint = 0; PRAGMA user_version = 5");
    ASSERT_GT(outro, 0);
    Para(outro);
    const ArquivoProjeto::Leitura lida = ArquivoProjeto::LeProjeto(obra);
    ASSERT_EQ(lida.resultado.Descricao, QString());
    ArquivoConhecido::Conhecido conhecido = lida.lido;
    const ResultadoArquivo falhou = salvaSobre(obra, conhecido, true);
    ASSERT_EQ(falhou.Numero, qint16(QFileDevice::RenameError)) << falhou.Descricao.toStdString();
    ASSERT_FALSE(QFileInfo::exists(obra + QStringLiteral("-wal")));
    const ResultadoArquivo r = salvaSobre(obra, conhecido);
    EXPECT_EQ(r.Numero, 0) << r.Descricao.toStdString();
    EXPECT_EQ(perguntas, 0);
}

// On a file system whose times do not move, Save fails as the system refuses to put its copy in place, and the file it
// knew stays at its name: what was known of it stays known, its bytes too, so that another program's write of the same
// size in it afterwards is asked about at the next Save.
TEST_F(SalvaAoLadoDeOutroUsuario, ArquivoConhecidoDeVoltaComTemposGrossosGuardaSeusBytes)
{
    const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
    ASSERT_EQ(salva(obra).Numero, 0);
    ensaio.ComTempos(time(nullptr), time(nullptr));
    const ArquivoProjeto::Leitura lida = ArquivoProjeto::LeProjeto(obra);
    ASSERT_EQ(lida.resultado.Descricao, QString());
    ArquivoConhecido::Conhecido conhecido = lida.lido;
    ASSERT_EQ(salvaSobre(obra, conhecido, true).Numero, qint16(QFileDevice::RenameError));
    EscreveNoLugar(obra);
    const ResultadoArquivo r = salvaSobre(obra, conhecido);
    EXPECT_EQ(r.Numero, ArquivoConhecido::Recusado) << r.Descricao.toStdString();
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(LeBytes(obra).endsWith("XXXX"));
}

// The engine's application id in the header of the database at the path.
qint64 MarcaDoCabecalho(const QString& caminho)
{
    sqlite3* b = nullptr;
    sqlite3_stmt* q = nullptr;
    qint64 marca = -1;
    if (sqlite3_open_v2(QFile::encodeName(caminho).constData(), &b, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(b, "PRAGMA application_id", -1, &q, nullptr) == SQLITE_OK
        && sqlite3_step(q) == SQLITE_ROW)
        marca = sqlite3_column_int64(q, 0);
    sqlite3_finalize(q);
    sqlite3_close(b);
    return marca;
}

// A project saved from the working database, which bears in its header the mark of the working database the program
// made, bears none: a copy of it put at a working database's name is never taken for a working database left there.
TEST_F(SalvaAoLadoDeOutroUsuario, ProjetoSalvoNaoLevaAMarcaDoBancoDeTrabalho)
{
    const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
    ASSERT_NE(MarcaDoCabecalho(trabalho), 0);
    ASSERT_EQ(salva(obra).Numero, 0);
    EXPECT_EQ(MarcaDoCabecalho(obra), 0);
}

// Another copy or program replaces the project by a rename while Open reads it: after the look, while the engine holds
// the file found, or in the middle of its swap, with nothing at the name at the look, or an empty file there until its
// bytes were read. Open reads the file at the name again and opens it; a file replaced at every reading is refused in
// use after a bounded number of them, and so is the file found changed in place.
TEST_F(SalvaAoLadoDeOutroUsuario, ProjetoTrocadoNaAberturaELidoDeNovo)
{
    using M = ChamadasDoSistema::Momento;
    const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
    ASSERT_EQ(salva(obra).Numero, 0);
    const QByteArray salvo = LeBytes(obra);
    ASSERT_EQ(TS_OBJ::GravaCampo(TS_Files::BancoProjeto, QStringLiteral("tsEST"), QStringLiteral("tsESTLVT"), 2.5,
                  QStringLiteral("0"), QStringLiteral("0"))
                  .Numero,
        0);
    ASSERT_EQ(salva(obra).Numero, 0);
    const QByteArray novo = LeBytes(obra);
    // The other program's file, made aside and renamed onto the name.
    const auto troca = [&](const QByteArray& bytes) {
        const QString aparte = obra + QStringLiteral(".outro");
        GravaBytes(aparte, bytes);
        ASSERT_EQ(rename(QFile::encodeName(aparte).constData(), QFile::encodeName(obra).constData()), 0);
    };
    enum Acao { Remove, Vazio, Novo, Enche, NoLugar };
    // What the other program does at a moment of Open: M::NaPasta as the look reaches the project's folder, before it
    // looks at the name; M::Olhado once it looked; or a moment of the copy.
    struct Passo {
        M quando;
        Acao acao;
    };
    struct Caso {
        const char* nome;
        std::vector<Passo> passos; // each in turn, once
        bool sempre; // the one step again at every reading
        double lido; // 0: refused in use
    };
    const Caso casos[] = {
        {"trocado depois do olhar", {{M::Olhado, Novo}}, false, 2.5},
        {"trocado com o arquivo seguro pelo motor", {{M::Travada, Novo}}, false, 2.5},
        {"removido depois do olhar, posto depois", {{M::Olhado, Remove}, {M::NaPasta, Novo}}, false, 2.5},
        {"ausente no olhar, posto logo depois", {{M::NaPasta, Remove}, {M::Olhado, Novo}}, false, 2.5},
        {"vazio no olhar, trocado depois de lido", {{M::NaPasta, Vazio}, {M::ArquivoLido, Novo}}, false, 2.5},
        {"vazio no olhar, escrito depois de lido", {{M::NaPasta, Vazio}, {M::ArquivoLido, Enche}}, false, 2.5},
        {"trocado a cada leitura", {{M::Travada, Novo}}, true, 0},
        {"alterado no lugar", {{M::Travada, NoLugar}}, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaBytes(obra, salvo);
        const auto age = [&](Acao a) {
            if (a == Remove)
                ASSERT_TRUE(QFile::remove(obra));
            else if (a == Vazio || a == Novo)
                troca(a == Novo ? novo : QByteArray());
            else if (a == Enche)
                GravaBytes(obra, novo);
            else
                EscreveNoLugar(obra);
        };
        std::size_t passo = 0;
        int acoes = 0;
        // A hundred times at most: a reading again without end shows as more than its bound.
        const auto em = [&](M m) {
            if (passo < c.passos.size() && c.passos[passo].quando == m && acoes < 100) {
                ++acoes;
                age(c.passos[passo].acao);
                passo += c.sempre ? 0 : 1;
            }
        };
        ensaio.NaPasta([&](const QString& p) {
            if (p == pasta.path())
                em(M::NaPasta);
        });
        ensaio.AoOlhar([&](const QString& p) {
            if (p == obra)
                em(M::Olhado);
        });
        ensaio.NaCopia(em);
        const ArquivoProjeto::Leitura l = ArquivoProjeto::LeProjeto(obra);
        ensaio.NaPasta({});
        ensaio.AoOlhar({});
        ensaio.NaCopia({});
        EXPECT_EQ(passo, c.sempre ? 0 : c.passos.size());
        EXPECT_EQ(l.resultado.Descricao.toStdString(), c.lido ? "" : MotivosArquivo::EmUso.toStdString());
        EXPECT_EQ(l.projeto.estrutura.value("tsESTLVT").toDouble(), c.lido);
        EXPECT_LE(acoes, 10);
    }
}

} // namespace
