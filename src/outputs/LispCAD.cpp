#include "outputs/LispCAD.h"

#include "arquivos/Gravacao.h"
#include "arquivos/Trecho.h"
#include "controls/Util.h"
#include "platform/DiretorioPrograma.h"
#include "platform/LinhasDeTexto.h"

#include <QByteArrayView>
#include <QFile>
#include <QRegularExpression>

#include <optional>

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

// The six lines from the line given are a block as this program writes it, whatever folders it names;
// when they are, where the line after them begins.
bool blocoDoPrograma(const QByteArray& texto, const LinhasDeTexto::Linha& primeira, qsizetype& seguinte)
{
    static const QRegularExpression formas[] = {
        QRegularExpression(QStringLiteral("^\\(setq TS_PathCAD \"[^\"]*\"\\)$")),
        QRegularExpression(QStringLiteral("^\\(setq TS_AppPath \"[^\"]*/\"\\)$")),
        QRegularExpression(QStringLiteral("^\\(defun c:TS_INI \\( / \\) \\(load\"[^\"]*/DTS\\.lsp\"\\)\\)$")),
    };
    if (primeira.Texto(texto) != Marcador)
        return false;
    LinhasDeTexto::Linha l = primeira;
    for (int k = 1; k <= LinhasAposMarcador; ++k) {
        if (l.proxima >= texto.size())
            return false;
        l = LinhasDeTexto::Em(texto, l.proxima);
        const QByteArrayView linha = l.Texto(texto);
        const bool igual = k <= 3 ? formas[k - 1].match(QString::fromLatin1(linha)).hasMatch()
                                  : linha == (k == 4 ? QByteArrayView("(C:TS_INI)") : QByteArrayView(Fim));
        if (!igual)
            return false;
    }
    seguinte = l.proxima;
    return true;
}

// Only whole blocks of this program go: a block edited by hand, and the engineer's lines after it, stay
// with their bytes and line ends. The text between blocks is copied as it is, in one piece, an editor's
// mark at the start included.
QByteArray semBlocos(const QByteArray& anterior)
{
    QByteArray novo;
    novo.reserve(anterior.size());
    const qsizetype inicio = LinhasDeTexto::Inicio(anterior);
    qsizetype copiado = 0;
    for (qsizetype p = anterior.indexOf(Marcador, inicio); p >= 0; p = anterior.indexOf(Marcador, p + 1)) {
        const bool inicioDeLinha = p == inicio || anterior[p - 1] == '\n' || anterior[p - 1] == '\r';
        qsizetype seguinte = 0;
        if (!inicioDeLinha || !blocoDoPrograma(anterior, LinhasDeTexto::Em(anterior, p), seguinte))
            continue;
        novo.append(anterior.constData() + copiado, p - copiado);
        copiado = seguinte;
        p = seguinte - 1;
    }
    novo.append(anterior.constData() + copiado, anterior.size() - copiado);
    return novo;
}

// Where the backup goes: the first of name.old, name.old1, name.old2, ... that is absent or already holds
// this content; a different earlier backup is never written over. Its name, looked at once in the place given, where
// it is then written; empty when there is none.
constexpr int Reservas = 100;
QString reservaLivre(const QString& base, const QByteArray& conteudo, std::optional<ArquivoDestino::Destino>& reserva)
{
    for (int n = 0; n < Reservas; ++n) {
        const QString nome = n == 0 ? base : base + QString::number(n);
        const ArquivoDestino::Destino& d = reserva.emplace(nome);
        QByteArray bytes;
        if (d.Ausente()
            || (d.Existe() && d.Achado()->tamanho == conteudo.size() && d.Le(bytes).isEmpty() && bytes == conteudo))
            return nome;
    }
    reserva.reset();
    return {};
}

ResultadoArquivo falha(qint16 numero, const QString& acao, const QString& arquivo, const QString& motivo)
{
    return {numero,
        QStringLiteral("Não foi possível ") + acao + QStringLiteral(" o arquivo ") + TrechoDoCaminho(arquivo)
            + QStringLiteral(". ") + motivo,
        arquivo};
}

ResultadoArquivo naoGravado(const QString& motivo, const QString& arquivo)
{
    return falha(qint16(QFileDevice::WriteError), QStringLiteral("gravar"), arquivo, motivo);
}

// The file NoDisco finds; the name as given when there is none.
QString comoNoDisco(const QString& caminho)
{
    const QString achado = NoDisco(caminho);
    return achado.isEmpty() ? caminho : achado;
}

QString arquivoInicializacao(const QString& nome, const QString& exe)
{
    const QString n = nome.toUpper();
    const bool intelli = n == QLatin1String("INTELLICAD 98") || n == QLatin1String("INTELLICAD 2000");
    return comoNoDisco(pastaDe(exe) + (intelli ? QStringLiteral("icad.lsp") : QStringLiteral("acad.lsp")));
}

} // namespace

QString NoDisco(const QString& caminho)
{
    const QString pasta = pastaDe(caminho);
    const QString nome = caminho.mid(pasta.size());
    if (pasta.isEmpty() || nome.isEmpty())
        return {};
    const ArquivoDestino::Destino d(caminho);
    if (d.Existe())
        return caminho;
    for (const QByteArray& n : d.NaPasta())
        if (QFile::decodeName(n).compare(nome, Qt::CaseInsensitive) == 0
            && ArquivoDestino::Destino(pasta + QFile::decodeName(n)).Existe())
            return pasta + QFile::decodeName(n);
    return {};
}

ResultadoArquivo InstalaLispCAD(const QString& nome, const QString& exe)
{
    const QString arquivo = arquivoInicializacao(nome, exe);
    const QString programa = DiretorioPrograma();
    for (const QString& caminho : {exe, programa})
        if (!cabeNoBloco(caminho))
            return {CaminhoRecusado,
                QStringLiteral("O caminho ") + TrechoDoCaminho(caminho)
                    + QStringLiteral(" contém aspas ou caracteres de controle e não pode ser usado."),
                arquivo};
    return RemoveBlocoLisp(arquivo, bloco(exe, programa));
}

namespace {

// RemoveBlocoLisp, at the file the look found.
ResultadoArquivo removeEm(ArquivoDestino::Destino& destinoAtual, const QString& arquivo, const QStringList& seguintes)
{
    // Read where the look that writes it found it, never again by its name.
    const bool existe = destinoAtual.Existe();
    QByteArray anterior;
    if (existe)
        if (const QString f = destinoAtual.Le(anterior); !f.isEmpty())
            return falha(qint16(QFileDevice::ReadError), QStringLiteral("ler"), arquivo, f);
    QByteArray novo = semBlocos(anterior);
    // The lines given start on a line of their own; after nothing but the mark, on the first.
    if (!seguintes.isEmpty() && novo.size() > LinhasDeTexto::Inicio(novo) && !novo.endsWith('\n')
        && !novo.endsWith('\r'))
        novo += "\r\n";
    for (const QString& linha : seguintes)
        novo += QFile::encodeName(linha) + "\r\n";

    // The backup takes the first ".lsp" of the file's name, never of its folder.
    const qsizetype barra = arquivo.lastIndexOf(u'/') + 1;
    QString base = arquivo.left(barra)
        + Util::TrocaTexto(QStringLiteral(".old"), QStringLiteral(".lsp"), arquivo.mid(barra), false, true);
    // ACAD.LSP keeps its backup as ACAD.old, or in the backup already there in any case.
    if (base == arquivo)
        base = comoNoDisco(arquivo.left(barra)
            + Util::TrocaTexto(QStringLiteral(".old"), QStringLiteral(".lsp"), arquivo.mid(barra), false, false));
    const bool guarda = existe && base != arquivo;
    std::optional<ArquivoDestino::Destino> destinoReserva;
    const QString copia = guarda ? reservaLivre(base, anterior, destinoReserva) : base;
    if (copia.isEmpty())
        return {qint16(QFileDevice::WriteError),
            QStringLiteral("Não foi possível guardar a cópia de reserva de ") + TrechoDoCaminho(arquivo)
                + QStringLiteral(": já há %1 cópias de reserva diferentes.").arg(Reservas),
            base};
    // Both are written aside before either takes its place, the backup as open as the file it keeps; the file itself
    // first, so that its old lines are copied nowhere when it may not be written where its name leads.
    Gravacao::Pendente atual(destinoAtual, novo);
    if (!atual.Erro().isEmpty())
        return naoGravado(atual.Erro(), arquivo);
    std::optional<Gravacao::Pendente> reserva;
    if (guarda)
        reserva.emplace(*destinoReserva, anterior, &destinoAtual);
    if (reserva && !reserva->Erro().isEmpty())
        return naoGravado(reserva->Erro(), copia);
    if (reserva)
        if (const QString f = reserva->Conclui(); !f.isEmpty())
            return naoGravado(f, copia);
    if (const QString f = atual.Conclui(); !f.isEmpty())
        return naoGravado(f, arquivo);
    return {};
}

} // namespace

ResultadoArquivo RemoveBlocoLisp(const QString& arquivo, const QStringList& seguintes)
{
    // In this copy's turn on the file, its backup with it: copies of the program writing it at once each read what the
    // one before put in place.
    return Gravacao::EmTurno(
        arquivo, [&](ArquivoDestino::Destino& destino) { return removeEm(destino, arquivo, seguintes); });
}

} // namespace LispCAD
