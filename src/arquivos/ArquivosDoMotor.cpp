#include "arquivos/ArquivosDoMotor.h"

#include "arquivos/Caminhada.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/Identidade.h"
#include "arquivos/VizinhosDoBanco.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace CamadaArquivos {
namespace {

std::mutex guarda;
std::multiset<std::string> bancos; // one per connection

// A file the engine may remove: the folder it was found in, kept open, its name there and what it was.
struct Proprio {
    Caminhada::Pasta pasta;
    QByteArray nome;
    Identidade arquivo;
};
// By the whole path the engine names each with: one the layer made for it, or opened for it and took as a database's
// own.
std::map<std::string, Proprio> proprios;

// The name in the folder holds the file still.
bool ainda(const Caminhada::Pasta& pasta, const QByteArray& nome, const Identidade& arquivo)
{
    struct stat st { };
    return pasta.Ve(nome, st) && arquivo.Mesmo(Identidade::De(st));
}

} // namespace

DoBanco DeQuem(const char* caminho)
{
    const std::lock_guard<std::mutex> g(guarda);
    for (const std::string& b : bancos)
        if (std::strncmp(caminho, b.c_str(), b.size()) == 0) {
            const char* resto = caminho + b.size();
            if (*resto == 0)
                return {b, ""};
            for (const char* s : VizinhosDoBanco::Sufixos)
                if (std::strcmp(resto, s) == 0)
                    return {b, s};
        }
    return {};
}

void BancoAberto(const char* banco)
{
    const std::lock_guard<std::mutex> g(guarda);
    bancos.insert(banco);
}

void BancoFechado(const char* banco)
{
    const std::lock_guard<std::mutex> g(guarda);
    bancos.erase(bancos.find(banco));
    if (bancos.count(banco) == 0)
        for (const char* s : VizinhosDoBanco::Sufixos)
            proprios.erase(banco + std::string(s));
}

void Registra(const char* caminho, const Identidade& arquivo)
{
    const char* barra = std::strrchr(caminho, '/');
    if (!barra)
        return;
    Caminhada::Pasta pasta = PastaDoArquivo(caminho);
    const QByteArray nome(barra + 1);
    const bool mesmo = pasta.Fd() >= 0 && ainda(pasta, nome, arquivo);
    const std::lock_guard<std::mutex> g(guarda);
    if (mesmo)
        proprios.insert_or_assign(caminho, Proprio {std::move(pasta), nome, arquivo});
    else
        proprios.erase(caminho);
}

std::optional<int> RemoveProprio(const char* caminho)
{
    std::map<std::string, Proprio>::node_type p;
    {
        const std::lock_guard<std::mutex> g(guarda);
        p = proprios.extract(caminho);
    }
    if (p.empty() || !ainda(p.mapped().pasta, p.mapped().nome, p.mapped().arquivo))
        return std::nullopt;
    const int r = unlinkat(p.mapped().pasta.Fd(), p.mapped().nome.constData(), 0);
    // The folder closed, the system's reason stays the engine's to read.
    const int erro = errno;
    p = {};
    errno = erro;
    return r;
}

} // namespace CamadaArquivos
