#include "settings/ModuleCFGFile.h"

#include "model/TextoGuardado.h"
#include "platform/DiretorioPrograma.h"
#include "platform/LinhasDeTexto.h"
#include "platform/Mensagens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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
    // An 8-bit file; the mark an editor may have put before the first key is skipped, and kept by a rewrite.
    const QByteArrayView texto(bytes);
    r.marca = LinhasDeTexto::Inicio(texto) > 0;
    for (qsizetype i = LinhasDeTexto::Inicio(texto); i < texto.size();) {
        const LinhasDeTexto::Linha l = LinhasDeTexto::Em(texto, i);
        r.linhas << QString::fromLatin1(l.Texto(texto));
        r.fins << QString::fromLatin1(l.Fim(texto));
        i = l.proxima;
    }
    return r;
}

namespace {

// A line that breaks the rule of stored texts, a line break among them, read as the text it stands for: a path's
// letters outside ASCII are UTF-8 bytes, not control characters.
bool temControle(const QString& linha)
{
    return TextoGuardado::ComControle(CaminhoDoValor(linha));
}

bool branco(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A character a reader of the file does not see: a blank, another space, a line separator, a format character.
bool invisivel(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Format;
}

template <typename Criterio> QString apara(const QString& texto, Criterio fora)
{
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && fora(texto[inicio]))
        ++inicio;
    while (fim > inicio && fora(texto[fim - 1]))
        --fim;
    return texto.sliced(inicio, fim - inicio);
}

struct Chave {
    QString nome; // the line without its control characters and what shows as nothing around it
    bool limpa; // the line is that name with blanks alone around it
};

Chave chaveDaLinha(const QString& linha)
{
    const QString lida = CaminhoDoValor(linha);
    const QString nome = apara(TextoGuardado::SemControle(lida), invisivel);
    return {nome, SemBrancos(lida) == nome};
}

// The codes of the characters around the key in its line that are no blanks: "U+00A0, U+2028".
QString outrosQueBrancos(const QString& linha)
{
    const QString nome = chaveDaLinha(linha).nome;
    const QString lida = TextoGuardado::SemControle(CaminhoDoValor(linha));
    const qsizetype inicio = lida.indexOf(nome);
    QStringList codigos;
    for (const QChar c : lida.left(inicio) + lida.mid(inicio + nome.size()))
        if (!branco(c))
            codigos << QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return codigos.join(QStringLiteral(", "));
}

} // namespace

QString SemBrancos(const QString& texto)
{
    return apara(texto, branco);
}

QMap<QString, ValorCfg> LeCfgs(const QStringList& chaves)
{
    const LinhasCfg l = LeLinhasCfg();
    QMap<QString, ValorCfg> valores;
    const QSet<QString> procuradas(chaves.begin(), chaves.end());
    // One pass: each key from its first copy; a key on the last line has no value.
    for (qsizetype i = 0; i < l.linhas.size() && valores.size() < procuradas.size(); ++i) {
        const Chave chave = chaveDaLinha(l.linhas[i]);
        if (procuradas.contains(chave.nome) && !valores.contains(chave.nome))
            valores.insert(chave.nome,
                {i + 1 < l.linhas.size() ? l.linhas[i + 1] : QString(), chave.limpa ? QString() : l.linhas[i]});
    }
    return valores;
}

QString Recusa(const ValorCfg& valor, const QString& texto, bool caminho)
{
    if (!valor.linhaDaChave.isEmpty()) {
        const QString citada = QStringLiteral("tem a linha da chave [ ") + Trecho(CaminhoDoValor(valor.linhaDaChave));
        return temControle(valor.linhaDaChave)
            ? citada + QStringLiteral(" ] com um caractere de controle")
            : citada + QStringLiteral(" ] com caracteres que não são brancos ao lado da chave (")
                + outrosQueBrancos(valor.linhaDaChave) + u')';
    }
    if (TextoGuardado::ComControle(texto))
        return QStringLiteral("[ ") + (caminho ? TrechoDoCaminho(texto) : Trecho(texto))
            + QStringLiteral(" ] contém um caractere de controle");
    return {};
}

QString LeCfg(const QString& chave)
{
    const ValorCfg v = LeCfgs({chave}).value(chave);
    return v.linhaDaChave.isEmpty() ? v.texto : QString();
}

ResultadoArquivo GravaCfg(const QString& chave, const QString& valor)
{
    return GravaCfgs({{chave, valor}});
}

namespace {

// Where a rewrite goes: the file, or the regular file its link names; empty, with the reason, for anything
// else, which a rename would replace.
std::pair<QString, QString> destino()
{
    const QString caminho = CaminhoCfg();
    const QFileInfo info(caminho);
    if (info.isSymLink()) {
        const QString alvo = TrechoDoCaminho(info.symLinkTarget());
        if (!info.exists())
            return {QString(), QStringLiteral("É uma ligação para ") + alvo + QStringLiteral(", que não existe.")};
        if (!info.isFile())
            return {QString(),
                QStringLiteral("É uma ligação para ") + alvo + QStringLiteral(", que não é um arquivo comum.")};
        return {info.canonicalFilePath(), QString()};
    }
    if (info.exists() && !info.isFile())
        return {QString(), QStringLiteral("Não é um arquivo comum.")};
    return {caminho, QString()};
}

} // namespace

ResultadoArquivo GravaCfgs(const QList<std::pair<QString, QString>>& pares)
{
    for (const auto& [chave, valor] : pares)
        if (temControle(chave) || temControle(valor))
            return {qint16(QFileDevice::WriteError),
                QStringLiteral("O valor de ") + Trecho(chave)
                    + QStringLiteral(" contém um caractere de controle (como uma quebra de linha), que o arquivo "
                                     "não aceita."),
                CaminhoCfg()};
    const auto [caminho, recusa] = destino();
    if (caminho.isEmpty())
        return {qint16(QFileDevice::OpenError), recusa, CaminhoCfg()};
    const LinhasCfg l = LeLinhasCfg();
    // Its lines unknown, the file would be replaced by these pairs alone.
    if (l.erro.Numero != 0)
        return l.erro;
    QHash<QString, QString> valores;
    for (const auto& [chave, valor] : pares)
        valores.insert(chave, valor);
    const QString crlf = QStringLiteral("\r\n");
    QSet<QString> gravadas;
    QStringList novas;
    QStringList fins; // empty only for a last line that had no end
    for (qsizetype i = 0; i < l.linhas.size(); ++i) {
        const Chave chave = chaveDaLinha(l.linhas[i]);
        const auto v = valores.constFind(chave.nome);
        if (v == valores.constEnd()) {
            novas << l.linhas[i];
            fins << l.fins[i];
            continue;
        }
        // The first copy takes the value in place of its value line, its key line written as the key alone; a
        // later copy goes with its value.
        if (!gravadas.contains(chave.nome)) {
            const QString fimDoValor = i + 1 < l.linhas.size() ? l.fins[i + 1] : QString();
            novas << chave.nome << *v;
            fins << l.fins[i] << (fimDoValor.isEmpty() ? crlf : fimDoValor);
        }
        gravadas.insert(chave.nome);
        ++i;
    }
    for (const auto& [chave, valor] : pares)
        if (!gravadas.contains(chave)) {
            novas << chave << valor;
            fins << crlf << crlf;
            gravadas.insert(chave);
        }
    QByteArray conteudo = l.marca ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (qsizetype i = 0; i < novas.size(); ++i)
        conteudo += (novas[i] + (fins[i].isEmpty() && i + 1 < novas.size() ? crlf : fins[i])).toLatin1();
    // Buffered writes fail only at the flush: a full disk shows there, before the old file is replaced.
    QSaveFile arquivo(caminho);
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
