#include "platform/DiretorioPrograma.h"

#include <QCoreApplication>

namespace {
QString& definido()
{
    static QString pasta;
    return pasta;
}
} // namespace

QString DiretorioPrograma()
{
    return definido().isEmpty() ? QCoreApplication::applicationDirPath() : definido();
}

void DefineDiretorioPrograma(const QString& pasta)
{
    definido() = pasta;
}
