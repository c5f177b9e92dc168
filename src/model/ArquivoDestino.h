#pragma once
#include <QString>

// The file a writer replaces, as the engineer keeps it.
namespace ArquivoDestino {

// A link is followed to the file it names, so that the link stays a link and the file it names is written.
QString Alvo(const QString& caminho);

// The file exists and is kept read-only: no write permission for anyone, or none for this user.
bool SomenteLeitura(const QString& caminho);

} // namespace ArquivoDestino
