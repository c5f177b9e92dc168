#include "outputs/EsquemasResultados.h"

#include "controls/ui/Formas.h"
#include "model/TS_OBJ.h"

#include <QRegularExpression>
#include <QSet>

#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace EsquemasResultados;

const char* const Codigos[] = {"000", "001", "002", "003", "010", "011", "012", "013", "020", "021", "030", "031",
    "032", "040", "041", "050", "051", "052"};

QSet<QChar> Letras(const QString& texto)
{
    return QSet<QChar>(texto.begin(), texto.end());
}

// Every support value with a name box is carried by a beam of the plan, or by the part of the stair the row rests
// on; the plan has as many beams as the frame caption says, the same the concept picture shows.
TEST(EsquemasResultados, CadaApoioTemSuaVigaEAsVigasSaoAsDoQuadro)
{
    static const QRegularExpression comN(QStringLiteral("^Com (\\d) \\("));
    for (const char* c : Codigos) {
        SCOPED_TRACE(c);
        const QString codigo = QString::fromLatin1(c);
        const Esquema* e = Procura(codigo);
        ASSERT_NE(e, nullptr);
        const int forma = codigo.mid(1, 1).toInt(), variante = codigo.right(1).toInt();
        const Desenho::Forma g = Desenho::Geometria(forma);
        QString linhasDaPlanta;
        for (const Desenho::Apoio& a : g.apoios)
            linhasDaPlanta += QLatin1Char(a.letra);
        for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k) {
            SCOPED_TRACE(k);
            const Linha& linha = e->linhas[k - 1];
            const int ids = TS_OBJ::NumeroIdsReaMom(codigo, qint16(k));
            ASSERT_EQ(int(std::strlen(linha.apoios)), ids);
            for (int j = 1; j <= ids; ++j) {
                const QString titulo = QString::fromUtf8(linha.elemento->valores[j - 1].titulo);
                EXPECT_TRUE(titulo.startsWith(QStringLiteral("Reação")) || titulo.startsWith(QStringLiteral("Torção")))
                    << titulo.toStdString();
                const char apoio = linha.apoios[j - 1];
                EXPECT_TRUE(apoio == NaEscada || linhasDaPlanta.contains(QLatin1Char(apoio))) << apoio;
            }
        }
        const QString vigas = Vigas(*e);
        EXPECT_EQ(Letras(vigas), Letras(Desenho::LetrasDasVigas(forma, variante))) << vigas.toStdString();
        const QRegularExpressionMatch n = comN.match(QString::fromUtf8(e->quadro));
        EXPECT_EQ(n.hasMatch(), forma >= 2);
        if (n.hasMatch()) {
            EXPECT_EQ(vigas.size(), n.captured(1).toInt());
        }
    }
}

// A position labelled positive lies at the bottom face, one labelled negative or upper at the top.
TEST(EsquemasResultados, CadaPosicaoNaFaceDoSinalDoSeuRotulo)
{
    for (const char* c : Codigos) {
        const QString codigo = QString::fromLatin1(c);
        const Esquema* e = Procura(codigo);
        ASSERT_NE(e, nullptr) << c;
        for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
            for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p) {
                const Posicao& posicao = e->linhas[k - 1].elemento->posicoes[p - 1];
                const QString papel = QString::fromUtf8(posicao.papel);
                SCOPED_TRACE(QStringLiteral("%1 linha %2: %3").arg(codigo).arg(k).arg(papel).toStdString());
                if (papel.contains(QLatin1Char('+'))) {
                    EXPECT_FALSE(Superior(posicao.barra));
                }
                if (papel.contains(QLatin1Char('-')) || papel.startsWith(QStringLiteral("As Superior"))) {
                    EXPECT_TRUE(Superior(posicao.barra));
                }
            }
    }
}

} // namespace
