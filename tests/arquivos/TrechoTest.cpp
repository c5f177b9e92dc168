#include "arquivos/Trecho.h"

#include <gtest/gtest.h>

namespace {

// A quoted text shows each control character (C0, DEL, C1), line or paragraph separator, format character and
// character that text is to ignore by its code, on any plane, and is cut at the limit with "…" before a code or a
// character that would cross it, never inside either.
TEST(Trecho, ControleVisivelPeloCodigoECorteInteiro)
{
    struct Caso {
        const char* nome;
        QString texto;
        qsizetype maximo;
        QString citado;
    };
    const QString fim(QChar(0x2026));
    const Caso casos[] = {
        {"C1 no meio", QStringLiteral("2\u008550"), 200, QStringLiteral("2<U+0085>50")},
        {"C0, tabulação, quebra de linha e DEL", QStringLiteral("a\u0001\t\r\nb\u007F"), 200,
            QStringLiteral("a<U+0001><U+0009><U+000D><U+000A>b<U+007F>")},
        {"separador de linha e marca de direção", QStringLiteral("250\u2028a\u202Eb"), 200,
            QStringLiteral("250<U+2028>a<U+202E>b")},
        {"acentos e o espaço não separável ficam", QStringLiteral("Ação\u00A0€"), 200, QStringLiteral("Ação\u00A0€")},
        {"formatação fora do plano básico", QStringLiteral("a\U000E0041b"), 200, QStringLiteral("a<U+E0041>b")},
        {"etiquetas de língua e de fim", QStringLiteral("\U000E0001\U000E0070\U000E007F"), 200,
            QStringLiteral("<U+E0001><U+E0070><U+E007F>")},
        {"formatação do plano 1", QStringLiteral("\U0001BCA0\U0001D173"), 200, QStringLiteral("<U+1BCA0><U+1D173>")},
        {"seletor de variação do plano 14", QStringLiteral("x\U000E0100"), 200, QStringLiteral("x<U+E0100>")},
        {"ignoráveis do plano básico", QStringLiteral("\u3164\u115F\uFFA0\u034F\uFE0F\u00AD\u180B"), 200,
            QStringLiteral("<U+3164><U+115F><U+FFA0><U+034F><U+FE0F><U+00AD><U+180B>")},
        {"letras e símbolos fora do plano básico ficam", QStringLiteral("\U0001D400😀\u2800"), 200,
            QStringLiteral("\U0001D400😀\u2800")},
        {"código de fora do plano básico que passaria do limite", QStringLiteral("ab\U000E0041c"), 10,
            QStringLiteral("ab") + fim},
        {"código de fora do plano básico que cabe no limite", QStringLiteral("ab\U000E0041c"), 11,
            QStringLiteral("ab<U+E0041>") + fim},
        {"no limite", QStringLiteral("abc"), 3, QStringLiteral("abc")},
        {"além do limite", QStringLiteral("abcd"), 3, QStringLiteral("abc") + fim},
        {"código que passaria do limite", QStringLiteral("ab\u0096c"), 9, QStringLiteral("ab") + fim},
        {"código que cabe no limite", QStringLiteral("ab\u0096c"), 10, QStringLiteral("ab<U+0096>") + fim},
        {"par de substitutos no corte", QStringLiteral("ab😀"), 3, QStringLiteral("ab") + fim},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Trecho(c.texto, c.maximo).toStdString(), c.citado.toStdString());
    }
}

// A path too long to quote whole keeps its start and its end, the file's name, and loses its middle; a file's name
// longer than half the room keeps its own start and end after the folder's start. Codes and pairs of surrogates stay
// whole on either side of a cut.
TEST(Trecho, CaminhoLongoPerdeOMeio)
{
    struct Caso {
        const char* nome;
        QString caminho;
        qsizetype maximo;
        QString citado;
    };
    const QString corte(QChar(0x2026));
    const QString fundo = QStringLiteral("/obras/") + QString(300, u'x') + QStringLiteral("/escada principal.dts");
    const QString nomeLongo = QString(150, u'a') + QString(100, u'b') + QStringLiteral(".dts");
    const QString pastaLonga = QStringLiteral("/obras/") + QString(300, u'x') + u'/';
    const QString inicioDaPasta = QStringLiteral("/obras/") + QString(42, u'x') + corte + u'/';
    auto nome
        = [](qsizetype as, qsizetype bs) { return QString(as, u'a') + QString(bs, u'b') + QStringLiteral(".dts"); };
    const Caso casos[] = {
        {"curto fica inteiro", QStringLiteral("/obras/a\u0001.dts"), 200, QStringLiteral("/obras/a<U+0001>.dts")},
        {"no limite", QStringLiteral("/a/b.dts"), 8, QStringLiteral("/a/b.dts")},
        {"longo guarda o início e o nome", fundo, 200,
            QStringLiteral("/obras/") + QString(93, u'x') + corte + QString(79, u'x')
                + QStringLiteral("/escada principal.dts")},
        {"códigos inteiros dos dois lados", QStringLiteral("/a\u0001bcdefg\u0085.dts"), 24,
            QStringLiteral("/a<U+0001>bc") + corte + QStringLiteral("<U+0085>.dts")},
        {"par de substitutos que não cabe fica de fora", QStringLiteral("/😀bcdef😀.dts"), 10,
            QStringLiteral("/😀bcd") + corte + QStringLiteral(".dts")},
        {"nome longo guarda o seu começo e o seu fim", QStringLiteral("/obras/") + nomeLongo, 200,
            QStringLiteral("/obras/") + QString(96, u'a') + corte + QString(93, u'b') + QStringLiteral(".dts")},
        {"pasta e nome longos", QStringLiteral("/") + QString(300, u'x') + u'/' + nomeLongo, 200,
            QStringLiteral("/") + QString(48, u'x') + corte + u'/' + QString(74, u'a') + corte + QString(71, u'b')
                + QStringLiteral(".dts")},
        {"nome longo numa pasta do outro sistema", QStringLiteral("C:\\obras\\") + nomeLongo, 200,
            QStringLiteral("C:\\obras\\") + QString(95, u'a') + corte + QString(92, u'b') + QStringLiteral(".dts")},
        {"nome longo sem pasta", nomeLongo, 200,
            QString(100, u'a') + corte + QString(96, u'b') + QStringLiteral(".dts")},
        {"nome de metade do espaço fica inteiro",
            QStringLiteral("/") + QString(150, u'x') + u'/' + QString(96, u'a') + QStringLiteral(".dts"), 200,
            QStringLiteral("/") + QString(99, u'x') + corte + QString(96, u'a') + QStringLiteral(".dts")},
        // A name of 101 to 200 shown characters in a long folder: whole after the folder's start while it fits,
        // else its own start and end.
        {"nome de 101 numa pasta longa", pastaLonga + nome(50, 47), 200, inicioDaPasta + nome(50, 47)},
        {"nome de 149 numa pasta longa, no limite", pastaLonga + nome(75, 70), 200, inicioDaPasta + nome(75, 70)},
        {"nome de 150 numa pasta longa", pastaLonga + nome(75, 71), 200,
            inicioDaPasta + QString(74, u'a') + corte + QString(71, u'b') + QStringLiteral(".dts")},
        {"nome de 200 numa pasta longa", pastaLonga + nome(100, 96), 200,
            inicioDaPasta + QString(74, u'a') + corte + QString(71, u'b') + QStringLiteral(".dts")},
        {"nome de 190 mostrados, com códigos, numa pasta longa",
            pastaLonga + QString(40, u'a') + QString(15, QChar(0x85)) + QString(26, u'b') + QStringLiteral(".dts"), 200,
            inicioDaPasta + QString(40, u'a') + QStringLiteral("<U+0085>").repeated(4) + corte
                + QStringLiteral("<U+0085>").repeated(5) + QString(26, u'b') + QStringLiteral(".dts")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TrechoDoCaminho(c.caminho, c.maximo).toStdString(), c.citado.toStdString());
    }
}

} // namespace
