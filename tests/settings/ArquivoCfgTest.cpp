#include "arquivos/ArquivoDestino.h"
#include "comum/Alternancia.h"
#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/SemPermissao.h"
#include "model/ProjetosRecentes.h"
#include "settings/ModuleCFGFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Linhas = QStringList;

void escreve(const Linhas& linhas)
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : linhas)
        f.write(l.toLatin1() + "\r\n");
}

std::optional<Linhas> le()
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString t = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(t.isEmpty() || t.endsWith(QStringLiteral("\r\n")));
    Linhas l = t.split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

TEST(ArquivoCfg, LeituraEGravacao)
{
    struct Caso {
        const char* nome;
        std::optional<Linhas> antes; // no file when absent
        QString chave;
        QString lidoAntes;
        QString valor;
        Linhas depois;
        QString lidoDepois;
    };
    const Caso casos[] = {
        {"chave existente troca só a linha seguinte", Linhas {"NameCAD", "1", "PathCAD", "2", "CADver", "3"}, "PathCAD",
            "2", "9", {"NameCAD", "1", "PathCAD", "9", "CADver", "3"}, "9"},
        {"chave nova vai para o fim", Linhas {"NameCAD", "1"}, "CADver", "", "4", {"NameCAD", "1", "CADver", "4"}, "4"},
        {"brancos à direita da chave: a sua linha, refeita ao gravar", Linhas {"PathCAD  ", "2"}, "PathCAD", "2", "5",
            {"PathCAD", "5"}, "5"},
        {"tabulação e brancos à esquerda também", Linhas {" \tPathCAD", "2"}, "PathCAD", "2", "5", {"PathCAD", "5"},
            "5"},
        // U+2028 in UTF-8, each byte a Latin-1 character here.
        {"separador de linha depois da chave: a sua linha, sem valor lido, refeita ao gravar",
            Linhas {"NameCAD", "1", "PathCAD\u00E2\u0080\u00A8", "2"}, "PathCAD", "", "5",
            {"NameCAD", "1", "PathCAD", "5"}, "5"},
        {"letra a mais: a linha da chave, sem valor lido, refeita ao gravar", Linhas {"PathCADx", "2"}, "PathCAD", "",
            "5", {"PathCAD", "5"}, "5"},
        {"maiúsculas e minúsculas: idem", Linhas {"pathcad", "2"}, "PathCAD", "", "5", {"PathCAD", "5"}, "5"},
        {"chave repetida: lida e gravada na primeira, as outras cópias saem",
            Linhas {"CADver", "1", "LASTPRJ2", "2", "CADver", "3", "LASTPRJ3", "4", "CADver  ", "5"}, "CADver", "1",
            "9", {"CADver", "9", "LASTPRJ2", "2", "LASTPRJ3", "4"}, "9"},
        {"arquivo vazio", Linhas {}, "NameCAD", "", "1", {"NameCAD", "1"}, "1"},
        {"sem arquivo", std::nullopt, "NameCAD", "", "1", {"NameCAD", "1"}, "1"},
        {"último par", Linhas {"NameCAD", "1", "CADver", "3"}, "CADver", "3", "7", {"NameCAD", "1", "CADver", "7"},
            "7"},
        {"valor com brancos volta como está", Linhas {"NameCAD", "  5 "}, "NameCAD", "  5 ", "6", {"NameCAD", "6"},
            "6"},
        {"chave na última linha, sem valor", Linhas {"NameCAD", "1", "PathCAD"}, "PathCAD", "", "2",
            {"NameCAD", "1", "PathCAD", "2"}, "2"},
        // No value is a key: the key after a key is a key, and the value goes between them.
        {"chave seguida de outra chave, sem valor", Linhas {"NameCAD", "PathCAD", "/opt/cad"}, "NameCAD", "", "X",
            {"NameCAD", "X", "PathCAD", "/opt/cad"}, "X"},
        // The key's line read as another's value is that key's, with none; its copy with a value stays in force.
        {"chave no lugar de um valor, antes da cópia com valor",
            Linhas {"tsCFGCONCFCK", "NameCAD", "tsCFGCOBMIN", "2", "NameCAD", "AutoCAD"}, "NameCAD", "AutoCAD", "X",
            {"tsCFGCONCFCK", "tsCFGCOBMIN", "2", "NameCAD", "X"}, "X"},
        {"valor com as letras de uma chave", Linhas {"PathCAD", "/opt/pathcad/bin", "NameCAD", "1"}, "PathCAD",
            "/opt/pathcad/bin", "/opt/x", {"PathCAD", "/opt/x", "NameCAD", "1"}, "/opt/x"},
        // Nor is a key written otherwise: it is that key's line.
        {"chave seguida de outra chave em outras letras, sem valor", Linhas {"NameCAD", "pathcad", "/opt/cad"},
            "NameCAD", "", "X", {"NameCAD", "X", "pathcad", "/opt/cad"}, "X"},
        // The byte that begins a character, C3, and no more: the line ends inside it.
        {"valor cortado no meio de um caractere não é lido", Linhas {"PathCAD", "/opt/a\u00C3"}, "PathCAD", "", "5",
            {"PathCAD", "5"}, "5"},
        {"chave com caractere de controle: a sua linha, sem valor lido, refeita ao gravar",
            Linhas {"NameCAD", "1", "\u0085PathCAD ", "2", "PathCAD", "3"}, "PathCAD", "", "5",
            {"NameCAD", "1", "PathCAD", "5"}, "5"},
        {"linha de nenhuma chave fica como está", Linhas {"xyz", "NameCAD", "1"}, "NameCAD", "1", "9",
            {"xyz", "NameCAD", "9"}, "9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(ModuleCFGFile::CaminhoCfg());
        if (c.antes)
            escreve(*c.antes);
        EXPECT_EQ(ModuleCFGFile::LeCfg(c.chave), c.lidoAntes);
        EXPECT_EQ(ModuleCFGFile::GravaCfg(c.chave, c.valor).Numero, 0);
        EXPECT_EQ(le(), c.depois);
        EXPECT_EQ(ModuleCFGFile::LeCfg(c.chave), c.lidoDepois);
    }
}

// A line that stands for a key without being it with blanks around (a character that does not show anywhere in it,
// the key in other letter case or with letters more): the key reads as absent, never in silence: the line is named
// with its number and the codes of what does not show; the store of the key writes the line as the key alone, in its
// place, with no second key line.
TEST(ArquivoCfg, LinhaNoLugarDaChaveENomeadaECorrigidaAoGravar)
{
    struct Caso {
        const char* nome;
        QByteArray linha; // line 3, before the value
        const char* chave;
        const char* citada; // UTF-8
        const char* achados;
    };
    const char* controle = "um caractere de controle";
    const char* outroModo = "a chave escrita de outro modo";
    const Caso casos[] = {
        {"espaço não separável antes", "\xC2\xA0NameCAD", "NameCAD", "\u00A0NameCAD",
            "caracteres que não se veem (U+00A0)"},
        {"espaço não separável em 8 bits depois", "PathCAD\xA0", "PathCAD", "PathCAD\u00A0",
            "caracteres que não se veem (U+00A0)"},
        {"separador de linha depois", "NameCAD\xE2\x80\xA8", "NameCAD", "NameCAD<U+2028>",
            "caracteres que não se veem (U+2028)"},
        {"U+FEFF no início da linha", "\xEF\xBB\xBFPathCAD", "PathCAD", "<U+FEFF>PathCAD",
            "caracteres que não se veem (U+FEFF)"},
        {"espaço de largura zero depois", "NameCAD\xE2\x80\x8B", "NameCAD", "NameCAD<U+200B>",
            "caracteres que não se veem (U+200B)"},
        {"controle C0 depois", "PathCAD\x01", "PathCAD", "PathCAD<U+0001>", controle},
        {"controle C1 antes", "\x85NameCAD", "NameCAD", "<U+0085>NameCAD", controle},
        {"preenchimento hangul depois", "NameCAD\xE3\x85\xA4", "NameCAD", "NameCAD<U+3164>",
            "caracteres que não se veem (U+3164)"},
        {"preenchimento inicial hangul depois", "PathCAD\xE1\x85\x9F", "PathCAD", "PathCAD<U+115F>",
            "caracteres que não se veem (U+115F)"},
        {"preenchimento de meia largura depois", "NameCAD\xEF\xBE\xA0", "NameCAD", "NameCAD<U+FFA0>",
            "caracteres que não se veem (U+FFA0)"},
        {"ligador de grafemas depois", "PathCAD\xCD\x8F", "PathCAD", "PathCAD<U+034F>",
            "caracteres que não se veem (U+034F)"},
        {"seletor de variação depois", "NameCAD\xEF\xB8\x8F", "NameCAD", "NameCAD<U+FE0F>",
            "caracteres que não se veem (U+FE0F)"},
        {"braille em branco depois", "PathCAD\xE2\xA0\x80", "PathCAD", "PathCAD\u2800",
            "caracteres que não se veem (U+2800)"},
        {"etiqueta fora do plano básico depois", "NameCAD\xF3\xA0\x81\x81", "NameCAD", "NameCAD<U+E0041>",
            "caracteres que não se veem (U+E0041)"},
        {"hífen invisível no meio",
            "Name\xC2\xAD"
            "CAD",
            "NameCAD", "Name<U+00AD>CAD", "caracteres que não se veem (U+00AD)"},
        {"minúsculas", "namecad", "NameCAD", "namecad", outroModo},
        {"letra a mais", "PathCADs", "PathCAD", "PathCADs", outroModo},
        {"letras antes", "xNameCAD", "NameCAD", "xNameCAD", outroModo},
        {"branco no meio", "Path CAD", "PathCAD", "Path CAD", outroModo},
        {"maiúsculas, tabulação e largura zero", "\tNAMECAD\xE2\x80\x8B ", "NameCAD", "<U+0009>NAMECAD<U+200B> ",
            "caracteres que não se veem (U+200B) e a chave escrita de outro modo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaBytes(ModuleCFGFile::CaminhoCfg(), "CADver\r\n1\r\n" + c.linha + "\r\nAutoCAD\r\n");
        const QString chave = QString::fromLatin1(c.chave);
        EXPECT_EQ(ModuleCFGFile::LeCfg(chave), QString());
        EXPECT_EQ(ModuleCFGFile::OutrasLinhas().join(u'\n').toStdString(),
            (QStringLiteral("No arquivo de configuração, linha 3: ") + chave + QStringLiteral(" tem [ ")
                + QString::fromUtf8(c.citada) + QStringLiteral(" ] no lugar da chave, com ")
                + QString::fromUtf8(c.achados)
                + QStringLiteral("; escolha a plataforma CAD de novo em \"Configurações\", \"Localizar Plataforma "
                                 "CAD\"."))
                .toStdString());
        // As the CAD platform's choice stores its three keys.
        ASSERT_EQ(ModuleCFGFile::GravaCfgs({{QStringLiteral("NameCAD"), QStringLiteral("IntelliCAD 98")},
                                               {QStringLiteral("PathCAD"), QStringLiteral("/opt/icad")},
                                               {QStringLiteral("CADver"), QStringLiteral("4")}})
                      .Numero,
            0);
        const QByteArray nome = "NameCAD\r\nIntelliCAD 98\r\n", caminho = "PathCAD\r\n/opt/icad\r\n";
        EXPECT_EQ(LeBytes(ModuleCFGFile::CaminhoCfg()).toStdString(),
            ("CADver\r\n4\r\n" + (chave == u"NameCAD" ? nome + caminho : caminho + nome)).toStdString());
        EXPECT_TRUE(ModuleCFGFile::OutrasLinhas().isEmpty());
    }
}

// Every other line that is neither a key's nor a value's is named, with what does not show, and kept: it may be
// another program's. An empty line, or one of blanks, is not named. A second copy of a key is named too, with the copy
// read and the value that leaves with it at the store of its key; so is a CAD platform's value cut inside a character.
// A file of many such lines names the first ten.
TEST(ArquivoCfg, OutrasLinhasNomeadas)
{
    const QString inicio = QStringLiteral("No arquivo de configuração, ");
    const QString naoLe = QStringLiteral("; o programa não a lê: corrija-a ou apague-a.");
    const QString leAPrimeira = QStringLiteral("; o programa lê a da linha 1, e esta cópia sai do arquivo");
    const QString deNovo = QStringLiteral(" quando a chave for gravada de novo.");
    const QString escolha
        = QStringLiteral("; escolha a plataforma CAD de novo em \"Configurações\", \"Localizar Plataforma CAD\".");
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        QStringList nomeadas;
        QByteArray depois; // after NameCAD is stored as "A"
    };
    const Caso casos[] = {
        {"linha de nenhuma chave, e a seguinte", "abc\r\n1\x01\r\nNameCAD\r\nX\r\n",
            {inicio + "linha 1: [ abc ] não é uma chave nem o valor de uma chave" + naoLe,
                inicio + "linha 2: [ 1<U+0001> ] não é uma chave nem o valor de uma chave, com um caractere de controle"
                    + naoLe},
            "abc\r\n1\x01\r\nNameCAD\r\nA\r\n"},
        {"linha só do que não se vê", "NameCAD\r\nX\r\n\xC2\xA0\xE2\xA0\x80\r\n",
            {inicio
                + "linha 3: [ \u00A0\u2800 ] não é uma chave nem o valor de uma chave, com caracteres que não se veem "
                  "(U+00A0, U+2800)"
                + naoLe},
            "NameCAD\r\nA\r\n\xC2\xA0\xE2\xA0\x80\r\n"},
        {"segunda cópia de uma chave", "NameCAD\r\nX\r\nNameCAD\xC2\xA0\r\nY\r\n",
            {inicio + "linha 3: [ NameCAD\u00A0 ] repete a chave NameCAD, com caracteres que não se veem (U+00A0)"
                + leAPrimeira + " com o seu valor, [ Y ]," + deNovo},
            "NameCAD\r\nA\r\n"},
        {"segunda cópia limpa, sem valor", "NameCAD\r\nX\r\nPathCAD\r\n/a\r\nNameCAD\r\n",
            {inicio + "linha 5: [ NameCAD ] repete a chave NameCAD" + leAPrimeira + deNovo},
            "NameCAD\r\nA\r\nPathCAD\r\n/a\r\n"},
        {"valores da plataforma CAD cortados no meio de um caractere, num arquivo em UTF-8",
            "NameCAD\r\nAutoCAD\xC3\r\nPathCAD\r\n/opt/a\xE2\x82\r\nLASTPRJ1\r\n/obras/Jos\xC3\xA9\r\n",
            {inicio + "linha 2: o valor de NameCAD [ AutoCAD\uFFFD ] tem um caractere cortado no fim" + escolha,
                inicio + "linha 4: o valor de PathCAD [ /opt/a\uFFFD ] tem um caractere cortado no fim" + escolha},
            "NameCAD\r\nA\r\nPathCAD\r\n/opt/a\xE2\x82\r\nLASTPRJ1\r\n/obras/Jos\xC3\xA9\r\n"},
        {"linha vazia e linha de brancos não são citadas", "\r\nNameCAD\r\nX\r\n \t\r\n", {},
            "\r\nNameCAD\r\nA\r\n \t\r\n"},
        {"valor com as letras de uma chave", "PathCAD\r\n/opt/pathcad/bin\r\nNameCAD\r\nX\r\n", {},
            "PathCAD\r\n/opt/pathcad/bin\r\nNameCAD\r\nA\r\n"},
        {"chave da plataforma CAD sem valor", "NameCAD\r\nPathCAD\r\n/opt/cad\r\nCADver\r\n",
            {inicio + "linha 1: NameCAD está sem valor, e a plataforma CAD fica sem nome" + escolha,
                inicio + "linha 4: CADver está sem valor, e a plataforma CAD fica sem número" + escolha},
            "NameCAD\r\nA\r\nPathCAD\r\n/opt/cad\r\nCADver\r\n"},
        {"linha de duas chaves", "NameCADPathCAD\r\n",
            {inicio + "linha 1: [ NameCADPathCAD ] não é uma chave nem o valor de uma chave" + naoLe},
            "NameCADPathCAD\r\nNameCAD\r\nA\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaBytes(ModuleCFGFile::CaminhoCfg(), c.arquivo);
        EXPECT_EQ(ModuleCFGFile::OutrasLinhas().join(u'\n').toStdString(), c.nomeadas.join(u'\n').toStdString());
        ASSERT_EQ(ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QStringLiteral("A")).Numero, 0);
        EXPECT_EQ(LeBytes(ModuleCFGFile::CaminhoCfg()).toStdString(), c.depois.toStdString());
    }

    QByteArray muitas;
    for (int i = 1; i <= 12; ++i)
        muitas += "lixo " + QByteArray::number(i) + "\r\n";
    GravaBytes(ModuleCFGFile::CaminhoCfg(), muitas);
    const QStringList nomeadas = ModuleCFGFile::OutrasLinhas();
    ASSERT_EQ(nomeadas.size(), 11);
    EXPECT_EQ(nomeadas[9], inicio + "linha 10: [ lixo 10 ] não é uma chave nem o valor de uma chave" + naoLe);
    EXPECT_EQ(nomeadas[10], inicio + "outras 2 linhas também não são lidas.");
}

// The file's text, as its lines tell it: in a file with a line that is no UTF-8, a line that would end inside a UTF-8
// character is 8-bit text ending in an accented letter; in a file with UTF-8 beyond ASCII (or its mark at the start)
// it is cut; in a file whose only such bytes are those ends, it stays cut, and the notice names both readings.
TEST(ArquivoCfg, TextoDoArquivoDecideOFimAcentuado)
{
    const QString escolha
        = QStringLiteral("; escolha a plataforma CAD de novo em \"Configurações\", \"Localizar Plataforma CAD\".");
    const QString cortado
        = QStringLiteral("No arquivo de configuração, linha %1: o valor de PathCAD [ /obras/Jos\uFFFD ] tem um "
                         "caractere cortado no fim");
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        QString caminho; // PathCAD's
        QString nomeada; // the notice's sentence
    };
    const Caso casos[] = {
        {"8 bits em outra linha, antes", "LASTPRJ1\r\n/obras/Paran\xE1s\r\nPathCAD\r\n/obras/Jos\xE9\r\n",
            QStringLiteral("/obras/José"), {}},
        {"8 bits em outra linha, depois", "PathCAD\r\n/obras/Jos\xE9\r\nNameCAD\r\nCAD \xE9 bom\r\n",
            QStringLiteral("/obras/José"), {}},
        {"UTF-8 em outra linha", "LASTPRJ1\r\n/obras/Paran\xC3\xA1\r\nPathCAD\r\n/obras/Jos\xE9\r\n", {},
            cortado.arg(4) + escolha},
        {"a marca do UTF-8 no início", "\xEF\xBB\xBFPathCAD\r\n/obras/Jos\xE9\r\n", {}, cortado.arg(2) + escolha},
        {"nenhuma outra linha diz", "PathCAD\r\n/obras/Jos\xE9\r\nNameCAD\r\nAutoCAD\r\n", {},
            cortado.arg(2)
                + QStringLiteral(
                    " ou, se o arquivo for de 8 bits, [ \u00E9 ] no fim (nenhuma outra linha do arquivo diz "
                    "qual)")
                + escolha},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaBytes(ModuleCFGFile::CaminhoCfg(), c.arquivo);
        EXPECT_EQ(ModuleCFGFile::LeCfgCaminho(QStringLiteral("PathCAD")), c.caminho);
        EXPECT_EQ(ModuleCFGFile::OutrasLinhas().join(u'\n').toStdString(), c.nomeada.toStdString());
    }
}

TEST(ArquivoCfg, FimDeLinhaSoLFOuCR)
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("NameCAD\n1\rPathCAD\r\n2");
    f.close();
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("NameCAD")), QStringLiteral("1"));
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("PathCAD")), QStringLiteral("2"));
}

TEST(ArquivoCfg, GravacaoQueFalhaPreservaOArquivoAnterior)
{
    escreve({"NameCAD", "1", "PathCAD", "2"});
    EXPECT_TRUE(SemPermissao(QFileInfo(ModuleCFGFile::CaminhoCfg()).absolutePath(), [] {
        const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QStringLiteral("9"));
        return r.Numero != 0 && !r.Descricao.isEmpty() && r.Arquivo == ModuleCFGFile::CaminhoCfg();
    }));
    EXPECT_EQ(le(), (Linhas {"NameCAD", "1", "PathCAD", "2"}));
}

// A settings file that cannot be read is not taken for an absent one: storing a key would keep that pair alone. One
// kept read-only (no write permission for anyone) is not rewritten either, not even by root. The store fails with the
// reason and the file stays as it was, its permissions too.
TEST(ArquivoCfg, ArquivoIlegivelOuSomenteLeituraNaoESubstituido)
{
    struct Caso {
        const char* nome;
        mode_t modo;
        bool comoUsuario; // else as root, who may write anything
    };
    const Caso casos[] = {
        {"ilegível", 0222, true},
        {"somente leitura", 0444, true},
        {"somente leitura, para root", 0444, false},
    };
    const QString pasta = QFileInfo(ModuleCFGFile::CaminhoCfg()).absolutePath();
    const QByteArray arquivo = QFile::encodeName(ModuleCFGFile::CaminhoCfg());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escreve({"NameCAD", "1", "PathCAD", "2"});
        chmod(QFile::encodeName(pasta).constData(), 0777);
        chmod(arquivo.constData(), c.modo);
        auto grava = [] {
            const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QStringLiteral("9"));
            return r.Numero != 0 && !r.Descricao.isEmpty() && r.Arquivo == ModuleCFGFile::CaminhoCfg();
        };
        const bool falhou = c.comoUsuario ? ComoUsuarioComum(grava) : grava();
        struct stat st { };
        EXPECT_EQ(stat(arquivo.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.modo);
        chmod(arquivo.constData(), 0644);
        chmod(QFile::encodeName(pasta).constData(), 0755);
        EXPECT_TRUE(falhou);
        EXPECT_EQ(le(), (Linhas {"NameCAD", "1", "PathCAD", "2"}));
    }
}

// A recent project that the settings file does not take (kept read-only): the list given back for the menu is the one
// the file holds, not the one that was not stored.
TEST(ArquivoCfg, ListaRecenteQueNaoSeGravaDaAGuardada)
{
    const QTemporaryDir projetos;
    QStringList guardada;
    for (const char* nome : {"a.dts", "b.dts", "c.dts"}) {
        guardada << projetos.filePath(QString::fromLatin1(nome));
        GravaBytes(guardada.last(), "");
    }
    const QString novo = guardada.takeLast();
    escreve({"LASTPRJ1", guardada[0], "LASTPRJ2", guardada[1]});
    const QByteArray arquivo = QFile::encodeName(ModuleCFGFile::CaminhoCfg());
    chmod(arquivo.constData(), 0444);
    const ProjetosRecentes::Lista l = ProjetosRecentes::Acrescenta(novo);
    chmod(arquivo.constData(), 0644);

    EXPECT_NE(l.erro.Numero, 0);
    EXPECT_EQ(l.erro.Arquivo, ModuleCFGFile::CaminhoCfg());
    EXPECT_EQ(l.caminhos.join(u'|').toStdString(), guardada.join(u'|').toStdString());
    EXPECT_EQ(le(), (Linhas {"LASTPRJ1", guardada[0], "LASTPRJ2", guardada[1]}));
}

// A file another program wrote: a mark before the first key, lines ended by LF, CR or nothing. The UTF-8 mark at
// the very start is the file's encoding mark, skipped and kept; every line that is not ours keeps its bytes and its
// end.
TEST(ArquivoCfg, MarcaEFinsDeLinhaDeOutroEditor)
{
    struct Caso {
        const char* nome;
        QByteArray antes;
        const char* chave;
        const char* lidoAntes;
        const char* valor;
        QByteArray depois;
    };
    const Caso casos[] = {
        {"marca antes da primeira chave",
            "\xEF\xBB\xBF"
            "tsCFGCONCFCK\r\n200\r\nPathCAD\r\n2\r\n",
            "PathCAD", "2", "3",
            "\xEF\xBB\xBF"
            "tsCFGCONCFCK\r\n200\r\nPathCAD\r\n3\r\n"},
        {"marca, e a primeira chave gravada",
            "\xEF\xBB\xBF"
            "NameCAD\n1\n",
            "NameCAD", "1", "2",
            "\xEF\xBB\xBF"
            "NameCAD\n2\n"},
        {"LF e CR mantidos", "NameCAD\n1\nPathCAD\r2\rCADver\r\n3\n", "PathCAD", "2", "9",
            "NameCAD\n1\nPathCAD\r9\rCADver\r\n3\n"},
        {"chave nova depois da última linha sem fim", "NameCAD\n1\nCADver\n\xE9 3", "LASTPRJ1", "", "4",
            "NameCAD\n1\nCADver\n\xE9 3\r\nLASTPRJ1\r\n4\r\n"},
        {"última linha sem fim, trocada", "NameCAD\n1", "NameCAD", "1", "5", "NameCAD\n5\r\n"},
        {"só a marca", "\xEF\xBB\xBF", "NameCAD", "", "1",
            "\xEF\xBB\xBF"
            "NameCAD\r\n1\r\n"},
        // The mark anywhere else is a character of its line, as read.
        {"marca no início de um valor",
            "NameCAD\n\xEF\xBB\xBF"
            "1\n",
            "NameCAD",
            "\xEF\xBB\xBF"
            "1",
            "2", "NameCAD\n2\n"},
        {"marca no início de uma chave, depois da marca do arquivo",
            "\xEF\xBB\xBF\xEF\xBB\xBF"
            "NameCAD\n1\n",
            "NameCAD", "", "2",
            "\xEF\xBB\xBF"
            "NameCAD\n2\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaBytes(ModuleCFGFile::CaminhoCfg(), c.antes);
        EXPECT_EQ(ModuleCFGFile::LeCfg(QString::fromLatin1(c.chave)), QString::fromLatin1(c.lidoAntes));
        ASSERT_EQ(ModuleCFGFile::GravaCfg(QString::fromLatin1(c.chave), QString::fromLatin1(c.valor)).Numero, 0);
        EXPECT_EQ(LeBytes(ModuleCFGFile::CaminhoCfg()), c.depois);
    }
}

// A line break in a value would make a key of its own: a control character (C0 but the tab, DEL, C1) is refused,
// the file untouched, whether the value is written as its bytes or as the path its UTF-8 bytes stand for.
TEST(ArquivoCfg, ValorComCaractereDeControleERecusado)
{
    const QByteArray antes = "NameCAD\r\nAutoCAD\r\nPathCAD\r\n/opt/cad\r\n";
    const QString valores[] = {QStringLiteral("/opt/a\nb"), QStringLiteral("/opt/a\rb"), QStringLiteral("/opt/a\x7F"),
        QStringLiteral("\x01"), QString::fromLatin1("/opt/a\x85"),
        ModuleCFGFile::ValorDoCaminho(QStringLiteral("/opt/a\u0096b"))};
    for (const QString& valor : valores) {
        SCOPED_TRACE(valor.toUtf8().toPercentEncoding().toStdString());
        GravaBytes(ModuleCFGFile::CaminhoCfg(), antes);
        const ResultadoArquivo r = ModuleCFGFile::GravaCfgs(
            {{QStringLiteral("NameCAD"), QStringLiteral("IntelliCAD 98")}, {QStringLiteral("PathCAD"), valor}});
        EXPECT_NE(r.Numero, 0);
        EXPECT_EQ(r.Descricao,
            QStringLiteral("O valor de PathCAD contém um caractere de controle (como uma quebra de linha), que o "
                           "arquivo não aceita."));
        EXPECT_EQ(LeBytes(ModuleCFGFile::CaminhoCfg()), antes);
    }
    // A path's letters outside ASCII are stored in UTF-8, their bytes no control characters; a tab is no control
    // character of a stored text.
    for (const QString& caminho : {QStringLiteral("/opt/AÇÃO €/cad"), QStringLiteral("/opt/\tcad")}) {
        ASSERT_EQ(ModuleCFGFile::GravaCfgCaminho(QStringLiteral("PathCAD"), caminho).Numero, 0);
        EXPECT_EQ(ModuleCFGFile::LeCfgCaminho(QStringLiteral("PathCAD")), caminho);
    }
}

// The settings file as a link: written through to the regular file it names, the link kept; a link to
// anything else (nothing, a pipe, a folder) is refused and left as it is.
TEST(ArquivoCfg, LigacaoSoParaArquivoComum)
{
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    const QDir pasta = QFileInfo(cfg).absoluteDir();
    const QString alvo = pasta.filePath(QStringLiteral("alvo.cfg"));
    GravaBytes(alvo,
        "\xEF\xBB\xBF"
        "NameCAD\n1\nPathCAD\n2\n");
    ASSERT_TRUE(QFile::link(alvo, cfg));
    ASSERT_EQ(ModuleCFGFile::GravaCfg(QStringLiteral("PathCAD"), QStringLiteral("3")).Numero, 0);
    EXPECT_TRUE(QFileInfo(cfg).isSymLink());
    EXPECT_EQ(LeBytes(alvo),
        "\xEF\xBB\xBF"
        "NameCAD\n1\nPathCAD\n3\n");

    const QString fila = pasta.filePath(QStringLiteral("fila"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fila).constData(), 0644), 0);
    ASSERT_TRUE(pasta.mkdir(QStringLiteral("pasta")));
    struct Caso {
        const char* nome;
        QString destino;
        const char* motivo;
    };
    const Caso casos[] = {
        {"ligação para nada", pasta.filePath(QStringLiteral("nada.cfg")),
            ", que não existe; o Tessarindo não cria um arquivo através de uma ligação."},
        {"ligação para uma fila", fila, ", é um pipe, não um arquivo comum."},
        {"ligação para uma pasta", pasta.filePath(QStringLiteral("pasta")), ", é uma pasta, não um arquivo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(cfg);
        ASSERT_TRUE(QFile::link(c.destino, cfg));
        // Read as no file at all, and never opened: a pipe would hang the reading.
        EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("NameCAD")), QString());
        const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QStringLiteral("9"));
        EXPECT_NE(r.Numero, 0);
        EXPECT_EQ(r.Arquivo, cfg);
        const QString ligacao = c.destino.endsWith(QLatin1String("nada.cfg")) ? QStringLiteral(" é uma ligação para ")
                                                                              : QStringLiteral(", uma ligação para ");
        EXPECT_EQ(r.Descricao, QStringLiteral("O arquivo ") + cfg + ligacao + c.destino + QString::fromUtf8(c.motivo));
        EXPECT_TRUE(QFileInfo(cfg).isSymLink());
        EXPECT_EQ(QFileInfo(cfg).symLinkTarget(), c.destino);
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("nada.cfg"))));
    EXPECT_FALSE(QFileInfo(fila).isFile());

    // Not a link, and still no regular file.
    QFile::remove(cfg);
    ASSERT_TRUE(pasta.mkdir(QStringLiteral("Tessarindo.cfg")));
    const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QStringLiteral("9"));
    EXPECT_EQ(r.Descricao, QStringLiteral("O caminho é uma pasta, não um arquivo."));
    EXPECT_TRUE(QFileInfo(cfg).isDir());
}

// In the program's folder, which every user may write, another user swaps the settings file for a link to the
// engineer's private file just after the store looks at it, and back just after any later look: the private text
// reaches no file, the private file keeps its bytes and owner, and the store says it did not store, the file found
// gone from its name, and the link at the next look refused.
TEST(ArquivoCfg, ArquivoTrocadoDepoisDoOlharNaoEntregaOArquivoPrivado)
{
    EnsaioDeFuncoes ensaio;
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    const QDir pasta = QFileInfo(cfg).absoluteDir();
    const QTemporaryDir privada;
    const QString privado = QDir(privada.path()).filePath(QStringLiteral("segredo.cfg"));
    const QByteArray segredo = "PathCAD\r\n/segredo/do/engenheiro\r\n";
    GravaBytes(privado, segredo);
    ASSERT_EQ(chmod(QFile::encodeName(privado).constData(), 0600), 0);
    escreve({"NameCAD", "alheio"});
    const QByteArray nome = QFile::encodeName(cfg);
    const QByteArray ligacao = QFile::encodeName(pasta.filePath(QStringLiteral("ligacao")));
    const QByteArray alheio = QFile::encodeName(pasta.filePath(QStringLiteral("alheio")));
    ASSERT_EQ(chown(nome.constData(), 65534, 65534), 0) << "os donos de teste pedem root";
    ASSERT_EQ(symlink(QFile::encodeName(privado).constData(), ligacao.constData()), 0);
    ASSERT_EQ(lchown(ligacao.constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
    int olhares = 0;
    ensaio.AoOlhar([&](const QString& caminho) {
        if (caminho != cfg)
            return;
        // The other user's file and its link to the private one trade places.
        const bool paraLigacao = olhares++ % 2 == 0;
        rename(nome.constData(), (paraLigacao ? alheio : ligacao).constData());
        rename((paraLigacao ? ligacao : alheio).constData(), nome.constData());
    });
    const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QStringLiteral("9"));
    ensaio.AoOlhar({});
    chmod(QFile::encodeName(pasta.path()).constData(), 0755);

    EXPECT_EQ(r.Numero, qint16(QFileDevice::OpenError));
    EXPECT_EQ(r.Descricao.toStdString(),
        QStringLiteral("O arquivo %1 é uma ligação do usuário nobody para %2. O Tessarindo só segue uma ligação que "
                       "seja sua ou do dono da pasta em que ela está.")
            .arg(cfg, privado)
            .toStdString());
    EXPECT_EQ(ComOTexto(pasta.path(), "/segredo/do/engenheiro"), 0);
    struct stat st { };
    ASSERT_EQ(stat(QFile::encodeName(privado).constData(), &st), 0);
    EXPECT_EQ(LeBytes(privado), segredo);
    EXPECT_EQ(st.st_uid, 0u);
}

// In the program's folder, which every user may write, another user puts at the settings file's name, over and over,
// a link to the engineer's private file and a file of its own: no store copies the private file's text anywhere, nor
// writes into it.
TEST(ArquivoCfg, NomeQueAlternaEntreLigacaoEArquivoAlheioNaoEntregaOArquivoPrivado)
{
    const QString pasta = QFileInfo(ModuleCFGFile::CaminhoCfg()).absolutePath();
    const QTemporaryDir privada;
    const QString privado = QDir(privada.path()).filePath(QStringLiteral("segredo.cfg"));
    const QByteArray segredo = "PathCAD\r\n/segredo/do/engenheiro\r\n";
    GravaBytes(privado, segredo);
    ASSERT_EQ(chmod(QFile::encodeName(privado).constData(), 0600), 0);
    ASSERT_EQ(chmod(QFile::encodeName(pasta).constData(), 0777), 0);
    int comOTexto = 0;
    {
        const Alternancia outro(ModuleCFGFile::CaminhoCfg(), privado, "/segredo/do/engenheiro");
        ASSERT_TRUE(outro.Ativa());
        for (int i = 0; i < 3000; ++i) {
            ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QStringLiteral("9"));
            comOTexto += ComOTexto(pasta, "/segredo/do/engenheiro");
        }
        EXPECT_FALSE(outro.Leu());
    }
    chmod(QFile::encodeName(pasta).constData(), 0755);
    EXPECT_EQ(comOTexto, 0);
    struct stat st { };
    ASSERT_EQ(stat(QFile::encodeName(privado).constData(), &st), 0);
    EXPECT_EQ(LeBytes(privado), segredo);
    EXPECT_EQ(st.st_uid, 0u);
}

} // namespace
