#include "model/ArquivoDestino.h"

#include "model/CamadaArquivos.h"
#include "model/MotivosArquivo.h"
#include "platform/Mensagens.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace ArquivoDestino {
namespace {

std::function<int(int)> sincroniza;
std::function<void()> aoColocar;

// As many links as the system follows on one path before it calls them a loop.
constexpr int MaximoDeLigacoes = 40;

// What a copy left by a Save that never ended says of itself after the name of the file it was made for.
constexpr char MarcaDoSubstituto[] = ".salvando-Tessarindo-";
constexpr int Aleatorios = 6;

// The engine's longest suffix to a database's name: a copy's name leaves room for it.
constexpr qsizetype MaiorVizinho = [] {
    qsizetype maior = 0;
    for (const char* v : Vizinhos)
        maior = std::max(maior, qsizetype(std::char_traits<char>::length(v)));
    return maior;
}();

// The file-creation mask as the system reports it: setting it to read it would give a file another thread
// creates meanwhile no mask at all. Where it is not reported, the mask that keeps a file to its owner.
unsigned mascara()
{
    QFile f(QStringLiteral("/proc/self/status"));
    const QByteArray status = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    for (const QByteArray& linha : status.split('\n'))
        if (linha.startsWith("Umask:")) {
            bool ok = false;
            const unsigned m = linha.mid(6).trimmed().toUInt(&ok, 8);
            if (ok && m <= 0777)
                return m;
        }
    return 077;
}

bool mesmo(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString juntos(const QString& pasta, const QByteArray& nome)
{
    return (pasta.endsWith(u'/') ? pasta : pasta + u'/') + QFile::decodeName(nome);
}

// What a link holds: the path it leads to.
QByteArray leLigacao(int fd)
{
    QByteArray alvo(PATH_MAX, 0);
    const ssize_t n = readlinkat(fd, "", alvo.data(), size_t(alvo.size()));
    alvo.truncate(n < 0 ? 0 : qsizetype(n));
    return alvo;
}

// The system's rule for shared folders, where another user's link could lead the engineer's program to the engineer's
// own files: a link is followed when it is the engineer's own or the owner's of the folder that holds it.
bool segue(const struct stat& ligacao, const struct stat& pasta)
{
    return ligacao.st_uid == geteuid() || ligacao.st_uid == pasta.st_uid;
}

// Why the link named is not followed: whose it is and where it leads, from the folder that holds it.
QString naoSegue(const QString& oQue, uid_t dono, const QString& pasta, const QByteArray& alvo)
{
    const QString para
        = TrechoDoCaminho(alvo.startsWith('/') ? QFile::decodeName(alvo) : QDir::cleanPath(juntos(pasta, alvo)));
    return oQue
        + QStringLiteral(" é uma ligação do usuário %1 para %2. O Tessarindo só segue uma ligação que seja sua ou do "
                         "dono da pasta em que ela está.")
              .arg(MotivosArquivo::Usuario(dono), para);
}

// The folder at the path, opened as a place to work in one name at a time, so that each link on the way is met before
// it is followed, and followed only under the rule for shared folders; and its path with no link on the way, checked
// to lead to the folder opened. Else -1, with the system's error number, or 0 when the folder moved meanwhile, or
// with why a link on the way was not followed.
int abrePasta(const QByteArray& caminho, QString& real, int& erro, QString& recusa)
{
    const bool raiz = caminho.startsWith('/');
    QByteArrayList resto = caminho.split('/');
    QString feito = raiz ? QStringLiteral("/") : QString(); // the path walked, as messages name it
    int fd = ::open(raiz ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    erro = fd < 0 ? errno : 0;
    for (int ligacoes = 0; fd >= 0 && !resto.isEmpty();) {
        const QByteArray nome = resto.takeFirst();
        if (nome.isEmpty() || nome == ".")
            continue;
        const QString aqui = feito.isEmpty() ? QFile::decodeName(nome) : juntos(feito, nome);
        const int proximo = openat(fd, nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat st { };
        struct stat daPasta { };
        const bool visto = proximo >= 0 && fstat(proximo, &st) == 0 && fstat(fd, &daPasta) == 0;
        erro = visto ? 0 : errno;
        if (visto && S_ISDIR(st.st_mode)) {
            ::close(fd);
            fd = proximo;
            feito = aqui;
            continue;
        }
        const QByteArray alvo = visto && S_ISLNK(st.st_mode) ? leLigacao(proximo) : QByteArray();
        if (proximo >= 0)
            ::close(proximo);
        if (visto && !S_ISLNK(st.st_mode))
            erro = ENOTDIR;
        else if (visto && !segue(st, daPasta))
            recusa = naoSegue(QStringLiteral("A pasta ") + TrechoDoCaminho(QDir::cleanPath(aqui)), st.st_uid,
                QDir::cleanPath(feito.isEmpty() ? QStringLiteral(".") : feito), alvo);
        else if (visto)
            erro = alvo.isEmpty() ? ENOENT : ++ligacoes > MaximoDeLigacoes ? ELOOP : 0;
        if (erro != 0 || !recusa.isEmpty()) {
            ::close(fd);
            return -1;
        }
        // The path the link holds takes its place, from the root when it is whole.
        resto = alvo.split('/') + resto;
        if (alvo.startsWith('/')) {
            ::close(fd);
            fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
            erro = fd < 0 ? errno : 0;
            feito = QStringLiteral("/");
        }
    }
    if (fd < 0)
        return -1;
    char* resolvido = realpath(caminho.constData(), nullptr);
    struct stat aberta { };
    struct stat achada { };
    const bool achou = resolvido && fstat(fd, &aberta) == 0 && stat(resolvido, &achada) == 0 && mesmo(aberta, achada);
    if (achou)
        real = QFile::decodeName(resolvido);
    else
        ::close(fd);
    std::free(resolvido);
    return achou ? fd : -1;
}

// The folder no longer where its path leads.
QString movida(const QString& pasta)
{
    return QStringLiteral("A pasta %1 foi movida ou trocada enquanto o Tessarindo a usava; tente de novo.")
        .arg(TrechoDoCaminho(pasta));
}

} // namespace

Destino::Destino(const QString& caminho)
{
    QByteArray resto = QFile::encodeName(caminho);
    QString ligacao, alvo; // the last link followed and where it leads, as the messages name them
    for (int ligacoes = 0;; ++ligacoes) {
        const qsizetype barra = resto.lastIndexOf('/');
        QByteArray cheio = barra < 0 ? QByteArray(".") : barra == 0 ? QByteArray("/") : resto.left(barra);
        // A link's own path to where it leads starts at the folder that holds it.
        if (ligacoes > 0 && !cheio.startsWith('/'))
            cheio = QFile::encodeName(caminhoPasta) + '/' + cheio;
        nome = resto.mid(barra + 1);
        if (nome.isEmpty())
            nome = ".";
        if (pasta >= 0)
            ::close(pasta);
        int erro = 0;
        pasta = abrePasta(cheio, caminhoPasta, erro, recusa);
        if (!recusa.isEmpty())
            return;
        const int fd = pasta < 0 ? -1 : openat(pasta, nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (pasta >= 0)
                erro = errno;
            const bool falta = erro == ENOENT || erro == ENOTDIR;
            // Following a link, nothing at its end: nothing is made there.
            if (falta && ligacoes > 0)
                recusa = QStringLiteral(
                    "O arquivo %1 é uma ligação para %2, que não existe; o Tessarindo não cria um arquivo através de "
                    "uma ligação.")
                             .arg(ligacao, alvo);
            else if (pasta < 0 && falta)
                recusa = QStringLiteral("A pasta %1 não existe.").arg(TrechoDoCaminho(QFile::decodeName(cheio)));
            else if (pasta < 0 && erro == 0)
                recusa = movida(QFile::decodeName(cheio));
            else if (!falta)
                recusa = MotivosArquivo::Motivo(erro);
            return;
        }
        struct stat daPasta { };
        const bool lido = fstat(fd, &estado) == 0 && fstat(pasta, &daPasta) == 0;
        if (!lido || !S_ISLNK(estado.st_mode)) {
            existe = lido && S_ISREG(estado.st_mode);
            if (!lido)
                recusa = MotivosArquivo::Motivo(errno);
            else if (!existe)
                recusa = ligacoes == 0 ? MotivosArquivo::NaoComum(estado.st_mode)
                                       : MotivosArquivo::NaoComum(estado.st_mode,
                                           QStringLiteral("O arquivo %1, uma ligação para %2,").arg(ligacao, alvo));
            // Root may write anything: the permission bits still say what the engineer meant.
            somenteLeitura = existe
                && ((estado.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
                    || faccessat(fd, "", W_OK, AT_EMPTY_PATH | AT_EACCESS) != 0);
            ::close(fd);
            return;
        }
        resto = leLigacao(fd);
        const int semAlvo = resto.isEmpty() ? errno : 0;
        ::close(fd);
        ligacao = TrechoDoCaminho(Caminho());
        alvo = TrechoDoCaminho(
            resto.startsWith('/') ? QFile::decodeName(resto) : QDir::cleanPath(juntos(caminhoPasta, resto)));
        if (!segue(estado, daPasta)) {
            recusa = naoSegue(QStringLiteral("O arquivo ") + ligacao, estado.st_uid, caminhoPasta, resto);
            return;
        }
        if (ligacoes == MaximoDeLigacoes || resto.isEmpty()) {
            recusa = MotivosArquivo::Motivo(resto.isEmpty() ? semAlvo : ELOOP);
            return;
        }
    }
}

Destino::~Destino()
{
    if (pasta >= 0)
        ::close(pasta);
}

QString Destino::SemGravacao() const
{
    if (faccessat(pasta, "", W_OK, AT_EMPTY_PATH | AT_EACCESS) == 0)
        return {};
    return errno == EROFS ? MotivosArquivo::Motivo(errno)
                          : QStringLiteral("Sem permissão para gravar na pasta %1.").arg(TrechoDoCaminho(caminhoPasta));
}

QString Destino::Movida() const
{
    struct stat aberta { };
    struct stat noCaminho { };
    if (pasta < 0
        || (fstat(pasta, &aberta) == 0 && stat(QFile::encodeName(caminhoPasta).constData(), &noCaminho) == 0
            && mesmo(aberta, noCaminho)))
        return {};
    return movida(caminhoPasta);
}

QString Destino::Caminho() const
{
    return juntos(caminhoPasta, nome);
}

QString Destino::ApagaVizinho(const char* sufixo) const
{
    const QByteArray vizinho = nome + sufixo;
    const QString oQue = MotivosArquivo::AoLado(Caminho() + QLatin1String(sufixo));
    struct stat st { };
    if (fstatat(pasta, vizinho.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // A name longer than the folder takes is none there.
        if (errno == ENOENT || errno == ENAMETOOLONG)
            return {};
    } else if (!S_ISREG(st.st_mode)) {
        return MotivosArquivo::NaoComum(st.st_mode, oQue);
    } else if (st.st_nlink > 1) {
        // Only what this user's engine would have left there goes: one name of a file that has more, or another
        // user's file, stays.
        return MotivosArquivo::OutroNome(oQue, st.st_nlink);
    } else if (st.st_uid != geteuid()) {
        return MotivosArquivo::OutroDono(oQue, st.st_uid, geteuid());
    } else if (unlinkat(pasta, vizinho.constData(), 0) == 0 || errno == ENOENT) {
        return {};
    }
    return QStringLiteral("Não foi possível apagar %1, que não pertence a nenhum arquivo. ")
               .arg(TrechoDoCaminho(Caminho() + QLatin1String(sufixo)))
        + MotivosArquivo::Motivo(errno);
}

bool Destino::Mesmo(const QString& outro) const
{
    struct stat st { };
    return existe && stat(QFile::encodeName(outro).constData(), &st) == 0 && mesmo(st, estado);
}

QString Destino::sincronizada() const
{
    // A rename lives in the folder, which reaches the disk only when the folder itself is synced.
    const int fd = openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int r = fd < 0 ? -1 : sincroniza ? sincroniza(fd) : fsync(fd);
    const int erro = errno;
    if (fd >= 0)
        ::close(fd);
    if (r == 0)
        return {};
    return QStringLiteral(
               "O arquivo novo já está no lugar do anterior, mas o sistema não confirmou a gravação da pasta "
               "%1 no disco: se o computador desligar antes disso, o arquivo anterior pode voltar. Tente de "
               "novo; se o erro continuar, verifique o disco. ")
               .arg(TrechoDoCaminho(caminhoPasta))
        + MotivosArquivo::Motivo(erro);
}

Substituto::Substituto(const Destino& destino, bool banco)
    : destino(destino)
{
    // As long as the folder takes a name; a database's, with the longest suffix after it, and the engine a whole path.
    const long limite = fpathconf(destino.pasta, _PC_NAME_MAX);
    const qsizetype noCaminho = banco
        ? CamadaArquivos::MaiorCaminho() - QFile::encodeName(juntos(destino.caminhoPasta, "")).size()
        : std::numeric_limits<qsizetype>::max();
    qsizetype corte = std::min<qsizetype>(limite > 0 ? limite : NAME_MAX, noCaminho) - (banco ? MaiorVizinho : 0)
        - qsizetype(sizeof MarcaDoSubstituto - 1) - Aleatorios;
    if (corte < 0) {
        erro = QStringLiteral(
            "O caminho da pasta %1 é longo demais para o banco de dados gravar nela o projeto; salve-o "
            "numa pasta de caminho mais curto.")
                   .arg(TrechoDoCaminho(destino.caminhoPasta));
        return;
    }
    // Cut on a character's first byte, so that the name stays text.
    const QByteArray& inteiro = destino.nome;
    while (corte > 0 && corte < inteiro.size() && (uchar(inteiro[corte]) & 0xc0) == 0x80)
        --corte;
    const QByteArray base = inteiro.left(corte) + MarcaDoSubstituto;
    static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int tentativa = 0; fd < 0 && tentativa < 100; ++tentativa) {
        nome = base;
        for (int i = 0; i < Aleatorios; ++i)
            nome += letras[QRandomGenerator::global()->bounded(int(sizeof letras - 1))];
        fd = openat(destino.pasta, nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const QString motivo = MotivosArquivo::Motivo(errno);
        erro = QStringLiteral("Não foi possível criar um arquivo na pasta %1. ")
                   .arg(TrechoDoCaminho(destino.caminhoPasta))
            + motivo;
    } else if (const QString f = Trocado(); !f.isEmpty())
        erro = f;
    else if (banco) {
        CamadaArquivos::Fixa(Caminho(), fd, trocada());
        fixo = true;
    }
}

Substituto::~Substituto()
{
    if (fixo)
        CamadaArquivos::Solta(Caminho());
    struct stat st { };
    struct stat feito { };
    // Only the file made goes: another one at its name is left.
    if (fd >= 0 && fstat(fd, &feito) == 0 && fstatat(destino.pasta, nome.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
        && mesmo(st, feito))
        unlinkat(destino.pasta, nome.constData(), 0);
    if (fd >= 0)
        ::close(fd);
}

QString Substituto::Caminho() const
{
    return juntos(destino.caminhoPasta, nome);
}

QString Substituto::Vizinho() const
{
    for (const char* sufixo : Vizinhos) {
        const QByteArray vizinho = nome + sufixo;
        struct stat st { };
        if (fstatat(destino.pasta, vizinho.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            return QFile::decodeName(vizinho);
    }
    return {};
}

QString Substituto::Escreve(const QByteArray& bytes) const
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
    return fsync(fd) == 0 ? QString() : MotivosArquivo::Motivo(errno);
}

bool Substituto::Herda() const
{
    return ArquivoDestino::Herda(fd, destino.existe ? &destino.estado : nullptr);
}

bool Substituto::onde(bool peloCaminho) const
{
    struct stat feito { };
    struct stat noNome { };
    struct stat noCaminho { };
    const bool noLugar = fstat(fd, &feito) == 0
        && fstatat(destino.pasta, nome.constData(), &noNome, AT_SYMLINK_NOFOLLOW) == 0 && mesmo(feito, noNome);
    return noLugar
        && (!peloCaminho
            || (lstat(QFile::encodeName(Caminho()).constData(), &noCaminho) == 0 && mesmo(feito, noCaminho)));
}

QString Substituto::trocada() const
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
    return onde(false) ? movida(destino.caminhoPasta) : trocada();
}

QString Substituto::ColocaNoLugar() const
{
    if (const QString f = Trocado(); !f.isEmpty())
        return f;
    if (aoColocar)
        aoColocar();
    // The copy is exchanged with the file in place, not renamed over it, so that the engineer's file is kept until the
    // copy is seen in place; at a name with no file the copy goes only while there is none. Where the system cannot
    // exchange two files, it is renamed over it.
    const int pasta = destino.pasta;
    const char* copia = nome.constData();
    const char* noLugar = destino.nome.constData();
    int r = -1;
    bool trocados = false;
    for (int tentativa = 0; r != 0 && tentativa < 4; ++tentativa) {
        trocados = destino.existe == (tentativa % 2 == 0);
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
            return trocada();
        }
        if (renameat2(pasta, copia, pasta, noLugar, RENAME_EXCHANGE) == 0)
            return trocada();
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
    return destino.sincronizada();
}

QString Substitui(const Destino& destino, const QByteArray& novo)
{
    if (renameat(destino.pasta, novo.constData(), destino.pasta, destino.nome.constData()) != 0) {
        const QString motivo = MotivosArquivo::Motivo(errno);
        return QStringLiteral("Não foi possível substituir o arquivo %1. ").arg(TrechoDoCaminho(destino.Caminho()))
            + motivo;
    }
    return destino.sincronizada();
}

Gravacao::Gravacao(const QString& caminho, const QByteArray& bytes)
    : destino(caminho)
{
    if (!destino.Recusa().isEmpty())
        erro = destino.Recusa();
    else if (destino.SomenteLeitura())
        erro = MotivosArquivo::SomenteLeitura();
    else
        erro = destino.SemGravacao();
    if (!erro.isEmpty())
        return;
    copia.emplace(destino, false);
    erro = copia->Erro();
    if (erro.isEmpty())
        erro = copia->Escreve(bytes);
    if (erro.isEmpty() && !copia->Herda())
        erro = QStringLiteral("Não foi possível dar as permissões ao arquivo novo.");
}

QString Gravacao::Conclui() const
{
    return erro.isEmpty() ? copia->ColocaNoLugar() : erro;
}

QString Grava(const QString& caminho, const QByteArray& bytes)
{
    const Gravacao g(caminho, bytes);
    return g.Conclui();
}

void AoSincronizar(std::function<int(int)> passo)
{
    sincroniza = std::move(passo);
}

void AoColocar(std::function<void()> passo)
{
    aoColocar = std::move(passo);
}

QString VizinhoNaoComum(const QString& caminho)
{
    for (const char* sufixo : Vizinhos) {
        const QString vizinho = caminho + QLatin1String(sufixo);
        const QByteArray nome = QFile::encodeName(vizinho);
        struct stat st { };
        struct stat alvo { };
        // Another program's journal may go between the looks.
        if (lstat(nome.constData(), &st) != 0)
            continue;
        // A link to what is no file is named by what it leads to.
        if (S_ISLNK(st.st_mode) && stat(nome.constData(), &alvo) == 0 && !S_ISREG(alvo.st_mode))
            st = alvo;
        if (!S_ISREG(st.st_mode))
            return MotivosArquivo::NaoComum(st.st_mode, MotivosArquivo::AoLado(vizinho));
        if (access(nome.constData(), R_OK) != 0 && errno == EACCES)
            return MotivosArquivo::SemLeitura(MotivosArquivo::AoLado(vizinho));
    }
    return {};
}

bool Herda(int novo, const struct stat* anterior)
{
    // The owner before the mode, since a change of owner may drop the set-user and set-group bits. Only root
    // gives another owner; a user who is not one gives the group where the user belongs to it.
    if (anterior && fchown(novo, anterior->st_uid, anterior->st_gid) != 0)
        (void)!fchown(novo, uid_t(-1), anterior->st_gid);
    return fchmod(novo, anterior ? anterior->st_mode & 07777 : 0666 & ~mascara()) == 0;
}

} // namespace ArquivoDestino
