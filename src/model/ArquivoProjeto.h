#pragma once
#include "arquivos/ArquivoConhecido.h"
#include "arquivos/ResultadoArquivo.h"
#include "model/RegistrosProjeto.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QSqlDatabase;

// A project kept in a ".dts" file: the project database of one concept, copied out and read back.
namespace ArquivoProjeto {

struct Leitura {
    ResultadoArquivo resultado; // Descricao says what is wrong with the file
    Projeto projeto;
    // The file read, as the program read it (its bytes summed as read): the one the program knows at the name once it
    // opened it, so that a change made since is asked about at Save.
    ArquivoConhecido::Conhecido lido;
};

// Reads and checks the file without changing it: every value within what the program can write, as its box
// shows it, every flight there, and, in a file this program saved, the content as saved. A file that another copy or
// program replaced at the name while it was read (nothing there for a moment, or an empty file, included) is read again
// as the name holds it now, a bounded number of times; one changed in place while read is refused as in use.
Leitura LeProjeto(const QString& caminho);

// Writes the rows of the concept code, with the geometry mode and the bar arrangements given (the last
// calculation's, none while the project no longer reads what it read), with the digest of its content, into the
// file (of each position, the bars the results check last accepted): a copy is made beside it, read back as Open
// reads it and renamed over it, so a failure leaves the previous file whole. Only a regular file or a new name is
// written; the file replaced keeps its permissions, and its owner and group wherever the system allows it, and a new
// one takes the permissions the engineer's mask gives; a change another program left beside the file is ended first,
// and the file is left to a program still changing it. A file at the name other than the one known, or that one changed
// since, is replaced only when the engineer says Sim when asked through substitui (else the result is Recusado; with no
// way to ask, the answer is Não); the file found changed by another program from the look to the moment it would be
// replaced is not replaced, and the result says so. Once saved, the file known is the copy as written.
using Pergunta = std::function<bool(const ArquivoConhecido::Duvida&)>;
ResultadoArquivo SalvaProjeto(const QSqlDatabase& banco, const QString& codigo, bool defineGeometria,
    const std::vector<Arranjo>& arranjos, const QString& destino, ArquivoConhecido::Conhecido& conhecido,
    const Pergunta& substitui = {});

// A gauge as the file keeps it, whatever the decimal style it was shown in: "6,3" and "6.3" are both "6.3".
QString BitolaNoArquivo(const QString& mostrada);

// Bars as the file keeps them, however the window wrote them: a whole count and a spacing read as their boxes read
// them ("25,0" and "25," are 25), a count or spacing not given null, the gauge as given.
struct Guardadas {
    QVariant barras, espacamento;
    QString bitola;
    bool operator==(const Guardadas&) const = default;
};
Guardadas NoArquivo(const Armadura& barras);

} // namespace ArquivoProjeto
