#pragma once
#include "model/ResultadoArquivo.h"

#include <QString>
#include <QStringList>

// The settings file "Tessarindo.cfg" in the program directory: pairs of lines, a key and its value.
namespace ModuleCFGFile {

QString CaminhoCfg();

// The file's lines, and which of them matches the key.
struct LinhasCfg {
    bool existe = false;
    QStringList linhas;
    int primeira = -1; // index of the first line matching the key, -1 when none
    int ultima = -1; // index of the last one
    ResultadoArquivo erro; // a file that is there but could not be read
};
LinhasCfg LeLinhasCfg(const QString& chave);

// The value stored under the key, untrimmed; empty when the file or the key is absent.
QString LeCfg(const QString& chave);
// Stores the value under the key, appending the pair when the key is absent. The file is
// replaced whole in one step: a failed write, or a file that cannot be read, leaves it as it was.
ResultadoArquivo GravaCfg(const QString& chave, const QString& valor);

// A path under the key. The file is 8-bit: a path is written in UTF-8, as the system names its files, so
// that every path fits; one written in 8-bit text before (not valid UTF-8) is read as such.
QString LeCfgCaminho(const QString& chave);
ResultadoArquivo GravaCfgCaminho(const QString& chave, const QString& caminho);

} // namespace ModuleCFGFile
