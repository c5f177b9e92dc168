#pragma once
#include "platform/ui/Janelas.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The start-up notice: read the help first, or go on.
class frmSplash : public QDialog, public Carregavel {
    Q_OBJECT
public:
    frmSplash();
    // How the engineer left the notice: true after "Continuar..." or a help that could not be opened, false
    // otherwise.
    static inline bool MDIStartupPos = false;

    QPlainTextEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

    void Command1_Click();
    void Command2_Click();
};
