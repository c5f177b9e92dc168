#pragma once
#include "platform/ui/Janelas.h"

#include <QPointer>
#include <QWidget>

class ImagemRecolhe;
class QToolButton;
class QWindow;

// The floating toolbox of drawing commands: a topmost tool window at the top-left corner of the screen,
// shown beside the CAD platform once a stair has been handed over. Unloaded with the results window.
class TOOLBAR : public QWidget, public Carregavel {
    Q_OBJECT
public:
    TOOLBAR();

    static const QString Titulo;
    // Client sizes, pixels: with the window manager's frame it is 4890 twips wide expanded, 465 collapsed,
    // and 50 pixels high.
    static constexpr int LarguraExpandida = 4800 / 15;
    static constexpr int LarguraRecolhida = 375 / 15;
    static constexpr int Altura = 375 / 15;

    ImagemRecolhe* Image2;
    QToolButton* Command2;
    QToolButton* Command3;
    QToolButton* Command4;
    QToolButton* Command7;
    QToolButton* Command12;
    QToolButton* Command5;
    QToolButton* Command6;

    // Shows it modeless, in front and active.
    void Mostra();
    // The commands that draw from the exchange file, on only while the outputs are and the file holds what the
    // windows show (a change since the detailing wrote it turns them off until the next detailing); the editor draws
    // what the engineer types and stays on.
    void HabilitaDesenhos(bool habilitados);
    // The drawings of a loaded toolbox judged again at once, after a change of what the exchange file holds that
    // leaves the outputs as they were (a position's number, the beams' width for drawing).
    static void JulgaDesenhos();

    void Form_Load() override;
    // Back to the top-left corner, topmost, at the expanded width whatever the state word says.
    void Form_Activate() override;
    void Image2_Click();
    // The reinforcement drawing editor, expanded.
    void Command5_Click();

protected:
    void closeEvent(QCloseEvent* evento) override;
    // What the windows show may have changed while the engineer was away: the drawings are judged again.
    void enterEvent(QEnterEvent* evento) override;

private:
    // The application's active window before the last change: none while another program was active.
    QPointer<QWindow> anterior;
    // The drawing command of a button: typed only while the exchange file holds what the windows show.
    void desenha(int comando);
};
