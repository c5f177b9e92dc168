#include "arquivos/ArquivoConhecido.h"
#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "comum/SemPermissao.h"
#include "model/ArquivoProjeto.h"
#include "model/TS_Files.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/Mensagens.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/Projetos.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The user that plays the other one: nobody.
constexpr uid_t Outro = 65534;

struct Estado {
    bool existe = false;
    ino_t inode = 0;
    uid_t dono = 0;
    mode_t modo = 0;
    QByteArray bytes;
};

Estado Ve(const QString& caminho)
{
    struct stat st { };
    if (stat(QFile::encodeName(caminho).constData(), &st) != 0)
        return {};
    return {true, st.st_ino, st.st_uid, mode_t(st.st_mode & 07777), LeBytes(caminho)};
}

// The other user's own file, mode 0666, made beside the name and moved over it, as that user's program would.
bool PoeArquivoDoOutro(const QString& caminho, const QByteArray& bytes)
{
    const QByteArray nome = QFile::encodeName(caminho), aoLado = nome + ".do-outro";
    return ComoUsuarioComum([&] {
        const int fd = ::open(aoLado.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        const bool ok
            = fd >= 0 && fchmod(fd, 0666) == 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
        return ::close(fd) == 0 && ok && ::rename(aoLado.constData(), nome.constData()) == 0;
    });
}

// The questions Save asked about the file at the name.
QStringList Perguntas()
{
    QStringList textos;
    for (const MensagensRoteiro::Caixa& c : Roteiro().caixas)
        if (c.pergunta && c.titulo == QStringLiteral("Salvar Projeto")) {
            EXPECT_EQ(c.icone, Mensagens::Icone::Exclamacao);
            textos << c.texto;
        }
    return textos;
}

// A project saved in a folder every user may write, the engineer's file kept to the engineer.
class ArquivoNoLugar : public ArquivosDeProjeto {
protected:
    QString publica, obra;
    JanelaResultados* r = nullptr;

    void SetUp() override
    {
        ArquivosDeProjeto::SetUp();
        publica = arquivo(QStringLiteral("obras"));
        obra = publica + QStringLiteral("/obra.dts");
        ASSERT_TRUE(QDir().mkpath(publica));
        // The other user reaches the folder through the program directory.
        ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0755), 0);
        ASSERT_EQ(chmod(QFile::encodeName(publica).constData(), 0777), 0);
        r = CalculaConcepcao(QStringLiteral("020"));
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
    }

    // Save from the menu, its question answered as given; the boxes shown are those of this Save.
    void Salva(int resposta = Mensagens::Nao)
    {
        Roteiro().caixas.clear();
        Roteiro().respostas = {resposta};
        Janela<MDIMAIN>()->SAVEPRJ->trigger();
        Roteiro().respostas.clear();
    }
};

// The file this program saved or opened there, unchanged since, is replaced without a question, Save after Save as
// Save after Open.
TEST_F(ArquivoNoLugar, OArquivoSalvoOuAbertoAquiNaoPergunta)
{
    const auto apoio = [this](const char* nome) {
        Digita(r->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11")), QString::fromLatin1(nome));
    };
    SalvaComo(obra);
    apoio("V1A");
    Salva();
    EXPECT_EQ(Roteiro().caixas.size(), 0u) << Criticas().join(u'\n').toStdString();
    EXPECT_TRUE(Guardado(obra).contains(QStringLiteral("apoio 11 = V1A")));
    Janela<MDIMAIN>()->buttontoolnewClick();
    Abre(obra);
    r = FormResultadosCarregada(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    apoio("V1B");
    Salva();
    EXPECT_EQ(Roteiro().caixas.size(), 0u) << Criticas().join(u'\n').toStdString();
    EXPECT_TRUE(Guardado(obra).contains(QStringLiteral("apoio 11 = V1B")));
}

// Another program writes into the file in place, as Open checks the copy it read, on a file system whose times do not
// move: the file Open read is the one known, not the one at the name afterwards, so Save asks, and No keeps the change.
TEST_F(ArquivoNoLugar, MudadoDepoisDeLidoPelaAberturaPergunta)
{
    SalvaComo(obra);
    Janela<MDIMAIN>()->buttontoolnewClick();
    EnsaioDeFuncoes ensaio;
    ensaio.ComTempos(time(nullptr), time(nullptr));
    bool escrito = false;
    ensaio.AoAbrir([&](const QString& aberto) {
        if (aberto != obra && aberto.endsWith(QStringLiteral("/projeto.dts")) && !std::exchange(escrito, true)) {
            const int fd = ::open(QFile::encodeName(obra).constData(), O_WRONLY | O_CLOEXEC);
            struct stat st { };
            ASSERT_TRUE(fd >= 0 && fstat(fd, &st) == 0);
            EXPECT_EQ(pwrite(fd, "XXXX", 4, st.st_size - 4), 4);
            ::close(fd);
        }
    });
    Abre(obra);
    ensaio.AoAbrir({});
    ASSERT_TRUE(escrito);
    ASSERT_EQ(Projetos::Arquivo(), obra) << Criticas().join(u'\n').toStdString();

    Salva();
    const QStringList perguntas = Perguntas();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains(QStringLiteral(" foi alterado depois que o Tessarindo o abriu ou salvou")))
        << perguntas[0].toStdString();
    EXPECT_TRUE(LeBytes(obra).endsWith("XXXX"));
}

// Another user moves a file of theirs over the engineer's private project: Save asks, naming the owner. No leaves
// that file as it was, with no other box (the engineer's answer is no fault), and the project unsaved until saved; Yes
// replaces it, and the file saved keeps the owner and the permissions of the one replaced, as the question says.
TEST_F(ArquivoNoLugar, ArquivoDeOutroUsuarioSoESubstituidoComAPalavra)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário pede root";
    for (const int resposta : {Mensagens::Nao, Mensagens::Sim}) {
        SCOPED_TRACE(resposta);
        QFile::remove(obra);
        const mode_t mascara = umask(077);
        SalvaComo(obra);
        umask(mascara);
        ASSERT_EQ(Ve(obra).modo, 0600u);
        ASSERT_TRUE(PoeArquivoDoOutro(obra, "arquivo do outro\n"));
        const Estado doOutro = Ve(obra);
        ASSERT_EQ(doOutro.dono, Outro);

        Salva(resposta);
        const QStringList perguntas = Perguntas();
        ASSERT_EQ(perguntas.size(), 1);
        EXPECT_TRUE(perguntas[0].startsWith(QStringLiteral("O arquivo ") + obra
            + QStringLiteral(", do usuário nobody, não é o que o Tessarindo abriu ou salvou com esse nome")))
            << perguntas[0].toStdString();
        const Estado depois = Ve(obra);
        if (resposta == Mensagens::Nao) {
            EXPECT_EQ(depois.inode, doOutro.inode);
            EXPECT_EQ(depois.bytes, doOutro.bytes);
            EXPECT_EQ(Roteiro().caixas.size(), 1u);
            EXPECT_EQ(QDir(publica).entryList(QDir::Files), QStringList {QStringLiteral("obra.dts")});
            // Nothing of the project is in its file now: New asks to save it.
            Roteiro().caixas.clear();
            Roteiro().respostas = {Mensagens::Cancelar};
            Janela<MDIMAIN>()->NEWPRJ->trigger();
            EXPECT_EQ(PerguntasDeSalvar(), 1);
            EXPECT_EQ(Perguntas(), QStringList());
        } else {
            EXPECT_EQ(Criticas(), QStringList());
            EXPECT_EQ(Guardado(obra).section(u'\n', 0, 1), QStringLiteral("\n020"));
            EXPECT_EQ(depois.dono, Outro);
            EXPECT_EQ(depois.modo, 0666u);
            // Replaced with the engineer's word, it is the file this program saved there.
            Salva();
            EXPECT_EQ(Perguntas(), QStringList());
            EXPECT_EQ(Criticas(), QStringList());
        }
    }
}

// Two copies of the program on one file: the second opens and saves it without a word, since it saves over the file
// it opened; the first then asks before putting its project in the place of the second's. No keeps the second's file
// and says nothing more.
TEST_F(ArquivoNoLugar, DuasCopiasDoProgramaNoMesmoArquivo)
{
    for (const int resposta : {Mensagens::Nao, Mensagens::Sim}) {
        SCOPED_TRACE(resposta);
        QFile::remove(obra);
        SalvaComo(obra);
        Salva();
        ASSERT_EQ(Perguntas(), QStringList());

        // The second copy, through the same core the program saves with.
        const ArquivoProjeto::Leitura lida = ArquivoProjeto::LeProjeto(obra);
        ASSERT_EQ(lida.resultado.Descricao, QString());
        ArquivoConhecido::Conhecido daSegunda = lida.lido;
        Roteiro().caixas.clear();
        ASSERT_EQ(ArquivoProjeto::SalvaProjeto(TS_Files::BancoProjeto, QStringLiteral("020"), true, {}, obra, daSegunda)
                      .Descricao,
            QString());
        ASSERT_EQ(Perguntas(), QStringList());
        const Estado daOutra = Ve(obra);

        Salva(resposta);
        const QStringList perguntas = Perguntas();
        ASSERT_EQ(perguntas.size(), 1);
        EXPECT_EQ(perguntas[0],
            QStringLiteral("O arquivo ") + obra + QStringLiteral(", do usuário ") + MotivosArquivo::Usuario(geteuid())
                + QStringLiteral(", não é o que o Tessarindo abriu ou salvou com esse nome: outro "
                                 "programa, outro usuário ou outra cópia do Tessarindo o pôs nesse lugar. Deseja "
                                 "substituí-lo pelo projeto? Com Sim, tudo o que está nele agora se perde, também o "
                                 "que outro programa gravou nele. Com Não, nada é gravado."));
        EXPECT_EQ(Roteiro().caixas.front().padrao, Mensagens::Nao);
        EXPECT_EQ(Ve(obra).inode == daOutra.inode, resposta == Mensagens::Nao);
        EXPECT_EQ(Roteiro().caixas.size(), 1u);
    }
}

// Save As: the file the dialog asked about is the one the engineer agreed to replace; a file put at the name after the
// dialog, or that one changed since, is asked about again, and No leaves it and keeps the project without a file.
TEST_F(ArquivoNoLugar, SalvarComoPerguntaPeloQueMudouDepoisDoDialogo)
{
    enum Depois { Nada, Poe, Escreve }; // what another program does after the dialog
    struct Caso {
        const char* nome;
        bool antes; // a file at the name when the dialog asked
        Depois depois;
        const char* porque; // what the question says of the file; none: nothing asked
        QByteArray fica; // what the file holds after No
    };
    const Caso casos[] = {
        {"nada antes, um arquivo depois", false, Poe, "foi posto nesse lugar depois que você escolheu o nome.",
            "posto depois\n"},
        {"um arquivo antes, outro depois", true, Poe, "foi posto nesse lugar depois que você escolheu o nome.",
            "posto depois\n"},
        {"um arquivo antes, alterado depois", true, Escreve, "foi alterado depois que você escolheu o nome.",
            "anterior\nescrito depois\n"},
        {"o arquivo do diálogo", true, Nada, nullptr, {}},
    };
    EnsaioDeFuncoes ensaio;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(obra);
        if (c.antes)
            GravaBytes(obra, "anterior\n");
        ensaio.AoEscolher([&] {
            if (c.depois == Poe) {
                GravaBytes(obra + QStringLiteral(".novo"), "posto depois\n");
                ASSERT_EQ(::rename(QFile::encodeName(obra + QStringLiteral(".novo")).constData(),
                              QFile::encodeName(obra).constData()),
                    0);
            } else if (c.depois == Escreve) {
                QFile f(obra);
                ASSERT_TRUE(f.open(QIODevice::Append) && f.write("escrito depois\n") == 15);
            }
        });
        Roteiro().caixas.clear();
        SalvaComo(obra);
        const QStringList perguntas = Perguntas();
        if (!c.porque) {
            EXPECT_EQ(perguntas, QStringList());
            EXPECT_EQ(Criticas(), QStringList());
            EXPECT_EQ(Projetos::Arquivo(), obra);
            continue;
        }
        ASSERT_EQ(perguntas.size(), 1);
        EXPECT_TRUE(perguntas[0].startsWith(QStringLiteral("O arquivo ") + obra + QStringLiteral(", do usuário ")
            + MotivosArquivo::Usuario(geteuid()) + QStringLiteral(", ") + QString::fromUtf8(c.porque)))
            << perguntas[0].toStdString();
        EXPECT_EQ(LeBytes(obra), c.fica);
        EXPECT_EQ(Projetos::Arquivo(), QString());
    }
}

} // namespace
