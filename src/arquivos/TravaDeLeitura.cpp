#include "arquivos/TravaDeLeitura.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/LeituraLimitada.h"

#include <QFile>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

} // namespace

QByteArray CabecaDoBanco(const ArquivoDestino::Destino& destino)
{
    QByteArray cabeca(20, 0);
    QString f;
    struct stat st { };
    const int fd = LeituraLimitada::Abre(destino.Pasta(), destino.Nome(), f, st, destino.Estado());
    if (fd < 0 || st.st_size > LeituraLimitada::Limite || ::pread(fd, cabeca.data(), 20, 0) != 20)
        cabeca.clear();
    if (fd >= 0)
        ::close(fd);
    return cabeca;
}

bool EmModoLog(const QByteArray& cabeca, bool comLog)
{
    return (cabeca.size() >= 20 && cabeca[18] == 2) || comLog;
}

TravaDeLeitura::TravaDeLeitura(const ArquivoDestino::Destino& destino, ConexaoLimitada::Orcamento* orcamento)
    : destino(destino)
    , caminho(destino.Caminho())
    , vigia(destino.Arquivo())
{
    const QByteArray cabeca = CabecaDoBanco(destino);
    // The log looked at once, once watched: another program's may come and go meanwhile.
    logVigiado = vigia.Tambem(destino.Pasta(), destino.Nome() + "-wal");
    ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::LogVigiado, caminho);
    struct stat log { };
    const bool comLog = destino.Ve(destino.Nome() + "-wal", log);
    modoLog = EmModoLog(cabeca, comLog);
    semIndice = !comIndice();
    semLog = !comLog;
    if (cabeca.size() < 20 || (modoLog && (!comLog || !indiceMantido(destino)))
        || (comLog && !(S_ISREG(log.st_mode) && log.st_size <= LeituraLimitada::Limite)))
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

TravaDeLeitura::~TravaDeLeitura()
{
    sqlite3_close_v2(m);
}

QByteArray TravaDeLeitura::Retrato() const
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

bool TravaDeLeitura::ha(const char* sufixo) const
{
    struct stat st { };
    return destino.Ve(destino.Nome() + sufixo, st);
}

bool TravaDeLeitura::ninguemVeio() const
{
    if (semIndice)
        return !comIndice();
    return semLog ? !ha("-wal") : logVigiado;
}
