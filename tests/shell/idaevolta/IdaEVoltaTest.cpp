#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The project of a case up to its first calculation: the title block typed and confirmed under another
// concept, then the concept of the case applied in the same project, its geometry in the mode given and
// a live load.
JanelaResultados* Calcula(const QString& codigo, bool degraus)
{
    MDIMAIN* m = Principal();
    m->buttontoolnewClick();
    AplicaConcepcao(codigo == QLatin1String("020") ? QStringLiteral("000") : QStringLiteral("020"));
    ESTLEGENDA* l = Janela<ESTLEGENDA>();
    l->tsESTPROJ->setText(QStringLiteral("Edifício São João ") + codigo);
    l->tsESTCLI->setText(QStringLiteral("Construtora d'Ávila [A]"));
    l->tsESTOBS->setPlainText(QStringLiteral("Linha 1\nLinha 2"));
    l->Command1_Click();
    ESTGEOMET* g = AplicaConcepcao(codigo);
    Geometria(g, codigo, degraus);
    emit g->ButtonGeoToCargas->Click();
    Digita(Janela<ESTCARGAS>()->tsCGAK, QStringLiteral("300"));
    emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
    return FormResultadosCarregada(codigo);
}

// Every support name typed, and every position number but the last, which keeps the one it was given.
void DigitaApoiosEPosicoes(JanelaResultados* r)
{
    const QList<QLineEdit*> caixas = r->findChildren<QLineEdit*>();
    QList<QLineEdit*> posicoes;
    for (QLineEdit* c : caixas) {
        const QString nome = c->objectName();
        if (nome.startsWith(QLatin1String("tsRESREAMOMID")))
            Digita(c, QStringLiteral("V") + nome.right(2) + QStringLiteral("'b"));
        else if (nome.startsWith(QLatin1String("tsRESARMN")) && nome.size() == 11)
            posicoes << c;
    }
    for (qsizetype i = 0; i + 1 < posicoes.size(); ++i)
        Digita(posicoes[i], QString::number(posicoes[i]->text().toInt() + 10));
}

// A load changed and set back: the results window closes, the loads stay as they were, and the project reads
// again what its last calculation read.
void FechaResultados(const QString& codigo)
{
    JanelaResultados* r = FormResultadosCarregada(codigo);
    ASSERT_NE(r, nullptr);
    emit r->ButtonResToCargas->Click();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    Digita(w->tsCGAK, QStringLiteral("301"));
    Digita(w->tsCGAK, QStringLiteral("300"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(FormResultadosCarregada(codigo), nullptr);
}

void Recalcula()
{
    emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
}

// Save, New and Open, the results closed: the file keeps the last calculation's results, which come back as
// they were shown (`calculado`), names and position numbers included; saved again the file is the same, and
// calculated again the results are the same.
void IdaEVolta(const QString& codigo, const Retrato& calculado)
{
    const QString nome = arquivo(codigo + QStringLiteral(".dts"));
    SalvaComo(nome);
    Janela<MDIMAIN>()->buttontoolnewClick();
    ASSERT_FALSE(Carregada<ESTGEOMET>());
    Abre(nome);
    ASSERT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    EXPECT_EQ(Diferencas(calculado, Retrata()), "");
    const QString outro = arquivo(codigo + QStringLiteral("b.dts"));
    SalvaComo(outro);
    EXPECT_EQ(Guardado(outro).toStdString(), Guardado(nome).toStdString());
    Recalcula();
    EXPECT_EQ(Diferencas(calculado, Retrata()), "");
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    // The events an engineer's pause would let run: a long queue slows every window that goes.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the windows show, each decimal comma read as a point.
Retrato SemEstilo(Retrato r)
{
    for (auto& [nome, valor] : r)
        std::replace(valor.begin(), valor.end(), ',', '.');
    return r;
}

// Another gauge chosen where a list offers one, a decimal one where there is, with a count and a spacing typed;
// then, the results window closed with its X, saved under the decimal style in force and opened under the other,
// and back: the results come back with those bars, as they were shown.
void BarrasNoOutroEstilo(const QString& codigo)
{
    JanelaResultados* r = FormResultadosCarregada(codigo);
    ASSERT_NE(r, nullptr);
    QComboBox* escolhida = nullptr;
    int indice = -1;
    for (QComboBox* fi : r->findChildren<QComboBox*>(QRegularExpression(QStringLiteral("^tsRESARMFI\\d\\d$"))))
        for (int i = 0; i < fi->count(); ++i)
            if (i != fi->currentIndex()
                && (!escolhida || (fi->itemText(i).contains(u',') && !escolhida->itemText(indice).contains(u',')))) {
                escolhida = fi;
                indice = i;
            }
    ASSERT_NE(escolhida, nullptr);
    EscolheBitola(escolhida, indice);
    const QString posicao = escolhida->objectName().right(2);
    Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB") + posicao), QStringLiteral("9"));
    Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP") + posicao), QStringLiteral("12,5"));
    const Retrato mostrado = SemEstilo(Retrata());
    for (const QLocale& abre : {LocalePonto(), LocaleVirgula()}) {
        SCOPED_TRACE(abre.name().toStdString());
        FechaPelaMoldura(FormResultadosCarregada(codigo));
        const QString nome = arquivo(codigo + QStringLiteral("-estilo.dts"));
        SalvaComo(nome);
        Janela<MDIMAIN>()->buttontoolnewClick();
        QLocale::setDefault(abre);
        Abre(nome);
        ASSERT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
        EXPECT_EQ(Diferencas(mostrado, SemEstilo(Retrata())), "");
    }
}

// Every concept, stair and ramp, in both geometry modes (a ramp takes plan lengths only: its window keeps
// step data disabled).
TEST_F(ArquivosDeProjeto, NomesPosicoesETituloVoltamComOProximoCalculo)
{
    ComLocale l(LocaleVirgula());
    Principal();
    for (const char* esquema :
        {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "30", "31", "32", "40", "41", "50", "51", "52"})
        for (const char* tipo : {"0", "1"})
            for (const bool degraus : {false, true}) {
                const QString codigo = QString::fromLatin1(tipo) + QString::fromLatin1(esquema);
                if (degraus && codigo.startsWith(u'1'))
                    continue;
                SCOPED_TRACE(codigo.toStdString() + (degraus ? " degraus" : " comprimentos"));
                JanelaResultados* r = Calcula(codigo, degraus);
                ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
                DigitaApoiosEPosicoes(r);
                const Retrato calculado = Retrata();
                ASSERT_NO_FATAL_FAILURE(FechaResultados(codigo));
                ASSERT_NO_FATAL_FAILURE(IdaEVolta(codigo, calculado));
                ASSERT_NO_FATAL_FAILURE(BarrasNoOutroEstilo(codigo));
            }
}

// Settings confirmed after a calculation (a spacing typed under the earlier limits): the next calculation, before
// Save and after Open, shows the bars the new settings give, within their limits, with the geometry they start.
TEST_F(ArquivosDeProjeto, ConfiguracoesMudadasAntesDeAbrir)
{
    struct Caso {
        const char* codigo;
        bool degraus;
    };
    const Caso casos[] = {{"020", false}, {"032", true}, {"151", false}};
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        SCOPED_TRACE(codigo.toStdString());
        JanelaResultados* r = Calcula(codigo, c.degraus);
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        DigitaApoiosEPosicoes(r);
        auto* espacamento = r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11"));
        espacamento->setFocus();
        espacamento->setEditText(QStringLiteral("29"));
        ASSERT_NO_FATAL_FAILURE(FechaResultados(codigo));

        ConfirmaAjustes({{"tsCFGESPMAXAS", QStringLiteral("20")}, {"tsCFGESPELINI", QStringLiteral("12")}});
        Recalcula();
        r = FormResultadosCarregada(codigo);
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOEI->text(), QStringLiteral("12"));
        for (const QComboBox* l :
            r->findChildren<QComboBox*>(QRegularExpression(QStringLiteral("^tsRESARMESP\\d\\d$"))))
            for (int i = 0; i < l->count(); ++i)
                EXPECT_LE(l->itemText(i).replace(u',', u'.').toDouble(), 20) << l->objectName().toStdString();
        const Retrato calculado = Retrata();
        ASSERT_NO_FATAL_FAILURE(FechaResultados(codigo));
        ASSERT_NO_FATAL_FAILURE(IdaEVolta(codigo, calculado));
        FechaPrograma();
    }
}

} // namespace
