#include "platform/ui/MensagensQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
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

// Return presses the button the question names: Não where Sim loses what the engineer has.
TEST(MensagensQt, RetornoApertaOBotaoPadraoDaPergunta)
{
    struct Caso {
        bool cancelavel;
        int padrao;
    };
    const Caso casos[] = {{false, Mensagens::Sim}, {false, Mensagens::Nao}, {true, Mensagens::Sim},
        {true, Mensagens::Nao}, {true, Mensagens::Cancelar}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.cancelavel << " " << c.padrao);
        QTimer::singleShot(0, [] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caixa, nullptr);
            QTest::keyClick(caixa, Qt::Key_Return);
        });
        MensagensQt m;
        const int resposta = c.cancelavel ? m.PerguntaCancelavel(Mensagens::Icone::Pergunta, "T", "?", c.padrao)
                                          : m.Pergunta(Mensagens::Icone::Pergunta, "T", "?", c.padrao);
        EXPECT_EQ(resposta, c.padrao);
    }
}

} // namespace
