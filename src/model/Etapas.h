#pragma once
#include "model/RegistrosProjeto.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <iterator>
#include <vector>

// The steps of a project's data in their order, what each keeps in the project, and what closing a step's window
// with its X takes from it, whichever window it is.
namespace Etapas {

enum class Etapa { Concepcao, Geometria, Cargas, Resultados };

// What the steps keep in the project besides the concept and its title block.
enum class Parte { Geometria, Cargas, Nomes, Numeros, Barras };
inline constexpr Parte Partes[] = {Parte::Geometria, Parte::Cargas, Parte::Nomes, Parte::Numeros, Parte::Barras};
// The part as a message names it: "as cargas".
QString Nome(Parte parte);

// A step's window closed by its X. A window of the data (concept, geometry, loads) takes the parts its step and the
// later ones keep, as they start afresh (the concept's X takes the geometry window): the open project database
// forgets them (of the values it refused, those of the fields it clears), and the last calculation its bars. The
// results window's takes none: its results go, the engineer's names, numbers and bars stay in the project. A failure
// to forget is said. What an X took counts as discarded until the project is next read from or written to its file.
void FechadaPeloX(Etapa etapa);
// A concept applied, even the same one: nothing calculated stands, and the open project database forgets all that the
// steps kept. A failure to forget is said.
void Aplicada();

// Whether an X took the part since the project was last read from or written to its file; asked only of a project that
// has one.
bool Descartada(Parte parte);
// The project read from or written to its file, another project opened too: nothing discarded from it yet.
void Guardado();

// What the project holds, as its file would keep it: a digest of each part (the bars of the last calculation while
// the project reads what it read), and one of what no X takes (the concept, its title block, the geometry mode).
// Empty digests: no record.
struct Conteudo {
    QByteArray resto;
    std::array<QByteArray, std::size(Partes)> partes;
    const QByteArray& operator[](Parte parte) const { return partes[std::size_t(parte)]; }
};
Conteudo DoProjeto();
// The digest of bar arrangements as the file keeps them: each position's accepted bars.
QByteArray ResumoDasBarras(const std::vector<ArquivoProjeto::Arranjo>& arranjos);
// Whether the digest is that of a part holding nothing.
bool Vazia(const QByteArray& resumo);

} // namespace Etapas
