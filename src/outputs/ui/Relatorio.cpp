#include "outputs/ui/Relatorio.h"

#include "controls/ui/JanelaPrincipal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/Associacoes.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ModeloRelatorio.h"
#include "outputs/TabelaRelatorio.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTextDocument>

namespace {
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
    d.JDESC = TS_OBJ::Carregamentos.JDESC;
    d.KDESC = TS_OBJ::Carregamentos.KDESC;
    d.LDESC = TS_OBJ::Carregamentos.LDESC;
    d.IC = texto(c.CGAIC);
    d.JC = texto(c.CGAJC);
    d.KC = texto(c.CGAKC);
    d.LC = texto(c.CGALC);
    d.CT = texto(c.CGACT);
    return d;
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

ResultadoArquivo PreencheTabelaRelatorio(const QString& codigo)
{
    const QString tabela = arquivo("RPT", codigo, ".dbf");
    const JanelaResultados* resultados = FormResultados(codigo);
    // A code without a scheme has no table either: opening it reports so.
    if (!resultados)
        return TabelaRelatorio::Grava(tabela, {});
    return TabelaRelatorio::Grava(tabela, TabelaRelatorio::MontaLinha(codigo, dados(codigo), *resultados));
}

void ImprimeRelatorio()
{
    const QString codigo = ModeloEscada.CodigoConcepcao;
    JanelaPrincipal& principal = JanelaPrincipal::Atual();
    principal.CalcConsumo(codigo);
    const ResultadoArquivo r = PreencheTabelaRelatorio(codigo);
    const JanelaResultados* resultados = FormResultadosCarregada(codigo);
    if (!resultados || !principal.FilhaMostrada(resultados))
        return;
    if (r.Numero != 0) {
        Mensagens::Atual().Critica(QStringLiteral("ERRO ") + QString::number(r.Numero), r.Descricao);
        return;
    }
    const QString titulo = QStringLiteral("Tessarindo - ") + resultados->windowTitle();
    if (std::unique_ptr<QTextDocument> documento = Relatorio::Documento(codigo, titulo))
        apresentacao()(titulo, *documento);
}

namespace Relatorio {

void DefineApresentacao(Apresentacao a)
{
    apresentacao() = a ? std::move(a) : preVisualiza;
}

std::unique_ptr<QTextDocument> Documento(const QString& codigo, const QString& titulo)
{
    const QString caminho = arquivo("EST", codigo, ".rpt");
    QFile modelo(caminho);
    if (!modelo.open(QIODevice::ReadOnly)) {
        Mensagens::Atual().Critica(
            QStringLiteral("ATENÇÃO!"), QStringLiteral("Não foi possível ler o modelo do relatório:\n") + caminho);
        return nullptr;
    }
    QMap<QString, QString> valores;
    const ResultadoArquivo r = TabelaRelatorio::Le(arquivo("RPT", codigo, ".dbf"), valores);
    if (r.Numero != 0) {
        Mensagens::Atual().Critica(QStringLiteral("ERRO ") + QString::number(r.Numero), r.Descricao);
        return nullptr;
    }
    valores.insert(QStringLiteral("TITULO"), titulo);
    auto documento = std::make_unique<QTextDocument>();
    documento->setMetaInformation(QTextDocument::DocumentTitle, titulo);
    documento->setHtml(ModeloRelatorio::Preenche(QString::fromUtf8(modelo.readAll()), valores));
    return documento;
}

void Imprime(QTextDocument& documento, QPrinter& impressora)
{
    documento.print(&impressora);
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
