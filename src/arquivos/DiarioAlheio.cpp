#include "arquivos/DiarioAlheio.h"

#include "arquivos/ConexaoLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/RecusasDaCamada.h"

#include <QSqlError>
#include <QSqlQuery>

namespace DiarioAlheio {

QString Desfaz(const QString& caminho, const QString& copia, ConexaoLimitada::Orcamento* orcamento)
{
    const CamadaArquivos::Recusas recusas;
    const ConexaoLimitada::Conexao c("DesfazProjeto", copia, QString());
    const QSqlDatabase banco = c.Banco();
    QString f;
    if (!banco.isOpen())
        f = MotivosArquivo::Motivo(c.Erro());
    else if (!ConexaoLimitada::Limita(banco, orcamento))
        f = MotivosArquivo::NaoLido;
    else if (QSqlQuery q(banco); !q.exec(QStringLiteral("PRAGMA schema_version")) || !q.next())
        f = MotivosArquivo::Motivo(q.lastError());
    const QString explicado = recusas.Explica(copia, f, caminho);
    // What the layer refused, or the system would not open, is named already; else the journal not undone is.
    if (f.isEmpty() || explicado != f)
        return explicado;
    return MotivosArquivo::AoLado(caminho + QStringLiteral("-journal"))
        + QStringLiteral(" guarda uma alteração que outro programa deixou pela metade, e o Tessarindo não conseguiu "
                         "desfazê-la: ")
        + f;
}

} // namespace DiarioAlheio
