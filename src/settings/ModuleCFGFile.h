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

// The blanks of the file are the space and the tab: a line that is a key with blanks around it is that key's line,
// and a value is read without the blanks around it. Any other character is no blank.
QString SemBrancos(const QString& texto);

// A key's value as the file holds it, untrimmed.
struct ValorCfg {
    QString texto;
    // The key's line as read when it is more than the key and blanks: a control character anywhere in it, or around
    // the key another character that shows as nothing (another space, a line separator, a format character). Its
    // value is refused for it. Empty for a sound key line.
    QString linhaDaChave;
};
// The values of several keys from one reading of the file, each from the key's first copy; a key absent
// is left out. A line is read as a path is (UTF-8 when it is UTF-8) to find the key it names.
QMap<QString, ValorCfg> LeCfgs(const QStringList& chaves);
// Why a key's value is refused, in the words of the notices ("[ 2<U+0085>50 ] contém um caractere de controle"),
// given the value as its reader takes it (decoded as a path is; quoted as a path with `caminho`); empty when it
// is not. The rule of stored texts runs on the text as read, before any trimming.
QString Recusa(const ValorCfg& valor, const QString& texto, bool caminho = false);
// Stores each value under its key in one rewrite of the file: at the key's first copy, whose later copies
// are dropped, so the value stored is the one read back, and whose line is written as the key alone; an absent
// key is appended. Other lines keep their bytes and ends, and a UTF-8 mark at the start stays. A key or value that
// breaks the rule of stored texts (a control character, a line break among them) is refused, and so is a file
// that is not a regular one (a link is written through to the regular file it names); nothing is written then.
ResultadoArquivo GravaCfgs(const QList<std::pair<QString, QString>>& pares);

// The value stored under the key, untrimmed; empty when the file or the key is absent, or the key's line is more
// than the key and blanks.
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
