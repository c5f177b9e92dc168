#pragma once
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>

namespace TS_Files {
struct Tabela;
}

// A SHA-256 digest of what the project holds at one moment (its rows and any texts added), to tell whether
// another moment holds the same.
class ResumoDoProjeto {
public:
    ResumoDoProjeto& operator<<(const QString& texto);
    // The rows of the table for the concept code in key order, but the fields left out, and but the rows that hold
    // nothing else beyond their keys; a failed read goes in as its error.
    ResumoDoProjeto& Linhas(const TS_Files::Tabela& tabela, const QString& codigo, const QStringList& fora = {});
    QByteArray Resultado() const;

private:
    QCryptographicHash h {QCryptographicHash::Sha256};
};
