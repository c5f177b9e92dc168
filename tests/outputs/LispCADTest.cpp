#include "outputs/LispCAD.h"

#include "comum/Alternancia.h"
#include "comum/Arquivos.h"
#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const auto le = LeBytes;
const auto escreve = GravaBytes;

// The executable's folder, with a blank in its name, and the program directory.
class LispCAD_ : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(raiz.path()).mkpath(QStringLiteral("Program Files/CAD 2000")));
        DefineDiretorioPrograma(QStringLiteral("/opt/Escadas Tessarindo"));
    }
    QString cad(const QString& nome) const { return raiz.filePath(QStringLiteral("Program Files/CAD 2000/")) + nome; }
    // The block as the platform must read it.
    QByteArray bloco() const
    {
        return ";### Tessarindo ##############\r\n"
               "(setq TS_PathCAD \""
            + QFile::encodeName(cad(QString()))
            + "\")\r\n"
              "(setq TS_AppPath \"/opt/Escadas Tessarindo/\")\r\n"
              "(defun c:TS_INI ( / ) (load\"/opt/Escadas Tessarindo/DTS.lsp\"))\r\n"
              "(C:TS_INI)\r\n"
              ";#############################\r\n";
    }
    ResultadoArquivo instala() const { return LispCAD::InstalaLispCAD(QStringLiteral("AutoCAD"), cad("acad.exe")); }

    QTemporaryDir raiz;
};

TEST_F(LispCAD_, NovoArquivoRecebeOBlocoSemReserva)
{
    EXPECT_EQ(instala().Numero, 0);
    EXPECT_EQ(le(cad("acad.lsp")), bloco());
    EXPECT_FALSE(QFile::exists(cad("acad.old")));
}

// A block as an earlier install wrote it, from other folders.
const QByteArray Antigo = ";### Tessarindo ##############\r\n"
                          "(setq TS_PathCAD \"C:/Program Files/ACAD2000/\")\r\n"
                          "(setq TS_AppPath \"C:/Escadas/\")\r\n"
                          "(defun c:TS_INI ( / ) (load\"C:/Escadas/DTS.lsp\"))\r\n"
                          "(C:TS_INI)\r\n"
                          ";#############################\r\n";

TEST_F(LispCAD_, LinhasDoUsuarioFicamEOBlocoAntigoSai)
{
    struct Caso {
        const char* nome;
        QByteArray antes;
        QByteArray mantido;
    };
    const QByteArray m = ";### Tessarindo ##############";
    const QByteArray curto = m + "\r\n(setq TS_PathCAD \"C:/CAD/\")\r\n(C:TS_INI)\r\n";
    const Caso casos[] = {
        {"linhas antes e depois", "(a)\r\n" + Antigo + "(b)\r\n", "(a)\r\n(b)\r\n"},
        {"dois blocos", Antigo + "(a)\r\n" + bloco(), "(a)\r\n"},
        // Edited by hand, the lines are the engineer's now, and so are those that follow them.
        {"bloco encurtado à mão e as linhas seguintes ficam", curto + "(minha)\r\n(rotina)\r\n1\r\n2\r\n",
            curto + "(minha)\r\n(rotina)\r\n1\r\n2\r\n"},
        {"bloco com uma linha mudada fica", "(a)\r\n" + QByteArray(Antigo).replace("(C:TS_INI)", "(C:TS_INI2)"),
            "(a)\r\n" + QByteArray(Antigo).replace("(C:TS_INI)", "(C:TS_INI2)")},
        {"marcador com branco no fim e copiado", m + " \r\n(a)\r\n", m + " \r\n(a)\r\n"},
        {"marcador com caixa diferente e copiado", ";### TESSARINDO ##############\r\n",
            ";### TESSARINDO ##############\r\n"},
        {"arquivo que termina no marcador", "(a)\r\n" + m + "\r\n", "(a)\r\n" + m + "\r\n"},
        // Each line keeps its own line end; the last one gets one only because the block follows it.
        {"fins de linha LF e CR mantidos", "(a)\n(b)\r(c)", "(a)\n(b)\r(c)\r\n"},
        {"bloco com fins LF sai, as linhas em volta ficam",
            "(a)\n" + QByteArray(Antigo).replace("\r\n", "\n") + "(b)\n", "(a)\n(b)\n"},
        {"bloco no fim sem fim de linha sai", "(a)\r" + Antigo.chopped(2), "(a)\r"},
        {"linhas em branco mantidas", "\n\n\r\n\r\r\n", "\n\n\r\n\r\r\n"},
        {"bytes de 8 bits intactos", "; \xe7\xe3o\r\n", "; \xe7\xe3o\r\n"},
        {"arquivo vazio", "", ""},
        // Only a marker that begins its line starts a block.
        {"marcador no meio de uma linha fica", "(a)" + Antigo, "(a)" + Antigo},
        // An editor's mark before the first line: the block right after it goes, the mark stays where it was.
        {"marca antes do bloco antigo", "\xEF\xBB\xBF" + Antigo + "(b)\r\n", "\xEF\xBB\xBF(b)\r\n"},
        {"marca e só o bloco antigo", "\xEF\xBB\xBF" + Antigo, "\xEF\xBB\xBF"},
        {"marca no meio do arquivo não é início de linha", "(a)\r\n\xEF\xBB\xBF" + Antigo,
            "(a)\r\n\xEF\xBB\xBF" + Antigo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(cad("acad.old"));
        escreve(cad("acad.lsp"), c.antes);
        EXPECT_EQ(instala().Numero, 0);
        EXPECT_EQ(le(cad("acad.lsp")), c.mantido + bloco());
        EXPECT_EQ(le(cad("acad.old")), c.antes);
    }
}

// A backup that differs is never written over: the next free number takes the new one; the same content
// again reuses its backup.
TEST_F(LispCAD_, ReservaDiferenteNuncaESobrescrita)
{
    escreve(cad("acad.lsp"), "(a)\r\n");
    escreve(cad("acad.old"), "reserva antiga\r\n");
    ASSERT_EQ(instala().Numero, 0);
    ASSERT_EQ(instala().Numero, 0);
    ASSERT_EQ(instala().Numero, 0);
    EXPECT_EQ(le(cad("acad.lsp")), "(a)\r\n" + bloco());
    EXPECT_EQ(le(cad("acad.old")), "reserva antiga\r\n");
    EXPECT_EQ(le(cad("acad.old1")), "(a)\r\n");
    EXPECT_EQ(le(cad("acad.old2")), "(a)\r\n" + bloco());
    EXPECT_FALSE(QFile::exists(cad("acad.old3")));
}

TEST_F(LispCAD_, ArquivoDeInicioEmOutraCaixaEOMesmoArquivo)
{
    struct Caso {
        const char* existente;
        const char* reservaExistente; // none when absent
        const char* reserva;
        int arquivos;
    };
    // A different backup already there is kept; the next one is numbered after it.
    const Caso casos[] = {
        {"ACAD.LSP", nullptr, "ACAD.old", 2},
        {"Acad.lsp", nullptr, "Acad.old", 2},
        {"ACAD.LSP", "ACAD.OLD", "ACAD.OLD1", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.existente);
        QDir pasta(cad(QString()));
        for (const QString& n : pasta.entryList(QDir::Files))
            pasta.remove(n);
        escreve(cad(QString::fromLatin1(c.existente)), "(a)\r\n");
        if (c.reservaExistente)
            escreve(cad(QString::fromLatin1(c.reservaExistente)), "velha\r\n");
        ASSERT_EQ(instala().Numero, 0);
        EXPECT_EQ(le(cad(QString::fromLatin1(c.existente))), "(a)\r\n" + bloco());
        EXPECT_EQ(le(cad(QString::fromLatin1(c.reserva))), "(a)\r\n");
        // No second start-up file beside them.
        EXPECT_EQ(pasta.entryList(QDir::Files).size(), c.arquivos);
        if (c.reservaExistente) {
            EXPECT_EQ(le(cad(QString::fromLatin1(c.reservaExistente))), "velha\r\n");
        }
    }
}

TEST_F(LispCAD_, CaminhoComAspasOuControleERecusadoSemGravarNada)
{
    struct Caso {
        const char* nome;
        QString exe;
        QString programa;
        QString citado; // the path refused, as the message quotes it
    };
    const Caso casos[] = {
        {"aspas na pasta do executável", cad(QStringLiteral("x\"(cmd)/acad.exe")), QStringLiteral("/opt/E"),
            cad(QStringLiteral("x\"(cmd)/acad.exe"))},
        {"quebra de linha na pasta do executável", cad(QStringLiteral("x\n(cmd)/acad.exe")), QStringLiteral("/opt/E"),
            cad(QStringLiteral("x<U+000A>(cmd)/acad.exe"))},
        {"tabulação no nome do executável", cad(QStringLiteral("ac\tad.exe")), QStringLiteral("/opt/E"),
            cad(QStringLiteral("ac<U+0009>ad.exe"))},
        {"aspas no diretório do programa", cad(QStringLiteral("acad.exe")), QStringLiteral("/opt/E\""),
            QStringLiteral("/opt/E\"")},
    };
    escreve(cad("acad.lsp"), "(a)\r\n");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DefineDiretorioPrograma(c.programa);
        const ResultadoArquivo r = LispCAD::InstalaLispCAD(QStringLiteral("AutoCAD"), c.exe);
        EXPECT_EQ(r.Numero, LispCAD::CaminhoRecusado);
        EXPECT_EQ(r.Descricao.toStdString(),
            (QStringLiteral("O caminho ") + c.citado
                + QStringLiteral(" contém aspas ou caracteres de controle e não pode ser usado."))
                .toStdString());
        EXPECT_EQ(le(cad("acad.lsp")), "(a)\r\n");
        EXPECT_FALSE(QFile::exists(cad("acad.old")));
    }
}

TEST_F(LispCAD_, ReservaQueNaoSeGravaDeixaOArquivoIntacto)
{
    // Every backup name taken by a folder: no backup can be written.
    escreve(cad("acad.lsp"), "(a)\r\n");
    ASSERT_TRUE(QDir().mkpath(cad("acad.old/x")));
    for (int n = 1; n < 100; ++n)
        ASSERT_TRUE(QDir().mkpath(cad("acad.old") + QString::number(n)));
    const ResultadoArquivo r = instala();
    EXPECT_NE(r.Numero, 0);
    EXPECT_EQ(r.Arquivo, cad("acad.old"));
    EXPECT_EQ(r.Descricao,
        QStringLiteral("Não foi possível guardar a cópia de reserva de ") + cad("acad.lsp")
            + QStringLiteral(": já há 100 cópias de reserva diferentes."));
    EXPECT_EQ(le(cad("acad.lsp")), "(a)\r\n");
    EXPECT_EQ(QDir(cad(QString())).entryList(QDir::Files), QStringList {QStringLiteral("acad.lsp")});
}

// The backup of a private start-up file is as private as it: made new, or an earlier one holding the same lines, it
// takes the file's permissions, never more open.
TEST_F(LispCAD_, ReservaTemAsPermissoesDoArquivo)
{
    for (const bool reservaAntes : {false, true}) {
        SCOPED_TRACE(reservaAntes ? "reserva anterior de mesmo conteúdo" : "reserva nova");
        QFile::remove(cad("acad.old"));
        escreve(cad("acad.lsp"), "(privado)\r\n");
        ASSERT_EQ(chmod(QFile::encodeName(cad("acad.lsp")).constData(), 0600), 0);
        if (reservaAntes) {
            escreve(cad("acad.old"), "(privado)\r\n");
            ASSERT_EQ(chmod(QFile::encodeName(cad("acad.old")).constData(), 0644), 0);
        }
        ASSERT_EQ(instala().Numero, 0);
        struct stat st { };
        ASSERT_EQ(stat(QFile::encodeName(cad("acad.old")).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(le(cad("acad.old")), "(privado)\r\n");
    }
}

// A start-up file kept read-only (no write permission for anyone) is not rewritten, not even by root: the install
// fails with the reason, and the file keeps its bytes and permissions, with no backup made.
TEST_F(LispCAD_, ArquivoSomenteLeituraFicaComoEsta)
{
    escreve(cad("acad.lsp"), "(a)\r\n");
    const QByteArray nome = QFile::encodeName(cad("acad.lsp"));
    ASSERT_EQ(chmod(nome.constData(), 0444), 0);
    const ResultadoArquivo r = instala();
    EXPECT_NE(r.Numero, 0);
    EXPECT_TRUE(r.Descricao.contains(QStringLiteral("somente leitura"))) << r.Descricao.toStdString();
    struct stat st { };
    ASSERT_EQ(stat(nome.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(le(cad("acad.lsp")), "(a)\r\n");
    EXPECT_EQ(QDir(cad(QString())).entryList(QDir::Files), QStringList {QStringLiteral("acad.lsp")});
}

// In a folder every user may write, another user puts at the start-up file's name, over and over, a link to the
// engineer's private file and a file of its own: no install copies the private file's text anywhere, nor writes into
// it.
TEST_F(LispCAD_, NomeQueAlternaEntreLigacaoEArquivoAlheioNaoEntregaOArquivoPrivado)
{
    const QDir base(raiz.path());
    ASSERT_TRUE(base.mkdir(QStringLiteral("privado")));
    const QString privado = base.filePath(QStringLiteral("privado/segredo.lsp"));
    const QByteArray segredo = "(setq senha \"segredo do engenheiro\")\r\n";
    escreve(privado, segredo);
    for (const auto& [caminho, modo] : {std::pair {raiz.path(), 0755}, {base.filePath(QStringLiteral("privado")), 0700},
             {privado, 0600}, {base.filePath(QStringLiteral("Program Files")), 0755}, {cad(QString()), 0777}})
        ASSERT_EQ(chmod(QFile::encodeName(caminho).constData(), mode_t(modo)), 0);
    int comOTexto = 0;
    {
        const Alternancia outro(cad(QStringLiteral("acad.lsp")), privado, "segredo do engenheiro");
        ASSERT_TRUE(outro.Ativa());
        for (int i = 0; i < 1000; ++i) {
            instala();
            comOTexto += ComOTexto(cad(QString()), "segredo do engenheiro");
        }
        EXPECT_FALSE(outro.Leu());
    }
    EXPECT_EQ(comOTexto, 0);
    struct stat st { };
    ASSERT_EQ(stat(QFile::encodeName(privado).constData(), &st), 0);
    EXPECT_EQ(le(privado), segredo);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

} // namespace
