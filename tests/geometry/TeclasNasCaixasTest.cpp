#include "comum/Ambiente.h"
#include "comum/Principal.h"
#include "controls/NumberBox.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/FormEdAs.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/ui/Janelas.h"
#include "settings/ui/CFG.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

const QLocale Locales[] = {LocaleVirgula(), LocalePonto()};

// A box written as "12|,34" (the caret) or "1[2,3]4" (the selection); "," stands for the locale separator.
void poe(QLineEdit* caixa, const char* estado, QChar sep)
{
    QString s = QString::fromLatin1(estado).replace(u',', sep);
    const qsizetype barra = s.indexOf(u'|');
    const qsizetype inicio = s.indexOf(u'[');
    s.remove(u'|').remove(u'[').remove(u']');
    caixa->setText(s);
    if (inicio >= 0)
        caixa->setSelection(int(inicio), int(QString::fromLatin1(estado).indexOf(u']') - inicio - 1));
    else
        caixa->setCursorPosition(int(barra));
}

QString le(const QLineEdit* caixa)
{
    return caixa->text().insert(caixa->cursorPosition(), u'|');
}

// The entry of the box's context menu for which the test asks.
void peloMenu(QLineEdit* caixa, const std::function<bool(const QAction*)>& entrada)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), caixa->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(caixa, &e);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (entrada(a))
            a->trigger();
    menu->close();
}

enum class Via {
    Nenhuma,
    Delete,
    Backspace,
    DeleteNumerico,
    ShiftDelete,
    ShiftBackspace,
    CtrlX,
    CtrlBackspace,
    CtrlDelete,
    MenuRecortar,
    MenuExcluir
};

void aperta(QLineEdit* caixa, Via via)
{
    switch (via) {
    case Via::Nenhuma:
        break;
    case Via::Delete:
        return QTest::keyClick(caixa, Qt::Key_Delete);
    case Via::Backspace:
        return QTest::keyClick(caixa, Qt::Key_Backspace);
    case Via::DeleteNumerico:
        return QTest::keyClick(caixa, Qt::Key_Delete, Qt::KeypadModifier);
    case Via::ShiftDelete:
        return QTest::keyClick(caixa, Qt::Key_Delete, Qt::ShiftModifier);
    case Via::ShiftBackspace:
        return QTest::keyClick(caixa, Qt::Key_Backspace, Qt::ShiftModifier);
    case Via::CtrlX:
        return QTest::keyClick(caixa, Qt::Key_X, Qt::ControlModifier);
    case Via::CtrlBackspace:
        return QTest::keyClick(caixa, Qt::Key_Backspace, Qt::ControlModifier);
    case Via::CtrlDelete:
        return QTest::keyClick(caixa, Qt::Key_Delete, Qt::ControlModifier);
    case Via::MenuRecortar:
        return peloMenu(caixa, [](const QAction* a) {
            return a->text().endsWith(QKeySequence(QKeySequence::Cut).toString(QKeySequence::NativeText));
        });
    case Via::MenuExcluir:
        return peloMenu(caixa, [](const QAction* a) { return a->text() == QLineEdit::tr("Delete"); });
    }
}

// Every key and command that removes text gives what Delete or Backspace give over the same characters
// (a selection, or one character beside the caret), in the geometry window's boxes, whatever the locale.
TEST(CaixasNumericas, TudoQueApagaSegueDeleteEBackspace)
{
    struct Caso {
        const char* caixa; // tsGEOSL "9,99", tsGEOLVT "99,99"
        const char* antes;
        Via via;
        const char* como; // the same removal by Delete or Backspace (or by nothing)
        Via referencia;
        const char* texto = nullptr; // the text it gives, where worth saying
    };
    const Caso casos[] = {
        {"tsGEOSL", "[2,]24", Via::DeleteNumerico, "[2,]24", Via::Delete, "0,24"},
        {"tsGEOSL", "1[,]60", Via::DeleteNumerico, "1[,]60", Via::Delete, "1,60"},
        {"tsGEOSL", "2|,24", Via::DeleteNumerico, "2|,24", Via::Delete},
        {"tsGEOSL", "|2,24", Via::DeleteNumerico, "|2,24", Via::Delete, "0,24"},
        {"tsGEOSL", "[2,]24", Via::ShiftDelete, "[2,]24", Via::Delete, "0,24"},
        {"tsGEOSL", "2|,24", Via::ShiftDelete, "2|,24", Via::Delete},
        {"tsGEOSL", "[2,]24", Via::CtrlX, "[2,]24", Via::Delete, "0,24"},
        {"tsGEOSL", "2,|24", Via::CtrlX, "2,|24", Via::Nenhuma, "2,24"},
        {"tsGEOSL", "[2,]24", Via::MenuRecortar, "[2,]24", Via::Delete, "0,24"},
        {"tsGEOSL", "1[,]60", Via::MenuRecortar, "1[,]60", Via::Delete, "1,60"},
        {"tsGEOSL", "1[,]60", Via::MenuExcluir, "1[,]60", Via::Delete, "1,60"},
        {"tsGEOSL", "[2,24]", Via::MenuExcluir, "[2,24]", Via::Delete, ""},
        {"tsGEOSL", "2,2[4]", Via::ShiftBackspace, "2,2[4]", Via::Backspace, "2,2"},
        {"tsGEOSL", "2,2|4", Via::ShiftBackspace, "2,2|4", Via::Backspace},
        // The word deletes take the box's word: the digits on one side of the separator, or the separator.
        {"tsGEOSL", "2,24|", Via::CtrlBackspace, "2,[24]", Via::Backspace, "2"},
        {"tsGEOSL", "2,|24", Via::CtrlBackspace, "2,|24", Via::Backspace},
        {"tsGEOSL", "2|,24", Via::CtrlDelete, "2|,24", Via::Delete},
        {"tsGEOSL", "|2,24", Via::CtrlDelete, "|2,24", Via::Delete, "0,24"},
        {"tsGEOSL", "[2,2]4", Via::CtrlBackspace, "[2,2]4", Via::Backspace},
        {"tsGEOSL", "[2,2]4", Via::CtrlDelete, "[2,2]4", Via::Delete},
        {"tsGEOLVT", "1[2,3]4", Via::DeleteNumerico, "1[2,3]4", Via::Delete, "14"},
        {"tsGEOLVT", "12,34|", Via::CtrlBackspace, "12,[34]", Via::Backspace, "12"},
        {"tsGEOLVT", "|12,34", Via::CtrlDelete, "[12],34", Via::Delete, "0,34"},
        {"tsGEOLVT", "[12,34]", Via::CtrlX, "[12,34]", Via::Delete, ""},
        {"tsGEOLVT", "1[2,]34", Via::MenuRecortar, "1[2,]34", Via::Delete},
    };
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("050"));
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        const QChar sep = locale.decimalPoint()[0];
        for (const Caso& c : casos) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2 %3, via %4").arg(locale.name(), c.caixa, c.antes).arg(int(c.via)).toStdString());
            auto* caixa = g->findChild<QLineEdit*>(QString::fromLatin1(c.caixa));
            ASSERT_NE(caixa, nullptr);
            poe(caixa, c.como, sep);
            aperta(caixa, c.referencia);
            const QString esperado = le(caixa);
            poe(caixa, c.antes, sep);
            aperta(caixa, c.via);
            EXPECT_EQ(le(caixa).toStdString(), esperado.toStdString());
            if (c.texto) {
                EXPECT_EQ(caixa->text(), QString::fromLatin1(c.texto).replace(u',', sep));
            }
            const char* mascara = c.caixa == QLatin1String("tsGEOSL") ? "9,99" : "99,99";
            EXPECT_TRUE(NumberBox::CabeNaMascara(QString::fromLatin1(mascara), caixa->text()));
        }
    }
    // A cut keeps what it took.
    poe(g->tsGEOSL, "[2,]24", u',');
    aperta(g->tsGEOSL, Via::CtrlX);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2,"));
}

// The point of the box inside the character at the position given.
QPoint sobre(QLineEdit* caixa, int posicao)
{
    caixa->setCursorPosition(posicao);
    return caixa->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(2, 0);
}

// A double-click selects the whole number, wherever it falls, and what is typed next is the number typed.
TEST(CaixasNumericas, DuploCliqueSelecionaONumeroInteiro)
{
    struct Caso {
        const char* caixa;
        const char* texto;
        int posicao; // of the character double-clicked
        const char* digitado;
        const char* depois;
    };
    const Caso casos[] = {
        {"tsGEOLVT", "3,16", 3, "42", "42"},
        {"tsGEOLVT", "3,16", 0, "2.5", "2,5"},
        {"tsGEOLVT", "3,16", 1, "7", "7"},
        {"tsGEOLVT", "12,5", 3, ",75", "0,75"},
        {"tsGEOSL", "0,5", 2, "1.25", "1,25"},
        {"tsGEOSL", "3,16", 3, "2", "2"},
    };
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("050"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caixa) + " " + c.texto + " " + std::to_string(c.posicao));
        auto* caixa = g->findChild<QLineEdit*>(QString::fromLatin1(c.caixa));
        ASSERT_NE(caixa, nullptr);
        caixa->setText(QString::fromLatin1(c.texto));
        QTest::mouseDClick(caixa, Qt::LeftButton, {}, sobre(caixa, c.posicao));
        EXPECT_EQ(caixa->selectedText(), caixa->text());
        QTest::keyClicks(caixa, QString::fromLatin1(c.digitado));
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.depois));
    }
    // The mouse moved with the button still down after the double-click narrows nothing.
    QLineEdit* caixa = g->tsGEOLVT;
    caixa->setText(QStringLiteral("3,16"));
    const QPoint fim = sobre(caixa, 3);
    const QPoint inicio = sobre(caixa, 0);
    QMouseEvent duplo(QEvent::MouseButtonDblClick, fim, caixa->mapToGlobal(fim), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(caixa, &duplo);
    QMouseEvent move(QEvent::MouseMove, inicio, caixa->mapToGlobal(inicio), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(caixa, &move);
    QMouseEvent solta(QEvent::MouseButtonRelease, inicio, caixa->mapToGlobal(inicio), Qt::LeftButton, {}, {});
    QApplication::sendEvent(caixa, &solta);
    EXPECT_EQ(caixa->selectedText(), QStringLiteral("3,16"));
}

QWidget* Geometria()
{
    return Janela<ESTGEOMET>();
}
QWidget* Cargas()
{
    return Janela<ESTCARGAS>();
}
QWidget* Configuracao()
{
    return Janela<CFG>();
}
// The transverse bars, whose length box is open.
QWidget* EditorDeArmaduras()
{
    FormEdAs* e = Janela<FormEdAs>();
    e->Option4->click();
    return e;
}
QWidget* Resultados()
{
    ModeloEscada.CodigoConcepcao = QStringLiteral("020");
    return FormResultados(QStringLiteral("020"));
}

enum class Entrada { Tecla, Colar, MetodoDeEntrada };

// The text as one key press carrying it, as a paste by Ctrl+V, or as an input method's commit, sent where the
// focus would be: an editable list keeps it for its line edit.
void entra(QWidget* alvo, const QString& texto, Entrada entrada)
{
    switch (entrada) {
    case Entrada::Tecla:
        return QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_unknown, texto, Qt::NoModifier);
    case Entrada::Colar:
        QGuiApplication::clipboard()->setText(texto);
        return QTest::keyClick(alvo, Qt::Key_V, Qt::ControlModifier);
    case Entrada::MetodoDeEntrada: {
        QInputMethodEvent e;
        e.setCommitString(texto);
        QApplication::sendEvent(alvo, &e);
        return;
    }
    }
}

// A key that types more than one character (a compose sequence, a typing tool, a character beyond the basic
// plane) follows the rules of a paste and of an input method's commit, in a box of every mask in use.
TEST(CaixasNumericas, TeclaDeVariosCaracteresSegueAsRegrasDeColar)
{
    struct Caso {
        QWidget* (*janela)();
        const char* caixa;
        const char* mascara; // of the typed keys
        const char* antes; // no digits typed before it fit, though the box has room for them
        const char* aceito; // typed into the empty box
        const char* depois;
    };
    const Caso casos[] = {
        {Geometria, "tsGEOLVT", "99,99", "12,34", "2.5", "2,5"},
        {Geometria, "tsGEOSL", "9,99", "2,24", "0.35", "0,35"},
        {Cargas, "tsCGAJ", "999,99", "150,25", "150.5", "150,5"},
        {Configuracao, "tsCFGESPMINAS", "99,9", "12,5", "7,5", "7,5"},
        {Configuracao, "tsCFGCOBMIN", "9,9", "2,5", "2.5", "2,5"},
        {Configuracao, "tsCFGALTMIN", "99", "1", "17", "17"},
        {Configuracao, "tsCFGCONCFCK", "999", "25", "300", "300"},
        {EditorDeArmaduras, "Numberbox3", "9999", "150", "2500", "2500"},
        {Resultados, "tsRESARMNB11", "99", "1", "15", "15"},
        {Resultados, "tsRESARMESP11", "99,9", "12,5", "17.5", "17,5"},
    };
    // Each refused before the box's text: "98" is read whole or not at all, and the bold 9 beyond the basic
    // plane is no digit.
    const QString recusados[] = {QStringLiteral("98"), QStringLiteral("1e5"), QStringLiteral("abc"),
        QStringLiteral("-5"), QStringLiteral("9 9"), QString::fromUtf8("\U0001D7D7")};
    AplicaConcepcao(QStringLiteral("050"));
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        const QChar sep = locale.decimalPoint()[0];
        for (const Caso& c : casos)
            for (const Entrada entrada : {Entrada::Tecla, Entrada::Colar, Entrada::MetodoDeEntrada}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3, entrada %4")
                                 .arg(locale.name(), c.caixa, c.mascara)
                                 .arg(int(entrada))
                                 .toStdString());
                QWidget* alvo = c.janela()->findChild<QWidget*>(QString::fromLatin1(c.caixa));
                ASSERT_NE(alvo, nullptr);
                auto* lista = qobject_cast<QComboBox*>(alvo);
                QLineEdit* caixa = lista ? lista->lineEdit() : qobject_cast<QLineEdit*>(alvo);
                ASSERT_NE(caixa, nullptr);
                for (const QString& texto : recusados) {
                    SCOPED_TRACE(texto.toStdString());
                    poe(caixa, QByteArray("|").append(c.antes).constData(), sep);
                    const QString antes = le(caixa);
                    entra(alvo, texto, entrada);
                    EXPECT_EQ(le(caixa).toStdString(), antes.toStdString());
                }
                caixa->clear();
                entra(alvo, QString::fromLatin1(c.aceito), entrada);
                EXPECT_EQ(
                    le(caixa).toStdString(), (QString::fromLatin1(c.depois).replace(u',', sep) + u'|').toStdString());
            }
    }
}

} // namespace
