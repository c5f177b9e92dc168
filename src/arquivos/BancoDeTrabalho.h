#pragma once
#include "arquivos/Identidade.h"
#include "arquivos/ResultadoArquivo.h"

#include <QString>
#include <QStringList>

#include <functional>

class QSqlError;

// The working database New makes: put at its name the way the program puts every file of its own, and held there
// for the engine until the next one is made.
namespace BancoDeTrabalho {

// What Cria did.
struct Criado {
    ResultadoArquivo resultado;
    // The path leads to no place for a file (a folder, a pipe, a link not followed): nothing was tried there.
    bool recusado = false;
};

// Makes an empty database at the path or, while another running copy of the program holds the file there, at the
// first name beside it that none holds ("new-2.dts" beside "new.dts"), held for this copy until its next Cria or its
// end; the result's file is the name made. A database that no running copy holds at the other names, left by a copy
// that ended, goes. The database is filled by the statements in one change, and closed again: a copy made beside the
// name, put in the place of the file the look found or at the name it found free. Another user's file, one put there
// after the look, or what the engine left beside another's stays; nothing half built stays behind. From then on,
// until the next Cria, the engine opens that name only as the file made. An engine failure is said as the caller says
// it; the numbers of the others are QFileDevice's.
Criado Cria(const QString& caminho, const QStringList& comandos,
    const std::function<ResultadoArquivo(const QSqlError&)>& erroSql);

// The file is one of the working databases beside the path Cria was last given, of this copy or of any other.
bool DeTrabalho(const Identidade& arquivo);

} // namespace BancoDeTrabalho
