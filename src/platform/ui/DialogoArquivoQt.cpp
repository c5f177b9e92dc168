#include "platform/ui/DialogoArquivoQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>

namespace {

// A project file is no sound file, whatever the system's type list says of ".dts".
class Tipos : public QFileIconProvider {
public:
    QString type(const QFileInfo& arquivo) const override
    {
        if (arquivo.isFile() && arquivo.suffix().compare(QLatin1String("dts"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Projeto do Tessarindo");
        return QFileIconProvider::type(arquivo);
    }
};

// Qt's own dialog: the same look and the same Portuguese texts on every desktop.
void prepara(QFileDialog& dialogo)
{
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    static Tipos tipos;
    dialogo.setIconProvider(&tipos);
    dialogo.resize(760, 460);
    // Size, type and date as wide as they read; the name takes the rest.
    if (auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* colunas = lista->header();
        colunas->setStretchLastSection(false);
        colunas->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < colunas->count(); ++c)
            colunas->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
}

QString escolhido(QFileDialog& dialogo)
{
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}

} // namespace

QString DialogoArquivoQt::Abre(const QString& titulo, const QString& inicial, const QString& filtro)
{
    QFileDialog dialogo(QApplication::activeWindow(), titulo, inicial, filtro);
    prepara(dialogo);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    return escolhido(dialogo);
}

QString DialogoArquivoQt::Salva(const QString& titulo, const QString& inicial, const QString& filtro)
{
    QFileDialog dialogo(QApplication::activeWindow(), titulo, inicial, filtro);
    prepara(dialogo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    static const QRegularExpression extensao(QStringLiteral("\\*\\.(\\w+)"));
    dialogo.setDefaultSuffix(extensao.match(filtro).captured(1));
    return escolhido(dialogo);
}
