#pragma once
#include <QString>

// Small text, file-name and timing utilities, and opening a document with its program.
namespace Util {

constexpr int PrimeiraOcorrencia = 0;
constexpr int TodasOcorrencias = -1;

// False, after the message, when the document could not be opened.
bool AbreDocumento(const QString& caminho);
QString SubstituiMid(QString texto, const QString& procurado, const QString& substituto, int modo);
QString NomeArquivo(const QString& caminho);
void Espera(int segundos);
QString TrocaTexto(const QString& novo, const QString& procurado, const QString& texto, bool todas, bool exato);
QString SimboloDecimal();

} // namespace Util
