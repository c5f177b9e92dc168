#include "model/Substituicao.h"

#include "model/ChamadasDoSistema.h"
#include "model/Heranca.h"
#include "model/MotivosArquivo.h"
#include "platform/Mensagens.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Substituicao {
namespace {

std::function<void()> aoColocar;

// What a copy left by a Save that never ended says of itself after the name of the file it was made for.
constexpr char MarcaDoSubstituto[] = ".salvando-Tessarindo-";
constexpr int Aleatorios = 6;

bool mesmo(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folder no longer where its path leads.
QString movida(const QString& pasta)
{
    return QStringLiteral("A pasta %1 foi movida ou trocada enquanto o Tessarindo a usava; tente de novo.")
        .arg(TrechoDoCaminho(pasta));
}

// Syncs the folder, where a file was just put: why not, the file in place, else empty.
QString sincronizada(const ArquivoDestino::Destino& destino)
{
    // A rename lives in the folder, which reaches the disk only when the folder itself is synced.
    const int fd = openat(destino.Pasta(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int r = fd < 0 ? -1 : ChamadasDoSistema::SincronizaPasta(fd);
    const int erro = errno;
    if (fd >= 0)
        ::close(fd);
    if (r == 0)
        return {};
    return QStringLiteral(
               "O arquivo novo já está no lugar do anterior, mas o sistema não confirmou a gravação da pasta "
               "%1 no disco: se o computador desligar antes disso, o arquivo anterior pode voltar. Tente de "
               "novo; se o erro continuar, verifique o disco. ")
               .arg(TrechoDoCaminho(destino.CaminhoDaPasta()))
        + MotivosArquivo::Motivo(erro);
}

} // namespace

Substituto::Substituto(ArquivoDestino::Destino& destino, Limite limite)
    : destino(destino)
{
    if (!destino.Recusa().isEmpty()) {
        erro = destino.Recusa();
        return;
    }
    // As long as the folder takes a name, with the limit's suffix after it and within its whole path.
    const long maximo = fpathconf(destino.Pasta(), _PC_NAME_MAX);
    const qsizetype pasta = QFile::encodeName(Caminhada::Junta(destino.CaminhoDaPasta(), "")).size();
    const qsizetype noCaminho = limite.caminho - std::min(limite.caminho, pasta);
    qsizetype corte = std::min<qsizetype>(maximo > 0 ? maximo : NAME_MAX, noCaminho) - limite.sufixo
        - qsizetype(sizeof MarcaDoSubstituto - 1) - Aleatorios;
    if (corte < 0) {
        erro = QStringLiteral(
            "O caminho da pasta %1 é longo demais para o banco de dados gravar nela o projeto; salve-o "
            "numa pasta de caminho mais curto.")
                   .arg(TrechoDoCaminho(destino.CaminhoDaPasta()));
        return;
    }
    // Cut on a character's first byte, so that the name stays text.
    const QByteArray& inteiro = destino.Nome();
    while (corte > 0 && corte < inteiro.size() && (uchar(inteiro[corte]) & 0xc0) == 0x80)
        --corte;
    const QByteArray base = inteiro.left(corte) + MarcaDoSubstituto;
    static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int tentativa = 0; fd < 0 && tentativa < 100; ++tentativa) {
        nome = base;
        for (int i = 0; i < Aleatorios; ++i)
            nome += letras[QRandomGenerator::global()->bounded(int(sizeof letras - 1))];
        fd = openat(destino.Pasta(), nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const QString motivo = MotivosArquivo::Motivo(errno);
        erro = QStringLiteral("Não foi possível criar um arquivo na pasta %1. ")
                   .arg(TrechoDoCaminho(destino.CaminhoDaPasta()))
            + motivo;
    } else
        erro = Trocado();
}

Substituto::~Substituto()
{
    struct stat st { };
    struct stat feito { };
    // Only the file made goes: another one at its name is left.
    if (fd >= 0 && fstat(fd, &feito) == 0 && fstatat(destino.Pasta(), nome.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
        && mesmo(st, feito))
        unlinkat(destino.Pasta(), nome.constData(), 0);
    if (fd >= 0)
        ::close(fd);
}

QString Substituto::Caminho() const
{
    return Caminhada::Junta(destino.CaminhoDaPasta(), nome);
}

QString Substituto::Escreve(const QByteArray& bytes)
{
    for (qsizetype feito = 0; feito < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + feito, size_t(bytes.size() - feito));
        if (n < 0 && errno == EINTR)
            continue;
        // Nothing written and no error: the disk took no more.
        if (n <= 0)
            return MotivosArquivo::Motivo(n < 0 ? errno : ENOSPC);
        feito += n;
    }
    return {};
}

bool Substituto::Herda()
{
    return Heranca::Herda(fd, destino.Estado());
}

bool Substituto::onde(bool peloCaminho) const
{
    struct stat feito { };
    struct stat noNome { };
    struct stat noCaminho { };
    const bool noLugar = fstat(fd, &feito) == 0
        && fstatat(destino.Pasta(), nome.constData(), &noNome, AT_SYMLINK_NOFOLLOW) == 0 && mesmo(feito, noNome);
    return noLugar
        && (!peloCaminho
            || (lstat(QFile::encodeName(Caminho()).constData(), &noCaminho) == 0 && mesmo(feito, noCaminho)));
}

QString Substituto::Troca() const
{
    return QStringLiteral("A cópia %1, que o Tessarindo gravava para pôr no lugar do arquivo, foi trocada ou removida "
                          "por outro programa; o arquivo não foi substituído.")
        .arg(TrechoDoCaminho(QFile::decodeName(nome)));
}

QString Substituto::Trocado() const
{
    if (onde())
        return {};
    // Still at its name in the folder found, the copy is not at its path: the folder itself was moved or replaced.
    return onde(false) ? movida(destino.CaminhoDaPasta()) : Troca();
}

QString Substituto::ColocaNoLugar()
{
    if (const QString f = Trocado(); !f.isEmpty())
        return f;
    if (ChamadasDoSistema::SincronizaDados(fd) != 0)
        return MotivosArquivo::Motivo(errno);
    if (aoColocar)
        aoColocar();
    // The copy is exchanged with the file in place, not renamed over it, so that the engineer's file is kept until the
    // copy is seen in place; at a name with no file the copy goes only while there is none. Where the system cannot
    // exchange two files, it is renamed over it.
    const int pasta = destino.Pasta();
    const char* copia = nome.constData();
    const char* noLugar = destino.Nome().constData();
    int r = -1;
    bool trocados = false;
    for (int tentativa = 0; r != 0 && tentativa < 4; ++tentativa) {
        trocados = destino.Existe() == (tentativa % 2 == 0);
        r = renameat2(pasta, copia, pasta, noLugar, trocados ? RENAME_EXCHANGE : RENAME_NOREPLACE);
        // Either way, with another program making or removing the file in place meanwhile, the other way.
        if (r != 0 && errno != (trocados ? ENOENT : EEXIST))
            break;
    }
    if (r != 0 && errno == EINVAL) {
        trocados = false;
        r = renameat(pasta, copia, pasta, noLugar);
    }
    if (r != 0) {
        const int erro = errno;
        if (const QString f = Trocado(); !f.isEmpty())
            return f;
        return QStringLiteral("Não foi possível substituir o arquivo %1. ").arg(TrechoDoCaminho(destino.Caminho()))
            + MotivosArquivo::Motivo(erro);
    }
    // Another program's file put at the copy's name after the last look went in place: the engineer's comes back.
    struct stat feito { };
    struct stat posto { };
    if (fstat(fd, &feito) != 0 || fstatat(pasta, noLugar, &posto, AT_SYMLINK_NOFOLLOW) != 0 || !mesmo(feito, posto)) {
        if (!trocados) {
            // Nothing of the engineer's was there: the other file may stay where it went.
            renameat2(pasta, noLugar, pasta, copia, RENAME_NOREPLACE);
            return Troca();
        }
        if (renameat2(pasta, copia, pasta, noLugar, RENAME_EXCHANGE) == 0)
            return Troca();
        const QString motivo = MotivosArquivo::Motivo(errno);
        return QStringLiteral(
                   "A cópia %1, que o Tessarindo gravava para pôr no lugar do arquivo, foi trocada por outro "
                   "programa no último instante, e o arquivo desse programa foi para o lugar do arquivo sem "
                   "poder voltar; o arquivo anterior está agora em %2. ")
                   .arg(TrechoDoCaminho(QFile::decodeName(nome)), TrechoDoCaminho(Caminho()))
            + motivo;
    }
    // The file that was in place, now at the copy's name, goes; left there, it is a copy the guide says may go.
    if (trocados)
        unlinkat(pasta, copia, 0);
    return sincronizada(destino);
}

void AoColocar(std::function<void()> passo)
{
    aoColocar = std::move(passo);
}

} // namespace Substituicao
