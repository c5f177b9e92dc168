#include "platform/Mensagens.h"

#include <gtest/gtest.h>

namespace {

// A quoted text shows each control character (C0, DEL, C1) by its code, and is cut at the limit with "…" before a
// code or a character that would cross it, never inside either.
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

} // namespace
