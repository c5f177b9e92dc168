#include "arquivos/CopiaSegura.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/CabecalhoDoBanco.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/DiarioAlheio.h"
#include "arquivos/LeituraLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/PastaPrivada.h"
#include "arquivos/RecusasDaCamada.h"
#include "arquivos/TravaDeLeitura.h"
#include "arquivos/VizinhosDoBanco.h"

#include <QDateTime>
#include <QFile>

#include <sys/stat.h>

namespace CopiaSegura {
namespace {

using ConexaoLimitada::ConteudoInvalido;

// The copy's name in the private folder; its log and journal take their suffixes after it.
const QByteArray Nome = QByteArrayLiteral("projeto.dts");

// The whole content of a regular file opened as the reader opens it, or the reason it cannot be had; given a record,
// the file as read there (ArquivoConhecido), described before its bytes are read and summed as read: a change made
// after the reading differs from the sum, one within it from the description, or is in the bytes. The record's time is
// the caller's, taken before.
QString leBytes(int pasta, const QByteArray& nome, QByteArray& bytes, const struct stat* achado = nullptr,
    ArquivoConhecido::Conhecido* lido = nullptr)
{
    QString f;
    struct stat st { };
    const int fd = LeituraLimitada::Abre(pasta, nome, f, st, achado);
    if (fd < 0)
        return f;
    const std::optional<Identidade> arquivo = Identidade::DoDescritor(fd);
    f = LeituraLimitada::Le(fd, bytes, QStringLiteral("O arquivo é grande demais para um projeto."));
    if (lido) {
        lido->arquivo = f.isEmpty() ? arquivo : std::nullopt;
        lido->resumo = LeituraLimitada::Soma(bytes);
    }
    return f;
}

// What lies beside the file found under the suffix: false when nothing.
bool vizinho(const ArquivoDestino::Destino& destino, const char* sufixo, struct stat& st)
{
    return destino.Ve(destino.Nome() + sufixo, st);
}

} // namespace

ResultadoArquivo Copia(const ArquivoDestino::Destino& destino, const PastaPrivada::Pasta& pasta,
    ConexaoLimitada::Orcamento* orcamento, ArquivoConhecido::Conhecido* lido)
{
    // The time before anything is read: a change made after it is not older than it.
    if (lido)
        *lido = {std::nullopt, ArquivoConhecido::Origem::Programa, {}, QDateTime::currentSecsSinceEpoch()};
    const QString copia = pasta.Caminho(Nome);
    if (!destino.Existe())
        return {qint16(QFileDevice::OpenError),
            destino.Recusa().isEmpty() ? QStringLiteral("O arquivo não existe.") : destino.Recusa(), copia};
    const QString caminho = destino.Caminho();
    QString f = VizinhosDoBanco::NaoComum(destino);
    if (!f.isEmpty())
        return {qint16(QFileDevice::OpenError), f, copia};
    // In a folder moved meanwhile, what was met at the path (the engine's file, the watch's) is another folder's.
    const auto pelaPasta = [&destino](const QString& motivo) {
        const QString movida = destino.Movida();
        return movida.isEmpty() ? motivo : movida;
    };
    QByteArray bytes, log, diario;
    // What the program knows the file by is read before its state is copied, so that a change made after is asked about
    // at Save: in log mode, where the state copied through the engine's transaction is not the file's own bytes, those
    // bytes and its log. Read later, they would close a descriptor of the file, and the transaction's lock with it,
    // while the state is copied. In rollback mode the bytes copied below are the file's own.
    struct stat st { };
    if (lido && EmModoLog(CabecaDoBanco(destino), vizinho(destino, "-wal", st))) {
        QByteArray proprios;
        leBytes(destino.Pasta(), destino.Nome(), proprios, destino.Estado(), lido);
        ArquivoConhecido::ComOLog(*lido, destino);
    }
    {
        const CamadaArquivos::Recusas recusas;
        // The engine reads the file by its path: only while it leads to the file the look found.
        const CamadaArquivos::Fixado fixado(caminho, destino.Arquivo(), MotivosArquivo::EmUso);
        const TravaDeLeitura trava(destino, orcamento);
        ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::Travada, caminho);
        // What the engine was refused beside the file is named, not taken for another program's work.
        if (const QString recusado = recusas.Motivo(caminho); !recusado.isEmpty())
            return {qint16(QFileDevice::OpenError), pelaPasta(recusado), copia};
        if (trava.ocupado)
            return {qint16(QFileDevice::ReadError), MotivosArquivo::EmUso, copia};
        bytes = trava.Retrato();
        if (bytes.isEmpty()) {
            // Its descriptor closed, the lock goes with it: the bytes are all read by then. Copied, they are what the
            // program knows the file by.
            f = leBytes(destino.Pasta(), destino.Nome(), bytes, destino.Estado(), lido);
            ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::ArquivoLido, caminho);
            if (f.isEmpty() && vizinho(destino, "-wal", st) && S_ISREG(st.st_mode))
                f = leBytes(destino.Pasta(), destino.Nome() + "-wal", log);
            if (f.isEmpty() && !trava.travada && vizinho(destino, "-journal", st) && S_ISREG(st.st_mode))
                f = leBytes(destino.Pasta(), destino.Nome() + "-journal", diario);
        }
        // Unwatched, a file no program wrote into cannot be told from one another program did.
        if (f.isEmpty() && !trava.UmEstado())
            f = trava.SemVigia() != 0 ? MotivosArquivo::SemVigia(trava.SemVigia()) : MotivosArquivo::EmUso;
    }
    if (!f.isEmpty())
        return {qint16(QFileDevice::ReadError), pelaPasta(f), copia};
    if (f = CabecalhoDoBanco::Confere(bytes, !log.isEmpty() || !diario.isEmpty()); !f.isEmpty())
        return {ConteudoInvalido, f, copia};
    // Without its log the file is read as a plain database, so the engine needs nothing beside it.
    if (log.isEmpty() && bytes.size() >= 20 && bytes[18] == 2 && bytes[19] == 2)
        bytes[18] = bytes[19] = 1;
    if (!pasta.Grava(Nome, bytes) || (!log.isEmpty() && !pasta.Grava(Nome + "-wal", log))
        || (!diario.isEmpty() && !pasta.Grava(Nome + "-journal", diario)))
        return {qint16(QFileDevice::WriteError),
            QStringLiteral("Não foi possível copiar o arquivo para a pasta temporária."), copia};
    if (!diario.isEmpty())
        if (f = DiarioAlheio::Desfaz(caminho, copia, orcamento); !f.isEmpty())
            return {ConteudoInvalido, f, copia};
    return {0, QString(), copia};
}

bool Marca::operator==(const Marca& outra) const
{
    for (int i = 0; i < 3; ++i)
        if (arquivos[i].has_value() != outra.arquivos[i].has_value()
            || (arquivos[i] && !arquivos[i]->Intacto(*outra.arquivos[i])))
            return false;
    return true;
}

Marca Marcado(const ArquivoDestino::Destino& destino)
{
    Marca m;
    int i = 0;
    for (const char* s : {"", "-wal", "-journal"}) {
        struct stat st { };
        if (vizinho(destino, s, st))
            m.arquivos[i] = Identidade::De(st);
        ++i;
    }
    return m;
}

bool Mudou(const ArquivoDestino::Destino& destino, const PastaPrivada::Pasta& copiada, const Marca& marca)
{
    ConexaoLimitada::Orcamento orcamento;
    const PastaPrivada::Pasta pasta;
    const ResultadoArquivo outra = Copia(destino, pasta, &orcamento);
    // Copied once and not again, or marked otherwise since, it is no longer what it was.
    if (outra.Numero != 0 || Marcado(destino) != marca)
        return true;
    return copiada.Le(Nome) != pasta.Le(Nome) || copiada.Le(Nome + "-wal") != pasta.Le(Nome + "-wal");
}

} // namespace CopiaSegura
