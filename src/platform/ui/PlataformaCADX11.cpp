#include "platform/ui/PlataformaCADX11.h"

#include "platform/AreaDeTrabalho.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
extern "C" {
#include <xdo.h>
}

#include <cstdlib>

namespace {

constexpr useconds_t EntreTeclas = 12000; // microseconds between keys
constexpr int EsperaFoco = 2000; // ms for the activated window to take the focus
constexpr int VigiaInicio = 30000; // ms for a started program to show its window

// A window may go away between two requests: its errors are ignored instead of ending the program.
class SemErrosX {
public:
    explicit SemErrosX(Display* d)
        : d(d)
        , anterior(XSetErrorHandler(ignora))
    {
    }
    ~SemErrosX()
    {
        XSync(d, False);
        XSetErrorHandler(anterior);
    }

private:
    static int ignora(Display*, XErrorEvent*) { return 0; }
    Display* d;
    XErrorHandler anterior;
};

Atom atomo(Display* d, const char* nome)
{
    return XInternAtom(d, nome, False);
}

// The first 32-bit value of a window property; false when absent.
bool propriedade(Display* d, Window w, const char* nome, Atom tipo, long& valor)
{
    Atom lido = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    const bool ok
        = XGetWindowProperty(d, w, atomo(d, nome), 0, 1, False, tipo, &lido, &formato, &n, &resto, &dados) == Success
        && dados && formato == 32 && n == 1;
    if (ok)
        valor = *reinterpret_cast<long*>(dados);
    if (dados)
        XFree(dados);
    return ok;
}

// An EWMH window manager is running: its check window exists and names itself.
bool comGerenciador(Display* d)
{
    long verificacao = 0, propria = 0;
    return propriedade(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, verificacao)
        && propriedade(d, Window(verificacao), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, propria)
        && propria == verificacao;
}

bool visivel(Display* d, Window w)
{
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

bool minimizada(Display* d, Window w)
{
    const Atom wmState = atomo(d, "WM_STATE");
    long estado = 0;
    return propriedade(d, w, "WM_STATE", wmState, estado) && estado == IconicState;
}

// The window itself or one of its descendants.
bool dentroDe(Display* d, Window janela, Window w)
{
    while (w != None && w != PointerRoot) {
        if (w == janela)
            return true;
        Window raiz = 0, pai = 0, *filhos = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d, w, &raiz, &pai, &filhos, &n))
            return false;
        if (filhos)
            XFree(filhos);
        if (pai == raiz)
            return false;
        w = pai;
    }
    return false;
}

} // namespace

PlataformaCADX11::PlataformaCADX11()
    : x(xdo_new(nullptr))
{
    if (x)
        x->quiet = 1;
}

PlataformaCADX11::~PlataformaCADX11()
{
    if (x)
        xdo_free(x);
}

bool PlataformaCADX11::AtivaPorTitulo(const QString& titulo)
{
    if (!x || titulo.isEmpty())
        return false;
    SemErrosX guarda(x->xdpy);
    const std::vector<AreaDeTrabalho::Janela> janelas = AreaDeTrabalho::Atual().JanelasDeTopo();
    for (const bool igual : {true, false})
        for (const AreaDeTrabalho::Janela& j : janelas) {
            const Window w = j.handle;
            if ((igual ? j.titulo == titulo : j.titulo.startsWith(titulo))
                && (visivel(x->xdpy, w) || minimizada(x->xdpy, w))) {
                ativa(w);
                return true;
            }
        }
    return false;
}

void PlataformaCADX11::Maximiza(quint64 janela)
{
    if (!x || janela == 0)
        return;
    Display* d = x->xdpy;
    SemErrosX guarda(d);
    const Window w = janela;
    const Atom estado = atomo(d, "_NET_WM_STATE");
    Atom maximizada[] = {atomo(d, "_NET_WM_STATE_MAXIMIZED_VERT"), atomo(d, "_NET_WM_STATE_MAXIMIZED_HORZ")};
    if (comGerenciador(d)) {
        XEvent e {};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = estado;
        e.xclient.format = 32;
        e.xclient.data.l[0] = 1; // _NET_WM_STATE_ADD
        e.xclient.data.l[1] = long(maximizada[0]);
        e.xclient.data.l[2] = long(maximizada[1]);
        e.xclient.data.l[3] = 1; // from an application
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    } else {
        // Nobody manages the windows: the state is set and the window covers its screen.
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, w, &a))
            return;
        XChangeProperty(d, w, estado, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(maximizada), 2);
        XMoveResizeWindow(d, w, 0, 0, WidthOfScreen(a.screen), HeightOfScreen(a.screen));
        xdo_map_window(x, w);
        XSync(d, False);
    }
    ativa(w);
}

void PlataformaCADX11::ativa(unsigned long janela)
{
    if (comGerenciador(x->xdpy)) {
        // The manager also brings a minimised window back.
        xdo_activate_window(x, janela);
    } else {
        xdo_raise_window(x, janela);
        xdo_focus_window(x, janela);
    }
    alvo = janela;
}

PlataformaCAD::Partida PlataformaCADX11::Inicia(const QString& caminho)
{
    const QFileInfo programa(caminho);
    if (!programa.isFile())
        return Partida::Inexistente;
    // The absolute path: a bare name would be looked up in PATH.
    qint64 pid = 0;
    if (!QProcess::startDetached(programa.absoluteFilePath(), {}, QString(), &pid))
        return Partida::Falhou;
    if (x) {
        iniciado = pid;
        desdeInicio.start();
        if (!vigia) {
            vigia = std::make_unique<QTimer>();
            vigia->setInterval(250);
            QObject::connect(vigia.get(), &QTimer::timeout, [this] { procuraIniciada(); });
        }
        vigia->start();
    }
    return Partida::Iniciada;
}

void PlataformaCADX11::procuraIniciada()
{
    SemErrosX guarda(x->xdpy);
    for (const AreaDeTrabalho::Janela& j : AreaDeTrabalho::Atual().JanelasDeTopo()) {
        if (xdo_get_pid_window(x, j.handle) == iniciado && visivel(x->xdpy, j.handle)) {
            vigia->stop();
            Maximiza(j.handle);
            return;
        }
    }
    if (desdeInicio.elapsed() > VigiaInicio)
        vigia->stop();
}

bool PlataformaCADX11::temFoco(unsigned long janela)
{
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        Window foco = None;
        xdo_get_focused_window(x, &foco);
        if (dentroDe(x->xdpy, janela, foco))
            return true;
        if (relogio.elapsed() > EsperaFoco)
            return false;
        QThread::msleep(20);
    }
}

bool PlataformaCADX11::Digita(const QString& palavra)
{
    if (!x || alvo == 0)
        return false;
    SemErrosX guarda(x->xdpy);
    // Keys go to whatever holds the focus: never to another program's window.
    if (!temFoco(alvo))
        return false;
    // Modifiers held and Caps Lock are lifted meanwhile, so the case comes out as written.
    const bool maiusculas = xdo_get_input_state(x) & LockMask;
    charcodemap_t* ativas = nullptr;
    int n = 0;
    xdo_get_active_modifiers(x, &ativas, &n);
    xdo_clear_active_modifiers(x, CURRENTWINDOW, ativas, n);
    xdo_enter_text_window(x, CURRENTWINDOW, palavra.toUtf8().constData(), EntreTeclas);
    xdo_send_keysequence_window(x, CURRENTWINDOW, "Return", EntreTeclas);
    xdo_set_active_modifiers(x, CURRENTWINDOW, ativas, n);
    std::free(ativas);
    // Restoring the held keys leaves Caps Lock off: the engineer's state comes back with one more press.
    if (maiusculas && !(xdo_get_input_state(x) & LockMask)) {
        xdo_send_keysequence_window_down(x, CURRENTWINDOW, "Caps_Lock", EntreTeclas);
        xdo_send_keysequence_window_up(x, CURRENTWINDOW, "Caps_Lock", EntreTeclas);
    }
    XSync(x->xdpy, False);
    return true;
}
