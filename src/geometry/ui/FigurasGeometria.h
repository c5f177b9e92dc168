#pragma once
#include <QString>

// The plan and profile pictures of the concept in the geometry window.
void MostraFigurasGeometria(const QString& codigo, int degrausPatamar);

// The load diagram of the loads window: the factored floor finish, live load and variable actions.
void MostraDiagramaCargas(float j, float k, float L);
