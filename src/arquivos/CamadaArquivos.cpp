#include "arquivos/CamadaArquivos.h"

#include "arquivos/ArquivosDoMotor.h"
#include "arquivos/Caminhada.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/Identidade.h"
#include "arquivos/RecusasDaCamada.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace CamadaArquivos {
namespace {

sqlite3_vfs* sistema = nullptr; // the system's own, under the layer
sqlite3_vfs camada;
using AberturaDoSistema = int (*)(const char*, int, int);
AberturaDoSistema abreNoSistema = nullptr;
using EstadoDoSistema = int (*)(const char*, struct stat*);
EstadoDoSistema estadoNoSistema = nullptr;

// The journal the engine opened last on this thread: the one whose record names the file the engine asks about next.
thread_local std::string diario;

struct Arquivo {
    sqlite3_file base; // first, as the engine sees it
    sqlite3_file* real; // the system's, right after this
    const char* banco; // a database's full path, kept by the engine until the file is closed; null for other files
    bool rascunho; // a scratch database's, or its journal's, log's or index's (CaminhosFixos.h)
};

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<Arquivo*>(f)->real;
}

int fecha(sqlite3_file* f)
{
    Arquivo* a = reinterpret_cast<Arquivo*>(f);
    if (a->banco)
        BancoFechado(a->banco);
    return a->real->pMethods->xClose(a->real);
}

// Nothing reopens a scratch database after a power cut: its files are never synced, nor their folder for them.
int sincroniza(sqlite3_file* f, int flags)
{
    const Arquivo* a = reinterpret_cast<Arquivo*>(f);
    return a->rascunho ? SQLITE_OK : a->real->pMethods->xSync(a->real, flags);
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
        sincroniza, Repassa<&M::xFileSize>::Chama, Repassa<&M::xLock>::Chama, Repassa<&M::xUnlock>::Chama,
        Repassa<&M::xCheckReservedLock>::Chama, Repassa<&M::xFileControl>::Chama, Repassa<&M::xSectorSize>::Chama,
        Repassa<&M::xDeviceCharacteristics>::Chama, versao < 2 ? nullptr : Repassa<&M::xShmMap>::Chama,
        versao < 2 ? nullptr : Repassa<&M::xShmLock>::Chama, versao < 2 ? nullptr : Repassa<&M::xShmBarrier>::Chama,
        versao < 2 ? nullptr : Repassa<&M::xShmUnmap>::Chama, versao < 3 ? nullptr : Repassa<&M::xFetch>::Chama,
        versao < 3 ? nullptr : Repassa<&M::xUnfetch>::Chama};
}
// As many methods as the system's file has, so that the engine never calls one it lacks.
constexpr sqlite3_io_methods Metodos[] = {metodos(1), metodos(2), metodos(3)};

// The last name of the whole path.
const char* nomeDe(const char* caminho)
{
    return std::strrchr(caminho, '/') + 1;
}

// What lies at the whole path, a link at its end followed or not: in a folder held, looked at through the folder.
int olha(const char* caminho, struct stat* st, bool segue)
{
    if (const std::optional<Descritor> pasta = PastaFixada(caminho))
        return fstatat(pasta->Fd(), nomeDe(caminho), st, segue ? 0 : AT_SYMLINK_NOFOLLOW);
    return segue ? estadoNoSistema(caminho, st) : lstat(caminho, st);
}

bool ve(const char* caminho, struct stat& st)
{
    return olha(caminho, &st, false) == 0;
}

// The engine looks at its files by their paths: whether a journal or a log is there, and the database's permissions and
// owner for a new journal, and whether the database was moved.
int estado(const char* caminho, struct stat* st)
{
    return olha(caminho, st, true);
}

// The first link on the way to the file at the path, whole from the root, met by the one walk; empty when there is
// none.
std::string primeiraLigacao(const char* nome)
{
    std::string caminho = nome;
    if (caminho.empty() || caminho[0] != '/') {
        char* atual = getcwd(nullptr, 0);
        caminho = std::string(atual ? atual : "") + '/' + caminho;
        std::free(atual);
    }
    const std::size_t barra = caminho.rfind('/');
    const Caminhada::Pasta pasta
        = Caminhada::Abre(QByteArray::fromStdString(caminho.substr(0, barra)), Caminhada::Ligacoes::Nenhuma);
    struct stat st { };
    if (pasta.Fd() < 0) {
        const std::string ate = pasta.Ate().toStdString();
        return lstat(ate.c_str(), &st) == 0 && S_ISLNK(st.st_mode) ? ate : std::string();
    }
    return pasta.Ve(QByteArray::fromStdString(caminho.substr(barra + 1)), st) && S_ISLNK(st.st_mode) ? caminho
                                                                                                     : std::string();
}

// The engine makes a database's name a full path following every link on the way, and opens the file the links lead
// to: a name with a link anywhere is refused, the link named.
int nomeCompleto(sqlite3_vfs*, const char* nome, int tamanho, char* saida)
{
    // In a folder held the name is whole already, and what it passes through is the folder, not a path.
    if (PastaFixada(nome)) {
        ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::AoAbrir, QFile::decodeName(nome));
        if (std::strlen(nome) >= std::size_t(tamanho))
            return SQLITE_CANTOPEN;
        std::strcpy(saida, nome);
        return SQLITE_OK;
    }
    std::string ligacao = primeiraLigacao(nome);
    if (ligacao.empty()) {
        ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::AoAbrir, QFile::decodeName(nome));
        const int r = sistema->xFullPathname(sistema, nome, tamanho, saida);
        if (r != SQLITE_OK_SYMLINK)
            return r;
        // One put there since the look, named where it stands.
        ligacao = primeiraLigacao(nome);
        if (ligacao.empty())
            ligacao = nome;
    }
    if (tamanho > 0)
        saida[0] = 0;
    Anota({Recusa::NaoComum, ligacao, S_IFLNK});
    return SQLITE_CANTOPEN_SYMLINK;
}

int abre(sqlite3_vfs*, const char* nome, sqlite3_file* f, int flags, int* saida)
{
    Arquivo* a = reinterpret_cast<Arquivo*>(f);
    a->base.pMethods = nullptr;
    a->real = reinterpret_cast<sqlite3_file*>(a + 1);
    a->banco = nullptr;
    const bool banco = (flags & SQLITE_OPEN_MAIN_DB) && nome;
    a->rascunho = nome && Rascunho(banco ? std::string(nome) : DeQuem(nome).banco);
    if (flags & SQLITE_OPEN_SUPER_JOURNAL) {
        Anota({Recusa::NomeiaOutro, diario});
        return SQLITE_CANTOPEN;
    }
    if ((flags & SQLITE_OPEN_MAIN_JOURNAL) && nome)
        diario = nome;
    const Abertura abertura;
    const int r = sistema->xOpen(sistema, nome, a->real, flags, saida);
    // Opened or not, a file the system gave methods to is closed through them.
    if (a->real->pMethods)
        a->base.pMethods = &Metodos[std::clamp(a->real->pMethods->iVersion, 1, 3) - 1];
    if (r == SQLITE_OK && banco) {
        a->banco = nome;
        BancoAberto(nome);
    } else if (r != SQLITE_OK && (banco || (flags & SQLITE_OPEN_CREATE)))
        abertura.Falhou();
    return r;
}

// Beside a database the system's own removal goes on to removeArquivo, which takes only a file of the engine's own.
int apaga(sqlite3_vfs*, const char* nome, int sincroniza)
{
    if (!DeQuem(nome).Vizinho()) {
        Anota({Recusa::NomeiaOutro, diario});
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
    if (r != SQLITE_OK || !*existe || DeQuem(nome).Vizinho())
        return r;
    Anota({Recusa::NomeiaOutro, diario});
    return SQLITE_IOERR_ACCESS;
}

// Opens the file at the whole path as the system would, except that no link is followed on the way: the one walk opens
// each folder inside the one before it, so that a link put in the place of one is met, not followed. Where it fails,
// `ate` is the path up to the name the system refused.
int abreSemLigacoes(const char* caminho, int flags, int modo, std::string& ate)
{
    ate = caminho;
    if (caminho[0] != '/')
        return abreNoSistema(caminho, flags, modo);
    const Caminhada::Pasta pasta = PastaDoArquivo(caminho);
    if (pasta.Fd() < 0) {
        ate = pasta.Ate().toStdString();
        errno = pasta.Erro();
        return -1;
    }
    return openat(pasta.Fd(), nomeDe(caminho), flags, modo);
}

// Why the file just opened may not be one of the engine's: it is no regular file; it is not the file kept at that name;
// or, as a database's journal, log or index found there, it has another name or belongs to another owner than the
// database, while the engine writes into it and, run by root, gives it the database's owner.
std::optional<Recusa> alheio(const char* caminho, const struct stat& st, const DoBanco& d, bool feito)
{
    if (!S_ISREG(st.st_mode))
        return Recusa {Recusa::NaoComum, caminho, st.st_mode};
    if (std::optional<QString> motivo = Trocado(caminho, Identidade::De(st)))
        return Recusa {.tipo = Recusa::Trocado, .caminho = caminho, .motivo = std::move(*motivo)};
    if (!d.Vizinho() || feito)
        return std::nullopt;
    if (st.st_nlink > 1)
        return Recusa {.tipo = Recusa::OutroNome, .caminho = caminho, .nomes = quint64(st.st_nlink)};
    struct stat banco { };
    if (ve(d.banco.c_str(), banco) && banco.st_uid != st.st_uid)
        return Recusa {.tipo = Recusa::OutroDono, .caminho = caminho, .dono = st.st_uid, .donoDoBanco = banco.st_uid};
    return std::nullopt;
}

// The engine opens its files (database, journal, log, index) with no link on the way, and only those so; each must be
// a regular file, opened without waiting on a pipe or a device put there, and a journal, log or index one the layer
// made or one of the database's own. Why one is refused is kept for the engineer, and why the system refused one.
int abreArquivo(const char* caminho, int flags, int modo)
{
    // Without that flag the engine opens only a folder, to sync a journal's name into it.
    if (!(flags & O_NOFOLLOW)) {
        if (const std::optional<Descritor> pasta = PastaFixada(caminho, true))
            return openat(pasta->Fd(), ".", flags | O_DIRECTORY, modo);
        return abreNoSistema(caminho, flags, modo);
    }
    const DoBanco d = DeQuem(caminho);
    flags |= O_NONBLOCK | O_NOCTTY;
    std::string ate;
    // Made by this opening: one the engine asked for new, or one the layer made new here.
    bool feito = (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);
    int fd = -1;
    // A journal, log or index is opened as it is, or made new here: one found there is looked at before it is taken.
    if (d.Vizinho() && (flags & O_CREAT) && !(flags & O_EXCL)) {
        fd = abreSemLigacoes(caminho, flags & ~O_CREAT, modo, ate);
        if (fd < 0 && errno == ENOENT) {
            fd = abreSemLigacoes(caminho, flags | O_EXCL, modo, ate);
            feito = fd >= 0;
        }
    } else
        fd = abreSemLigacoes(caminho, flags, modo, ate);
    const int erro = errno;
    struct stat st { };
    if (fd >= 0) {
        const std::optional<Recusa> r
            = fstat(fd, &st) == 0 ? alheio(caminho, st, d, feito) : Recusa {Recusa::NaoComum, caminho};
        if (!r) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            if (feito || d.Vizinho())
                Registra(caminho, Identidade::De(st));
            return fd;
        }
        close(fd);
        Anota(*r);
        errno = ENXIO;
        return -1;
    }
    if (ve(ate.c_str(), st) && (S_ISLNK(st.st_mode) || (ate == caminho && !S_ISREG(st.st_mode))))
        Anota({Recusa::NaoComum, ate, st.st_mode});
    else if (erro == EACCES && ate == caminho && ve(caminho, st) && access(caminho, R_OK) != 0)
        Anota({Recusa::SemLeitura, caminho});
    else
        NaoAbriu(caminho, erro);
    errno = erro;
    return -1;
}

// The engine removes its files by path: a journal at the end of a change, a log and its index with the last connection,
// a file of its own made only for a moment. Only one of its own goes, in the folder it was found in, while the name
// there still holds it; anything else at the name stays, and is named.
int removeArquivo(const char* caminho)
{
    if (const std::optional<int> r = RemoveProprio(caminho))
        return *r;
    struct stat st { };
    if (!ve(caminho, st))
        return -1;
    Anota(alheio(caminho, st, DeQuem(caminho), false).value_or(Recusa {Recusa::NaoFeito, caminho}));
    errno = EPERM;
    return -1;
}

} // namespace

bool Instala()
{
    static const bool instalada = [] {
        sistema = sqlite3_vfs_find("unix");
        if (!sistema || sistema->iVersion < 3)
            return false;
        abreNoSistema = reinterpret_cast<AberturaDoSistema>(sistema->xGetSystemCall(sistema, "open"));
        estadoNoSistema = reinterpret_cast<EstadoDoSistema>(sistema->xGetSystemCall(sistema, "stat"));
        if (!abreNoSistema || !estadoNoSistema
            || sistema->xSetSystemCall(sistema, "open", reinterpret_cast<sqlite3_syscall_ptr>(abreArquivo)) != SQLITE_OK
            || sistema->xSetSystemCall(sistema, "stat", reinterpret_cast<sqlite3_syscall_ptr>(estado)) != SQLITE_OK
            || sistema->xSetSystemCall(sistema, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(removeArquivo))
                != SQLITE_OK)
            return false;
        camada = *sistema;
        camada.zName = "tessarindo";
        camada.szOsFile = int(sizeof(Arquivo)) + sistema->szOsFile;
        camada.pNext = nullptr;
        camada.xOpen = abre;
        camada.xDelete = apaga;
        camada.xAccess = acessa;
        camada.xFullPathname = nomeCompleto;
        return sqlite3_vfs_register(&camada, 1) == SQLITE_OK;
    }();
    return instalada;
}

qsizetype MaiorCaminho()
{
    const sqlite3_vfs* v = sqlite3_vfs_find(nullptr);
    return v ? v->mxPathname : 0;
}

bool NaCamada(sqlite3* motor)
{
    sqlite3_vfs* v = nullptr;
    return motor && sqlite3_file_control(motor, "main", SQLITE_FCNTL_VFS_POINTER, &v) == SQLITE_OK && v == &camada;
}

} // namespace CamadaArquivos
