#pragma once
#include "platform/ui/Janelas.h"

#include <QPixmap>
#include <QWidget>

class BotaoImagem;
class QComboBox;
class QFrame;
class QLabel;

// The concept window: the engineer picks one of the 36 concepts.
class ESTCONCEP : public QWidget, public Carregavel {
    Q_OBJECT
public:
    ESTCONCEP();

    // The concept description, written when a concept is applied.
    QString TS_TIPO_TEXTO;

    QComboBox* tsCONESTTIP1;
    QComboBox* tsCONESTTIP2;
    QComboBox* tsCONESTTIP3;
    QLabel* Image1;
    BotaoImagem* ButtonConcepToObrig;
    QFrame* Picture1[3];

    void tsSETEST();
    QPixmap PicEstru(int numero) const;
    // Applies the concept. Open's replay of a calculated project leaves the results window unbound: its calculation
    // closes the window that binding loads, and makes it anew.
    enum class Resultados { Liga, PeloCalculo };
    void ButtonConcepToObrigClick(Resultados resultados = Resultados::Liga);
    void ESTCONCEPMouseMove();
    // Steps through the ring of concepts: forward with any button but the right one.
    void Image1_MouseUp(Qt::MouseButton botao);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void Form_Unload() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    int numeroConcepcao() const;
    void mostraFigura();
    void tipoClick();
    void formaClick();
};
