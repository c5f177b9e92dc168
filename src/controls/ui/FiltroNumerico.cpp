#include "controls/ui/FiltroNumerico.h"

#include "controls/NumberBox.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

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

bool FiltroNumerico::cola(QLineEdit* caixa, const QString& texto) const
{
    CaixaLineEdit box(caixa);
    const int inicio = caixa->hasSelectedText() ? caixa->selectionStart() : caixa->cursorPosition();
    return NumberBox::ColaTextoNumerico(mascaraTecla, texto, box, inicio, int(caixa->selectedText().size()));
}

// The box's own menu, its Paste going through the mask.
void FiltroNumerico::menuDeContexto(QLineEdit* caixa, const QContextMenuEvent* e)
{
    QMenu* menu = caixa->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The paste entry is the one wired to the box's paste (by name in some Qt versions).
    for (QAction* acao : menu->actions())
        if (disconnect(acao, &QAction::triggered, caixa, &QLineEdit::paste)
            || disconnect(acao, SIGNAL(triggered()), caixa, SLOT(paste())))
            connect(acao, &QAction::triggered, this, [this, caixa = QPointer<QLineEdit>(caixa)] {
                if (caixa)
                    cola(caixa, QGuiApplication::clipboard()->text());
            });
    menu->popup(e->globalPos());
}

bool FiltroNumerico::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (!caixa)
        return false;
    // Whatever is pasted or dropped passes the same mask as typed keys.
    if (!mascaraTecla.isEmpty() && !caixa->isReadOnly()) {
        switch (evento->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste)) {
                cola(caixa, QGuiApplication::clipboard()->text());
                return true;
            }
            break;
        case QEvent::ContextMenu:
            menuDeContexto(caixa, static_cast<QContextMenuEvent*>(evento));
            return true;
        case QEvent::InputMethod: {
            // An input method commits its text in one piece: a character is typed, more is pasted.
            const QString texto = static_cast<QInputMethodEvent*>(evento)->commitString();
            if (texto.size() == 1)
                digita(caixa, texto[0].unicode());
            else if (!texto.isEmpty())
                cola(caixa, texto);
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(evento);
            caixa->deselect();
            caixa->setCursorPosition(caixa->cursorPositionAt(e->position().toPoint()));
            // Taken as a copy: the source keeps its text.
            e->setDropAction(Qt::CopyAction);
            e->setAccepted(e->mimeData()->hasText() && cola(caixa, e->mimeData()->text()));
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection of the X11 clipboard.
            auto* e = static_cast<QMouseEvent*>(evento);
            if (e->button() != Qt::MiddleButton)
                break;
            if (evento->type() == QEvent::MouseButtonRelease && QGuiApplication::clipboard()->supportsSelection()) {
                caixa->deselect();
                caixa->setCursorPosition(caixa->cursorPositionAt(e->position().toPoint()));
                cola(caixa, QGuiApplication::clipboard()->text(QClipboard::Selection));
            }
            return true;
        }
        default:
            break;
        }
    }
    // A read-only box keeps its text: the box itself ignores what is typed.
    if (evento->type() != QEvent::KeyPress || caixa->isReadOnly())
        return false;
    auto* e = static_cast<QKeyEvent*>(evento);
    CaixaLineEdit box(caixa);

    if (e->key() == Qt::Key_Delete) {
        if (e->modifiers() != Qt::NoModifier)
            return false;
        // A selection goes as with Backspace, whether or not the box filters Delete.
        const QString& mascara = mascaraTecla.isEmpty() ? mascaraDelete : mascaraTecla;
        if (caixa->hasSelectedText() && !mascara.isEmpty()) {
            NumberBox::ApagaSelecaoNumerica(
                mascara, box, caixa->selectionStart(), int(caixa->selectedText().size()), false);
            return true;
        }
        if (mascaraDelete.isEmpty())
            return false;
        return NumberBox::TeclaDeleteNumerica(mascaraDelete, NumberBox::TeclaDelete, box, false) == 0;
    }
    const int tecla = codigoDaTecla(e);
    if (tecla == 0 || mascaraTecla.isEmpty())
        return false;
    return digita(caixa, tecla);
}

bool FiltroNumerico::digita(QLineEdit* caixa, int tecla) const
{
    CaixaLineEdit box(caixa);
    if (caixa->hasSelectedText()) {
        // Any other key is swallowed, as without a selection.
        NumberBox::DigitaSobreSelecao(
            mascaraTecla, tecla, box, caixa->selectionStart(), int(caixa->selectedText().size()));
        return true;
    }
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
