#pragma once
#include <QLabel>

// The small picture at the top-left corner of a floating CAD window that collapses the window to a
// stub and expands it again. Its tag holds the window's state word: "0" expanded, "1" collapsed.
class ImagemRecolhe : public QLabel {
    Q_OBJECT
public:
    // At left 60, top 45 twips of the window, 225 x 240 twips, with the window's caption as tooltip.
    ImagemRecolhe(QWidget* janela, const QString& dica);

    QString Tag;
    // The state word read as a number: anything but 0 is collapsed.
    bool Recolhida() const;
    // Caption, picture and state word of the state; the caption gets "... " before it when collapsed.
    void Define(bool recolhida, const QString& titulo);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
};
