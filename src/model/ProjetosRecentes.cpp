#include "model/ProjetosRecentes.h"

#include "model/TextoGuardado.h"
#include "settings/ModuleCFGFile.h"

#include <QFileInfo>

#include <iterator>

namespace ProjetosRecentes {
namespace {
static_assert(std::size(ModuleCFGFile::ChavesRecentes) == Quantidade);

QString chave(int i)
{
    return QString::fromLatin1(ModuleCFGFile::ChavesRecentes[i]);
}

// The list as the file holds it, with no entry the settings file would refuse to store again.
Lista le()
{
    QStringList chaves;
    for (int i = 0; i < Quantidade; ++i)
        chaves << chave(i);
    const QMap<QString, ModuleCFGFile::ValorCfg> valores = ModuleCFGFile::LeCfgs(chaves);
    Lista l;
    QStringList avisos;
    for (int i = 0; i < Quantidade; ++i) {
        const ModuleCFGFile::ValorCfg valor = valores.value(chave(i));
        const QString& caminho = valor.lido;
        QString recusa = ModuleCFGFile::Recusa(valor, caminho, true);
        // The list holds only absolute paths: anything else was not written by the program.
        if (recusa.isEmpty() && !caminho.isEmpty() && QFileInfo(caminho).isRelative())
            recusa = ModuleCFGFile::ValorRecusado(caminho, QStringLiteral("não é um caminho completo"), true);
        if (!recusa.isEmpty())
            avisos << ModuleCFGFile::NaLinha(valor) + QStringLiteral("o projeto recente ") + chave(i)
                    + QStringLiteral(" ") + recusa + QStringLiteral("; sai da lista de projetos recentes.");
        else if (!caminho.isEmpty() && !l.caminhos.contains(caminho) && QFileInfo(caminho).isFile())
            l.caminhos << caminho;
    }
    l.aviso = avisos.join(QChar(13));
    return l;
}

} // namespace

Lista Le()
{
    Lista l = le();
    if (!l.aviso.isEmpty())
        l.erro = Grava(l.caminhos);
    return l;
}

Lista Acrescenta(const QString& caminho)
{
    Lista l = le();
    QStringList lista = l.caminhos;
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    lista.removeAll(absoluto);
    // The settings file refuses a path that breaks the rule of stored texts, a line break among them: it is left
    // out.
    if (!TextoGuardado::ComControle(absoluto))
        lista.prepend(absoluto);
    lista = lista.mid(0, Quantidade);
    l.erro = Grava(lista);
    if (l.erro.Numero == 0)
        l.caminhos = lista;
    return l;
}

ResultadoArquivo Grava(const QStringList& lista)
{
    QList<std::pair<QString, QString>> pares;
    for (int i = 0; i < Quantidade; ++i)
        pares.append({chave(i), ModuleCFGFile::ValorDoCaminho(i < lista.size() ? lista[i] : QString())});
    return ModuleCFGFile::GravaCfgs(pares);
}

} // namespace ProjetosRecentes
