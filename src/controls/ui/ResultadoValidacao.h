#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

// What every check returns: code 0 when valid, else the message and the control to focus.
struct ResultadoValidacao {
    int Codigo = 0;
    QString Mensagem;
    QPointer<QWidget> Controle;
};
