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

// The value as shown, an empty one named so.
QString valor(const QString& texto, const QString& unidade = QString())
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? QStringLiteral("vazio") : t + unidade;
}

} // namespace

QString Posicao(const QString& codigo, int k, const QString& numero)
{
    const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(codigo);
    const QString linha
        = e && k >= 1 && k <= 4 && e->linhas[k - 1].aba ? QString::fromUtf8(e->linhas[k - 1].aba) : QString::number(k);
    return QStringLiteral("N%1 (%2)").arg(numero, linha);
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
    for (const Recusado& r : recusados(barras))
        motivos << QStringLiteral("%1 %2, %3 de %4%5")
                       .arg(QString::fromUtf8(r.nome), valor(r.texto, QString::fromUtf8(r.unidade)),
                           r.leitura.abaixo ? QStringLiteral("abaixo do mínimo") : QStringLiteral("acima do máximo"),
                           NumberBox::TextoDoNumero(r.leitura.abaixo ? r.minimo : r.maximo),
                           QString::fromUtf8(r.unidade));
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
