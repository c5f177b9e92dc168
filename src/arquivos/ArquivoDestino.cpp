#include "arquivos/ArquivoDestino.h"

#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/Identidade.h"
#include "arquivos/MotivosArquivo.h"
#include "platform/Mensagens.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ArquivoDestino {
namespace {

std::function<void(const QString&)> aoOlhar;
std::function<void(const QString&)> naPasta;

// As many links as the system follows on one path before it calls them a loop.
constexpr int MaximoDeLigacoes = 40;

} // namespace

Destino::Destino(const QString& caminho)
{
    olha(caminho);
    if (aoOlhar)
        aoOlhar(caminho);
}

Destino::~Destino()
{
    if (arquivo >= 0)
        ::close(arquivo);
}

void Destino::olha(const QString& caminho)
{
    QByteArray resto = QFile::encodeName(caminho);
    QString ligacao, alvo; // the last link followed and where it leads, as the messages name them
    for (int ligacoes = 0;; ++ligacoes) {
        const qsizetype barra = resto.lastIndexOf('/');
        QByteArray cheio = barra < 0 ? QByteArray(".") : barra == 0 ? QByteArray("/") : resto.left(barra);
        // A link's own path to where it leads starts at the folder that holds it.
        if (ligacoes > 0 && !cheio.startsWith('/'))
            cheio = QFile::encodeName(pasta.Real()) + '/' + cheio;
        nome = resto.mid(barra + 1);
        if (nome.isEmpty())
            nome = ".";
        pasta = Caminhada::Abre(cheio, Caminhada::Ligacoes::PelaRegra);
        if (!pasta.Recusa().isEmpty()) {
            recusa = pasta.Recusa();
            return;
        }
        if (naPasta && pasta.Fd() >= 0)
            naPasta(pasta.Real());
        int erro = pasta.Erro();
        const int fd = pasta.Fd() < 0 ? -1 : openat(pasta.Fd(), nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (pasta.Fd() >= 0)
                erro = errno;
            const bool falta = erro == ENOENT || erro == ENOTDIR;
            // Following a link, nothing at its end: nothing is made there.
            if (falta && ligacoes > 0)
                recusa = QStringLiteral(
                    "O arquivo %1 é uma ligação para %2, que não existe; o Tessarindo não cria um arquivo através de "
                    "uma ligação.")
                             .arg(ligacao, alvo);
            else if (pasta.Fd() < 0 && falta)
                recusa = QStringLiteral("A pasta %1 não existe.").arg(TrechoDoCaminho(QFile::decodeName(cheio)));
            else if (pasta.Fd() < 0 && erro == 0)
                recusa = MotivosArquivo::Movida(QFile::decodeName(cheio));
            else if (!falta)
                recusa = MotivosArquivo::Motivo(erro);
            return;
        }
        struct stat daPasta { };
        const bool lido = fstat(fd, &estado) == 0 && fstat(pasta.Fd(), &daPasta) == 0;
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
                && ((estado.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ChamadasDoSistema::Acessa(fd, W_OK) != 0);
            // The file found is held, so that no file made after it can take its number and pass for it.
            if (existe)
                arquivo = fd;
            else
                ::close(fd);
            return;
        }
        resto = Caminhada::LeLigacao(fd);
        const int semAlvo = resto.isEmpty() ? errno : 0;
        ::close(fd);
        ligacao = TrechoDoCaminho(Caminho());
        alvo = TrechoDoCaminho(
            resto.startsWith('/') ? QFile::decodeName(resto) : QDir::cleanPath(Caminhada::Junta(pasta.Real(), resto)));
        if (!Caminhada::Segue(estado, daPasta)) {
            recusa = Caminhada::NaoSegue(QStringLiteral("O arquivo ") + ligacao, estado.st_uid, pasta.Real(), resto);
            return;
        }
        if (ligacoes == MaximoDeLigacoes || resto.isEmpty()) {
            recusa = MotivosArquivo::Motivo(resto.isEmpty() ? semAlvo : ELOOP);
            return;
        }
    }
}

QString Destino::SemGravacao() const
{
    if (somenteLeitura)
        return MotivosArquivo::SomenteLeitura();
    if (ChamadasDoSistema::Acessa(pasta.Fd(), W_OK) == 0)
        return {};
    return errno == EROFS ? MotivosArquivo::Motivo(errno)
                          : QStringLiteral("Sem permissão para gravar na pasta %1.").arg(TrechoDoCaminho(pasta.Real()));
}

QString Destino::Movida() const
{
    struct stat aberta { };
    struct stat noCaminho { };
    if (pasta.Fd() < 0
        || (fstat(pasta.Fd(), &aberta) == 0 && stat(QFile::encodeName(pasta.Real()).constData(), &noCaminho) == 0
            && MesmoArquivo(aberta, noCaminho)))
        return {};
    return MotivosArquivo::Movida(pasta.Real());
}

QString Destino::Caminho() const
{
    return Caminhada::Junta(pasta.Real(), nome);
}

bool Destino::Ve(const QByteArray& outro, struct stat& st) const
{
    return pasta.Ve(outro, st);
}

QString Destino::ApagaVizinho(const char* sufixo)
{
    const QByteArray vizinho = nome + sufixo;
    const QString oQue = MotivosArquivo::AoLado(Caminho() + QLatin1String(sufixo));
    struct stat st { };
    if (!Ve(vizinho, st)) {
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
    } else if (unlinkat(pasta.Fd(), vizinho.constData(), 0) == 0 || errno == ENOENT) {
        return {};
    }
    return QStringLiteral("Não foi possível apagar %1, que não pertence a nenhum arquivo. ")
               .arg(TrechoDoCaminho(Caminho() + QLatin1String(sufixo)))
        + MotivosArquivo::Motivo(errno);
}

int Destino::AbreParaLer(QString& motivo) const
{
    if (!Existe()) {
        motivo = recusa.isEmpty() ? MotivosArquivo::Motivo(ENOENT) : recusa;
        return -1;
    }
    const int fd = openat(pasta.Fd(), nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int erro = errno;
    struct stat st { };
    if (fd >= 0 && fstat(fd, &st) == 0 && MesmoArquivo(st, estado))
        return fd;
    if (fd >= 0)
        ::close(fd);
    // Gone, a link or another file: not the one looked at.
    motivo = fd >= 0 || erro == ENOENT || erro == ELOOP
        ? QStringLiteral("O arquivo %1 foi trocado ou removido por outro programa enquanto o Tessarindo o usava; tente "
                         "de novo.")
              .arg(TrechoDoCaminho(Caminho()))
        : MotivosArquivo::Motivo(erro);
    return -1;
}

QString Destino::Le(QByteArray& bytes) const
{
    QString motivo;
    const int fd = AbreParaLer(motivo);
    if (fd < 0)
        return motivo;
    bytes.clear();
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            motivo = MotivosArquivo::Motivo(errno);
        if (n <= 0)
            break;
        bytes.append(bloco, qsizetype(n));
    }
    ::close(fd);
    return motivo;
}

bool Destino::Mesmo(const QString& outro) const
{
    struct stat st { };
    return Existe() && stat(QFile::encodeName(outro).constData(), &st) == 0 && MesmoArquivo(st, estado);
}

void AoOlhar(std::function<void(const QString&)> passo)
{
    aoOlhar = std::move(passo);
}

void NaPasta(std::function<void(const QString&)> passo)
{
    naPasta = std::move(passo);
}

std::optional<Identidade> Destino::Achado() const
{
    return Existe() ? std::optional(Identidade::De(estado)) : std::nullopt;
}

bool Destino::Ha(const QByteArray& outro) const
{
    struct stat st { };
    return Ve(outro, st);
}

bool Ocupado(const QString& caminho)
{
    struct stat st { };
    return lstat(QFile::encodeName(caminho).constData(), &st) == 0;
}

} // namespace ArquivoDestino
