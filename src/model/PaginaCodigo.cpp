#include "model/PaginaCodigo.h"

#include "arquivos/Trecho.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace PaginaCodigo {

namespace {
constexpr const char* Nome = "windows-1252";
}

Codificado Codifica(const QString& texto)
{
    QStringEncoder codificador(Nome, QStringConverter::Flag::Stateless);
    Codificado c {codificador.encode(texto), QString()};
    if (!codificador.hasError())
        return c;
    // The character that failed, whole even outside the basic plane.
    for (const char32_t u : texto.toUcs4()) {
        const QString caractere = QString::fromUcs4(&u, 1);
        QStringEncoder um(Nome, QStringConverter::Flag::Stateless);
        // The encoding runs only when its result is taken.
        const QByteArray bytes = um.encode(caractere);
        if (um.hasError()) {
            c.fora = caractere;
            break;
        }
    }
    if (c.fora.isEmpty())
        c.fora = QStringLiteral("?");
    c.bytes.clear();
    return c;
}

QString Decodifica(const QByteArray& bytes)
{
    QStringDecoder decodificador(Nome, QStringConverter::Flag::Stateless);
    return decodificador.decode(bytes);
}

QString Recusa(const QString& campo, const QString& texto, const QString& caractere)
{
    const char32_t u = caractere.toUcs4().value(0);
    // A control character shows as its code alone.
    const QString citado = Trecho(caractere);
    return QStringLiteral("O campo %1 não aceita o texto \"%2\": o caractere %3 não existe na página de código "
                          "Windows-1252.")
        .arg(campo, Trecho(texto, 80),
            citado != caractere ? citado : QStringLiteral("\"%1\" (%2)").arg(caractere, Codigo(u)));
}

} // namespace PaginaCodigo
