#pragma once
#include "arquivos/ResultadoArquivo.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace ArquivoDestino {
class Destino;
}

// The settings file "Tessarindo.cfg" in the program directory: pairs of lines, a key and its value.
namespace ModuleCFGFile {

QString CaminhoCfg();

// The keys of the file besides the 19 settings of TS_Cfg's catalogue: the CAD platform's choice and the recent
// projects, the most recent first.
inline constexpr const char* ChavesCAD[] = {"NameCAD", "PathCAD", "CADver"};
inline constexpr const char* ChavesRecentes[] = {"LASTPRJ1", "LASTPRJ2", "LASTPRJ3", "LASTPRJ4"};
// Every key of the file.
const QStringList& Chaves();

// The file's lines; a line ends at CR LF, LF or CR, and CRs right before an LF are one end with it. The UTF-8 mark at
// the very start of the file is its encoding's mark, no part of the first line; the same mark anywhere else is a
// character of its line.
struct LinhasCfg {
    QStringList linhas;
    QStringList fins; // each line's own end, kept when the file is rewritten; empty for a last line without one
    bool marca = false; // the file begins with the UTF-8 mark
    // A file that is there but could not be read, or a path that leads to no place for a file; no lines then.
    ResultadoArquivo erro;
};
// The lines of the settings file at its name, read as every reader reads them: where another copy of the program put
// its rewrite in the place of the file looked at before it was read, the file at the name is looked at and read again,
// a bounded number of times, so that a rewrite is never taken for a file without lines. Only a name with no file gives
// no lines and no failure.
LinhasCfg LeLinhasCfg();
// The lines of the settings file where the look found it, read from that look.
LinhasCfg LeLinhasCfg(const ArquivoDestino::Destino& arquivo);

// The blanks of the file are the space and the tab: a line that is a key with blanks around it is that key's line,
// and a value is read without the blanks around it. Any other character is no blank.
QString SemBrancos(const QString& texto);

// A key's value as the file holds it, untrimmed.
struct ValorCfg {
    QString texto;
    // The value as its readers take it, decoded as a path is: UTF-8 where its line is UTF-8, else 8-bit text. A line
    // whose end cuts a UTF-8 character is 8-bit text in a file that has other 8-bit lines; elsewhere it is cut, and
    // reads with U+FFFD in that character's place, so that it never names another file.
    QString lido;
    // Why the value's line is cut, in the notice's words ("um caractere cortado no fim"), with the 8-bit letters it
    // may end in instead where no other line tells the file's text; empty when it is not.
    QString cortado;
    // The key's line when it is more than the key and blanks, in the notice's words ("[ NameCAD<U+200B> ] no lugar
    // da chave, com caracteres que não se veem (U+200B)"): a control character or a character that shows as nothing
    // anywhere in it, or the key in other letter case or with more letters. Its value is refused for it. Empty for
    // a sound key line.
    QString chaveRecusada;
    qsizetype linhaDaChave = 0; // from 1
    qsizetype linhaDoValor = 0; // from 1; 0 when no value's line follows the key's
};
// The values of several keys from one reading of the file, each from the key's copy in force: the first line that is
// or stands for the key and has a value after it, else the first; a key absent is left out. A line is read as a path
// is (UTF-8 when it is UTF-8) to find the key it names. A key's line is followed by its value's, unless that line is
// a key, in any letter case or with characters that show as nothing: no value is a key.
struct ValoresCfg {
    QMap<QString, ValorCfg> valores;
    ResultadoArquivo erro; // the file could not be read (LinhasCfg::erro): no value is known
};
ValoresCfg LeCfgs(const QStringList& chaves);
// A failure to read the file, said with its path: "Não foi possível ler o arquivo de configuração /p/Tessarindo.cfg."
// and the reason on a line of its own.
QString NaoLido(const ResultadoArquivo& erro);
// A key's value among those read, as LeCfg takes it, or with `caminho` as LeCfgCaminho does.
QString Aceito(const QMap<QString, ValorCfg>& valores, const QString& chave, bool caminho = false);
// Why a key's value is refused for its key's line, a control character or a character its line's end cuts, in the
// words of the notices ("[ 2<U+0085>50 ] contém um caractere de controle"), given the value as its reader takes it
// (`lido`, or that trimmed; quoted as a path with `caminho`); empty when it is not. The rule of stored texts runs on
// the text as read, before any trimming.
QString Recusa(const ValorCfg& valor, const QString& texto, bool caminho = false);
// A value refused for the reason, in the notice's words, its characters that show as nothing by their codes:
// "[ 250  ] não é um número, com caracteres que não se veem (U+00A0)".
QString ValorRecusado(const QString& texto, const QString& motivo, bool caminho = false);
// How a notice's sentence on a key's value begins, with the line it is about (the key's when that is refused or
// has no value after it): "No arquivo de configuração, linha 2: ".
QString NaLinha(const ValorCfg& valor);
// The notice's sentences for the lines that no reader at start-up names: each line that is neither a key's nor
// a value's, each further copy of a key (with the copy read and its own value, which the next store of the key
// drops), and a CAD platform's key line in place of the key, with no value, or with a value line its end cuts; or the
// failure to read the file (NaoLido). Empty for none.
QStringList OutrasLinhas();
// Stores each value under its key in one rewrite of the file: at the key's copy in force (as read), whose other
// copies are dropped, so the value stored is the one read back, and whose
// line is written as the key alone; an absent key is appended. Other lines keep their bytes and ends, and a UTF-8 mark
// at the start stays. A key or value that breaks the rule of stored texts (a control character, a line break among
// them) is refused, and so is a file that is not a regular one (a link is written through to the regular file it
// names); nothing is written then.
using Pares = QList<std::pair<QString, QString>>;
ResultadoArquivo GravaCfgs(const Pares& pares);
// The same, with the pairs made from the values of the keys as the rewrite reads them: made again where it reads
// the file again, another copy of the program having stored its own meanwhile.
using FazPares = std::function<Pares(const QMap<QString, ValorCfg>& valores)>;
ResultadoArquivo GravaCfgs(const QStringList& chaves, const FazPares& faz);

// The value stored under the key, untrimmed; empty when the file or the key is absent, the file cannot be read, the
// key's line is more than the key and blanks, or the value's line ends inside a character.
QString LeCfg(const QString& chave);
// Stores the value under the key, appending the pair when the key is absent. The file is
// replaced whole in one step: a failed write, or a file that cannot be read, leaves it as it was.
ResultadoArquivo GravaCfg(const QString& chave, const QString& valor);

// A path under the key. The file is 8-bit: a path is written in UTF-8, as the system names its files, so
// that every path fits; one written in 8-bit text before (not valid UTF-8) is read as such.
QString LeCfgCaminho(const QString& chave);
ResultadoArquivo GravaCfgCaminho(const QString& chave, const QString& caminho);
// A path as the file holds it.
QString ValorDoCaminho(const QString& caminho);

} // namespace ModuleCFGFile
