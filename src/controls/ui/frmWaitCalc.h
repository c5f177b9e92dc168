#pragma once
#include "platform/ui/Janelas.h"

#include <QWidget>

class QLabel;

// "Aguarde": shown while a calculation runs.
class frmWaitCalc : public QWidget, public Carregavel {
    Q_OBJECT
public:
    frmWaitCalc();

    QLabel* Label;
    QLabel* curImage;

    // Sets the text; the window and its picture follow its width.
    void DefineTexto(const QString& texto);
    void Label_Change();
};
