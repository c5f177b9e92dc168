#include "arquivos/ArquivoConhecido.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/MotivosArquivo.h"
#include "platform/Mensagens.h"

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

} // namespace

std::optional<Identidade> NoCaminho(const QString& caminho)
{
    const ArquivoDestino::Destino destino(caminho);
    const struct stat* st = destino.Estado();
    return st ? std::optional(Identidade::De(*st)) : std::nullopt;
}

Conhecido Escolhido(const QString& caminho)
{
    const Conhecido c {NoCaminho(caminho), Origem::Escolha};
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
    if (antes && antes->Intacto(agora))
        return true;
    return Mensagens::Atual().Pergunta(Mensagens::Icone::Exclamacao, QStringLiteral("Salvar Projeto"),
               porque(alvo, st->st_uid, !antes || !antes->Mesmo(agora), conhecido.origem)
                   + QStringLiteral(" Deseja substituí-lo pelo projeto? O arquivo salvo fica com as permissões dele "
                                    "e, onde o sistema permite, com o dono e o grupo dele. Com Não, nada é gravado."))
        == Mensagens::Sim;
}

Conhecido Salvo(const QString& caminho, const std::optional<Identidade>& copia, const Conhecido& antes)
{
    const std::optional<Identidade> agora = NoCaminho(caminho);
    if (agora && copia && copia->MesmoConteudo(*agora))
        return {agora, Origem::Programa};
    if (agora && antes.arquivo && antes.arquivo->MesmoConteudo(*agora))
        return {agora, antes.origem};
    return {std::nullopt, Origem::Programa};
}

} // namespace ArquivoConhecido
