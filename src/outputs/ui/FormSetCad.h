#pragma once
#include "platform/ui/Janelas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Choice of the CAD platform and its executable. OK installs the platform's start-up block and
// stores the choice in the settings file; every way out closes the window.
class FormSetCad : public QWidget, public Carregavel {
    Q_OBJECT
public:
    FormSetCad();

    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* Label2;
    QLineEdit* Text2;
    QToolButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

    // Shows it modeless, in front of the other windows.
    void Mostra();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // True when the block and the three keys were written.
    bool instala(int plataforma, const QString& exe);
};
