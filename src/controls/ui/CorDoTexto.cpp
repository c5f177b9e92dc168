#include "controls/ui/CorDoTexto.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace {
const QColor Vermelho(255, 0, 0);

// Where the box's text is drawn.
template <typename W> W* texto(W* caixa)
{
    const auto* l = qobject_cast<const QComboBox*>(caixa);
    return l && l->lineEdit() ? l->lineEdit() : caixa;
}
} // namespace

void MarcaCaixa(QWidget* caixa, bool falhou)
{
    if (!caixa)
        return;
    QWidget* alvo = texto(caixa);
    QPalette p = alvo->palette();
    p.setColor(QPalette::Text, falhou ? Vermelho : QApplication::palette(alvo).color(QPalette::Text));
    alvo->setPalette(p);
}

bool CaixaMarcada(const QWidget* caixa)
{
    return caixa && texto(caixa)->palette().color(QPalette::Text) == Vermelho;
}
