#pragma once
#include "platform/ui/Janelas.h"

#include <QWidget>

class QLineEdit;

// The geometry window.
class ESTGEOMET : public QWidget, public Carregavel {
    Q_OBJECT
public:
    ESTGEOMET();
    QLineEdit* tsGEOH;
    QLineEdit* tsGEOEI;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
};
