#include "Entregues.h"
#include "PlataformaAberta.h"
#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "model/TS_OBJ.h"
#include "outputs/Relatorios.h"
#include "outputs/ui/DadosCAD.h"
#include "outputs/ui/JanelaResultados.h"
#include "outputs/ui/Relatorio.h"
#include "platform/DiretorioPrograma.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every concept: stair and ramp of each of the 18 schemes.
QStringList Codigos()
{
    QStringList c;
    for (const char* tipo : {"0", "1"})
        for (const char* esquema : {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "30", "31", "32", "40",
                 "41", "50", "51", "52"})
            c << QLatin1String(tipo) + QLatin1String(esquema);
    return c;
}

QComboBox* Lista(const JanelaResultados* r, const char* prefixo, int k, int p)
{
    return r->findChild<QComboBox*>(NomeDoCampo(prefixo, k, p));
}

// The steel per metre of bars of that gauge (its designation in mm) at that spacing, cm²/m.
double AcoPorMetro(const QString& bitola, const QString& espacamento)
{
    const double fi = NumberBox::ValorNumerico(bitola, QStringLiteral("0.0")) / 10;
    const double s = NumberBox::ValorNumerico(espacamento, QStringLiteral("0.0"));
    return 3.1415 * (fi / 2) * (fi / 2) * 100 / s;
}

// Each gauge a position offers, chosen as by a click, brings the count and the spacing of its arrangement, and
// with them at least the steel the row asks for; the report table and the exchange file then carry the bars
// the window shows.
TEST(EscolhaDeBarras, CadaBitolaTrazSeuArranjoEOAcoDaLinha)
{
    ComLocale l(LocaleVirgula());
    AbreAutoCAD();
    Relatorio::DefineApresentacao([](const QString&, QTextDocument&) {});
    const QString ent = QDir(DiretorioPrograma()).filePath(QStringLiteral("ts_det.ent"));
    for (const QString& codigo : Codigos()) {
        SCOPED_TRACE(codigo.toStdString());
        const QString tabela = CopiaRelatorio(codigo);
        JanelaResultados* r = CalculaConcepcao(codigo);
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        int posicoes = 0, escolhas = 0;
        for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
            for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p, ++posicoes) {
                SCOPED_TRACE(NomeDoCampo("", k, p).toStdString());
                QComboBox *nb = Lista(r, "tsRESARMNB", k, p), *fi = Lista(r, "tsRESARMFI", k, p),
                          *esp = Lista(r, "tsRESARMESP", k, p);
                ASSERT_TRUE(nb && fi && esp);
                const double as = NumberBox::ValorNumerico(r->Texto(NomeDoCampo("tsRESARMAS", k, p)), "0.00");
                // From the last gauge to the first, so the one left chosen is rarely the calculation's default.
                for (int i = fi->count() - 1; i >= 0; --i, ++escolhas) {
                    SCOPED_TRACE(fi->itemText(i).toStdString());
                    EscolheBitola(fi, i);
                    EXPECT_EQ(nb->currentText(), nb->itemText(i));
                    EXPECT_EQ(esp->currentText(), esp->itemText(i));
                    EXPECT_GE(AcoPorMetro(fi->currentText(), esp->currentText()), as);
                }
            }
        EXPECT_GT(escolhas, posicoes);

        emit r->ButtonResPrint->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
        emit r->ButtonResPrint->Click();
        emit r->ButtonResPlot->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
        emit r->ButtonResPlot->Click();
        ConfereComAJanela(r, codigo, tabela, ent);
        FechaPrograma();
    }
    Relatorio::DefineApresentacao({});
}

} // namespace
