#include "platform/ui/Traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Traducoes {

bool Instala()
{
    static QTranslator qt;
    if (!qt.isEmpty())
        return true;
    return qt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&qt);
}

} // namespace Traducoes
