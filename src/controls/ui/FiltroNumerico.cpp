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

// The text a key press types, empty when it types none. Ctrl and Ctrl+Shift make commands; with any other
// modifier the key types its text as the box would insert it, one character or more (a compose sequence,
// a typing tool, a character beyond the basic plane).
QString textoDaTecla(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers m = e->modifiers();
    if (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const QString t = e->text();
    return !t.isEmpty() && t[0].unicode() >= 32 && t[0].unicode() != 127 ? t : QString();
}

// A box's text, caret and selection.
struct Estado {
    QString texto;
    int cursor = 0;
    int inicio = 0;
    int tamanho = 0;
};

Estado estado(const QLineEdit* caixa)
{
    const int c = caixa->cursorPosition();
    return {caixa->text(), c, caixa->hasSelectedText() ? caixa->selectionStart() : c, caixa->selectionLength()};
}

void restaura(QLineEdit* caixa, const Estado& e)
{
    caixa->setText(e.texto);
    if (e.tamanho == 0)
        caixa->setCursorPosition(e.cursor);
    else if (e.cursor == e.inicio)
        caixa->setSelection(e.inicio + e.tamanho, -e.tamanho);
    else
        caixa->setSelection(e.inicio, e.tamanho);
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
    QLineEdit* texto = caixa->lineEdit();
    if (!texto)
        return;
    auto* filtro = new FiltroNumerico(mascaraTecla, mascaraDelete, texto);
    texto->installEventFilter(filtro);
    // The list keeps the focus and hands its line edit the typed keys past any filter of the line edit.
    caixa->installEventFilter(filtro);
}

// A text that comes in one piece (a key's, an input method's): a character is typed, more is pasted.
void FiltroNumerico::recebe(QLineEdit* caixa, const QString& texto) const
{
    if (texto.size() == 1)
        digita(caixa, texto[0].unicode());
    else if (!texto.isEmpty())
        cola(caixa, texto);
}

bool FiltroNumerico::cola(QLineEdit* caixa, const QString& texto) const
{
    CaixaLineEdit box(caixa);
    const int inicio = caixa->hasSelectedText() ? caixa->selectionStart() : caixa->cursorPosition();
    return NumberBox::ColaTextoNumerico(mascaraTecla, texto, box, inicio, int(caixa->selectedText().size()));
}

// The box's own menu: its Paste goes through the mask, its Cut and Delete by the rules of Delete.
void FiltroNumerico::menuDeContexto(QLineEdit* caixa, const QContextMenuEvent* e)
{
    QMenu* menu = caixa->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QLineEdit> alvo(caixa);
    // An entry is known by the box's slot it is wired to (by name in some Qt versions).
    auto desliga = [caixa](QAction* acao, void (QLineEdit::*slot)(), const char* nome) {
        return disconnect(acao, &QAction::triggered, caixa, slot) || disconnect(acao, SIGNAL(triggered()), caixa, nome);
    };
    for (QAction* acao : menu->actions()) {
        std::function<void(QLineEdit*)> faz;
        if (desliga(acao, &QLineEdit::paste, SLOT(paste())))
            faz = [this](QLineEdit* c) { cola(c, QGuiApplication::clipboard()->text()); };
        else if (desliga(acao, &QLineEdit::cut, SLOT(cut())))
            faz = [this](QLineEdit* c) { pelaCaixa(c, [](QLineEdit& ensaio) { ensaio.cut(); }); };
        // Delete has no public slot: it is known by its caption.
        else if (acao->text() == QLineEdit::tr("Delete") && disconnect(acao, &QAction::triggered, nullptr, nullptr))
            faz = [this](QLineEdit* c) { pelaCaixa(c, [](QLineEdit& ensaio) { ensaio.del(); }); };
        if (faz)
            connect(acao, &QAction::triggered, this, [alvo, faz] {
                if (alvo)
                    faz(alvo);
            });
    }
    menu->popup(e->globalPos());
}

const QString& FiltroNumerico::mascara() const
{
    return mascaraTecla.isEmpty() ? mascaraDelete : mascaraTecla;
}

void FiltroNumerico::apagaAtras(QLineEdit* caixa) const
{
    if (mascaraTecla.isEmpty() || !digita(caixa, NumberBox::TeclaBackspace))
        caixa->backspace();
}

void FiltroNumerico::apagaAFrente(QLineEdit* caixa) const
{
    CaixaLineEdit box(caixa);
    if (mascaraDelete.isEmpty()
        || NumberBox::TeclaDeleteNumerica(mascaraDelete, NumberBox::TeclaDelete, box, false) != 0)
        caixa->del();
}

// The change is tried on a copy of the box. What it removes goes as Backspace or Delete would remove it:
// one character beside the caret by their key rules, more as a selection. Any other change stays only
// when the text keeps the mask's form.
bool FiltroNumerico::pelaCaixa(QLineEdit* caixa, const std::function<void(QLineEdit&)>& mudanca) const
{
    const Estado antes = estado(caixa);
    QLineEdit ensaio;
    ensaio.setMaxLength(caixa->maxLength());
    restaura(&ensaio, antes);
    mudanca(ensaio);
    const QString depois = ensaio.text();
    if (depois == antes.texto)
        return false;
    const int inicio = ensaio.cursorPosition();
    const int n = int(antes.texto.size() - depois.size());
    if (n > 0 && antes.texto.left(inicio) + antes.texto.mid(inicio + n) == depois) {
        if (antes.tamanho == 0 && n == 1 && inicio == antes.cursor - 1) {
            apagaAtras(caixa);
        } else if (antes.tamanho == 0 && n == 1 && inicio == antes.cursor) {
            apagaAFrente(caixa);
        } else {
            CaixaLineEdit box(caixa);
            NumberBox::ApagaSelecaoNumerica(mascara(), box, inicio, n, false);
        }
    } else if (NumberBox::CabeNaMascara(mascara(), depois)) {
        caixa->setText(depois);
        caixa->setCursorPosition(inicio);
    }
    return true;
}

bool FiltroNumerico::tecla(QLineEdit* caixa, QKeyEvent* e)
{
    const bool apaga = e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace;
    if (apaga && caixa->hasSelectedText()) {
        // Whatever the modifiers, the selection goes as with Backspace; Shift+Delete cuts it.
        if (e->matches(QKeySequence::Cut))
            caixa->copy();
        CaixaLineEdit box(caixa);
        NumberBox::ApagaSelecaoNumerica(mascara(), box, caixa->selectionStart(), caixa->selectionLength(), false);
        return true;
    }
    if (e->key() == Qt::Key_Delete && !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        apagaAFrente(caixa);
        return true;
    }
    if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return !mascaraTecla.isEmpty() && digita(caixa, NumberBox::TeclaBackspace);
    if (const QString texto = textoDaTecla(e); !texto.isEmpty()) {
        if (mascaraTecla.isEmpty())
            return false;
        recebe(caixa, texto);
        return true;
    }
    // Without Ctrl, Alt or Meta what is left moves the caret or the focus: the box's own.
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // A command (a word or line delete, a cut): what the box would make of it.
    if (!pelaCaixa(caixa, [e](QLineEdit& ensaio) { static_cast<QObject&>(ensaio).event(e); }))
        return false;
    e->accept();
    return true;
}

bool FiltroNumerico::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (auto* lista = qobject_cast<QComboBox*>(objeto);
        lista && (evento->type() == QEvent::KeyPress || evento->type() == QEvent::InputMethod))
        caixa = lista->lineEdit();
    // A disabled box takes nothing: its menu and the middle button reach the filter past the box's own check.
    if (!caixa || !caixa->isEnabled())
        return false;
    // A box holds one number: a double-click takes it whole, and the mouse moved after it narrows nothing.
    switch (evento->type()) {
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton)
            break;
        // The box's own handling first: a click soon after it still selects all.
        static_cast<QObject*>(caixa)->event(evento);
        caixa->selectAll();
        duploClique = true;
        return true;
    case QEvent::MouseMove:
        if (duploClique)
            return true;
        break;
    case QEvent::MouseButtonRelease:
        duploClique = false;
        break;
    default:
        break;
    }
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
            recebe(caixa, static_cast<QInputMethodEvent*>(evento)->commitString());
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
    if (evento->type() != QEvent::KeyPress || caixa->isReadOnly() || mascara().isEmpty())
        return false;
    return tecla(caixa, static_cast<QKeyEvent*>(evento));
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
