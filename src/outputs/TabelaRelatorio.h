#pragma once
#include "arquivos/ResultadoArquivo.h"
#include "model/TextoGuardado.h"

#include <QList>
#include <QMap>
#include <QString>

#include <utility>

class FolhaResultados;

// The one-row table of the report (dBASE III, Windows-1252 texts): what goes into its row, and writing
// and reading it.
namespace TabelaRelatorio {

// A flight column of the geometry window, as its boxes show it.
struct Coluna {
    QString LY, E, S, N, LV, LH, LP, HM, ALFA;
};

// What the row takes from the step windows, as their boxes show it.
struct Dados {
    QString TIPO;
    QString PROJ, CLI, END, RESP, OBS;
    QString LVT, LX, H, SL;
    // The landing-steps option set: 0 "Nenhum", 1 "1", 2 "2".
    int NDP = 0;
    Coluna colunas[5]; // 1 to 4
    QString I, J, K, L, JDESC, KDESC, LDESC, IC, JC, KC, LC, CT;
};

// The width of a support name's field ("ID1" and the others): the most characters of a name the report takes, as
// many as the project file keeps.
constexpr int TamanhoNomeApoio = TextoGuardado::Do("tsREAMOMID").tamanho;

// Field names with their texts, in writing order.
using Linha = QList<std::pair<QString, QString>>;
// Field names with their widths, in table order.
using Estrutura = QList<std::pair<QString, int>>;

// Concepts with adjacent flights (codes ending 50 to 52): two flight columns, the separation and a
// landing row between the flights.
bool LancesAdjacentes(const QString& codigo);
// A number field: the text read with the format, written in the user's convention, shortest form.
QString CampoNumerico(const QString& texto, const QString& formato);
// The summary of position p of row k: "N 1 = 7 ø 10 c 15 - 345".
QString ResumoPosicao(const FolhaResultados& folha, int k, int p);
// The row of the concept code, the results read by name from the sheet; quantities only for the
// codes that compute them, "0" for the others.
Linha MontaLinha(const QString& codigo, const Dados& dados, const FolhaResultados& folha);

// Makes the row the table's only row. The row is written into a clone of the table's structure
// beside it, which replaces the table only when complete: a failure leaves the table as it was.
ResultadoArquivo Grava(const QString& caminho, const Linha& linha);
// The same, with the row the table put in place holds, read back from it by field name: what the report shows, whatever
// another program puts at the name afterwards. Empty when the table was not put in place.
ResultadoArquivo Grava(const QString& caminho, const Linha& linha, QMap<QString, QString>& gravada);
// A new empty table of character fields.
ResultadoArquivo Cria(const QString& caminho, const Estrutura& campos);

} // namespace TabelaRelatorio
