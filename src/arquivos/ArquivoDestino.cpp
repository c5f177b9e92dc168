#include "arquivos/ArquivoDestino.h"

#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/Identidade.h"
#include "arquivos/LeituraLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/Sobras.h"
#include "arquivos/Trecho.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace ArquivoDestino {
namespace {

// The turns this copy holds, by the file's device and number: a second look at a file whose turn this copy holds
// shares it, never waits for itself.
std::mutex mutexDosTurnos;
std::map<std::pair<dev_t, ino_t>, std::weak_ptr<const Descritor>> turnos;

} // namespace

Destino::Destino(const QString& caminho, Olhar olhar)
    : olhar(olhar)
{
    olha(caminho);
    ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::Olhado, caminho);
}

Destino::~Destino()
{
    if (arquivo >= 0)
        ::close(arquivo);
}

void Destino::olha(const QString& caminho)
{
    Caminhada::Fim fim = Caminhada::Anda(QFile::encodeName(caminho), Caminhada::Ligacoes::PelaRegra);
    pasta = std::move(fim.pasta);
    nome = fim.nome;
    estado = fim.estado;
    alvoDaLigacao = fim.alvo;
    if (!pasta.Recusa().isEmpty() || !fim.recusa.isEmpty()) {
        recusa = pasta.Recusa().isEmpty() ? fim.recusa : pasta.Recusa();
        return;
    }
    if (pasta.Fd() < 0 || fim.arquivo < 0) {
        const int erro = pasta.Fd() < 0 ? pasta.Erro() : fim.erro;
        const bool falta = erro == ENOENT || erro == ENOTDIR;
        // Following a link, nothing at its end: nothing is made there.
        if (falta && !fim.ligacao.isEmpty())
            recusa = QStringLiteral(
                "O arquivo %1 é uma ligação para %2, que não existe; o Tessarindo não cria um arquivo através de "
                "uma ligação.")
                         .arg(fim.ligacao, fim.alvo);
        else if (pasta.Fd() < 0 && falta)
            recusa = QStringLiteral("A pasta %1 não existe.").arg(TrechoDoCaminho(QFile::decodeName(fim.pastaDoNome)));
        else if (pasta.Fd() < 0 && erro == 0)
            recusa = MotivosArquivo::Movida(QFile::decodeName(fim.pastaDoNome));
        else if (!falta)
            recusa = MotivosArquivo::Motivo(erro);
        return;
    }
    existe = S_ISREG(estado.st_mode);
    if (!existe)
        recusa = fim.ligacao.isEmpty()
            ? MotivosArquivo::NaoComum(estado.st_mode)
            : MotivosArquivo::NaoComum(
                estado.st_mode, QStringLiteral("O arquivo %1, uma ligação para %2,").arg(fim.ligacao, fim.alvo));
    // Root may write anything: the permission bits still say what the engineer meant. On a disk mounted read-only the
    // disk is the reason.
    const bool gravavel = existe && ChamadasDoSistema::Acessa(fim.arquivo, W_OK) == 0;
    discoSomenteLeitura = existe && !gravavel && errno == EROFS;
    somenteLeitura = existe && ((estado.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !gravavel);
    if (existe && !fim.ligacao.isEmpty())
        pelaLigacao = QStringLiteral(" O nome %1 é uma ligação para esse arquivo.").arg(fim.ligacao);
    // The file found is held, so that no file made after it can take its number and pass for it.
    if (existe)
        arquivo = std::exchange(fim.arquivo, -1);
    resume();
}

void Destino::resume()
{
    // Only the status time, which no program puts back, tells a change once the file is past the grain; the program's
    // own second names and exchanges move it too, and then only the bytes tell.
    quando = time(nullptr);
    pelosTempos = Identidade::De(estado).TemposDizem(quando);
    const bool conteudo = Existe() && olhar == Olhar::Conteudo;
    resumo = conteudo ? LeituraLimitada::Resumo(arquivo) : QByteArray();
    log = conteudo ? VizinhosDoBanco::LogAgora(pasta.Fd(), nome) : VizinhosDoBanco::Log {};
}

QString Destino::SemGravacao() const
{
    if (discoSomenteLeitura)
        return MotivosArquivo::Motivo(EROFS);
    if (somenteLeitura)
        return MotivosArquivo::SomenteLeitura;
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

void Destino::Reconhece()
{
    if (struct stat st {}; Existe() && ChamadasDoSistema::Descreve(arquivo, st) == 0) {
        estado = st;
        resume();
        reconhecido = true;
    }
}

bool Destino::Intacto(bool status) const
{
    const std::optional<Identidade> agora = Existe() ? Identidade::DoDescritor(arquivo) : std::nullopt;
    const Identidade antes = Identidade::De(estado);
    if (!agora || !(status ? antes.Intacto(*agora) : antes.MesmoConteudo(*agora)))
        return false;
    // The engine's opening of the log, Save's own, may have moved its status time.
    if (olhar == Olhar::Conteudo && VizinhosDoBanco::LogMudou(pasta.Fd(), nome, log, quando, false))
        return false;
    return resumo.isEmpty() || (status && pelosTempos) || LeituraLimitada::Resumo(arquivo) == resumo;
}

bool Destino::Substituido() const
{
    if (!recusa.isEmpty())
        return false;
    struct stat st { };
    if (!Ve(nome, st))
        return existe;
    // An empty file found is what a replacement under way may leave at the name for a moment.
    return !existe || !MesmoArquivo(st, estado) || (estado.st_size == 0 && st.st_size != 0);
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

Destino::Vez Destino::Turno(bool esperar)
{
    if (turno)
        return Vez::Tomada;
    if (!Existe())
        return Vez::SemTrava;
    const std::pair chave {estado.st_dev, estado.st_ino};
    {
        const std::lock_guard<std::mutex> trava(mutexDosTurnos);
        if ((turno = turnos[chave].lock()))
            return Vez::Tomada;
    }
    // Opened anew from the file found, wherever its name is now; where the system cannot, only at its name.
    QString motivo;
    int fd = ChamadasDoSistema::Reabre(arquivo);
    if (fd < 0)
        fd = AbreParaLer(motivo);
    Descritor aberto(fd);
    if (!aberto.Aberto())
        return Vez::SemTrava;
    for (int vez = 1; !Sobras::Prende(aberto.Fd()); ++vez) {
        if (errno != EWOULDBLOCK)
            return Vez::SemTrava;
        if (!esperar || vez >= Sobras::Tentativas)
            return Vez::Ocupada;
        Sobras::Pausa(vez);
    }
    turno = std::make_shared<const Descritor>(std::move(aberto));
    const std::lock_guard<std::mutex> trava(mutexDosTurnos);
    std::erase_if(turnos, [](const auto& t) { return t.second.expired(); });
    turnos[chave] = turno;
    return Vez::Tomada;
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
    motivo = fd >= 0 || erro == ENOENT || erro == ELOOP ? MotivosArquivo::Trocado(Caminho())
                                                        : MotivosArquivo::Motivo(erro);
    return -1;
}

QString Destino::Le(QByteArray& bytes) const
{
    QString motivo;
    const int fd = AbreParaLer(motivo);
    return fd < 0 ? motivo : LeituraLimitada::Le(fd, bytes, LeituraLimitada::Grande());
}

bool Destino::Mesmo(const QString& outro) const
{
    struct stat st { };
    return Existe() && stat(QFile::encodeName(outro).constData(), &st) == 0 && MesmoArquivo(st, estado);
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

void Destino::Colocou(int fd)
{
    struct stat st { };
    if (ChamadasDoSistema::Descreve(fd, st) == 0)
        colocado = st;
}

bool Destino::Colocado(const struct stat& st) const
{
    return colocado && MesmoArquivo(st, *colocado);
}

} // namespace ArquivoDestino
