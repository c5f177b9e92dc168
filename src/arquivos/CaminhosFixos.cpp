#include "arquivos/CaminhosFixos.h"

#include "arquivos/Identidade.h"

#include <QFile>

#include <map>
#include <mutex>

namespace CamadaArquivos {
namespace {

// A file the engine may open at a name only as it is, and why another file there is refused.
struct Fixo {
    Identidade arquivo;
    QString motivo;
};
std::mutex guarda;
std::map<std::string, Fixo> fixos; // by the whole path

} // namespace

bool Fixa(const QString& caminho, int fd, const QString& motivo)
{
    const std::optional<Identidade> arquivo = Identidade::DoDescritor(fd);
    if (!arquivo)
        return false;
    const std::lock_guard<std::mutex> g(guarda);
    return fixos.try_emplace(QFile::encodeName(caminho).toStdString(), Fixo {*arquivo, motivo}).second;
}

void Solta(const QString& caminho)
{
    const std::lock_guard<std::mutex> g(guarda);
    fixos.erase(QFile::encodeName(caminho).toStdString());
}

std::optional<QString> Trocado(const std::string& caminho, const Identidade& arquivo)
{
    const std::lock_guard<std::mutex> g(guarda);
    const auto fixo = fixos.find(caminho);
    if (fixo == fixos.end() || fixo->second.arquivo.Mesmo(arquivo))
        return std::nullopt;
    return fixo->second.motivo;
}

} // namespace CamadaArquivos
