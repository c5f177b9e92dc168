#include "outputs/GravaLinhas.h"

#include "arquivos/Trecho.h"
#include "comum/Alternancia.h"
#include "comum/Tmpfs.h"
#include "outputs/ArquivoArmadura.h"
#include "outputs/LispCAD.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ModuleCFGFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

TEST(GravaLinhas, CrLfNoCodigoDe8BitsSemQuebrasDentroDosValores)
{
    const QString caminho = QDir(DiretorioPrograma()).filePath(QStringLiteral("a.ent"));
    const ResultadoArquivo r = GravaLinhas(caminho,
        {QStringLiteral("Nº 1"), QStringLiteral("linha\r\ncom quebra"), QString(), QStringLiteral("2"),
            QStringLiteral("São – “A” € œ")});
    EXPECT_EQ(r.Numero, 0);
    EXPECT_EQ(conteudo(caminho),
        QByteArray("N\xBA 1\r\nlinhacom quebra\r\n\r\n2\r\nS\xE3o \x96 \x93"
                   "A\x94 \x80 \x9C\r\n"));
}

// A character the code page lacks: the field of its line and the character are named, a control character by
// its code, and the file stays as it was.
TEST(GravaLinhas, CaractereForaDaPaginaDeCodigoRecusado)
{
    struct Caso {
        const char* linha;
        const char* campo; // given for the line, or none
        const char* nomeado;
        const char* caractere;
    };
    const Caso casos[] = {
        {"N\xCE\xA9", "tsRESARMN11", "tsRESARMN11", "\"\xCE\xA9\" (U+03A9)"},
        {"7 \xE2\x89\xA4 8", nullptr, "linha 2", "\"\xE2\x89\xA4\" (U+2264)"},
        {"\xF0\x9F\x98\x80", "Posi\xC3\xA7\xC3\xA3o", "Posi\xC3\xA7\xC3\xA3o", "\"\xF0\x9F\x98\x80\" (U+1F600)"},
        {"V\xC2\x85"
         "1",
            "tsRESREAMOMID11", "\"V<U+0085>1\"", "o caractere <U+0085> n\xC3\xA3o existe"},
    };
    const QString caminho = QDir(DiretorioPrograma()).filePath(QStringLiteral("a.ent"));
    const QByteArray antigo("(anterior)\r\n");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nomeado);
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antigo);
        f.close();
        QStringList campos;
        if (c.campo)
            campos << QString() << QString::fromUtf8(c.campo);
        const QStringList linhas {QStringLiteral("1"), QString::fromUtf8(c.linha)};
        const ResultadoArquivo r = GravaLinhas(caminho, linhas, campos);
        EXPECT_EQ(r.Numero, 3163);
        EXPECT_TRUE(r.Descricao.contains(QString::fromUtf8(c.nomeado))) << r.Descricao.toStdString();
        EXPECT_TRUE(r.Descricao.contains(QString::fromUtf8(c.caractere))) << r.Descricao.toStdString();
        EXPECT_EQ(Trecho(r.Descricao, 1000), r.Descricao);
        EXPECT_EQ(conteudo(caminho), antigo);
    }
}

TEST(GravaLinhas, ArquivoExistenteESubstituidoPorInteiro)
{
    const QString caminho = QDir(DiretorioPrograma()).filePath(QStringLiteral("a.ent"));
    QFile antigo(caminho);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write(QByteArray(500, 'x'));
    antigo.close();
    EXPECT_EQ(GravaLinhas(caminho, {QStringLiteral("1")}).Numero, 0);
    EXPECT_EQ(conteudo(caminho), QByteArray("1\r\n"));
}

TEST(GravaLinhas, PastaSemEscritaDaErroENenhumArquivo)
{
    // Not even the system's administrator writes here.
    const ResultadoArquivo r = GravaLinhas(QStringLiteral("/proc/a.ent"), {QStringLiteral("1")});
    EXPECT_NE(r.Numero, 0);
    EXPECT_TRUE(r.Descricao.contains(QStringLiteral("/proc/a.ent"))) << r.Descricao.toStdString();
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/a.ent")));
}

// On a full disk the buffered lines cannot be written out: every writer reports it and the file it
// would replace stays as it was, byte for byte.
TEST(GravaLinhas, DiscoCheioGuardaOArquivoAnterior)
{
    struct Caso {
        const char* arquivo;
        std::function<ResultadoArquivo(const QString&)> grava;
    };
    const QStringList linhas(99, QString(40, u'7'));
    const Caso casos[] = {
        {"ts_det.ent", [&](const QString& c) { return GravaLinhas(c, linhas); }},
        {"acad.lsp", [&](const QString& c) { return LispCAD::RemoveBlocoLisp(c, linhas); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        const QString pasta = QDir(DiretorioPrograma()).filePath(QStringLiteral("cheio"));
        Tmpfs disco(pasta, "64k");
        if (!disco.Montado())
            GTEST_SKIP() << "sem disco cheio de teste: " << disco.Erro().toStdString();
        const QString caminho = QDir(pasta).filePath(QString::fromLatin1(caso.arquivo));
        const QByteArray antigo("(linha do engenheiro)\r\n");
        {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(antigo);
        }
        disco.Enche();
        const ResultadoArquivo r = caso.grava(caminho);
        EXPECT_NE(r.Numero, 0);
        EXPECT_FALSE(r.Descricao.isEmpty());
        EXPECT_EQ(conteudo(caminho), antigo);
    }
}

// What lies in a folder, each entry.
QString entradas(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join(u' ');
}

// Another user who may write in a shared folder puts a link at the name of a file the program rewrites, to the
// engineer's notes in a folder only the engineer may read, or to nothing: each writer refuses, saying whose link it is
// and where it leads; the notes keep their bytes and their owner, and nothing is made at either end. A link of the
// engineer's own is followed, and the file it leads to rewritten; one to nothing makes nothing.
TEST(GravaLinhas, LigacaoNoNomeSoDoEngenheiroOuDoDonoDaPasta)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "os donos de teste pedem root";
    constexpr uid_t Outro = 65534;
    const QStringList linhas {QStringLiteral("(linha nova)")};
    struct Escritor {
        const char* arquivo;
        std::function<ResultadoArquivo(const QString&)> grava;
        QByteArray novo; // what the file written holds
    };
    const Escritor escritores[] = {
        {"ts_det.ent", [&](const QString& c) { return GravaLinhas(c, linhas); }, "(linha nova)"},
        {"acad.lsp", [&](const QString& c) { return LispCAD::RemoveBlocoLisp(c, linhas); }, "(linha nova)"},
        {"Tessarindo.cfg",
            [](const QString& c) {
                DefineDiretorioPrograma(QFileInfo(c).path());
                return ModuleCFGFile::GravaCfgs({{QStringLiteral("NameCAD"), QStringLiteral("Nenhum")}});
            },
            "Nenhum"},
    };
    enum Alvo { Notas, Nada };
    struct Caso {
        const char* nome;
        uid_t donoDaLigacao;
        Alvo alvo;
    };
    const Caso casos[] = {
        {"ligação de outro usuário para as notas", Outro, Notas},
        {"ligação de outro usuário para nada", Outro, Nada},
        {"ligação do engenheiro para nada", 0, Nada},
        {"ligação do engenheiro para as notas", 0, Notas},
    };
    const QString programa = DiretorioPrograma();
    int n = 0;
    for (const Escritor& e : escritores)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(e.arquivo) + ": " + c.nome);
            const QString caso = QDir(programa).filePath(QStringLiteral("caso%1").arg(++n));
            const QString publica = caso + QStringLiteral("/publica"), privada = caso + QStringLiteral("/privada");
            ASSERT_TRUE(QDir().mkpath(publica) && QDir().mkpath(privada));
            ASSERT_TRUE(chmod(QFile::encodeName(caso).constData(), 0755) == 0
                && chmod(QFile::encodeName(privada).constData(), 0700) == 0
                && chmod(QFile::encodeName(publica).constData(), 0777) == 0);
            const QString notas = privada + QStringLiteral("/notas.txt");
            const QByteArray antes("Vigas a conferir.\r\n");
            {
                QFile f(notas);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(antes) == antes.size());
            }
            const QString alvo = c.alvo == Nada ? privada + QStringLiteral("/novo") : notas;
            const QString arquivo = publica + u'/' + QString::fromLatin1(e.arquivo);
            ASSERT_TRUE(QFile::link(alvo, arquivo));
            ASSERT_EQ(lchown(QFile::encodeName(arquivo).constData(), c.donoDaLigacao, c.donoDaLigacao), 0);
            const QString naPublica = entradas(publica), naPrivada = entradas(privada);

            const ResultadoArquivo r = e.grava(arquivo);
            DefineDiretorioPrograma(programa);
            if (c.donoDaLigacao == 0 && c.alvo == Notas) {
                EXPECT_EQ(r.Numero, 0) << r.Descricao.toStdString();
                EXPECT_TRUE(conteudo(notas).contains(e.novo)) << conteudo(notas).toStdString();
                EXPECT_TRUE(QFileInfo(arquivo).isSymLink());
                continue;
            }
            const QString motivo = c.donoDaLigacao == 0
                ? QStringLiteral("O arquivo ") + arquivo + QStringLiteral(" é uma ligação para ") + alvo
                    + QStringLiteral(", que não existe; o Tessarindo não cria um arquivo através de uma ligação.")
                : QStringLiteral("O arquivo ") + arquivo + QStringLiteral(" é uma ligação do usuário nobody para ")
                    + alvo
                    + QStringLiteral(". O Tessarindo só segue uma ligação que seja sua ou do dono da pasta em que ela "
                                     "está.");
            EXPECT_NE(r.Numero, 0);
            EXPECT_TRUE(r.Descricao.contains(motivo)) << r.Descricao.toStdString();
            EXPECT_EQ(conteudo(notas), antes);
            struct stat st { };
            EXPECT_TRUE(stat(QFile::encodeName(notas).constData(), &st) == 0 && st.st_uid == 0 && st.st_gid == 0);
            EXPECT_EQ(entradas(publica).toStdString(), naPublica.toStdString());
            EXPECT_EQ(entradas(privada).toStdString(), naPrivada.toStdString());
        }
}

TEST(ArquivoArmadura, PrimeiraVirgulaViraPontoEBrancosIniciaisSaem)
{
    const std::array<QString, 9> textos
        = {QStringLiteral(" 3"), QStringLiteral(" ? "), QStringLiteral("12,5"), QStringLiteral("12,5,0"),
            QStringLiteral("7.5"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    EXPECT_EQ(ArquivoArmadura::Linhas(textos), QStringList({"3", "? ", "12.5", "12.5,0", "7.5", "0", "1", "1", "1"}));
}

// The lines are looked for only in the file the writer would replace: not through another user's link in a folder every
// user may write, though the file it leads to holds them.
TEST(GravaLinhas, TemAsLinhasNaoSegueLigacaoDeOutroUsuario)
{
    const QStringList linhas {QStringLiteral("1"), QStringLiteral("2")};
    const QString comum = QDir(DiretorioPrograma()).filePath(QStringLiteral("comum"));
    ASSERT_TRUE(QDir().mkpath(comum));
    ASSERT_EQ(chmod(QFile::encodeName(comum).constData(), 01777), 0);
    const QString caminho = comum + QStringLiteral("/ts_det.ent");
    const QString outro = QDir(DiretorioPrograma()).filePath(QStringLiteral("outro.ent"));
    ASSERT_EQ(GravaLinhas(outro, linhas).Numero, 0);
    const QByteArray nome = QFile::encodeName(caminho);
    for (const uid_t dono : {uid_t(0), uid_t(65534)}) {
        SCOPED_TRACE(dono);
        unlink(nome.constData());
        ASSERT_EQ(symlink(QFile::encodeName(outro).constData(), nome.constData()), 0);
        ASSERT_EQ(lchown(nome.constData(), dono, dono), 0) << "os donos de teste pedem root";
        EXPECT_EQ(TemAsLinhas(caminho, linhas), dono == 0);
    }
    EXPECT_FALSE(TemAsLinhas(caminho, {QStringLiteral("1")}));
    QDir(comum).removeRecursively();
}

// Another user alternating, at the exchange file's name in a folder every user may write, a link of its own to the
// engineer's private file and a file of its own, while the file is written over and over: the private file keeps its
// bytes, owner and mode.
TEST(GravaLinhas, NomeQueAlternaNaoGravaOArquivoPrivado)
{
    const QTemporaryDir raiz;
    const QDir base(raiz.path());
    ASSERT_TRUE(base.mkdir(QStringLiteral("privada")) && base.mkdir(QStringLiteral("publica")));
    const QString privado = base.filePath(QStringLiteral("privada/segredo.ent"));
    const QByteArray segredo = "segredo do engenheiro\r\n";
    {
        QFile f(privado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(segredo) == segredo.size());
    }
    for (const auto& [caminho, modo] : {std::pair {raiz.path(), 0755}, {base.filePath(QStringLiteral("privada")), 0700},
             {privado, 0600}, {base.filePath(QStringLiteral("publica")), 0777}})
        ASSERT_EQ(chmod(QFile::encodeName(caminho).constData(), mode_t(modo)), 0);
    const QString arquivo = base.filePath(QStringLiteral("publica/ts_det.ent"));
    {
        const Alternancia outro(arquivo, privado, "segredo do engenheiro");
        ASSERT_TRUE(outro.Ativa());
        for (int i = 0; i < 500; ++i)
            GravaLinhas(arquivo, {QStringLiteral("(linha nova)")});
    }
    struct stat st { };
    ASSERT_EQ(stat(QFile::encodeName(privado).constData(), &st), 0);
    EXPECT_EQ(conteudo(privado), segredo);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

} // namespace
