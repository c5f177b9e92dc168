#include "model/ProjetosRecentes.h"

#include "settings/ModuleCFGFile.h"

#include <QFileInfo>

namespace ProjetosRecentes {
namespace {
QString chave(int i)
{
    return QStringLiteral("LASTPRJ%1").arg(i + 1);
}

// The settings file is 8-bit: a path it cannot hold is left out rather than stored altered.
bool cabeNoArquivo(const QString& caminho)
{
    return QString::fromLatin1(caminho.toLatin1()) == caminho;
}
} // namespace

QStringList Le()
{
    QStringList lista;
    for (int i = 0; i < Quantidade; ++i) {
        const QString caminho = ModuleCFGFile::LeCfg(chave(i));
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
    for (int i = 0; i < Quantidade; ++i) {
        const ResultadoArquivo r = ModuleCFGFile::GravaCfg(chave(i), i < lista.size() ? lista[i] : QString());
        if (r.Numero != 0)
            return r;
    }
    return {};
}

} // namespace ProjetosRecentes
