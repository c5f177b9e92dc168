#include "outputs/GravaLinhas.h"

#include <QDir>
#include <QSaveFile>

ResultadoArquivo GravaLinhas(const QString& caminho, const QStringList& linhas)
{
    QByteArray texto;
    for (QString linha : linhas) {
        linha.remove(QLatin1Char('\r'));
        linha.remove(QLatin1Char('\n'));
        texto += linha.toLatin1() + "\r\n";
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
        QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(caminho) + QStringLiteral(".\n")
            + arquivo.errorString(),
        QString()};
}
