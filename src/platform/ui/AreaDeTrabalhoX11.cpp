#include "platform/ui/AreaDeTrabalhoX11.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// Qt's own connection when it runs on X, so our queries come after its requests.
Display* tela()
{
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->display();
    static Display* propria = XOpenDisplay(nullptr);
    return propria;
}

QString titulo(Display* d, Window w)
{
    Atom nomeNet = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom tipo = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    QString t;
    if (XGetWindowProperty(d, w, nomeNet, 0, 1024, False, utf8, &tipo, &formato, &n, &resto, &dados) == Success && dados
        && n > 0)
        t = QString::fromUtf8(reinterpret_cast<char*>(dados), int(n));
    if (dados)
        XFree(dados);
    if (!t.isEmpty())
        return t;
    char* nome = nullptr;
    if (XFetchName(d, w, &nome) && nome) {
        t = QString::fromLocal8Bit(nome);
        XFree(nome);
    }
    return t;
}

// A window manager puts each program's window inside a frame of its own: the title is on the client.
bool procuraTitulo(Display* d, Window w, int profundidade, AreaDeTrabalho::Janela& achada)
{
    QString t = titulo(d, w);
    if (!t.isEmpty()) {
        achada = {quint64(w), t};
        return true;
    }
    if (profundidade == 0)
        return false;
    Window raiz, pai, *filhos = nullptr;
    unsigned int n = 0;
    bool achou = false;
    if (XQueryTree(d, w, &raiz, &pai, &filhos, &n)) {
        for (unsigned int i = n; i-- > 0 && !achou;)
            achou = procuraTitulo(d, filhos[i], profundidade - 1, achada);
        if (filhos)
            XFree(filhos);
    }
    return achou;
}
} // namespace

std::vector<AreaDeTrabalho::Janela> AreaDeTrabalhoX11::JanelasDeTopo()
{
    std::vector<Janela> janelas;
    Display* d = tela();
    if (!d)
        return janelas;
    Window raiz, pai, *filhos = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &raiz, &pai, &filhos, &n))
        return janelas;
    // The tree lists the root's children bottom to top.
    for (unsigned int i = n; i-- > 0;) {
        Janela j {quint64(filhos[i]), QString()};
        procuraTitulo(d, filhos[i], 2, j);
        janelas.push_back(j);
    }
    if (filhos)
        XFree(filhos);
    return janelas;
}
