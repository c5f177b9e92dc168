#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "geometry/ui/ESTGEOMET.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/Projetos.h"

#include <QFile>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace {

// A project saved, then opened again in a new project after the settings given are confirmed.
void SalvaEAbre(const std::vector<std::pair<const char*, QString>>& depois)
{
    const QString nome = arquivo(QStringLiteral("origem.dts"));
    QFile::remove(nome);
    ASSERT_TRUE(Projetos::SalvaEm(nome));
    ConfirmaAjustes(depois);
    Janela<MDIMAIN>()->buttontoolnewClick();
    Abre(nome);
}

// What a Confirm does to the thickness or first riser of the geometry, by where the value came from, whatever it
// reads: the settings' own takes the new setting without a word, and so does a hidden box; the engineer's (typed,
// opened from a file, stepped) stays when it is the new setting and is otherwise replaced and named with where it came
// from, also when it reads as the setting confirmed before.
TEST_F(ArquivosDeProjeto, ConfirmarSegueAOrigemDoValorNaoOValor)
{
    enum Fim {
        Calado, // the box takes the new setting, nothing said
        Nomeado, // the box takes the new setting, its value named
        Mantido, // the box keeps its value, nothing said
    };
    struct Caso {
        const char* nome;
        const char* codigo;
        std::function<void(ESTGEOMET*)> prepara; // from the concept applied under the factory settings
        const char* ajuste; // confirmed last
        const char* valor;
        Fim fim;
        const char* origem; // where a value named came from, as the message says
    };
    const auto digita = [](ESTGEOMET* g) { Digita(g->tsGEOH, QStringLiteral("12")); };
    const Caso casos[] = {
        {"h digitado, igual ao novo ajuste", "020", digita, "tsCFGALTMIN", "12", Mantido, nullptr},
        {"h digitado, igual ao ajuste anterior", "020",
            [&](ESTGEOMET* g) {
                digita(g);
                ConfirmaAjustes({{"tsCFGALTMIN", QStringLiteral("12")}});
            },
            "tsCFGALTMIN", "10", Nomeado, "digitado"},
        {"h aberto, igual ao ajuste anterior", "020",
            [](ESTGEOMET*) {
                ConfirmaAjustes({{"tsCFGALTMIN", QStringLiteral("12")}});
                SalvaEAbre({});
            },
            "tsCFGALTMIN", "10", Nomeado, "lido do projeto aberto"},
        {"h das configurações, igual ao ajuste anterior", "020",
            [](ESTGEOMET*) {
                ConfirmaAjustes({{"tsCFGALTMIN", QStringLiteral("12")}});
            },
            "tsCFGALTMIN", "10", Calado, nullptr},
        {"espelho dos botões, igual ao ajuste anterior", "000",
            [](ESTGEOMET* g) {
                Geometria(g, QStringLiteral("000"), false);
                g->Command2->click();
                ASSERT_NE(g->tsGEOEI->text(), QStringLiteral("10"));
                ConfirmaAjustes({{"tsCFGESPELINI", g->tsGEOEI->text()}});
            },
            "tsCFGESPELINI", "10", Nomeado, "dado pelos botões de número de degraus"},
        {"rampa: espelho oculto, aberto", "100",
            [](ESTGEOMET*) {
                ConfirmaAjustes({{"tsCFGESPELINI", QStringLiteral("12")}});
                SalvaEAbre({{"tsCFGESPELINI", QStringLiteral("10")}});
                ASSERT_EQ(Janela<ESTGEOMET>()->tsGEOEI->text(), QStringLiteral("12"));
            },
            "tsCFGESPELINI", "15", Calado, nullptr},
    };
    for (const Estilo& e : Estilos)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nome << ", " << e.nome);
            ComLocale l(e.locale);
            Principal();
            c.prepara(AplicaConcepcao(QString::fromLatin1(c.codigo)));
            ESTGEOMET* g = Janela<ESTGEOMET>();
            const bool altura = QLatin1String(c.ajuste) == QLatin1String("tsCFGALTMIN");
            QLineEdit* caixa = altura ? g->tsGEOH : g->tsGEOEI;
            const QString antes = caixa->text();
            Roteiro().caixas.clear();
            ConfirmaAjustes({{c.ajuste, QString::fromLatin1(c.valor)}});
            EXPECT_EQ(caixa->text(), c.fim == Mantido ? antes : QString::fromLatin1(c.valor));
            if (c.fim == Nomeado) {
                ASSERT_EQ(Criticas().size(), 1);
                const QString linha = (altura ? QStringLiteral("Espessura Inicial da Laje ( h )")
                                              : QStringLiteral("Tamanho Inicial do Espelho (e)"))
                    + QStringLiteral(": era %1 cm (%2), passa a %3 cm (")
                          .arg(antes, QString::fromUtf8(c.origem), QString::fromLatin1(c.valor));
                EXPECT_TRUE(Criticas()[0].contains(QChar(13) + linha)) << Criticas()[0].toStdString();
            } else {
                EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
            }
            FechaPrograma();
        }
}

} // namespace
