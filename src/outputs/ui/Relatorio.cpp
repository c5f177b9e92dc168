#include "outputs/ui/Relatorio.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/Trecho.h"
#include "controls/ui/JanelaPrincipal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "model/ModuleVAR.h"
#include "model/PaginaCodigo.h"
#include "model/TS_OBJ.h"
#include "model/ui/Associacoes.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/Consumo.h"
#include "outputs/ModeloRelatorio.h"
#include "outputs/TabelaRelatorio.h"
#include "outputs/TextoDasBarras.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>
#include <vector>

namespace {
// Page margins, mm: sides, top, and the foot that takes the issue date and the page number.
constexpr double Lado = 18, Topo = 15, Pe = 18;
// The document's own record of the day it was made.
constexpr const char* Emissao = "emissao";

// Where a page may be made to begin: a heading or a table.
struct Inicio {
    QTextBlock titulo;
    QTextFrame* tabela = nullptr;
};

// Headings with the tables under them.
struct Grupo {
    Inicio inicio;
    std::vector<QTextFrame*> tabelas;
};

// Makes a page begin at the element; false when one already does.
bool quebraAntes(const Inicio& i)
{
    if (i.tabela) {
        QTextFrameFormat f = i.tabela->frameFormat();
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            return false;
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        i.tabela->setFrameFormat(f);
        return true;
    }
    QTextBlockFormat f = i.titulo.blockFormat();
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        return false;
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(i.titulo).setBlockFormat(f);
    return true;
}

// A group split over pages starts a page when it fits on one; a taller one keeps each of its tables whole
// where it fits, and its headings with its first table. True when a page break was added.
bool ajusta(const QAbstractTextDocumentLayout& layout, double altura, const Grupo& g)
{
    const auto pagina = [altura](double y) { return int(std::floor(y / altura)); };
    const double inicio = g.inicio.tabela ? layout.frameBoundingRect(g.inicio.tabela).top()
                                          : layout.blockBoundingRect(g.inicio.titulo).top();
    const double fim = layout.frameBoundingRect(g.tabelas.back()).bottom();
    if (pagina(inicio) == pagina(fim - 1))
        return false;
    if (fim - inicio <= altura)
        return quebraAntes(g.inicio);
    for (std::size_t n = 0; n < g.tabelas.size(); ++n) {
        const QRectF r = layout.frameBoundingRect(g.tabelas[n]);
        const double de = n == 0 ? inicio : r.top();
        const bool partida = pagina(de) != pagina(r.bottom() - 1);
        if (partida && (r.bottom() - de <= altura || pagina(de) != pagina(r.top()))
            && quebraAntes(n == 0 ? g.inicio : Inicio {QTextBlock(), g.tabelas[n]}))
            return true;
    }
    return false;
}

QString arquivo(const char* prefixo, const QString& codigo, const char* extensao)
{
    return QDir(DiretorioPrograma()).filePath(QString::fromLatin1(prefixo) + codigo + QString::fromLatin1(extensao));
}

QString texto(const QLineEdit* caixa)
{
    return caixa ? caixa->text() : QString();
}

// The step windows' boxes, through the references bound for the code.
TabelaRelatorio::Dados dados(const QString& codigo)
{
    TS_OBJ::AssociaControlesDados(codigo);
    const TControlesDados& c = TS_OBJ::ControlesDados;
    TabelaRelatorio::Dados d;
    d.TIPO = Janela<ESTCONCEP>()->TS_TIPO_TEXTO;
    d.PROJ = texto(c.ESTPROJ);
    d.CLI = texto(c.ESTCLI);
    d.END = texto(c.ESTEND);
    d.RESP = texto(c.ESTRESP);
    d.OBS = Janela<ESTLEGENDA>()->Observacoes();
    d.LVT = texto(c.GEOLVT);
    d.LX = texto(c.GEOLX);
    d.H = texto(c.GEOH);
    d.SL = texto(c.GEOSL);
    QRadioButton* const* ndp = Janela<ESTGEOMET>()->tsGEONDP;
    d.NDP = ndp[0]->isChecked() ? 0 : ndp[1]->isChecked() ? 1 : 2;
    for (int i = 1; i <= 4; ++i)
        d.colunas[i] = {texto(c.GEODEFGEOLY[i]), texto(c.GEOCALE[i]), texto(c.GEOCALS[i]), texto(c.GEOCALN[i]),
            texto(c.GEOCALLV[i]), texto(c.GEOCALLH[i]), texto(c.GEOCALLP[i]), texto(c.GEOCALHM[i]),
            texto(c.GEOCALALFA[i])};
    d.I = texto(c.CGAI);
    d.J = texto(c.CGAJ);
    d.K = texto(c.CGAK);
    d.L = texto(c.CGAL);
    d.JDESC = TS_OBJ::Carregamentos.JDESC.left(TS_OBJ::TamanhoDescricao);
    d.KDESC = TS_OBJ::Carregamentos.KDESC.left(TS_OBJ::TamanhoDescricao);
    d.LDESC = TS_OBJ::Carregamentos.LDESC.left(TS_OBJ::TamanhoDescricao);
    d.IC = texto(c.CGAIC);
    d.JC = texto(c.CGAJC);
    d.KC = texto(c.CGAKC);
    d.LC = texto(c.CGALC);
    d.CT = texto(c.CGACT);
    return d;
}

// The support names and position numbers go into the table's fields by other names: a character the table cannot
// hold is refused naming the box it was typed into.
ResultadoArquivo recusaNomes(const QString& codigo, const JanelaResultados& janela)
{
    const QMap<QString, QString> nomes = janela.NomesDigitados();
    for (auto n = nomes.cbegin(); n != nomes.cend(); ++n)
        if (const QString fora = PaginaCodigo::Codifica(n.value()).fora; !fora.isEmpty())
            return {PaginaCodigo::ErroCaractere,
                PaginaCodigo::Recusa(TextoDasBarras::Caixa(codigo, n.key()), n.value(), fora), QString()};
    return {};
}

void prepara(QPrinter& impressora, const QString& titulo)
{
    impressora.setDocName(titulo);
    impressora.setCreator(QStringLiteral("Tessarindo"));
    // The document keeps its own margins.
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

void preVisualiza(const QString& titulo, QTextDocument& documento)
{
    QPrinter impressora(QPrinter::HighResolution);
    prepara(impressora, titulo);
    QWidget* principal = JanelaPrincipal::Atual().Widget();
    QPrintPreviewDialog dialogo(&impressora, principal);
    dialogo.setWindowTitle(titulo);
    dialogo.resize(principal->size() * 9 / 10);
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
        [&documento](QPrinter* p) { Relatorio::Imprime(documento, *p); });
    dialogo.exec();
}

Relatorio::Apresentacao& apresentacao()
{
    static Relatorio::Apresentacao a = preVisualiza;
    return a;
}
} // namespace

ResultadoArquivo PreencheTabelaRelatorio(
    const QString& codigo, const FolhaResultados& resultados, QMap<QString, QString>& tabela)
{
    return TabelaRelatorio::Grava(
        arquivo("RPT", codigo, ".dbf"), TabelaRelatorio::MontaLinha(codigo, dados(codigo), resultados), tabela);
}

void ImprimeRelatorio()
{
    // A table filled from anything but the results on screen, all of them accepted, would be a report of
    // something not calculated or not allowed.
    JanelaResultados* janela = ResultadosDoCalculo::Entregaveis();
    if (!janela)
        return;
    const QString codigo = ModeloEscada.CodigoConcepcao;
    Consumo::CalcConsumo(*janela, codigo);
    ResultadoArquivo r = recusaNomes(codigo, *janela);
    QMap<QString, QString> tabela;
    if (r.Numero == 0)
        r = PreencheTabelaRelatorio(codigo, *janela, tabela);
    if (r.Numero != 0) {
        Mensagens::Atual().Critica(QStringLiteral("ERRO ") + QString::number(r.Numero), r.Descricao);
        return;
    }
    const QString titulo = QStringLiteral("Tessarindo - ") + janela->windowTitle();
    if (std::unique_ptr<QTextDocument> documento = Relatorio::Documento(codigo, titulo, tabela))
        apresentacao()(titulo, *documento);
}

namespace Relatorio {

void DefineApresentacao(Apresentacao a)
{
    apresentacao() = a ? std::move(a) : preVisualiza;
}

std::unique_ptr<QTextDocument> Documento(const QString& codigo, const QString& titulo, QMap<QString, QString> valores)
{
    const QString caminho = arquivo("EST", codigo, ".rpt");
    // Read where the look finds it: another user's link at its name in a shared folder is not followed.
    QByteArray modelo;
    if (const QString f = ArquivoDestino::Destino(caminho).Le(modelo); !f.isEmpty()) {
        Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
            QStringLiteral("Não foi possível ler o modelo do relatório:\n") + TrechoDoCaminho(caminho)
                + QStringLiteral("\n") + f);
        return nullptr;
    }
    valores.insert(QStringLiteral("TITULO"), titulo);
    auto documento = std::make_unique<QTextDocument>();
    documento->setMetaInformation(QTextDocument::DocumentTitle, titulo);
    documento->setProperty(Emissao, QDate::currentDate());
    // One glyph per letter, no ligatures: the PDF's text is searched and copied as written.
    QFont fonte(QStringLiteral("DejaVu Sans"), 8);
    fonte.setStyleStrategy(QFont::PreferNoShaping);
    documento->setDefaultFont(fonte);
    valores.insert(Consumo::Totais(valores));
    documento->setHtml(ModeloRelatorio::Preenche(QString::fromUtf8(modelo), valores));
    return documento;
}

void Imprime(const QTextDocument& documento, QPrinter& impressora)
{
    // Laid out on a copy, in the printer's own units, so each printer gets its own page breaks.
    const std::unique_ptr<QTextDocument> copia(documento.clone());
    QAbstractTextDocumentLayout* layout = copia->documentLayout();
    layout->setPaintDevice(&impressora);
    const double mmX = impressora.logicalDpiX() / 25.4, mmY = impressora.logicalDpiY() / 25.4;
    const QRectF corpo(
        Lado * mmX, Topo * mmY, impressora.width() - 2 * Lado * mmX, impressora.height() - (Topo + Pe) * mmY);
    // A paper smaller than the margins: Qt's own layout of the document.
    if (corpo.width() < 10 * mmX || corpo.height() < 10 * mmY) {
        documento.print(&impressora);
        return;
    }
    QTextFrameFormat raiz = copia->rootFrame()->frameFormat();
    raiz.setMargin(0);
    copia->rootFrame()->setFrameFormat(raiz);
    copia->setPageSize(corpo.size());
    MantemTabelasInteiras(*copia);

    QDate emissao = documento.property(Emissao).toDate();
    if (!emissao.isValid())
        emissao = QDate::currentDate();
    const QString data = QStringLiteral("Emitido em ") + emissao.toString(QStringLiteral("dd/MM/yyyy"));
    const int paginas = copia->pageCount();
    QPainter p(&impressora);
    QFont fonteDoPe = copia->defaultFont();
    fonteDoPe.setPointSizeF(7.5);
    for (int i = 0; i < paginas; ++i) {
        if (i > 0)
            impressora.newPage();
        p.save();
        p.translate(corpo.left(), corpo.top() - i * corpo.height());
        // The page's band of the document; the sides stay open for the tables' outer borders.
        const QRectF vista(-corpo.left(), i * corpo.height(), impressora.width(), corpo.height());
        p.setClipRect(vista);
        QAbstractTextDocumentLayout::PaintContext contexto;
        contexto.clip = vista;
        contexto.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&p, contexto);
        p.restore();

        p.setFont(fonteDoPe);
        p.setPen(QColor(80, 80, 80));
        const QRectF pe(corpo.left(), corpo.bottom() + 6 * mmY, corpo.width(), 6 * mmY);
        p.drawLine(QPointF(pe.left(), pe.top()), QPointF(pe.right(), pe.top()));
        p.drawText(pe, Qt::AlignLeft | Qt::AlignVCenter, data);
        p.drawText(pe, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas));
    }
}

void MantemTabelasInteiras(QTextDocument& documento)
{
    const QAbstractTextDocumentLayout& layout = *documento.documentLayout();
    const double altura = documento.pageSize().height();
    // Each change only pushes what follows down a page, and is made once per heading or table.
    for (bool mudou = true; mudou;) {
        mudou = false;
        documento.pageCount();
        Grupo g;
        const auto fecha = [&] {
            if (!g.tabelas.empty())
                mudou = ajusta(layout, altura, g);
            g = Grupo();
        };
        for (QTextFrame::iterator i = documento.rootFrame()->begin(); !i.atEnd() && !mudou; ++i) {
            if (QTextFrame* tabela = i.currentFrame()) {
                if (!g.inicio.titulo.isValid() && !g.inicio.tabela)
                    g.inicio.tabela = tabela;
                g.tabelas.push_back(tabela);
                continue;
            }
            const QTextBlock b = i.currentBlock();
            if (b.blockFormat().headingLevel() > 0) {
                if (!g.tabelas.empty())
                    fecha();
                // Headings one after another begin their group at the first.
                if (!mudou && !g.inicio.titulo.isValid())
                    g.inicio.titulo = b;
            } else if (!b.text().trimmed().isEmpty()) {
                fecha();
            }
        }
        if (!mudou)
            fecha();
    }
}

bool GravaPdf(QTextDocument& documento, const QString& titulo, const QString& caminho)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho);
    prepara(impressora, titulo);
    Imprime(documento, impressora);
    return impressora.printerState() != QPrinter::Error && QFile::exists(caminho);
}

} // namespace Relatorio
