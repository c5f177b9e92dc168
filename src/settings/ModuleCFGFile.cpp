#include "settings/ModuleCFGFile.h"

#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

namespace ModuleCFGFile {

QString CaminhoCfg()
{
    return QDir(DiretorioPrograma()).filePath(QStringLiteral("Tessarindo.cfg"));
}

LinhasCfg LeLinhasCfg()
{
    LinhasCfg r;
    QFile arquivo(CaminhoCfg());
    if (!QFileInfo(arquivo).isFile())
        return r;
    const QByteArray bytes = arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    if (arquivo.error() != QFileDevice::NoError) {
        r.erro = {qint16(arquivo.error()), arquivo.errorString(), CaminhoCfg()};
        return r;
    }
    // An 8-bit file.
    const QString texto = QString::fromLatin1(bytes);
    if (texto.isEmpty())
        return r;
    static const QRegularExpression fimDeLinha(QStringLiteral("\r\n|\n|\r"));
    r.linhas = texto.split(fimDeLinha);
    if (texto.endsWith(u'\n') || texto.endsWith(u'\r'))
        r.linhas.removeLast();
    return r;
}

namespace {

// The key a line names: the line without its trailing blanks.
QStringView chaveDaLinha(const QString& linha)
{
    qsizetype fim = linha.size();
    while (fim > 0 && linha[fim - 1] == u' ')
        --fim;
    return QStringView(linha).left(fim);
}

} // namespace

QMap<QString, QString> LeCfgs(const QStringList& chaves)
{
    const LinhasCfg l = LeLinhasCfg();
    QMap<QString, QString> valores;
    const QSet<QString> procuradas(chaves.begin(), chaves.end());
    // One pass: each key from its first copy; a key on the last line has no value.
    for (qsizetype i = 0; i < l.linhas.size() && valores.size() < procuradas.size(); ++i) {
        const QString chave = chaveDaLinha(l.linhas[i]).toString();
        if (procuradas.contains(chave) && !valores.contains(chave))
            valores.insert(chave, i + 1 < l.linhas.size() ? l.linhas[i + 1] : QString());
    }
    return valores;
}

QString LeCfg(const QString& chave)
{
    return LeCfgs({chave}).value(chave);
}

ResultadoArquivo GravaCfg(const QString& chave, const QString& valor)
{
    return GravaCfgs({{chave, valor}});
}

ResultadoArquivo GravaCfgs(const QList<std::pair<QString, QString>>& pares)
{
    const LinhasCfg l = LeLinhasCfg();
    // Its lines unknown, the file would be replaced by these pairs alone.
    if (l.erro.Numero != 0)
        return l.erro;
    QHash<QString, QString> valores;
    for (const auto& [chave, valor] : pares)
        valores.insert(chave, valor);
    QSet<QString> gravadas;
    QStringList novas;
    for (qsizetype i = 0; i < l.linhas.size(); ++i) {
        const QString chave = chaveDaLinha(l.linhas[i]).toString();
        const auto v = valores.constFind(chave);
        if (v == valores.constEnd()) {
            novas << l.linhas[i];
            continue;
        }
        // The first copy takes the value in place of its value line; a later copy goes with its value.
        if (!gravadas.contains(chave))
            novas << l.linhas[i] << *v;
        gravadas.insert(chave);
        ++i;
    }
    for (const auto& [chave, valor] : pares)
        if (!gravadas.contains(chave)) {
            novas << chave << valor;
            gravadas.insert(chave);
        }
    QByteArray conteudo;
    for (const QString& linha : novas)
        conteudo += linha.toLatin1() + "\r\n";
    // Buffered writes fail only at the flush: a full disk shows there, before the old file is replaced.
    QSaveFile arquivo(CaminhoCfg());
    const bool aberto = arquivo.open(QIODevice::WriteOnly);
    if (aberto && arquivo.write(conteudo) == conteudo.size() && arquivo.flush() && arquivo.commit())
        return {};
    const QFileDevice::FileError erro = arquivo.error() != QFileDevice::NoError ? arquivo.error()
        : aberto                                                                ? QFileDevice::WriteError
                                                                                : QFileDevice::OpenError;
    const ResultadoArquivo r {qint16(erro), arquivo.errorString(), CaminhoCfg()};
    arquivo.cancelWriting();
    return r;
}

QString CaminhoDoValor(const QString& valor)
{
    const QByteArray bytes = valor.toLatin1();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString caminho = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : caminho;
}

QString ValorDoCaminho(const QString& caminho)
{
    return QString::fromLatin1(caminho.toUtf8());
}

QString LeCfgCaminho(const QString& chave)
{
    return CaminhoDoValor(LeCfg(chave));
}

ResultadoArquivo GravaCfgCaminho(const QString& chave, const QString& caminho)
{
    return GravaCfg(chave, ValorDoCaminho(caminho));
}

} // namespace ModuleCFGFile
