#include "controls/Util.h"

#include "arquivos/Trecho.h"
#include "controls/NumberBox.h"
#include "platform/Mensagens.h"
#include "platform/Sistema.h"

#include <QElapsedTimer>

namespace Util {

bool AbreDocumento(const QString& caminho)
{
    if (Sistema::Atual().AbreDocumento(caminho))
        return true;
    Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
        QStringLiteral("O arquivo ") + TrechoDoCaminho(caminho) + QStringLiteral(" não pode ser aberto.") + QChar(13)
            + QStringLiteral("Verifique se existe algum aplicativo associado à extensão: ") + Trecho(caminho.right(4)));
    return false;
}

QString SubstituiMid(QString texto, const QString& procurado, const QString& substituto, int modo)
{
    if ((modo != PrimeiraOcorrencia && modo != TodasOcorrencias) || procurado.isEmpty())
        return texto;
    // Each overwrite keeps the length; the search moves on past it, so "all" always ends.
    for (int p = texto.indexOf(procurado); p >= 0;
         p = modo == TodasOcorrencias ? texto.indexOf(procurado, p + qMax<qsizetype>(1, substituto.size())) : -1) {
        const qsizetype n = qMin(substituto.size(), texto.size() - p);
        texto.replace(p, n, substituto.left(n));
    }
    return texto;
}

QString NomeArquivo(const QString& caminho)
{
    // Either separator counts: Windows paths and the ones of this system.
    const qsizetype barra = qMax(caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'));
    if (barra < 0)
        return QString();
    const QString nome = caminho.mid(barra + 1);
    const qsizetype ponto = nome.indexOf(u'.');
    return nome.left(ponto + 1 + 3);
}

void Espera(int segundos)
{
    // A monotonic clock: a wait across midnight ends too. No events are handled meanwhile.
    QElapsedTimer relogio;
    relogio.start();
    const qint64 fim = qint64(segundos) * 1000;
    while (relogio.elapsed() < fim) { }
}

QString TrocaTexto(const QString& novo, const QString& procurado, const QString& texto, bool todas, bool exato)
{
    return NumberBox::SubstituiTexto(novo, procurado, texto, todas, exato);
}

QString SimboloDecimal()
{
    return NumberBox::SeparadorDecimal();
}

} // namespace Util
