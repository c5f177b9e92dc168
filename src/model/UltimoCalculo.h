#pragma once
#include "model/RegistrosProjeto.h"

#include <QByteArray>

#include <vector>

// The last calculation that showed its results, as one record: all it read (the concept, the geometry mode, the
// geometry and loads the project holds, the settings in force a calculation reads) and the bars of each position,
// as the calculation gave them, as shown and as last accepted. Only a calculation that shows results replaces it;
// its bars are the project's only while the project still reads the same.
namespace UltimoCalculo {

using ArquivoProjeto::Arranjo;

// What the results of the last calculation allow.
enum class Situacao {
    SemResultados, // none, or no longer the project's
    Recusada, // a count or spacing shown is one the results check refuses
    SemBarras, // a position has no bars: a section that cannot carry its moment, or no gauge inside the limits
    Entregavel, // every position shows accepted bars: they may be handed in
};

// What a calculation would read now, as a digest.
QByteArray Entradas();

// A calculation on those inputs shows these bars, its own: it is the last calculation from now on, each position's
// bars judged as below.
void Substitui(QByteArray entradas, const std::vector<Arranjo>& mostrados);
// Judges the bars a position shows now, count, gauge and spacing together, as one action of the engineer left them:
// they are its shown bars, and its accepted ones when they have a gauge and the results check accepts them whole.
void Julga(const Arranjo& mostrado);

// Whether the results of the last calculation are those of a project that reads these inputs (now, by default).
bool Vale(const QByteArray& entradas = Entradas());
// The bars of the last calculation while they are those of a project that reads these inputs; none otherwise.
std::vector<Arranjo> Arranjos(const QByteArray& entradas = Entradas());
// The bars the last calculation holds, each position's as last accepted, whether or not the project still reads
// what it read: they come back when it does again, until New or another calculation replaces them.
std::vector<Arranjo> Registradas();
// What the results of the last calculation allow a project that reads these inputs.
Situacao SituacaoDosResultados(const QByteArray& entradas = Entradas());
// The engineer's choices the project can no longer keep: while the results are not those of a project of the same
// concept that reads these inputs, the positions whose accepted bars, as the file would keep them, are not those the
// calculation gave them.
std::vector<Arranjo> EscolhasPerdidas(const QByteArray& entradas = Entradas());

// A concept applied, even the same one: the last calculation stands no more, whatever the project reads again; the
// bars chosen for it are still the engineer's choices that the project lost.
void Anula();
// A new project: nothing calculated, nothing chosen.
void Esquece();

} // namespace UltimoCalculo
