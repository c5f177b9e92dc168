#include "model/ArquivoConhecido.h"

#include "model/ArquivoDestino.h"
#include "model/MotivosArquivo.h"
#include "platform/Mensagens.h"

#include <sys/stat.h>

namespace ArquivoConhecido {
namespace {

std::function<void()> aoEscolher;

bool mesmoArquivo(const Identidade& a, const Identidade& b)
{
    return a.dispositivo == b.dispositivo && a.inode == b.inode;
}

bool igual(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The same file with the same bytes: a move changes only the status time.
bool mesmoConteudo(const Identidade& a, const Identidade& b)
{
    return mesmoArquivo(a, b) && a.tamanho == b.tamanho && igual(a.modificado, b.modificado);
}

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

Identidade De(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

std::optional<Identidade> NoCaminho(const QString& caminho)
{
    const ArquivoDestino::Destino destino(caminho);
    const struct stat* st = destino.Estado();
    return st ? std::optional(De(*st)) : std::nullopt;
}

Conhecido Escolhido(const QString& caminho)
{
    const Conhecido c {NoCaminho(caminho), Origem::Escolha};
    if (aoEscolher)
        aoEscolher();
    return c;
}

bool PodeSubstituir(const ArquivoDestino::Destino& alvo, const Conhecido& conhecido)
{
    const struct stat* st = alvo.Estado();
    if (!st)
        return true;
    const Identidade agora = De(*st);
    const std::optional<Identidade>& antes = conhecido.arquivo;
    if (antes && mesmoConteudo(*antes, agora) && igual(antes->alterado, agora.alterado))
        return true;
    return Mensagens::Atual().Pergunta(Mensagens::Icone::Exclamacao, QStringLiteral("Salvar Projeto"),
               porque(alvo, st->st_uid, !antes || !mesmoArquivo(*antes, agora), conhecido.origem)
                   + QStringLiteral(" Deseja substituí-lo pelo projeto? O arquivo salvo fica com as permissões dele "
                                    "e, onde o sistema permite, com o dono e o grupo dele. Com Não, nada é gravado."))
        == Mensagens::Sim;
}

Conhecido Salvo(const QString& caminho, const std::optional<Identidade>& copia)
{
    const std::optional<Identidade> agora = NoCaminho(caminho);
    if (!agora || !copia || !mesmoConteudo(*copia, *agora))
        return {std::nullopt, Origem::Programa};
    return {agora, Origem::Programa};
}

void AoEscolher(std::function<void()> passo)
{
    aoEscolher = std::move(passo);
}

} // namespace ArquivoConhecido
