#include "arquivos/CamadaArquivos.h"

#include "arquivos/Caminhada.h"
#include "arquivos/Identidade.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/VizinhosDoBanco.h"
#include "platform/Mensagens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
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

// The files the engine may open at a name only as they are, by that name, whole: their device and number, and why
// another file there is refused.
struct Fixo {
    Identidade arquivo;
    QString motivo;
};
std::map<std::string, Fixo> fixos;

enum class Tipo { NomeiaOutro, NaoComum, SemLeitura, OutroNome, OutroDono, Trocado, NaoFeito };
struct Recusa {
    Tipo tipo = Tipo::NaoComum;
    std::string caminho; // of the file refused, whole, as the engine names it
    unsigned modo = 0; // what lies there instead of a regular file
    quint64 nomes = 0; // how many names the file has
    uid_t dono = 0, donoDoBanco = 0;
    QString motivo = {}; // of a file not the one kept at its name
};
thread_local quint64 recusadas = 0;
thread_local Recusa ultima;

void recusa(Recusa r)
{
    ultima = std::move(r);
    ++recusadas;
}

// The system's refusal to open a file: why, and which file.
struct Falha {
    std::string caminho;
    int erro = 0;
};
// Of the files the engine could not do without (a database, or one it was making), the last one the system refused.
thread_local quint64 falhas = 0;
thread_local Falha ultimaFalha;
// The system's first refusal while the engine opens a file: the one that says why, before the engine tries again to
// open it only for reading.
thread_local Falha primeiraFalha;

// The files the engine may remove, by the whole path it names them with: each one the layer made for it, or opened for
// it and took as a database's own, with the folder it was found in, kept open, its name there and what it was.
struct Proprio {
    int pasta = -1;
    std::string nome;
    Identidade arquivo;
};
std::map<std::string, Proprio> proprios;

// Drops the file at the path from the engine's own; the caller holds the guard.
void esquece(const std::string& caminho)
{
    if (const auto p = proprios.find(caminho); p != proprios.end()) {
        close(p->second.pasta);
        proprios.erase(p);
    }
}

// The journal the engine opened last on this thread: the one whose record names the file the engine asks about next.
thread_local std::string diario;

// What the file at the path is to the databases open through the layer.
struct DeQuem {
    std::string banco;
    const char* sufixo
        = nullptr; // "" for the database itself, its journal's, log's or index's; null for none of theirs
};

DeQuem deQuem(const char* caminho)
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

bool vizinho(const DeQuem& d)
{
    return d.sufixo && *d.sufixo;
}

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
        // With its last connection the database's journal, log and index are no longer the engine's to remove.
        if (bancos.count(a->banco) == 0)
            for (const char* s : VizinhosDoBanco::Sufixos)
                esquece(a->banco + std::string(s));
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
    std::string ligacao = primeiraLigacao(nome);
    if (ligacao.empty()) {
        if (aoAbrir)
            aoAbrir(QFile::decodeName(nome));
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
    recusa({Tipo::NaoComum, ligacao, S_IFLNK});
    return SQLITE_CANTOPEN_SYMLINK;
}

int abre(sqlite3_vfs*, const char* nome, sqlite3_file* f, int flags, int* saida)
{
    Arquivo* a = reinterpret_cast<Arquivo*>(f);
    a->base.pMethods = nullptr;
    a->real = reinterpret_cast<sqlite3_file*>(a + 1);
    a->banco = nullptr;
    if (flags & SQLITE_OPEN_SUPER_JOURNAL) {
        recusa({Tipo::NomeiaOutro, diario});
        return SQLITE_CANTOPEN;
    }
    if ((flags & SQLITE_OPEN_MAIN_JOURNAL) && nome)
        diario = nome;
    const quint64 antes = recusadas;
    primeiraFalha = {};
    const int r = sistema->xOpen(sistema, nome, a->real, flags, saida);
    // Opened or not, a file the system gave methods to is closed through them.
    if (a->real->pMethods)
        a->base.pMethods = &Metodos[std::clamp(a->real->pMethods->iVersion, 1, 3) - 1];
    const bool banco = (flags & SQLITE_OPEN_MAIN_DB) && nome;
    if (r == SQLITE_OK && banco) {
        a->banco = nome;
        const std::lock_guard<std::mutex> g(guarda);
        bancos.insert(nome);
    } else if (r != SQLITE_OK && recusadas == antes && primeiraFalha.erro != 0
        && (banco || (flags & SQLITE_OPEN_CREATE))) {
        ultimaFalha = primeiraFalha;
        ++falhas;
    }
    return r;
}

// Beside a database the system's own removal goes on to removeArquivo, which takes only a file of the engine's own.
int apaga(sqlite3_vfs*, const char* nome, int sincroniza)
{
    if (!vizinho(deQuem(nome))) {
        recusa({Tipo::NomeiaOutro, diario});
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
    if (r != SQLITE_OK || !*existe || vizinho(deQuem(nome)))
        return r;
    recusa({Tipo::NomeiaOutro, diario});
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
    const char* nome = std::strrchr(caminho, '/') + 1;
    const Caminhada::Pasta pasta = Caminhada::Abre(QByteArray(caminho, nome - caminho), Caminhada::Ligacoes::Nenhuma);
    if (pasta.Fd() < 0) {
        ate = pasta.Ate().toStdString();
        errno = pasta.Erro();
        return -1;
    }
    return openat(pasta.Fd(), nome, flags, modo);
}

// Why the file just opened may not be one of the engine's: it is no regular file; it is not the file kept at that name;
// or, as a database's journal, log or index found there, it has another name or belongs to another owner than the
// database, while the engine writes into it and, run by root, gives it the database's owner.
std::optional<Recusa> alheio(const char* caminho, const struct stat& st, const DeQuem& d, bool feito)
{
    if (!S_ISREG(st.st_mode))
        return Recusa {Tipo::NaoComum, caminho, st.st_mode};
    {
        const std::lock_guard<std::mutex> g(guarda);
        const auto fixo = fixos.find(caminho);
        if (fixo != fixos.end() && !fixo->second.arquivo.Mesmo(Identidade::De(st)))
            return Recusa {Tipo::Trocado, caminho, 0, 0, 0, 0, fixo->second.motivo};
    }
    if (!vizinho(d) || feito)
        return std::nullopt;
    if (st.st_nlink > 1)
        return Recusa {Tipo::OutroNome, caminho, 0, quint64(st.st_nlink)};
    struct stat banco { };
    if (lstat(d.banco.c_str(), &banco) == 0 && banco.st_uid != st.st_uid)
        return Recusa {Tipo::OutroDono, caminho, 0, 0, st.st_uid, banco.st_uid};
    return std::nullopt;
}

// Keeps the file just opened at the path as the engine's own, with the folder that holds it, when that folder, reached
// again with no link on the way, has it at its name still; else the engine may not remove what lies at the name.
void registra(const char* caminho, const struct stat& st)
{
    const char* barra = std::strrchr(caminho, '/');
    if (!barra)
        return;
    std::string ate;
    const int pasta = barra == caminho
        ? ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)
        : abreSemLigacoes(std::string(caminho, barra).c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0, ate);
    struct stat la { };
    const bool mesmo = pasta >= 0 && fstatat(pasta, barra + 1, &la, AT_SYMLINK_NOFOLLOW) == 0 && MesmoArquivo(la, st);
    const std::lock_guard<std::mutex> g(guarda);
    esquece(caminho);
    if (mesmo)
        proprios[caminho] = {pasta, barra + 1, Identidade::De(st)};
    else if (pasta >= 0)
        close(pasta);
}

// The engine opens its files (database, journal, log, index) with no link on the way, and only those so; each must be
// a regular file, opened without waiting on a pipe or a device put there, and a journal, log or index one the layer
// made or one of the database's own. Why one is refused is kept for the engineer, and why the system refused one.
int abreArquivo(const char* caminho, int flags, int modo)
{
    if (!(flags & O_NOFOLLOW))
        return abreNoSistema(caminho, flags, modo);
    const DeQuem d = deQuem(caminho);
    flags |= O_NONBLOCK | O_NOCTTY;
    std::string ate;
    // Made by this opening: one the engine asked for new, or one the layer made new here.
    bool feito = (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);
    int fd = -1;
    // A journal, log or index is opened as it is, or made new here: one found there is looked at before it is taken.
    if (vizinho(d) && (flags & O_CREAT) && !(flags & O_EXCL)) {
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
            = fstat(fd, &st) == 0 ? alheio(caminho, st, d, feito) : Recusa {Tipo::NaoComum, caminho};
        if (!r) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            if (feito || vizinho(d))
                registra(caminho, st);
            return fd;
        }
        close(fd);
        recusa(*r);
        errno = ENXIO;
        return -1;
    }
    if (lstat(ate.c_str(), &st) == 0 && (S_ISLNK(st.st_mode) || (ate == caminho && !S_ISREG(st.st_mode))))
        recusa({Tipo::NaoComum, ate, st.st_mode});
    else if (erro == EACCES && ate == caminho && lstat(caminho, &st) == 0 && access(caminho, R_OK) != 0)
        recusa({Tipo::SemLeitura, caminho});
    else if (primeiraFalha.erro == 0)
        primeiraFalha = {caminho, erro};
    errno = erro;
    return -1;
}

// The engine removes its files by path: a journal at the end of a change, a log and its index with the last connection,
// a file of its own made only for a moment. Only one of its own goes, in the folder it was found in, while the name
// there still holds it; anything else at the name stays, and is named.
int removeArquivo(const char* caminho)
{
    std::optional<Proprio> p;
    {
        const std::lock_guard<std::mutex> g(guarda);
        if (const auto i = proprios.find(caminho); i != proprios.end()) {
            p = i->second;
            proprios.erase(i);
        }
    }
    struct stat st { };
    if (p) {
        const bool mesmo
            = fstatat(p->pasta, p->nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && p->arquivo.Mesmo(Identidade::De(st));
        const int r = mesmo ? unlinkat(p->pasta, p->nome.c_str(), 0) : -1;
        const int erro = errno;
        close(p->pasta);
        errno = erro;
        if (mesmo)
            return r;
    }
    if (lstat(caminho, &st) != 0)
        return -1;
    recusa(alheio(caminho, st, deQuem(caminho), false).value_or(Recusa {Tipo::NaoFeito, caminho}));
    errno = EPERM;
    return -1;
}

// The file refused as the engineer knows it, by where it stands to the database at the path, or to the file that
// database copies: the database itself, what lies beside it, a link on the way to it, or another file, whole.
QString nomeado(const std::string& recusado, const QString& banco, const QString& copiado)
{
    const QString arquivo = QFile::decodeName(QByteArray::fromStdString(recusado));
    const QString caminho = QDir::cleanPath(QFileInfo(banco).absoluteFilePath());
    const QString mostrado = copiado.isEmpty() ? banco : copiado;
    if (arquivo == caminho)
        return QStringLiteral("O arquivo ") + TrechoDoCaminho(QFileInfo(mostrado).fileName());
    for (const char* s : VizinhosDoBanco::Sufixos)
        if (arquivo == caminho + QLatin1String(s))
            return MotivosArquivo::AoLado(mostrado + QLatin1String(s));
    if (caminho.startsWith(arquivo + u'/'))
        return QStringLiteral("No caminho do arquivo, ") + TrechoDoCaminho(arquivo);
    return QStringLiteral("O arquivo ") + TrechoDoCaminho(arquivo);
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
            || sistema->xSetSystemCall(sistema, "open", reinterpret_cast<sqlite3_syscall_ptr>(abreArquivo)) != SQLITE_OK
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

Recusas::Recusas()
    : inicio(recusadas)
    , inicioFalhas(falhas)
{
}

QString Recusas::Motivo(const QString& banco, const QString& copiado) const
{
    if (recusadas == inicio)
        return {};
    const Recusa& r = ultima;
    const QString oQue = nomeado(r.caminho, banco, copiado);
    switch (r.tipo) {
    case Tipo::NomeiaOutro:
        return MotivosArquivo::NomeiaOutroArquivo(oQue);
    case Tipo::SemLeitura:
        return MotivosArquivo::SemLeitura(oQue);
    case Tipo::OutroNome:
        return MotivosArquivo::OutroNome(oQue, r.nomes);
    case Tipo::OutroDono:
        return MotivosArquivo::OutroDono(oQue, r.dono, r.donoDoBanco);
    case Tipo::Trocado:
        return r.motivo;
    case Tipo::NaoFeito:
        return MotivosArquivo::NaoApagado(oQue);
    case Tipo::NaoComum:
        break;
    }
    return MotivosArquivo::NaoComum(r.modo, oQue);
}

QString Recusas::Explica(const QString& banco, const QString& motivo, const QString& copiado) const
{
    if (motivo.isEmpty())
        return {};
    if (const QString recusado = Motivo(banco, copiado); !recusado.isEmpty())
        return recusado;
    if (falhas == inicioFalhas)
        return motivo;
    return MotivosArquivo::NaoAberto(nomeado(ultimaFalha.caminho, banco, copiado), ultimaFalha.erro);
}

bool Fixa(const QString& caminho, int fd, const QString& motivo)
{
    struct stat st { };
    if (fstat(fd, &st) != 0)
        return false;
    const std::lock_guard<std::mutex> g(guarda);
    return fixos.try_emplace(QFile::encodeName(caminho).toStdString(), Fixo {Identidade::De(st), motivo}).second;
}

void Solta(const QString& caminho)
{
    const std::lock_guard<std::mutex> g(guarda);
    fixos.erase(QFile::encodeName(caminho).toStdString());
}

void AoAbrir(std::function<void(const QString&)> passo)
{
    aoAbrir = std::move(passo);
}

} // namespace CamadaArquivos
