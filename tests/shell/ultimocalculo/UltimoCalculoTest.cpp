#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ArquivoProjeto.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/Mensagens.h"
#include "settings/TS_Cfg.h"
#include "settings/ui/CFG.h"
#include "settings/ui/VerificaCfg.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/Projetos.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

const QString Codigo = QStringLiteral("020");

// A text the results show as the file keeps it: numbers with a point.
QString NoArquivo(QString mostrado)
{
    return mostrado.replace(u',', u'.');
}

// The bars of the first position that a project file keeps, as Open reads them, in the file's form; empty when
// the file keeps no results.
QString BarrasNoArquivo(const QString& caminho)
{
    const ArquivoProjeto::Leitura l = ArquivoProjeto::LeProjeto(caminho);
    EXPECT_EQ(l.resultado.Descricao, QString());
    if (!l.projeto.calculado)
        return {};
    for (const ArquivoProjeto::Posicao& q : l.projeto.posicoes)
        if (q.linha == 1 && q.posicao == 1)
            return q.barras.toString() + QStringLiteral(" ø ") + q.bitola.toString() + QStringLiteral(" c ")
                + q.espacamento.toString();
    return QStringLiteral("?");
}

// The gauge of the first position as the file stores it, read with the engine itself.
QString BitolaGuardada(const QString& caminho)
{
    const QList<QVariantList> linhas
        = LinhasDoArquivo(caminho, QStringLiteral("SELECT tsARMFI FROM tsARM WHERE tsLANCOD = 1 AND tsARMCOD = 1"));
    return linhas.isEmpty() ? QString() : linhas[0].value(0).toString();
}

// The engineer's bars for the first position: another gauge, 9 bars at 12,5 cm.
QString EscolheBarras(JanelaResultados* r)
{
    auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
    EscolheBitola(fi, fi->findText(QStringLiteral("6,3")));
    Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB11")), QStringLiteral("9"));
    Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11")), QStringLiteral("12,5"));
    return Barras(r, QStringLiteral("11"));
}

// The data of the calculation typed in a new concept, up to the loads window.
void DigitaOsDados()
{
    ESTGEOMET* g = AplicaConcepcao(Codigo);
    Geometria(g, Codigo, false);
    emit g->ButtonGeoToCargas->Click();
    Digita(Janela<ESTCARGAS>()->tsCGAK, QStringLiteral("300"));
}

// The calculation asked again from the loads window.
JanelaResultados* Recalcula()
{
    emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
    return FormResultadosCarregada(Codigo);
}

// A box of the geometry or loads window typed, as the engineer does, with the check that stores it.
void DigitaNaGeometria(QLineEdit* caixa, const char* texto)
{
    Janela<MDIMAIN>()->MostraFilha(Janela<ESTGEOMET>());
    Digita(caixa, QString::fromUtf8(texto));
}

void DigitaCarga(const char* texto)
{
    ESTCARGAS* w = Janela<ESTCARGAS>();
    Janela<MDIMAIN>()->MostraFilha(w);
    Digita(w->tsCGAK, QString::fromUtf8(texto));
}

// The flights typed again and the geometry calculated, as the forward arrow does, then back in the loads window.
void Lances(const char* comprimento, bool degraus)
{
    ESTGEOMET* g = Janela<ESTGEOMET>();
    Janela<MDIMAIN>()->MostraFilha(g);
    emit g->ButtonObrigToCompl->Click();
    if (degraus) {
        g->tsGEODEFDEG->setChecked(true);
        for (int k = 1; k <= 2; ++k) {
            g->tsGEODEFDEGE[k]->setText(QStringLiteral("16"));
            g->tsGEODEFDEGS[k]->setText(QStringLiteral("28"));
            g->tsGEODEFDEGN[k]->setText(QStringLiteral("5"));
        }
    } else {
        g->tsGEODEFGEOLY[1]->setText(QString::fromUtf8(comprimento));
    }
    emit g->ButtonComplToGeo->Click();
    emit g->ButtonGeoToCargas->Click();
}

// The bars the calculation gives the gauge a position shows, as the file would keep them.
QString Proprias(const JanelaResultados* r)
{
    const auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
    auto item = [&](const char* lista) {
        return r->findChild<QComboBox*>(QString::fromLatin1(lista) + QStringLiteral("11"))
            ->itemText(fi->currentIndex());
    };
    return item("tsRESARMNB") + QStringLiteral(" ø ") + fi->currentText() + QStringLiteral(" c ") + item("tsRESARMESP");
}

// What Save keeps of the first position after a road.
enum class Guarda {
    Escolhidas, // the engineer's bars
    Nenhuma, // no results at all
    DoCalculo, // the bars the last calculation gives the gauge shown: a value shown is refused
};

// The bars are the last calculation's: only a calculation that shows results replaces them, a calculation on
// what the last one read shows them, and Save keeps them only while the project reads what that calculation
// read. Each road: what Save writes after it, then what a new calculation shows, and Save after that writes what
// it shows.
TEST_F(ArquivosDeProjeto, BarrasSeguemOUltimoCalculo)
{
    const QString outro = arquivo(QStringLiteral("outro.dts"));
    struct Caso {
        const char* nome;
        bool fecha; // the results window closed with its X before the road
        std::function<void()> caminho;
        Guarda guarda; // what Save after the road keeps
        bool mostra; // the calculation after it shows the engineer's bars; else its own
        bool doComeco = false; // the data typed again before that calculation: the windows started afresh
    };
    // Settings that only the drawing reads, or nothing: the results stay, with the engineer's bars.
    const auto soDoDesenho = [](const char* chave, const char* valor) {
        return [chave, valor] {
            ConfirmaAjustes({{chave, QString::fromLatin1(valor)}});
            EXPECT_NE(FormResultadosCarregada(Codigo), nullptr);
        };
    };
    const Guarda E = Guarda::Escolhidas, N = Guarda::Nenhuma;
    const Caso casos[] = {
        {"nada, com a janela fechada", true, [] {}, E, true},
        {"nada, com a janela aberta", false, [] {}, E, true},
        {"modo da geometria", true, [] { Lances(nullptr, true); }, N, false},
        {"comprimento de um lance", true, [] { Lances("3,2", false); }, N, false},
        {"carga", true, [] { DigitaCarga("310"); }, N, false},
        {"fck", true,
            [] {
                ConfirmaAjustes({{"tsCFGCONCFCK", QStringLiteral("200")}});
            },
            N, false},
        {"espelho final", true,
            [] {
                ConfirmaAjustes({{"tsCFGESPELFIN", QStringLiteral("10")}});
            },
            N, false},
        {"desnível mudado e desfeito", true,
            [] {
                DigitaNaGeometria(Janela<ESTGEOMET>()->tsGEOLVT, "1,7");
                DigitaNaGeometria(Janela<ESTGEOMET>()->tsGEOLVT, "1,6");
                emit Janela<ESTGEOMET>()->ButtonObrigToCompl->Click();
                Lances("3", false);
            },
            E, true},
        {"fck mudado e desfeito", true,
            [] {
                const QString fck = Janela<CFG>()->tsCFGCONCFCK->text();
                ConfirmaAjustes({{"tsCFGCONCFCK", QStringLiteral("200")}});
                ConfirmaAjustes({{"tsCFGCONCFCK", fck}});
            },
            E, true},
        {"carga mudada, calculada e desfeita", true,
            [] {
                DigitaCarga("310");
                ASSERT_NE(Recalcula(), nullptr);
                DigitaCarga("300");
            },
            N, false},
        {"outra descrição da mesma sobrecarga, com a janela aberta", false,
            [] {
                ESTCARGAS* w = Janela<ESTCARGAS>();
                w->EscolheCarga(w->tsCGAK, w->tsCGAK->text(), QStringLiteral("ESCRITÓRIOS"));
            },
            E, true},
        {"o quadro de legenda fechado com o X", true,
            [] {
                MDIMAIN* m = Janela<MDIMAIN>();
                m->MostraFilha(Janela<ESTLEGENDA>());
                FechaPelaMoldura(Janela<ESTLEGENDA>());
                m->MostraFilha(Janela<ESTCARGAS>());
            },
            E, true},
        // The concept window takes the geometry and loads windows with it, and the project forgets what they stored.
        {"a janela da concepção fechada com o X", true,
            [] {
                Janela<MDIMAIN>()->MostraFilha(Janela<ESTCONCEP>());
                FechaPelaMoldura(Janela<ESTCONCEP>());
            },
            N, false, true},
        {"a mesma concepção de novo", true, [] { AplicaConcepcao(Codigo); }, N, false, true},
        {"novo, com os mesmos dados", true,
            [] {
                Janela<MDIMAIN>()->buttontoolnewClick();
                DigitaOsDados();
            },
            N, false},
        {"outro projeto com os mesmos dados, sem resultados", true, [outro] { Abre(outro); }, N, false},
        {"um cálculo parado pela pergunta da espessura, e os dados de volta", true,
            [] {
                DigitaCarga("3000");
                Roteiro().respostas.push_back(Mensagens::Sim);
                EXPECT_EQ(Recalcula(), nullptr);
                EXPECT_NE(Janela<ESTGEOMET>()->tsGEOH->text(), QStringLiteral("8"));
                DigitaNaGeometria(Janela<ESTGEOMET>()->tsGEOH, "8");
                DigitaCarga("300");
            },
            E, true},
        {"base das vigas para desenho", false, soDoDesenho("tsCFGBASVIGDES", "20"), E, true},
        {"inclinação máxima para rampas", false, soDoDesenho("tsCFGINCLMAX", "12"), E, true},
        // The spacing typed for the first calculation stays in the project database: never in the file.
        {"outra carga calculada e um espaçamento recusado", true,
            [] {
                DigitaCarga("310");
                JanelaResultados* r = Recalcula();
                ASSERT_NE(r, nullptr);
                Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11")), QStringLiteral("5"));
            },
            Guarda::DoCalculo, false},
    };
    ComLocale l(LocaleVirgula());
    const QString nome = arquivo(QStringLiteral("barras.dts"));
    {
        // The other project: the same data, saved before any calculation.
        Principal();
        DigitaOsDados();
        ASSERT_TRUE(Projetos::SalvaEm(outro));
        FechaPrograma();
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(nome);
        Principal();
        JanelaResultados* r = CalculaConcepcao(Codigo);
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        const QString propria = Barras(r, QStringLiteral("11"));
        const QString escolhida = EscolheBarras(r);
        ASSERT_EQ(escolhida, QStringLiteral("9 ø 6,3 c 12,5"));
        ASSERT_NE(escolhida, propria);
        if (c.fecha) {
            FechaPelaMoldura(r);
            ASSERT_EQ(FormResultadosCarregada(Codigo), nullptr);
        }
        c.caminho();
        Roteiro().caixas.clear();
        ASSERT_TRUE(Projetos::SalvaEm(nome)) << Criticas().join(u'\n').toStdString();
        const JanelaResultados* depois = FormResultadosCarregada(Codigo);
        EXPECT_EQ(BarrasNoArquivo(nome),
            c.guarda == Guarda::Escolhidas    ? NoArquivo(escolhida)
                : c.guarda == Guarda::Nenhuma ? QString()
                                              : NoArquivo(depois ? Proprias(depois) : QStringLiteral("?")));
        if (c.guarda == Guarda::Escolhidas) {
            EXPECT_EQ(BitolaGuardada(nome), QStringLiteral("6.3"));
        }

        r = c.doComeco ? CalculaConcepcao(Codigo) : Recalcula();
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        if (c.mostra)
            EXPECT_EQ(Barras(r, QStringLiteral("11")), escolhida);
        else
            EXPECT_NE(Barras(r, QStringLiteral("11")), escolhida);
        ASSERT_TRUE(Projetos::SalvaEm(nome));
        EXPECT_EQ(BarrasNoArquivo(nome),
            NoArquivo(c.guarda == Guarda::DoCalculo ? Proprias(r) : Barras(r, QStringLiteral("11"))));
        FechaPrograma();
    }
}

// A text written with a comma, in the decimal style in force.
QString NoEstilo(const char* texto)
{
    return QString::fromUtf8(texto).replace(u',', QLocale().decimalPoint());
}

// Bars of the engineer's own for the first position, numbered 7: gauge 6,3, 13 bars at 12,5 cm, typed in the
// decimal style in force. Returns them as a message names them.
QString EscolheNoEstilo(JanelaResultados* r)
{
    Digita(r->findChild<QLineEdit*>(QStringLiteral("tsRESARMN11")), QStringLiteral("7"));
    auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
    EscolheBitola(fi, fi->findText(NoEstilo("6,3")));
    Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB11")), QStringLiteral("13"));
    Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11")), NoEstilo("12,5"));
    return QStringLiteral("N7 (1º Lance): 13 ø ") + NoEstilo("6,3") + QStringLiteral(" c ") + NoEstilo("12,5");
}

// Bars the engineer chose, then a change the results no longer answer (a setting, the geometry, the loads, the
// concept applied again, a calculation stopped by the thickness question): Save keeps no bars and says which
// positions' choice the file does not keep, named as the file names them, and what to do. Bars that are the
// calculation's own, chosen back or never changed, results still the project's, or another concept's: nothing lost,
// nothing said.
TEST_F(ArquivosDeProjeto, SalvarDepoisDeUmaMudancaDizAsBarrasEscolhidasQueNaoGuarda)
{
    struct Caso {
        const char* nome;
        std::function<QString(JanelaResultados*)> escolhe; // the bars chosen, as the message names them
        std::function<void()> muda;
        bool perde; // the file keeps none of the bars chosen, and says so
    };
    const auto fck = [] { ConfirmaAjustes({{"tsCFGCONCFCK", QStringLiteral("200")}}); };
    const auto nenhuma = [](JanelaResultados*) { return QString(); };
    const auto deVolta = [](JanelaResultados* r) {
        auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
        const int propria = fi->currentIndex();
        EscolheNoEstilo(r);
        EscolheBitola(fi, propria);
        return QString();
    };
    // The concept applied again forgets the position number typed, as its results window does: the file names the
    // position by the number it starts with.
    const auto numeroEsquecido
        = [](JanelaResultados* r) { return EscolheNoEstilo(r).replace(QStringLiteral("N7 "), QStringLiteral("N1 ")); };
    const Caso casos[] = {
        {"fck", EscolheNoEstilo, fck, true},
        {"espaçamento mínimo", EscolheNoEstilo,
            [] {
                ConfirmaAjustes({{"tsCFGESPMINAS", NoEstilo("8,5")}});
            },
            true},
        {"desnível", EscolheNoEstilo, [] { DigitaNaGeometria(Janela<ESTGEOMET>()->tsGEOLVT, "1,7"); }, true},
        {"carga", EscolheNoEstilo, [] { DigitaCarga("310"); }, true},
        {"a mesma concepção de novo", numeroEsquecido, [] { AplicaConcepcao(Codigo); }, true},
        {"um cálculo parado pela pergunta da espessura", EscolheNoEstilo,
            [] {
                DigitaCarga("3000");
                Roteiro().respostas.push_back(Mensagens::Sim);
                EXPECT_EQ(Recalcula(), nullptr);
                DigitaCarga("300");
            },
            true},
        {"fck, com as barras do cálculo", nenhuma, fck, false},
        {"fck, com a bitola do cálculo escolhida de volta", deVolta, fck, false},
        {"nada: os resultados valem", EscolheNoEstilo, [] {}, false},
        {"outra concepção", EscolheNoEstilo, [] { AplicaConcepcao(QStringLiteral("000")); }, false},
    };
    const QString nome = arquivo(QStringLiteral("mudou.dts"));
    for (const Estilo& e : Estilos)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nome << ", " << e.nome);
            ComLocale l(e.locale);
            QFile::remove(nome);
            Principal();
            JanelaResultados* r = CalculaConcepcao(Codigo);
            ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
            const QString escolhidas = c.escolhe(r);
            c.muda();
            Roteiro().caixas.clear();
            ASSERT_TRUE(Projetos::SalvaEm(nome)) << Criticas().join(u'\n').toStdString();
            if (!c.perde) {
                EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
                FechaPrograma();
                continue;
            }
            EXPECT_EQ(BarrasNoArquivo(nome), QString());
            ASSERT_EQ(Criticas().size(), 1);
            const QString aviso = Criticas()[0];
            EXPECT_TRUE(aviso.startsWith(QStringLiteral("O projeto foi salvo sem barras"))) << aviso.toStdString();
            EXPECT_TRUE(aviso.contains(QChar(13) + escolhidas + QChar(13))) << aviso.toStdString();
            EXPECT_TRUE(aviso.contains(QStringLiteral("calcule de novo"))) << aviso.toStdString();
            FechaPrograma();
        }
}

// After a change, a Save names only the positions whose bars the engineer chose: a position whose own bars the results
// check refused (a count of 113) or that has none holds no choice, and is never named as "nenhuma barra"; a refused
// count the engineer mended is a choice. Nothing chosen, nothing said.
TEST_F(ArquivosDeProjeto, SalvarDepoisDeUmaMudancaSoNomeiaAsBarrasQueOEngenheiroEscolheu)
{
    struct Caso {
        const char* nome;
        const char* codigo;
        std::function<QString(JanelaResultados*)> escolhe; // the lines the message holds, one per position chosen
    };
    const auto nada = [](JanelaResultados*) { return QString(); };
    const Caso casos[] = {
        {"nada escolhido, N1 recusada", "001", nada},
        {"nada escolhido, N2 recusada, N1 e N3 sem barras", "000", nada},
        {"outra bitola em N2, N1 recusada", "001",
            [](JanelaResultados* r) {
                auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI12"));
                EXPECT_GT(fi->count(), 1);
                EscolheBitola(fi, (fi->currentIndex() + 1) % fi->count());
                return QStringLiteral("N2 (1º Lance): ") + Barras(r, QStringLiteral("12"));
            }},
        {"N1 corrigida", "001",
            [](JanelaResultados* r) {
                Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB11")), QStringLiteral("99"));
                return QStringLiteral("N1 (1º Lance): ") + Barras(r, QStringLiteral("11"));
            }},
    };
    const QString nome = arquivo(QStringLiteral("recusadas.dts"));
    for (const Estilo& e : Estilos)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nome << ", " << e.nome);
            ComLocale l(e.locale);
            QFile::remove(nome);
            Principal();
            JanelaResultados* r = CalculaLance(c.codigo, "10", "5", "20");
            ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
            ASSERT_FALSE(r->Motivos->isHidden());
            const QString escolhidas = c.escolhe(r);
            ConfirmaAjustes({{"tsCFGCONCFCK", QStringLiteral("200")}});
            Roteiro().caixas.clear();
            ASSERT_TRUE(Projetos::SalvaEm(nome)) << Criticas().join(u'\n').toStdString();
            if (escolhidas.isEmpty()) {
                EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
            } else {
                ASSERT_EQ(Criticas().size(), 1);
                const QString aviso = Criticas()[0];
                const QString cr(QChar(13));
                const QStringList linhas = aviso.split(cr);
                // The heading, the one position chosen, what to do.
                EXPECT_EQ(linhas.size(), 3) << aviso.toStdString();
                EXPECT_EQ(linhas.value(1), escolhidas) << aviso.toStdString();
            }
            FechaPrograma();
        }
}

// A file whose bars the settings of today refuse (the calculation's gauge with 9 bars at 12,5 cm saved, the minimum
// spacing now 15) opens with them red; a Save keeps of that position the calculation's own bars, and says so.
TEST_F(ArquivosDeProjeto, SalvarUmArquivoDeBarrasHojeRecusadasGuardaAsDoCalculoEAvisa)
{
    const QString nome = arquivo(QStringLiteral("antes.dts"));
    for (const Estilo& e : Estilos) {
        SCOPED_TRACE(e.nome);
        ComLocale l(e.locale);
        QFile::remove(nome);
        MDIMAIN* m = Principal();
        JanelaResultados* r = CalculaConcepcao(Codigo);
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        const QString bitola = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"))->currentText();
        Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB11")), QStringLiteral("9"));
        Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11")), NoEstilo("12,5"));
        ASSERT_TRUE(Projetos::SalvaEm(nome));
        ConfirmaAjustes({{"tsCFGESPMINAS", QStringLiteral("15")}});
        m->buttontoolnewClick();
        Roteiro().caixas.clear();
        Abre(nome);
        EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
        r = FormResultadosCarregada(Codigo);
        ASSERT_NE(r, nullptr);
        auto* esp = r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11"));
        EXPECT_EQ(esp->currentText(), NoEstilo("12,5"));
        EXPECT_TRUE(CaixaMarcada(esp));
        ASSERT_TRUE(Projetos::SalvaEm(nome));
        ASSERT_EQ(Criticas().size(), 1);
        const QString aviso = Criticas()[0];
        const QRegularExpressionMatch guarda = QRegularExpression(
            QStringLiteral(
                "N1 \\(1º Lance\\): guarda (.+); a janela mostra 9 ø %1 c %2, com o espaçamento %2 recusado\\.$")
                .arg(QRegularExpression::escape(bitola), QRegularExpression::escape(NoEstilo("12,5"))))
                                                   .match(aviso);
        ASSERT_TRUE(guarda.hasMatch()) << aviso.toStdString();
        EXPECT_EQ(NoArquivo(guarda.captured(1)), BarrasNoArquivo(nome));
        EXPECT_GE(BarrasNoArquivo(nome).section(QStringLiteral(" c "), 1).toDouble(), 15);
        FechaPrograma();
    }
}

// Saved with the engineer's bars, then a change that only makes the results stop answering the data (a setting the
// calculation reads): no Save could keep bars now, and the file keeps its own, so New asks nothing and leaves the file
// as it was. Bars chosen since the file was written, which come back once the setting does, a change of the project's
// data, and a calculation whose bars the file lacks all ask.
TEST_F(ArquivosDeProjeto, MudancaQueSoTiraOsResultadosNaoPerguntaSeSalva)
{
    struct Caso {
        const char* nome;
        std::function<void(JanelaResultados*)> muda;
        bool pergunta;
    };
    const QString nome = arquivo(QStringLiteral("salvo.dts"));
    const auto fck = [](const char* valor) {
        return [valor](JanelaResultados*) { ConfirmaAjustes({{"tsCFGCONCFCK", QString::fromLatin1(valor)}}); };
    };
    const auto salva = [nome](JanelaResultados*) { ASSERT_TRUE(Projetos::SalvaEm(nome)); };
    const auto passos = [](std::vector<std::function<void(JanelaResultados*)>> p) {
        return [p](JanelaResultados* r) {
            for (const auto& passo : p)
                passo(r);
        };
    };
    const auto outraBitola = [](JanelaResultados* r) {
        auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI12"));
        EscolheBitola(fi, fi->currentIndex() == 0 ? 1 : 0);
    };
    const Caso casos[] = {
        {"fck", fck("200"), false},
        {"espaçamento mínimo",
            [](JanelaResultados*) {
                ConfirmaAjustes({{"tsCFGESPMINAS", NoEstilo("8,5")}});
            },
            false},
        {"fck, salvo", passos({fck("200"), salva}), false},
        {"outra bitola, depois fck", passos({outraBitola, fck("200")}), true},
        {"fck, salvo, e o fck de volta", passos({fck("200"), salva, fck("150")}), true},
        {"fck e um novo cálculo", passos({fck("200"), [](JanelaResultados*) { ASSERT_NE(Recalcula(), nullptr); }}),
            true},
        {"carga", [](JanelaResultados*) { DigitaCarga("310"); }, true},
    };
    for (const Estilo& e : Estilos)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nome << ", " << e.nome);
            ComLocale l(e.locale);
            QFile::remove(nome);
            MDIMAIN* m = Principal();
            JanelaResultados* r = CalculaConcepcao(Codigo);
            ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
            ASSERT_EQ(Janela<CFG>()->tsCFGCONCFCK->text(), QStringLiteral("150"));
            EscolheNoEstilo(r);
            ASSERT_TRUE(Projetos::SalvaEm(nome));
            c.muda(r);
            const QString antes = Guardado(nome);
            Roteiro().caixas.clear();
            Roteiro().respostas = {Mensagens::Nao};
            m->NEWPRJ->trigger();
            EXPECT_EQ(PerguntasDeSalvar(), c.pergunta ? 1 : 0);
            EXPECT_EQ(Guardado(nome), antes);
            FechaPrograma();
        }
}

// A list's text typed over by keys, in the decimal style in force.
void Tecla(QComboBox* lista, const char* texto)
{
    lista->setFocus();
    lista->lineEdit()->selectAll();
    QTest::keyClicks(lista->lineEdit(), NoEstilo(texto));
}

// The calculation's own spacing typed again another way ("25,0", "25,") is the same bars as the file keeps them: after
// a Save, New asks nothing; after a setting changes, Save names no choice it does not keep.
TEST_F(ArquivosDeProjeto, EspacamentoEscritoDeOutroJeitoSaoAsMesmasBarras)
{
    const QString nome = arquivo(QStringLiteral("salvo.dts"));
    for (const Estilo& e : Estilos)
        for (const char* texto : {"25,0", "25,"}) {
            SCOPED_TRACE(testing::Message() << texto << ", " << e.nome);
            ComLocale l(e.locale);
            Principal();
            JanelaResultados* r = CalculaConcepcao(Codigo);
            ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
            auto* esp = r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11"));
            ASSERT_EQ(esp->currentText(), QStringLiteral("25"));
            ASSERT_TRUE(Projetos::SalvaEm(nome));
            Tecla(esp, texto);
            ASSERT_EQ(esp->currentText(), NoEstilo(texto));
            Roteiro().caixas.clear();
            EXPECT_TRUE(Projetos::PodeDescartar());
            EXPECT_EQ(PerguntasDeSalvar(), 0);
            ConfirmaAjustes({{"tsCFGCONCFCK", QStringLiteral("200")}});
            Roteiro().caixas.clear();
            ASSERT_TRUE(Projetos::SalvaEm(nome));
            EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
            FechaPrograma();
        }
}

// The outputs and the save commands, each with its state: the toolbar's words, the menu items, the results
// window's print and CAD buttons and its quantities tab.
QStringList Saidas()
{
    MDIMAIN* m = Janela<MDIMAIN>();
    QStringList s;
    for (const BotaoImagem* b : {m->buttontoolsave, m->buttontoolprint, m->buttontoolcadexe})
        s << b->objectName() + QLatin1Char(' ') + b->EstadoBotaoImagem;
    for (const QAction* a : {m->SAVEPRJ, m->SAVEASPRJ, m->PRINTPRJ, m->DETAIL})
        s << a->objectName() + (a->isEnabled() ? QStringLiteral(" sim") : QStringLiteral(" não"));
    if (const JanelaResultados* r = FormResultadosCarregada(Codigo)) {
        for (const BotaoImagem* b : {r->ButtonResPrint, r->ButtonResPlot})
            s << b->objectName() + QLatin1Char(' ') + b->EstadoBotaoImagem;
        s << QStringLiteral("consumo ")
                + (r->SSTabRes->isTabEnabled(2) ? QStringLiteral("sim") : QStringLiteral("não"));
        s << QStringLiteral("resultados ")
                + (m->FilhaMostrada(r) ? QStringLiteral("mostrados") : QStringLiteral("ocultos"));
    }
    return s;
}

// The settings window opened over calculated results and left without a change, by any road: every output and
// save command stays as it was, and Save keeps the engineer's bars. A Confirm that changes a setting closes
// those results and disables the outputs, as a change of the geometry or the loads does.
TEST_F(ArquivosDeProjeto, SairDasConfiguracoesSemMudarNadaMantemAsSaidas)
{
    struct Caso {
        const char* nome;
        bool pelaBarra; // opened by the toolbar, else by the menu
        std::function<void(CFG*)> sai;
        bool mantem;
    };
    const auto arma = [](BotaoImagem* b) {
        TS_Buttons::EstadoBotoesCfg();
        emit b->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
    };
    const Caso casos[] = {
        {"X", true, [](CFG* cfg) { FechaPelaMoldura(cfg); }, true},
        {"X, aberta pelo menu", false, [](CFG* cfg) { FechaPelaMoldura(cfg); }, true},
        {"Cancelar", true,
            [arma](CFG* cfg) {
                arma(cfg->buttoncfgcancel);
                cfg->buttoncfgcancel_Click();
            },
            true},
        {"a barra de ferramentas", true, [](CFG*) { emit Janela<MDIMAIN>()->buttontoolres->Click(); }, true},
        {"Confirmar sem mudança", false,
            [arma](CFG* cfg) {
                arma(cfg->buttoncfgset);
                cfg->ButtonCFGSet_Click();
            },
            true},
        {"Confirmar com outra cobertura", true,
            [arma](CFG* cfg) {
                Digita(cfg->tsCFGCOBMIN, QStringLiteral("3"));
                arma(cfg->buttoncfgset);
                cfg->ButtonCFGSet_Click();
            },
            false},
    };
    ComLocale l(LocaleVirgula());
    const QString nome = arquivo(QStringLiteral("saidas.dts"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(nome);
        MDIMAIN* m = Principal();
        JanelaResultados* r = CalculaConcepcao(Codigo);
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        const QString escolhida = EscolheBarras(r);
        const QStringList antes = Saidas();
        ASSERT_TRUE(antes.contains(QStringLiteral("SAVEPRJ sim")));
        if (c.pelaBarra)
            emit m->buttontoolcfg->Click();
        else
            m->CALCCFG->trigger();
        CFG* cfg = Janela<CFG>();
        ASSERT_TRUE(m->FilhaMostrada(cfg));
        c.sai(cfg);
        if (c.mantem) {
            EXPECT_EQ(Saidas().join(u'\n').toStdString(), antes.join(u'\n').toStdString());
        } else {
            // The save commands follow the check of the window that comes forward, the loads window's.
            EXPECT_EQ(FormResultadosCarregada(Codigo), nullptr);
            EXPECT_EQ(Saidas().join(u'\n').toStdString(),
                "buttontoolsave WAIT\nbuttontoolprint STOP\nbuttontoolcadexe STOP\nSAVEPRJ sim\nSAVEASPRJ sim\n"
                "PRINTPRJ não\nDETAIL não");
        }
        ASSERT_TRUE(Projetos::SalvaEm(nome));
        EXPECT_EQ(BarrasNoArquivo(nome), c.mantem ? NoArquivo(escolhida) : QString());
        FechaPrograma();
    }
}

// A spacing the results check refuses comes back with the engineer's bars, refused again: the outputs stay
// disabled until it is mended, as when it was typed.
TEST_F(ArquivosDeProjeto, ValorRecusadoVoltaRecusado)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    JanelaResultados* r = CalculaConcepcao(Codigo);
    ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
    Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11")), QStringLiteral("5"));
    ASSERT_EQ(m->buttontoolprint->EstadoBotaoImagem, QStringLiteral("STOP"));
    FechaPelaMoldura(r);
    r = Recalcula();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11"))->currentText(), QStringLiteral("5"));
    EXPECT_EQ(m->buttontoolprint->EstadoBotaoImagem, QStringLiteral("STOP"));
    EXPECT_FALSE(m->PRINTPRJ->isEnabled());
    FechaPrograma();
}

// A live load that needs a thicker slab, the thickness taken and the gauge chosen; the settings' thickness put
// back, the question comes again: the calculation it stops leaves the last one in place, so the
// calculation on the thicker slab shows the engineer's gauge again.
TEST_F(ArquivosDeProjeto, PerguntaDaEspessuraNaoTrocaOUltimoCalculo)
{
    ComLocale l(LocaleVirgula());
    const QString codigo = QStringLiteral("000");
    Principal();
    auto calcula = [&codigo](bool pergunta) {
        Roteiro().caixas.clear();
        if (pergunta)
            Roteiro().respostas.push_back(Mensagens::Sim);
        Janela<MDIMAIN>()->MostraFilha(Janela<ESTCARGAS>());
        emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
        EXPECT_EQ(Roteiro().caixas.size(), pergunta ? 1u : 0u);
        return FormResultadosCarregada(codigo);
    };
    ASSERT_NE(CalculaConcepcao(codigo), nullptr);
    DigitaCarga("3000");
    ASSERT_EQ(calcula(true), nullptr);
    const QString espessura = Janela<ESTGEOMET>()->tsGEOH->text();
    ASSERT_NE(espessura, QStringLiteral("8"));
    JanelaResultados* r = calcula(false);
    ASSERT_NE(r, nullptr);
    auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
    EscolheBitola(fi, fi->currentIndex() == 0 ? 1 : 0);
    const QString escolhida = Barras(r, QStringLiteral("11"));

    DigitaNaGeometria(Janela<ESTGEOMET>()->tsGEOH, "8");
    ASSERT_EQ(FormResultadosCarregada(codigo), nullptr);
    ASSERT_EQ(calcula(true), nullptr);
    ASSERT_EQ(Janela<ESTGEOMET>()->tsGEOH->text(), espessura);
    r = calcula(false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Barras(r, QStringLiteral("11")), escolhida);
    FechaPrograma();
}

// The engineer's thickness or first riser (opened from a file, taken at the thickness question, stepped with
// "Diminui o número de degraus"), or the ones the settings gave. A Confirm that changes neither setting keeps it
// (nothing changed, retyped in the decimal style in force, or only the ramps' slope): with nothing changed, the
// results, the outputs and what Save writes stay too. A Confirm of another minimum thickness or first riser carries
// it into the geometry, naming the engineer's value it replaces; the settings' own goes without a word.
TEST_F(ArquivosDeProjeto, ConfirmarSoSubstituiOValorDoEngenheiroComAviso)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara; // from the results of the concept calculated with the settings' values
        const char* ajuste; // the setting changed last, to 12
        const char* origem; // where the value it replaces came from, as named; none: the settings, nothing said
    };
    const QString nome = arquivo(QStringLiteral("espessura.dts"));
    const Caso casos[] = {
        {"aberto com h = 10",
            [&nome] {
                DigitaNaGeometria(Janela<ESTGEOMET>()->tsGEOH, "10");
                DigitaCarga("300");
                ASSERT_NE(Recalcula(), nullptr);
                EscolheNoEstilo(FormResultadosCarregada(Codigo));
                ASSERT_TRUE(Projetos::SalvaEm(nome));
                FechaPrograma();
                Principal();
                Abre(nome);
                ASSERT_NE(FormResultadosCarregada(Codigo), nullptr) << Criticas().join(u'\n').toStdString();
            },
            "tsCFGALTMIN", "lido do projeto aberto"},
        {"h da pergunta da espessura",
            [] {
                DigitaCarga("3000");
                Roteiro().respostas.push_back(Mensagens::Sim);
                ASSERT_EQ(Recalcula(), nullptr);
                ASSERT_NE(Janela<ESTGEOMET>()->tsGEOH->text(), QStringLiteral("8"));
            },
            "tsCFGALTMIN", "aceito na pergunta da espessura do cálculo"},
        {"espelho de menos degraus",
            [] {
                ESTGEOMET* g = Janela<ESTGEOMET>();
                Janela<MDIMAIN>()->MostraFilha(g);
                g->MostraPainel(g->FrameGeo);
                g->Command2->click();
                ASSERT_NE(g->tsGEOEI->text(), QStringLiteral("10"));
                emit g->ButtonGeoToCargas->Click();
                ASSERT_NE(Recalcula(), nullptr);
            },
            "tsCFGESPELINI", "dado pelos botões de número de degraus"},
        {"valores das configurações", [] {}, "tsCFGALTMIN", nullptr},
        {"espelho das configurações", [] {}, "tsCFGESPELINI", nullptr},
    };
    const std::vector<std::vector<std::pair<const char*, QString>>> semMudar
        = {{}, {{"tsCFGCOBMIN", NoEstilo("1,5")}}, {{"tsCFGINCLMAX", QStringLiteral("12")}}};
    for (const Estilo& e : Estilos)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nome << ", " << e.nome);
            ComLocale l(e.locale);
            QFile::remove(nome);
            Principal();
            ASSERT_NE(CalculaConcepcao(Codigo), nullptr) << Criticas().join(u'\n').toStdString();
            c.prepara();
            ESTGEOMET* g = Janela<ESTGEOMET>();
            const QString h = g->tsGEOH->text(), ei = g->tsGEOEI->text();
            const JanelaResultados* r = FormResultadosCarregada(Codigo);
            const QStringList saidas = Saidas();
            const QString barras = r ? Barras(r, QStringLiteral("11")) : QString();
            for (const auto& ajustes : semMudar) {
                SCOPED_TRACE(ajustes.empty() ? "nada" : ajustes[0].first);
                Roteiro().caixas.clear();
                ConfirmaAjustes(ajustes);
                EXPECT_EQ(g->tsGEOH->text(), h);
                EXPECT_EQ(g->tsGEOEI->text(), ei);
                EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
                EXPECT_EQ(FormResultadosCarregada(Codigo), r);
                EXPECT_EQ(Saidas().join(u'\n').toStdString(), saidas.join(u'\n').toStdString());
            }
            if (r) {
                ASSERT_TRUE(Projetos::SalvaEm(nome));
                EXPECT_EQ(ArquivoProjeto::LeProjeto(nome).projeto.estrutura.value("tsESTH").toString(), h);
                EXPECT_EQ(BarrasNoArquivo(nome), NoArquivo(barras));
            }

            const bool altura = QLatin1String(c.ajuste) == QLatin1String("tsCFGALTMIN");
            QLineEdit* caixa = altura ? g->tsGEOH : g->tsGEOEI;
            const QString engenheiro = caixa->text();
            ASSERT_NE(engenheiro, QStringLiteral("12"));
            Roteiro().caixas.clear();
            ConfirmaAjustes({{c.ajuste, QStringLiteral("12")}});
            EXPECT_EQ(caixa->text(), QStringLiteral("12"));
            if (c.origem) {
                ASSERT_EQ(Criticas().size(), 1);
                const QString linha = (altura ? QStringLiteral("Espessura Inicial da Laje ( h )")
                                              : QStringLiteral("Tamanho Inicial do Espelho (e)"))
                    + QStringLiteral(": era %1 cm (%2), passa a 12 cm (").arg(engenheiro, QString::fromUtf8(c.origem));
                EXPECT_TRUE(Criticas()[0].startsWith(QStringLiteral(
                    "A configuração confirmada substituiu na geometria valores que não vinham da configuração:")))
                    << Criticas()[0].toStdString();
                EXPECT_TRUE(Criticas()[0].contains(QChar(13) + linha)) << Criticas()[0].toStdString();
            } else {
                EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
            }
            FechaPrograma();
        }
}

} // namespace
