#include "arquivos/Gravacao.h"

#include <sys/stat.h>
#include <unistd.h>

namespace Gravacao {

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
        erro = QStringLiteral("Não foi possível dar as permissões ao arquivo novo.");
}

QString Pendente::Conclui()
{
    return erro.isEmpty() ? copia->ColocaNoLugar() : erro;
}

bool Pendente::OutraCopiaGravou() const
{
    struct stat st { };
    return copia && copia->Apareceu() && destino.Ve(destino.Nome(), st) && S_ISREG(st.st_mode) && st.st_nlink == 1
        && st.st_uid == geteuid();
}

QString Grava(const QString& caminho, const QByteArray& bytes)
{
    ArquivoDestino::Destino destino(caminho);
    Pendente g(destino, bytes);
    return g.Conclui();
}

} // namespace Gravacao
