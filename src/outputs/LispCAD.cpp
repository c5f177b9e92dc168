#include "outputs/LispCAD.h"

#include "controls/Util.h"
#include "platform/DiretorioPrograma.h"

#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace LispCAD {
namespace {

const QByteArray Marcador = ";### Tessarindo ##############";
const QByteArray Fim = ";#############################";
constexpr int LinhasAposMarcador = 5;

QString pastaDe(const QString& caminho)
{
    return caminho.left(caminho.lastIndexOf(u'/') + 1);
}

QString barras(const QString& texto)
{
    return Util::SubstituiMid(texto, QStringLiteral("\\"), QStringLiteral("/"), Util::TodasOcorrencias);
}

// A double quote would end the LISP string early, a line break would start a new expression.
bool cabeNoBloco(const QString& caminho)
{
    for (QChar c : caminho)
        if (c == u'"' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QStringList bloco(const QString& exe, const QString& programa)
{
    return {QString::fromLatin1(Marcador),
        QStringLiteral("(setq TS_PathCAD \"") + barras(pastaDe(exe)) + QStringLiteral("\")"),
        QStringLiteral("(setq TS_AppPath \"") + barras(programa) + QStringLiteral("/\")"),
        QStringLiteral("(defun c:TS_INI ( / ) ")
            + barras(QStringLiteral("(load\"") + programa + QStringLiteral("\\DTS.lsp\"))")),
        QStringLiteral("(C:TS_INI)"), QString::fromLatin1(Fim)};
}

// Lines end at CR LF, LF or CR; a line end at the very end starts no further line.
QByteArrayList linhas(const QByteArray& texto)
{
    QByteArrayList r;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r' && texto[i] != '\n')
            continue;
        r << texto.mid(inicio, i - inicio);
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size())
        r << texto.mid(inicio);
    return r;
}

QByteArray semBlocos(const QByteArray& anterior)
{
    QByteArray novo;
    const QByteArrayList l = linhas(anterior);
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (l[i] == Marcador)
            i += LinhasAposMarcador;
        else
            novo += l[i] + "\r\n";
    }
    return novo;
}

ResultadoArquivo falha(const QFileDevice& f, const QString& acao, const QString& arquivo)
{
    const qint16 numero = f.error() == QFileDevice::NoError ? qint16(QFileDevice::WriteError) : qint16(f.error());
    return {numero,
        QStringLiteral("Não foi possível ") + acao + QStringLiteral(" o arquivo ") + arquivo + QStringLiteral(" (")
            + f.errorString() + QStringLiteral(")."),
        arquivo};
}

// Opens the file aside its final name and writes the whole content; the rename comes with commit().
// A full disk shows at the flush, before anything takes the place of the old file.
bool prepara(QSaveFile& f, const QByteArray& conteudo)
{
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size() && f.flush();
}

QString arquivoInicializacao(const QString& nome, const QString& exe)
{
    const QString n = nome.toUpper();
    const bool intelli = n == QLatin1String("INTELLICAD 98") || n == QLatin1String("INTELLICAD 2000");
    return pastaDe(exe) + (intelli ? QStringLiteral("icad.lsp") : QStringLiteral("acad.lsp"));
}

} // namespace

ResultadoArquivo InstalaLispCAD(const QString& nome, const QString& exe)
{
    const QString arquivo = arquivoInicializacao(nome, exe);
    const QString programa = DiretorioPrograma();
    for (const QString& caminho : {exe, programa})
        if (!cabeNoBloco(caminho))
            return {CaminhoRecusado,
                QStringLiteral("O caminho ") + caminho
                    + QStringLiteral(" contém aspas ou caracteres de controle e não pode ser usado."),
                arquivo};
    return RemoveBlocoLisp(arquivo, bloco(exe, programa));
}

ResultadoArquivo RemoveBlocoLisp(const QString& arquivo, const QStringList& seguintes)
{
    const bool existe = QFileInfo(arquivo).isFile();
    QByteArray anterior;
    if (existe) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            return falha(f, QStringLiteral("ler"), arquivo);
        anterior = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return falha(f, QStringLiteral("ler"), arquivo);
    }
    QByteArray novo = semBlocos(anterior);
    for (const QString& linha : seguintes)
        novo += QFile::encodeName(linha) + "\r\n";

    // The backup takes the first ".lsp" of the file's name, never of its folder.
    const qsizetype barra = arquivo.lastIndexOf(u'/') + 1;
    const QString copia = arquivo.left(barra)
        + Util::TrocaTexto(QStringLiteral(".old"), QStringLiteral(".lsp"), arquivo.mid(barra), false, true);
    const bool guarda = existe && copia != arquivo;
    QSaveFile reserva(copia);
    QSaveFile atual(arquivo);
    if (guarda && !prepara(reserva, anterior))
        return falha(reserva, QStringLiteral("gravar"), copia);
    if (!prepara(atual, novo))
        return falha(atual, QStringLiteral("gravar"), arquivo);
    // Both are written aside before either takes its place.
    if (guarda && !reserva.commit())
        return falha(reserva, QStringLiteral("gravar"), copia);
    if (!atual.commit())
        return falha(atual, QStringLiteral("gravar"), arquivo);
    return {};
}

} // namespace LispCAD
