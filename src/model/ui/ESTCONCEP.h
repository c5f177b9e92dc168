#pragma once
#include "platform/ui/Janelas.h"

#include <QWidget>

// The concept window: the engineer picks one of the 36 concepts.
class ESTCONCEP : public QWidget, public Carregavel {
    Q_OBJECT
public:
    ESTCONCEP();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
};
