#include "arquivos/Gravacao.h"

#include "arquivos/Descritor.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/Sobras.h"

#include <QFileDevice>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Gravacao {
namespace {

// How many times a rewrite that found another copy at work is tried, and the longest pause between two, in
// milliseconds: enough for as many copies as may work in one folder, all writing at once.
constexpr int Tentativas = 1000;
constexpr int MaiorPausa = 16;

// Another copy's rewrite took the name since the look: at the name lies, in the place of the file the look found (or
// where it found none), a regular file of this user with one name.
bool outraCopiaGravou(const ArquivoDestino::Destino& destino)
{
    struct stat st { };
    return destino.Ve(destino.Nome(), st) && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == geteuid()
        && !(destino.Existe() && MesmoArquivo(st, *destino.Estado()));
}

// The file the look found is still at its name.
bool noNome(const ArquivoDestino::Destino& destino)
{
    struct stat st { };
    return destino.Ve(destino.Nome(), st) && MesmoArquivo(st, *destino.Estado());
}

// Copies that met at a file wait apart, longer the more often they met.
void espera(int vez)
{
    const int limite = std::min(MaiorPausa, 1 << std::min(vez, 4));
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + QRandomGenerator::global()->bounded(limite)));
}

} // namespace

Pendente::Pendente(ArquivoDestino::Destino& destino, const QByteArray& bytes, const ArquivoDestino::Destino* modelo)
    : Pendente(
        destino, [this, &bytes](int) { return copia->Escreve(bytes); }, modelo)
{
}

Pendente::Pendente(
    ArquivoDestino::Destino& destino, const std::function<QString(int)>& escreve, const ArquivoDestino::Destino* modelo)
    : destino(destino)
{
    erro = destino.Recusa().isEmpty() ? destino.SemGravacao() : destino.Recusa();
    if (!erro.isEmpty())
        return;
    copia.emplace(destino, Substituicao::Limite {}, Substituicao::Nomeada::AoColocar);
    erro = copia->Erro();
    if (erro.isEmpty())
        erro = escreve(copia->Descritor());
    if (erro.isEmpty() && !copia->Herda(modelo))
        erro = MotivosArquivo::SemPermissoes;
}

QString Pendente::Conclui()
{
    return erro.isEmpty() ? copia->ColocaNoLugar() : erro;
}

QString Grava(const QString& caminho, const QByteArray& bytes)
{
    ArquivoDestino::Destino destino(caminho);
    Pendente g(destino, bytes);
    return g.Conclui();
}

ResultadoArquivo Regrava(const QString& caminho, const Refaz& refaz)
{
    ResultadoArquivo r;
    for (int vez = 0; vez < Tentativas; ++vez) {
        if (vez > 0)
            espera(vez);
        ArquivoDestino::Destino destino(caminho);
        if (!destino.Recusa().isEmpty())
            return {qint16(QFileDevice::OpenError), destino.Recusa(), caminho};
        // Held from before it is read until it is replaced, so that copies rewriting it take turns, each one reading
        // what the one before put in place.
        QString motivo;
        const Descritor turno(destino.Existe() ? destino.AbreParaLer(motivo) : -1);
        if (turno.Aberto() && !Sobras::Prende(turno.Fd()) && errno == EWOULDBLOCK) {
            r = {qint16(QFileDevice::WriteError), MotivosArquivo::EmUso, caminho};
            continue;
        }
        // Replaced while this copy waited its turn: looked at again.
        if (turno.Aberto() && !noNome(destino))
            continue;
        QByteArray bytes;
        r = refaz(destino, bytes);
        if (r.Numero == 0) {
            Pendente g(destino, bytes);
            if (const QString erro = g.Conclui(); !erro.isEmpty())
                r = {qint16(QFileDevice::WriteError), erro, caminho};
        }
        if (r.Numero == 0 || !outraCopiaGravou(destino))
            return r;
    }
    return r;
}

} // namespace Gravacao
