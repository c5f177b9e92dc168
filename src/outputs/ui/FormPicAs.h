#pragma once
#include "controls/TaskBar_Module.h"
#include "platform/ui/Janelas.h"

#include <QWidget>

// Reinforcement pictures and the hidden list of the desktop's windows. Never shown.
class FormPicAs : public QWidget, public Carregavel {
public:
    ListaMemoria TaskList;
};
