#pragma once
#include "controls/NumberBox.h"

#include <QString>

// A number box held in memory: its text and cursor, nothing drawn.
struct CaixaMemoria : CaixaNumerica {
    QString t;
    int c = 0;
    QString Texto() const override { return t; }
    void DefineTexto(const QString& s) override { t = s; }
    int Cursor() const override { return c; }
    void DefineCursor(int p) override { c = qMin(p, int(t.size())); }
};
