#include "platform/Mensagens.h"

#include <gtest/gtest.h>

namespace {

// A quoted text shows each control character (C0, DEL, C1), line or paragraph separator and format character by
// its code, and is cut at the limit with "…" before a code or a character that would cross it, never inside either.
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

// A path too long to quote whole keeps its start and its end, the file's name, and loses its middle; codes and
// pairs of surrogates stay whole on either side of the cut.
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
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TrechoDoCaminho(c.caminho, c.maximo).toStdString(), c.citado.toStdString());
    }
}

} // namespace
