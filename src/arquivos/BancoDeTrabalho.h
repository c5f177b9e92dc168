#pragma once
#include "arquivos/Identidade.h"
#include "arquivos/ResultadoArquivo.h"

#include <QString>
#include <QStringList>

#include <functional>

class QSqlError;

namespace ArquivoDestino {
class Destino;
}

// The working database New makes: put at its name the way the program puts every file of its own, and held there
// for the engine until the next one is made.
namespace BancoDeTrabalho {

// What Cria did.
struct Criado {
    ResultadoArquivo resultado;
    // The path's folder could not be reached (missing, a link not followed): nothing was tried there.
    bool recusado = false;
};

// Makes an empty database at the path or, where that name is not free for it, at the first name beside it that is
// ("new-2.dts" beside "new.dts"), held for this copy until its next Cria or its end; the result's file is the name
// made. A name is free where nothing lies, or where a working database lies that a copy of the program made (marked
// in its header as made there, one name, private to this user) and that no running copy holds; anything else there
// (another user's file, a link, a pipe, a project, a database another copy holds or a name another copy took first)
// is passed over and left as it is. What the copies that ended left at the other names goes, with what their engine
// left beside them. The database is filled by the statements in one change, and closed again: a copy made beside the
// name, private to this user, put in the place of the file the look found or at the name it found free; nothing half
// built stays behind. From then on, until the next Cria, the engine opens that name only as the file made, and never
// syncs it, its journal or its log (a scratch copy the next New clears: nothing reopens it after a power cut); nor is
// it synced as it is put in place. An engine failure is said as the caller says it; the numbers of the others are
// QFileDevice's.
Criado Cria(const QString& caminho, const QStringList& comandos,
    const std::function<ResultadoArquivo(const QSqlError&)>& erroSql);

// The file is one of the working databases beside the path Cria was last given, of this copy or of any other.
bool DeTrabalho(const Identidade& arquivo);

// Why a project may not be kept in a working database.
inline const QString NaoGuarda
    = QStringLiteral("O banco de dados de trabalho do programa não pode guardar um projeto.");

// Why a project may not be kept at the name the look reached: one of the working databases' names in their folder
// (whatever lies there now), or one of the working databases by another name. Empty when it may.
QString Reservado(const ArquivoDestino::Destino& alvo);

} // namespace BancoDeTrabalho
