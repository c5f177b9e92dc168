#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252, the 8-bit code page of the report table and of the drawing program's files.
namespace PaginaCodigo {

// The error number of a text the code page cannot hold, as for a text too long for its field.
constexpr qint16 ErroCaractere = 3163;

struct Codificado {
    QByteArray bytes;
    QString fora; // the first character the code page lacks; empty when it holds them all
};

Codificado Codifica(const QString& texto);
QString Decodifica(const QByteArray& bytes);
// The refusal of a field's text for a character the code page lacks.
QString Recusa(const QString& campo, const QString& texto, const QString& caractere);

} // namespace PaginaCodigo
