#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ArquivoProjeto.h"
#include "model/CamposLegenda.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/Projetos.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlQuery>

#include <functional>

namespace {

const QString Codigo = QStringLiteral("020");

// A text written with a comma, typed in the decimal style in force.
QString NoEstilo(const char* texto)
{
    return QString::fromUtf8(texto).replace(u',', QLocale().decimalPoint());
}

// Every field of the loads window that the project stores, each given as the engineer gives it, in this order: a
// description comes from the loads database with the value typed before it.
struct CampoDeCarga {
    const char* campo;
    void (*da)(ESTCARGAS*);
};
const CampoDeCarga CamposDeCarga[] = {
    {"tsESTJ", [](ESTCARGAS* w) { Digita(w->tsCGAJ, NoEstilo("80,5")); }},
    {"tsESTJDESC", [](ESTCARGAS* w) { w->EscolheCarga(w->tsCGAJ, NoEstilo("80,5"), QStringLiteral("GRANITO")); }},
    {"tsESTK", [](ESTCARGAS* w) { Digita(w->tsCGAK, QStringLiteral("300")); }},
    {"tsESTKDESC", [](ESTCARGAS* w) { w->EscolheCarga(w->tsCGAK, QStringLiteral("300"), QStringLiteral("ESCOLAS")); }},
    {"tsESTL", [](ESTCARGAS* w) { Digita(w->tsCGAL, NoEstilo("25,5")); }},
    {"tsESTLDESC",
        [](ESTCARGAS* w) { w->EscolheCarga(w->tsCGAL, NoEstilo("25,5"), QStringLiteral("GUARDA-CORPO DE VIDRO")); }},
    {"tsESTIC", [](ESTCARGAS* w) { Digita(w->tsCGAIC, NoEstilo("1,05")); }},
    {"tsESTJC", [](ESTCARGAS* w) { Digita(w->tsCGAJC, NoEstilo("1,1")); }},
    {"tsESTKC", [](ESTCARGAS* w) { Digita(w->tsCGAKC, NoEstilo("1,2")); }},
    {"tsESTLC", [](ESTCARGAS* w) { Digita(w->tsCGALC, NoEstilo("1,3")); }},
};

// The loads step entered from the calculated geometry, every load field given.
ESTCARGAS* DaAsCargas()
{
    emit Janela<ESTGEOMET>()->ButtonGeoToCargas->Click();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    for (const CampoDeCarga& c : CamposDeCarga)
        c.da(w);
    return w;
}

// What the results window shows, alone.
Retrato DosResultados(const Retrato& r)
{
    Retrato so;
    for (const auto& [nome, valor] : r)
        if (nome.rfind("ESTx20", 0) == 0)
            so[nome] = valor;
    return so;
}

// The project saved at the name with nothing said, as Open reads it: it keeps the geometry, and none of the results
// (no support name, no position number, no bars).
ArquivoProjeto::Projeto SalvoSemResultados(const QString& nome)
{
    Roteiro().caixas.clear();
    EXPECT_TRUE(Projetos::SalvaEm(nome));
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    ArquivoProjeto::Projeto p = ArquivoProjeto::LeProjeto(nome).projeto;
    EXPECT_FALSE(p.estrutura.value("tsESTLVT").isNull());
    EXPECT_FALSE(p.lances[1].isEmpty());
    EXPECT_TRUE(p.apoios.empty());
    EXPECT_TRUE(p.posicoes.empty());
    EXPECT_FALSE(p.calculado);
    return p;
}

// Every load field, support names, position numbers and other bars given, then the loads window closed with its X:
// the file saved next keeps the geometry and none of those, Save says nothing of the bars, and with the same loads
// given again the calculation shows what a calculation on them shows, nothing of what the results window showed.
TEST_F(ArquivosDeProjeto, CargasFechadasPeloXLevamOsResultados)
{
    const QString nome = arquivo(QStringLiteral("cargas.dts"));
    for (const Estilo& e : Estilos) {
        SCOPED_TRACE(e.nome);
        ComLocale l(e.locale);
        Principal();
        Geometria(AplicaConcepcao(Codigo), Codigo, false);
        ESTCARGAS* w = DaAsCargas();
        for (const CampoDeCarga& c : CamposDeCarga)
            ASSERT_FALSE(TS_OBJ::ValorGravado(QStringLiteral("tsEST"), QString::fromLatin1(c.campo)).isNull())
                << c.campo;
        emit w->ButtonCargasToResult->Click();
        JanelaResultados* r = FormResultadosCarregada(Codigo);
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        const Retrato calculado = DosResultados(Retrata());
        for (QLineEdit* c : r->findChildren<QLineEdit*>())
            if (c->objectName().startsWith(QLatin1String("tsRESREAMOMID")))
                Digita(c, QStringLiteral("VÉ-") + c->objectName().right(2));
        Digita(r->findChild<QLineEdit*>(QStringLiteral("tsRESARMN11")), QStringLiteral("11"));
        auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
        EscolheBitola(fi, (fi->currentIndex() + 1) % fi->count());
        ASSERT_NE(DosResultados(Retrata()), calculado);

        FechaPelaMoldura(w);
        EXPECT_EQ(FormResultadosCarregada(Codigo), nullptr);
        const ArquivoProjeto::Projeto p = SalvoSemResultados(nome);
        for (const CampoDeCarga& c : CamposDeCarga) {
            SCOPED_TRACE(c.campo);
            EXPECT_TRUE(p.estrutura.value(c.campo).isNull()) << p.estrutura.value(c.campo).toString().toStdString();
        }

        emit DaAsCargas()->ButtonCargasToResult->Click();
        ASSERT_NE(FormResultadosCarregada(Codigo), nullptr) << Criticas().join(u'\n').toStdString();
        EXPECT_EQ(Diferencas(calculado, DosResultados(Retrata())), "");
        FechaPrograma();
    }
}

// Every load field given, then every support name and position number typed in the results window, another gauge
// with a count and a spacing typed in one position and a spacing the results check refuses in another, saved; then the
// results window closed with its X: the outputs go off, the geometry and loads windows stay, closing the project asks
// first, the file saved next keeps the geometry and every load and none of what the results window held, and Save says
// nothing of bars; the next calculation on the same data shows its own results, with their outputs on.
TEST_F(ArquivosDeProjeto, ResultadosFechadosPeloXLevamNomesNumerosEBarras)
{
    const QString nome = arquivo(QStringLiteral("resultados.dts"));
    const QRegularExpression numeros(QStringLiteral("^tsRESARMN\\d\\d$"));
    for (const Estilo& e : Estilos) {
        SCOPED_TRACE(e.nome);
        ComLocale l(e.locale);
        QFile::remove(nome);
        MDIMAIN* m = Principal();
        Geometria(AplicaConcepcao(Codigo), Codigo, false);
        ESTCARGAS* w = DaAsCargas();
        emit w->ButtonCargasToResult->Click();
        JanelaResultados* r = FormResultadosCarregada(Codigo);
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        ASSERT_TRUE(m->PRINTPRJ->isEnabled());
        const Retrato calculado = DosResultados(Retrata());
        for (QLineEdit* c : r->findChildren<QLineEdit*>())
            if (c->objectName().startsWith(QLatin1String("tsRESREAMOMID")))
                Digita(c, QStringLiteral("VÉ-") + c->objectName().right(2));
            else if (numeros.match(c->objectName()).hasMatch())
                Digita(c, QStringLiteral("N") + c->objectName().right(2));
        auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
        EscolheBitola(fi, (fi->currentIndex() + 1) % fi->count());
        Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB11")), QStringLiteral("9"));
        Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11")), NoEstilo("12,5"));
        Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP12")), QStringLiteral("5"));
        ASSERT_FALSE(m->PRINTPRJ->isEnabled());
        ASSERT_TRUE(Projetos::SalvaEm(nome));
        {
            const ArquivoProjeto::Projeto p = ArquivoProjeto::LeProjeto(nome).projeto;
            ASSERT_FALSE(p.apoios.empty());
            ASSERT_FALSE(p.posicoes.empty());
            ASSERT_TRUE(p.calculado);
        }

        FechaPelaMoldura(r);
        EXPECT_EQ(FormResultadosCarregada(Codigo), nullptr);
        EXPECT_TRUE(Carregada<ESTGEOMET>());
        EXPECT_TRUE(Carregada<ESTCARGAS>());
        EXPECT_FALSE(m->PRINTPRJ->isEnabled());
        EXPECT_FALSE(m->DETAIL->isEnabled());
        // The project no longer holds what its file keeps.
        Roteiro().caixas.clear();
        Roteiro().respostas = {Mensagens::Cancelar};
        EXPECT_FALSE(Projetos::PodeDescartar());
        EXPECT_EQ(PerguntasDeSalvar(), 1);
        const ArquivoProjeto::Projeto p = SalvoSemResultados(nome);
        for (const CampoDeCarga& c : CamposDeCarga)
            EXPECT_FALSE(p.estrutura.value(c.campo).isNull()) << c.campo;

        emit w->ButtonCargasToResult->Click();
        ASSERT_NE(FormResultadosCarregada(Codigo), nullptr) << Criticas().join(u'\n').toStdString();
        EXPECT_EQ(Diferencas(calculado, DosResultados(Retrata())), "");
        EXPECT_TRUE(m->PRINTPRJ->isEnabled());
        FechaPrograma();
    }
}

// Each case of a table in each decimal style, traced and under its locale, from the program at rest with no file at
// the name; the program closed after it.
template <class Caso, std::size_t N, class Faz> void EmCadaEstilo(const Caso (&casos)[N], const QString& nome, Faz faz)
{
    for (const Estilo& e : Estilos)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nome << ", " << e.nome);
            ComLocale l(e.locale);
            QFile::remove(nome);
            faz(c, Principal());
            FechaPrograma();
        }
}

// Triggers in the working database that refuse any value of the field but none, in a row changed or added.
void Recusa(const char* tabela, const char* campo)
{
    const QString c = QString::fromLatin1(campo);
    const QString gatilhos[][2] = {{QStringLiteral("recusa"), QStringLiteral("UPDATE OF ") + c},
        {QStringLiteral("recusaNova"), QStringLiteral("INSERT")}};
    QSqlQuery q(TS_Files::BancoProjeto);
    for (const auto& [nome, evento] : gatilhos)
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN NEW.%4 IS NOT NULL BEGIN "
                                          "SELECT RAISE(ABORT, 'recusado'); END")
                               .arg(nome, evento, QString::fromLatin1(tabela), c)));
}

void Aceita()
{
    QSqlQuery q(TS_Files::BancoProjeto);
    for (const char* gatilho : {"recusa", "recusaNova"})
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TRIGGER ") + QString::fromLatin1(gatilho)));
}

// A value the project database refused in a window still open holds Save back after another window's X: the width in
// the geometry window after the loads window's X, the title block after the geometry's, the concept's or the
// results'. A refused load goes with the loads window's X, and a refused support name with the results window's X,
// which clear their fields: Save goes on.
TEST_F(ArquivosDeProjeto, XSoEsqueceAsRecusasDosCamposQueLimpa)
{
    struct Caso {
        const char* nome;
        const char* campo; // refused
        std::function<void()> digita; // in its window, which the X leaves open or takes
        std::function<QWidget*()> janela; // closed with its X
        bool segura; // the refusal holds Save back after the X
        const char* tabela = "tsEST"; // of the field refused
    };
    const auto cargas = []() -> QWidget* { return Janela<ESTCARGAS>(); };
    const auto resultados = []() -> QWidget* { return FormResultadosCarregada(Codigo); };
    const auto largura = [] {
        Janela<MDIMAIN>()->MostraFilha(Janela<ESTGEOMET>());
        Digita(Janela<ESTGEOMET>()->tsGEOLX, NoEstilo("1,3"));
    };
    const auto titulo = [] {
        Janela<ESTLEGENDA>()->tsESTPROJ->setText(QStringLiteral("Obra Recusada"));
        Janela<ESTLEGENDA>()->Command1_Click();
    };
    const Caso casos[] = {
        {"largura, X das cargas", "tsESTLX", largura, cargas, true},
        {"legenda, X da geometria", "tsESTPROJ", titulo, [] { return static_cast<QWidget*>(Janela<ESTGEOMET>()); },
            true},
        {"legenda, X da concepção", "tsESTPROJ", titulo, [] { return static_cast<QWidget*>(Janela<ESTCONCEP>()); },
            true},
        {"carga, X das cargas", "tsESTK",
            [] {
                Janela<MDIMAIN>()->MostraFilha(Janela<ESTCARGAS>());
                Digita(Janela<ESTCARGAS>()->tsCGAK, NoEstilo("310,5"));
            },
            cargas, false},
        {"legenda, X dos resultados", "tsESTPROJ", titulo, resultados, true},
        {"nome de apoio, X dos resultados", "tsREAMOMID",
            [] {
                Digita(FormResultadosCarregada(Codigo)->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11")),
                    QStringLiteral("VÉ-1"));
            },
            resultados, false, "tsREAMOM"},
    };
    const QString nome = arquivo(QStringLiteral("recusa.dts"));
    const QString naoSalvo = QStringLiteral(
        "O projeto não foi salvo: o banco de dados do projeto não guardou todos os valores digitados.");
    EmCadaEstilo(casos, nome, [&](const Caso& c, MDIMAIN*) {
        ASSERT_NE(CalculaConcepcao(Codigo), nullptr) << Criticas().join(u'\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(Recusa(c.tabela, c.campo));
        Roteiro().caixas.clear();
        c.digita();
        ASSERT_EQ(Criticas().size(), 1);
        ASSERT_TRUE(Criticas()[0].contains(QStringLiteral(" não guardou o valor digitado.")))
            << Criticas()[0].toStdString();
        FechaPelaMoldura(c.janela());
        ASSERT_NO_FATAL_FAILURE(Aceita());
        Roteiro().caixas.clear();
        EXPECT_EQ(Projetos::SalvaEm(nome), !c.segura);
        EXPECT_EQ(Criticas(), c.segura ? QStringList {naoSalvo} : QStringList());
        EXPECT_EQ(QFile::exists(nome), !c.segura);
    });
}

// The concept window's X leaves the concept applied as applying it leaves it, with nothing after it; so does the
// geometry window's. The save commands are off as after applying it; the file written at New's question keeps the
// concept and the title block alone; opened, it shows what applying the concept shows.
TEST_F(ArquivosDeProjeto, ConcepcaoFechadaPeloXFicaComoAoAplicar)
{
    struct Caso {
        const char* nome;
        QWidget* (*janela)();
    };
    const Caso casos[] = {
        {"concepção", [] { return static_cast<QWidget*>(Janela<ESTCONCEP>()); }},
        {"geometria", [] { return static_cast<QWidget*>(Janela<ESTGEOMET>()); }},
    };
    const auto salvar = [](MDIMAIN* m) {
        EXPECT_EQ(m->SAVEPRJ->isEnabled(), m->SAVEASPRJ->isEnabled());
        EXPECT_EQ(m->buttontoolsave->EstadoBotaoImagem != QLatin1String("STOP"), m->SAVEPRJ->isEnabled());
        return m->SAVEPRJ->isEnabled();
    };
    const QString nome = arquivo(QStringLiteral("concepcao.dts"));
    EmCadaEstilo(casos, nome, [&](const Caso& c, MDIMAIN* m) {
        m->buttontoolnewClick();
        Janela<ESTLEGENDA>()->tsESTPROJ->setText(QStringLiteral("Obra da Concepção"));
        Janela<ESTLEGENDA>()->Command1_Click();
        AplicaConcepcao(Codigo);
        const Retrato aplicada = Retrata();
        EXPECT_FALSE(salvar(m));

        ASSERT_NE(CalculaConcepcao(Codigo), nullptr) << Criticas().join(u'\n').toStdString();
        SalvaComo(nome);
        ASSERT_TRUE(salvar(m));
        FechaPelaMoldura(c.janela());
        EXPECT_FALSE(salvar(m));

        Roteiro().caixas.clear();
        Roteiro().respostas = {Mensagens::Sim};
        m->NEWPRJ->trigger();
        EXPECT_EQ(PerguntasDeSalvar(), 1);
        const ArquivoProjeto::Leitura lido = ArquivoProjeto::LeProjeto(nome);
        ASSERT_EQ(lido.resultado.Numero, 0) << lido.resultado.Descricao.toStdString();
        const ArquivoProjeto::Projeto& p = lido.projeto;
        EXPECT_EQ(p.codigo, Codigo);
        QStringList legenda;
        for (const CampoLegenda& campo : CamposLegenda)
            legenda << QString::fromLatin1(campo.texto.nome);
        legenda.sort();
        EXPECT_EQ(p.estrutura.keys(), legenda);
        EXPECT_EQ(p.estrutura.value("tsESTPROJ").toString(), QStringLiteral("Obra da Concepção"));
        for (int k = 1; k <= 4; ++k)
            EXPECT_TRUE(p.lances[k].isEmpty()) << k;
        EXPECT_TRUE(p.apoios.empty());
        EXPECT_TRUE(p.posicoes.empty());

        Roteiro().caixas.clear();
        Abre(nome);
        EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
        EXPECT_EQ(Diferencas(aplicada, Retrata()), "");
        EXPECT_FALSE(salvar(m));
    });
}

} // namespace
