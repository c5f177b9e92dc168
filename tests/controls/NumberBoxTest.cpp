#include "controls/NumberBox.h"

#include "comum/Ambiente.h"
#include "comum/CaixaMemoria.h"
#include "controls/ui/FiltroNumerico.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <limits>

namespace {

const QLocale Locales[] = {LocaleVirgula(), LocalePonto()};

// A box written as "12|,34": the bar is the caret; "," stands for the locale separator.
struct Caixa {
    QString texto;
    int cursor;
};

Caixa le(QString s, QChar sep)
{
    int c = int(s.indexOf(u'|'));
    s.remove(c, 1);
    s.replace(u',', sep);
    return {s, c};
}

QString escreve(const QLineEdit& caixa)
{
    return caixa.text().insert(caixa.cursorPosition(), u'|');
}

constexpr char BS = '\b';
constexpr char DEL = 0x7f;
// The other keys that change the text: keypad Delete, the word deletes, cut, undo and redo.
constexpr char DEL_NUMERICO = 0x19;
constexpr char PALAVRA_ATRAS = 0x17;
constexpr char PALAVRA_FRENTE = 0x18;
constexpr char RECORTA = 0x1a;
constexpr char DESFAZ = 0x1b;
constexpr char REFAZ = 0x1c;
// A digit with Alt held, which a box would insert as typed.
constexpr char ALT_DIGITO = 0x1d;

void digita(QLineEdit& caixa, char tecla)
{
    if (tecla == BS)
        QTest::keyClick(&caixa, Qt::Key_Backspace);
    else if (tecla == DEL)
        QTest::keyClick(&caixa, Qt::Key_Delete);
    else if (tecla == DEL_NUMERICO)
        QTest::keyClick(&caixa, Qt::Key_Delete, Qt::KeypadModifier);
    else if (tecla == PALAVRA_ATRAS)
        QTest::keyClick(&caixa, Qt::Key_Backspace, Qt::ControlModifier);
    else if (tecla == PALAVRA_FRENTE)
        QTest::keyClick(&caixa, Qt::Key_Delete, Qt::ControlModifier);
    else if (tecla == RECORTA)
        QTest::keyClick(&caixa, Qt::Key_X, Qt::ControlModifier);
    else if (tecla == DESFAZ)
        QTest::keyClick(&caixa, Qt::Key_Z, Qt::ControlModifier);
    else if (tecla == REFAZ)
        QTest::keyClick(&caixa, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    else if (tecla == ALT_DIGITO)
        QTest::keyClick(&caixa, '7', Qt::AltModifier);
    else
        QTest::keyClick(&caixa, tecla);
}

struct CasoTecla {
    const char* mascara;
    const char* antes;
    char tecla;
    const char* depois;
};

const CasoTecla CasosTecla[] = {
    {"99,99", "|", '5', "5|"},
    {"99,99", "5|", '.', "5,|"},
    {"99,99", "|", '.', "0,|"},
    {"99,99", "|", ',', "0,|"},
    {"99,99", "12|", '3', "12,3|"},
    {"99,99", "12,34|", '5', "12,34|"},
    {"99,99", "|12,34", '5', "5|1,23"},
    {"99,99", "12|,34", '5', "12,5|3"},
    {"99,99", "|12,3", ',', "12,|3"},
    {"99,99", "1|2,3", '.', "12,|3"},
    {"99,99", "12,3|", ',', "12,|3"},
    {"9,99", "1|", '2', "1,2|"},
    {"99,99", "0|", '7', "7|"},
    {"9,99", "0|", '5', "0,5|"},
    {"99", "1|", ',', "1|"},
    {"99", "1|", '.', "1|"},
    // Alt held: the digit is typed all the same, by the same rules.
    {"99,99", "12|", ALT_DIGITO, "12,7|"},
    {"99,99", "0|", ALT_DIGITO, "7|"},
    {"99", "15|", ALT_DIGITO, "15|"},
    // Backspace
    {"99,99", "12,|34", BS, "1|,34"},
    {"99,99", "5|,25", BS, "0|,25"},
    {"99,99", "12,5|", BS, "12|"},
    {"99,99", "5|", BS, "|"},
    {"99,99", "1,|2", BS, "1|2"},
    {"9,99", "1,|2", BS, "0|,2"},
    {"9,99", ",|55", BS, ",|55"},
    {"99,99", "|5,2", BS, "|5,2"},
    // Delete
    {"99,99", "12|,34", DEL, "12,|4"},
    {"99,99", "|5,25", DEL, "0,|25"},
    {"99,99", "12,|5", DEL, "12|"},
    {"99,99", "0,|5", DEL, "|"},
    {"99,99", "|12,34", DEL, "|2,34"},
};

TEST(NumberBox, TeclasNumaCaixaReal_VirgulaEPonto)
{
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        const QChar sep = locale.decimalPoint()[0];
        for (const CasoTecla& caso : CasosTecla) {
            SCOPED_TRACE(QStringLiteral("locale %1, máscara %2, [%3], tecla %4")
                             .arg(locale.name(), caso.mascara, caso.antes)
                             .arg(int(caso.tecla))
                             .toStdString());
            QLineEdit caixa;
            FiltroNumerico::Instala(&caixa, caso.mascara, caso.mascara);
            const Caixa antes = le(caso.antes, sep);
            caixa.setText(antes.texto);
            caixa.setCursorPosition(antes.cursor);
            digita(caixa, caso.tecla);
            Caixa depois = le(caso.depois, sep);
            EXPECT_EQ(escreve(caixa).toStdString(), depois.texto.insert(depois.cursor, u'|').toStdString());
        }
    }
}

// A box written as "1[2,3]4": the brackets hold the selection, when it has one.
void selecionado(QLineEdit& caixa, QString s, QChar sep)
{
    const qsizetype inicio = s.indexOf(u'[');
    const qsizetype fim = s.indexOf(u']') - 1;
    s.remove(u'[').remove(u']').replace(u',', sep);
    caixa.setText(s);
    if (inicio >= 0)
        caixa.setSelection(int(inicio), int(fim - inicio));
}

TEST(NumberBox, TeclaSobreSelecaoSubstituiASelecaoAntesDaMascara)
{
    struct Caso {
        const char* mascara;
        const char* antes;
        const char* teclas; // '\b' Backspace, 0x7f Delete
        const char* depois; // with the caret; without it, the text unchanged and still selected
    };
    const Caso casos[] = {
        {"99,99", "[2,24]", "3.16", "3,16|"},
        {"999", "[150]", "42", "42|"},
        {"99,99", "1[2],34", "5", "15|,34"},
        {"99,99", "[12],34", "7", "7|,34"},
        {"99,99", "12,[34]", "5", "12,5|"},
        {"99,99", "1[2,3]4", "5", "15|,4"}, // the parts joined fit: the separator goes with the selection
        {"9,99", "1[,]23", "5", "1,5|2"}, // joined they would not: it stays
        {"99", "1[0]", "5", "15|"},
        {"99", "[1]0", "5", "5|0"}, // the zero left is a digit of the number, not an empty box
        {"99,99", "[12,34]", ",", "0,|"},
        {"99,99", "[12],34", ",", "0,|34"},
        {"99", "[15]", ",", "15"},
        {"99,99", "[12],34", "a", "12,34"},
        {"99,99", "[12,34]", "\b", "|"},
        {"99,99", "1[2,3]4", "\b", "1|4"},
        {"99,99", "12[,]34", "\b", "12|,34"},
        {"99,99", "[12],34", "\b", "0|,34"},
        {"99,99", "12,[34]", "\b", "12|"},
        {"9,99", "[1],5", "\x7f", "0|,5"},
        {"999", "[150]", "\x7f", "|"},
        {"9,99", "[0,5]", "\x7f", "|"},
    };
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        const QChar sep = locale.decimalPoint()[0];
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("locale %1, máscara %2, %3, teclas %4")
                             .arg(locale.name(), c.mascara, c.antes, QString::fromLatin1(c.teclas).toHtmlEscaped())
                             .toStdString());
            QLineEdit caixa;
            FiltroNumerico::Instala(&caixa, c.mascara, c.mascara);
            selecionado(caixa, QString::fromLatin1(c.antes), sep);
            const QString antes = caixa.selectedText();
            for (const char* t = c.teclas; *t; ++t)
                digita(caixa, *t);
            QString depois = QString::fromLatin1(c.depois).replace(u',', sep);
            if (depois.contains(u'|')) {
                EXPECT_EQ(escreve(caixa).toStdString(), depois.toStdString());
            } else {
                EXPECT_EQ(caixa.text().toStdString(), depois.toStdString());
                EXPECT_EQ(caixa.selectedText(), antes);
            }
        }
    }
}

TEST(NumberBox, CaixaSomenteLeituraNaoMudaComTeclas)
{
    ComLocale l(LocaleVirgula());
    for (const char* antes : {"1[2,3]4", "12,34"})
        for (const char tecla : {'5', ',', '\b', '\x7f'}) {
            SCOPED_TRACE(std::string(antes) + " tecla " + std::to_string(int(tecla)));
            QLineEdit caixa;
            FiltroNumerico::Instala(&caixa, QStringLiteral("99,99"), QStringLiteral("99,99"));
            selecionado(caixa, QString::fromLatin1(antes), u',');
            caixa.setReadOnly(true);
            digita(caixa, tecla);
            EXPECT_EQ(caixa.text(), QStringLiteral("12,34"));
        }
}

// A disabled box or list shows no menu to paste from: the right button reaches the filter past the box's own check.
TEST(NumberBox, CaixaDesabilitadaNaoAbreMenu)
{
    ComLocale l(LocaleVirgula());
    QLineEdit caixa;
    FiltroNumerico::Instala(&caixa, QStringLiteral("99,99"), QStringLiteral("99,99"));
    QComboBox lista;
    lista.setEditable(true);
    FiltroNumerico::Instala(&lista, QStringLiteral("99"), QStringLiteral("99"));
    for (QLineEdit* c : {&caixa, lista.lineEdit()}) {
        SCOPED_TRACE(c == &caixa ? "caixa" : "lista");
        c->window()->show();
        c->window()->setEnabled(false);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), c->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(c, &menu);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    }
}

TEST(NumberBox, FiltroEmCaixaDeListaEditavelEEmCelulaDeGrade)
{
    ComLocale l(LocaleVirgula());
    QComboBox lista;
    lista.setEditable(true);
    lista.addItems({QStringLiteral("12"), QStringLiteral("8")});
    FiltroNumerico::Instala(&lista, QStringLiteral("99"), QStringLiteral("99"));
    // The list holds the focus for its line edit: the keys come to it.
    lista.setEditText(QString());
    QTest::keyClicks(&lista, QStringLiteral("1,2a3"));
    EXPECT_EQ(lista.currentText(), QStringLiteral("12"));
    QTest::keyClick(&lista, Qt::Key_Backspace);
    EXPECT_EQ(lista.currentText(), QStringLiteral("1"));
    // The arrows still step through the entries.
    QTest::keyClick(&lista, Qt::Key_Down);
    EXPECT_EQ(lista.currentText(), QStringLiteral("8"));

    for (int coluna : {0, 1}) {
        QTableWidget grade(1, 2);
        grade.setItemDelegateForColumn(1, new DelegadoNumerico(QStringLiteral("999,99"), QString(), &grade));
        grade.setItem(0, coluna, new QTableWidgetItem(QString()));
        grade.show();
        grade.editItem(grade.item(0, coluna));
        auto* editor = grade.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("1234x"));
        // Only the value column is filtered.
        EXPECT_EQ(editor->text(), coluna == 1 ? QStringLiteral("123,4") : QStringLiteral("1234x"));
    }
}

TEST(NumberBox, LetrasSinaisEEspacosSaoEngolidosEmToda_Mascara)
{
    for (const char* mascara : {"99,99", "9,99", "999,99", "99,9", "9,9", "99", "999", "9999"}) {
        for (char tecla : {'a', 'Z', '-', '+', ' '}) {
            SCOPED_TRACE(std::string(mascara) + " " + tecla);
            QLineEdit caixa;
            FiltroNumerico::Instala(&caixa, mascara, mascara);
            caixa.setText(QStringLiteral("1"));
            digita(caixa, tecla);
            EXPECT_EQ(caixa.text(), QStringLiteral("1"));
        }
    }
}

// Puts the text on the clipboard and presses Ctrl+V in the box.
void cola(QLineEdit& caixa, const QString& texto)
{
    QGuiApplication::clipboard()->setText(texto);
    QTest::keyClick(&caixa, Qt::Key_V, Qt::ControlModifier);
}

TEST(NumberBox, ColarPassaPelaMascaraOuNaoMudaNada)
{
    ComLocale l(LocaleVirgula());
    struct Caso {
        const char* mascara;
        const char* antes; // "|" the caret, "[...]" the selection
        const char* colado;
        const char* depois;
    };
    const Caso casos[] = {
        {"999,99", "|", "500", "500|"},
        {"999,99", "|", "12.5", "12,5|"}, // the separator becomes the locale's
        {"999,99", "|", " 12,5\n", "12,5|"}, // blanks around it are not meant
        {"999,99", "|", "-500", "|"},
        {"99,99", "12|", "1e5", "12|"},
        {"99,99", "|", "1 000", "|"},
        {"99,99", "|", "123", "|"}, // typed, the 3 would move behind a separator
        {"99,99", "1|", "2,5", "12,5|"},
        {"99,99", "12,34|", "5", "12,34|"},
        {"99,99", "[12],34", "7", "7|,34"},
        {"99,99", "[12,34]", "1.000,5", "12,34"},
        {"9,99", "|", "", "|"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " [" + c.antes + "] " + c.colado);
        QLineEdit caixa;
        FiltroNumerico::Instala(&caixa, c.mascara, c.mascara);
        QString antes = QString::fromLatin1(c.antes);
        const qsizetype inicio = antes.indexOf(u'[');
        if (inicio >= 0) {
            const qsizetype fim = antes.indexOf(u']') - 1;
            antes.remove(u'[').remove(u']');
            caixa.setText(antes);
            caixa.setSelection(int(inicio), int(fim - inicio));
        } else {
            const Caixa cx = le(antes, u',');
            caixa.setText(cx.texto);
            caixa.setCursorPosition(cx.cursor);
        }
        cola(caixa, QString::fromLatin1(c.colado));
        const QString depois = QString::fromLatin1(c.depois);
        EXPECT_EQ((depois.contains(u'|') ? escreve(caixa) : caixa.text()).toStdString(), depois.toStdString());
    }
}

TEST(NumberBox, MenuDeContextoArrastarEMetodoDeEntradaColamPelaMascara)
{
    ComLocale l(LocaleVirgula());
    QLineEdit caixa;
    FiltroNumerico::Instala(&caixa, QStringLiteral("999,99"), QStringLiteral("999,99"));
    caixa.show();
    auto colaPeloMenu = [&caixa](const QString& texto) {
        QGuiApplication::clipboard()->setText(texto);
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), caixa.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&caixa, &e);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The entry of Ctrl+V, whatever the language of its caption.
        for (QAction* a : menu->actions())
            if (a->text().endsWith(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
                a->trigger();
        menu->close();
    };
    auto solta = [&caixa](const QString& texto) {
        QMimeData dados;
        dados.setText(texto);
        // Qt hands a drop only to the widget that took the drag's entry.
        const QPoint ponto(caixa.width() - 2, 2);
        QDragEnterEvent entra(ponto, Qt::CopyAction | Qt::MoveAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&caixa, &entra);
        QDropEvent e(ponto, Qt::CopyAction | Qt::MoveAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&caixa, &e);
        return e.isAccepted();
    };
    // What an input method commits in one piece (a composed character, a word of a phrase editor).
    auto compoe = [&caixa](const QString& texto) {
        QInputMethodEvent e;
        e.setCommitString(texto);
        QApplication::sendEvent(&caixa, &e);
    };
    compoe(QStringLiteral("-500"));
    EXPECT_EQ(caixa.text(), QString());
    compoe(QStringLiteral("1e5"));
    EXPECT_EQ(caixa.text(), QString());
    compoe(QStringLiteral("12"));
    EXPECT_EQ(caixa.text(), QStringLiteral("12"));
    compoe(QStringLiteral("-"));
    compoe(QStringLiteral("."));
    EXPECT_EQ(caixa.text(), QStringLiteral("12,"));
    caixa.clear();
    colaPeloMenu(QStringLiteral("-500"));
    EXPECT_EQ(caixa.text(), QString());
    colaPeloMenu(QStringLiteral("250"));
    EXPECT_EQ(caixa.text(), QStringLiteral("250"));
    EXPECT_FALSE(solta(QStringLiteral("-5")));
    EXPECT_EQ(caixa.text(), QStringLiteral("250"));
    EXPECT_TRUE(solta(QStringLiteral(".5")));
    EXPECT_EQ(caixa.text(), QStringLiteral("250,5"));
}

TEST(NumberBox, CabeNaMascara)
{
    ComLocale l(LocaleVirgula());
    const std::tuple<const char*, const char*, bool> casos[] = {
        {"99,99", "", true},
        {"99,99", "12,34", true},
        {"99,99", "12,", true},
        {"99,99", ",5", true},
        {"99,99", "1.5", true},
        {"99,99", "123", false},
        {"99,99", "1,234", false},
        {"99,99", "1,2,3", false},
        {"99,99", "1,2.3", false},
        {"99,99", "-1", false},
        {"99,99", "1 2", false},
        {"99", "12", true},
        {"99", "1,", false},
        {"9,99", "10", false},
    };
    for (const auto& [mascara, texto, cabe] : casos)
        EXPECT_EQ(NumberBox::CabeNaMascara(QString::fromLatin1(mascara), QString::fromLatin1(texto)), cabe)
            << mascara << " [" << texto << "]";
}

// Digits, separators, letters, every key that deletes, cut, undo, redo and Alt with a digit, at random carets and
// over random selections: the box never leaves the mask's form.
TEST(NumberBox, SequenciasAleatoriasMantemAFormaDaMascara)
{
    const char teclas[] = {'0', '1', '5', '9', '9', '3', ',', '.', 'x', ' ', BS, BS, DEL, DEL, DEL_NUMERICO,
        PALAVRA_ATRAS, PALAVRA_FRENTE, RECORTA, DESFAZ, REFAZ, ALT_DIGITO};
    QRandomGenerator aleatorio(20261212);
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        const QChar sep = locale.decimalPoint()[0];
        for (const char* mascara : {"99,99", "9,99", "999,99", "99,9", "9,9", "99", "999", "9999"}) {
            QLineEdit caixa;
            FiltroNumerico::Instala(&caixa, mascara, mascara);
            QString historia;
            for (int i = 0; i < 1500; ++i) {
                const int tamanho = int(caixa.text().size());
                caixa.setCursorPosition(int(aleatorio.bounded(tamanho + 1)));
                // Every third key over a selection, as after Tab or a drag of the mouse.
                if (tamanho > 0 && aleatorio.bounded(3) == 0) {
                    const int inicio = int(aleatorio.bounded(tamanho));
                    caixa.setSelection(inicio, 1 + int(aleatorio.bounded(tamanho - inicio)));
                }
                const char tecla = teclas[aleatorio.bounded(int(sizeof teclas))];
                historia += QStringLiteral(" [%1/%2] %3").arg(escreve(caixa), caixa.selectedText()).arg(int(tecla));
                digita(caixa, tecla);
                // The separator in the box is always the locale's.
                if (!NumberBox::CabeNaMascara(QString::fromLatin1(mascara), caixa.text())
                    || caixa.text().contains(sep == u',' ? u'.' : u',')) {
                    ADD_FAILURE() << "máscara " << mascara << " locale " << locale.name().toStdString() << ": ["
                                  << caixa.text().toStdString() << "] depois de" << historia.right(200).toStdString();
                    break;
                }
            }
        }
    }
}

TEST(NumberBox, CodigosDevolvidos)
{
    ComLocale l(LocaleVirgula());
    CaixaMemoria caixa;
    caixa.t = QStringLiteral("5");
    caixa.c = 1;
    int tecla = '.';
    NumberBox::NumeroKeyPress(QStringLiteral("99,99"), tecla, caixa);
    EXPECT_EQ(tecla, int(',')); // the separator key arrives as the locale's
    EXPECT_EQ(NumberBox::TeclaDeleteNumerica(QStringLiteral("99,99"), 37, caixa, false), 37); // not Delete
    caixa.c = 0;
    EXPECT_EQ(NumberBox::TeclaDeleteNumerica(QStringLiteral("99,99"), 46, caixa, false), 46); // the box deletes
    EXPECT_EQ(NumberBox::FiltraTeclaNumerica(QStringLiteral("99,99"), 0, caixa, false), 0); // null key
    // Keep zero: deleting the last integer digit leaves "0".
    caixa.t = QStringLiteral("5");
    caixa.c = 1;
    EXPECT_EQ(NumberBox::FiltraTeclaNumerica(QStringLiteral("99,99"), 8, caixa, true), 0);
    EXPECT_EQ(caixa.t, QStringLiteral("0"));
}

TEST(NumberBox, ValorNumerico_ArredondaMeiosParaLongeDoZero)
{
    struct Caso {
        QString valor;
        QString formato;
        double esperado;
    };
    const Caso casos[] = {
        {"2.125", "0.00", 2.13},
        {"2,125", "0.00", 2.13},
        {"", "0.00", 0},
        {"2.5", "0.0", 2.5},
        {"2,5", "0.0", 2.5},
        {"2,50", "0.0", 2.5},
        {"12", "0.00", 12},
        {"1.125", "0.00", 1.13},
        {"2.5", "0", 3},
        {"-2.5", "0", -3},
        {"-2,125", "0.00", -2.13},
        {"9,995", "0.00", 10},
        {"0,0449", "0.0", 0},
        {"17,46", "0.0000", 17.46},
        {",5", "0.0", 0.5},
        {" 2,5 ", "0.0", 2.5},
        {"2.5", "", 3}, // an empty format is "0"
        {"2.5", "x", 3}, // so is one other character
        {"2.5", "0.", 3},
        {"+2,5", "0.0", 2.5},
    };
    // Not numbers in either convention: 0, never an exception, never a separator taken from a letter
    // or a blank, and no exponent, however long.
    const char* naoNumeros[] = {"abc", "1,2.5", "1.000,5", "1.000,50", "--2", "1E+", "1E-999999999", "1e5", "3e2",
        "1 000", "1e+15", "1e-05", "1E-05", "1,5e3", "5-", "-", ",", "1\t2"};
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        NumberBox::SeparadorSistema = NumberBox::DetectaSeparadorDecimal();
        for (const Caso& caso : casos) {
            SCOPED_TRACE((locale.name() + " [" + caso.valor + "] " + caso.formato).toStdString());
            EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(caso.valor, caso.formato), caso.esperado);
        }
        for (const char* t : naoNumeros) {
            SCOPED_TRACE((locale.name() + " [" + t + "]").toStdString());
            EXPECT_EQ(NumberBox::ValorNumerico(QString::fromLatin1(t), "0.00"), 0.0);
            EXPECT_FALSE(NumberBox::TextoNumerico(QString::fromLatin1(t)));
        }
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(QStringLiteral("2,125"), 2), 2.13);
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(QStringLiteral("1,23456789"), 8), 1.23456789);
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(QStringLiteral("2,7"), 0), 3);
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(QStringLiteral("2,125"), 0.01), 2.13);
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(2.25, 0.5f), 2.3);
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(-5.0, QStringLiteral("0.00")), -5);
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(2.5, QStringLiteral("0.0")), 2.5);
        // A number is read from its decimal text: 2.675 rounds up although its binary value is below.
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(2.675, 2), 2.68);
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(0.1 + 0.2, 2), 0.3);
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(1e20, 0), 1e20);
    }
    NumberBox::SeparadorSistema.clear();
}

TEST(NumberBox, TextoLongoENumeroSemExpoente)
{
    ComLocale l(LocaleVirgula());
    // A megabyte of digits is a number above every limit, never inf.
    const QString mega(1 << 20, u'9');
    const double v = NumberBox::ValorNumerico(mega, "0.00");
    EXPECT_EQ(v, std::numeric_limits<double>::max());
    EXPECT_EQ(NumberBox::ValorNumerico(QStringLiteral("-") + mega, "0.00"), -v);
    // Zeros before and digits beyond the format count for nothing, however many.
    EXPECT_EQ(NumberBox::ValorNumerico(QString(1 << 20, u'0') + QStringLiteral("12,5"), "0.0"), 12.5);
    EXPECT_EQ(NumberBox::ValorNumerico(QStringLiteral("0,99") + mega, "0.00"), 1);
    EXPECT_EQ(NumberBox::ValorNumerico(QStringLiteral("0,") + QString(1 << 20, u'0') + QStringLiteral("9"), 2), 0);

    // What the program writes into a box reads back as the same number, with no exponent.
    const struct {
        double valor;
        const char* texto;
    } casos[] = {{1e-05, "0,00001"}, {1e15, "1000000000000000"}, {1e20, "100000000000000000000"},
        {-2.5e-7, "-0,00000025"}, {0.1 + 0.2, "0,3"}, {123.456, "123,456"}, {-0.0, "0"}, {0, "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(NumberBox::TextoDoNumero(c.valor), QString::fromLatin1(c.texto));
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(NumberBox::TextoDoNumero(c.valor), 15), c.valor);
    }
    EXPECT_EQ(NumberBox::TextoDoNumero(1e-5f), QStringLiteral("0,00001"));
    EXPECT_EQ(NumberBox::TextoDoNumero(3e10f), QStringLiteral("30000000000"));
    const QString maior = NumberBox::TextoDoNumero(v);
    EXPECT_EQ(maior.size(), 309);
    EXPECT_EQ(NumberBox::ValorNumerico(maior, 0), v);
}

TEST(NumberBox, SeparadoresDoLocale)
{
    struct Caso {
        QLocale locale;
        QString separador;
    };
    for (const Caso& caso : {Caso {LocaleVirgula(), ","}, Caso {LocalePonto(), "."}}) {
        ComLocale l(caso.locale);
        EXPECT_EQ(NumberBox::DetectaSeparadorDecimal(), caso.separador);
        EXPECT_EQ(NumberBox::SeparadorDecimal(), caso.separador);
    }
}

TEST(NumberBox, AnalisaMascaraESeparadorDoValor)
{
    ComLocale l(LocaleVirgula());
    struct CasoMascara {
        QString mascara;
        int p, i, d;
    };
    for (const CasoMascara& c : {CasoMascara {"99,99", 3, 2, 2}, CasoMascara {"999", 0, 3, 0},
             CasoMascara {"9.9", 2, 1, 1}, CasoMascara {"9.9,9", 4, 3, 1}, CasoMascara {"", 0, 0, 0}}) {
        SCOPED_TRACE(c.mascara.toStdString());
        const InfoMascara m = NumberBox::AnalisaMascara(c.mascara);
        EXPECT_EQ(m.PosicaoSeparador, c.p);
        EXPECT_EQ(m.DigitosInteiros, c.i);
        EXPECT_EQ(m.DigitosDecimais, c.d);
    }
    struct CasoValor {
        QString valor;
        QString separador;
    };
    for (const CasoValor& c : {CasoValor {"2.5", "."}, CasoValor {"2,5", ","}, CasoValor {"-5", ","},
             CasoValor {"", ""}, CasoValor {"1E-05", ","}, CasoValor {"1.5E-05", "."}, CasoValor {"12a", "a"}}) {
        SCOPED_TRACE(c.valor.toStdString());
        EXPECT_EQ(NumberBox::SeparadorDoValor(c.valor), c.separador);
    }
}

TEST(NumberBox, SubstituiTexto_PrimeiraOuTodasSempreTermina)
{
    struct Caso {
        QString novo, procurado, texto;
        bool todas, exato;
        QString esperado;
    };
    const Caso casos[] = {
        {".", ",", "1,5,6", false, true, "1.5,6"}, {"x", "A", "banana", false, true, "banana"},
        {"x", "A", "banana", false, false, "bxnana"}, {".", ",", "1,5,6", true, true, "1.5.6"},
        {"a", "aa", "aaaa", true, true, "a"}, // repeated until none is left
        {"aa", "a", "banana", true, true, "baanaanaa"}, // the new text holds the sought one: ends
        {"x", "", "abc", true, true, "abc"}, // nothing sought: ends
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.novo + "/" + c.procurado + "/" + c.texto).toStdString());
        EXPECT_EQ(NumberBox::SubstituiTexto(c.novo, c.procurado, c.texto, c.todas, c.exato), c.esperado);
    }
}

} // namespace
