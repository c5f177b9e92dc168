#include "shell/ui/ChecagensGeometria.h"

#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "settings/ui/CFG.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>

#include <gtest/gtest.h>
#include <vector>

namespace {

const QLocale Locales[] = {LocaleVirgula(), LocalePonto()};

// "," stands for the locale's separator in the texts of these tables.
QString local(const char* texto, const QLocale& locale)
{
    return QString::fromUtf8(texto).replace(u',', locale.decimalPoint());
}

TEST(ChecagensGeometria, DadosObrigatorios)
{
    struct Caso {
        const char *lvt, *lx, *sl;
        int codigo;
        const char* mensagem; // the two lines, "|" between them
    };
    const Caso casos[] = {
        {"1", "0,4", "0", 0, ""},
        {"10", "5", "9,99", 0, ""},
        {"0,5", "1,2", "0", 1, "Desnível Total abaixo do|Limite Mínimo Permitido [ 1 ]"},
        {"", "1,2", "0", 1, "Desnível Total abaixo do|Limite Mínimo Permitido [ 1 ]"},
        {"12", "1,2", "0", 1, "Desnível Total acima do|Limite Máximo Permitido [ 10 ]"},
        {"3", "0,3", "0", 2, "Largura abaixo do|Limite Mínimo Permitido [ 0,4 ]"},
        {"3", "6", "0", 2, "Largura acima do|Limite Máximo Permitido [ 5 ]"},
        {"3", "1,2", "10", 3, "Largura acima do|Limite Máximo Permitido [ 9,99 ]"},
    };
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        for (const Caso& c : casos) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.lvt + " " + c.lx + " " + c.sl);
            ESTGEOMET* g = AplicaConcepcao("050");
            g->tsGEOLVT->setText(local(c.lvt, locale));
            g->tsGEOLX->setText(local(c.lx, locale));
            g->tsGEOSL->setText(local(c.sl, locale));
            const ResultadoValidacao r = TS_Buttons::ValidaDadosObrigatorios();
            EXPECT_EQ(r.Codigo, c.codigo);
            EXPECT_EQ(r.Mensagem, local(c.mensagem, locale).replace(u'|', QChar(13)));
            EXPECT_EQ(g->ButtonObrigToCompl->EstadoBotaoImagem, c.codigo ? "STOP" : "WAIT");
            QLineEdit* caixas[] = {nullptr, g->tsGEOLVT, g->tsGEOLX, g->tsGEOSL};
            if (c.codigo) {
                EXPECT_EQ(r.Controle.data(), caixas[c.codigo]);
                EXPECT_TRUE(CaixaMarcada(caixas[c.codigo]));
            }
        }
    }
}

TEST(ChecagensGeometria, ComprimentosDosLances)
{
    struct Caso {
        const char* codigo;
        const char *ly1, *ly2;
        int codigoErro;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"020", "1,2", "0,5", 4, " O Comprimento do 1º Lance deve ser maior que a|Largura [ 1,2 ]"},
        {"020", "3", "0,5", 0, ""},
        {"020", "3", "0", 5, "O Comprimento do 2º Lance deve ser maior que zero."},
        {"050", "3", "1", 5, " O Comprimento do 2º Lance deve ser maior que a|Largura [ 1,2 ]"},
        {"020", "25", "2", 4, "Comprimento do 1º Lance acima do|Limite máximo permitido [ 20 ]"},
        {"000", "20", "", 0, ""},
    };
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        for (const Caso& c : casos) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.codigo + " " + c.ly1 + " " + c.ly2);
            ESTGEOMET* g = AplicaConcepcao(QString::fromLatin1(c.codigo));
            g->tsGEOLVT->setText(QStringLiteral("3"));
            g->tsGEOLX->setText(local("1,2", locale));
            ASSERT_TRUE(TS_Buttons::ObrigParaCompl());
            g->tsGEODEFGEOLY[1]->setText(local(c.ly1, locale));
            g->tsGEODEFGEOLY[2]->setText(local(c.ly2, locale));
            const ResultadoValidacao r = TS_Buttons::ValidaLances();
            EXPECT_EQ(r.Codigo, c.codigoErro);
            EXPECT_EQ(r.Mensagem, local(c.mensagem, locale).replace(u'|', QChar(13)));
            EXPECT_EQ(g->ButtonComplToGeo->EstadoBotaoImagem, c.codigoErro ? "STOP" : "WAIT");
        }
    }
}

TEST(ChecagensGeometria, DadosDosDegraus)
{
    struct Caso {
        const char *e, *s, *n, *lvt;
        int codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"9,5", "28", "10", "1,75", 8,
            "Espelho do 1º Lance deve ser maior ou igual ao|Tamanho Inicial do Espelho da Escada [ 10 ]"},
        {"31", "32", "5", "1,55", 8,
            "Espelho do 1º Lance deve ser menor ou igual ao|Tamanho Final do Espelho da Escada [ 30 ]"},
        {"10", "28", "10", "1", 0, ""},
        {"30", "30", "5", "1,5", 0, ""},
        {"17,5", "17", "10", "1,75", 12, "Piso do 1º Lance deve ser maior ou igual ao|Espelho do 1º Lance [ 17,5 ]"},
        {"17,5", "100", "10", "1,75", 12, "Piso do 1º Lance acima do|Limite Máximo Permitido [ 99,99 ]"},
        {"17,5", "28", "1", "1,75", 16, "Número de Degraus do 1º Lance abaixo do|Limite Mínimo Permitido [ 2 ]"},
        {"17,5", "28", "100", "1,75", 16, "Número de Degraus do 1º Lance acima do|Limite Máximo Permitido [ 99 ]"},
        {"19", "28", "5", "3", 20,
            "O Desnível Total Calculado ( 0,95m )  é menor que o|Limite Mínimo Permitido [ 1m ]"},
        {"20", "28", "60", "3", 20,
            "O Desnível Total Calculado ( 12m )  é maior que o|Limite Máximo Permitido [ 10m ]"},
        {"16,7", "28", "7", "1,1", 21,
            "    O Desnível Total Calculado ( 1,17m )  é maior que o|Desnível Total anteriormente definido ( 1,1m )  "
            ".||    Deseja continuar?"},
        {"16,7", "28", "7", "1,2", 21,
            "    O Desnível Total Calculado ( 1,17m )  é menor que o |Desnível Total anteriormente definido ( 1,2m )  "
            ".||    Deseja continuar?"},
    };
    for (const QLocale& locale : Locales) {
        ComLocale l(locale);
        for (const Caso& c : casos) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.e + " " + c.s + " " + c.n);
            ESTGEOMET* g = AplicaConcepcao("000");
            g->tsGEOLVT->setText(local(c.lvt, locale));
            g->tsGEOLX->setText(local("1,2", locale));
            ASSERT_TRUE(TS_Buttons::ObrigParaCompl());
            g->tsGEODEFDEG->setChecked(true);
            g->tsGEODEFDEGE[1]->setText(local(c.e, locale));
            g->tsGEODEFDEGS[1]->setText(local(c.s, locale));
            g->tsGEODEFDEGN[1]->setText(local(c.n, locale));
            const ResultadoValidacao r = TS_Buttons::ValidaLances();
            EXPECT_EQ(r.Codigo, c.codigo);
            EXPECT_EQ(r.Mensagem, local(c.mensagem, locale).replace(u'|', QChar(13)));
        }
    }
}

TEST(ChecagensGeometria, DesnivelDoLComDegrauNoPatamarEResposta)
{
    ComLocale l(LocaleVirgula());
    for (const char* lvt : {"3,15", "3"}) {
        ESTGEOMET* g = AplicaConcepcao("020");
        g->tsGEONDP[1]->setChecked(true);
        g->tsGEOLVT->setText(QString::fromLatin1(lvt));
        g->tsGEOLX->setText(QStringLiteral("1,2"));
        ASSERT_TRUE(TS_Buttons::ObrigParaCompl());
        g->tsGEODEFDEG->setChecked(true);
        const char* valores[][3] = {{"17,5", "28", "9"}, {"17,5", "28", "8"}};
        for (int i = 1; i <= 2; ++i) {
            g->tsGEODEFDEGE[i]->setText(QString::fromLatin1(valores[i - 1][0]));
            g->tsGEODEFDEGS[i]->setText(QString::fromLatin1(valores[i - 1][1]));
            g->tsGEODEFDEGN[i]->setText(QString::fromLatin1(valores[i - 1][2]));
        }
        const ResultadoValidacao r = TS_Buttons::ValidaLances();
        if (QLatin1String(lvt) == QLatin1String("3,15")) {
            EXPECT_EQ(r.Codigo, 0);
            continue;
        }
        EXPECT_EQ(r.Codigo, 21);
        EXPECT_EQ(r.Mensagem,
            QStringLiteral("    O Desnível Total Calculado ( 3,15m )  é maior que o\rDesnível Total "
                           "anteriormente definido ( 3m )  .\r\r    Deseja continuar?"));
        // Yes: the total rise becomes the steps' own, through 0 and 1,75.
        QStringList escritos;
        QObject::connect(g->tsGEOLVT, &QLineEdit::textChanged, [&](const QString& t) { escritos << t; });
        Roteiro().respostas = {Mensagens::Sim};
        EXPECT_TRUE(TS_Buttons::ComplParaGeo());
        EXPECT_EQ(escritos, (QStringList {"0", "1,75", "3,15"}));
        EXPECT_EQ(Roteiro().caixas.back().icone, Mensagens::Icone::Exclamacao);
        EXPECT_FALSE(g->FrameGeo->isHidden());
        EXPECT_EQ(g->ButtonObrigToCompl->EstadoBotaoImagem, QStringLiteral("WAIT"));
        // No: the focus on the first riser, the panel stays.
        g->MostraPainel(g->FrameCompl);
        g->tsGEOLVT->setText(QStringLiteral("3"));
        Roteiro().respostas = {Mensagens::Nao};
        EXPECT_FALSE(TS_Buttons::ComplParaGeo());
        EXPECT_EQ(g->focusWidget(), g->tsGEODEFDEGE[1]);
        EXPECT_FALSE(g->FrameCompl->isHidden());
    }
}

TEST(ChecagensGeometria, ValoresCalculadosNegativosFicamTodosVermelhos)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("020");
    g->tsGEOCALLH[1]->setText(QStringLiteral("-0,2"));
    g->tsGEOCALS[2]->setText(QStringLiteral("-3"));
    g->tsGEOCALLP[1]->setText(QStringLiteral("0"));
    const ResultadoValidacao r = TS_Buttons::VerificaGeometriaCalculada();
    EXPECT_EQ(r.Codigo, 22);
    EXPECT_EQ(r.Mensagem,
        QStringLiteral("A Geometria Calculada apresenta valores inválidos.\rRedefina os Dados "
                       "Obrigatórios e/ou Complementares."));
    EXPECT_TRUE(r.Controle.isNull());
    EXPECT_TRUE(CaixaMarcada(g->tsGEOCALLH[1]));
    EXPECT_TRUE(CaixaMarcada(g->tsGEOCALS[2]));
    EXPECT_FALSE(CaixaMarcada(g->tsGEOCALLP[1]));
    EXPECT_EQ(g->ButtonGeoToCargas->EstadoBotaoImagem, QStringLiteral("STOP"));
    g->tsGEOCALLH[1]->setText(QStringLiteral("1"));
    g->tsGEOCALS[2]->setText(QStringLiteral("30"));
    EXPECT_EQ(TS_Buttons::VerificaGeometriaCalculada().Codigo, 0);
    EXPECT_FALSE(CaixaMarcada(g->tsGEOCALLH[1]));
    EXPECT_EQ(g->ButtonGeoToCargas->EstadoBotaoImagem, QStringLiteral("WAIT"));
}

TEST(ChecagensGeometria, BotaoDeCargasPassaPelaGeometria)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("020");
    MDIMAIN* m = Janela<MDIMAIN>();
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    m->buttontoolcargClick();
    EXPECT_FALSE(g->FrameObrig->isHidden());
    EXPECT_TRUE(g->FrameCompl->isHidden() && g->FrameGeo->isHidden());
    EXPECT_EQ(g->focusWidget(), g->tsGEOLVT);
    ASSERT_FALSE(Roteiro().caixas.empty());
    EXPECT_EQ(Roteiro().caixas.back().texto, QStringLiteral("Desnível Total abaixo do\rLimite Mínimo Permitido [ 1 ]"));
    EXPECT_FALSE(m->FilhaMostrada(Janela<ESTCARGAS>()));
}

// The whole geometry step as the engineer walks it, into the loads step.
TEST(ChecagensGeometria, PassoGeometricoCompletoAteAsCargas)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("020");
    MDIMAIN* m = Janela<MDIMAIN>();
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    emit g->ButtonObrigToCompl->Click();
    ASSERT_FALSE(g->FrameCompl->isHidden());
    g->tsGEODEFGEOLY[1]->setText(QStringLiteral("3"));
    g->tsGEODEFGEOLY[2]->setText(QStringLiteral("2"));
    emit g->ButtonComplToGeo->Click();
    ASSERT_FALSE(g->FrameGeo->isHidden());
    EXPECT_EQ(g->tsGEOCALE[1]->text(), QStringLiteral("11,05")); // initial riser 10 of the factory settings
    emit g->ButtonGeoToCargas->Click();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    EXPECT_EQ(m->FilhaAtiva(), w);
    EXPECT_FALSE(w->tsCGAI->text().isEmpty());
    EXPECT_EQ(w->tsCGACT->text(), w->tsCGAI->text());
    EXPECT_EQ(m->buttontoolcarg->EstadoBotaoImagem, QStringLiteral("WAIT"));
    EXPECT_TRUE(Roteiro().caixas.empty());
}

// Plan lengths that leave a flight no horizontal run (a single flight with landing as long as the width), or whose
// riser iteration meets a zero divisor (a flight of exactly two risers), are solved all the same: the calculated
// panel shows what has no number as such, and the calculated geometry's check refuses it in red, as it refuses a
// negative run. Nothing is said until the loads are asked for, and the loads button does not go on until the lengths
// are mended. So typed first, and typed after a valid geometry took the engineer to the loads.
TEST(ChecagensGeometria, ComprimentosSemPercursoSaoRecusadosNaGeometriaCalculada)
{
    const QString traco(QChar(0x2014));
    struct Caso {
        const char* nome;
        const char* codigo;
        const char *lvt, *lx;
        std::vector<const char*> lances;
        const char* caixa; // a calculated box refused, and what it shows ("-" for no number)
        const char* mostra;
    };
    const Caso casos[] = {
        {"lance com patamar tão longo quanto a largura", "010", "2,8", "1,2", {"1,2"}, "tsGEOCALLV1", "-"},
        {"rampa com patamar tão longa quanto a largura", "113", "2,8", "1,2", {"1,2"}, "tsGEOCALALFA1", "-"},
        {"lance com patamar mais curto que a largura", "011", "2,8", "1,2", {"1"}, "tsGEOCALLH1", "-0,2"},
        {"L, dois espelhos no 1º lance", "020", "1,22", "1", {"1,55", "2,5"}, "tsGEOCALS1", "-"},
        {"U, dois espelhos no 1º lance", "031", "1,22", "1", {"2,1", "3", "3"}, "tsGEOCALS1", "-"},
        {"adjacentes, dois espelhos no 1º lance", "050", "1,22", "1", {"1,55", "3,5"}, "tsGEOCALS1", "-"},
    };
    for (const Estilo& e : Estilos)
        for (const Caso& c : casos)
            for (const bool depois : {false, true}) {
                SCOPED_TRACE(testing::Message()
                    << c.nome << (depois ? ", depois de uma geometria válida" : "") << ", " << e.nome);
                ComLocale l(e.locale);
                const QString codigo = QString::fromLatin1(c.codigo);
                ESTGEOMET* g = AplicaConcepcao(codigo);
                MDIMAIN* m = Janela<MDIMAIN>();
                Digita(g->tsGEOLVT, local(c.lvt, e.locale));
                Digita(g->tsGEOLX, local(c.lx, e.locale));
                if (codigo[1] == u'5')
                    Digita(g->tsGEOSL, local("0,3", e.locale));
                emit g->ButtonObrigToCompl->Click();
                for (size_t k = 1; k <= c.lances.size(); ++k)
                    Digita(g->tsGEODEFGEOLY[k], local(depois ? "3" : c.lances[k - 1], e.locale));
                if (depois) {
                    emit g->ButtonComplToGeo->Click();
                    emit g->ButtonGeoToCargas->Click();
                    ASSERT_EQ(m->FilhaAtiva(), Janela<ESTCARGAS>());
                    m->MostraFilha(g);
                    emit g->ButtonGeoToCompl->Click();
                    for (size_t k = 1; k <= c.lances.size(); ++k)
                        Digita(g->tsGEODEFGEOLY[k], local(c.lances[k - 1], e.locale));
                }
                ASSERT_TRUE(Roteiro().caixas.empty());
                emit g->ButtonComplToGeo->Click();
                EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas[0].texto.toStdString();
                EXPECT_FALSE(g->FrameGeo->isHidden());
                EXPECT_TRUE(g->FrameObrig->isHidden());
                const QLineEdit* recusada = g->findChild<QLineEdit*>(QString::fromLatin1(c.caixa));
                const QString mostra
                    = QLatin1String(c.mostra) == QLatin1String("-") ? traco : local(c.mostra, e.locale);
                EXPECT_EQ(recusada->text(), mostra);
                EXPECT_TRUE(CaixaMarcada(recusada));
                // The step data take what the solve gave: nothing where it gave no number.
                EXPECT_EQ(g->tsGEODEFDEGS[1]->text().isEmpty(), g->tsGEOCALS[1]->text() == traco);
                EXPECT_EQ(g->ButtonGeoToCargas->EstadoBotaoImagem, QStringLiteral("STOP"));
                EXPECT_FALSE(m->SAVEPRJ->isEnabled());
                // Asked for, the loads are refused with the check's message.
                emit g->ButtonGeoToCargas->Click();
                ASSERT_EQ(Criticas().size(), 1);
                EXPECT_EQ(Criticas()[0],
                    QStringLiteral("A Geometria Calculada apresenta valores inválidos.\rRedefina os Dados "
                                   "Obrigatórios e/ou Complementares."));
                EXPECT_EQ(m->FilhaAtiva(), g);
                // What has no number never reaches the calculation, even from the loads window left open.
                if (depois && mostra == traco) {
                    emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
                    EXPECT_EQ(FormResultadosCarregada(codigo), nullptr);
                }
                // Lengths mended, the geometry goes on to the loads.
                for (size_t k = 1; k <= c.lances.size(); ++k)
                    Digita(g->tsGEODEFGEOLY[k], local("3", e.locale));
                emit g->ButtonComplToGeo->Click();
                EXPECT_FALSE(CaixaMarcada(recusada));
                emit g->ButtonGeoToCargas->Click();
                EXPECT_EQ(m->FilhaAtiva(), Janela<ESTCARGAS>());
                EXPECT_EQ(Criticas().size(), 1);
                Roteiro().caixas.clear();
            }
}

} // namespace
