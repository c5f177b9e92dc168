#include "arquivos/CaminhosFixos.h"

#include "arquivos/Identidade.h"

#include <QFile>

#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace CamadaArquivos {
namespace {

// A file the engine may open at a name only as it is, and why another file there is refused.
struct Fixo {
    Identidade arquivo;
    QString motivo;
    Uso uso;
};
std::mutex guarda;
std::map<std::string, Fixo> fixos; // by the whole path

// The folders held, open, by their whole paths. Never destroyed: a folder held until the program ends is let go by its
// holder's destructor, which may run after this file's.
std::map<std::string, int>& pastas()
{
    static auto* p = new std::map<std::string, int>;
    return *p;
}

// A descriptor of its own for the folder held at the path, -1 where the system gives none; nothing where none is held.
std::optional<int> fixada(const std::string& pasta)
{
    const std::lock_guard<std::mutex> g(guarda);
    const auto p = pastas().find(pasta);
    return p == pastas().end() ? std::nullopt : std::optional(fcntl(p->second, F_DUPFD_CLOEXEC, 0));
}

// The folder part of the whole path; empty where it has none.
std::string pastaDe(const char* caminho)
{
    const char* barra = std::strrchr(caminho, '/');
    return barra ? std::string(caminho, barra) : std::string();
}

} // namespace

bool Fixa(const QString& caminho, int fd, const QString& motivo, Uso uso)
{
    const std::optional<Identidade> arquivo = Identidade::DoDescritor(fd);
    if (!arquivo)
        return false;
    const std::lock_guard<std::mutex> g(guarda);
    return fixos.try_emplace(QFile::encodeName(caminho).toStdString(), Fixo {*arquivo, motivo, uso}).second;
}

void Solta(const QString& caminho)
{
    const std::lock_guard<std::mutex> g(guarda);
    fixos.erase(QFile::encodeName(caminho).toStdString());
}

bool Rascunho(const std::string& banco)
{
    const std::lock_guard<std::mutex> g(guarda);
    const auto fixo = fixos.find(banco);
    return fixo != fixos.end() && fixo->second.uso == Uso::Rascunho;
}

bool FixaPasta(const QString& caminho, int fd)
{
    const int meu = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (meu < 0)
        return false;
    const std::lock_guard<std::mutex> g(guarda);
    if (pastas().try_emplace(QFile::encodeName(caminho).toStdString(), meu).second)
        return true;
    ::close(meu);
    return false;
}

void SoltaPasta(const QString& caminho)
{
    const std::lock_guard<std::mutex> g(guarda);
    if (const auto p = pastas().find(QFile::encodeName(caminho).toStdString()); p != pastas().end()) {
        ::close(p->second);
        pastas().erase(p);
    }
}

std::optional<Descritor> PastaFixada(const char* caminho, bool propria)
{
    const std::optional<int> fd = fixada(propria ? std::string(caminho) : pastaDe(caminho));
    return fd ? std::optional<Descritor>(std::in_place, *fd) : std::nullopt;
}

Caminhada::Pasta PastaDoArquivo(const char* caminho)
{
    if (!std::strchr(caminho, '/'))
        return {};
    const std::string pasta = pastaDe(caminho);
    if (const std::optional<int> fd = fixada(pasta))
        return Caminhada::Pasta(*fd, QFile::decodeName(QByteArray::fromStdString(pasta)));
    return Caminhada::Abre(QByteArray::fromStdString(pasta + '/'), Caminhada::Ligacoes::Nenhuma);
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
