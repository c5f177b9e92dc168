#pragma once
#include "platform/ui/Janelas.h"

#include <QWidget>

// The geometry pictures. Never shown.
class FormPicture : public QWidget, public Carregavel {
public:
};
