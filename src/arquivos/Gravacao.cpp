#include "arquivos/Gravacao.h"

#include "arquivos/MotivosArquivo.h"
#include "arquivos/Sobras.h"

#include <QFileDevice>

#include <sys/stat.h>
#include <unistd.h>

namespace Gravacao {
namespace {

// Another copy's rewrite took the name since the look: at the name lies, in the place of the file the look found (or
// where it found none), a regular file of this user with one name, and not the one this copy put there.
bool outraCopiaGravou(const ArquivoDestino::Destino& destino)
{
    struct stat st { };
    return destino.Ve(destino.Nome(), st) && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == geteuid()
        && !(destino.Existe() && MesmoArquivo(st, *destino.Estado())) && !destino.Colocado(st);
}

// What a Pendente's conclusion says, as a rewrite's result.
ResultadoArquivo concluido(Pendente& g, const QString& caminho)
{
    const QString erro = g.Conclui();
    return erro.isEmpty() ? ResultadoArquivo {} : ResultadoArquivo {qint16(QFileDevice::WriteError), erro, caminho};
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
    erro = destino.NaoGrava();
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

ResultadoArquivo EmTurno(const QString& caminho, const Escreve& grava)
{
    const ResultadoArquivo emUso {qint16(QFileDevice::WriteError), MotivosArquivo::EmUso, caminho};
    ResultadoArquivo r = emUso;
    for (int vez = 0; vez < Sobras::Tentativas; ++vez) {
        if (vez > 0)
            Sobras::Pausa(vez);
        ArquivoDestino::Destino destino(caminho);
        if (destino.Turno(true) == ArquivoDestino::Destino::Vez::Ocupada)
            return {qint16(QFileDevice::WriteError), MotivosArquivo::Travado, caminho};
        // Replaced while this copy waited its turn: looked at again; replaced at every look, it is being changed.
        if (destino.Substituido()) {
            r = emUso;
            continue;
        }
        r = grava(destino);
        if (r.Numero == 0 || !outraCopiaGravou(destino))
            return r;
    }
    return r;
}

QString Grava(const QString& caminho, const QByteArray& bytes)
{
    return EmTurno(caminho, [&](ArquivoDestino::Destino& destino) {
        Pendente g(destino, bytes);
        return concluido(g, caminho);
    }).Descricao;
}

ResultadoArquivo Regrava(const QString& caminho, const Refaz& refaz)
{
    return EmTurno(caminho, [&](ArquivoDestino::Destino& destino) {
        if (!destino.Recusa().isEmpty())
            return ResultadoArquivo {qint16(QFileDevice::OpenError), destino.Recusa(), caminho};
        QByteArray bytes;
        if (const ResultadoArquivo r = refaz(destino, bytes); r.Numero != 0)
            return r;
        // The file found holding those very bytes is left as it is: nothing to wait on the disk for.
        if (QByteArray achados; destino.Existe() && destino.Le(achados).isEmpty() && achados == bytes)
            return ResultadoArquivo {};
        Pendente g(destino, bytes);
        return concluido(g, caminho);
    });
}

} // namespace Gravacao
