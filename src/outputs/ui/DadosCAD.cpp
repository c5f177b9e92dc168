#include "outputs/ui/DadosCAD.h"

#include "controls/NumberBox.h"
#include "controls/ui/JanelaPrincipal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "model/ModuleVAR.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/ArquivoDetalhamento.h"
#include "outputs/GravaLinhas.h"
#include "outputs/TextoDasBarras.h"
#include "outputs/ui/EnviaComandoCAD.h"
#include "outputs/ui/JanelaResultados.h"
#include "outputs/ui/TOOLBAR.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"
#include "settings/TS_Cfg.h"

#include <QComboBox>
#include <QDir>
#include <QFileDevice>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The exchange file's lines as the windows hold them now, in `l`; or why there are none.
ResultadoArquivo monta(ArquivoDetalhamento::Linhas& l)
{
    const QString codigo = ModeloEscada.CodigoConcepcao;
    // Only the results of the last calculation on screen are drawn, and only while they may be handed in.
    const JanelaResultados* janela = ResultadosDoCalculo::Entregaveis();
    if (!janela)
        return {
            qint16(QFileDevice::ReadError), QStringLiteral("Não há resultados calculados para detalhar."), QString()};
    ESTGEOMET* geometria = Janela<ESTGEOMET>();
    // Results are shown only while the settings a calculation reads are those they were computed with; the
    // beams' width for the drawing is the one in force now.
    const TParametrosCalculo& p = ParametrosCalculo;
    const auto item = [](const char* lista, bool primeiro) {
        return TS_Cfg::Procura(QString::fromLatin1(lista))->itens.value(primeiro ? 0 : 1);
    };
    const QHash<QString, QString> doCalculo = {
        {QStringLiteral("tsCFGCONCFCK"), NumberBox::TextoDoNumero(p.Fck)},
        {QStringLiteral("tsCFGTIPOACO"), item("tsCFGTIPOACO", p.AcoCA50)},
        {QStringLiteral("tsCFGBITOUNID"), item("tsCFGBITOUNID", p.BitolaMm)},
        {QStringLiteral("tsCFGCOBMIN"), NumberBox::TextoDoNumero(p.Cobertura)},
        {QStringLiteral("tsCFGBASVIGDES"), NumberBox::TextoDoNumero(TS_Cfg::Vigente("tsCFGBASVIGDES"))},
    };
    auto campo = [&](const QString& nome) -> std::optional<QString> {
        if (const auto c = doCalculo.constFind(nome); c != doCalculo.constEnd())
            return *c;
        if (janela->findChild<QWidget*>(nome))
            return janela->Texto(nome);
        if (auto* caixa = geometria->findChild<QLineEdit*>(nome))
            return caixa->text();
        if (auto* lista = geometria->findChild<QComboBox*>(nome))
            return lista->currentText();
        return std::nullopt;
    };
    const int degraus = geometria->tsGEONDP[0]->isChecked() ? 0 : geometria->tsGEONDP[1]->isChecked() ? 1 : 2;
    l = ArquivoDetalhamento::Monta(codigo, degraus, campo);
    if (!l.campoAusente.isEmpty())
        return {qint16(QFileDevice::ReadError),
            QStringLiteral("Campo não encontrado: ") + l.campoAusente + QLatin1Char('.'), QString()};
    return {};
}

ResultadoArquivo escreve(const QString& caminho)
{
    ArquivoDetalhamento::Linhas l;
    if (const ResultadoArquivo r = monta(l); r.Numero != 0)
        return r;
    // A refused line is named by its box as the engineer knows it.
    QStringList caixas;
    for (const QString& campo : l.campos)
        caixas << TextoDasBarras::Caixa(ModeloEscada.CodigoConcepcao, campo);
    return GravaLinhas(caminho, l.linhas, caixas);
}

} // namespace

QString CaminhoDadosCAD()
{
    return QDir(DiretorioPrograma()).filePath(QStringLiteral("ts_det.ent"));
}

bool DadosCADEmDia()
{
    ArquivoDetalhamento::Linhas l;
    return monta(l).Numero == 0 && TemAsLinhas(CaminhoDadosCAD(), l.linhas);
}

ResultadoArquivo GeraDadosCAD(const QString& caminho)
{
    const ResultadoArquivo r = escreve(caminho);
    if (r.Numero != 0) {
        Mensagens::Atual().Critica(QStringLiteral("ERRO ") + QString::number(r.Numero), r.Descricao);
        return r;
    }
    // The file is complete and closed: the platform reads it when the command runs.
    EnviaComandoCAD(0);
    QWidget* m = JanelaPrincipal::Atual().Widget();
    m->setWindowState(m->windowState() | Qt::WindowMinimized);
    Janela<TOOLBAR>()->Mostra();
    return r;
}
