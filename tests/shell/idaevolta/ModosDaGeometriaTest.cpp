#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "geometry/ui/ESTGEOMET.h"
#include "model/TS_OBJ.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/Projetos.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// A text written with a comma, typed in the decimal style in force.
QString NoEstilo(const char* texto)
{
    return QString::fromUtf8(texto).replace(u',', QLocale().decimalPoint());
}

// A length, riser or tread with the two decimals of its box; the steps whole.
QString Numero(double v, int decimais)
{
    return QString::number(v, 'f', decimais);
}

// The flights' rows a project file keeps, as the engine reads them: flight, plan length, riser, tread, steps.
QStringList LancesGuardados(const QString& caminho)
{
    QStringList linhas;
    for (const QVariantList& r :
        LinhasDoArquivo(caminho, QStringLiteral("SELECT tsLANCOD, tsLANLY, tsLANE, tsLANS, tsLANN FROM tsLAN"))) {
        QStringList l;
        for (int i = 0; i < r.size(); ++i)
            l << (r[i].isNull() ? QStringLiteral("-") : Numero(r[i].toDouble(), i % 4 ? 2 : 0));
        linhas << l.join(u' ');
    }
    return linhas;
}

// The complementary boxes of the flights as shown, plan length and step data, each marked "!" when red.
QStringList Complementares(const ESTGEOMET* g, int n)
{
    QStringList caixas;
    for (int k = 1; k <= n; ++k)
        for (const QLineEdit* c : {g->tsGEODEFGEOLY[k], g->tsGEODEFDEGE[k], g->tsGEODEFDEGS[k], g->tsGEODEFDEGN[k]})
            caixas << c->objectName() + u'=' + c->text() + (CaixaMarcada(c) ? QStringLiteral("!") : QString());
    return caixas;
}

// How the flights are given: one mode typed after the other, the last one applied; or plan lengths applied and then
// a step more or fewer asked of the calculated geometry.
enum class Modo { DegrausDepois, ComprimentosDepois, MaisDegraus, MenosDegraus };

// The geometry of the code typed in the decimal style in force: rise 1,6, width 1,2, separation 0,3; flights of 3 (3,6
// alone) or risers of 16 cm and treads of 28, ten in all.
void DigitaGeometria(ESTGEOMET* g, const QString& codigo, Modo modo)
{
    Digita(g->tsGEOLVT, NoEstilo("1,6"));
    Digita(g->tsGEOLX, NoEstilo("1,2"));
    if (codigo[1] == u'5')
        Digita(g->tsGEOSL, NoEstilo("0,3"));
    emit g->ButtonObrigToCompl->Click();
    const int n = TS_OBJ::LancesComDados(codigo);
    const auto comprimentos = [&] {
        g->tsGEODEFGEO->setChecked(true);
        for (int k = 1; k <= n; ++k)
            Digita(g->tsGEODEFGEOLY[k], n == 1 ? NoEstilo("3,6") : QStringLiteral("3"));
    };
    const auto degraus = [&] {
        g->tsGEODEFDEG->setChecked(true);
        const int passos[][4] = {{10}, {5, 5}, {4, 3, 3}, {3, 3, 2, 2}};
        for (int k = 1; k <= n; ++k) {
            Digita(g->tsGEODEFDEGE[k], QStringLiteral("16"));
            Digita(g->tsGEODEFDEGS[k], QStringLiteral("28"));
            Digita(g->tsGEODEFDEGN[k], QString::number(passos[n - 1][k - 1]));
        }
    };
    if (modo == Modo::DegrausDepois) {
        comprimentos();
        degraus();
    } else {
        degraus();
        comprimentos();
    }
    emit g->ButtonComplToGeo->Click();
    if (modo != Modo::MaisDegraus && modo != Modo::MenosDegraus)
        return;
    // The riser buttons solve the geometry again and check it; the step data stay as the apply filled them.
    const QStringList aplicados = Complementares(g, n);
    const QString espelho = g->tsGEOCALE[1]->text();
    (modo == Modo::MaisDegraus ? g->Command1 : g->Command2)->click();
    EXPECT_NE(g->tsGEOCALE[1]->text(), espelho);
    EXPECT_EQ(Complementares(g, n), aplicados);
}

// Every stair, its flights given in one mode after the other: the file keeps, of both modes, what the complementary
// panel shows (the plan lengths the step data give, the step data the plan lengths give, which the riser buttons
// leave), opened it shows the same, with no box of the mode not in use in red, and saved again it keeps the same.
TEST_F(ArquivosDeProjeto, ArquivoGuardaOsDoisModosComoAJanelaMostra)
{
    const struct {
        const char* nome;
        Modo modo;
    } modos[] = {{"degraus depois dos comprimentos", Modo::DegrausDepois},
        {"comprimentos depois dos degraus", Modo::ComprimentosDepois},
        {"comprimentos e mais degraus", Modo::MaisDegraus}, {"comprimentos e menos degraus", Modo::MenosDegraus}};
    const QString nome = arquivo(QStringLiteral("modos.dts")), outro = arquivo(QStringLiteral("modos2.dts"));
    MDIMAIN* m = Principal();
    for (const Estilo& e : Estilos)
        for (const char* esquema : {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "30", "31", "32", "40",
                 "41", "50", "51", "52"})
            for (const auto& modo : modos) {
                const QString codigo = QStringLiteral("0") + QString::fromLatin1(esquema);
                SCOPED_TRACE(testing::Message() << codigo.toStdString() << ", " << modo.nome << ", " << e.nome);
                ComLocale l(e.locale);
                for (const QString& f : {nome, outro})
                    QFile::remove(f);
                ESTGEOMET* g = AplicaConcepcao(codigo);
                DigitaGeometria(g, codigo, modo.modo);
                ASSERT_FALSE(g->FrameGeo->isHidden()) << Criticas().join(u'\n').toStdString();
                ASSERT_TRUE(Projetos::SalvaEm(nome)) << Criticas().join(u'\n').toStdString();
                const QStringList guardados = LancesGuardados(nome);
                const int n = TS_OBJ::LancesComDados(codigo);
                for (int k = 1; k <= n; ++k) {
                    SCOPED_TRACE(k);
                    const auto mostrado = [](const QLineEdit* c, int decimais) {
                        return Numero(NumberBox::ValorNumerico(c->text(), decimais ? "0.00" : "0"), decimais);
                    };
                    const QString linha = QStringList {QString::number(k), mostrado(g->tsGEODEFGEOLY[k], 2),
                        mostrado(g->tsGEODEFDEGE[k], 2), mostrado(g->tsGEODEFDEGS[k], 2),
                        mostrado(g->tsGEODEFDEGN[k], 0)}
                                              .join(u' ');
                    EXPECT_TRUE(guardados.contains(linha))
                        << linha.toStdString() << " em " << guardados.join(u'/').toStdString();
                }
                const QStringList mostrados = Complementares(g, n);
                m->buttontoolnewClick();
                Abre(nome);
                ASSERT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
                EXPECT_EQ(Complementares(Janela<ESTGEOMET>(), n), mostrados);
                ASSERT_TRUE(Projetos::SalvaEm(outro));
                EXPECT_EQ(LancesGuardados(outro), guardados);
                m->buttontoolnewClick();
                Roteiro().caixas.clear();
                // The events an engineer's pause would let run: a long queue slows every window that goes.
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
}

} // namespace
