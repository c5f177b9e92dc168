#include "platform/ui/MensagensQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A text quoting a file's name shows as it is: markup in it is never rendered, nor can it hide the rest.
TEST(MensagensQt, TextoApareceComoTextoSimples)
{
    const QString texto = QStringLiteral("Não foi possível abrir o projeto /obras/Obra<h3>Projeto aberto. Pode "
                                         "continuar.<!--.dts.\rO arquivo do projeto está danificado.");
    Qt::TextFormat formato = Qt::RichText;
    QString mostrado;
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        formato = caixa->textFormat();
        mostrado = caixa->text();
        caixa->accept();
    });
    MensagensQt().Critica(QStringLiteral("ATENÇÃO!"), texto);
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(mostrado, QString(texto).replace(u'\r', u'\n'));
}

} // namespace
