#pragma once
#include <QByteArray>

#include <sys/types.h>

using Display = struct _XDisplay;

// An X server of the tests' own (Xvfb) on a display number it finds free, ended with the object.
class ServidorX {
public:
    ServidorX();
    ~ServidorX();
    ServidorX(const ServidorX&) = delete;
    ServidorX& operator=(const ServidorX&) = delete;

    // The environment variable naming the display of the tests' own server, which the programs they start keep.
    static constexpr const char* DosTestes = "TESTES_X11_SERVIDOR";

    // Its display (":12"); empty when the server did not start.
    const QByteArray& Tela() const { return tela; }

private:
    pid_t pid = -1;
    QByteArray tela;
};

// Whether a window manager runs on the display: the mark it leaves on the root window.
bool ComGerenciador(Display* tela);
