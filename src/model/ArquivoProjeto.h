#pragma once
#include "model/ResultadoArquivo.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <vector>

class QSqlDatabase;

// A project kept in a ".dts" file: the project database of one concept, copied out and read back.
namespace ArquivoProjeto {

// The limits of the settings in force that Save applies, read by the caller from the settings window.
struct LimitesCfg {
    double EspacamentoMinimo, EspacamentoMaximo; // bar spacing, cm
};

struct Apoio {
    int linha, indice;
    QString nome;
};

struct Posicao {
    int linha, posicao;
    QVariant numero, barras, espacamento, bitola; // null when not stored
};

// The bar arrangement of a position as the results window shows it.
struct Arranjo {
    int linha, posicao;
    QString barras, bitola, espacamento;
};

// A project as read: every stored value checked, numbers already brought to their boxes' decimals.
struct Projeto {
    QString codigo;
    bool defineGeometria = true; // plan lengths; false for step data
    QMap<QString, QVariant> estrutura; // the stored fields of tsEST, by name
    QMap<QString, QVariant> lances[5]; // flights 1 to 4: the fields of the mode in use
    std::vector<Apoio> apoios;
    std::vector<Posicao> posicoes;
    bool calculado = true; // the results were shown when it was saved
};

struct Leitura {
    ResultadoArquivo resultado; // Descricao says what is wrong with the file
    Projeto projeto;
};

// Reads and checks the file without changing it: every value within what the program can write, as its box
// shows it, every flight there, and, in a file this program saved, the content as saved.
Leitura LeProjeto(const QString& caminho);

// Writes the rows of the concept code, with the geometry mode and the bar arrangements shown (none when
// no results are shown), with the digest of its content, into the file: a copy is made beside it, read back
// as Open reads it and renamed over it, so a failure leaves the previous file whole. A count or spacing the
// results check would refuse keeps its stored value. Only a regular file or a new name is written; the file
// replaced keeps its permissions and a new one takes those the engineer's mask gives; a change another
// program left beside the file is ended first, and the file is left to a program still changing it.
ResultadoArquivo SalvaProjeto(const QSqlDatabase& banco, const QString& codigo, bool defineGeometria,
    const std::vector<Arranjo>& arranjos, const LimitesCfg& limites, const QString& destino);

} // namespace ArquivoProjeto
