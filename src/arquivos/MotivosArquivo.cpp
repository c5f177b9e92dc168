#include "arquivos/MotivosArquivo.h"

#include "arquivos/Trecho.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace MotivosArquivo {
namespace {

// Said alike of the system's failures and the engine's.
const char* const DiscoCheio = "O disco está cheio.";
const char* const SemPermissao = "Sem permissão de acesso.";
const char* const ErroNoDisco = "Erro de leitura ou gravação no disco.";

} // namespace

QString Usuario(uid_t uid)
{
    const long sugerido = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> area(sugerido > 0 ? size_t(sugerido) : size_t(16384));
    struct passwd conta { };
    struct passwd* achada = nullptr;
    if (getpwuid_r(uid, &conta, area.data(), area.size(), &achada) == 0 && achada)
        return Trecho(QFile::decodeName(achada->pw_name));
    return QString::number(uid);
}

QString DeQuem(unsigned modo, uid_t dono)
{
    const QString oQue = S_ISDIR(modo) ? QStringLiteral("uma pasta")
        : S_ISREG(modo)                ? QStringLiteral("um arquivo")
        : S_ISLNK(modo)                ? QStringLiteral("uma ligação")
                                       : QStringLiteral("um arquivo especial");
    return oQue + QStringLiteral(" do usuário ") + Usuario(dono);
}

QString NaoComum(unsigned modo, const QString& oQue)
{
    if (S_ISDIR(modo))
        return oQue + QStringLiteral(" é uma pasta, não um arquivo.");
    if (S_ISFIFO(modo))
        return oQue + QStringLiteral(" é um pipe, não um arquivo comum.");
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return oQue + QStringLiteral(" é um dispositivo, não um arquivo comum.");
    if (S_ISLNK(modo))
        return oQue + QStringLiteral(" é uma ligação, que o banco de dados não segue.");
    return oQue + QStringLiteral(" não é um arquivo comum.");
}

QString SemLeitura(const QString& oQue)
{
    return oQue + QStringLiteral(" não pode ser lido: sem permissão de leitura.");
}

QString NomeiaOutroArquivo(const QString& oQue)
{
    return oQue
        + QStringLiteral(
            " é o diário de uma alteração em vários bancos de dados e nomeia outro arquivo, que o "
            "Tessarindo não abre nem apaga. Termine essa alteração abrindo o projeto no programa que a fez, "
            "ou apague o diário se nenhum programa a fez; depois tente de novo.");
}

QString OutroNome(const QString& oQue, quint64 nomes)
{
    return oQue
        + QStringLiteral(" é mais um nome (uma ligação física) de um arquivo que tem %1 nomes, e o banco de dados não "
                         "grava num arquivo que outros nomes alcançam. Apague esse nome, que o arquivo continua com os "
                         "outros, e tente de novo.")
              .arg(nomes);
}

QString OutroDono(const QString& oQue, uid_t dono, uid_t donoDoBanco)
{
    return oQue
        + QStringLiteral(" pertence ao usuário %1, e não ao dono do arquivo, o usuário %2: o banco de dados só usa ao "
                         "lado de um arquivo o que é do dono dele. Se nenhum programa o usa, apague-o e tente de novo.")
              .arg(Usuario(dono), Usuario(donoDoBanco));
}

QString NaoApagado(const QString& oQue)
{
    return oQue
        + QStringLiteral(
            " não foi feito nem aberto pelo banco de dados: outro programa o pôs ali, e o Tessarindo não o "
            "apaga. Se nenhum programa o usa, apague-o e tente de novo.");
}

QString NaoAberto(const QString& oQue, int erro)
{
    return oQue + QStringLiteral(" não pôde ser aberto. ") + Motivo(erro);
}

QString AoLado(const QString& vizinho)
{
    return QStringLiteral("Ao lado do arquivo, ") + TrechoDoCaminho(QFileInfo(vizinho).fileName());
}

QString PostoAoLadoDaCopia(const QString& vizinho)
{
    return QStringLiteral("Enquanto o projeto era salvo, outro programa pôs %1 ao lado da cópia que o Tessarindo grava "
                          "antes de substituir o arquivo; o arquivo não foi substituído. Esse arquivo não pertence a "
                          "nenhum projeto e pode ser apagado; depois tente de novo.")
        .arg(TrechoDoCaminho(vizinho));
}

QString Motivo(const QSqlError& e, bool gravacao)
{
    const std::pair<int, QString> motivos[] = {
        {SQLITE_BUSY, EmUso},
        {SQLITE_LOCKED, EmUso},
        {SQLITE_INTERRUPT, GrandeOuLento},
        {SQLITE_NOTADB, NaoEBanco},
        {SQLITE_TOOBIG, QStringLiteral("O arquivo guarda um valor grande demais para um projeto.")},
        {SQLITE_NOMEM, QStringLiteral("O arquivo guarda um valor grande demais para um projeto.")},
        {SQLITE_FULL, QString::fromUtf8(DiscoCheio)},
        {SQLITE_READONLY, QStringLiteral("O arquivo ou o disco é somente leitura.")},
        {SQLITE_PERM, QString::fromUtf8(SemPermissao)},
        {SQLITE_AUTH, QString::fromUtf8(SemPermissao)},
        {SQLITE_CANTOPEN,
            QStringLiteral("Não foi possível abrir o arquivo: a pasta não existe ou não há permissão de acesso.")},
        {SQLITE_IOERR, QString::fromUtf8(ErroNoDisco)},
        {SQLITE_MISUSE, QStringLiteral("O Tessarindo não abriu o banco de dados como deveria.")},
        {SQLITE_CONSTRAINT, QStringLiteral("O banco de dados recusou o valor.")},
        {SQLITE_MISMATCH, QStringLiteral("O banco de dados recusou o valor.")},
    };
    const int codigo = e.nativeErrorCode().toInt();
    for (const auto& [primario, motivo] : motivos)
        if ((codigo & 0xff) == primario)
            return motivo;
    // The engine could not take the file as it found it; a write it refused says nothing of the file.
    if (!gravacao)
        return Danificado;
    if (codigo != 0)
        return QStringLiteral("O banco de dados recusou a gravação, com o erro %1 do SQLite.").arg(codigo);
    return QStringLiteral("O banco de dados recusou a gravação.");
}

QString Motivo(int erro)
{
    const std::pair<int, const char*> motivos[] = {
        {ENOENT, "O arquivo ou a pasta não existe."},
        {ENOSPC, DiscoCheio},
        {EDQUOT, DiscoCheio},
        {EACCES, SemPermissao},
        {EPERM, SemPermissao},
        {EROFS, "O disco é somente leitura."},
        {EISDIR, "O caminho é uma pasta, não um arquivo."},
        {ENOTDIR, "Uma parte do caminho não é uma pasta."},
        {ELOOP, "O caminho forma um ciclo de ligações."},
        {ENAMETOOLONG, "O caminho é longo demais."},
        {EIO, ErroNoDisco},
    };
    QString m = QStringLiteral("Erro do sistema.");
    for (const auto& [numero, texto] : motivos)
        if (numero == erro) {
            m = QString::fromUtf8(texto);
            break;
        }
    return m + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(erro)) + QStringLiteral(")");
}

QString SemVigia(int erro)
{
    // At its limits the system's own text would speak of a full disk or of too many files open.
    const bool limite = erro == EMFILE || erro == ENFILE || erro == ENOSPC;
    return QStringLiteral("O sistema recusou vigiar o arquivo durante a leitura, e sem isso não se sabe se outro "
                          "programa o alterou no meio dela%1. Feche os programas que acompanham muitos arquivos "
                          "(sincronizadores de pastas, indexadores, editores com muitas pastas abertas) ou peça ao "
                          "administrador do sistema que aumente os limites do inotify (fs.inotify.max_user_watches e "
                          "fs.inotify.max_user_instances); depois tente de novo.")
        .arg(limite ? QString() : QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(erro)) + u')');
}

QString Trocado(const QString& arquivo)
{
    return QStringLiteral(
        "O arquivo %1 foi trocado ou removido por outro programa enquanto o Tessarindo o usava; tente "
        "de novo.")
        .arg(TrechoDoCaminho(arquivo));
}

QString Alterado(const QString& arquivo)
{
    return QStringLiteral("O arquivo %1 foi alterado por outro programa depois que o Tessarindo o olhou; o arquivo não "
                          "foi substituído. Tente de novo.")
        .arg(TrechoDoCaminho(arquivo));
}

QString Movida(const QString& pasta)
{
    return QStringLiteral("A pasta %1 foi movida ou trocada enquanto o Tessarindo a usava; tente de novo.")
        .arg(TrechoDoCaminho(pasta));
}

} // namespace MotivosArquivo
