#include "arquivos/BancoDeTrabalho.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/RecusasDaCamada.h"
#include "arquivos/Substituicao.h"
#include "arquivos/VizinhosDoBanco.h"
#include "platform/Mensagens.h"

#include <QFileDevice>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <unistd.h>
#include <utility>

namespace BancoDeTrabalho {
namespace {

const char* const ConexaoCriacao = "CriaBancoProjeto";

// The working database made last, which the engine opens at its path only as the file made.
QString fixado;

// Runs the statements in the new database at the path, as one change.
ResultadoArquivo preenche(
    const QString& copia, const QStringList& comandos, const std::function<ResultadoArquivo(const QSqlError&)>& erroSql)
{
    ResultadoArquivo r;
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(ConexaoCriacao));
        banco.setDatabaseName(copia);
        if (const QSqlError e = ConexaoLimitada::Abre(banco); e.isValid()) {
            r = erroSql(e);
        } else {
            QSqlQuery q(banco);
            banco.transaction();
            for (const QString& comando : comandos)
                if (!q.exec(comando)) {
                    r = erroSql(q.lastError());
                    break;
                }
            // The driver's commit keeps the engine's text, not its number: a full disk would not be told as one.
            if (r.Numero == 0 && !q.exec(QStringLiteral("COMMIT")))
                r = erroSql(q.lastError());
            banco.close();
        }
    }
    QSqlDatabase::removeDatabase(QLatin1String(ConexaoCriacao));
    return r;
}

} // namespace

Criado Cria(const QString& caminho, const QStringList& comandos,
    const std::function<ResultadoArquivo(const QSqlError&)>& erroSql)
{
    const auto criado = [&](qint16 numero, const QString& descricao) { return Criado {{numero, descricao, caminho}}; };
    if (!fixado.isEmpty())
        CamadaArquivos::Solta(std::exchange(fixado, QString()));
    ArquivoDestino::Destino alvo(caminho);
    // A folder, a pipe or a device in the place of the file is named, and stays.
    if (!alvo.Recusa().isEmpty())
        return {{qint16(QFileDevice::OpenError), alvo.Recusa(), caminho}, true};
    if (const struct stat* st = alvo.Estado(); st && st->st_uid != geteuid())
        return criado(QFileDevice::RemoveError,
            QStringLiteral("O arquivo %1 pertence ao usuário %2, e o Tessarindo não o substitui. Se nenhum programa o "
                           "usa, apague-o e tente de novo.")
                .arg(TrechoDoCaminho(caminho), MotivosArquivo::Usuario(st->st_uid)));
    // What the engine left beside the file it replaces would be read into the new one; another's stays, named.
    for (const char* sufixo : VizinhosDoBanco::Sufixos)
        if (const QString f = alvo.ApagaVizinho(sufixo); !f.isEmpty())
            return criado(QFileDevice::RemoveError, f);
    Substituicao::Substituto copia(alvo, {CamadaArquivos::MaiorCaminho(), VizinhosDoBanco::MaiorSufixo});
    if (!copia.Erro().isEmpty())
        return criado(QFileDevice::OpenError, copia.Erro());
    const CamadaArquivos::Recusas recusas;
    ResultadoArquivo r;
    {
        CamadaArquivos::Fixa(copia.Caminho(), copia.Descritor(), copia.Troca());
        const auto solta = qScopeGuard([&] { CamadaArquivos::Solta(copia.Caminho()); });
        r = preenche(copia.Caminho(), comandos, erroSql);
    }
    r.Descricao = recusas.Explica(copia.Caminho(), r.Descricao);
    if (r.Numero == 0 && !copia.Herda())
        return criado(
            QFileDevice::PermissionsError, QStringLiteral("Não foi possível dar as permissões ao arquivo novo."));
    if (r.Numero != 0)
        return {r};
    if (const QString f = copia.ColocaNoLugar(); !f.isEmpty())
        return criado(QFileDevice::RenameError, f);
    fixado = alvo.Caminho();
    CamadaArquivos::Fixa(fixado, copia.Descritor(),
        QStringLiteral("O banco de dados %1, que o Tessarindo acabou de criar, foi trocado ou removido por outro "
                       "programa; tente de novo.")
            .arg(TrechoDoCaminho(caminho)));
    return criado(0, QString());
}

} // namespace BancoDeTrabalho
