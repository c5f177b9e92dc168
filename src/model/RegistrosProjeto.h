#pragma once
#include <QMap>
#include <QString>
#include <QVariant>

#include <vector>

// The records of a project file: what Open reads from it and what Save applies to it.
namespace ArquivoProjeto {

struct Apoio {
    int linha, indice;
    QString nome;
};

struct Posicao {
    int linha, posicao;
    QVariant numero, barras, espacamento, bitola; // null when not stored
};

// The bars of a position as texts: count, gauge in the file's form ("6.3"), spacing; all empty for none.
struct Armadura {
    QString barras, bitola, espacamento;
    bool operator==(const Armadura&) const = default;
};

// The bars of a position of the last calculation: those the results window shows, and the last ones the results
// check accepted whole, with a gauge, which are the ones handed in (report, drawing, quantities, the file).
struct Arranjo {
    int linha, posicao;
    Armadura mostrada, aceita;
};

// A project as read: every stored value checked, numbers already brought to their boxes' decimals.
struct Projeto {
    QString codigo;
    bool defineGeometria = true; // plan lengths; false for step data
    QMap<QString, QVariant> estrutura; // the stored fields of tsEST, by name
    QMap<QString, QVariant> lances[5]; // flights 1 to 4: the fields of the mode in use
    QMap<QString, QVariant> outroModo[5]; // flights 1 to 4: the fields of the other mode, as the geometry filled them
    std::vector<Apoio> apoios;
    std::vector<Posicao> posicoes;
    bool calculado = true; // the results were shown when it was saved
};

} // namespace ArquivoProjeto
