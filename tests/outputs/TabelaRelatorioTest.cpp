#include "outputs/TabelaRelatorio.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/MotivosArquivo.h"
#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/Tmpfs.h"
#include "outputs/Relatorios.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TabelaRelatorio::Linha;

QMap<QString, QString> PorCampo(const Linha& linha)
{
    QMap<QString, QString> m;
    for (const auto& [campo, texto] : linha)
        m.insert(campo, texto);
    return m;
}

QSet<QString> Conjunto(const QStringList& nomes)
{
    return QSet<QString>(nomes.begin(), nomes.end());
}

// The L stair's row as the report lists it, written into its supplied table and read back; the header
// dated the day of the fill and naming Windows-1252, even over a table that declared another code page.
TEST(TabelaRelatorio, EscadaEmLGravadaComOsCamposDaLista)
{
    ComLocale l(LocaleVirgula());
    const QString tabela = CopiaRelatorio(QStringLiteral("020"));
    {
        // The language driver byte of the header: 87, "current ANSI code page".
        QFile f(tabela);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.seek(29) && f.putChar(char(87)));
    }
    FolhaMemoria folha = FolhaDe(QStringLiteral("020"));
    folha.textos[QStringLiteral("tsRESARMN12")] = QStringLiteral("€2");
    TabelaRelatorio::Dados d = DadosDeExemplo();
    d.CLI = QStringLiteral("Edifício São João – bloco “A” € œ Š ™ ‰");
    const QDate hoje = QDate::currentDate();
    QMap<QString, QString> gravada;
    const ResultadoArquivo r
        = TabelaRelatorio::Grava(tabela, TabelaRelatorio::MontaLinha(QStringLiteral("020"), d, folha), gravada);
    ASSERT_EQ(r.Numero, 0) << r.Descricao.toStdString();
    EXPECT_TRUE(r.Arquivo.isEmpty());

    const TabelaLida lida = LeComShapelib(tabela);
    const QStringList esperados = QStringLiteral(
        "TIPO PROJ CLI END RESP OBS LVT LX H LY1 LY2 NDP E1 S1 N1 LV1 LH1 LP1 HM1 ALFA1 E2 S2 N2 LV2 LH2 LP2 HM2 ALFA2 "
        "I J K L JDESC KDESC LDESC IC JC KC LC CT VAL1 VAL2 VAL3 VAL4 VAL5 VAL6 VAL7 VAL8 ID1 ID2 ID5 ID6 "
        "AS1 AS2 AS3 AS4 AS5 AS6 ASID1 ASID2 ASID3 ASID4 ASID5 ASID6 FE1 CON1 FOR1 FE2 CON2 FOR2")
                                      .split(QLatin1Char(' '));
    EXPECT_EQ(Conjunto(lida.campos), Conjunto(esperados));
    EXPECT_EQ(lida.campos.size(), esperados.size());
    ASSERT_EQ(lida.linhas.size(), 1);
    const QMap<QString, QByteArray>& linha = lida.linhas[0];
    // The counters run over the rows: row 2 starts at VAL5 and ID5, its positions at AS4.
    const std::pair<const char*, QByteArray> casos[] = {
        {"VAL4", "104,5"},
        {"VAL5", "201,5"},
        {"ID1", "V11"},
        {"ID2", "V12"},
        {"ID5", "V21"},
        {"ID6", "V22"},
        {"AS4", "2,1"},
        {"ASID1", "N 11 = 7 \xF8 10 c 15 - 345"},
        {"ASID6", "N 23 = 7 \xF8 10 c 15 - 345"},
        {"LX", "1,2"},
        {"ALFA2", "35,54"},
        {"NDP", "0"},
        {"CT", "738,02"},
        {"OBS", "Linha 1\r\nLinha 2"},
        {"PROJ",
            "Edif\xED"
            "cio Aurora"},
        // Windows-1252 beyond Latin-1.
        {"CLI",
            "Edif\xED"
            "cio S\xE3o Jo\xE3o \x96 bloco \x93"
            "A\x94 \x80 \x9C \x8A \x99 \x89"},
        {"ASID2",
            "N \x80"
            "2 = 7 \xF8 10 c 15 - 345"},
        {"FE2", "2,25"},
        {"FOR1", "1,25"},
    };
    for (const auto& [campo, bytes] : casos)
        EXPECT_EQ(linha.value(QString::fromLatin1(campo)), bytes) << campo;
    // The Western code page, declared in the header by its own driver.
    EXPECT_EQ(lida.codigoPagina, QStringLiteral("LDID/3"));
    QFile f(tabela);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray cabecalho = f.read(4);
    const QDate data(1900 + quint8(cabecalho[1]), quint8(cabecalho[2]), quint8(cabecalho[3]));
    EXPECT_TRUE(data == hoje || data == QDate::currentDate()) << data.toString().toStdString();
    // The row given back is the table's, decoded: every field, as written.
    EXPECT_EQ(Conjunto(gravada.keys()), Conjunto(esperados));
    EXPECT_EQ(gravada.value(QStringLiteral("CLI")), d.CLI);
    EXPECT_EQ(gravada.value(QStringLiteral("ASID2")), QStringLiteral("N €2 = 7 ø 10 c 15 - 345"));
}

// Every table the build supplies names Windows-1252 by its own language driver, so other programs read it.
TEST(TabelaRelatorio, TabelasFornecidasDeclaramWindows1252)
{
    const QFileInfoList tabelas
        = QDir(QStringLiteral(DIRETORIO_CONSTRUIDO)).entryInfoList({QStringLiteral("RPT*.dbf")}, QDir::Files);
    EXPECT_EQ(tabelas.size(), 36);
    for (const QFileInfo& t : tabelas)
        EXPECT_EQ(LeComShapelib(t.filePath()).codigoPagina, QStringLiteral("LDID/3")) << t.fileName().toStdString();
}

// The summary reads the count, spacing and length as numbers, in the user's convention.
TEST(TabelaRelatorio, ResumoDaPosicao)
{
    struct Caso {
        const char *n, *nb, *fi, *esp, *comp, *esperado;
    };
    const Caso casos[] = {
        {"1", "7", "10", "15", "345", "N 1 = 7 ø 10 c 15 - 345"},
        {"4", "12", "6.3", "7,5", "120", "N 4 = 12 ø 6.3 c 7,5 - 120"},
        {"12", "6,6", "5/8", "12,25", "99,999", "N 12 = 7 ø 5/8 c 12,3 - 100"},
        {"", "", "", "", "", "N  = 0 ø  c 0 - 0"},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        FolhaMemoria f;
        f.textos[QStringLiteral("tsRESARMN21")] = QString::fromUtf8(c.n);
        f.textos[QStringLiteral("tsRESARMNB21")] = QString::fromUtf8(c.nb);
        f.textos[QStringLiteral("tsRESARMFI21")] = QString::fromUtf8(c.fi);
        f.textos[QStringLiteral("tsRESARMESP21")] = QString::fromUtf8(c.esp);
        f.textos[QStringLiteral("tsRESARMCOMP21")] = QString::fromUtf8(c.comp);
        EXPECT_EQ(TabelaRelatorio::ResumoPosicao(f, 2, 1), QString::fromUtf8(c.esperado));
    }
}

// The ramp has no steps; the adjacent flights have two geometry columns, the separation, the
// landing's two positions between the flights', and landing quantities; quantities are read only
// for the codes that compute them. Read back from the supplied table.
TEST(TabelaRelatorio, CamposSeguemAConcepcao)
{
    struct Caso {
        const char* codigo;
        std::vector<std::pair<const char*, const char*>> valores; // null text: the field is absent
    };
    const Caso casos[] = {
        {"120",
            {{"LY2", "3"}, {"LV2", "1,4"}, {"NDP", nullptr}, {"E1", nullptr}, {"S1", nullptr}, {"N1", nullptr},
                {"E2", nullptr}, {"S2", nullptr}, {"N2", nullptr}, {"FE2", "2,25"}}},
        {"050",
            {{"SL", "0"}, {"LY2", "3"}, {"LY3", nullptr}, {"E2", "17,5"}, {"E3", nullptr}, {"NDP", nullptr},
                {"AS3", "1,3"}, {"AS4", "2,1"}, {"AS5", "2,2"}, {"AS6", "3,1"}, {"AS8", "3,3"}, {"AS9", nullptr},
                {"VAL5", "201,5"}, {"ID5", "V21"}, {"VAL8", "301,5"}, {"ID8", "V31"}, {"FE1", "0"}, {"FE2", "0"},
                {"FEPat", "0"}, {"CONPat", "0"}, {"FORPat", "0"}, {"FE3", nullptr}}},
        {"041", {{"VAL11", "303,5"}, {"ID11", nullptr}, {"VAL12", "401,5"}, {"FE4", "0"}}},
        {"102", {{"VAL6", "106,5"}, {"ID4", "V14"}, {"ID5", nullptr}, {"AS3", "1,3"}, {"NDP", nullptr}}},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        const QString tabela = CopiaRelatorio(codigo);
        ASSERT_EQ(TabelaRelatorio::Grava(tabela, TabelaRelatorio::MontaLinha(codigo, DadosDeExemplo(), FolhaDe(codigo)))
                      .Numero,
            0);
        const TabelaLida lida = LeComShapelib(tabela);
        ASSERT_EQ(lida.linhas.size(), 1);
        for (const auto& [campo, texto] : c.valores) {
            SCOPED_TRACE(std::string(c.codigo) + " " + campo);
            EXPECT_EQ(lida.campos.contains(QString::fromLatin1(campo)), texto != nullptr);
            if (texto) {
                EXPECT_EQ(lida.linhas[0].value(QString::fromLatin1(campo)), QByteArray(texto));
            }
        }
    }
}

// Every supplied table has exactly the fields its concept's row writes, and takes that row.
TEST(TabelaRelatorio, CadaTabelaSupridaRecebeALinhaDaSuaConcepcao)
{
    for (const char* tipo : {"0", "1"})
        for (const char* esquema : {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "30", "31", "32", "40",
                 "41", "50", "51", "52"}) {
            const QString codigo = QString::fromLatin1(tipo) + QString::fromLatin1(esquema);
            SCOPED_TRACE(codigo.toStdString());
            const QString tabela = CopiaRelatorio(codigo);
            const Linha linha = TabelaRelatorio::MontaLinha(codigo, DadosDeExemplo(), FolhaDe(codigo));
            const ResultadoArquivo r = TabelaRelatorio::Grava(tabela, linha);
            EXPECT_EQ(r.Numero, 0) << r.Descricao.toStdString();
            const TabelaLida lida = LeComShapelib(tabela);
            EXPECT_EQ(Conjunto(lida.campos), Conjunto(PorCampo(linha).keys()));
            EXPECT_EQ(lida.linhas.size(), 1);
        }
}

// Numbers keep the user's decimal separator, in their shortest form.
TEST(TabelaRelatorio, NumerosNaConvencaoDoUsuario)
{
    struct Caso {
        bool virgula;
        const char *texto, *formato, *gravado;
    };
    const Caso casos[] = {
        {true, "1,2", "0.00", "1,2"},
        {false, "1.2", "0.00", "1.2"},
        {true, "1.20", "0.00", "1,2"},
        {false, "3,456", "0.00", "3.46"},
        {false, "1234.5", "0.00", "1234.5"},
        {true, "12,5", "0", "13"},
        {true, "", "0.00", "0"},
    };
    const QString tabela = CopiaRelatorio(QStringLiteral("000"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        ComLocale l(c.virgula ? LocaleVirgula() : LocalePonto());
        EXPECT_EQ(TabelaRelatorio::CampoNumerico(QString::fromLatin1(c.texto), QString::fromLatin1(c.formato)),
            QString::fromLatin1(c.gravado));
        if (QLatin1String(c.formato) != QLatin1String("0.00"))
            continue;
        TabelaRelatorio::Dados d = DadosDeExemplo();
        d.LX = QString::fromLatin1(c.texto);
        ASSERT_EQ(TabelaRelatorio::Grava(tabela, TabelaRelatorio::MontaLinha(QStringLiteral("000"), d, FolhaDe("000")))
                      .Numero,
            0);
        EXPECT_EQ(LeComShapelib(tabela).linhas.value(0).value(QStringLiteral("LX")), QByteArray(c.gravado));
    }
}

// A table's structure with rows of old texts, as a fixture.
QString TabelaAntiga(const QString& nomeArquivo, const TabelaRelatorio::Estrutura& campos, int linhas)
{
    const QString caminho = QDir(DiretorioPrograma()).filePath(nomeArquivo);
    TabelaRelatorio::Cria(caminho, campos);
    DBFHandle h = DBFOpen(QFile::encodeName(caminho).constData(), "rb+");
    for (int r = 0; r < linhas; ++r)
        for (int i = 0; i < campos.size(); ++i)
            DBFWriteStringAttribute(h, r, i, "velho");
    DBFClose(h);
    return caminho;
}

TabelaRelatorio::Estrutura EstruturaDe(const Linha& linha, int largura)
{
    TabelaRelatorio::Estrutura e;
    for (const auto& [campo, texto] : linha)
        e.append({campo, largura});
    return e;
}

TEST(TabelaRelatorio, TabelaComVariasLinhasFicaComUma)
{
    const Linha linha = TabelaRelatorio::MontaLinha(QStringLiteral("020"), DadosDeExemplo(), FolhaDe("020"));
    const QString tabela = TabelaAntiga(QStringLiteral("RPT020.dbf"), EstruturaDe(linha, 60), 3);
    ASSERT_EQ(LeComShapelib(tabela).linhas.size(), 3);
    EXPECT_EQ(TabelaRelatorio::Grava(tabela, linha).Numero, 0);
    const TabelaLida lida = LeComShapelib(tabela);
    ASSERT_EQ(lida.linhas.size(), 1);
    EXPECT_EQ(lida.linhas[0].value(QStringLiteral("ASID6")), QByteArray("N 23 = 7 \xF8 10 c 15 - 345"));
}

// Whatever stops the fill, the table is left as it was and nothing is left beside it.
TEST(TabelaRelatorio, FalhaDeixaATabelaAnterior)
{
    struct Caso {
        const char* descricao;
        int numero;
        const char* campo; // named in the error text
        const char* resp = ""; // the person in charge
        const char* fora = ""; // the character the code page lacks
    };
    const Caso casos[] = {
        {"sem tabela", 3024, "RPT020.dbf"},
        {"sem o ultimo campo", 3265, "FOR2"},
        {"campo estreito", 3163, "OBS"},
        {"campo numerico", 3421, "VAL5"},
        // Named by the caption of the box where it is typed.
        {"fora da pagina de codigo", 3163, "Responsável", "Eng. Ωmega", "Ω"},
        {"fora do plano basico", 3163, "Responsável", "Eng. 😀", "😀"},
    };
    for (const Caso& c : casos) {
        TabelaRelatorio::Dados d = DadosDeExemplo();
        d.RESP = QString::fromUtf8(c.resp);
        const Linha linha = TabelaRelatorio::MontaLinha(QStringLiteral("020"), d, FolhaDe("020"));
        SCOPED_TRACE(c.descricao);
        QDir pasta(DiretorioPrograma());
        for (const QString& f : pasta.entryList(QDir::Files))
            pasta.remove(f);
        TabelaRelatorio::Estrutura e = EstruturaDe(linha, 60);
        if (c.numero == 3265)
            e.removeLast();
        if (c.numero == 3163 && !*c.resp)
            e[5].second = 10;
        const QString tabela = c.numero == 3024 ? pasta.filePath(QStringLiteral("RPT020.dbf"))
                                                : TabelaAntiga(QStringLiteral("RPT020.dbf"), e, 2);
        if (c.numero == 3421) {
            // A numeric field in the supplied structure.
            DBFHandle h = DBFOpen(QFile::encodeName(tabela).constData(), "rb+");
            DBFAlterFieldDefn(h, DBFGetFieldIndex(h, "VAL5"), "VAL5", 'N', 10, 2);
            DBFClose(h);
        }
        QFile antes(tabela);
        const QByteArray bytes = antes.open(QIODevice::ReadOnly) ? antes.readAll() : QByteArray();
        antes.close();

        const ResultadoArquivo r = TabelaRelatorio::Grava(tabela, linha);
        EXPECT_EQ(r.Numero, c.numero);
        EXPECT_TRUE(r.Descricao.contains(QString::fromUtf8(c.campo))) << r.Descricao.toStdString();
        // The refused character is named, whole.
        if (*c.fora) {
            EXPECT_TRUE(r.Descricao.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.fora))))
                << r.Descricao.toStdString();
        }
        QFile depois(tabela);
        EXPECT_EQ(depois.open(QIODevice::ReadOnly) ? depois.readAll() : QByteArray(), bytes);
        EXPECT_EQ(pasta.entryList(QDir::Files), c.numero == 3024 ? QStringList() : QStringList {"RPT020.dbf"});
    }
}

// The fill keeps the table as the engineer keeps it: its permissions, a link to it, and a read-only table
// refused with a message and left whole. Another user's link there is not followed: the table it leads to stays whole.
TEST(TabelaRelatorio, TabelaGuardaModoELink)
{
    struct Caso {
        const char* descricao;
        QFileDevice::Permissions modo;
        bool link;
        int numero;
        uid_t donoDoLink = 0;
    };
    using P = QFileDevice;
    const Caso casos[] = {
        {"modo 0640 mantido", P::ReadOwner | P::WriteOwner | P::ReadGroup, false, 0},
        {"link segue para a tabela", P::ReadOwner | P::WriteOwner | P::ReadGroup | P::ReadOther, true, 0},
        {"somente leitura recusada", P::ReadOwner | P::ReadGroup | P::ReadOther, false, 3051},
        {"link para tabela somente leitura recusado", P::ReadOwner, true, 3051},
        {"link de outro usuário recusado", P::ReadOwner | P::WriteOwner, true, 3051, 65534},
    };
    const Linha linha = TabelaRelatorio::MontaLinha(QStringLiteral("020"), DadosDeExemplo(), FolhaDe("020"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        QDir pasta(DiretorioPrograma());
        for (const QString& f : pasta.entryList(QDir::Files | QDir::System))
            pasta.remove(f);
        const QString alvo = TabelaAntiga(QStringLiteral("alvo.dbf"), EstruturaDe(linha, 60), 2);
        const QString tabela = pasta.filePath(QStringLiteral("RPT020.dbf"));
        if (c.link) {
            ASSERT_TRUE(QFile::link(alvo, tabela));
            ASSERT_EQ(lchown(QFile::encodeName(tabela).constData(), c.donoDoLink, c.donoDoLink), 0)
                << "os donos de teste pedem root";
        } else {
            ASSERT_TRUE(QFile::rename(alvo, tabela));
        }
        const QString real = c.link ? alvo : tabela;
        ASSERT_TRUE(QFile::setPermissions(real, c.modo));

        const ResultadoArquivo r = TabelaRelatorio::Grava(tabela, linha);
        EXPECT_EQ(r.Numero, c.numero);
        if (c.donoDoLink != 0) {
            EXPECT_EQ(r.Descricao,
                QStringLiteral(
                    "O arquivo %1 é uma ligação do usuário nobody para %2. O Tessarindo só segue uma ligação "
                    "que seja sua ou do dono da pasta em que ela está.")
                    .arg(tabela, alvo));
        } else if (c.numero != 0) {
            EXPECT_EQ(r.Descricao,
                QStringLiteral("Não foi possível gravar o arquivo '%1'. ").arg(tabela)
                    + MotivosArquivo::SomenteLeitura);
        }
        EXPECT_EQ(LeComShapelib(real).linhas.size(), c.numero == 0 ? 1 : 2);
        EXPECT_EQ(QFileInfo(tabela).isSymLink(), c.link);
        EXPECT_EQ(QFile::permissions(real) & 0x7077, c.modo & 0x7077);
        QFile::setPermissions(real, P::ReadOwner | P::WriteOwner);
    }
}

// In a folder every user may write (sticky or not), another user's link at the name the old fill gave its copy, a
// hard link of the engineer's private table there, or a link put at the table's own name just after the look: the
// private table keeps its bytes, owner and mode, and a fill that did not write the table looked at says so: the table
// gone from its name, the name is looked at again and the link refused.
TEST(TabelaRelatorio, TabelaPrivadaNuncaEAlcancadaPorOutroUsuario)
{
    EnsaioDeFuncoes ensaio;
    enum class Ataque { LigacaoNaCopia, OutroNomeNaCopia, LigacaoDepoisDoOlhar };
    struct Caso {
        const char* descricao;
        mode_t pasta;
        Ataque ataque;
    };
    const Caso casos[] = {
        {"ligação na cópia, pasta 0777", 0777, Ataque::LigacaoNaCopia},
        {"ligação na cópia, pasta 1777", 01777, Ataque::LigacaoNaCopia},
        {"outro nome na cópia, pasta 0777", 0777, Ataque::OutroNomeNaCopia},
        {"outro nome na cópia, pasta 1777", 01777, Ataque::OutroNomeNaCopia},
        {"ligação na tabela depois do olhar", 0777, Ataque::LigacaoDepoisDoOlhar},
    };
    const Linha linha = TabelaRelatorio::MontaLinha(QStringLiteral("020"), DadosDeExemplo(), FolhaDe("020"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        QTemporaryDir raiz;
        const QDir base(raiz.path());
        ASSERT_TRUE(base.mkdir(QStringLiteral("comum")) && base.mkdir(QStringLiteral("privado")));
        ASSERT_EQ(chmod(QFile::encodeName(raiz.path()).constData(), 0755), 0);
        ASSERT_EQ(chmod(QFile::encodeName(base.filePath(QStringLiteral("comum"))).constData(), c.pasta), 0);
        ASSERT_EQ(chmod(QFile::encodeName(base.filePath(QStringLiteral("privado"))).constData(), 0700), 0);
        const QString privada = base.filePath(QStringLiteral("privado/segredo.dbf"));
        ASSERT_EQ(TabelaRelatorio::Cria(privada, EstruturaDe(linha, 80)).Numero, 0);
        ASSERT_EQ(chmod(QFile::encodeName(privada).constData(), 0600), 0);
        const QString tabela = base.filePath(QStringLiteral("comum/RPT020.dbf"));
        ASSERT_EQ(TabelaRelatorio::Cria(tabela, EstruturaDe(linha, 60)).Numero, 0);
        const QByteArray antes = LeBytes(privada);

        const QByteArray copia = QFile::encodeName(base.filePath(QStringLiteral("comum/RPT020-novo.dbf")));
        const QByteArray troca = QFile::encodeName(base.filePath(QStringLiteral("comum/troca")));
        const QByteArray alvo = QFile::encodeName(privada);
        if (c.ataque == Ataque::OutroNomeNaCopia)
            ASSERT_EQ(link(alvo.constData(), copia.constData()), 0);
        else {
            const QByteArray& nome = c.ataque == Ataque::LigacaoNaCopia ? copia : troca;
            ASSERT_EQ(symlink(alvo.constData(), nome.constData()), 0);
            ASSERT_EQ(lchown(nome.constData(), 65534, 65534), 0) << "os donos de teste pedem root";
        }
        if (c.ataque == Ataque::LigacaoDepoisDoOlhar)
            ensaio.AoOlhar([&](const QString& caminho) {
                if (caminho == tabela)
                    rename(troca.constData(), QFile::encodeName(tabela).constData());
            });
        const ResultadoArquivo r = TabelaRelatorio::Grava(tabela, linha);
        ensaio.AoOlhar({});

        struct stat st { };
        ASSERT_EQ(stat(alvo.constData(), &st), 0);
        EXPECT_EQ(LeBytes(privada), antes);
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        if (c.ataque == Ataque::LigacaoDepoisDoOlhar) {
            EXPECT_EQ(r.Numero, 3051);
            EXPECT_EQ(r.Descricao,
                QStringLiteral(
                    "O arquivo %1 é uma ligação do usuário nobody para %2. O Tessarindo só segue uma ligação "
                    "que seja sua ou do dono da pasta em que ela está.")
                    .arg(tabela, privada));
            EXPECT_TRUE(QFileInfo(tabela).isSymLink());
        } else {
            EXPECT_EQ(r.Numero, 0) << r.Descricao.toStdString();
            EXPECT_EQ(LeComShapelib(tabela).linhas.size(), 1);
            EXPECT_EQ(QFileInfo(QFile::decodeName(copia)).isSymLink(), c.ataque == Ataque::LigacaoNaCopia);
        }
    }
}

// On a full disk the empty clone cannot be written; on a disk mounted read-only the disk is the reason. The fill is
// reported, nothing is left beside the table and the table stays as it was.
TEST(TabelaRelatorio, DiscoCheioOuSomenteLeituraDeixaATabelaAnterior)
{
    const Linha linha = TabelaRelatorio::MontaLinha(QStringLiteral("020"), DadosDeExemplo(), FolhaDe("020"));
    for (const bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "cheio" : "somente leitura");
        const QString nome = cheio ? QStringLiteral("cheio") : QStringLiteral("ro");
        const QString pasta = QDir(DiretorioPrograma()).filePath(nome);
        Tmpfs disco(pasta, "64k");
        if (!disco.Montado())
            GTEST_SKIP() << "sem disco de teste: " << disco.Erro().toStdString();
        const QString tabela = TabelaAntiga(nome + QStringLiteral("/RPT020.dbf"), EstruturaDe(linha, 60), 1);
        QFile antes(tabela);
        ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
        const QByteArray bytes = antes.readAll();
        antes.close();
        if (cheio)
            disco.Enche();
        else
            ASSERT_TRUE(disco.SomenteLeitura());

        const ResultadoArquivo r = TabelaRelatorio::Grava(tabela, linha);
        EXPECT_NE(r.Numero, 0);
        if (cheio)
            EXPECT_FALSE(r.Descricao.isEmpty());
        else
            EXPECT_EQ(r.Descricao,
                QStringLiteral("Não foi possível gravar o arquivo '%1'. ").arg(tabela) + MotivosArquivo::Motivo(EROFS));
        QFile depois(tabela);
        EXPECT_EQ(depois.open(QIODevice::ReadOnly) ? depois.readAll() : QByteArray(), bytes);
        EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList {"RPT020.dbf"});
    }
}

} // namespace
