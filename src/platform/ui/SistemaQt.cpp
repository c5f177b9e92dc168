#include "platform/ui/SistemaQt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
void Cala(QtMsgType, const QMessageLogContext&, const QString&) { }
} // namespace

bool SistemaQt::AbreDocumento(const QString& caminho)
{
    // The desktop opener reports success as soon as it starts, so a missing file is caught here.
    if (!QFileInfo(caminho).isFile())
        return false;
    // Qt writes to the console when no program opens the file; the caller tells the engineer in a message.
    const QtMessageHandler anterior = qInstallMessageHandler(Cala);
    const bool aberto = QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
    qInstallMessageHandler(anterior);
    return aberto;
}
