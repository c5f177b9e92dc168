#include "outputs/ui/Relatorio.h"

#include "comum/Ambiente.h"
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
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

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

// The PDF's text, pages parted by form feeds.
QString TextoBrutoDoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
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

// However long the texts above it, the title of the quantities is never left alone at the foot of a page.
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
        ASSERT_EQ(TabelaRelatorio::Grava(tabela, linha).Numero, 0);
        const std::unique_ptr<QTextDocument> documento = ::Relatorio::Documento(codigo, QStringLiteral("T"));
        ASSERT_TRUE(documento && ::Relatorio::GravaPdf(*documento, QStringLiteral("T"), pdf));
        const QStringList paginas = TextoBrutoDoPdf(pdf).split(QLatin1Char('\f'));
        titulo = pagina(paginas, QStringLiteral("Consumo de Materiais"));
        ASSERT_GE(titulo, 0);
        EXPECT_EQ(titulo, pagina(paginas, QStringLiteral("987,65")));
    }
    EXPECT_EQ(titulo, 1);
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
            Descarrega<MDIMAIN>();
            Janelas::DescarregaTodas();
        }
}

// The report of the L stair: shown only with its results window shown; a failed fill or a
// missing template gives a message and no report.
TEST_F(RelatorioEmPdf, SoComAJanelaDeResultadosMostrada)
{
    const QString tabela = CopiaRelatorio(QStringLiteral("020"));
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    MDIMAIN* m = Janela<MDIMAIN>();

    // Hidden: the table is refilled all the same.
    m->OcultaFilha(r);
    Janela<ESTLEGENDA>()->tsESTPROJ->setText(QStringLiteral("Oculto"));
    ImprimeRelatorio();
    EXPECT_EQ(LeComShapelib(tabela).linhas.value(0).value(QStringLiteral("PROJ")), QByteArray("Oculto"));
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
