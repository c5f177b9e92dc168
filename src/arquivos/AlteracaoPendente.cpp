#include "arquivos/AlteracaoPendente.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/Identidade.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/RecusasDaCamada.h"
#include "arquivos/Trecho.h"
#include "arquivos/VizinhosDoBanco.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>
#include <sys/stat.h>

namespace AlteracaoPendente {
namespace {

// Why the file found is no longer as the look found it: another file at its name, or it (or, for a look at its content,
// its log) written into since; empty while it is.
QString mudado(const ArquivoDestino::Destino& destino)
{
    const struct stat* achado = destino.Estado();
    if (!achado || destino.Intacto())
        return {};
    struct stat st { };
    const bool noNome = destino.Ve(destino.Nome(), st) && MesmoArquivo(st, *achado);
    return noNome ? MotivosArquivo::Alterado(destino.Caminho()) : MotivosArquivo::Trocado(destino.Caminho());
}

} // namespace

QString Conclui(ArquivoDestino::Destino& destino)
{
    const QString caminho = destino.Caminho();
    // Before the engine looks, so that nothing is made beside what it may not open.
    if (const QString f = VizinhosDoBanco::NaoComum(destino); !f.isEmpty())
        return f;
    if (destino.Ausente()) {
        for (const char* sufixo : {"-journal", "-wal"})
            if (const QString f = destino.ApagaVizinho(sufixo); !f.isEmpty())
                return f;
        return {};
    }
    const bool comLog = destino.Ha(destino.Nome() + "-wal");
    const QByteArray aoLado = destino.Nome() + (comLog ? "-wal" : "-journal");
    const bool pendente = destino.Ha(aoLado);
    const CamadaArquivos::Recusas recusas;
    // The engine reaches the file by its path: only while it leads to the file the look found.
    const CamadaArquivos::Fixado fixado(caminho, destino.Arquivo(), MotivosArquivo::Trocado(caminho));
    ConexaoLimitada::Orcamento orcamento;
    const ConexaoLimitada::Conexao c(
        "ConcluiAlteracao", caminho, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(ConexaoLimitada::EsperaMaxima));
    // Compared first, the file opened and not yet read: whatever changed it since the look is another program's. With a
    // log beside it, the engine reads them in its log mode, which changes no byte of either: they are compared under
    // the lock below instead.
    if (const QString f = comLog ? QString() : mudado(destino); !f.isEmpty())
        return f;
    const QSqlDatabase banco = c.Banco();
    QSqlQuery q(banco);
    // A file found changed is left as it is: the connection's closing never writes the log into it.
    const bool aberto = banco.isOpen() && ConexaoLimitada::Limita(banco, &orcamento)
        && ConexaoLimitada::DeixaOLog(banco) && q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next();
    // Leaving the log mode, the engine rewrites the file's header even with no log beside it.
    const bool log = aberto && q.value(0).toString() == QLatin1String("wal");
    // In the log mode, the file and its log are compared (again) under a lock that no other program's commit passes,
    // kept (the connection's exclusive locking) until the log is written into the file.
    const bool preso = !log
        || (q.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) && q.exec(QStringLiteral("BEGIN IMMEDIATE")));
    if (log && preso) {
        const QString f = mudado(destino);
        // The comparison's transaction read nothing; one that does not end holds the file from what follows.
        const bool encerrada = q.exec(QStringLiteral("ROLLBACK"));
        if (!f.isEmpty())
            return f;
        if (!encerrada)
            return MotivosArquivo::Motivo(q.lastError());
    }
    // Out of the log mode the log is written into the file and removed; the exclusive lock undoes a journal and tells
    // that no other program holds the file, whatever it does with its journal: one kept in memory, or none, leaves
    // nothing beside the file.
    if (aberto && preso && q.exec(QStringLiteral("PRAGMA journal_mode = DELETE"))
        && q.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        // Under the lock, the change the engine ended is the program's own: the file it left is the one looked at.
        // Where nothing was pending the engine changed nothing, and the file stays as the look found it.
        if (pendente || log)
            destino.Reconhece();
        if (q.exec(QStringLiteral("COMMIT")))
            return {};
    }
    // What the engine was refused beside the file (a journal's record naming another file) is named.
    if (const QString recusado = recusas.Motivo(caminho); !recusado.isEmpty())
        return recusado;
    const QSqlError e = banco.isOpen() ? q.lastError() : c.Erro();
    const int codigo = e.nativeErrorCode().toInt() & 0xff;
    if (codigo == SQLITE_BUSY || codigo == SQLITE_LOCKED)
        return MotivosArquivo::Travado;
    // Nothing beside it, the file is replaced whatever it holds.
    if (!destino.Ha(aoLado))
        return {};
    return QStringLiteral("Outro programa deixou ao lado do arquivo uma alteração inacabada (%1), que não pôde ser "
                          "concluída. ")
               .arg(TrechoDoCaminho(QFile::decodeName(aoLado)))
        + MotivosArquivo::Motivo(e);
}

} // namespace AlteracaoPendente
