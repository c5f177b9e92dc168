#include "controls/ui/Calculadora.h"

#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "controls/MaquinaCalculadora.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Keys as typed on the keyboard: '\b' is Backspace (C), 'c' is CE, '*' is X, '\r' is Enter.
// The display after the keys, as a std::string so that a failure prints it readably.
std::string digita(MaquinaCalculadora& m, const QString& teclas)
{
    for (QChar t : teclas)
        m.Tecla(t.unicode());
    return m.Visor().toStdString();
}

const QString Grande = QStringLiteral("1") + QString(200, u'0');

struct Caso {
    QString teclas;
    std::string visor;
};

TEST(Calculadora, SequenciasDeTeclasMostramNoVisor)
{
    ComLocale l(LocaleVirgula());
    const Caso casos[] = {
        {"", "0,"},
        {"12", "12,"},
        {"12.5", "12,5"},
        {"005", "005,"},
        {".5", "0,5"},
        {"1,5", "15,"}, // the comma key does nothing
        {"5+3=", "8"},
        {"5+3\r", "8"},
        {"9-4=", "5"},
        {"6*7=", "42"},
        {"7/2=", "3,5"},
        {"5+3=2+", "2"},
        {"5+3=-2=", "6"}, // a minus after "=" is an operation, not a sign
        {"5+-3=", "2"},
        {"-", "-0,"},
        {"-7", "-7,"},
        {"-.5", "-0,5"},
        {"200+10%=", "20"},
        {"5+3%=", "0,15"},
        {"5+3%2+", "2,"},
        {"5+3%2+4=", "4,"}, // past two operands nothing calculates
        {"5+3%2+4=\b1+1=", "2"},
        {"5+3c", "0,"},
        {"5+3c4=", "9"},
        {"5+3C4=", "9"},
        {"5+3\b", "0,"},
        {"5+3\b4=", "4,"},
        {"6/0=", "6,"},
        {"1/3=", "0,333333333333333"},
        {"1/3*3=", "1"}, // the result is kept as a double, not as its 15 digits
        {"1000000*1000000000=", "1E+15"},
        {"1000000*1000000000=+1=", "1E+15"},
        {"1000000*1000000000=/1000=", "1000000000000"},
        // An operand that is not a number: the lone minus reads 0.
        {"5+-=", "-"},
        {"5+-=3=", "-3"},
        {"5+-%", "0"},
        // Results beyond the range of a double.
        {Grande + "*" + Grande + "=", "Erro"},
        {Grande + "*" + Grande + "=+1=", "Erro"},
        {Grande + "*" + Grande + "=%", "Erro"},
        {Grande + "*" + Grande + "=5=", "5"},
        {Grande + Grande + "%", "Erro"},
        {"0." + QString(400, u'0') + "1*2=", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas.toStdString());
        MaquinaCalculadora m;
        m.Limpa();
        EXPECT_EQ(digita(m, c.teclas), c.visor);
    }
    EXPECT_EQ(Roteiro().caixas.size(), 1u); // from 6/0 alone
}

TEST(Calculadora, PercentualDepoisDeDoisOperandosTravaAteC)
{
    ComLocale l(LocaleVirgula());
    MaquinaCalculadora m;
    digita(m, QStringLiteral("5+3%2+"));
    EXPECT_EQ(m.ContagemOperandos(), 3);
    EXPECT_EQ(m.OperacaoPendente(), QStringLiteral("+"));
    digita(m, QStringLiteral("\b"));
    EXPECT_EQ(m.ContagemOperandos(), 0);
    EXPECT_EQ(m.OperacaoPendente(), QStringLiteral(" "));
    EXPECT_EQ(m.EstadoEntrada(), MaquinaCalculadora::Entrada::NONE);
}

TEST(Calculadora, DivisaoPorZeroAvisaEMantemOPrimeiroOperando)
{
    ComLocale l(LocaleVirgula());
    const Caso casos[]
        = {{"6/0=", "6,"}, {"6/0.00=", "6,"}, {"6/-0=", "6,"}, {"0/0=", "0,"}, {"1/3=/0=", "0,333333333333333"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas.toStdString());
        Roteiro().caixas.clear();
        MaquinaCalculadora m;
        m.Limpa();
        EXPECT_EQ(digita(m, c.teclas), c.visor);
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Exclamacao);
        EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("Calculadora"));
        EXPECT_EQ(Roteiro().caixas[0].texto, QStringLiteral("Divisão por Zero"));
        // The calculation goes on from the first operand.
        const double primeiro = *MaquinaCalculadora::Valor(QString::fromStdString(c.visor));
        EXPECT_EQ(digita(m, QStringLiteral("*3=")), MaquinaCalculadora::Texto(primeiro * 3).toStdString());
    }
}

TEST(Calculadora, PontoComoSeparador)
{
    ComLocale l(LocalePonto());
    MaquinaCalculadora m;
    EXPECT_EQ(m.Visor(), QStringLiteral("0."));
    EXPECT_EQ(digita(m, QStringLiteral("12.5")), "12.5");
    EXPECT_EQ(digita(m, QStringLiteral("+1,5=")), "27.5");
}

QPushButton* botao(Calculadora* c, const char* nome)
{
    auto* b = c->findChild<QPushButton*>(QString::fromUtf8(nome));
    EXPECT_NE(b, nullptr) << nome;
    return b;
}

void clica(Calculadora* c, std::initializer_list<const char*> nomes)
{
    for (const char* nome : nomes)
        if (QPushButton* b = botao(c, nome))
            QTest::mouseClick(b, Qt::LeftButton);
}

TEST(Calculadora, BotoesDaJanelaCalculam)
{
    ComLocale l(LocaleVirgula());
    Calculadora* c = Janela<Calculadora>();
    c->Mostra();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    EXPECT_EQ(c->parentWidget(), nullptr);
    EXPECT_TRUE(c->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Calculadora"));
    auto* visor = c->findChild<QLabel*>(QStringLiteral("Readout"));
    ASSERT_NE(visor, nullptr);

    const std::pair<const char*, const char*> legendas[]
        = {{"Number(7)", "7"}, {"Cancel", "C"}, {"CancelEntry", "CE"}, {"Operator(0)", "/"}, {"Operator(1)", "+"},
            {"Operator(2)", "X"}, {"Operator(3)", "-"}, {"Operator(4)", "="}, {"Decimal", "."}, {"Percent", "%"}};
    for (const auto& [nome, legenda] : legendas)
        if (QPushButton* b = botao(c, nome)) {
            EXPECT_EQ(b->text(), QString::fromLatin1(legenda)) << nome;
        }

    clica(c, {"Cancel", "Number(1)", "Number(2)", "Decimal", "Number(5)"});
    EXPECT_EQ(visor->text(), QStringLiteral("12,5"));
    clica(c, {"Operator(2)", "Number(2)", "Operator(4)"});
    EXPECT_EQ(visor->text(), QStringLiteral("25"));
    clica(
        c, {"Number(2)", "Number(0)", "Number(0)", "Operator(1)", "Number(1)", "Number(0)", "Percent", "Operator(4)"});
    EXPECT_EQ(visor->text(), QStringLiteral("20"));
    clica(c, {"Number(9)", "Operator(3)", "Number(4)", "CancelEntry", "Number(3)", "Operator(0)"});
    EXPECT_EQ(visor->text(), QStringLiteral("6"));
    clica(c, {"Number(0)", "Operator(4)"});
    EXPECT_EQ(visor->text(), QStringLiteral("6"));
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].texto, QStringLiteral("Divisão por Zero"));
}

TEST(Calculadora, TecladoFechaEReabre)
{
    ComLocale l(LocaleVirgula());
    Calculadora* c = Janela<Calculadora>();
    c->Mostra();
    c->Cancel_Click();
    auto* entrada = c->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(entrada, nullptr);
    QTest::keyClicks(entrada, QStringLiteral("7*6"));
    QTest::keyClick(entrada, Qt::Key_Return);
    EXPECT_EQ(c->Readout->text(), QStringLiteral("42"));
    QTest::keyClicks(entrada, QStringLiteral("5+"));
    c->Mostra(); // shown again: its state is intact
    EXPECT_EQ(Janela<Calculadora>(), c);
    QTest::keyClicks(entrada, QStringLiteral("1="));
    EXPECT_EQ(c->Readout->text(), QStringLiteral("6"));
    QTest::keyClick(entrada, Qt::Key_Backspace);
    EXPECT_EQ(c->Readout->text(), QStringLiteral("0,"));

    QTest::keyClicks(entrada, QStringLiteral("3+"));
    c->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Carregada<Calculadora>());
    EXPECT_EQ(Janela<Calculadora>()->Readout->text(), QStringLiteral("0,"));
    Janela<Calculadora>()->Mostra();
    QTest::keyClicks(Janela<Calculadora>()->Text1, QStringLiteral("2="));
    EXPECT_EQ(Janela<Calculadora>()->Readout->text(), QStringLiteral("2,")); // the pending "+" went with the reset
}

} // namespace
