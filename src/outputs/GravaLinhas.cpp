#include "outputs/GravaLinhas.h"

#include "arquivos/Gravacao.h"
#include "arquivos/Trecho.h"
#include "model/PaginaCodigo.h"

#include <QDir>

namespace {

// The file's bytes, one value a line; a value with a character the code page lacks leaves `recusa` set.
QByteArray texto(const QStringList& linhas, const QStringList& campos, ResultadoArquivo& recusa)
{
    QByteArray texto;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString linha = linhas[i];
        linha.remove(QLatin1Char('\r'));
        linha.remove(QLatin1Char('\n'));
        const PaginaCodigo::Codificado c = PaginaCodigo::Codifica(linha);
        if (!c.fora.isEmpty()) {
            const QString campo = campos.value(i);
            recusa = {PaginaCodigo::ErroCaractere,
                PaginaCodigo::Recusa(campo.isEmpty() ? QStringLiteral("da linha %1").arg(i + 1) : campo, linha, c.fora),
                QString()};
            return {};
        }
        texto += c.bytes + "\r\n";
    }
    return texto;
}

} // namespace

ResultadoArquivo GravaLinhas(const QString& caminho, const QStringList& linhas, const QStringList& campos)
{
    ResultadoArquivo recusa;
    const QByteArray texto = ::texto(linhas, campos, recusa);
    if (recusa.Numero != 0)
        return recusa;
    if (const QString erro = Gravacao::Grava(caminho, texto); !erro.isEmpty())
        return {qint16(QFileDevice::WriteError),
            QStringLiteral("Não foi possível gravar o arquivo ") + TrechoDoCaminho(QDir::toNativeSeparators(caminho))
                + QStringLiteral(".\n") + erro,
            QString()};
    return {};
}

bool TemAsLinhas(const QString& caminho, const QStringList& linhas)
{
    ResultadoArquivo recusa;
    const QByteArray esperado = texto(linhas, {}, recusa);
    // Read as the writer finds the file: only a regular file, another user's link not followed.
    QByteArray lido;
    return recusa.Numero == 0 && ArquivoDestino::Destino(caminho).Le(lido).isEmpty() && lido == esperado;
}
