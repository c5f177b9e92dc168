#pragma once
#include <QObject>
#include <QString>
#include <QStyledItemDelegate>

class QComboBox;
class QContextMenuEvent;
class QLineEdit;

// Routes the typed characters (Backspace included) of a line edit through NumberBox::NumeroKeyPress
// and its Delete key through NumberBox::TeclaDeleteNumerica. An empty mask leaves that key alone.
// Pasting (keys, context menu, middle button), dropping and what an input method commits go
// through the key mask as well.
class FiltroNumerico : public QObject {
    Q_OBJECT
public:
    FiltroNumerico(const QString& mascaraTecla, const QString& mascaraDelete, QObject* pai);

    static void Instala(QLineEdit* caixa, const QString& mascaraTecla, const QString& mascaraDelete);
    // An editable combo box: its line edit.
    static void Instala(QComboBox* caixa, const QString& mascaraTecla, const QString& mascaraDelete);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString mascaraTecla;
    QString mascaraDelete;

    // A typed character through the key mask; false when the box is to take the key itself.
    bool digita(QLineEdit* caixa, int tecla) const;
    bool cola(QLineEdit* caixa, const QString& texto) const;
    void menuDeContexto(QLineEdit* caixa, const QContextMenuEvent* e);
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
