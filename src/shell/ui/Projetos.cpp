#include "shell/ui/Projetos.h"

#include "arquivos/ArquivoConhecido.h"
#include "arquivos/ArquivoDestino.h"
#include "arquivos/BancoDeTrabalho.h"
#include "arquivos/Trecho.h"
#include "model/ArquivoProjeto.h"
#include "model/CamposLegenda.h"
#include "model/Etapas.h"
#include "model/ModuleVAR.h"
#include "model/ProjetosRecentes.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/UltimoCalculo.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/EsquemasResultados.h"
#include "outputs/TextoDasBarras.h"
#include "platform/DialogoArquivo.h"
#include "platform/Mensagens.h"
#include "settings/TS_Cfg.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/ReproduzProjeto.h"
#include "shell/ui/TS_Buttons.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace Projetos {
namespace {

QString arquivo;
// The file at that name as this program last opened or saved it.
ArquivoConhecido::Conhecido conhecido;
// What the project held when it was last saved or opened, as its file keeps it, and the bars that calculation held,
// kept or not; empty while it has no file. Changed since, when the thicker slab taken at Open's calculation changed it,
// or when the engineer declined to let Save replace the file found at its name (another's, or changed): the project is
// then in no file, and the record still says what its file kept.
struct {
    Etapas::Conteudo dados;
    QByteArray calculadas;
    bool mudado = false;
} guardado;

const QString Filtro = QStringLiteral("Projetos do Tessarindo (*.dts)");

// The width of a recent project's item, in characters.
constexpr int LarguraRecente = 70;

// The main window's own caption, before any file name was added to it.
QString legendaPrincipal(MDIMAIN* m)
{
    static const QString legenda = m->windowTitle();
    return legenda;
}

void mostraArquivo()
{
    MDIMAIN* m = Janela<MDIMAIN>();
    const QString legenda = legendaPrincipal(m);
    m->setWindowTitle(arquivo.isEmpty() ? legenda : legenda + QStringLiteral(" - ") + QFileInfo(arquivo).fileName());
}

void atencao(const QString& texto, const ResultadoArquivo& r)
{
    Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"), texto + QChar(13) + r.Descricao);
}

// What the recent list has said in this session: a list the settings file cannot take would say it again at
// every reading.
QSet<QString> ditosDosRecentes;

// The recent projects as read or stored; the entries left out are told, and so is a failure to store the list,
// each once in the session.
QStringList recentes(const ProjetosRecentes::Lista& l)
{
    if (!l.aviso.isEmpty() && !ditosDosRecentes.contains(l.aviso)) {
        ditosDosRecentes.insert(l.aviso);
        Mensagens::Atual().Mostra(Mensagens::Icone::Exclamacao, QStringLiteral("ATENÇÃO!"), l.aviso);
    }
    const QString falha = QStringLiteral("Não foi possível gravar a lista de projetos recentes em ")
        + TrechoDoCaminho(l.erro.Arquivo) + QStringLiteral(".");
    if (l.erro.Numero != 0 && !ditosDosRecentes.contains(falha)) {
        ditosDosRecentes.insert(falha);
        atencao(falha, l.erro);
    }
    return l.caminhos;
}

void mostraRecentes(const QStringList& recentes)
{
    MDIMAIN* m = Janela<MDIMAIN>();
    // A long path keeps its start and its end, so the menu stays within the window; the whole path is the
    // item's tip.
    const QFontMetrics letras(QApplication::font("QMenu"));
    for (int i = 0; i < ProjetosRecentes::Quantidade; ++i) {
        QAction* a = m->LASTPRJ[i];
        a->setVisible(i < recentes.size());
        a->setData(i < recentes.size() ? recentes[i] : QString());
        const QString caminho = i < recentes.size() ? QDir::toNativeSeparators(recentes[i]) : QString();
        a->setToolTip(caminho);
        if (i < recentes.size())
            a->setText(QStringLiteral("&%1 - %2")
                           .arg(i + 1)
                           .arg(letras.elidedText(caminho, Qt::ElideMiddle, letras.averageCharWidth() * LarguraRecente)
                                    .replace(QLatin1Char('&'), QLatin1String("&&"))));
    }
    m->L3->setVisible(!recentes.isEmpty());
}

void lembra(const QString& caminho, const ArquivoConhecido::Conhecido& lido)
{
    arquivo = QFileInfo(caminho).absoluteFilePath();
    conhecido = lido;
    guardado = {Etapas::DoProjeto(), Etapas::ResumoDasBarras(UltimoCalculo::Registradas())};
    Etapas::Guardado();
    mostraArquivo();
    mostraRecentes(recentes(ProjetosRecentes::Acrescenta(arquivo)));
}

// Where Open and Save As start: the project's file, else the folder of the last project, else home.
QString inicial()
{
    if (!arquivo.isEmpty())
        return arquivo;
    const QStringList lista = recentes(ProjetosRecentes::Le());
    return lista.isEmpty() ? QDir::homePath() : QFileInfo(lista.first()).absolutePath();
}

// Without a file, the values the windows start with are no work: the title block's texts, the thickness and
// first riser the settings give, no separation and no landing steps.
bool soValoresIniciais()
{
    QSqlQuery q(TS_Files::BancoProjeto);
    if (!q.exec(QStringLiteral(
            "SELECT 1 FROM tsLAN UNION ALL SELECT 1 FROM tsREAMOM UNION ALL SELECT 1 FROM tsARM LIMIT 1"))
        || q.next() || !q.exec(QStringLiteral("SELECT * FROM tsEST")))
        return false;
    QMap<QString, QVariant> iniciais {{QStringLiteral("tsESTH"), TS_Cfg::Vigente("tsCFGALTMIN")},
        {QStringLiteral("tsESTE"), TS_Cfg::Vigente("tsCFGESPELINI")}, {QStringLiteral("tsESTSL"), 0.0},
        {QStringLiteral("tsESTNDP"), 0.0}};
    for (const CampoLegenda& l : CamposLegenda)
        iniciais.insert(QString::fromLatin1(l.texto.nome), QString::fromUtf8(l.inicial));
    while (q.next())
        for (int i = 0; i < q.record().count(); ++i) {
            const QString campo = q.record().fieldName(i);
            const QVariant v = q.value(i);
            if (v.isNull() || campo == QLatin1String("tsESTCOD"))
                continue;
            const QVariant inicial = iniciais.value(campo);
            if (inicial.isNull()
                || (inicial.typeId() == QMetaType::QString ? v.toString() != inicial.toString()
                                                           : v.toDouble() != inicial.toDouble()))
                return false;
        }
    return !q.lastError().isValid();
}

// Whether closing the project would lose work: a value the database refused, changes since its file was
// written or read, or, without a file, any value the engineer gave.
bool alterado()
{
    if (!TS_Files::BancoProjeto.isOpen())
        return false;
    if (TS_OBJ::HaCamposRecusados(ModeloEscada.CodigoConcepcao))
        return true;
    if (arquivo.isEmpty())
        return !soValoresIniciais();
    const Etapas::Conteudo agora = Etapas::DoProjeto();
    if (guardado.mudado || agora.resto != guardado.dados.resto)
        return true;
    for (Etapas::Parte p : Etapas::Partes) {
        // While the results no longer answer the data no Save keeps their bars: only bars changed since the file was
        // written or read are work to lose, and they come back when the data answer them again.
        const bool calculadas = p == Etapas::Parte::Barras && !UltimoCalculo::Vale();
        const QByteArray parte = calculadas ? Etapas::ResumoDasBarras(UltimoCalculo::Registradas()) : agora[p];
        // What an X discarded, the file still keeps: no work lost.
        if (parte != (calculadas ? guardado.calculadas : guardado.dados[p])
            && !(Etapas::Descartada(p) && Etapas::Vazia(parte)))
            return true;
    }
    return false;
}

// A value the working database could not store would be missing from the file: the save waits until
// it is stored.
bool faltamValores()
{
    if (!TS_OBJ::HaCamposRecusados(ModeloEscada.CodigoConcepcao))
        return false;
    Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
        QStringLiteral("O projeto não foi salvo: ") + TS_Buttons::ValoresNaoGuardados + QStringLiteral("."));
    return true;
}

// A position as the file names it: by the number the project database keeps for it, else the one its box starts
// with.
QString posicao(const QMap<QString, QString>& numeros, const ArquivoProjeto::Arranjo& a)
{
    const QString& codigo = ModeloEscada.CodigoConcepcao;
    return TextoDasBarras::Posicao(codigo, a.linha,
        numeros.value(QStringLiteral("tsRESARMN%1%2").arg(a.linha).arg(a.posicao),
            QString::number(EsquemasResultados::NumeroDaPosicao(codigo, a.linha, a.posicao))));
}

// A Save's message on the bars it could not keep: what happened, then one line per position, as the program's other
// messages break their lines.
void avisa(const QString& texto, const QStringList& linhas, const QString& fim = QString())
{
    if (linhas.isEmpty())
        return;
    QStringList partes = QStringList {texto} + linhas;
    if (!fim.isEmpty())
        partes << fim;
    Mensagens::Atual().Mostra(Mensagens::Icone::Exclamacao, QStringLiteral("ATENÇÃO!"), partes.join(QChar(13)));
}

// A Save while the results window shows a refused count or spacing: the file keeps, of those positions, the bars
// last accepted whole (or none), and the engineer is told which.
void avisaRecusadas(const QMap<QString, QString>& numeros, const std::vector<ArquivoProjeto::Arranjo>& arranjos)
{
    QStringList linhas;
    for (const ArquivoProjeto::Arranjo& a : arranjos)
        if (a.mostrada != a.aceita)
            linhas << QStringLiteral("%1: guarda %2; a janela mostra %3, com %4.")
                          .arg(posicao(numeros, a), TextoDasBarras::Descreve(a.aceita),
                              TextoDasBarras::Descreve(a.mostrada), TextoDasBarras::Recusados(a.mostrada));
    avisa(QStringLiteral("O projeto foi salvo sem os valores recusados na janela de resultados. Destas armaduras o "
                         "arquivo guarda as últimas barras aceitas:"),
        linhas);
}

// A Save after the results stopped being the project's (a setting, the geometry, the loads or the concept changed):
// the file keeps no bars, and the engineer is told which of the bars chosen for those results it does not keep.
void avisaPerdidas(const QMap<QString, QString>& numeros)
{
    QStringList linhas;
    for (const ArquivoProjeto::Arranjo& a : UltimoCalculo::EscolhasPerdidas())
        linhas << posicao(numeros, a) + QStringLiteral(": ") + TextoDasBarras::Descreve(a.aceita);
    avisa(QStringLiteral("O projeto foi salvo sem barras: os resultados calculados não correspondem mais aos dados do "
                         "projeto. O arquivo não guarda as barras escolhidas destas armaduras:"),
        linhas,
        QStringLiteral("Para guardar barras, calcule de novo e salve; escolha outra vez as barras acima, se ainda "
                       "servirem."));
}

// Whether Save may replace the file it found at the name, which is not the one known there: the engineer's word, Não
// the default, since Sim loses what the file holds.
bool substitui(const ArquivoConhecido::Duvida& d)
{
    return Mensagens::Atual().Pergunta(Mensagens::Icone::Exclamacao, QStringLiteral("Salvar Projeto"),
               d.porque + d.pelaLigacao
                   + QStringLiteral(" Deseja substituí-lo pelo projeto? Com Sim, tudo o que está nele agora se perde, "
                                    "também o que outro programa gravou nele. Com Não, nada é gravado."),
               Mensagens::Nao)
        == Mensagens::Sim;
}

// Whether the path leads to the project's own file: the file at its name, reached by a link or a second name too; with
// no file at the path, the same name.
bool doProjeto(const QString& caminho)
{
    if (arquivo.isEmpty())
        return false;
    const std::optional<Identidade> ali = ArquivoConhecido::NoCaminho(caminho);
    if (!ali)
        return QFileInfo(caminho).absoluteFilePath() == arquivo;
    const std::optional<Identidade> proprio = ArquivoConhecido::NoCaminho(arquivo);
    return proprio && proprio->Mesmo(*ali);
}

// Over the project's own file, what the file keeps that an X discarded and the write would not keep again is named
// first: written only on the engineer's word.
bool deixaPerder(const QString& caminho, bool proprio)
{
    if (!proprio || guardado.dados.resto.isEmpty())
        return true;
    const Etapas::Conteudo agora = Etapas::DoProjeto();
    QStringList perdidas;
    for (Etapas::Parte p : Etapas::Partes)
        if (Etapas::Descartada(p) && !Etapas::Vazia(guardado.dados[p]) && agora[p] != guardado.dados[p])
            perdidas << Etapas::Nome(p);
    if (perdidas.isEmpty())
        return true;
    const QString ultima = perdidas.takeLast();
    const QString lista
        = perdidas.isEmpty() ? ultima : perdidas.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima;
    return Mensagens::Atual().Pergunta(Mensagens::Icone::Exclamacao, QStringLiteral("Salvar Projeto"),
               QStringLiteral("Desde que foi aberto ou salvo, o projeto descartou, ao fechar janelas pelo X, o que o "
                              "arquivo ")
                   + TrechoDoCaminho(caminho) + QStringLiteral(" guarda: ") + lista
                   + QStringLiteral(". Salvo agora, o arquivo deixa de guardar isso.") + QChar(13)
                   + QStringLiteral("Salvar assim mesmo? Com Não, nada é gravado."),
               Mensagens::Nao)
        == Mensagens::Sim;
}

// Writes the project to the file at the path, where the engineer's word covers the file known there; `proprio`: the
// path leads to the project's own file (doProjeto), as found before anything is written.
bool salva(const QString& caminho, ArquivoConhecido::Conhecido conhecidoAli, bool proprio)
{
    if (faltamValores() || !deixaPerder(caminho, proprio))
        return false;
    const QString& codigo = ModeloEscada.CodigoConcepcao;
    // Of each position the bars last accepted whole; none while the results are no longer the project's.
    const std::vector<ArquivoProjeto::Arranjo> arranjos = UltimoCalculo::Arranjos();
    const ResultadoArquivo r = ArquivoProjeto::SalvaProjeto(
        TS_Files::BancoProjeto, codigo, TS_OBJ::DefineGeometria, arranjos, caminho, conhecidoAli, substitui);
    if (r.Numero != 0) {
        if (proprio) {
            // What the failed Save itself left at the project's name is the program's own: the next Save does not
            // ask about it.
            conhecido = conhecidoAli;
            // Declined over its own file, the project is in no file now; the record of what that file keeps stays, for
            // the next Save's question.
            if (r.Numero == ArquivoConhecido::Recusado)
                guardado.mudado = true;
        }
        // The engineer's own Não is an answer, not a fault: nothing more is said, as for Save As's question.
        if (r.Numero == ArquivoConhecido::Recusado)
            return false;
        atencao(
            QStringLiteral("Não foi possível salvar o projeto em ") + TrechoDoCaminho(caminho) + QStringLiteral("."),
            r);
        return false;
    }
    lembra(caminho, conhecidoAli);
    const QMap<QString, QString> numeros = TS_OBJ::NomesGravados(codigo);
    if (ResultadosDoCalculo::Resultados().janela)
        avisaRecusadas(numeros, arranjos);
    avisaPerdidas(numeros);
    return true;
}

// Why Save would stop at its first look at the project's file, before writing anything, as that look finds it now: the
// path leads to no place for a file, or this user may not put one there; as the end of a sentence. Empty without a
// file.
QString naoGrava()
{
    if (arquivo.isEmpty())
        return {};
    const ArquivoDestino::Destino alvo(arquivo);
    QString porque = alvo.NaoGrava();
    if (porque.isEmpty())
        return {};
    if (porque.endsWith(u'.'))
        porque.chop(1);
    return QStringLiteral("não é possível gravar em ") + TrechoDoCaminho(arquivo) + QStringLiteral(". ") + porque;
}

} // namespace

QString Arquivo()
{
    return arquivo;
}

void Novo()
{
    arquivo.clear();
    conhecido = {};
    guardado = {};
    UltimoCalculo::Esquece();
    mostraArquivo();
}

bool PodeDescartar()
{
    if (!alterado())
        return true;
    // What Save would not do, the question does not offer.
    QString motivo = TS_Buttons::PorQueNaoSalva();
    if (motivo.isEmpty())
        motivo = naoGrava();
    if (!motivo.isEmpty())
        return Mensagens::Atual().Pergunta(Mensagens::Icone::Exclamacao, QStringLiteral("Tessarindo"),
                   QStringLiteral("O projeto tem alterações que não foram salvas, mas não pode ser salvo agora: ")
                       + motivo + QStringLiteral(".") + QChar(13)
                       + QStringLiteral("Continuar sem salvar? Com Sim, as alterações se perdem; com Não, o projeto "
                                        "continua aberto como está."),
                   Mensagens::Nao)
            == Mensagens::Sim;
    const int r = Mensagens::Atual().PerguntaCancelavel(
        Mensagens::Icone::Exclamacao, QStringLiteral("Tessarindo"), QStringLiteral("Salvar as alterações do projeto?"));
    if (r == Mensagens::Sim)
        return Salvar();
    return r == Mensagens::Nao;
}

void Abrir()
{
    if (!PodeDescartar())
        return;
    const QString caminho = DialogoArquivo::Atual().Abre(QStringLiteral("Abrir Projeto"), inicial(), Filtro);
    if (!caminho.isEmpty())
        AbreProjeto(caminho);
}

bool AbreProjeto(const QString& caminho)
{
    // Everything is read and checked before any window is touched.
    const ArquivoProjeto::Leitura l = ArquivoProjeto::LeProjeto(caminho);
    if (l.resultado.Numero != 0) {
        atencao(QStringLiteral("Não foi possível abrir o projeto ") + TrechoDoCaminho(caminho) + QStringLiteral("."),
            l.resultado);
        MostraRecentes();
        return false;
    }
    // The program's working database read back, as after a crash, is a project without a file of its own.
    const bool trabalho = l.lido.arquivo && BancoDeTrabalho::DeTrabalho(*l.lido.arquivo);
    const Reproduzido reproduzido = ReproduzProjeto(l.projeto);
    if (!TS_Files::BancoProjeto.isOpen())
        return false;
    // Stopped by a window's check, the project stays without a file: a Save never puts the part that came
    // back in the place of the whole.
    if (trabalho || reproduzido == Reproduzido::Parte)
        return true;
    lembra(caminho, l.lido);
    // The thicker slab the engineer took at the calculation's question is this file's project, changed: a Save
    // writes it there, and closing it asks first.
    if (reproduzido == Reproduzido::NovaEspessura)
        guardado.mudado = true;
    return true;
}

bool Salvar()
{
    return arquivo.isEmpty() ? SalvarComo() : salva(arquivo, conhecido, true);
}

bool SalvarComo()
{
    if (faltamValores())
        return false;
    QString caminho = DialogoArquivo::Atual().Salva(QStringLiteral("Salvar Projeto Como"), inicial(), Filtro);
    if (caminho.isEmpty())
        return false;
    const bool acrescentada = QFileInfo(caminho).suffix().compare(QLatin1String("dts"), Qt::CaseInsensitive) != 0;
    if (acrescentada)
        caminho += QStringLiteral(".dts");
    // The file the dialog asked about, or the one the extension leads to, which the dialog did not ask about and is
    // asked about here, is the one the engineer agrees to replace.
    const ArquivoConhecido::Conhecido escolhido = ArquivoConhecido::Escolhido(caminho);
    if (acrescentada && escolhido.arquivo
        && Mensagens::Atual().SimNao(QStringLiteral("Salvar Projeto Como"),
               QStringLiteral("O arquivo ") + TrechoDoCaminho(caminho)
                   + QStringLiteral(" já existe. Deseja substituí-lo?"),
               Mensagens::Nao)
            != Mensagens::Sim)
        return false;
    return salva(caminho, escolhido, doProjeto(caminho));
}

bool SalvaEm(const QString& caminho)
{
    const bool proprio = doProjeto(caminho);
    return salva(caminho, proprio ? conhecido : ArquivoConhecido::Escolhido(caminho), proprio);
}

void MostraRecentes()
{
    mostraRecentes(recentes(ProjetosRecentes::Le()));
}

void Inicia()
{
    ditosDosRecentes.clear();
    MostraRecentes();
}

void AbreRecente(int indice)
{
    // The file the item shows, even when it has gone since: its message, and the list without it.
    const QString caminho = Janela<MDIMAIN>()->LASTPRJ[indice]->data().toString();
    if (!caminho.isEmpty() && PodeDescartar())
        AbreProjeto(caminho);
}

} // namespace Projetos
