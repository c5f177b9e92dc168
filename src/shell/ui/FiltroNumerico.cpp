#include "shell/ui/FiltroNumerico.h"

#include "shell/NumberBox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
class CaixaLineEdit : public CaixaNumerica {
public:
    explicit CaixaLineEdit(QLineEdit* caixa)
        : caixa(caixa)
    {
    }
    QString Texto() const override { return caixa->text(); }
    void DefineTexto(const QString& texto) override { caixa->setText(texto); }
    int Cursor() const override { return caixa->cursorPosition(); }
    void DefineCursor(int posicao) override { caixa->setCursorPosition(qMin(posicao, int(caixa->text().size()))); }

private:
    QLineEdit* caixa;
};

// The character code a key press hands to the filter; 0 when it is not a typed character.
int codigoDaTecla(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace)
        return NumberBox::TeclaBackspace;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const QString t = e->text();
    return t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() != 127 ? t[0].unicode() : 0;
}
} // namespace

FiltroNumerico::FiltroNumerico(const QString& mascaraTecla, const QString& mascaraDelete, QObject* pai)
    : QObject(pai)
    , mascaraTecla(mascaraTecla)
    , mascaraDelete(mascaraDelete)
{
}

void FiltroNumerico::Instala(QLineEdit* caixa, const QString& mascaraTecla, const QString& mascaraDelete)
{
    caixa->installEventFilter(new FiltroNumerico(mascaraTecla, mascaraDelete, caixa));
}

void FiltroNumerico::Instala(QComboBox* caixa, const QString& mascaraTecla, const QString& mascaraDelete)
{
    if (caixa->lineEdit())
        Instala(caixa->lineEdit(), mascaraTecla, mascaraDelete);
}

bool FiltroNumerico::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (!caixa || evento->type() != QEvent::KeyPress)
        return false;
    auto* e = static_cast<QKeyEvent*>(evento);
    CaixaLineEdit box(caixa);

    if (e->key() == Qt::Key_Delete) {
        if (mascaraDelete.isEmpty() || e->modifiers() != Qt::NoModifier)
            return false;
        return NumberBox::TeclaDeleteNumerica(mascaraDelete, NumberBox::TeclaDelete, box, false) == 0;
    }
    int tecla = codigoDaTecla(e);
    if (tecla == 0 || mascaraTecla.isEmpty())
        return false;
    NumberBox::NumeroKeyPress(mascaraTecla, tecla, box);
    if (tecla == 0)
        return true;
    if (tecla == NumberBox::TeclaBackspace)
        return false;
    // The character handed on may differ from the one typed (a separator becomes the locale's).
    caixa->insert(QString(QChar(tecla)));
    return true;
}

DelegadoNumerico::DelegadoNumerico(const QString& mascaraTecla, const QString& mascaraDelete, QObject* pai)
    : QStyledItemDelegate(pai)
    , mascaraTecla(mascaraTecla)
    , mascaraDelete(mascaraDelete)
{
}

QWidget* DelegadoNumerico::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // A line edit whatever the cell holds: numbers are typed as text.
    auto* caixa = new QLineEdit(pai);
    caixa->setFrame(false);
    FiltroNumerico::Instala(caixa, mascaraTecla, mascaraDelete);
    return caixa;
}
