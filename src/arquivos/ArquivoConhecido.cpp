#include "arquivos/ArquivoConhecido.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/LeituraLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/Trecho.h"
#include "arquivos/VizinhosDoBanco.h"

#include <QDateTime>

#include <sys/stat.h>

namespace ArquivoConhecido {
namespace {

// Why the file found is asked about, naming it and its owner.
QString porque(const ArquivoDestino::Destino& alvo, uid_t dono, bool outro, Origem origem)
{
    const QString arquivo = QStringLiteral("O arquivo %1, do usuário %2,")
                                .arg(TrechoDoCaminho(alvo.Caminho()), MotivosArquivo::Usuario(dono));
    if (origem == Origem::Escolha)
        return arquivo
            + (outro ? QStringLiteral(" foi posto nesse lugar depois que você escolheu o nome.")
                     : QStringLiteral(" foi alterado depois que você escolheu o nome."));
    return arquivo
        + (outro ? QStringLiteral(" não é o que o Tessarindo abriu ou salvou com esse nome: outro programa, outro "
                                  "usuário ou outra cópia do Tessarindo o pôs nesse lugar.")
                 : QStringLiteral(" foi alterado depois que o Tessarindo o abriu ou salvou: outro programa, outro "
                                  "usuário ou outra cópia do Tessarindo o mudou."));
}

// The file known, its times as they were, yet not older than when it became known, at the file system's grain: a change
// of the same size within that grain keeps every time, so its bytes tell.
bool talvezMudado(const ArquivoDestino::Destino& alvo, const Identidade& agora, const Conhecido& conhecido)
{
    if (conhecido.resumo.isEmpty() || agora.TemposDizem(conhecido.quando))
        return false;
    return LeituraLimitada::Resumo(alvo.Arquivo()) != conhecido.resumo;
}

// The file open at the descriptor (none: -1) as it is now. The time, then the bytes, then the description: a change
// made meanwhile is not older than the time, and its bytes differ from the sum.
Conhecido comoEsta(int fd, Origem origem)
{
    Conhecido c {std::nullopt, origem, {}, QDateTime::currentSecsSinceEpoch()};
    c.resumo = LeituraLimitada::Resumo(fd);
    c.arquivo = Identidade::DoDescritor(fd);
    return c;
}

} // namespace

Conhecido Feito(int fd)
{
    return comoEsta(fd, Origem::Programa);
}

std::optional<Identidade> NoCaminho(const QString& caminho)
{
    const ArquivoDestino::Destino destino(caminho);
    const struct stat* st = destino.Estado();
    return st ? std::optional(Identidade::De(*st)) : std::nullopt;
}

void ComOLog(Conhecido& conhecido, const ArquivoDestino::Destino& destino)
{
    conhecido.log = VizinhosDoBanco::LogAgora(destino.Pasta(), destino.Nome());
}

Conhecido Escolhido(const QString& caminho)
{
    const ArquivoDestino::Destino destino(caminho);
    Conhecido c = comoEsta(destino.Arquivo(), Origem::Escolha);
    ComOLog(c, destino);
    ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::Escolhido, caminho);
    return c;
}

std::optional<Duvida> Confere(const ArquivoDestino::Destino& alvo, const Conhecido& conhecido)
{
    const struct stat* st = alvo.Estado();
    if (!st)
        return std::nullopt;
    const Identidade agora = Identidade::De(*st);
    const std::optional<Identidade>& antes = conhecido.arquivo;
    if (antes && antes->Intacto(agora) && !talvezMudado(alvo, agora, conhecido)
        && !VizinhosDoBanco::LogMudou(alvo.Pasta(), alvo.Nome(), conhecido.log, conhecido.quando))
        return std::nullopt;
    return Duvida {porque(alvo, st->st_uid, !antes || !antes->Mesmo(agora), conhecido.origem), alvo.PelaLigacao()};
}

Conhecido Concluido(const ArquivoDestino::Destino& alvo, const Conhecido& antes)
{
    if (!alvo.Reconhecido())
        return antes;
    return {alvo.Achado(), antes.origem, alvo.Resumo(), alvo.Quando(), alvo.Log()};
}

Conhecido Salvo(const QString& caminho, const Conhecido& copia, const Conhecido& antes)
{
    const std::optional<Identidade> agora = NoCaminho(caminho);
    // What the program wrote, or knew, is recorded with the bytes it summed then, never with what lies at the name now.
    if (agora && copia.arquivo && copia.arquivo->MesmoConteudo(*agora))
        return {agora, Origem::Programa, copia.resumo, copia.quando};
    // The file known back at its name keeps all that was known of it, its log too.
    if (agora && antes.arquivo && antes.arquivo->MesmoConteudo(*agora)) {
        Conhecido c = antes;
        c.arquivo = agora;
        return c;
    }
    return {std::nullopt, Origem::Programa};
}

} // namespace ArquivoConhecido
