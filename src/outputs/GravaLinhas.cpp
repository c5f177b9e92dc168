#include "outputs/GravaLinhas.h"

#include "model/PaginaCodigo.h"
#include "platform/Mensagens.h"

#include <QDir>
#include <QSaveFile>

ResultadoArquivo GravaLinhas(const QString& caminho, const QStringList& linhas, const QStringList& campos)
{
    QByteArray texto;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString linha = linhas[i];
        linha.remove(QLatin1Char('\r'));
        linha.remove(QLatin1Char('\n'));
        const PaginaCodigo::Codificado c = PaginaCodigo::Codifica(linha);
        if (!c.fora.isEmpty()) {
            const QString campo = campos.value(i);
            return {PaginaCodigo::ErroCaractere,
                PaginaCodigo::Recusa(campo.isEmpty() ? QStringLiteral("da linha %1").arg(i + 1) : campo, linha, c.fora),
                QString()};
        }
        texto += c.bytes + "\r\n";
    }
    // A full disk shows at the flush of the buffered bytes; commit() alone would take the empty file.
    QSaveFile arquivo(caminho);
    if (arquivo.open(QIODevice::WriteOnly) && arquivo.write(texto) == texto.size() && arquivo.flush()
        && arquivo.commit())
        return {};
    // A short write can leave no error code: it is a failure all the same.
    const QFileDevice::FileError erro
        = arquivo.error() != QFileDevice::NoError ? arquivo.error() : QFileDevice::WriteError;
    return {qint16(erro),
        QStringLiteral("Não foi possível gravar o arquivo ") + TrechoDoCaminho(QDir::toNativeSeparators(caminho))
            + QStringLiteral(".\n") + arquivo.errorString(),
        QString()};
}
