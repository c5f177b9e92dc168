#pragma once
#include "platform/ui/Janelas.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class BotaoImagem;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// The main window: menus, the step toolbar and the frame of the child windows.
class MDIMAIN : public QMainWindow, public Carregavel {
    Q_OBJECT
public:
    MDIMAIN();

    // The fixed size of every step window, in twips: the concept window's outer size.
    float PRUM_ALTURAFORM = 0;
    float PRUM_LARGURAFORM = 0;

    QWidget* pictoolbarmdi;
    BotaoImagem* buttontoolnew;
    BotaoImagem* buttontoolopen;
    BotaoImagem* buttontoolsave;
    BotaoImagem* buttontoolcalc;
    BotaoImagem* buttontoolcfg;
    BotaoImagem* buttontoolleg;
    BotaoImagem* buttontoolprint;
    BotaoImagem* buttontoolcadexe;
    BotaoImagem* buttontoolconcept;
    BotaoImagem* buttontoolgeo;
    BotaoImagem* buttontoolcarg;
    BotaoImagem* buttontoolres;
    BotaoImagem* buttontoolhelp;

    QAction* NEWPRJ;
    QAction* OPENPRJ;
    QAction* SAVEPRJ;
    QAction* SAVEASPRJ;
    QAction* PRINTPRJ;
    QAction* PRINTCFG;
    QAction* L3;
    QAction* LASTPRJ[4];
    QAction* FINDCAD;
    QAction* CALCCFG;
    QAction* CALC;
    QAction* DETAIL;
    QAction* WindowCascade;
    QAction* HELPINDEX;
    QAction* HELPABOUT;

    QMdiArea* Area() const { return area; }

    // Child windows: each lives in a frame of the main window's area, a step window at the fixed child size.
    void AdicionaFilha(QWidget* janela, bool passo = true);
    // Shows the child, in front and active.
    void MostraFilha(QWidget* janela);
    // A shown child comes to the front; a hidden one stays hidden.
    void TrazAFrente(QWidget* janela);
    void OcultaFilha(QWidget* janela);
    // Whether the child is shown (its own flag, whatever the main window does).
    bool FilhaMostrada(const QWidget* janela) const;
    // The window of the active child; none when no child is active.
    QWidget* FilhaAtiva() const;
    void ChildResize(QWidget* janela);

    void pictoolbarmdiMouseMove();
    void MDIForm_MouseMove();
    void buttontoolnewClick();
    void buttontoolcalcClick();
    void buttontoolcfgClick();
    void buttontoolconceptClick();
    void buttontoolgeoClick();
    void buttontoolcargClick();
    void buttontoolhelpClick();
    void buttontoolcadexeclick();
    // The quantity captions of the results window of the code (codes ending in 20).
    void CalcConsumo(const QString& codigo);

    void Form_Load() override;
    void Form_Unload() override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QMdiArea* area;
    QMenu* janelas;
    int ativacoes = 0;
    QPointer<QWidget> ativa; // the last child that was active

    BotaoImagem* botaoDaBarra(const char* nome, int esquerda, const char* dica);
    // The click of a toolbar button acts when its word passes the button's test.
    void aoClicar(BotaoImagem* botao, bool soArmado, std::function<void()> acao);
    void montaMenus();
    // New from the toolbar or the menu: once the open project may be closed.
    void novo();
    void listaJanelas();
    void cascata();
    void configuraImpressora();
    void mostraResultados();
    QMdiSubWindow* moldura(const QWidget* janela) const;
};
