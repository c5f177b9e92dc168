#include "outputs/ArquivoArmadura.h"

#include "controls/Util.h"

namespace ArquivoArmadura {

QStringList Linhas(const std::array<QString, 9>& textos)
{
    QStringList linhas;
    for (const QString& texto : textos) {
        QString linha = Util::SubstituiMid(texto, QStringLiteral(","), QStringLiteral("."), Util::PrimeiraOcorrencia);
        qsizetype brancos = 0;
        while (brancos < linha.size() && linha[brancos] == u' ')
            ++brancos;
        linhas << linha.mid(brancos);
    }
    return linhas;
}

} // namespace ArquivoArmadura
