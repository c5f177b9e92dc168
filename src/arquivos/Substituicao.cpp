#include "arquivos/Substituicao.h"

#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/Descritor.h"
#include "arquivos/Heranca.h"
#include "arquivos/Identidade.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/Sobras.h"
#include "arquivos/Trecho.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace Substituicao {
namespace {

// What a copy left by a Save that never ended says of itself after the name of the file it was made for.
constexpr char MarcaDoSubstituto[] = ".salvando-Tessarindo-";
constexpr int Aleatorios = 6;

// The letters or digits that end a copy's name.
QByteArray aleatorios()
{
    return ChamadasDoSistema::Sorteia(Aleatorios);
}

bool sorteado(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Takes this copy's lock on the file made, which tells every other copy that it is no leftover: false only while
// another holds it. Where the file system keeps no such locks the copy goes on without.
bool prende(int fd)
{
    return Sobras::Prende(fd) || errno != EWOULDBLOCK;
}

// Syncs the folder, where the file open at the descriptor was just put: why not, the file in place, else empty.
QString sincronizada(const ArquivoDestino::Destino& destino, int arquivo)
{
    // A rename lives in the folder, which reaches the disk only when the folder itself is synced. A folder this user
    // may write but not read cannot be opened to be synced: the whole disk that holds the file is.
    const int fd = openat(destino.Pasta(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int r = fd >= 0 ? ChamadasDoSistema::SincronizaPasta(fd)
        : errno == EACCES ? ChamadasDoSistema::SincronizaDisco(arquivo)
                          : -1;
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

Substituto::Substituto(ArquivoDestino::Destino& destino, Limite limite, Nomeada quando)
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
    base = inteiro.left(corte) + MarcaDoSubstituto;
    limpaSobras();
    // Held before it takes any name, so that no other copy ever takes it for a leftover.
    if (quando == Nomeada::AoColocar)
        fd = ChamadasDoSistema::AbreSemNome(destino.Pasta());
    if (fd >= 0)
        prende(fd);
    // A file system that makes no file without a name: the copy is named at once.
    if (fd < 0)
        erro = criaComNome();
}

QString Substituto::criaComNome()
{
    for (int tentativa = 0; fd < 0 && tentativa < 100; ++tentativa) {
        nome = base + aleatorios();
        fd = openat(destino.Pasta(), nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
        // Before its lock, another copy may have taken it for a leftover and cleared it: made again.
        if (fd >= 0 && !(prende(fd) && eFeito(nome))) {
            ::close(fd);
            fd = -1;
            errno = EEXIST;
        }
    }
    return fd < 0 ? naoCriada(errno) : Trocado();
}

void Substituto::limpaSobras() const
{
    const auto deCopia = [this](QByteArrayView n) {
        return n.size() == base.size() + Aleatorios && n.startsWith(base)
            && std::all_of(n.cend() - Aleatorios, n.cend(), sorteado);
    };
    const QByteArrayList nomes = destino.NaPasta();
    for (const QByteArray& n : nomes)
        if (deCopia(n))
            Sobras::Apaga(destino.Pasta(), n);
    // The journal the engine kept beside a copy goes once the copy has gone.
    constexpr QByteArrayView diario(Sobras::SufixoDoDiario);
    for (const QByteArray& n : nomes)
        if (n.endsWith(diario) && deCopia(QByteArrayView(n).chopped(diario.size())))
            Sobras::ApagaDiario(destino.Pasta(), n.chopped(diario.size()));
}

QString Substituto::nomeia()
{
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        nome = base + aleatorios();
        if (ChamadasDoSistema::Nomeia(fd, destino.Pasta(), nome.constData()) == 0)
            return {};
        if (errno != EEXIST)
            break;
    }
    nome.clear();
    return comNome();
}

QString Substituto::comNome()
{
    const ::Descritor semNome(std::exchange(fd, -1));
    const std::optional<off_t> tamanho = semNome.Tamanho();
    if (!tamanho)
        return MotivosArquivo::Motivo(errno);
    QByteArray bytes(qsizetype(*tamanho), Qt::Uninitialized);
    // A reading cut short with no reason of the system's.
    errno = EIO;
    if (semNome.Le(bytes.data(), size_t(bytes.size()), 0) != size_t(bytes.size()))
        return MotivosArquivo::Motivo(errno);
    if (const QString f = criaComNome(); !f.isEmpty())
        return f;
    if (const QString f = Escreve(bytes); !f.isEmpty())
        return f;
    return !herdadoDe || Heranca::Herda(fd, herdadoDe->Estado()) ? QString() : MotivosArquivo::SemPermissoes;
}

QString Substituto::naoCriada(int erro) const
{
    return QStringLiteral("Não foi possível criar um arquivo na pasta %1. ")
               .arg(TrechoDoCaminho(destino.CaminhoDaPasta()))
        + MotivosArquivo::Motivo(erro);
}

Substituto::~Substituto()
{
    struct stat st { };
    struct stat feito { };
    // Only the file made goes, once named: another one at its name is left.
    if (fd >= 0 && !nome.isEmpty() && fstat(fd, &feito) == 0 && destino.Ve(nome, st) && MesmoArquivo(st, feito))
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

bool Substituto::Herda(const ArquivoDestino::Destino* modelo)
{
    herdadoDe = modelo ? modelo : &destino;
    return Heranca::Herda(fd, herdadoDe->Estado());
}

bool Substituto::onde(bool peloCaminho) const
{
    struct stat feito { };
    struct stat noNome { };
    struct stat noCaminho { };
    const bool noLugar = fstat(fd, &feito) == 0 && destino.Ve(nome, noNome) && MesmoArquivo(feito, noNome);
    return noLugar
        && (!peloCaminho
            || (lstat(QFile::encodeName(Caminho()).constData(), &noCaminho) == 0 && MesmoArquivo(feito, noCaminho)));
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
    return onde(false) ? MotivosArquivo::Movida(destino.CaminhoDaPasta()) : Troca();
}

QString Substituto::colocada()
{
    destino.Colocou(fd);
    return duracao == Duracao::Rascunho ? QString() : sincronizada(destino, fd);
}

bool Substituto::eFeito(const QByteArray& oQue) const
{
    struct stat feito { };
    struct stat st { };
    return fstat(fd, &feito) == 0 && destino.Ve(oQue, st) && MesmoArquivo(st, feito);
}

bool Substituto::achado(const struct stat& st) const
{
    return destino.Existe() && MesmoArquivo(st, *destino.Estado());
}

QString Substituto::descreve(const QByteArray& oQue) const
{
    struct stat st { };
    if (!destino.Ve(oQue, st))
        return QStringLiteral("nada");
    if (eFeito(oQue))
        return QStringLiteral("o arquivo novo");
    return achado(st) ? QStringLiteral("o arquivo anterior") : MotivosArquivo::DeQuem(st.st_mode, st.st_uid);
}

QString Substituto::outroNoLugar(const struct stat& st)
{
    apareceu = true;
    const QString texto = destino.Existe()
        ? QStringLiteral("O arquivo %1 foi trocado por outro programa depois que o Tessarindo o olhou: está ali agora "
                         "%2, que o Tessarindo não substitui nem apaga; o arquivo não foi substituído.")
        : QStringLiteral("Outro programa pôs %2 em %1 depois que o Tessarindo olhou esse nome; o Tessarindo não o "
                         "substitui nem o apaga, e nada foi gravado ali.");
    return texto.arg(TrechoDoCaminho(destino.Caminho()), MotivosArquivo::DeQuem(st.st_mode, st.st_uid));
}

QString Substituto::naoColocada(int erro) const
{
    if (const QString f = Trocado(); !f.isEmpty())
        return f;
    return QStringLiteral("Não foi possível substituir o arquivo %1. ").arg(TrechoDoCaminho(destino.Caminho()))
        + MotivosArquivo::Motivo(erro);
}

QString Substituto::semVolta(int erro, const QByteArray& guarda) const
{
    QString onde = QStringLiteral("em %1, %2; em %3, %4")
                       .arg(TrechoDoCaminho(destino.Caminho()), descreve(destino.Nome()), TrechoDoCaminho(Caminho()),
                           descreve(nome));
    if (!guarda.isEmpty())
        onde += QStringLiteral("; em %1, %2")
                    .arg(TrechoDoCaminho(Caminhada::Junta(destino.CaminhoDaPasta(), guarda)), descreve(guarda));
    return QStringLiteral("Outro programa trocou os arquivos no último instante, e o Tessarindo não pôde desfazer a "
                          "troca. Está agora %1.")
               .arg(onde)
        + (erro != 0 ? QStringLiteral(" ") + MotivosArquivo::Motivo(erro) : QString());
}

QString Substituto::ColocaNoLugar(Duracao d)
{
    apareceu = mudou = false;
    duracao = d;
    // Copies of the program replacing the file found take turns: none puts its own in place, or undoes a swap, while
    // another does.
    if (destino.Turno(true) == ArquivoDestino::Destino::Vez::Ocupada)
        return MotivosArquivo::Travado;
    // Made with no name, the copy takes one only now, just before it takes the file's place.
    if (nome.isEmpty())
        if (const QString f = nomeia(); !f.isEmpty())
            return f;
    if (duracao == Duracao::Duravel && ChamadasDoSistema::SincronizaDados(fd) != 0)
        return MotivosArquivo::Motivo(errno);
    ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::AoColocar, destino.Caminho());
    // Only the file the look found is replaced, and only while it is at the name; a name the look found free takes
    // the copy only while it is. Each time another program changed either name meanwhile, both are looked at again.
    for (int vez = 0; vez < 4; ++vez) {
        // Another program moved the copy onto the name: the new file is in place all the same.
        if (eFeito(destino.Nome()))
            return colocada();
        if (const QString f = Trocado(); !f.isEmpty())
            return f;
        struct stat st { };
        const bool ocupado = destino.Ve(destino.Nome(), st);
        if (ocupado && !achado(st))
            return outroNoLugar(st);
        // Past the first look, the program's own second names may have changed the file found's status time.
        if (ocupado && !destino.Intacto(vez == 0))
            return alterado();
        if (const std::optional<QString> f = ocupado ? troca() : poe())
            return *f;
    }
    return QStringLiteral("Não foi possível substituir o arquivo %1: outro programa o mudava enquanto o Tessarindo o "
                          "punha no lugar. Tente de novo.")
        .arg(TrechoDoCaminho(destino.Caminho()));
}

std::optional<QString> Substituto::troca()
{
    // Exchanged, not renamed over it, the file found is kept until the copy is seen in place.
    const int pasta = destino.Pasta();
    if (ChamadasDoSistema::Renomeia(pasta, nome.constData(), pasta, destino.Nome().constData(), RENAME_EXCHANGE) != 0) {
        const int erro = errno;
        // A kernel, or a file system, that cannot exchange two files.
        if (erro == EINVAL || erro == ENOSYS)
            return sobrepoe();
        if (erro == ENOENT)
            return std::nullopt;
        return naoColocada(erro);
    }
    struct stat aparte { };
    const bool posta = eFeito(destino.Nome());
    // Another program's file at the copy's name, or another than the one found at the name: each goes back.
    if (!posta || !destino.Ve(nome, aparte) || !achado(aparte)) {
        if (ChamadasDoSistema::Renomeia(pasta, nome.constData(), pasta, destino.Nome().constData(), RENAME_EXCHANGE)
            != 0)
            return semVolta(errno);
        return posta ? outroNoLugar(aparte) : Troca();
    }
    // Written into in place up to the exchange, the file found goes back, its bytes kept (the exchange itself changed
    // its status time). Its bytes may take a while to read: only while it is still at the copy's name does it go back,
    // or go; another program that took it from there meanwhile has it.
    const bool mudado = !destino.Intacto(false);
    const bool ali = destino.Ve(nome, aparte) && achado(aparte);
    if (ali && mudado)
        return ChamadasDoSistema::Renomeia(pasta, nome.constData(), pasta, destino.Nome().constData(), RENAME_EXCHANGE)
                == 0
            ? alterado()
            : semVolta(errno);
    // Only the file the look found goes; left there, it would be a copy the guide says may go.
    if (ali)
        unlinkat(pasta, nome.constData(), 0);
    return colocada();
}

std::optional<QString> Substituto::sobrepoe()
{
    // Renamed over the file found, the copy could be another program's put at its name at the last moment: the file
    // found keeps a second name, of a copy's kind, until the copy is seen in place, and comes back else.
    const std::optional<QByteArray> guarda = guardaAchado();
    if (!guarda)
        return std::nullopt;
    // Where the file system gives no second name either, the last looks at both names are all that guard it.
    struct stat st { };
    if (!eFeito(nome) || !destino.Ve(destino.Nome(), st) || !achado(st)) {
        solta(*guarda);
        return std::nullopt;
    }
    // A second name changed the file found's status time: then its size, time of modification and bytes tell a write
    // into it; without one, its status time too.
    if (!destino.Intacto(guarda->isEmpty())) {
        solta(*guarda);
        return alterado();
    }
    if (ChamadasDoSistema::Renomeia(destino.Pasta(), nome.constData(), destino.Pasta(), destino.Nome().constData(), 0)
        != 0) {
        const int falha = errno;
        solta(*guarda);
        return naoColocada(falha);
    }
    // Written into up to the rename, the file found, kept under its second name, goes back to its own, while it is
    // there once its bytes are read.
    if (eFeito(destino.Nome()) && !guarda->isEmpty() && !destino.Intacto(false) && destino.Ve(*guarda, st)
        && achado(st))
        return ChamadasDoSistema::Renomeia(
                   destino.Pasta(), guarda->constData(), destino.Pasta(), destino.Nome().constData(), 0)
                == 0
            ? alterado()
            : semVolta(errno, *guarda);
    if (eFeito(destino.Nome())) {
        solta(*guarda);
        return colocada();
    }
    return desfaz(*guarda);
}

QString Substituto::alterado()
{
    mudou = true;
    return MotivosArquivo::Alterado(destino.Caminho());
}

std::optional<QByteArray> Substituto::guardaAchado() const
{
    const int pasta = destino.Pasta();
    QByteArray guarda;
    int r = -1;
    for (int vez = 0; r != 0 && vez < 100; ++vez) {
        guarda = base + aleatorios();
        r = ChamadasDoSistema::Liga(pasta, destino.Nome().constData(), pasta, guarda.constData());
        if (r != 0 && errno != EEXIST)
            break;
    }
    if (r != 0)
        return errno == ENOENT ? std::nullopt : std::optional(QByteArray());
    struct stat st { };
    if (destino.Ve(guarda, st) && achado(st))
        return guarda;
    // Another file than the one found took the second name: it goes, and the name is looked at again.
    unlinkat(pasta, guarda.constData(), 0);
    return std::nullopt;
}

void Substituto::solta(const QByteArray& guarda) const
{
    struct stat st { };
    if (!guarda.isEmpty() && destino.Ve(guarda, st) && achado(st))
        unlinkat(destino.Pasta(), guarda.constData(), 0);
}

QString Substituto::desfaz(const QByteArray& guarda) const
{
    // Another program's file went in place: it takes back the copy's name, and the file found its own.
    const int pasta = destino.Pasta();
    const char* noLugar = destino.Nome().constData();
    if (!guarda.isEmpty() && ChamadasDoSistema::Liga(pasta, noLugar, pasta, nome.constData()) == 0
        && ChamadasDoSistema::Renomeia(pasta, guarda.constData(), pasta, noLugar, 0) == 0)
        return Troca();
    // Without a second name there is no file found to bring back, and no system's reason to give.
    return guarda.isEmpty() ? semVolta(0) : semVolta(errno, guarda);
}

int Substituto::renomeiaSemSubstituir(const QByteArray& de, const QByteArray& para) const
{
    const int pasta = destino.Pasta();
    if (ChamadasDoSistema::Renomeia(pasta, de.constData(), pasta, para.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // Without the flag: a second name, made only where none is, then the first goes.
    if (ChamadasDoSistema::Liga(pasta, de.constData(), pasta, para.constData()) == 0) {
        struct stat antes { };
        struct stat depois { };
        if (destino.Ve(de, antes) && destino.Ve(para, depois) && MesmoArquivo(antes, depois))
            unlinkat(pasta, de.constData(), 0);
        return 0;
    }
    // A file system with neither: the rename goes only while the name was last seen free.
    struct stat st { };
    if (destino.Ve(para, st)) {
        errno = EEXIST;
        return -1;
    }
    return ChamadasDoSistema::Renomeia(pasta, de.constData(), pasta, para.constData(), 0);
}

std::optional<QString> Substituto::poe()
{
    // At a name the look found free, the copy goes only while it is: never over a file that appeared there since.
    if (renomeiaSemSubstituir(nome, destino.Nome()) != 0)
        return errno == EEXIST || errno == ENOENT ? std::nullopt : std::optional(naoColocada(errno));
    if (eFeito(destino.Nome()))
        return colocada();
    // Another program's file put at the copy's name at the last moment went to the name: it goes back.
    return renomeiaSemSubstituir(destino.Nome(), nome) == 0 ? Troca() : semVolta(errno);
}

} // namespace Substituicao
