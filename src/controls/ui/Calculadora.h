#pragma once
#include "platform/ui/Janelas.h"

#include <QWidget>

class MaquinaCalculadora;
class QLabel;
class QLineEdit;
class QPushButton;

// The desk calculator: a small tool window kept above the other windows.
class Calculadora : public QWidget, public Carregavel {
    Q_OBJECT
public:
    Calculadora();

    QLabel* Readout;
    QPushButton* Number[10];
    QPushButton* Operator[5];
    QPushButton* Cancel;
    QPushButton* CancelEntry;
    QPushButton* Decimal;
    QPushButton* Percent;
    // Holds the keyboard focus; what it accumulates is never read.
    QLineEdit* Text1;

    // Shows it modeless, or brings it forward with its state intact.
    void Mostra();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_c();
    void Key_Press_Geral(qint16& KeyAscii);
    void Cancel_Click();
    void CancelEntry_Click();
    void Decimal_Click();
    void Number_Click(int Index);
    void Operator_Click(int Index);
    void Percent_Click();

    // One calculator state for the program: it outlives the window.
    static MaquinaCalculadora& Maquina();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void mostraVisor();
};
