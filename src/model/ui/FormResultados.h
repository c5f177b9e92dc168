#pragma once
#include <QString>

class JanelaResultados;

// The results window of a concept code, loaded hidden when needed; none for a code without a scheme.
JanelaResultados* FormResultados(const QString& codigo);
// The same, only when already loaded.
JanelaResultados* FormResultadosCarregada(const QString& codigo);
