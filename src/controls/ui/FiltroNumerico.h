#pragma once
#include <QObject>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

class QComboBox;
class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

// Routes the typed characters (Backspace included) of a line edit through NumberBox::NumeroKeyPress
// and its Delete key through NumberBox::TeclaDeleteNumerica. An empty mask leaves that key alone.
// Pasting (keys, context menu, middle button), dropping, a key that types more than one character
// and what an input method commits go through the key mask as well. Whatever else removes text
// (keypad Delete, cuts, word deletes, the context menu) goes by the rules of Backspace and Delete,
// and no other change leaves a text outside the mask. A double-click selects the whole number.
// A disabled box takes nothing.
class FiltroNumerico : public QObject {
    Q_OBJECT
public:
    FiltroNumerico(const QString& mascaraTecla, const QString& mascaraDelete, QObject* pai);

    static void Instala(QLineEdit* caixa, const QString& mascaraTecla, const QString& mascaraDelete);
    // An editable combo box: its line edit, with the keys and input-method text the list hands it.
    static void Instala(QComboBox* caixa, const QString& mascaraTecla, const QString& mascaraDelete);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString mascaraTecla;
    QString mascaraDelete;
    // Between a double-click and the release of its button: the mouse does not narrow the selection.
    bool duploClique = false;

    // The mask of what is removed: the key mask, else the Delete mask.
    const QString& mascara() const;
    // A typed character through the key mask; false when the box is to take the key itself.
    bool digita(QLineEdit* caixa, int tecla) const;
    bool cola(QLineEdit* caixa, const QString& texto) const;
    void recebe(QLineEdit* caixa, const QString& texto) const;
    void menuDeContexto(QLineEdit* caixa, const QContextMenuEvent* e);
    bool tecla(QLineEdit* caixa, QKeyEvent* e);
    void apagaAtras(QLineEdit* caixa) const;
    void apagaAFrente(QLineEdit* caixa) const;
    // Lets a copy of the box change itself and holds the result to the mask; false when the copy's
    // text did not change (the box is left to do the same itself).
    bool pelaCaixa(QLineEdit* caixa, const std::function<void(QLineEdit&)>& mudanca) const;
};

// The cell editors of a grid column, filtered as above.
class DelegadoNumerico : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegadoNumerico(const QString& mascaraTecla, const QString& mascaraDelete, QObject* pai);
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
    QString mascaraTecla;
    QString mascaraDelete;
};
