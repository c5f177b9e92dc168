#include "platform/ui/Aparencia.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QWidget>

#include <utility>

namespace {

class IconesGuardados : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // An icon asked for without an option is the same for every widget of one direction.
    QIcon standardIcon(StandardPixmap figura, const QStyleOption* opcao, const QWidget* w) const override
    {
        if (opcao)
            return QProxyStyle::standardIcon(figura, opcao, w);
        const std::pair chave {int(figura), w ? w->layoutDirection() : QGuiApplication::layoutDirection()};
        const auto lido = lidos.constFind(chave);
        if (lido != lidos.constEnd())
            return *lido;
        return *lidos.insert(chave, QProxyStyle::standardIcon(figura, opcao, w));
    }

private:
    mutable QHash<std::pair<int, Qt::LayoutDirection>, QIcon> lidos;
};

} // namespace

namespace Aparencia {

void Instala()
{
    QApplication::setStyle(new IconesGuardados(QApplication::style()->name()));
}

} // namespace Aparencia
