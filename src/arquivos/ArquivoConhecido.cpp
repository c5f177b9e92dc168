#include "arquivos/ArquivoConhecido.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/MotivosArquivo.h"
#include "platform/Mensagens.h"

#include <QCryptographicHash>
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
    // FAT keeps times to two seconds.
    constexpr qint64 Grao = 2;
    if (conhecido.resumo.isEmpty() || agora.modificado.tv_sec < conhecido.quando - Grao)
        return false;
    QByteArray bytes;
    return !alvo.Le(bytes).isEmpty() || QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) != conhecido.resumo;
}

} // namespace

Conhecido Conhece(const QString& caminho, const std::optional<Identidade>& arquivo, Origem origem)
{
    Conhecido c {arquivo, origem, {}, QDateTime::currentSecsSinceEpoch()};
    const ArquivoDestino::Destino destino(caminho);
    QByteArray bytes;
    if (arquivo && destino.Achado() && destino.Achado()->Intacto(*arquivo) && destino.Le(bytes).isEmpty())
        c.resumo = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return c;
}

std::optional<Identidade> NoCaminho(const QString& caminho)
{
    const ArquivoDestino::Destino destino(caminho);
    const struct stat* st = destino.Estado();
    return st ? std::optional(Identidade::De(*st)) : std::nullopt;
}

Conhecido Escolhido(const QString& caminho)
{
    const Conhecido c = Conhece(caminho, NoCaminho(caminho), Origem::Escolha);
    ChamadasDoSistema::Passa(ChamadasDoSistema::Momento::Escolhido, caminho);
    return c;
}

bool PodeSubstituir(const ArquivoDestino::Destino& alvo, const Conhecido& conhecido)
{
    const struct stat* st = alvo.Estado();
    if (!st)
        return true;
    const Identidade agora = Identidade::De(*st);
    const std::optional<Identidade>& antes = conhecido.arquivo;
    if (antes && antes->Intacto(agora) && !talvezMudado(alvo, agora, conhecido))
        return true;
    return Mensagens::Atual().Pergunta(Mensagens::Icone::Exclamacao, QStringLiteral("Salvar Projeto"),
               porque(alvo, st->st_uid, !antes || !antes->Mesmo(agora), conhecido.origem) + alvo.PelaLigacao()
                   + QStringLiteral(" Deseja substituí-lo pelo projeto? Com Sim, tudo o que está nele agora se perde, "
                                    "também o que outro programa gravou nele. Com Não, nada é gravado."),
               Mensagens::Nao)
        == Mensagens::Sim;
}

Conhecido Salvo(const QString& caminho, const std::optional<Identidade>& copia, const Conhecido& antes)
{
    const std::optional<Identidade> agora = NoCaminho(caminho);
    if (agora && copia && copia->MesmoConteudo(*agora))
        return Conhece(caminho, agora, Origem::Programa);
    if (agora && antes.arquivo && antes.arquivo->MesmoConteudo(*agora))
        return Conhece(caminho, agora, antes.origem);
    return {std::nullopt, Origem::Programa};
}

} // namespace ArquivoConhecido
