#include "outputs/TextoDasBarras.h"

#include "controls/NumberBox.h"
#include "model/ArquivoProjeto.h"
#include "model/LimitesDasBarras.h"
#include "outputs/EsquemasResultados.h"

#include <QRegularExpression>

#include <vector>

namespace TextoDasBarras {
namespace {

using ArquivoProjeto::Armadura;

// A count or a spacing the results check refuses, with what names it.
struct Recusado {
    const char* nome; // as the window's reasons name it
    const char* nomeInteiro; // as a sentence names it
    QString texto; // as shown
    const char* unidade;
    LimitesDasBarras::Leitura leitura;
    float minimo, maximo;
};

std::vector<Recusado> recusados(const Armadura& b)
{
    const Recusado valores[] = {
        {"nº de barras", "número de barras", b.barras, "", LimitesDasBarras::Barras(b.barras), 1, 99},
        {"espaçamento", "espaçamento", b.espacamento, " cm", LimitesDasBarras::Espacamento(b.espacamento),
            LimitesDasBarras::EspacamentoMinimo(), LimitesDasBarras::EspacamentoMaximo()},
    };
    std::vector<Recusado> r;
    for (const Recusado& v : valores)
        if (!v.leitura.aceita)
            r.push_back(v);
    return r;
}

bool vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

// The value as shown, an empty one named so.
QString valor(const QString& texto, const QString& unidade = QString())
{
    return vazio(texto) ? QStringLiteral("vazio") : texto.trimmed() + unidade;
}

// Row k of the concept's results, as its tab names it.
QString linha(const QString& codigo, int k)
{
    const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(codigo);
    return e && k >= 1 && k <= 4 && e->linhas[k - 1].aba ? QString::fromUtf8(e->linhas[k - 1].aba) : QString::number(k);
}

} // namespace

QString Posicao(const QString& codigo, int k, const QString& numero)
{
    return QStringLiteral("N%1 (%2)").arg(numero, linha(codigo, k));
}

QString Caixa(const QString& codigo, const QString& campo)
{
    static const QRegularExpression nome(QStringLiteral("^(tsRESREAMOMID|tsRESARMN)([1-4])([1-6])$"));
    const QRegularExpressionMatch m = nome.match(campo);
    const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(codigo);
    if (!m.hasMatch() || !e)
        return campo;
    const int k = m.captured(2).toInt(), j = m.captured(3).toInt();
    const EsquemasResultados::Elemento* elemento = e->linhas[k - 1].elemento;
    const bool apoio = m.captured(1) == QLatin1String("tsRESREAMOMID");
    if (!elemento || (!apoio && j > 3))
        return campo;
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(apoio ? QStringLiteral("nome da viga de") : QStringLiteral("número da posição de"),
            QString::fromUtf8(apoio ? elemento->valores[j - 1].titulo : elemento->posicoes[j - 1].papel),
            linha(codigo, k));
}

QString Bitola(const QString& guardada)
{
    static const QRegularExpression numero(QStringLiteral("^[0-9]+\\.[0-9]+$"));
    const QString t = ArquivoProjeto::BitolaNoArquivo(guardada);
    return numero.match(t).hasMatch() ? QString(t).replace(u'.', NumberBox::SeparadorDecimal()) : guardada;
}

QString Descreve(const Armadura& barras)
{
    if (barras.bitola.isEmpty())
        return QStringLiteral("nenhuma barra");
    QStringList partes;
    if (!barras.barras.trimmed().isEmpty())
        partes << barras.barras.trimmed();
    partes << QStringLiteral("ø ") + Bitola(barras.bitola);
    if (!barras.espacamento.trimmed().isEmpty())
        partes << QStringLiteral("c ") + barras.espacamento.trimmed();
    return partes.join(u' ');
}

QStringList Motivos(const Armadura& barras)
{
    QStringList motivos;
    for (const Recusado& r : recusados(barras)) {
        const QString unidade = QString::fromUtf8(r.unidade);
        // An empty value passes no limit: both are named.
        const QString limite = vazio(r.texto)
            ? QStringLiteral("limites de %1 a %2%3")
                  .arg(NumberBox::TextoDoNumero(r.minimo), NumberBox::TextoDoNumero(r.maximo), unidade)
            : QStringLiteral("%1 de %2%3")
                  .arg(r.leitura.abaixo ? QStringLiteral("abaixo do mínimo") : QStringLiteral("acima do máximo"),
                      NumberBox::TextoDoNumero(r.leitura.abaixo ? r.minimo : r.maximo), unidade);
        motivos << QStringLiteral("%1 %2, %3").arg(QString::fromUtf8(r.nome), valor(r.texto, unidade), limite);
    }
    return motivos;
}

QString Recusados(const Armadura& barras)
{
    QStringList valores;
    for (const Recusado& r : recusados(barras))
        valores << QStringLiteral("o %1 %2").arg(QString::fromUtf8(r.nomeInteiro), valor(r.texto));
    if (valores.isEmpty())
        return {};
    return valores.join(QStringLiteral(" e "))
        + (valores.size() > 1 ? QStringLiteral(" recusados") : QStringLiteral(" recusado"));
}

} // namespace TextoDasBarras
