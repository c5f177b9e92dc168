#include "RotulosDaLinha.h"
#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "outputs/EsquemasResultados.h"
#include "outputs/ui/FigurasResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void Fecha()
{
    FechaPrograma();
}

QString Nome(const char* prefixo, int k, int j)
{
    return QString::fromLatin1(prefixo) + QString::number(k) + QString::number(j);
}

// Every kind of concept, stair and ramp, through the real windows: the results window
// holds every field its scheme writes, row by row.
TEST(CaminhoConcepcoes, CadaConcepcaoChegaAosResultados)
{
    ComLocale l(LocaleVirgula());
    for (const char* codigo : {"000", "001", "002", "003", "010", "011", "012", "013", "100", "113", "021", "121",
             "030", "131", "032", "040", "141", "050", "151", "052", "020", "120"}) {
        SCOPED_TRACE(codigo);
        JanelaResultados* r = CalculaConcepcao(QString::fromLatin1(codigo));
        MDIMAIN* m = Janela<MDIMAIN>();
        ASSERT_EQ(ModeloEscada.CodigoConcepcao, QString::fromLatin1(codigo));
        ASSERT_NE(r, nullptr) << (Roteiro().caixas.empty() ? "" : Roteiro().caixas.back().texto.toStdString());
        const int lances = TS_OBJ::NumeroLances(QString::fromLatin1(codigo));
        EXPECT_EQ(m->FilhaAtiva(), r);
        EXPECT_EQ(r->windowTitle(), Janela<ESTCONCEP>()->TS_TIPO_TEXTO);
        EXPECT_EQ(r->ButtonResPrint->EstadoBotaoImagem, QStringLiteral("WAIT"));
        // The first and the last value and bar position of every row.
        for (int k = 1; k <= lances; ++k) {
            const int posicoes = TS_OBJ::NumeroPosicoesArmadura(QString::fromLatin1(codigo), qint16(k));
            for (const char* campo : {"tsRESREAMOMVAL", "tsRESARMAS", "tsRESARMNB", "tsRESARMESP", "tsRESARMCOMP"})
                for (int n : {1, campo[5] == 'R' ? 3 : posicoes}) {
                    const QString nome = QString::fromLatin1(campo) + QString::number(k) + QString::number(n);
                    EXPECT_FALSE(r->Texto(nome).isEmpty()) << nome.toStdString();
                }
        }
        FechaPrograma();
    }
}

// One concept of every scheme but the L stair on four beams: each value stands between its meaning and its unit,
// with its support-name box on its line where the row has one; each position has its role and cm²/m; the
// positions are numbered on from row to row as the pictures name them, the profile following the tab in view;
// no quantity is shown.
TEST(CaminhoConcepcoes, CadaValorEPosicaoTemRotuloEUnidade)
{
    ComLocale l(LocaleVirgula());
    for (const char* c : {"000", "101", "002", "103", "010", "011", "112", "013", "021", "130", "031", "032", "040",
             "141", "050", "151", "052"}) {
        SCOPED_TRACE(c);
        const QString codigo = QString::fromLatin1(c);
        JanelaResultados* r = CalculaConcepcao(codigo);
        ASSERT_NE(r, nullptr);
        const int linhas = TS_OBJ::NumeroLances(codigo);
        ASSERT_EQ(r->SSTabRes->count(), linhas);
        EXPECT_TRUE(r->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^tsLANCON"))).isEmpty());
        EXPECT_FALSE(r->FrameRes->title().isEmpty());
        int numero = 0;
        for (int k = 1; k <= linhas; ++k) {
            const qint16 linha = qint16(k);
            r->SSTabRes->setCurrentIndex(k - 1);
            QWidget* pagina = r->SSTabRes->currentWidget();
            pagina->layout()->activate();
            // Adjacent flights: flight, landing, flight.
            const QString aba = codigo[1] != u'5' ? QStringLiteral("%1º Lance").arg(k)
                                                  : QStringList {"1º Lance", "Patamar", "2º Lance"}[k - 1];
            EXPECT_EQ(r->SSTabRes->tabText(k - 1), aba);
            // The profile shows the row of the tab in view, with that row's position numbers.
            const QImage perfil = r->ImgPerfil->pixmap().toImage();
            EXPECT_EQ(perfil, FigurasResultados::FiguraPerfil(codigo, k).toImage());
            if (k > 1) {
                EXPECT_NE(perfil, FigurasResultados::FiguraPerfil(codigo, 1).toImage());
            }
            const int ids = TS_OBJ::NumeroIdsReaMom(codigo, linha);
            for (int j = 1; j <= TS_OBJ::NumeroValoresReaMom(codigo, linha); ++j) {
                const QWidget* valor = r->findChild<QWidget*>(Nome("tsRESREAMOMVAL", k, j));
                ASSERT_NE(valor, nullptr) << j;
                const QStringList rotulos = RotulosDaLinha(valor);
                SCOPED_TRACE(rotulos.join(QLatin1Char('|')).toStdString());
                ASSERT_GE(rotulos.size(), 2);
                EXPECT_TRUE(rotulos.front().startsWith(QStringLiteral("Reação"))
                    || rotulos.front().startsWith(QStringLiteral("Momento"))
                    || rotulos.front().startsWith(QStringLiteral("Torção")));
                EXPECT_TRUE(rotulos.back() == QStringLiteral("kgf/m") || rotulos.back() == QStringLiteral("kgfm"));
                EXPECT_EQ(
                    rotulos.front().startsWith(QStringLiteral("Reação")), rotulos.back() == QStringLiteral("kgf/m"));
                const QWidget* id = r->findChild<QWidget*>(Nome("tsRESREAMOMID", k, j));
                ASSERT_EQ(id != nullptr, j <= ids);
                if (id) {
                    EXPECT_EQ(id->geometry().center().y(), valor->geometry().center().y());
                }
            }
            for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, linha); ++p) {
                const QWidget* area = r->findChild<QWidget*>(Nome("tsRESARMAS", k, p));
                ASSERT_NE(area, nullptr) << p;
                const QStringList rotulos = RotulosDaLinha(area);
                ASSERT_EQ(rotulos.size(), 2) << p;
                EXPECT_TRUE(rotulos.front().startsWith(QStringLiteral("As ")));
                EXPECT_EQ(rotulos.back(), QStringLiteral("cm²/m"));
                EXPECT_EQ(r->Texto(Nome("tsRESARMN", k, p)), QString::number(++numero));
            }
        }
        EXPECT_EQ(r->ImgPlanta->pixmap().toImage(), FigurasResultados::FiguraPlanta(codigo).toImage());
        Fecha();
    }
}

// The pictures name each position as its number box holds it: renumbered from 11 on, and again when one box
// changes with the last profile in view.
TEST(CaminhoConcepcoes, FigurasMostramOsNumerosDasCaixas)
{
    ComLocale l(LocaleVirgula());
    for (const char* c : {"020", "130", "052"}) {
        SCOPED_TRACE(c);
        const QString codigo = QString::fromLatin1(c);
        JanelaResultados* r = CalculaConcepcao(codigo);
        ASSERT_NE(r, nullptr);
        const int linhas = TS_OBJ::NumeroLances(codigo);
        const QImage antes = r->ImgPlanta->pixmap().toImage();
        QMap<QString, QString> numeros;
        for (int k = 1; k <= linhas; ++k)
            for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p) {
                auto* n = r->findChild<QLineEdit*>(Nome("tsRESARMN", k, p));
                ASSERT_NE(n, nullptr);
                n->setFocus();
                n->selectAll();
                const QString numero = QString::number(10 + EsquemasResultados::NumeroDaPosicao(codigo, k, p));
                QTest::keyClicks(n, numero);
                numeros.insert(n->objectName(), numero);
            }
        const auto digitados = [&numeros](int k, int p) { return numeros.value(Nome("tsRESARMN", k, p)); };
        EXPECT_EQ(r->ImgPlanta->pixmap().toImage(), FigurasResultados::FiguraPlanta(codigo, digitados).toImage());
        EXPECT_NE(r->ImgPlanta->pixmap().toImage(), antes);
        for (int k = 1; k <= linhas; ++k) {
            r->SSTabRes->setCurrentIndex(k - 1);
            EXPECT_EQ(r->ImgPerfil->pixmap().toImage(), FigurasResultados::FiguraPerfil(codigo, k, digitados).toImage())
                << k;
        }
        auto* n = r->findChild<QLineEdit*>(Nome("tsRESARMN", linhas, 1));
        n->setFocus();
        QTest::keyClick(n, Qt::Key_Backspace);
        numeros[n->objectName()].chop(1);
        EXPECT_EQ(r->ImgPlanta->pixmap().toImage(), FigurasResultados::FiguraPlanta(codigo, digitados).toImage());
        EXPECT_EQ(
            r->ImgPerfil->pixmap().toImage(), FigurasResultados::FiguraPerfil(codigo, linhas, digitados).toImage());
        Fecha();
    }
}

// What a picture of the results window shows of the positions it names: the picture lies whole in its box, is the
// one drawn at its size, and names each position once, inside it, apart from the others.
void ConfereNomes(const QLabel* imagem, const QPixmap& desenhada, const FigurasResultados::Colocacao& c, int posicoes)
{
    EXPECT_TRUE(imagem->parentWidget()->rect().contains(imagem->geometry()))
        << "figura " << imagem->width() << "x" << imagem->height() << " em " << imagem->parentWidget()->width() << "x"
        << imagem->parentWidget()->height();
    EXPECT_EQ(imagem->pixmap().toImage(), desenhada.toImage());
    ASSERT_EQ(int(c.barras.size()), posicoes);
    const QRectF figura(QPointF(), desenhada.size());
    for (std::size_t i = 0; i < c.barras.size(); ++i) {
        EXPECT_TRUE(figura.contains(c.barras[i].rotulo)) << c.barras[i].nome.toStdString();
        for (std::size_t j = i + 1; j < c.barras.size(); ++j)
            EXPECT_FALSE(c.barras[i].rotulo.intersects(c.barras[j].rotulo))
                << c.barras[i].nome.toStdString() << " sobre " << c.barras[j].nome.toStdString();
    }
}

// While the reasons show (one refused spacing, as in the engineer's first try, then every spacing refused), the plan
// and every row's profile keep every position named in full, the refused one among them: the pictures fit what room
// the reasons leave them, and the reasons scroll past a few lines.
TEST(CaminhoConcepcoes, FigurasMostramCadaPosicaoComOsMotivos)
{
    // Every layout, stairs and ramps, in both decimal styles.
    const char* const codigos[] = {"000", "101", "002", "103", "010", "111", "012", "113", "020", "121", "030", "131",
        "032", "140", "041", "150", "051", "152"};
    bool virgula = false;
    for (const char* c : codigos) {
        SCOPED_TRACE(c);
        virgula = !virgula;
        ComLocale l(virgula ? LocaleVirgula() : LocalePonto());
        const QString codigo = QString::fromLatin1(c);
        JanelaResultados* r = CalculaConcepcao(codigo);
        ASSERT_NE(r, nullptr);
        const int linhas = TS_OBJ::NumeroLances(codigo);
        const FigurasResultados::Numeros numeros = [r](int k, int p) { return r->Texto(Nome("tsRESARMN", k, p)); };
        // The L stair's plan is the same for the stair and the ramp.
        const QString planta = codigo.endsWith(QLatin1String("20")) ? QStringLiteral("020") : codigo;
        for (const bool todos : {false, true}) {
            SCOPED_TRACE(todos ? "todos os espaçamentos recusados" : "N1 com 40");
            for (int k = 1; k <= (todos ? linhas : 1); ++k)
                for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p)
                    Digita(r->findChild<QComboBox*>(Nome("tsRESARMESP", k, p)), QStringLiteral("40"));
            // Laid out as the screen shows it.
            QCoreApplication::processEvents();
            ASSERT_TRUE(r->Motivos->isVisible());
            ASSERT_TRUE(r->Motivos->text().contains(QStringLiteral("N1 ("))) << r->Motivos->text().toStdString();
            r->SSTab1->setCurrentIndex(0);
            int todas = 0;
            for (int k = 1; k <= linhas; ++k)
                todas += TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k));
            FigurasResultados::Colocacao c;
            const QPixmap p = FigurasResultados::FiguraPlanta(planta, numeros, &c, r->ImgPlanta->pixmap().size());
            {
                SCOPED_TRACE("planta");
                ConfereNomes(r->ImgPlanta, p, c, todas);
            }
            r->SSTab1->setCurrentIndex(1);
            for (int k = 1; k <= linhas; ++k) {
                SCOPED_TRACE("perfil " + std::to_string(k));
                r->SSTabRes->setCurrentIndex(k - 1);
                FigurasResultados::Colocacao c;
                const QPixmap p
                    = FigurasResultados::FiguraPerfil(codigo, k, numeros, &c, r->ImgPerfil->pixmap().size());
                ConfereNomes(r->ImgPerfil, p, c, TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)));
            }
            r->SSTabRes->setCurrentIndex(0);
        }
        Fecha();
    }
}

// A ramp's profile is not the stair's; the plan is drawn for both; a code of no scheme has no picture.
TEST(CaminhoConcepcoes, PerfilDeRampaParaOsCodigosComecadosEm1)
{
    for (const char* esquema : {"00", "13", "32", "52"}) {
        SCOPED_TRACE(esquema);
        const QString escada = QStringLiteral("0") + QLatin1String(esquema);
        const QString rampa = QStringLiteral("1") + QLatin1String(esquema);
        EXPECT_FALSE(FigurasResultados::FiguraPerfil(escada).isNull());
        EXPECT_NE(FigurasResultados::FiguraPerfil(escada).toImage(), FigurasResultados::FiguraPerfil(rampa).toImage());
        EXPECT_FALSE(FigurasResultados::FiguraPlanta(rampa).isNull());
    }
    for (const char* codigo : {"022", ""}) {
        EXPECT_TRUE(FigurasResultados::FiguraPlanta(QString::fromLatin1(codigo)).isNull()) << codigo;
        EXPECT_TRUE(FigurasResultados::FiguraPerfil(QString::fromLatin1(codigo)).isNull()) << codigo;
    }
}

} // namespace
