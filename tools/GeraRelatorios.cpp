// Build tool: the report table RPT<code>.dbf and template EST<code>.rpt of every concept code, from
// the field lists, the row legends and the family template of resources/relatorio.
//   gera_relatorios <resources/relatorio> <program directory>
#include "model/TS_OBJ.h"
#include "outputs/Consumo.h"
#include "outputs/TabelaRelatorio.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

struct Valor {
    QString rotulo, unidade;
};

// A kind of results row: its values and its bar positions.
struct Tipo {
    QList<Valor> valores;
    QStringList posicoes;
};

struct Legendas {
    QMap<QString, Tipo> tipos;
    QMap<QString, QStringList> esquemas; // kinds of the rows of each scheme
};

[[noreturn]] void falha(const QString& texto)
{
    std::fprintf(stderr, "gera_relatorios: %s\n", qPrintable(texto));
    std::exit(1);
}

QStringList linhasDe(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        falha(QStringLiteral("não foi possível ler ") + caminho);
    QStringList linhas;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString t = l.trimmed();
        if (!t.isEmpty() && !t.startsWith(QLatin1Char('#')))
            linhas << t;
    }
    return linhas;
}

Legendas leLegendas(const QString& caminho)
{
    Legendas l;
    Tipo* tipo = nullptr;
    for (const QString& linha : linhasDe(caminho)) {
        const QString chave = linha.section(QLatin1Char(' '), 0, 0);
        const QString resto = linha.section(QLatin1Char(' '), 1).trimmed();
        if (chave == QLatin1String("tipo")) {
            tipo = &l.tipos[resto];
        } else if (chave == QLatin1String("esquema")) {
            l.esquemas[resto.section(QLatin1Char(' '), 0, 0)]
                = resto.section(QLatin1Char(' '), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        } else if (tipo && chave == QLatin1String("valor")) {
            tipo->valores.append(
                {resto.section(QLatin1Char('|'), 0, 0).trimmed(), resto.section(QLatin1Char('|'), 1).trimmed()});
        } else if (tipo && chave == QLatin1String("posicao")) {
            tipo->posicoes << resto;
        } else {
            falha(QStringLiteral("linha inesperada em %1: %2").arg(caminho, linha));
        }
    }
    return l;
}

TabelaRelatorio::Estrutura leCampos(const QString& caminho)
{
    TabelaRelatorio::Estrutura campos;
    for (const QString& linha : linhasDe(caminho)) {
        bool ok = false;
        const int largura = linha.section(QLatin1Char(' '), 1, 1).toInt(&ok);
        if (!ok || largura < 1 || largura > 254)
            falha(QStringLiteral("largura inválida em %1: %2").arg(caminho, linha));
        campos.append({linha.section(QLatin1Char(' '), 0, 0), largura});
    }
    return campos;
}

// Each <!--name-->...<!--/name--> block of the text replaced by what the function makes of its inside.
QString blocos(const QString& texto, const QString& nome, const std::function<QString(const QString&)>& faz)
{
    const QString abre = QStringLiteral("<!--") + nome + QStringLiteral("-->");
    const QString fecha = QStringLiteral("<!--/") + nome + QStringLiteral("-->");
    QString r;
    qsizetype fim = 0;
    for (qsizetype i = texto.indexOf(abre); i >= 0; i = texto.indexOf(abre, fim)) {
        const qsizetype f = texto.indexOf(fecha, i);
        if (f < 0)
            falha(QStringLiteral("bloco sem fim: ") + nome);
        r += texto.mid(fim, i - fim) + faz(texto.mid(i + abre.size(), f - i - abre.size()));
        fim = f + fecha.size();
    }
    return r + texto.mid(fim);
}

QString seHa(const QString& texto, const QString& nome, bool fica)
{
    return blocos(texto, nome, [fica](const QString& dentro) { return fica ? dentro : QString(); });
}

QString numerado(QString bloco, int n)
{
    return bloco.replace(QLatin1Char('$'), QString::number(n));
}

QString nomeDaLinha(bool adjacentes, int k)
{
    if (adjacentes)
        return k == 2 ? QStringLiteral("Patamar") : QString::number(k == 1 ? 1 : 2) + QStringLiteral("º Lance");
    return QString::number(k) + QStringLiteral("º Lance");
}

QString expande(QString html, const QString& codigo, const Legendas& legendas)
{
    const bool adjacentes = TabelaRelatorio::LancesAdjacentes(codigo);
    const bool escada = codigo.left(1) != QLatin1String("1");
    const int lances = TS_OBJ::NumeroLances(codigo);
    const QStringList tipos = legendas.esquemas.value(codigo.right(2));
    if (tipos.size() != lances)
        falha(QStringLiteral("o esquema de %1 precisa de %2 linhas").arg(codigo).arg(lances));

    html = html.mid(html.indexOf(QStringLiteral("<html>")));
    html = seHa(html, QStringLiteral("escada"), escada);
    html = seHa(html, QStringLiteral("patamar"), escada && !adjacentes);
    html = seHa(html, QStringLiteral("adjacentes"), adjacentes);
    html = seHa(html, QStringLiteral("consumo"), Consumo::TemConsumo(codigo));
    html = blocos(html, QStringLiteral("coluna"), [&](const QString& dentro) {
        QString r;
        for (int i = 1; i <= (adjacentes ? 2 : lances); ++i)
            r += numerado(dentro, i);
        return r;
    });
    return blocos(html, QStringLiteral("linha"), [&](const QString& dentro) {
        QString r;
        int j = 1, n = 1;
        for (int k = 1; k <= lances; ++k) {
            const Tipo tipo = legendas.tipos.value(tipos[k - 1]);
            const int ids = TS_OBJ::NumeroIdsReaMom(codigo, qint16(k));
            if (tipo.valores.size() != TS_OBJ::NumeroValoresReaMom(codigo, qint16(k))
                || tipo.posicoes.size() != TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)))
                falha(QStringLiteral("a linha %1 de %2 não tem o tipo %3").arg(k).arg(codigo, tipos[k - 1]));
            QString linha = dentro;
            linha.replace(QStringLiteral("[NOME]"), nomeDaLinha(adjacentes, k));
            linha = blocos(linha, QStringLiteral("valor"), [&](const QString& v) {
                QString valores;
                for (int i = 0; i < tipo.valores.size(); ++i, ++j) {
                    QString b = seHa(v, QStringLiteral("apoio"), i < ids);
                    b.replace(QStringLiteral("[ROTULO]"), tipo.valores[i].rotulo)
                        .replace(QStringLiteral("[UNIDADE]"), tipo.valores[i].unidade);
                    valores += numerado(b, j);
                }
                return valores;
            });
            linha = blocos(linha, QStringLiteral("posicao"), [&](const QString& p) {
                QString posicoes;
                for (const QString& rotulo : tipo.posicoes)
                    posicoes += numerado(QString(p).replace(QStringLiteral("[ROTULO]"), rotulo), n++);
                return posicoes;
            });
            r += linha;
        }
        return r;
    });
}

void grava(const QString& caminho, const QString& texto)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
        falha(QStringLiteral("não foi possível gravar ") + caminho);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        falha(QStringLiteral("uso: gera_relatorios <fontes> <destino>"));
    const QDir fontes(QFile::decodeName(argv[1]));
    const QDir destino(QFile::decodeName(argv[2]));
    if (!destino.mkpath(QStringLiteral(".")))
        falha(QStringLiteral("não foi possível criar ") + destino.path());
    const Legendas legendas = leLegendas(fontes.filePath(QStringLiteral("legendas.txt")));
    QFile f(fontes.filePath(QStringLiteral("modelo.html")));
    if (!f.open(QIODevice::ReadOnly))
        falha(QStringLiteral("não foi possível ler ") + f.fileName());
    const QString modelo = QString::fromUtf8(f.readAll());

    const QDir campos(fontes.filePath(QStringLiteral("campos")));
    for (const QString& lista : campos.entryList({QStringLiteral("RPT*.txt")}, QDir::Files)) {
        const QString codigo = lista.mid(3, 3);
        const QString tabela = destino.filePath(QStringLiteral("RPT") + codigo + QStringLiteral(".dbf"));
        const ResultadoArquivo r = TabelaRelatorio::Cria(tabela, leCampos(campos.filePath(lista)));
        if (r.Numero != 0)
            falha(r.Descricao);
        grava(destino.filePath(QStringLiteral("EST") + codigo + QStringLiteral(".rpt")),
            expande(modelo, codigo, legendas));
    }
    return 0;
}
