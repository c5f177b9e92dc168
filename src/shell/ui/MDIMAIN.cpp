#include "shell/ui/MDIMAIN.h"

#include <QMdiArea>

MDIMAIN::MDIMAIN()
    : area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIMAIN"));
    setWindowTitle(QStringLiteral("Tessarindo - Software para Projeto de Escadas em Concreto Armado"));
    setCentralWidget(area);
    resize(1000, 700);
}
