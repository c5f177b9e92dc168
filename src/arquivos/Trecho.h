#pragma once
#include <QString>

// Whether a message shows the character by its code, since it shows as nothing or changes the text around it: a
// control character, a line or paragraph separator, a format character or one that text is to ignore
// (default-ignorable), on any plane.
bool PeloCodigo(char32_t c);
// The character's code as messages give it: "U+2028", "U+E0041".
QString Codigo(char32_t c);

// A text from outside (a file's value, a name) as a message quotes it: each character `PeloCodigo` shown by its
// code ("<U+0085>", "<U+E0041>"), at most a few hundred characters, a longer one cut with "…".
QString Trecho(const QString& texto, qsizetype maximo = 200);
// A path quoted the same way; a longer one loses its middle, so that its start and its file's name stay. A file's
// name too long for half the room loses its own middle, and keeps its start and its end.
QString TrechoDoCaminho(const QString& caminho, qsizetype maximo = 200);
