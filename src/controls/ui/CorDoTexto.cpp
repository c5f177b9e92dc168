#include "controls/ui/CorDoTexto.h"

#include <QApplication>
#include <QWidget>

namespace {
const QColor Vermelho(255, 0, 0);
}

void MarcaCaixa(QWidget* caixa, bool falhou)
{
    if (!caixa)
        return;
    QPalette p = caixa->palette();
    p.setColor(QPalette::Text, falhou ? Vermelho : QApplication::palette(caixa).color(QPalette::Text));
    caixa->setPalette(p);
}

bool CaixaMarcada(const QWidget* caixa)
{
    return caixa && caixa->palette().color(QPalette::Text) == Vermelho;
}
