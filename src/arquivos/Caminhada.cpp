#include "arquivos/Caminhada.h"

#include "arquivos/Identidade.h"
#include "arquivos/MotivosArquivo.h"
#include "platform/Mensagens.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Caminhada {
namespace {

// As many links as the system follows on one path before it calls them a loop.
constexpr int MaximoDeLigacoes = 40;

QByteArray junta(const QByteArray& pasta, const QByteArray& nome)
{
    return pasta.isEmpty() ? nome : (pasta.endsWith('/') ? pasta : pasta + '/') + nome;
}

} // namespace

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

Pasta Abre(const QByteArray& caminho, Ligacoes ligacoes)
{
    Pasta p;
    const bool raiz = caminho.startsWith('/');
    QByteArrayList resto = caminho.split('/');
    QByteArray feito = raiz ? QByteArray("/") : QByteArray(); // the path walked
    int fd = ::open(raiz ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    p.erro = fd < 0 ? errno : 0;
    for (int seguidas = 0; fd >= 0 && !resto.isEmpty();) {
        const QByteArray nome = resto.takeFirst();
        if (nome.isEmpty() || nome == ".")
            continue;
        const QByteArray aqui = junta(feito, nome);
        const int proximo = openat(fd, nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat st { };
        const bool visto = proximo >= 0 && fstat(proximo, &st) == 0;
        p.erro = visto ? 0 : errno;
        if (visto && S_ISDIR(st.st_mode)) {
            ::close(fd);
            fd = proximo;
            feito = aqui;
            continue;
        }
        const bool ligacao = visto && S_ISLNK(st.st_mode);
        const QByteArray alvo = ligacao && ligacoes == Ligacoes::PelaRegra ? LeLigacao(proximo) : QByteArray();
        if (proximo >= 0)
            ::close(proximo);
        if (visto && (!ligacao || ligacoes == Ligacoes::Nenhuma))
            p.erro = ENOTDIR;
        else if (struct stat daPasta {}; visto && (fstat(fd, &daPasta) != 0 || !Segue(st, daPasta)))
            p.recusa = NaoSegue(QStringLiteral("A pasta ") + TrechoDoCaminho(QDir::cleanPath(QFile::decodeName(aqui))),
                st.st_uid, QDir::cleanPath(feito.isEmpty() ? QStringLiteral(".") : QFile::decodeName(feito)), alvo);
        else if (visto)
            p.erro = alvo.isEmpty() ? ENOENT : ++seguidas > MaximoDeLigacoes ? ELOOP : 0;
        if (p.erro != 0 || !p.recusa.isEmpty()) {
            ::close(fd);
            p.ate = aqui;
            return p;
        }
        // The path the link holds takes its place, from the root when it is whole.
        resto = alvo.split('/') + resto;
        if (alvo.startsWith('/')) {
            ::close(fd);
            fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
            p.erro = fd < 0 ? errno : 0;
            feito = "/";
        }
    }
    p.ate = caminho;
    if (fd < 0)
        return p;
    if (ligacoes == Ligacoes::Nenhuma) {
        p.fd = fd;
        p.real = QFile::decodeName(feito.isEmpty() ? QByteArray(".") : feito);
        return p;
    }
    char* resolvido = realpath(caminho.constData(), nullptr);
    struct stat aberta { };
    struct stat achada { };
    if (resolvido && fstat(fd, &aberta) == 0 && stat(resolvido, &achada) == 0 && MesmoArquivo(aberta, achada)) {
        p.fd = fd;
        p.real = QFile::decodeName(resolvido);
    } else
        ::close(fd);
    std::free(resolvido);
    return p;
}

} // namespace Caminhada
