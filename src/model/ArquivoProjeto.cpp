#include "model/ArquivoProjeto.h"

#include "arquivos/AlteracaoPendente.h"
#include "arquivos/ArquivoDestino.h"
#include "arquivos/BancoDeTrabalho.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/CopiaSegura.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/PastaPrivada.h"
#include "arquivos/RecusasDaCamada.h"
#include "arquivos/Sobras.h"
#include "arquivos/Substituicao.h"
#include "arquivos/VizinhosDoBanco.h"
#include "controls/NumberBox.h"
#include "model/SomaProjeto.h"
#include "model/TS_Files.h"
#include "model/VerificacaoProjeto.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace ArquivoProjeto {
namespace {

using ConexaoLimitada::ConteudoInvalido;
using ConexaoLimitada::Executa;

// Every check of the project read from the private copy into p: the first fault found, else an empty text.
QString confere(const QString& copia, Projeto& p, ConexaoLimitada::Orcamento* orcamento)
{
    const ConexaoLimitada::Conexao c("LeProjeto", copia, QStringLiteral("QSQLITE_OPEN_READONLY"));
    const QSqlDatabase banco = c.Banco();
    if (!banco.isOpen())
        return MotivosArquivo::Motivo(c.Erro());
    if (!ConexaoLimitada::Limita(banco, orcamento))
        return MotivosArquivo::NaoLido;
    {
        // The whole check: the quick one leaves the indexes unread, and a damaged key shows only there.
        QSqlQuery q(banco);
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next())
            return MotivosArquivo::Motivo(q.lastError());
        if (q.value(0).toString() != QLatin1String("ok"))
            return MotivosArquivo::Danificado;
    }
    VerificacaoProjeto::Extras extras;
    const QString f = VerificacaoProjeto::Le(banco, p, extras);
    return f.isEmpty() ? SomaProjeto::Confere(banco, extras.comSoma, extras.comBitolas) : f;
}

// How many times Open reads again a file that another copy or program replaced at its name while Open read it.
constexpr int Releituras = 8;

// Given where, whether the reading failed on a file another copy or program replaced at the name
// (Destino::Substituido).
Leitura le(const QString& caminho, bool* trocado = nullptr)
{
    Leitura l {{0, QString(), caminho}, {}, {}};
    // Copied where the look found it: the engine is given the file's path with no link on it, and what it keeps beside
    // the file lies beside that one.
    const ArquivoDestino::Destino destino(caminho);
    ConexaoLimitada::Orcamento orcamento;
    // The copy stays no longer than its reading.
    const auto esvazia = qScopeGuard(&PastaPrivada::Esvazia);
    const CopiaSegura::Marca marca = CopiaSegura::Marcado(destino);
    const PastaPrivada::Pasta& pasta = PastaPrivada::Vazia();
    const ResultadoArquivo copia = CopiaSegura::Copia(destino, pasta, &orcamento, &l.lido);
    QString f = copia.Numero != 0 ? copia.Descricao : confere(copia.Arquivo, l.projeto, &orcamento);
    // A file another program changed while it was read is refused as in use, not for what the reading saw.
    if (copia.Numero == 0 && (!f.isEmpty() || orcamento.Esgotado()) && CopiaSegura::Mudou(destino, pasta, marca))
        f = MotivosArquivo::EmUso;
    // A statement the bound stopped may have read as data missing from the file, or as a check passed.
    else if (orcamento.Esgotado())
        f = MotivosArquivo::GrandeOuLento;
    if (!f.isEmpty())
        l.resultado = {copia.Numero != 0 ? copia.Numero : ConteudoInvalido, f, caminho};
    if (trocado)
        *trocado = !f.isEmpty() && destino.Substituido();
    return l;
}

// The gauge has no field in the project database: the file keeps the arrangements of the last calculation in a
// column of its own, and with them their counts and spacings, as the results check accepted them. No other count or
// spacing stays in the file: one the database kept from an earlier calculation would come back with these results.
bool guardaArranjos(QSqlQuery& q, const QString& codigo, const std::vector<Arranjo>& arranjos)
{
    if (!Executa(q, "ALTER TABLE tsARM ADD COLUMN tsARMFI TEXT", {})
        || !Executa(q, "UPDATE tsARM SET tsARMNB = NULL, tsARMESP = NULL WHERE tsESTCOD = ?", {codigo}))
        return false;
    for (const Arranjo& a : arranjos) {
        const Guardadas g = NoArquivo(a.aceita);
        if (!Executa(q, "INSERT OR IGNORE INTO tsLAN (tsESTCOD, tsLANCOD) VALUES (?, ?)", {codigo, a.linha})
            || !Executa(q,
                "INSERT INTO tsARM (tsESTCOD, tsLANCOD, tsARMCOD, tsARMNB, tsARMESP, tsARMFI) "
                "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (tsESTCOD, tsLANCOD, tsARMCOD) DO UPDATE SET "
                "tsARMNB = excluded.tsARMNB, tsARMESP = excluded.tsARMESP, tsARMFI = excluded.tsARMFI",
                {codigo, a.linha, a.posicao, g.barras, g.espacamento,
                    g.bitola.isNull() ? QStringLiteral("") : g.bitola}))
            return false;
    }
    return true;
}

// Writes the project into the copy at the path, made beside the file it will replace: the one concept, the geometry
// mode and the arrangements, which the field writers never store, with the digest; without the mark the copied
// working database bears in its header, which would pass the project for one. What the engine was refused is
// named; the commit is a statement, since the driver's own keeps the engine's text but not its number.
ResultadoArquivo gravaCopia(const QSqlDatabase& banco, const QString& codigo, bool defineGeometria,
    const std::vector<Arranjo>& arranjos, const Substituicao::Substituto& substituto, const QString& destino)
{
    const QString copia = substituto.Caminho();
    const CamadaArquivos::Recusas recusas;
    ResultadoArquivo r {0, QString(), destino};
    {
        QSqlQuery q(banco);
        if (!q.prepare(QStringLiteral("VACUUM INTO ?")) || (q.addBindValue(copia), !q.exec()))
            r = TS_Files::ErroSql(q.lastError(), destino);
    }
    if (r.Numero == 0) {
        const ConexaoLimitada::Conexao c("SalvaProjeto", copia, QString());
        QSqlDatabase b = c.Banco();
        QSqlQuery q(b);
        const bool ok = b.isOpen() && Executa(q, "PRAGMA foreign_keys = ON", {}) && b.transaction()
            && Executa(
                q, "UPDATE tsEST SET tsESTGeoDataDef = ? WHERE tsESTCOD = ?", {defineGeometria ? -1 : 0, codigo});
        if (!b.isOpen())
            r = TS_Files::ErroSql(c.Erro(), destino);
        else if (ok && q.numRowsAffected() != 1)
            r = {ConteudoInvalido, QStringLiteral("Não há dados da concepção \"%1\" a salvar.").arg(codigo), destino};
        else if (!ok || !Executa(q, "DELETE FROM tsEST WHERE tsESTCOD <> ?", {codigo})
            || !guardaArranjos(q, codigo, arranjos) || !SomaProjeto::Guarda(q, b)
            || !Executa(q, "PRAGMA application_id = 0", {}) || !Executa(q, "COMMIT", {}))
            r = TS_Files::ErroSql(q.lastError().isValid() ? q.lastError() : b.lastError(), destino);
        if (r.Numero != 0 && b.isOpen())
            b.rollback();
    }
    // With nothing refused, the engine fails on a copy another program swapped or removed meanwhile: that is the
    // reason.
    if (r.Numero != 0 && recusas.Motivo(copia).isEmpty())
        if (const QString f = substituto.Trocado(); !f.isEmpty())
            return {qint16(QFileDevice::RenameError), f, destino};
    r.Descricao = recusas.Explica(copia, r.Descricao);
    return r;
}

// What the engine keeps beside a database, there beside the copy though this program made none: its name, else empty.
QString vizinhoDaCopia(const ArquivoDestino::Destino& destino, const Substituicao::Substituto& copia)
{
    for (const char* sufixo : VizinhosDoBanco::Sufixos) {
        const QByteArray vizinho = copia.Nome() + sufixo;
        if (destino.Ha(vizinho))
            return QFile::decodeName(vizinho);
    }
    return {};
}

} // namespace

Leitura LeProjeto(const QString& caminho)
{
    Leitura l;
    // What another copy or program put at the name meanwhile is the file to read, never the reason to refuse one.
    bool trocado = true;
    for (int vez = 0; trocado && vez <= Releituras; ++vez) {
        // A replacement under way may leave the name empty for a moment: it is given that moment.
        if (vez > 0)
            Sobras::Pausa(0);
        l = le(caminho, &trocado);
    }
    if (l.resultado.Numero != 0)
        l.projeto = {};
    return l;
}

namespace {

// Everything Save does before it puts its copy, made here, in the place of the file at the destination.
ResultadoArquivo prepara(const QSqlDatabase& banco, const QString& codigo, bool defineGeometria,
    const std::vector<Arranjo>& arranjos, ArquivoDestino::Destino& alvo,
    std::optional<Substituicao::Substituto>& substituto, const QString& caminho,
    const ArquivoConhecido::Conhecido& conhecido, const Pergunta& substitui)
{
    // Renamed over a pipe or a device, the file would take the place of the node.
    if (!alvo.Recusa().isEmpty())
        return {qint16(QFileDevice::OpenError), alvo.Recusa(), caminho};
    if (const QString f = alvo.SemGravacao(); !f.isEmpty())
        return {qint16(QFileDevice::PermissionsError), f, caminho};
    const QString destino = alvo.Caminho();
    if (!banco.isOpen())
        return {91, TS_Files::SemBancoProjeto(), destino};
    // Renamed over, the working database would go on receiving the fields in a file no longer there; another copy's
    // would; and a project at one of their names would stand where the copies make theirs.
    if (const QString f
        = alvo.Mesmo(banco.databaseName()) ? BancoDeTrabalho::NaoGuarda : BancoDeTrabalho::Reservado(alvo);
        !f.isEmpty())
        return {qint16(QFileDevice::CopyError), f, destino};
    if (const std::optional<ArquivoConhecido::Duvida> d = ArquivoConhecido::Confere(alvo, conhecido);
        d && !(substitui && substitui(*d)))
        return {ArquivoConhecido::Recusado,
            QStringLiteral("O arquivo que está nesse lugar não foi substituído, como você respondeu: o projeto não foi "
                           "salvo."),
            destino};
    // The copy's name leaves room for the engine's suffixes, within the engine's longest path.
    Substituicao::Substituto& copia
        = substituto.emplace(alvo, Substituicao::Limite {CamadaArquivos::MaiorCaminho(), VizinhosDoBanco::MaiorSufixo});
    if (!copia.Erro().isEmpty())
        return {qint16(QFileDevice::OpenError), copia.Erro(), destino};
    // The engine opens the copy at its path only as the file made: a file another program puts at that name is refused
    // as the copy swapped.
    const CamadaArquivos::Fixado fixada(copia.Caminho(), copia.Descritor(), copia.Troca());
    if (const ResultadoArquivo r = gravaCopia(banco, codigo, defineGeometria, arranjos, copia, destino); r.Numero != 0)
        return r;
    const Leitura l = le(copia.Caminho());
    // Written and closed, the copy has nothing of this program's beside it: what lies there now is another program's,
    // and the reason the copy would not read back, if it does not.
    if (const QString vizinho = vizinhoDaCopia(alvo, copia); !vizinho.isEmpty())
        return {qint16(QFileDevice::CopyError), MotivosArquivo::PostoAoLadoDaCopia(vizinho), destino};
    // What could not be opened again is not put in the place of the engineer's file; when another program's file took
    // the copy's place, that is the reason.
    if (l.resultado.Numero != 0) {
        if (const QString f = copia.Trocado(); !f.isEmpty())
            return {qint16(QFileDevice::RenameError), f, destino};
        return {l.resultado.Numero, QStringLiteral("O projeto não abriria de novo: ") + l.resultado.Descricao, destino};
    }
    if (!copia.Herda())
        return {qint16(QFileDevice::PermissionsError), MotivosArquivo::SemPermissoes, destino};
    // Nothing another program left beside the file may change what the new file reads as.
    if (const QString f = AlteracaoPendente::Conclui(alvo); !f.isEmpty())
        return {qint16(QFileDevice::CopyError), f, destino};
    return {0, QString(), destino};
}

} // namespace

ResultadoArquivo SalvaProjeto(const QSqlDatabase& banco, const QString& codigo, bool defineGeometria,
    const std::vector<Arranjo>& arranjos, const QString& caminho, ArquivoConhecido::Conhecido& conhecido,
    const Pergunta& substitui)
{
    // Its bytes kept too where its times cannot tell: any change of the file found up to the exchange stops the Save.
    ArquivoDestino::Destino alvo(caminho, ArquivoDestino::Destino::Olhar::Conteudo);
    std::optional<Substituicao::Substituto> copia;
    ResultadoArquivo r = prepara(banco, codigo, defineGeometria, arranjos, alvo, copia, caminho, conhecido, substitui);
    // What failed in a folder another program moved or swapped meanwhile (the engine's refusals at paths that lead
    // elsewhere, the copy missing at its path) failed for that. Once the copy is put in place, the message says what
    // is in the place instead.
    if (r.Numero != 0) {
        if (const QString f = alvo.Movida(); !f.isEmpty())
            r = {qint16(QFileDevice::RenameError), f, r.Arquivo};
        return r;
    }
    const ArquivoConhecido::Conhecido feita = ArquivoConhecido::Feito(copia->Descritor());
    // The change the program ended beside the file, its log written into it, is its own too.
    const ArquivoConhecido::Conhecido antes = ArquivoConhecido::Concluido(alvo, conhecido);
    const QString f = copia->ColocaNoLugar();
    // The program's own actions are recorded whatever the outcome, so that the next Save never takes them for
    // another's.
    if (const ArquivoConhecido::Conhecido depois = ArquivoConhecido::Salvo(r.Arquivo, feita, antes);
        f.isEmpty() || depois.arquivo)
        conhecido = depois;
    if (!f.isEmpty())
        return {qint16(QFileDevice::RenameError), f, r.Arquivo};
    return r;
}

Guardadas NoArquivo(const Armadura& barras)
{
    const auto numero = [](const QString& texto, const char* formato) {
        return texto.isEmpty() ? QVariant() : QVariant(NumberBox::ValorNumerico(texto, QString::fromLatin1(formato)));
    };
    const QVariant n = numero(barras.barras, "0");
    return {n.isNull() ? n : QVariant(int(n.toDouble())), numero(barras.espacamento, "0.0"), barras.bitola};
}

QString BitolaNoArquivo(const QString& mostrada)
{
    // The inch designations hold a point of their own ("1.1/4"), which some files carry as a comma.
    return QString(mostrada).replace(NumberBox::SeparadorDecimal(), QStringLiteral(".")).replace(u',', u'.');
}

} // namespace ArquivoProjeto
