#pragma once
#include "settings/TS_Cfg.h"

#include <QHash>
#include <QString>

// The settings window as the settings routines see it: texts and list indices by box name.
struct Formulario : TS_Cfg::FormularioCfg {
    QHash<QString, QString> textos;
    QHash<QString, int> indices;
    QString Texto(const QString& c) const override { return textos.value(c); }
    void DefineTexto(const QString& c, const QString& t) override { textos[c] = t; }
    int Indice(const QString& c) const override { return indices.value(c, -1); }
    void DefineIndice(const QString& c, int i) override { indices[c] = i; }
};
