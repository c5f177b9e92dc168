#include "outputs/FolhaEntregue.h"

#include "controls/NumberBox.h"

#include <QRegularExpression>

FolhaEntregue::FolhaEntregue(FolhaResultados& janela, std::vector<ArquivoProjeto::Arranjo> arranjos)
    : janela(janela)
    , arranjos(std::move(arranjos))
{
}

QString FolhaEntregue::Texto(const QString& campo) const
{
    static const QRegularExpression barras(QStringLiteral("^tsRESARM(NB|FI|ESP)([0-9])([0-9])$"));
    const QRegularExpressionMatch m = barras.match(campo);
    if (!m.hasMatch())
        return janela.Texto(campo);
    const int k = m.captured(2).toInt(), p = m.captured(3).toInt();
    for (const ArquivoProjeto::Arranjo& a : arranjos) {
        if (a.linha != k || a.posicao != p)
            continue;
        const QString tipo = m.captured(1);
        if (tipo == QLatin1String("NB"))
            return a.aceita.barras;
        if (tipo == QLatin1String("ESP"))
            return a.aceita.espacamento;
        // The gauge as its list writes it.
        for (int i = 0; i < janela.NumeroItens(campo); ++i)
            if (BitolaNoArquivo(janela.Item(campo, i)) == a.aceita.bitola)
                return janela.Item(campo, i);
        return a.aceita.bitola;
    }
    return QString();
}

void FolhaEntregue::DefineTexto(const QString& campo, const QString& texto)
{
    janela.DefineTexto(campo, texto);
}

void FolhaEntregue::LimpaLista(const QString& campo)
{
    janela.LimpaLista(campo);
}

void FolhaEntregue::AdicionaItem(const QString& campo, const QString& item)
{
    janela.AdicionaItem(campo, item);
}

int FolhaEntregue::NumeroItens(const QString& campo) const
{
    return janela.NumeroItens(campo);
}

QString FolhaEntregue::Item(const QString& campo, int indice) const
{
    return janela.Item(campo, indice);
}

int FolhaEntregue::Indice(const QString& campo) const
{
    return janela.Indice(campo);
}

void FolhaEntregue::DefineIndice(const QString& campo, int indice)
{
    janela.DefineIndice(campo, indice);
}

void FolhaEntregue::Habilita(const QString& campo, bool habilitado)
{
    janela.Habilita(campo, habilitado);
}

QString BitolaNoArquivo(const QString& mostrada)
{
    // The inch designations hold a point of their own ("1.1/4"), which some files carry as a comma.
    return QString(mostrada).replace(NumberBox::SeparadorDecimal(), QStringLiteral(".")).replace(u',', u'.');
}
