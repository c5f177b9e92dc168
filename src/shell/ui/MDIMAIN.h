#pragma once
#include "platform/ui/Janelas.h"

#include <QMainWindow>

class QMdiArea;

// The main window: the frame of the step windows.
class MDIMAIN : public QMainWindow, public Carregavel {
    Q_OBJECT
public:
    MDIMAIN();
    QMdiArea* Area() const { return area; }

private:
    QMdiArea* area;
};
