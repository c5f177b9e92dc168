#pragma once
#include "platform/ui/Janelas.h"

#include <QWidget>

// The concept pictures. Never shown.
class PicArt : public QWidget, public Carregavel {
public:
};
