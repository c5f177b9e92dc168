#pragma once
#include <QString>

#include <optional>

// The bands of the load diagram above the self weight: the non-zero loads fill them from the bottom.
struct FaixasCargas {
    std::optional<QString> baixa, media, alta; // the label of a shown band; none for a hidden one
};
FaixasCargas DiagramaCargas(float j, float k, float L);
