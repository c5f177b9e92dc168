#include "model/CamadaArquivos.h"

#include "model/ArquivoDestino.h"
#include "model/MotivosArquivo.h"
#include "platform/Mensagens.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace CamadaArquivos {
namespace {

sqlite3_vfs* sistema = nullptr; // the system's own, under the layer
sqlite3_vfs camada;
using Abertura = int (*)(const char*, int, int);
Abertura abreNoSistema = nullptr;
std::function<void(const QString&)> aoAbrir;

// The databases open through the layer, by the full path the engine names them with: what lies beside each is its own.
std::mutex guarda;
std::multiset<std::string> bancos;

enum class Tipo { NomeiaOutro, NaoComum, SemLeitura };
struct Recusa {
    Tipo tipo = Tipo::NaoComum;
    unsigned modo = 0;
    const char* sufixo = ""; // of the file refused, after its database's name; "" for the database itself or none
};
thread_local quint64 recusadas = 0;
thread_local Recusa ultima;

void recusa(Tipo tipo, unsigned modo, const char* sufixo)
{
    ultima = {tipo, modo, sufixo};
    ++recusadas;
}

// What the file at the path is to the databases open through the layer: one of them (""), its journal, log or index
// (the suffix), or none of theirs (null).
const char* deQuem(const char* caminho)
{
    const std::lock_guard<std::mutex> g(guarda);
    for (const std::string& b : bancos)
        if (std::strncmp(caminho, b.c_str(), b.size()) == 0) {
            const char* resto = caminho + b.size();
            if (*resto == 0)
                return "";
            for (const char* s : ArquivoDestino::Vizinhos)
                if (std::strcmp(resto, s) == 0)
                    return s;
        }
    return nullptr;
}

// The same, for naming what the layer refused.
const char* sufixo(const char* caminho)
{
    const char* s = deQuem(caminho);
    return s ? s : "";
}

// The record a journal keeps of a change over several databases names the list of that change's journals: the
// engine asks whether it exists, and, when it does, opens it and may delete it.
const char* const DiarioQueNomeia = ArquivoDestino::Vizinhos[0];

struct Arquivo {
    sqlite3_file base; // first, as the engine sees it
    sqlite3_file* real; // the system's, right after this
    const char* banco; // a database's full path, kept by the engine until the file is closed; null for other files
};

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<Arquivo*>(f)->real;
}

int fecha(sqlite3_file* f)
{
    Arquivo* a = reinterpret_cast<Arquivo*>(f);
    if (a->banco) {
        const std::lock_guard<std::mutex> g(guarda);
        bancos.erase(bancos.find(a->banco));
    }
    return a->real->pMethods->xClose(a->real);
}

// Each other method of a file goes to the system's as it is.
template <auto Metodo> struct Repassa;
template <typename R, typename... A, R (*sqlite3_io_methods::*Metodo)(sqlite3_file*, A...)> struct Repassa<Metodo> {
    static R Chama(sqlite3_file* f, A... a) { return (real(f)->pMethods->*Metodo)(real(f), a...); }
};

constexpr sqlite3_io_methods metodos(int versao)
{
    using M = sqlite3_io_methods;
    return {versao, fecha, Repassa<&M::xRead>::Chama, Repassa<&M::xWrite>::Chama, Repassa<&M::xTruncate>::Chama,
        Repassa<&M::xSync>::Chama, Repassa<&M::xFileSize>::Chama, Repassa<&M::xLock>::Chama,
        Repassa<&M::xUnlock>::Chama, Repassa<&M::xCheckReservedLock>::Chama, Repassa<&M::xFileControl>::Chama,
        Repassa<&M::xSectorSize>::Chama, Repassa<&M::xDeviceCharacteristics>::Chama,
        versao < 2 ? nullptr : Repassa<&M::xShmMap>::Chama, versao < 2 ? nullptr : Repassa<&M::xShmLock>::Chama,
        versao < 2 ? nullptr : Repassa<&M::xShmBarrier>::Chama, versao < 2 ? nullptr : Repassa<&M::xShmUnmap>::Chama,
        versao < 3 ? nullptr : Repassa<&M::xFetch>::Chama, versao < 3 ? nullptr : Repassa<&M::xUnfetch>::Chama};
}
// As many methods as the system's file has, so that the engine never calls one it lacks.
constexpr sqlite3_io_methods Metodos[] = {metodos(1), metodos(2), metodos(3)};

int abre(sqlite3_vfs*, const char* nome, sqlite3_file* f, int flags, int* saida)
{
    Arquivo* a = reinterpret_cast<Arquivo*>(f);
    a->base.pMethods = nullptr;
    a->real = reinterpret_cast<sqlite3_file*>(a + 1);
    a->banco = nullptr;
    if (flags & SQLITE_OPEN_SUPER_JOURNAL) {
        recusa(Tipo::NomeiaOutro, 0, DiarioQueNomeia);
        return SQLITE_CANTOPEN;
    }
    const bool banco = (flags & SQLITE_OPEN_MAIN_DB) && nome;
    if (banco && aoAbrir)
        aoAbrir(QFile::decodeName(nome));
    const int r = sistema->xOpen(sistema, nome, a->real, flags, saida);
    // Opened or not, a file the system gave methods to is closed through them.
    if (a->real->pMethods)
        a->base.pMethods = &Metodos[std::clamp(a->real->pMethods->iVersion, 1, 3) - 1];
    if (r == SQLITE_OK && banco) {
        a->banco = nome;
        const std::lock_guard<std::mutex> g(guarda);
        bancos.insert(nome);
    }
    return r;
}

int apaga(sqlite3_vfs*, const char* nome, int sincroniza)
{
    const char* s = deQuem(nome);
    if (!s || !*s) {
        recusa(Tipo::NomeiaOutro, 0, DiarioQueNomeia);
        return SQLITE_IOERR_DELETE;
    }
    return sistema->xDelete(sistema, nome, sincroniza);
}

// The engine asks only about the journal and the log of its databases, and about the list a journal's record names:
// whether that one is missing is the engine's to know (the change it belonged to ended, and the journal is passed
// over), but not that it exists, since it would go on to open it.
int acessa(sqlite3_vfs*, const char* nome, int flags, int* existe)
{
    const int r = sistema->xAccess(sistema, nome, flags, existe);
    if (const char* s = deQuem(nome); r != SQLITE_OK || !*existe || (s && *s))
        return r;
    recusa(Tipo::NomeiaOutro, 0, DiarioQueNomeia);
    return SQLITE_IOERR_ACCESS;
}

// The engine opens its files (database, journal, log, index) never through a link, and only those so; each must be a
// regular file, opened without waiting on a pipe or a device put there. Why one is not is kept for the engineer.
int abreArquivo(const char* caminho, int flags, int modo)
{
    if (!(flags & O_NOFOLLOW))
        return abreNoSistema(caminho, flags, modo);
    const int fd = abreNoSistema(caminho, flags | O_NONBLOCK | O_NOCTTY, modo);
    const int erro = errno;
    struct stat st { };
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    if (fd >= 0) {
        close(fd);
        recusa(Tipo::NaoComum, st.st_mode, sufixo(caminho));
        errno = ENXIO;
        return -1;
    }
    if (erro == ELOOP && lstat(caminho, &st) == 0 && S_ISLNK(st.st_mode))
        recusa(Tipo::NaoComum, st.st_mode, sufixo(caminho));
    else if (erro == EACCES && lstat(caminho, &st) == 0 && access(caminho, R_OK) != 0)
        recusa(Tipo::SemLeitura, 0, sufixo(caminho));
    errno = erro;
    return fd;
}

} // namespace

bool Instala()
{
    static const bool instalada = [] {
        sistema = sqlite3_vfs_find("unix");
        if (!sistema || sistema->iVersion < 3)
            return false;
        abreNoSistema = reinterpret_cast<Abertura>(sistema->xGetSystemCall(sistema, "open"));
        if (!abreNoSistema
            || sistema->xSetSystemCall(sistema, "open", reinterpret_cast<sqlite3_syscall_ptr>(abreArquivo))
                != SQLITE_OK)
            return false;
        camada = *sistema;
        camada.zName = "tessarindo";
        camada.szOsFile = int(sizeof(Arquivo)) + sistema->szOsFile;
        camada.pNext = nullptr;
        camada.xOpen = abre;
        camada.xDelete = apaga;
        camada.xAccess = acessa;
        return sqlite3_vfs_register(&camada, 1) == SQLITE_OK;
    }();
    return instalada;
}

bool NaCamada(sqlite3* motor)
{
    sqlite3_vfs* v = nullptr;
    return motor && sqlite3_file_control(motor, "main", SQLITE_FCNTL_VFS_POINTER, &v) == SQLITE_OK && v == &camada;
}

Recusas::Recusas()
    : inicio(recusadas)
{
}

QString Recusas::Motivo(const QString& banco) const
{
    if (recusadas == inicio)
        return {};
    const Recusa& r = ultima;
    const QString oQue = *r.sufixo ? MotivosArquivo::AoLado(banco + QLatin1String(r.sufixo))
                                   : QStringLiteral("O arquivo ") + TrechoDoCaminho(QFileInfo(banco).fileName());
    switch (r.tipo) {
    case Tipo::NomeiaOutro:
        return MotivosArquivo::NomeiaOutroArquivo(oQue);
    case Tipo::SemLeitura:
        return MotivosArquivo::SemLeitura(oQue);
    case Tipo::NaoComum:
        break;
    }
    return MotivosArquivo::NaoComum(r.modo, oQue);
}

QString Recusas::Explica(const QString& banco, const QString& motivo) const
{
    const QString recusado = motivo.isEmpty() ? QString() : Motivo(banco);
    return recusado.isEmpty() ? motivo : recusado;
}

void AoAbrir(std::function<void(const QString&)> passo)
{
    aoAbrir = std::move(passo);
}

} // namespace CamadaArquivos
