#include "arquivos/CopiaSegura.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/Identidade.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/RecusasDaCamada.h"
#include "arquivos/VizinhosDoBanco.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CopiaSegura {
namespace {

using ConexaoLimitada::ConteudoInvalido;

// A project is a few hundred kilobytes; a file far beyond that is not read at all.
constexpr qint64 TamanhoMaximo = qint64(64) << 20;

// The regular file by that name in the folder open at the descriptor, opened for reading, without waiting on a pipe or
// a device put in its place, nor following a link put there; checked as opened, since the name may lead to another
// file by then, and when given, to be the file the look found. The descriptor, else -1 and the reason.
int abre(int pasta, const QByteArray& nome, QString& motivo, struct stat& st, const struct stat* achado = nullptr)
{
    const int fd = openat(pasta, nome.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    // Looked at before, a file gone by now was taken away by the program changing it.
    if (fd < 0 && errno == ENOENT)
        motivo = MotivosArquivo::EmUso();
    else if (fd < 0 && errno == ELOOP)
        motivo = MotivosArquivo::NaoComum(S_IFLNK);
    else if (fd < 0)
        motivo = errno == EACCES || errno == EPERM ? MotivosArquivo::SemLeitura() : MotivosArquivo::NaoLido();
    else if (fstat(fd, &st) != 0)
        motivo = MotivosArquivo::NaoLido();
    else if (!S_ISREG(st.st_mode))
        motivo = MotivosArquivo::NaoComum(st.st_mode);
    // Another file at the name since the look was put there by the program changing it.
    else if (achado && !MesmoArquivo(st, *achado))
        motivo = MotivosArquivo::EmUso();
    else
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// The whole content of a regular file opened as abre opens it, or the reason it cannot be had.
QString leBytes(int pasta, const QByteArray& nome, QByteArray& bytes, const struct stat* achado = nullptr)
{
    QString f;
    struct stat st { };
    const int fd = abre(pasta, nome, f, st, achado);
    if (fd < 0)
        return f;
    if (st.st_size > TamanhoMaximo)
        f = QStringLiteral("O arquivo é grande demais para um projeto.");
    else {
        bytes.resize(qsizetype(st.st_size));
        qsizetype lidos = 0;
        char resto;
        while (lidos < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + lidos, size_t(bytes.size() - lidos));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            lidos += n;
        }
        // Shorter or longer than it said: it changed while being read.
        if (lidos != bytes.size() || ::read(fd, &resto, 1) != 0)
            f = MotivosArquivo::EmUso();
    }
    ::close(fd);
    return f;
}

// The engine's header: its mark, a page size, and as many bytes as the pages it counts (a cut file has
// fewer). With a log or a journal beside it the file may be in the middle of a change the engine settles.
QString cabecalho(const QByteArray& b, bool comLog)
{
    if (b.isEmpty())
        return MotivosArquivo::NaoEProjeto();
    if (!b.startsWith(QByteArray("SQLite format 3", 16)))
        return MotivosArquivo::NaoEBanco();
    if (b.size() < 100)
        return MotivosArquivo::Danificado();
    const uchar* h = reinterpret_cast<const uchar*>(b.constData());
    const quint16 p = qFromBigEndian<quint16>(h + 16);
    const qint64 pagina = p == 1 ? 65536 : p;
    if (pagina < 512 || (pagina & (pagina - 1)) != 0 || b.size() % pagina != 0)
        return MotivosArquivo::Danificado();
    const quint32 paginas = qFromBigEndian<quint32>(h + 28);
    const bool contagemValida = qFromBigEndian<quint32>(h + 24) == qFromBigEndian<quint32>(h + 92);
    if (!comLog && paginas != 0 && contagemValida && qint64(paginas) * pagina != b.size())
        return MotivosArquivo::Danificado();
    return {};
}

// A change another program left unfinished, with its journal beside the file at the path, is undone in the copy as the
// engine would undo it at its next opening; a journal whose record names another file, which the engine is refused, is
// named as it lies beside the file at the path.
QString desfaz(const QString& caminho, const QString& copia, ConexaoLimitada::Orcamento* orcamento)
{
    const CamadaArquivos::Recusas recusas;
    const ConexaoLimitada::Conexao c("DesfazProjeto", copia, QString());
    const QSqlDatabase banco = c.Banco();
    QString f;
    if (!banco.isOpen())
        f = MotivosArquivo::Motivo(c.Erro());
    else if (!ConexaoLimitada::Limita(banco, orcamento))
        f = MotivosArquivo::NaoLido();
    else if (QSqlQuery q(banco); !q.exec(QStringLiteral("PRAGMA schema_version")) || !q.next())
        f = MotivosArquivo::Motivo(q.lastError());
    return recusas.Explica(copia, f, caminho);
}

// What lies beside the file found under the suffix: false when nothing.
bool vizinho(const ArquivoDestino::Destino& destino, const char* sufixo, struct stat& st)
{
    return destino.Ve(destino.Nome() + sufixo, st);
}

// Whether a program uses the file in the engine's log mode now: the engine of each one holds a lock on the log's index
// while it does, which goes with the program, even one that crashed. Asked of the system, not of the engine, which
// would rebuild an index no program holds.
bool indiceMantido(const ArquivoDestino::Destino& destino)
{
    const int fd = openat(destino.Pasta(), (destino.Nome() + "-shm").constData(),
        O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st { };
    // The byte of the index every program that uses it holds shared, past the engine's eight locks.
    struct flock trava { };
    trava.l_type = F_WRLCK;
    trava.l_whence = SEEK_SET;
    trava.l_start = 128;
    trava.l_len = 1;
    const bool mantido
        = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fcntl(fd, F_GETLK, &trava) == 0 && trava.l_type != F_UNLCK;
    ::close(fd);
    return mantido;
}

// Every change of the file from now on, and of those beside it it is told to watch too, as the system sees it happen: a
// write, a truncation, their links or permissions changed, a file moved or removed. Unlike their times, which may keep
// one value over several writes, no change goes unseen.
class Vigia {
public:
    explicit Vigia(const QString& caminho)
        : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd >= 0 && inotify_add_watch(fd, QFile::encodeName(caminho).constData(), Mudancas) < 0) {
            erro = errno;
            ::close(fd);
            fd = -1;
        } else if (fd < 0)
            erro = errno;
    }
    ~Vigia()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

    // Watches the file at the path too, not through a link; false when there is none to watch.
    bool Tambem(const QString& outro)
    {
        if (fd < 0)
            return false;
        if (inotify_add_watch(fd, QFile::encodeName(outro).constData(), Mudancas | IN_DONT_FOLLOW) >= 0)
            return true;
        if (errno != ENOENT)
            erro = errno;
        return false;
    }

    // Nothing changed the files since the watch began; false too when the system could not watch them.
    bool Quieto() const
    {
        alignas(inotify_event) char eventos[sizeof(inotify_event) + NAME_MAX + 1];
        return fd >= 0 && ::read(fd, eventos, sizeof eventos) < 0 && errno == EAGAIN;
    }

    int erro = 0; // why the system refused the watch

private:
    static constexpr uint32_t Mudancas = IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
    int fd;
};

// The engine's read transaction on the engineer's file while it lives: another program's commit waits until
// the copy is taken, or in the engine's log mode goes to the log without touching what the transaction
// reads, so the copy is one committed state. Without it, the file (and in log mode its log) is watched while its bytes
// are read.
class TravaDeLeitura {
public:
    // A connection that only reads: what lies beside the file is another program's and is read as it is found. A
    // journal left by a program that stopped halfway keeps the lock from being taken (the engine may not undo it
    // here), as does any other failure of the engine, and the copy of the bytes tells. In log mode the engine reads
    // through a log and its index, and makes them where they do not both lie beside the file already; made by this
    // connection, they would stay there. Where they lie with no program using them, left by one that ended, the engine
    // would rebuild the index: the bytes are copied then too, the log with them. The watch begins before anything is
    // looked at; given, the step runs once the log is watched.
    TravaDeLeitura(const ArquivoDestino::Destino& destino, ConexaoLimitada::Orcamento* orcamento,
        const std::function<void(Momento)>& passo)
        : destino(destino)
        , caminho(destino.Caminho())
        , vigia(caminho)
    {
        QByteArray cabeca(20, 0);
        {
            QString f;
            struct stat st { };
            const int fd = abre(destino.Pasta(), destino.Nome(), f, st, destino.Estado());
            if (fd < 0 || st.st_size > TamanhoMaximo || ::pread(fd, cabeca.data(), 20, 0) != 20)
                cabeca.clear();
            // Closed before the lock is taken: closing any descriptor of the file drops the process's locks.
            if (fd >= 0)
                ::close(fd);
        }
        // The log looked at once, once watched: another program's may come and go meanwhile.
        logVigiado = vigia.Tambem(caminho + QStringLiteral("-wal"));
        if (passo)
            passo(Momento::LogVigiado);
        struct stat log { };
        const bool comLog = vizinho(destino, "-wal", log);
        modoLog = (cabeca.size() >= 20 && cabeca[18] == 2) || comLog;
        semIndice = !comIndice();
        semLog = !comLog;
        if (cabeca.size() < 20 || (modoLog && (!comLog || !indiceMantido(destino)))
            || (comLog && !(S_ISREG(log.st_mode) && log.st_size <= TamanhoMaximo)))
            return;
        if (sqlite3_open_v2(QFile::encodeName(caminho).constData(), &m, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
            && CamadaArquivos::NaCamada(m) && ConexaoLimitada::Limita(m, orcamento)) {
            sqlite3_busy_timeout(m, ConexaoLimitada::EsperaMaxima);
            const int r = sqlite3_exec(m, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
            ocupado = (r & 0xff) == SQLITE_BUSY || (r & 0xff) == SQLITE_LOCKED;
            travada = r == SQLITE_OK;
        }
        // Of no use without its transaction, the connection goes at once: in log mode, the index it made would
        // pass for another program's.
        if (!travada) {
            sqlite3_close_v2(m);
            m = nullptr;
        }
    }
    ~TravaDeLeitura() { sqlite3_close_v2(m); }
    TravaDeLeitura(const TravaDeLeitura&) = delete;
    TravaDeLeitura& operator=(const TravaDeLeitura&) = delete;

    // In log mode, the pages of the state the transaction reads, as the engine has them from the file and the
    // log; empty without the transaction, and in rollback mode, where the file's bytes are that state.
    QByteArray Retrato() const
    {
        if (!travada || !modoLog)
            return {};
        sqlite3_int64 tamanho = 0;
        unsigned char* paginas = sqlite3_serialize(m, "main", &tamanho, 0);
        const QByteArray r
            = paginas ? QByteArray(reinterpret_cast<const char*>(paginas), qsizetype(tamanho)) : QByteArray();
        sqlite3_free(paginas);
        return r;
    }

    // Whether the bytes read while the lock lives are one committed state. Without the transaction they are one
    // while nothing wrote into the file, and in log mode while no program came to it meanwhile: one that uses the
    // file keeps its log and its index beside it, so one that came either wrote into the log watched, or left there
    // the one of them that was missing when the file was looked at. An index alone, with no log, is no program's.
    bool UmEstado() const { return travada || (vigia.Quieto() && (!modoLog || ninguemVeio())); }

    // Why the system refused the watch; 0 while it watches.
    int SemVigia() const { return vigia.erro; }

    bool modoLog = false; // the header is in log mode, or a log lies beside the file
    bool ocupado = false; // another program holds the file past the wait
    bool travada = false; // the file is one committed state: a journal beside it belongs to a live writer

private:
    bool ha(const char* sufixo) const
    {
        struct stat st { };
        return vizinho(destino, sufixo, st);
    }
    bool comIndice() const { return ha("-shm"); }
    bool ninguemVeio() const
    {
        if (semIndice)
            return !comIndice();
        return semLog ? !ha("-wal") : logVigiado;
    }

    const ArquivoDestino::Destino& destino;
    QString caminho;
    Vigia vigia;
    bool semIndice = false; // no index lay beside the file when it was looked at
    bool semLog = false; // nor a log
    bool logVigiado = false; // the log there was watched from before it was looked at
    sqlite3* m = nullptr;
};

bool grava(const QString& nome, const QByteArray& conteudo)
{
    QFile c(nome);
    return c.open(QIODevice::WriteOnly) && c.write(conteudo) == conteudo.size() && c.flush();
}

} // namespace

ResultadoArquivo Copia(const ArquivoDestino::Destino& destino, const QTemporaryDir& pasta,
    ConexaoLimitada::Orcamento* orcamento, const std::function<void(Momento)>& passo)
{
    const QString copia = pasta.filePath(QStringLiteral("projeto.dts"));
    if (!destino.Existe())
        return {qint16(QFileDevice::OpenError),
            destino.Recusa().isEmpty() ? QStringLiteral("O arquivo não existe.") : destino.Recusa(), copia};
    const QString caminho = destino.Caminho();
    QString f = VizinhosDoBanco::NaoComum(destino);
    if (!f.isEmpty())
        return {qint16(QFileDevice::OpenError), f, copia};
    // In a folder moved meanwhile, what was met at the path (the engine's file, the watch's) is another folder's.
    const auto pelaPasta = [&destino](const QString& motivo) {
        const QString movida = destino.Movida();
        return movida.isEmpty() ? motivo : movida;
    };
    QByteArray bytes, log, diario;
    {
        const CamadaArquivos::Recusas recusas;
        // The engine reads the file by its path: only while it leads to the file the look found.
        const CamadaArquivos::Fixado fixado(caminho, destino.Arquivo(), MotivosArquivo::EmUso());
        const TravaDeLeitura trava(destino, orcamento, passo);
        if (passo)
            passo(Momento::Travada);
        // What the engine was refused beside the file is named, not taken for another program's work.
        if (const QString recusado = recusas.Motivo(caminho); !recusado.isEmpty())
            return {qint16(QFileDevice::OpenError), pelaPasta(recusado), copia};
        if (trava.ocupado)
            return {qint16(QFileDevice::ReadError), MotivosArquivo::EmUso(), copia};
        bytes = trava.Retrato();
        if (bytes.isEmpty()) {
            // Its descriptor closed, the lock goes with it: the bytes are all read by then.
            f = leBytes(destino.Pasta(), destino.Nome(), bytes, destino.Estado());
            if (passo)
                passo(Momento::ArquivoLido);
            struct stat st { };
            if (f.isEmpty() && vizinho(destino, "-wal", st) && S_ISREG(st.st_mode))
                f = leBytes(destino.Pasta(), destino.Nome() + "-wal", log);
            if (f.isEmpty() && !trava.travada && vizinho(destino, "-journal", st) && S_ISREG(st.st_mode))
                f = leBytes(destino.Pasta(), destino.Nome() + "-journal", diario);
        }
        // Unwatched, a file no program wrote into cannot be told from one another program did.
        if (f.isEmpty() && !trava.UmEstado())
            f = trava.SemVigia() != 0 ? MotivosArquivo::SemVigia(trava.SemVigia()) : MotivosArquivo::EmUso();
    }
    if (!f.isEmpty())
        return {qint16(QFileDevice::ReadError), pelaPasta(f), copia};
    if (f = cabecalho(bytes, !log.isEmpty() || !diario.isEmpty()); !f.isEmpty())
        return {ConteudoInvalido, f, copia};
    // Without its log the file is read as a plain database, so the engine needs nothing beside it.
    if (log.isEmpty() && bytes.size() >= 20 && bytes[18] == 2 && bytes[19] == 2)
        bytes[18] = bytes[19] = 1;
    if (!pasta.isValid() || !grava(copia, bytes) || (!log.isEmpty() && !grava(copia + QStringLiteral("-wal"), log))
        || (!diario.isEmpty() && !grava(copia + QStringLiteral("-journal"), diario)))
        return {qint16(QFileDevice::WriteError),
            QStringLiteral("Não foi possível copiar o arquivo para a pasta temporária."), copia};
    if (!diario.isEmpty())
        if (f = desfaz(caminho, copia, orcamento); !f.isEmpty())
            return {ConteudoInvalido, f, copia};
    return {0, QString(), copia};
}

QByteArray Marca(const ArquivoDestino::Destino& destino)
{
    QByteArray m;
    for (const char* s : {"", "-wal", "-journal"}) {
        struct stat st { };
        if (vizinho(destino, s, st))
            for (const qint64 v : {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                     qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)})
                m.append(reinterpret_cast<const char*>(&v), sizeof v);
        m.append('|');
    }
    return m;
}

bool Mudou(const ArquivoDestino::Destino& destino, const QString& copia, const QByteArray& marca)
{
    ConexaoLimitada::Orcamento orcamento;
    const QTemporaryDir pasta;
    const ResultadoArquivo outra = Copia(destino, pasta, &orcamento);
    // Copied once and not again, or marked otherwise since, it is no longer what it was.
    if (outra.Numero != 0 || Marca(destino) != marca)
        return true;
    auto bytes = [](const QString& nome) {
        QFile f(nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString log = QStringLiteral("-wal");
    return bytes(copia) != bytes(outra.Arquivo) || bytes(copia + log) != bytes(outra.Arquivo + log);
}

} // namespace CopiaSegura
