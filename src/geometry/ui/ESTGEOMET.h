#pragma once
#include "platform/ui/Janelas.h"

#include <QWidget>

class QLineEdit;
class QRadioButton;

// The geometry window.
class ESTGEOMET : public QWidget, public Carregavel {
    Q_OBJECT
public:
    ESTGEOMET();
    QLineEdit* tsGEOLVT;
    QLineEdit* tsGEOH;
    QLineEdit* tsGEOEI;
    QLineEdit* tsGEOSL;
    QRadioButton* tsGEODEFDEG;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
};
