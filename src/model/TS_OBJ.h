#pragma once
#include <QString>

// Rules derived from the concept code, and the state shared by the workflow.
namespace TS_OBJ {

// True when the complementary data give the plan lengths of the flights, false for step data.
extern bool DefineGeometria;

// The flights of a concept code (the results rows for adjacent flights); 0 for no concept.
qint16 NumeroLances(const QString& codigo);
qint16 NumeroValoresReaMom(const QString& codigo, qint16 linha);
qint16 NumeroIdsReaMom(const QString& codigo, qint16 linha);
qint16 NumeroPosicoesArmadura(const QString& codigo, qint16 linha);
// The name of the results window of the code ("ESTx20"); empty when the code has no scheme.
QString NomeFormResultados(const QString& codigo);

} // namespace TS_OBJ
