#include "arquivos/Caminhada.h"

#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/Identidade.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/Trecho.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Caminhada {
namespace {

// As many links as the system follows on one path before it calls them a loop.
constexpr int MaximoDeLigacoes = 40;

QByteArray junta(const QByteArray& pasta, const QByteArray& nome)
{
    return (pasta.endsWith('/') ? pasta : pasta + '/') + nome;
}

// The folder above, by the path alone: the walk's paths hold no link.
QByteArray acima(const QByteArray& pasta)
{
    const qsizetype barra = pasta.lastIndexOf('/');
    return barra <= 0 ? QByteArray("/") : pasta.left(barra);
}

// The names of a path, in order, without the empty ones and ".".
QByteArrayList nomes(const QByteArray& caminho)
{
    QByteArrayList n = caminho.split('/');
    n.removeIf([](const QByteArray& nome) { return nome.isEmpty() || nome == "."; });
    return n;
}

// The folder part of a path, as spelled.
QByteArray pastaDe(const QByteArray& caminho)
{
    const qsizetype barra = caminho.lastIndexOf('/');
    return barra < 0 ? QByteArray(".") : barra == 0 ? QByteArray("/") : caminho.left(barra);
}

} // namespace

// The one walk: from the root or the working folder, a name at a time, each link met spliced into the names left.
class Andada {
public:
    Andada(const QByteArray& caminho, Ligacoes ligacoes, bool olhaOFim, Fim& fim)
        : ligacoes(ligacoes)
        , olhaOFim(olhaOFim)
        , fim(fim)
        , resto(nomes(caminho))
    {
        fim.pastaDoNome = pastaDe(caminho);
        // With no name, the path is the folder it starts at.
        if (olhaOFim && resto.isEmpty())
            resto = {"."};
        if (caminho.startsWith('/'))
            daRaiz();
        else {
            char* atual = getcwd(nullptr, 0);
            feito = atual ? QByteArray(atual) : QByteArray(".");
            std::free(atual);
            fd = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
    }
    ~Andada()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Andada(const Andada&) = delete;
    Andada& operator=(const Andada&) = delete;

    // Walks every name; the folder reached, or where and why the walk stopped.
    Pasta Anda()
    {
        Pasta p;
        p.erro = fd < 0 ? errno : 0;
        if (fd >= 0)
            ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::NaPasta, QFile::decodeName(feito));
        while (fd >= 0 && !resto.isEmpty())
            if (!passo(p)) {
                ::close(fd);
                fd = -1;
                return p;
            }
        p.ate = olhaOFim ? junta(feito, fim.nome) : feito;
        if (fd < 0)
            return p;
        p.fd = std::exchange(fd, -1);
        p.real = QFile::decodeName(feito);
        // Under the rule the path is the engineer's way back to the folder: it must still lead there.
        struct stat aberta { };
        struct stat noCaminho { };
        if (ligacoes == Ligacoes::PelaRegra
            && !(fstat(p.fd, &aberta) == 0 && stat(feito.constData(), &noCaminho) == 0
                && MesmoArquivo(aberta, noCaminho))) {
            ::close(std::exchange(p.fd, -1));
            p.real.clear();
        }
        return p;
    }

private:
    // One name: a folder entered, the end looked at, or a link spliced in. False where the walk stops.
    bool passo(Pasta& p)
    {
        const QByteArray nome = resto.takeFirst();
        const bool ultimo = olhaOFim && resto.isEmpty();
        const QByteArray aqui = junta(feito, nome);
        const int proximo = openat(fd, nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat st { };
        const bool visto = proximo >= 0 && ChamadasDoSistema::Descreve(proximo, st) == 0;
        const int erro = visto ? 0 : errno;
        const bool ligacao = visto && S_ISLNK(st.st_mode);
        if (visto && S_ISDIR(st.st_mode) && !ultimo) {
            ::close(fd);
            fd = proximo;
            feito = nome == ".." ? acima(feito) : aqui;
            ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::NaPasta, QFile::decodeName(feito));
            return true;
        }
        if (ultimo && (!ligacao || ligacoes == Ligacoes::Nenhuma)) {
            // The end: what lies at the last name, held.
            fim.nome = nome;
            fim.erro = erro;
            fim.estado = st;
            fim.arquivo = visto ? proximo : -1;
            if (!visto && proximo >= 0)
                ::close(proximo);
            resto.clear();
            return true;
        }
        const QByteArray alvo = ligacao && ligacoes == Ligacoes::PelaRegra ? LeLigacao(proximo) : QByteArray();
        const int semAlvo = errno;
        if (proximo >= 0)
            ::close(proximo);
        p.ate = aqui;
        if (!visto || !ligacao || ligacoes == Ligacoes::Nenhuma) {
            p.erro = visto ? ENOTDIR : erro;
            return false;
        }
        struct stat daPasta { };
        if (fstat(fd, &daPasta) != 0) {
            p.erro = errno;
            return false;
        }
        if (!Segue(st, daPasta)) {
            const QString onde = QFile::decodeName(feito);
            if (ultimo) {
                fim.nome = nome;
                fim.recusa = NaoSegue(
                    QStringLiteral("O arquivo ") + TrechoDoCaminho(Junta(onde, nome)), st.st_uid, onde, alvo);
                resto.clear();
                return true;
            }
            p.recusa = NaoSegue(
                QStringLiteral("A pasta ") + TrechoDoCaminho(QFile::decodeName(aqui)), st.st_uid, onde, alvo);
            return false;
        }
        p.erro = alvo.isEmpty() ? (semAlvo != 0 ? semAlvo : ENOENT) : ++seguidas > MaximoDeLigacoes ? ELOOP : 0;
        if (p.erro != 0)
            return false;
        if (ultimo) {
            // What a message names of the link at the end: the link, where it leads, and the folder it leads into.
            const QString onde = QFile::decodeName(feito);
            const QString para = alvo.startsWith('/') ? QFile::decodeName(alvo) : QDir::cleanPath(Junta(onde, alvo));
            fim.ligacao = TrechoDoCaminho(Junta(onde, nome));
            fim.alvo = TrechoDoCaminho(para);
            fim.pastaDoNome = QFile::encodeName(QDir::cleanPath(para + QStringLiteral("/..")));
        }
        // The path the link holds takes its place, from the root when it is whole.
        resto = nomes(alvo) + resto;
        if (ultimo && resto.isEmpty())
            resto = {"."};
        if (alvo.startsWith('/')) {
            ::close(fd);
            daRaiz();
            if (fd < 0) {
                p.erro = errno;
                return false;
            }
        }
        return true;
    }

    void daRaiz()
    {
        fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        feito = "/";
    }

    const Ligacoes ligacoes;
    const bool olhaOFim; // the last name is looked at, not entered
    Fim& fim;
    QByteArrayList resto; // the names left to walk
    QByteArray feito; // the path walked, with no link on it
    int fd = -1; // the folder reached
    int seguidas = 0; // the links followed
};

bool Segue(const struct stat& ligacao, const struct stat& pasta)
{
    return ligacao.st_uid == geteuid() || ligacao.st_uid == pasta.st_uid;
}

QString NaoSegue(const QString& oQue, uid_t dono, const QString& pasta, const QByteArray& alvo)
{
    const QString para
        = TrechoDoCaminho(alvo.startsWith('/') ? QFile::decodeName(alvo) : QDir::cleanPath(Junta(pasta, alvo)));
    return oQue
        + QStringLiteral(" é uma ligação do usuário %1 para %2. O Tessarindo só segue uma ligação que seja sua ou do "
                         "dono da pasta em que ela está.")
              .arg(MotivosArquivo::Usuario(dono), para);
}

QByteArray LeLigacao(int fd)
{
    QByteArray alvo(PATH_MAX, 0);
    const ssize_t n = readlinkat(fd, "", alvo.data(), size_t(alvo.size()));
    alvo.truncate(n < 0 ? 0 : qsizetype(n));
    return alvo;
}

QString Junta(const QString& pasta, const QByteArray& nome)
{
    return (pasta.endsWith(u'/') ? pasta : pasta + u'/') + QFile::decodeName(nome);
}

Pasta::Pasta(int fd, const QString& real)
    : fd(fd)
    , real(fd < 0 ? QString() : real)
    , erro(fd < 0 ? errno : 0)
{
}

Pasta::~Pasta()
{
    if (fd >= 0)
        ::close(fd);
}

Pasta::Pasta(Pasta&& outra) noexcept
    : fd(std::exchange(outra.fd, -1))
    , real(std::move(outra.real))
    , erro(outra.erro)
    , recusa(std::move(outra.recusa))
    , ate(std::move(outra.ate))
{
}

Pasta& Pasta::operator=(Pasta&& outra) noexcept
{
    if (this != &outra) {
        if (fd >= 0)
            ::close(fd);
        fd = std::exchange(outra.fd, -1);
        real = std::move(outra.real);
        erro = outra.erro;
        recusa = std::move(outra.recusa);
        ate = std::move(outra.ate);
    }
    return *this;
}

bool Pasta::Ve(const QByteArray& nome, struct stat& st) const
{
    return fstatat(fd, nome.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

QByteArrayList Pasta::Nomes() const
{
    QByteArrayList nomes;
    const int lida = openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = lida < 0 ? nullptr : fdopendir(lida);
    if (!d && lida >= 0)
        ::close(lida);
    while (const dirent* e = d ? readdir(d) : nullptr)
        if (e->d_type != DT_DIR)
            nomes << QByteArray(e->d_name);
    if (d)
        closedir(d);
    return nomes;
}

Pasta Abre(const QByteArray& caminho, Ligacoes ligacoes)
{
    Fim fim;
    return Andada(caminho, ligacoes, false, fim).Anda();
}

Fim::~Fim()
{
    if (arquivo >= 0)
        ::close(arquivo);
}

Fim::Fim(Fim&& outro) noexcept
    : pasta(std::move(outro.pasta))
    , nome(std::move(outro.nome))
    , pastaDoNome(std::move(outro.pastaDoNome))
    , arquivo(std::exchange(outro.arquivo, -1))
    , estado(outro.estado)
    , erro(outro.erro)
    , ligacao(std::move(outro.ligacao))
    , alvo(std::move(outro.alvo))
    , recusa(std::move(outro.recusa))
{
}

Fim Anda(const QByteArray& caminho, Ligacoes ligacoes)
{
    Fim fim;
    fim.pasta = Andada(caminho, ligacoes, true, fim).Anda();
    return fim;
}

} // namespace Caminhada
