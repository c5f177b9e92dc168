// Build tool: the report table RPT<code>.dbf and template EST<code>.rpt of every concept code, from
// the field lists and the family template of resources/relatorio, with the rows as the results windows name them.
//   gera_relatorios <resources/relatorio> <program directory>
#include "model/TS_OBJ.h"
#include "outputs/Consumo.h"
#include "outputs/EsquemasResultados.h"
#include "outputs/TabelaRelatorio.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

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

QString expande(QString html, const QString& codigo)
{
    const bool adjacentes = TabelaRelatorio::LancesAdjacentes(codigo);
    const bool escada = codigo.left(1) != QLatin1String("1");
    const int lances = TS_OBJ::NumeroLances(codigo);
    const EsquemasResultados::Esquema* esquema = EsquemasResultados::Procura(codigo);
    if (!esquema)
        falha(QStringLiteral("sem esquema: ") + codigo);

    html = html.mid(html.indexOf(QStringLiteral("<html>")));
    html = seHa(html, QStringLiteral("escada"), escada);
    // Shapes 1 to 5 have a landing; the separation of adjacent flights stands where the landing steps would.
    const bool patamar = codigo.mid(1, 1) != QLatin1String("0");
    html = seHa(html, QStringLiteral("patamar"), patamar);
    html = seHa(html, QStringLiteral("degraus"), escada && patamar && !adjacentes);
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
            const EsquemasResultados::Linha& l = esquema->linhas[k - 1];
            const int valores = TS_OBJ::NumeroValoresReaMom(codigo, qint16(k));
            const int ids = TS_OBJ::NumeroIdsReaMom(codigo, qint16(k));
            const int posicoes = TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k));
            if (!l.elemento || !l.elemento->valores[valores - 1].titulo || !l.elemento->posicoes[posicoes - 1].papel)
                falha(QStringLiteral("a linha %1 de %2 não descreve seus valores e posições").arg(k).arg(codigo));
            QString linha = dentro;
            linha.replace(QStringLiteral("[NOME]"), QString::fromUtf8(l.aba));
            linha = blocos(linha, QStringLiteral("valor"), [&](const QString& v) {
                QString texto;
                for (int i = 0; i < valores; ++i, ++j) {
                    QString b = seHa(v, QStringLiteral("apoio"), i < ids);
                    b.replace(QStringLiteral("[ROTULO]"), QString::fromUtf8(l.elemento->valores[i].titulo))
                        .replace(QStringLiteral("[UNIDADE]"), QString::fromUtf8(l.elemento->valores[i].unidade));
                    texto += numerado(b, j);
                }
                return texto;
            });
            linha = blocos(linha, QStringLiteral("posicao"), [&](const QString& p) {
                QString texto;
                for (int i = 0; i < posicoes; ++i)
                    texto += numerado(QString(p).replace(
                                          QStringLiteral("[ROTULO]"), QString::fromUtf8(l.elemento->posicoes[i].papel)),
                        n++);
                return texto;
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
        grava(destino.filePath(QStringLiteral("EST") + codigo + QStringLiteral(".rpt")), expande(modelo, codigo));
    }
    return 0;
}
