#pragma once
#include "model/ResultadoArquivo.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

// The settings file "Tessarindo.cfg" in the program directory: pairs of lines, a key and its value.
namespace ModuleCFGFile {

QString CaminhoCfg();

// The file's lines; a line ends at CR LF, LF or CR. A byte-order mark before the first line is no part of it.
struct LinhasCfg {
    QStringList linhas;
    QStringList fins; // each line's own end, kept when the file is rewritten; empty for a last line without one
    bool marca = false; // the file begins with the UTF-8 mark
    ResultadoArquivo erro; // a file that is there but could not be read
};
LinhasCfg LeLinhasCfg();

// A key's value as the file holds it, untrimmed.
struct ValorCfg {
    QString texto;
    // The key's line as read when it holds a control character: without them it names the key, whose value is
    // refused for it. Empty for a sound key line.
    QString chaveComControle;
};
// The values of several keys from one reading of the file, each from the key's first copy; a key absent
// is left out.
QMap<QString, ValorCfg> LeCfgs(const QStringList& chaves);
// Why the rule of stored texts refuses a key's value, in the words of the notices ("[ 2<U+0085>50 ] contém um
// caractere de controle"), given the value as its reader takes it (a path decoded); empty when it does not.
// The rule runs on the text as read, before any trimming.
QString RecusaDeControle(const ValorCfg& valor, const QString& texto);
// Stores each value under its key in one rewrite of the file: at the key's first copy, whose later copies
// are dropped, so the value stored is the one read back, and whose line is written as the key when it held a
// control character; an absent key is appended. Other lines keep their bytes and ends, and a UTF-8 mark at the
// start stays. A key or value that breaks the rule of stored texts (a control character, a line break among them)
// is refused, and so is a file that is not a regular one (a link is written through to the regular file it
// names); nothing is written then.
ResultadoArquivo GravaCfgs(const QList<std::pair<QString, QString>>& pares);

// The value stored under the key, untrimmed; empty when the file or the key is absent, or the key's line holds a
// control character.
QString LeCfg(const QString& chave);
// Stores the value under the key, appending the pair when the key is absent. The file is
// replaced whole in one step: a failed write, or a file that cannot be read, leaves it as it was.
ResultadoArquivo GravaCfg(const QString& chave, const QString& valor);

// A path under the key. The file is 8-bit: a path is written in UTF-8, as the system names its files, so
// that every path fits; one written in 8-bit text before (not valid UTF-8) is read as such.
QString LeCfgCaminho(const QString& chave);
ResultadoArquivo GravaCfgCaminho(const QString& chave, const QString& caminho);
// A path as the file holds it, and back.
QString CaminhoDoValor(const QString& valor);
QString ValorDoCaminho(const QString& caminho);

} // namespace ModuleCFGFile
