#include "model/ProjetosRecentes.h"

#include "model/TextoGuardado.h"
#include "settings/ModuleCFGFile.h"

#include <QFileInfo>

namespace ProjetosRecentes {
namespace {
QString chave(int i)
{
    return QStringLiteral("LASTPRJ%1").arg(i + 1);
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
    // The settings file refuses a path that breaks the rule of stored texts, a line break among them: it is left
    // out.
    if (!TextoGuardado::ComControle(absoluto))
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
