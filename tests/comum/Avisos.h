#pragma once
#include <QStringList>
#include <QtGlobal>

// The warnings Qt and the program write to the console, which a start, a calculation, a Save and the settings never
// write.
namespace Avisos {

// A warning or worse, past the offscreen platform's notes on what it cannot do (raise a window, grab the keyboard).
bool Conta(QtMsgType tipo, const QString& texto);

// For the whole run: every such warning fails the test running, and is still written.
void Instala();

} // namespace Avisos

// The warnings written while it lives, each handed on as before.
class AvisosGravados {
public:
    AvisosGravados();
    ~AvisosGravados();
    AvisosGravados(const AvisosGravados&) = delete;
    AvisosGravados& operator=(const AvisosGravados&) = delete;

    QStringList textos;
};
