#include "geometry/DiagramaCargas.h"

#include "controls/NumberBox.h"

FaixasCargas DiagramaCargas(float j, float k, float L)
{
    std::optional<QString> faixas[3];
    int proxima = 0;
    const std::pair<const char*, float> cargas[] = {{"j = ", j}, {"k = ", k}, {"L = ", L}};
    for (const auto& [prefixo, valor] : cargas)
        if (valor != 0)
            faixas[proxima++]
                = QString::fromLatin1(prefixo) + NumberBox::TextoDoNumero(valor) + QStringLiteral(" Kgf/m²");
    return {faixas[0], faixas[1], faixas[2]};
}
