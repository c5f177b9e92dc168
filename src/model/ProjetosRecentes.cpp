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

QStringList chaves()
{
    QStringList c;
    for (int i = 0; i < Quantidade; ++i)
        c << chave(i);
    return c;
}

// The list as the file holds it, with no entry the settings file would refuse to store again.
Lista le(const QMap<QString, ModuleCFGFile::ValorCfg>& valores)
{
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

// The list as read; a file that could not be read gives none, and says so.
Lista lida(const ModuleCFGFile::ValoresCfg& lidos)
{
    if (lidos.erro.Numero == 0)
        return le(lidos.valores);
    Lista l;
    l.aviso = ModuleCFGFile::NaoLido(lidos.erro) + QChar(13)
        + QStringLiteral("A lista de projetos recentes fica vazia enquanto o arquivo não puder ser lido.");
    return l;
}

ModuleCFGFile::Pares pares(const QStringList& lista)
{
    ModuleCFGFile::Pares p;
    for (int i = 0; i < Quantidade; ++i)
        p.append({chave(i), ModuleCFGFile::ValorDoCaminho(i < lista.size() ? lista[i] : QString())});
    return p;
}

} // namespace

Lista Le()
{
    const ModuleCFGFile::ValoresCfg lidos = ModuleCFGFile::LeCfgs(chaves());
    Lista l = lida(lidos);
    // Stored without the entries left out, as the rewrite reads the list.
    if (lidos.erro.Numero == 0 && !l.aviso.isEmpty())
        l.erro = ModuleCFGFile::GravaCfgs(chaves(),
            [](const QMap<QString, ModuleCFGFile::ValorCfg>& valores) { return pares(le(valores).caminhos); });
    return l;
}

Lista Acrescenta(const QString& caminho)
{
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    Lista l;
    QStringList lista;
    // Put at the head of the list as the rewrite reads it, so that what another copy of the program put there
    // meanwhile stays after it.
    const ResultadoArquivo erro
        = ModuleCFGFile::GravaCfgs(chaves(), [&](const QMap<QString, ModuleCFGFile::ValorCfg>& valores) {
              l = le(valores);
              lista = l.caminhos;
              lista.removeAll(absoluto);
              // The settings file refuses a path that breaks the rule of stored texts, a line break among them: it
              // is left out.
              if (!TextoGuardado::ComControle(absoluto))
                  lista.prepend(absoluto);
              lista = lista.mid(0, Quantidade);
              return pares(lista);
          });
    if (erro.Numero != 0)
        l = lida(ModuleCFGFile::LeCfgs(chaves()));
    else
        l.caminhos = lista;
    l.erro = erro;
    return l;
}

} // namespace ProjetosRecentes
