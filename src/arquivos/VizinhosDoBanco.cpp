#include "arquivos/VizinhosDoBanco.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/Descritor.h"
#include "arquivos/LeituraLimitada.h"
#include "arquivos/MotivosArquivo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VizinhosDoBanco {
namespace {

// The log beside the file, described as a writer looks at it, when it has changes in it.
bool comMudancas(int pasta, const QByteArray& log, struct stat& st)
{
    return fstatat(pasta, log.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
        && st.st_size > CabecalhoDoLog;
}

} // namespace

Log LogAgora(int pasta, const QByteArray& nome)
{
    const QByteArray log = nome + "-wal";
    QString motivo;
    struct stat st { };
    const Descritor aberto(LeituraLimitada::Abre(pasta, log, motivo, st));
    const QByteArray resumo = aberto.Aberto() ? LeituraLimitada::Resumo(aberto.Fd()) : QByteArray();
    // Described as a writer looks at it, also one this user may not read, whose bytes then go unsummed.
    if (!comMudancas(pasta, log, st))
        return {};
    return {Identidade::De(st), resumo};
}

bool LogMudou(int pasta, const QByteArray& nome, const Log& visto, qint64 quando, bool status)
{
    const QByteArray log = nome + "-wal";
    struct stat st { };
    const bool ha = comMudancas(pasta, log, st);
    if (!ha || !visto.estado)
        return ha != visto.estado.has_value();
    const Identidade agora = Identidade::De(st);
    if (!(status ? visto.estado->Intacto(agora) : visto.estado->MesmoConteudo(agora)))
        return true;
    if (visto.resumo.isEmpty() || (status && agora.TemposDizem(quando)))
        return false;
    QString motivo;
    struct stat aberto { };
    const Descritor lido(LeituraLimitada::Abre(pasta, log, motivo, aberto, &st));
    return !lido.Aberto() || LeituraLimitada::Resumo(lido.Fd()) != visto.resumo;
}

QString NaoComum(const ArquivoDestino::Destino& destino)
{
    for (const char* sufixo : Sufixos) {
        const QByteArray nome = destino.Nome() + sufixo;
        const auto aoLado = [&] { return MotivosArquivo::AoLado(destino.Caminho() + QLatin1String(sufixo)); };
        struct stat st { };
        struct stat alvo { };
        // Another program's journal may go between the looks.
        if (!destino.Ve(nome, st))
            continue;
        // A link to what is no file is named by what it leads to.
        if (S_ISLNK(st.st_mode) && fstatat(destino.Pasta(), nome.constData(), &alvo, 0) == 0 && !S_ISREG(alvo.st_mode))
            st = alvo;
        if (!S_ISREG(st.st_mode))
            return MotivosArquivo::NaoComum(st.st_mode, aoLado());
        if (faccessat(destino.Pasta(), nome.constData(), R_OK, AT_SYMLINK_NOFOLLOW) != 0 && errno == EACCES)
            return MotivosArquivo::SemLeitura(aoLado());
    }
    return {};
}

} // namespace VizinhosDoBanco
