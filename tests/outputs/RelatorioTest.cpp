#include "outputs/ui/Relatorio.h"

#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ModeloRelatorio.h"
#include "outputs/Relatorios.h"
#include "outputs/TabelaRelatorio.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The report goes to a PDF in the program directory instead of the print preview.
class RelatorioEmPdf : public testing::Test {
protected:
    QStringList titulos;
    QString pdf;

    void SetUp() override
    {
        ::Relatorio::DefineApresentacao([this](const QString& titulo, QTextDocument& documento) {
            titulos << titulo;
            pdf = QDir(DiretorioPrograma()).filePath(QStringLiteral("relatorio.pdf"));
            EXPECT_TRUE(::Relatorio::GravaPdf(documento, titulo, pdf));
        });
    }
    void TearDown() override { ::Relatorio::DefineApresentacao({}); }
};

// The PDF's text, pages parted by form feeds; in layout, each line of a table's row as one line.
QString TextoBrutoDoPdf(const QString& pdf, bool layout = false)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
        layout ? QStringList {QStringLiteral("-layout"), pdf, QStringLiteral("-")}
               : QStringList {pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString UmEspaco(QString texto)
{
    return texto.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The PDF's text with every run of blanks and line breaks as one blank.
QString TextoDoPdf(const QString& pdf)
{
    return UmEspaco(TextoBrutoDoPdf(pdf));
}

QString Nome(const char* prefixo, int k, int j)
{
    return QString::fromLatin1(prefixo) + QString::number(k) + QString::number(j);
}

// The engineer's texts cannot change the report's markup; their line breaks are kept.
TEST(ModeloRelatorio, TextosSeguros)
{
    const QMap<QString, QString> valores = {{QStringLiteral("PROJ"), QStringLiteral("<b>Casa & Cia</b>")},
        {QStringLiteral("OBS"), QStringLiteral("Linha 1\r\nLinha 2\nLinha 3")}};
    EXPECT_EQ(ModeloRelatorio::Preenche(QStringLiteral("<p>{{PROJ}}</p><p>{{OBS}}</p><p>{{ID3}}</p>{x}"), valores),
        QStringLiteral("<p>&lt;b&gt;Casa &amp; Cia&lt;/b&gt;</p><p>Linha 1<br>Linha 2<br>Linha 3</p><p></p>{x}"));
}

// However long the texts above it, the quantities table is never split and its title never left alone at
// the foot of a page; remarks longer than a page still give a report, dated on every page.
TEST(Relatorio, TituloDoConsumoFicaComSuaTabela)
{
    ComLocale l(LocaleVirgula());
    const QString codigo = QStringLiteral("020");
    const QString tabela = CopiaRelatorio(codigo);
    const QString pdf = QDir(DiretorioPrograma()).filePath(QStringLiteral("relatorio.pdf"));
    auto pagina = [](const QStringList& paginas, const QString& texto) {
        for (int i = 0; i < paginas.size(); ++i)
            if (paginas[i].contains(texto))
                return i;
        return -1;
    };
    // Each line of remarks pushes the quantities down, until they pass to the next page.
    int titulo = 0;
    for (int linhas = 0; titulo == 0 && linhas <= 50; ++linhas) {
        SCOPED_TRACE(linhas);
        TabelaRelatorio::Dados d = DadosDeExemplo();
        d.OBS = QStringLiteral("x\r\n").repeated(linhas);
        TabelaRelatorio::Linha linha = TabelaRelatorio::MontaLinha(codigo, d, FolhaDe(codigo));
        for (auto& [campo, texto] : linha)
            if (campo == QLatin1String("FE1"))
                texto = QStringLiteral("987,65");
        QMap<QString, QString> gravada;
        ASSERT_EQ(TabelaRelatorio::Grava(tabela, linha, gravada).Numero, 0);
        const std::unique_ptr<QTextDocument> documento = ::Relatorio::Documento(codigo, QStringLiteral("T"), gravada);
        ASSERT_TRUE(documento && ::Relatorio::GravaPdf(*documento, QStringLiteral("T"), pdf));
        const QStringList paginas = TextoBrutoDoPdf(pdf).split(QLatin1Char('\f'));
        titulo = pagina(paginas, QStringLiteral("Consumo de Materiais"));
        ASSERT_GE(titulo, 0);
        EXPECT_EQ(titulo, pagina(paginas, QStringLiteral("987,65")));
        // The total row, last of the table: 987,65 + 2,25.
        EXPECT_EQ(titulo, pagina(paginas, QStringLiteral("989,9")));
    }
    EXPECT_EQ(titulo, 1);

    TabelaRelatorio::Dados d = DadosDeExemplo();
    d.OBS = QStringLiteral("\n").repeated(160);
    QMap<QString, QString> gravada;
    ASSERT_EQ(
        TabelaRelatorio::Grava(tabela, TabelaRelatorio::MontaLinha(codigo, d, FolhaDe(codigo)), gravada).Numero, 0);
    const std::unique_ptr<QTextDocument> documento = ::Relatorio::Documento(codigo, QStringLiteral("T"), gravada);
    ASSERT_TRUE(documento && ::Relatorio::GravaPdf(*documento, QStringLiteral("T"), pdf));
    const QStringList paginas = TextoBrutoDoPdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2);
    for (const QString& p : paginas)
        EXPECT_TRUE(p.contains(QStringLiteral("Emitido em ")));
    EXPECT_TRUE(paginas.last().contains(QStringLiteral("Página %1 de %1").arg(paginas.size())));
}

// The report's model is read only where the look finds it: the engineer's own link at its name is followed, another
// user's, leading to a private file of the engineer's, is not.
TEST(Relatorio, ModeloNaoLidoPorLigacaoDeOutroUsuario)
{
    const QString codigo = QStringLiteral("020");
    QMap<QString, QString> gravada;
    ASSERT_EQ(TabelaRelatorio::Grava(CopiaRelatorio(codigo),
                  TabelaRelatorio::MontaLinha(codigo, DadosDeExemplo(), FolhaDe(codigo)), gravada)
                  .Numero,
        0);
    const QString modelo = QDir(DiretorioPrograma()).filePath(QStringLiteral("EST020.rpt"));
    QTemporaryDir privado;
    const QString privada = privado.filePath(QStringLiteral("segredo.rpt"));
    ASSERT_TRUE(QFile::rename(modelo, privada));
    GravaBytes(privada, LeBytes(privada) + "<p>Texto privado</p>");
    ASSERT_EQ(chmod(QFile::encodeName(privada).constData(), 0600), 0);
    const QByteArray pasta = QFile::encodeName(DiretorioPrograma());
    struct stat antes { };
    ASSERT_EQ(stat(pasta.constData(), &antes), 0);
    ASSERT_EQ(chmod(pasta.constData(), 0777), 0);
    const QByteArray nome = QFile::encodeName(modelo);
    ASSERT_EQ(symlink(QFile::encodeName(privada).constData(), nome.constData()), 0);
    for (const uid_t dono : {uid_t(0), uid_t(65534)}) {
        SCOPED_TRACE(dono);
        ASSERT_EQ(lchown(nome.constData(), dono, dono), 0) << "os donos de teste pedem root";
        Roteiro().caixas.clear();
        const std::unique_ptr<QTextDocument> documento = ::Relatorio::Documento(codigo, QStringLiteral("T"), gravada);
        EXPECT_EQ(documento && documento->toPlainText().contains(QStringLiteral("Texto privado")), dono == 0);
        EXPECT_EQ(Roteiro().caixas.size(), dono == 0 ? 0u : 1u);
    }
    Roteiro().caixas.clear();
    unlink(nome.constData());
    ASSERT_EQ(chmod(pasta.constData(), antes.st_mode & 07777), 0);
}

// Every concept calculated through its windows gives a report with its title, the project's name,
// a value of every results row and the summary of every bar position.
TEST_F(RelatorioEmPdf, CadaConcepcaoDaSeuRelatorio)
{
    ComLocale l(LocaleVirgula());
    for (const char* tipo : {"0", "1"})
        for (const char* esquema : {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "30", "31", "32", "40",
                 "41", "50", "51", "52"}) {
            const QString codigo = QString::fromLatin1(tipo) + QString::fromLatin1(esquema);
            SCOPED_TRACE(codigo.toStdString());
            CopiaRelatorio(codigo);
            titulos.clear();
            JanelaResultados* r = CalculaConcepcao(codigo);
            ASSERT_NE(r, nullptr);
            Janela<ESTLEGENDA>()->tsESTPROJ->setText(QStringLiteral("Edifício Aurora ") + codigo);
            ImprimeRelatorio();
            const QString titulo = QStringLiteral("Tessarindo - ") + Janela<ESTCONCEP>()->TS_TIPO_TEXTO;
            ASSERT_EQ(titulos, QStringList {titulo});
            const QString texto = TextoDoPdf(pdf);
            EXPECT_TRUE(texto.contains(titulo));
            EXPECT_TRUE(texto.contains(QStringLiteral("Edifício Aurora ") + codigo));
            for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k) {
                const QString valor = r->Texto(Nome("tsRESREAMOMVAL", k, 1));
                EXPECT_FALSE(valor.isEmpty());
                EXPECT_TRUE(texto.contains(valor)) << k;
                for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p) {
                    const QString resumo = UmEspaco(TabelaRelatorio::ResumoPosicao(*r, k, p));
                    EXPECT_TRUE(texto.contains(resumo)) << resumo.toStdString();
                }
            }
            FechaPrograma();
        }
}

// Texts of the Western code page reach the table as its bytes and the PDF as written, the table dated
// the day of the fill; a character outside the code page stops the fill with a message naming the field
// and the character, and no report.
TEST_F(RelatorioEmPdf, TextosDaPaginaDeCodigo)
{
    const QString tabela = CopiaRelatorio(QStringLiteral("020"));
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr);
    ESTLEGENDA* legenda = Janela<ESTLEGENDA>();
    const QString nome = QStringLiteral("Edifício São João – bloco “A” € œ");
    legenda->tsESTPROJ->setText(nome);
    ImprimeRelatorio();
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(LeComShapelib(tabela).linhas.value(0).value(QStringLiteral("PROJ")),
        QByteArray("Edif\xED"
                   "cio S\xE3o Jo\xE3o \x96 bloco \x93"
                   "A\x94 \x80 \x9C"));
    EXPECT_TRUE(TextoDoPdf(pdf).contains(nome)) << TextoDoPdf(pdf).toStdString();

    QFile f(tabela);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    // The header's date of last update is the day of the fill.
    const QDate data(1900 + quint8(antes[1]), quint8(antes[2]), quint8(antes[3]));
    EXPECT_GE(data, QDate::currentDate().addDays(-1));
    EXPECT_LE(data, QDate::currentDate());
    titulos.clear();
    legenda->tsESTRESP->setText(QStringLiteral("Eng. Ωmega"));
    ImprimeRelatorio();
    EXPECT_TRUE(titulos.isEmpty());
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ERRO 3163"));
    EXPECT_TRUE(Roteiro().caixas[0].texto.startsWith(QStringLiteral("O campo Responsável não aceita")))
        << Roteiro().caixas[0].texto.toStdString();
    EXPECT_TRUE(Roteiro().caixas[0].texto.contains(QStringLiteral("\"Ω\""))) << Roteiro().caixas[0].texto.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}

// A support name or a position number with a character outside the code page stops the report with a message that
// names the box as the results window shows it (its value's title or its bars' role, and the tab), in every results
// window alike; the table stays as it was.
TEST_F(RelatorioEmPdf, NomeForaDaPaginaDeCodigoNomeiaACaixa)
{
    struct Caso {
        const char* codigo;
        const char* caixa;
        const char* texto;
        const char* nomeada;
    };
    const Caso casos[] = {
        {"020", "tsRESREAMOMID12", "VΩ2", "nome da viga de \"Reação na Viga Superior\" (1º Lance)"},
        {"020", "tsRESARMN21", "Ω4", "número da posição de \"As Positiva ( Asy + )\" (2º Lance)"},
        {"001", "tsRESREAMOMID11", "V😀", "nome da viga de \"Reação na 1ª Viga Lateral\" (1º Lance)"},
        {"151", "tsRESREAMOMID21", "PΩ", "nome da viga de \"Reação na Viga do Patamar\" (Patamar)"},
        {"151", "tsRESARMN33", "Ω", "número da posição de \"As de Distribuição ( Asx )\" (2º Lance)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        const QString codigo = QString::fromLatin1(c.codigo);
        const QString tabela = CopiaRelatorio(codigo);
        JanelaResultados* r = CalculaConcepcao(codigo);
        ASSERT_NE(r, nullptr);
        auto* caixa = r->findChild<QLineEdit*>(QString::fromLatin1(c.caixa));
        ASSERT_NE(caixa, nullptr);
        caixa->setText(QString::fromUtf8(c.texto));
        const QByteArray antes = LeBytes(tabela);
        titulos.clear();
        Roteiro().caixas.clear();
        ImprimeRelatorio();
        EXPECT_TRUE(titulos.isEmpty());
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ERRO 3163"));
        EXPECT_TRUE(
            Roteiro().caixas[0].texto.startsWith(QStringLiteral("O campo %1 não aceita o texto \"%2\"")
                                                     .arg(QString::fromUtf8(c.nomeada), QString::fromUtf8(c.texto))))
            << Roteiro().caixas[0].texto.toStdString();
        EXPECT_EQ(LeBytes(tabela), antes);
        FechaPrograma();
    }
}

// What every report carries, and only the rows that apply to its concept: no landing rows without a
// landing, no step rows for a ramp, the separation of adjacent flights instead of landing steps, the
// quantities with their total where there are quantities; the date of issue on every page; text with
// "fi" found as written.
TEST_F(RelatorioEmPdf, SoAsLinhasQueSeAplicam)
{
    const QString patamar = QStringLiteral("Comprimento do Patamar");
    const QString degrausNoPatamar = QStringLiteral("Nº de Degraus no Patamar");
    const QString espelho = QStringLiteral("Espelho ( e )");
    const QString piso = QStringLiteral("Piso ( s )");
    const QString degraus = QStringLiteral("Nº de Degraus");
    const QString separacao = QStringLiteral("Separação entre os Lances");
    const QString consumo = QStringLiteral("Consumo de Materiais");
    struct Caso {
        const char* codigo;
        QStringList com, sem;
    };
    const Caso casos[] = {
        {"000", {espelho, piso, degraus}, {patamar, degrausNoPatamar, separacao, consumo}},
        {"100", {}, {espelho, piso, degraus, patamar, separacao, consumo}},
        {"013", {patamar, degrausNoPatamar, espelho}, {separacao, consumo}},
        {"113", {patamar}, {espelho, piso, degraus, separacao}},
        {"020", {patamar, degrausNoPatamar, consumo}, {separacao}},
        {"120", {patamar, consumo}, {espelho, piso, degraus, separacao}},
        {"050", {separacao, patamar, espelho}, {degrausNoPatamar, consumo}},
        {"151", {separacao, patamar}, {degraus, espelho}},
    };
    ComLocale l(LocaleVirgula());
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (const Caso& c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        SCOPED_TRACE(c.codigo);
        CopiaRelatorio(codigo);
        JanelaResultados* r = CalculaConcepcao(codigo);
        ASSERT_NE(r, nullptr);
        ImprimeRelatorio();
        const QStringList paginas = TextoBrutoDoPdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        const QString texto = UmEspaco(paginas.join(QLatin1Char(' ')));
        for (const QString& t : c.com)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString();
        for (const QString& t : c.sem)
            EXPECT_FALSE(texto.contains(t)) << t.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Coeficiente")));
        for (int i = 0; i < paginas.size(); ++i)
            EXPECT_TRUE(paginas[i].contains(QStringLiteral("Emitido em ") + hoje)) << i;
        if (c.com.contains(consumo)) {
            // The total under the flights, as the quantities tab adds them.
            const QString total
                = QStringLiteral("Total %1 %2 %3")
                      .arg(r->Texto(QStringLiteral("tsLANCONFETOT")), r->Texto(QStringLiteral("tsLANCONCONTOT")),
                          r->Texto(QStringLiteral("tsLANCONFORTOT")));
            EXPECT_TRUE(UmEspaco(TextoBrutoDoPdf(pdf, true)).contains(total)) << total.toStdString();
        }
        FechaPrograma();
    }
}

// The report of the L stair: made only with its results window shown; a failed fill or a
// missing template gives a message and no report.
TEST_F(RelatorioEmPdf, SoComAJanelaDeResultadosMostrada)
{
    const QString tabela = CopiaRelatorio(QStringLiteral("020"));
    const QByteArray fornecida = LeBytes(tabela);
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    MDIMAIN* m = Janela<MDIMAIN>();

    // Hidden: nothing is written, nothing said.
    m->OcultaFilha(r);
    Janela<ESTLEGENDA>()->tsESTPROJ->setText(QStringLiteral("Oculto"));
    ImprimeRelatorio();
    EXPECT_EQ(LeBytes(tabela), fornecida);
    EXPECT_TRUE(titulos.isEmpty());
    EXPECT_TRUE(Roteiro().caixas.empty());

    m->MostraFilha(r);
    ImprimeRelatorio();
    EXPECT_EQ(titulos, QStringList {QStringLiteral("Tessarindo - Escada em L com 4 (quatro) vigas de apoio")});
    EXPECT_TRUE(Roteiro().caixas.empty());

    struct Caso {
        const char* falta;
        const char* titulo;
        const char* texto;
    };
    const Caso casos[] = {
        {"RPT020.dbf", "ERRO 3024", "RPT020.dbf"},
        {"EST020.rpt", "ATENÇÃO!", "EST020.rpt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.falta);
        CopiaRelatorio(QStringLiteral("020"));
        QFile::remove(QDir(DiretorioPrograma()).filePath(QString::fromLatin1(c.falta)));
        titulos.clear();
        Roteiro().caixas.clear();
        ImprimeRelatorio();
        EXPECT_TRUE(titulos.isEmpty());
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Critico);
        EXPECT_EQ(Roteiro().caixas[0].titulo, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(Roteiro().caixas[0].texto.contains(QString::fromLatin1(c.texto)));
    }
}

// Another copy of the program, in the same program folder, fills the report table of the same concept while this copy
// makes its report: the report shows the row this copy's table was filled with.
TEST_F(RelatorioEmPdf, RelatorioMostraALinhaDestaCopia)
{
    ComLocale l(LocaleVirgula());
    const QString codigo = QStringLiteral("020");
    const QString tabela = CopiaRelatorio(codigo);
    ASSERT_NE(CalculaConcepcao(codigo), nullptr);
    Janela<ESTLEGENDA>()->tsESTPROJ->setText(QStringLiteral("Obra desta cópia"));
    TabelaRelatorio::Dados outra = DadosDeExemplo();
    outra.PROJ = QStringLiteral("Obra da outra cópia");
    bool feita = false;
    EnsaioDeFuncoes ensaio;
    // As the report's template is looked at, once this copy's table is in place.
    ensaio.AoOlhar([&](const QString& caminho) {
        if (feita || !caminho.endsWith(QStringLiteral("EST020.rpt")))
            return;
        feita = true;
        EXPECT_EQ(
            TabelaRelatorio::Grava(tabela, TabelaRelatorio::MontaLinha(codigo, outra, FolhaDe(codigo))).Numero, 0);
    });
    ImprimeRelatorio();
    ASSERT_TRUE(feita);
    ASSERT_EQ(titulos.size(), 1);
    const QString texto = TextoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Obra desta cópia")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Obra da outra cópia")));
}

// The results window's print button and the toolbar's when armed, and the print menu item.
TEST_F(RelatorioEmPdf, TresChamadas)
{
    CopiaRelatorio(QStringLiteral("020"));
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    MDIMAIN* m = Janela<MDIMAIN>();
    for (BotaoImagem* b : {r->ButtonResPrint, m->buttontoolprint}) {
        SCOPED_TRACE(b->objectName().toStdString());
        titulos.clear();
        EstadoBotao(b, QStringLiteral("WAIT"));
        emit b->Click();
        EXPECT_TRUE(titulos.isEmpty());
        EstadoBotao(b, QStringLiteral("NEXT"));
        emit b->Click();
        EXPECT_EQ(titulos.size(), 1);
    }
    titulos.clear();
    m->PRINTPRJ->trigger();
    EXPECT_EQ(titulos.size(), 1);
}

} // namespace
