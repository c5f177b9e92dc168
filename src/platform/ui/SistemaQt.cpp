#include "platform/ui/SistemaQt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool SistemaQt::AbreDocumento(const QString& caminho)
{
    // The desktop opener reports success as soon as it starts, so a missing file is caught here.
    if (!QFileInfo(caminho).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}
