#include "platform/ui/DialogoArquivoQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>

QString DialogoArquivoQt::Abre(const QString& titulo, const QString& filtro)
{
    // Qt's own dialog: the same look and the same Portuguese texts on every desktop.
    QFileDialog dialogo(QApplication::activeWindow(), titulo, QString(), filtro);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.resize(760, 460);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}

QString DialogoArquivoQt::Salva(const QString& titulo, const QString& inicial, const QString& filtro)
{
    QFileDialog dialogo(QApplication::activeWindow(), titulo, inicial, filtro);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    static const QRegularExpression extensao(QStringLiteral("\\*\\.(\\w+)"));
    dialogo.setDefaultSuffix(extensao.match(filtro).captured(1));
    dialogo.resize(760, 460);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}
