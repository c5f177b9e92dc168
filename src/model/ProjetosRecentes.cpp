#include "model/ProjetosRecentes.h"

#include "settings/ModuleCFGFile.h"

#include <QFileInfo>

#include <algorithm>

namespace ProjetosRecentes {
namespace {
QString chave(int i)
{
    return QStringLiteral("LASTPRJ%1").arg(i + 1);
}

// A line break would split the settings file's key and value lines: such a path is left out.
bool cabeNoArquivo(const QString& caminho)
{
    return std::none_of(caminho.begin(), caminho.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}
} // namespace

QStringList Le()
{
    QStringList chaves;
    for (int i = 0; i < Quantidade; ++i)
        chaves << chave(i);
    const QMap<QString, QString> valores = ModuleCFGFile::LeCfgs(chaves);
    QStringList lista;
    for (int i = 0; i < Quantidade; ++i) {
        const QString caminho = ModuleCFGFile::CaminhoDoValor(valores.value(chave(i)));
        if (!caminho.isEmpty() && !lista.contains(caminho) && QFileInfo(caminho).isFile())
            lista << caminho;
    }
    return lista;
}

ResultadoArquivo Acrescenta(const QString& caminho)
{
    QStringList lista = Le();
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    lista.removeAll(absoluto);
    if (cabeNoArquivo(absoluto))
        lista.prepend(absoluto);
    return Grava(lista);
}

ResultadoArquivo Grava(const QStringList& lista)
{
    QList<std::pair<QString, QString>> pares;
    for (int i = 0; i < Quantidade; ++i)
        pares.append({chave(i), ModuleCFGFile::ValorDoCaminho(i < lista.size() ? lista[i] : QString())});
    return ModuleCFGFile::GravaCfgs(pares);
}

} // namespace ProjetosRecentes
