#pragma once
class QByteArray;
class QString;
struct stat;

// The system calls through which the file module asks the kernel what differs between kernels, file systems and disks,
// and the moments between two steps of its work at which another program's change matters most: the module's one seam.
// Each call runs the system's own, and each moment passes, unless a test put an Ensaio in the way.
namespace ChamadasDoSistema {

// Waits for the disk to have the bytes of the file open at the descriptor (fdatasync).
int SincronizaDados(int fd);
// Waits for the disk to have the folder open at the descriptor, with the names in it (fsync).
int SincronizaPasta(int fd);
// Waits for the disk that holds the file open at the descriptor to have all it was given (syncfs).
int SincronizaDisco(int fd);
// What the system says of the file open at the descriptor (fstat): its times, as a file system of coarse times keeps
// them, are what tells a change of the file.
int Descreve(int fd, struct stat& st);
// Renames a name in a folder to a name in a folder, with renameat2's flags; none, a plain rename.
int Renomeia(int pasta, const char* nome, int paraPasta, const char* novo, unsigned flags);
// Gives the file at a name in a folder a second name, where none is (linkat, a link at the name not followed).
int Liga(int pasta, const char* nome, int paraPasta, const char* novo);
// A file with no name in the folder open at the descriptor, for reading and writing (O_TMPFILE, mode 0600): its
// descriptor, else -1 and errno, as on a file system that makes none.
int AbreSemNome(int pasta);
// Gives the file open at the descriptor, made with no name, the name in the folder, where none is.
int Nomeia(int fd, int pasta, const char* nome);
// So many letters or digits, drawn at random: what ends the name of a file the module makes beside another.
QByteArray Sorteia(int quantos);
// Whether this user, by its effective ids, may reach the file or folder open at the descriptor (even O_PATH) in the
// mode of access(2): 0, else -1 and errno. The kernel is asked about the very file open: by its descriptor where the
// kernel takes that question (Linux 5.8), else by its entry in /proc/self/fd, and with no /proc by its permission
// bits, read as the kernel reads them.
int Acessa(int fd, int modo);
// The file open at the descriptor (even O_PATH) opened anew for reading, from its start, through its entry in
// /proc/self/fd: its descriptor, else -1 and errno.
int Reabre(int fd);
// The descriptor's entry in /proc/self/fd: the system takes that path to the very file or folder open at it, whatever
// its own path leads to now.
QByteArray Entrada(int fd);

// The moments, each with the path it concerns.
enum class Momento {
    NaPasta, // the walk reached a folder, before it looks at the next name there
    Olhado, // the look at a file's name is done, before what it is for
    AoColocar, // a copy, last seen at its name, is about to take its file's place
    Escolhido, // the file at the name the engineer chose to save under was seen
    AoAbrir, // the engine is about to open a database, past the layer's look for a link on the way
    // Of Open's copy, with the path of the file copied:
    LogVigiado, // the log beside the file is watched, before it is looked at
    Travada, // the engine's read transaction on the file is taken or refused, before any byte is copied
    ArquivoLido, // the bytes of a file copied without that transaction are read, before those of its log and journal
};
void Passa(Momento momento, const QString& caminho);

// What a test puts in the module's way, for as long as it lives, on the thread that made it: there it answers each
// call as an older kernel, another file system or a failing disk would (-1 and errno), or acts at a moment as another
// program would. The calls of other threads, the engine's included, never reach it.
class Ensaio {
public:
    Ensaio();
    virtual ~Ensaio();
    Ensaio(const Ensaio&) = delete;
    Ensaio& operator=(const Ensaio&) = delete;

    // The system's own, unless told otherwise: fdatasync for the bytes, fsync for a folder.
    virtual int Sincroniza(int fd, bool pasta);
    virtual int SincronizaDisco(int fd);
    virtual int Descreve(int fd, struct stat& st);
    virtual int Renomeia(int pasta, const char* nome, int paraPasta, const char* novo, unsigned flags);
    virtual int Liga(int pasta, const char* nome, int paraPasta, const char* novo);
    virtual int AbreSemNome(int pasta);
    virtual int Nomeia(int fd, int pasta, const char* nome);
    virtual QByteArray Sorteia(int quantos);
    // faccessat, as the module asks it.
    virtual int Acessa(int fd, const char* nome, int modo, int flags);
    virtual void Passa(Momento momento, const QString& caminho);

private:
    Ensaio* anterior;
};

} // namespace ChamadasDoSistema
