#pragma once
#include <QString>

#include <sys/types.h>

class QSqlError;

// Why a file could not be read or written, said as the engineer would understand it.
namespace MotivosArquivo {

// A user by the name the system knows it by, quoted as any text from outside, else by its number.
QString Usuario(uid_t uid);

// The sentences said alike wherever a file fails so.
inline const QString NaoEProjeto = QStringLiteral("Não é um banco de dados de projeto do Tessarindo.");
inline const QString NaoEBanco = QStringLiteral("O arquivo não é um banco de dados.");
inline const QString Danificado = QStringLiteral("O arquivo do projeto está danificado.");
inline const QString EmUso
    = QStringLiteral("O arquivo está sendo alterado por outro programa: feche-o e tente de novo.");
// Another program (a reader too, or another copy of the program at its own write) holds its lock on the file past the
// wait: the file is held, not changed.
inline const QString Travado = QStringLiteral(
    "O arquivo está travado por outro programa, que o mantém aberto: feche-o nesse programa e tente de novo.");
inline const QString NaoLido = QStringLiteral("Não foi possível ler o arquivo.");
// A file there, kept read-only: no write permission, or on a disk mounted read-only.
inline const QString SomenteLeitura = QStringLiteral("O arquivo é somente leitura.");
// The bound on the reading of a file from outside was reached.
inline const QString GrandeOuLento
    = QStringLiteral("O arquivo é grande ou lento demais para ser lido como um projeto.");
// The new file could not take the owner, group or permissions it was to keep.
inline const QString SemPermissoes = QStringLiteral("Não foi possível dar as permissões ao arquivo novo.");

// What a thing at a name is, from the type bits of its mode, and whose: "uma pasta do usuário nobody".
QString DeQuem(unsigned modo, uid_t dono);
// What the path, or the thing named, is instead of a regular file, from the type bits of its mode.
QString NaoComum(unsigned modo, const QString& oQue = QStringLiteral("O caminho"));
// The file named may not be read by this user.
QString SemLeitura(const QString& oQue = QStringLiteral("O arquivo"));
// The journal named holds a change over several databases, and with it the name of another file; and what the engineer
// can do.
QString NomeiaOutroArquivo(const QString& oQue);
// The file named is one of the names of a file that has more (a hard link): what the engine writes there reaches the
// file by its other names too.
QString OutroNome(const QString& oQue, quint64 nomes);
// The file named, beside a database, belongs to another user than the database's owner.
QString OutroDono(const QString& oQue, uid_t dono, uid_t donoDoBanco);
// The file named, beside a database, is none the engine made or opened there: another program put it, and the engine
// does not remove it.
QString NaoApagado(const QString& oQue);
// The system would not open the file named, for the reason its error number gives.
QString NaoAberto(const QString& oQue, int erro);
// The file beside another, the one a message speaks of, named.
QString AoLado(const QString& vizinho);
// What another program put, named, beside the copy Save wrote to take the place of the file, while it wrote it.
QString PostoAoLadoDaCopia(const QString& vizinho);

// What an engine failure says of the file, read or written: the one wording of each failure. A write refused for
// a reason outside the table is said as the engine's refusal, with its code, not as a damaged file.
QString Motivo(const QSqlError& erro, bool gravacao = false);

// The system's error number in the engineer's words, the system's own text after them.
QString Motivo(int erro);

// The file at the path is no longer the one looked at: another program swapped or removed it.
QString Trocado(const QString& arquivo);
// Why a file is not replaced: another program changed it after the program looked at it.
QString Alterado(const QString& arquivo);
// The folder at the path is no longer where its path leads: another program moved or swapped it.
QString Movida(const QString& pasta);

// The system refused the watch that tells whether another program writes into a file while it is read.
QString SemVigia(int erro);

} // namespace MotivosArquivo
