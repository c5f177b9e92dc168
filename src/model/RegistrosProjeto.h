#pragma once
#include <QMap>
#include <QString>
#include <QVariant>

#include <vector>

// The records of a project file: what Open reads from it and what Save applies to it.
namespace ArquivoProjeto {

// The limits of the settings in force (TS_Cfg::Vigente) that Save applies.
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

// The bar arrangement of a position as the results window shows it, with the count and spacing the calculation
// gives its gauge: Save keeps those in place of a value the results check refuses.
struct Arranjo {
    int linha, posicao;
    QString barras, bitola, espacamento;
    QString barrasDoCalculo, espacamentoDoCalculo;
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

} // namespace ArquivoProjeto
