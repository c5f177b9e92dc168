#include "settings/ModuleCFGFile.h"

#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace ModuleCFGFile {
namespace {

bool confere(const QString& linha, const QString& chave)
{
    qsizetype fim = linha.size();
    while (fim > 0 && linha[fim - 1] == u' ')
        --fim;
    return QStringView(linha).left(fim) == chave;
}

} // namespace

QString CaminhoCfg()
{
    return QDir(DiretorioPrograma()).filePath(QStringLiteral("Tessarindo.cfg"));
}

LinhasCfg LeLinhasCfg(const QString& chave)
{
    LinhasCfg r;
    QFile arquivo(CaminhoCfg());
    if (!QFileInfo(arquivo).isFile())
        return r;
    r.existe = true;
    // An 8-bit file; a line ends at CR LF, LF or CR.
    const QByteArray bytes = arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    if (arquivo.error() != QFileDevice::NoError) {
        r.erro = {qint16(arquivo.error()), arquivo.errorString(), CaminhoCfg()};
        return r;
    }
    QString texto = QString::fromLatin1(bytes);
    if (texto.isEmpty())
        return r;
    static const QRegularExpression fimDeLinha(QStringLiteral("\r\n|\n|\r"));
    r.linhas = texto.split(fimDeLinha);
    if (texto.endsWith(u'\n') || texto.endsWith(u'\r'))
        r.linhas.removeLast();
    for (int i = 0; i < r.linhas.size(); ++i) {
        if (confere(r.linhas[i], chave)) {
            if (r.primeira < 0)
                r.primeira = i;
            r.ultima = i;
        }
    }
    return r;
}

QString LeCfg(const QString& chave)
{
    const LinhasCfg l = LeLinhasCfg(chave);
    // A key on the last line has no value.
    return l.primeira >= 0 && l.primeira + 1 < l.linhas.size() ? l.linhas[l.primeira + 1] : QString();
}

ResultadoArquivo GravaCfg(const QString& chave, const QString& valor)
{
    LinhasCfg l = LeLinhasCfg(chave);
    // Its lines unknown, the file would be replaced by this one pair.
    if (l.erro.Numero != 0)
        return l.erro;
    QStringList novas;
    if (l.ultima < 0) {
        novas = l.linhas;
        novas << chave << valor;
    } else {
        novas = l.linhas.mid(0, l.ultima + 1);
        novas << valor;
        novas += l.linhas.mid(l.ultima + 2);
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

QString LeCfgCaminho(const QString& chave)
{
    const QByteArray bytes = LeCfg(chave).toLatin1();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString caminho = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : caminho;
}

ResultadoArquivo GravaCfgCaminho(const QString& chave, const QString& caminho)
{
    return GravaCfg(chave, QString::fromLatin1(caminho.toUtf8()));
}

} // namespace ModuleCFGFile
