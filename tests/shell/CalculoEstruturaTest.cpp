#include "shell/ui/CalculoEstrutura.h"

#include "analysis/core/CalculaEsforcos.h"
#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Parametros.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/frmWaitCalc.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "settings/ui/CFG.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/TS_Buttons.h"
#include "shell/ui/VerificaArmadura.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What the wait window looked like while the scheme ran.
struct Espera {
    bool visivel = false;
    QString texto;
    int largura = 0, larguraTexto = 0;
} espera;

void Observa()
{
    espera = {};
    if (Carregada<frmWaitCalc>()) {
        frmWaitCalc* w = Janela<frmWaitCalc>();
        espera = {w->isVisible(), w->Label->text(), w->width(), w->Label->width()};
    }
}

// Writes the load into row 1, then asks about the thickness when the minimum is raised above it; after a No, gives
// every position of both rows its bars.
int EsquemaSimples(EtapasElemento& e)
{
    Observa();
    e.EscreveValor(1, 1, e.Carga());
    if (!e.VerificaEspessura(1, 100, EtapasElemento::LinhaLaje()))
        return e.Resposta();
    for (int k = 1; k <= 2; ++k) {
        for (int p = 1; p <= 3; ++p)
            e.AreaFlexaoLaje(k, p, 100);
        e.ListasBarrasLaje(k, {{1, 100}, {2, 100}, {3, 100}});
    }
    return e.Resposta();
}

// The L stair's slot holds the simple scheme during a test.
class ComEsquema {
public:
    ComEsquema() { anterior = TrocaEsquema(QStringLiteral("020"), EsquemaSimples); }
    ~ComEsquema() { TrocaEsquema(QStringLiteral("020"), anterior); }

private:
    Esquema anterior;
};

void Parametros(float alturaMin)
{
    ParametrosDeExemplo();
    ParametrosCalculo.AlturaMin = alturaMin;
}

TEST(CalculoEstrutura, VerificacaoDasCargas)
{
    ComLocale l(LocaleVirgula());
    struct Caso {
        const char* caixa;
        const char* texto;
        int codigo;
        const char* foco;
    } casos[] = {
        {"tsCGAIC", "", 23, "tsCGAIC"}, {"tsCGAJC", "0,00", 24, "tsCGAJC"}, {"tsCGAKC", "0", 25, "tsCGAKC"},
        {"tsCGALC", "0,001", 26, "tsCGALC"}, {"tsCGAJ", "-", 27, "tsCGAIC"}, // the finish cancels the self weight
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        ESTCARGAS* w = EntraNasCargas();
        MDIMAIN* m = Janela<MDIMAIN>();
        m->MostraFilha(FormResultados(QStringLiteral("020")));
        m->MostraFilha(w);
        auto* caixa = w->findChild<QLineEdit*>(QString::fromLatin1(c.caixa));
        caixa->setText(*c.texto == '-' ? QStringLiteral("-") + w->tsCGAI->text() : QString::fromLatin1(c.texto));
        if (c.codigo == 26) // a second zero, later in the order, is not reported
            w->tsCGAKC->setText(QStringLiteral("1"));
        const int beeps = Roteiro().beeps;
        EXPECT_FALSE(TS_Buttons::CalculaEstrutura());
        EXPECT_EQ(TS_Buttons::VerificaCarregamentos().Codigo, c.codigo);
        EXPECT_EQ(Roteiro().beeps, beeps + 1);
        EXPECT_EQ(Roteiro().caixas.back().titulo, QStringLiteral("ATENÇÃO!"));
        EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(c.foco));
        EXPECT_EQ(w->ButtonCargasToResult->EstadoBotaoImagem, QStringLiteral("STOP"));
        // The old results are gone all the same, and no wait window was shown.
        EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
        EXPECT_FALSE(Carregada<frmWaitCalc>());
        Janelas::DescarregaTodas();
    }
    EXPECT_EQ(Roteiro().caixas.back().texto,
        QStringLiteral("Carregamento Total Inválido.") + QChar(13)
            + QStringLiteral("Redefina a Distribuição dos Carregamentos."));
}

TEST(CalculoEstrutura, ResultadosComZeroOuSete)
{
    ComLocale l(LocaleVirgula());
    ComEsquema esquema;
    for (const int resposta : {0, int(Mensagens::Nao)}) {
        SCOPED_TRACE(resposta);
        ESTCARGAS* w = EntraNasCargas();
        Parametros(resposta ? 100 : 1);
        Roteiro().respostas = {Mensagens::Nao};
        const size_t caixas = Roteiro().caixas.size();
        EXPECT_TRUE(TS_Buttons::CalculaEstrutura());
        EXPECT_EQ(Roteiro().caixas.size(), caixas + (resposta ? 1 : 0));
        EXPECT_TRUE(espera.visivel);
        EXPECT_EQ(espera.texto, QStringLiteral("Calculando Estrutura"));
        EXPECT_EQ(espera.largura, qRound(espera.larguraTexto * 1.3));
        EXPECT_FALSE(Carregada<frmWaitCalc>());
        MDIMAIN* m = Janela<MDIMAIN>();
        JanelaResultados* r = FormResultadosCarregada(QStringLiteral("020"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(m->FilhaAtiva(), r);
        EXPECT_EQ(r->Texto(QStringLiteral("tsRESREAMOMVAL11")), w->tsCGACT->text());
        EXPECT_EQ(m->buttontoolprint->EstadoBotaoImagem, QStringLiteral("WAIT"));
        EXPECT_EQ(m->buttontoolcadexe->EstadoBotaoImagem, QStringLiteral("WAIT"));
        Janelas::DescarregaTodas();
    }
}

TEST(CalculoEstrutura, RecalcularMantemNomesDosApoiosENumerosDasPosicoes)
{
    ComLocale l(LocaleVirgula());
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    const std::pair<const char*, const char*> digitados[]
        = {{"tsRESREAMOMID11", "V1'[a]"}, {"tsRESREAMOMID22", "V7"}, {"tsRESARMN12", "17"}, {"tsRESARMN23", "9"}};
    for (const auto& [nome, texto] : digitados) {
        auto* c = r->findChild<QLineEdit*>(QString::fromLatin1(nome));
        ASSERT_NE(c, nullptr) << nome;
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, QString::fromLatin1(texto));
    }
    const QMap<QString, QString> antes = r->NomesDigitados();
    const QString valor = r->Texto(QStringLiteral("tsRESREAMOMVAL12"));
    // The outputs disabled (as closing the settings window does); then the engineer calculates again.
    TS_Buttons::DesabilitaSaidas(TS_Buttons::SemSalvar::Geometria);
    emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();

    JanelaResultados* novo = FormResultadosCarregada(QStringLiteral("020"));
    ASSERT_NE(novo, nullptr);
    EXPECT_EQ(Janela<MDIMAIN>()->FilhaAtiva(), novo);
    EXPECT_EQ(novo->NomesDigitados(), antes);
    EXPECT_EQ(novo->Texto(QStringLiteral("tsRESREAMOMVAL12")), valor);
    QSqlQuery q(TS_Files::BancoProjeto);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT tsLANCOD, tsREAMOMCOD, tsREAMOMID FROM tsREAMOM ORDER BY 1, 2")));
    QStringList apoios;
    while (q.next())
        apoios << q.value(0).toString() + q.value(1).toString() + QStringLiteral("=") + q.value(2).toString();
    EXPECT_EQ(apoios, (QStringList {QStringLiteral("11=V1'[a]"), QStringLiteral("22=V7")}));
    // The numbers never typed stay out of the database.
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT tsLANCOD, tsARMCOD, tsARMN FROM tsARM WHERE tsARMN IS NOT NULL ORDER BY 1, 2")));
    QStringList posicoes;
    while (q.next())
        posicoes << q.value(0).toString() + q.value(1).toString() + QStringLiteral("=") + q.value(2).toString();
    EXPECT_EQ(posicoes, (QStringList {QStringLiteral("12=17"), QStringLiteral("23=9")}));

    // Closed by a change of the loads, then calculated again: they come back from the project database.
    Janela<ESTCARGAS>()->tsCGAL->setFocus();
    Janela<ESTCARGAS>()->tsCGAL->setText(QStringLiteral("10"));
    ASSERT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
    emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
    novo = FormResultadosCarregada(QStringLiteral("020"));
    ASSERT_NE(novo, nullptr);
    EXPECT_EQ(novo->NomesDigitados(), antes);
    Janelas::DescarregaTodas();
}

TEST(CalculoEstrutura, SimLevaANovaEspessuraSemResultados)
{
    ComLocale l(LocaleVirgula());
    ComEsquema esquema;
    EntraNasCargas();
    Parametros(25);
    Roteiro().respostas = {Mensagens::Sim};
    MDIMAIN* m = Janela<MDIMAIN>();
    const QString imprimir = m->buttontoolprint->EstadoBotaoImagem;
    EXPECT_FALSE(TS_Buttons::CalculaEstrutura());
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
    EXPECT_FALSE(Carregada<frmWaitCalc>());
    EXPECT_EQ(m->buttontoolprint->EstadoBotaoImagem, imprimir);
    ESTGEOMET* g = Janela<ESTGEOMET>();
    EXPECT_EQ(m->FilhaAtiva(), g);
    EXPECT_FALSE(g->FrameObrig->isHidden());
    EXPECT_TRUE(g->FrameCompl->isHidden() && g->FrameGeo->isHidden());
    EXPECT_EQ(g->tsGEOH->text(), QStringLiteral("25"));
    EXPECT_EQ(g->focusWidget(), g->tsGEOH);
}

QVariant Armadura(const char* campo, int linha, int posicao)
{
    QSqlQuery q(TS_Files::BancoProjeto);
    q.prepare(QStringLiteral("SELECT %1 FROM tsARM WHERE tsESTCOD = '020' AND tsLANCOD = ? AND tsARMCOD = ?")
                  .arg(QLatin1String(campo)));
    q.addBindValue(linha);
    q.addBindValue(posicao);
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

TEST(CalculoEstrutura, VerificacaoDasCelulasDeArmadura)
{
    ComLocale l(LocaleVirgula());
    ComEsquema esquema;
    EntraNasCargas();
    Parametros(1);
    ASSERT_TRUE(TS_Buttons::CalculaEstrutura());
    CFG* cfg = Janela<CFG>();
    cfg->tsCFGESPMINAS->setText(QStringLiteral("7,5"));
    cfg->tsCFGESPMAXAS->setText(QStringLiteral("30"));
    MDIMAIN* m = Janela<MDIMAIN>();
    JanelaResultados* r = FormResultadosCarregada(QStringLiteral("020"));
    const QString abaixoNB = QStringLiteral(" abaixo do") + QChar(13) + QStringLiteral("Limite Mínimo Permitido [ 1 ]");
    const QString acimaNB = QStringLiteral(" acima do") + QChar(13) + QStringLiteral("Limite Máximo Permitido [ 99 ]");
    const QString abaixoESP
        = QStringLiteral(" abaixo do") + QChar(13) + QStringLiteral("Limite Mínimo Permitido [ 7,5 ]");
    const QString acimaESP = QStringLiteral(" acima do") + QChar(13) + QStringLiteral("Limite Máximo Permitido [ 30 ]");
    struct Caso {
        const char* celula;
        const char* texto;
        int codigo; // 0: accepted
        QString fim;
        bool saidas; // every count and spacing of the window accepted
    } casos[] = {
        {"tsRESARMNB11", "", 32, abaixoNB, false},
        {"tsRESARMNB11", "100", 32, acimaNB, false},
        {"tsRESARMNB11", "99", 0, {}, true},
        {"tsRESARMNB13", "0", 34, abaixoNB, false},
        {"tsRESARMESP11", "5", 34, abaixoESP, false},
        {"tsRESARMESP12", "30,5", 35, acimaESP, false},
        {"tsRESARMESP11", "7,5", 0, {}, false},
        {"tsRESARMESP12", "30", 0, {}, false},
        {"tsRESARMNB13", "1", 0, {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.celula) + " " + c.texto);
        auto* celula = r->findChild<QComboBox*>(QString::fromLatin1(c.celula));
        ASSERT_NE(celula, nullptr);
        celula->setFocus();
        celula->setEditText(QString::fromLatin1(c.texto));
        const ResultadoValidacao v = TS_Buttons::VerificaArmaduraResultado();
        EXPECT_EQ(v.Codigo, c.codigo);
        const QColor cor = celula->lineEdit()->palette().color(QPalette::Text);
        EXPECT_EQ(cor == QColor(255, 0, 0), c.codigo != 0);
        EXPECT_EQ(m->buttontoolprint->EstadoBotaoImagem, c.saidas ? QStringLiteral("WAIT") : QStringLiteral("STOP"));
        if (c.codigo) {
            EXPECT_EQ(v.Mensagem,
                QString::fromUtf8(QByteArray(c.celula).contains("NB") ? "Numero de Barras da Armadura N"
                                                                      : "Espaçamento das Barras da Armadura N")
                    + QString::fromLatin1(c.texto) + c.fim);
            EXPECT_EQ(v.Controle, celula);
        }
    }
    EXPECT_EQ(Armadura("tsARMNB", 1, 1).toInt(), 99);
    EXPECT_EQ(Armadura("tsARMESP", 1, 1).toDouble(), 7.5);
    EXPECT_EQ(Armadura("tsARMESP", 1, 2).toDouble(), 30);
    EXPECT_FALSE(Armadura("tsARMNB", 1, 3).isValid() && Armadura("tsARMNB", 1, 3).toInt() == 0);

    // A support name is stored whole; a cell outside the results window changes nothing.
    auto* apoio = r->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11"));
    apoio->setFocus();
    apoio->setText(QStringLiteral("VIGA V12 A"));
    EXPECT_EQ(TS_Buttons::VerificaArmaduraResultado().Codigo, 0);
    QSqlQuery q(TS_Files::BancoProjeto);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT tsREAMOMID FROM tsREAMOM WHERE tsLANCOD = '1'")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("VIGA V12 A"));
    m->MostraFilha(Janela<ESTCARGAS>());
    auto* nb = r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB11"));
    nb->setEditText(QStringLiteral("0"));
    const QString imprimir = m->buttontoolprint->EstadoBotaoImagem;
    EXPECT_EQ(TS_Buttons::VerificaArmaduraResultado().Codigo, 0);
    EXPECT_EQ(m->buttontoolprint->EstadoBotaoImagem, imprimir);
    EXPECT_NE(nb->lineEdit()->palette().color(QPalette::Text), QColor(255, 0, 0));
}

} // namespace
