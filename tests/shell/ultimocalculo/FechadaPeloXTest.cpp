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

#include <deque>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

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

// What the results window of the concept shows, alone.
Retrato DosResultados(const Retrato& r, const QString& codigo = Codigo)
{
    const std::string janela = TS_OBJ::NomeFormResultados(codigo).toStdString() + "/";
    Retrato so;
    for (const auto& [nome, valor] : r)
        if (nome.rfind(janela, 0) == 0)
            so[nome] = valor;
    return so;
}

// In the results window, every support name and position number typed, and another gauge with a count and a spacing
// (typed in the decimal style in force) for the first position.
void DaNomesNumerosEBarras(JanelaResultados* r)
{
    const QRegularExpression numeros(QStringLiteral("^tsRESARMN\\d\\d$"));
    for (QLineEdit* c : r->findChildren<QLineEdit*>())
        if (c->objectName().startsWith(QLatin1String("tsRESREAMOMID")))
            Digita(c, QStringLiteral("VÉ-") + c->objectName().right(2));
        else if (numeros.match(c->objectName()).hasMatch())
            Digita(c, QStringLiteral("N") + c->objectName().right(2));
    auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
    EscolheBitola(fi, (fi->currentIndex() + 1) % fi->count());
    Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB11")), QStringLiteral("9"));
    Digita(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11")), NoEstilo("12,5"));
}

// A project of the concept calculated with every load field, support names, position numbers and other bars given,
// saved under the name, then opened in a new session (or kept open as saved).
void AbreCalculado(const QString& codigo, const QString& nome, bool reabre = true)
{
    Principal();
    Geometria(AplicaConcepcao(codigo), codigo, false);
    emit DaAsCargas()->ButtonCargasToResult->Click();
    JanelaResultados* r = FormResultadosCarregada(codigo);
    ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
    DaNomesNumerosEBarras(r);
    ASSERT_TRUE(Janela<MDIMAIN>()->PRINTPRJ->isEnabled());
    SalvaComo(nome);
    if (reabre) {
        FechaPrograma();
        Principal();
        Roteiro().caixas.clear();
        Abre(nome);
    }
    ASSERT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    ASSERT_EQ(Projetos::Arquivo(), nome);
    ASSERT_NE(FormResultadosCarregada(codigo), nullptr);
}

// What Save's question names as discarded: the results' names, numbers and bars; after the loads window's X, the loads
// first.
const std::string PerdidosDosResultados = "os nomes das vigas de apoio, os números das posições e as barras";
const std::string PerdidosDasCargas = "as cargas, " + PerdidosDosResultados;

// A file's bytes.
QByteArray Bytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The project at the name as Open reads it: it keeps the geometry, and none of the results (no support name, no
// position number, no bars).
ArquivoProjeto::Projeto SemResultados(const QString& nome)
{
    ArquivoProjeto::Projeto p = ArquivoProjeto::LeProjeto(nome).projeto;
    EXPECT_FALSE(p.estrutura.value("tsESTLVT").isNull());
    EXPECT_FALSE(p.lances[1].isEmpty());
    EXPECT_TRUE(p.apoios.empty());
    EXPECT_TRUE(p.posicoes.empty());
    EXPECT_FALSE(p.calculado);
    return p;
}

// The project saved at the name with nothing said, as Open reads it: as SemResultados.
ArquivoProjeto::Projeto SalvoSemResultados(const QString& nome)
{
    Roteiro().caixas.clear();
    EXPECT_TRUE(Projetos::SalvaEm(nome));
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    return SemResultados(nome);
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
        DaNomesNumerosEBarras(r);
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

// Support names, position numbers and other bars given and saved, in each decimal style and for concepts of several
// shapes; then the results window closed with its X: its outputs go off, the geometry and loads windows stay, and
// closing the project asks nothing. Save keeps the file as it was, asking nothing, Save As writes the same project
// under another name, and the next calculation on the same data shows the names, numbers and bars given.
TEST_F(ArquivosDeProjeto, ResultadosFechadosPeloXGuardamNomesNumerosEBarras)
{
    const QString nome = arquivo(QStringLiteral("resultados.dts")), outro = arquivo(QStringLiteral("outro.dts"));
    for (const Estilo& e : Estilos)
        for (const char* c : {"020", "000", "151", "030"}) {
            SCOPED_TRACE(testing::Message() << c << ", " << e.nome);
            ComLocale l(e.locale);
            const QString codigo = QString::fromLatin1(c);
            for (const QString& f : {nome, outro})
                QFile::remove(f);
            ASSERT_NO_FATAL_FAILURE(AbreCalculado(codigo, nome));
            MDIMAIN* m = Janela<MDIMAIN>();
            const Retrato mostrado = DosResultados(Retrata(), codigo);
            const QString salvo = Guardado(nome);
            {
                const ArquivoProjeto::Projeto p = ArquivoProjeto::LeProjeto(nome).projeto;
                ASSERT_FALSE(p.apoios.empty());
                ASSERT_FALSE(p.posicoes.empty());
                ASSERT_TRUE(p.calculado);
            }

            FechaPelaMoldura(FormResultadosCarregada(codigo));
            EXPECT_EQ(FormResultadosCarregada(codigo), nullptr);
            EXPECT_TRUE(Carregada<ESTGEOMET>());
            EXPECT_TRUE(Carregada<ESTCARGAS>());
            EXPECT_FALSE(m->PRINTPRJ->isEnabled());
            EXPECT_FALSE(m->DETAIL->isEnabled());
            Roteiro().caixas.clear();
            Roteiro().respostas = {Mensagens::Cancelar};
            EXPECT_TRUE(Projetos::PodeDescartar());
            ASSERT_TRUE(m->SAVEPRJ->isEnabled());
            m->SAVEPRJ->trigger();
            SalvaComo(outro);
            EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas.front().texto.toStdString();
            EXPECT_EQ(Guardado(nome), salvo);
            EXPECT_EQ(Guardado(outro), salvo);

            emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
            ASSERT_NE(FormResultadosCarregada(codigo), nullptr) << Criticas().join(u'\n').toStdString();
            EXPECT_EQ(Diferencas(mostrado, DosResultados(Retrata(), codigo)), "");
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
// results'. A refused load goes with the loads window's X, which clears its field: Save goes on. The results window's
// X clears nothing: a support name refused there still holds Save back.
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
            resultados, true, "tsREAMOM"},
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

// The closing of a project the question is asked at: Open (of its own file again), New, a recent project (its own
// file), the end of the program.
enum class Fechamento { Abrir, Novo, Recente, Fim };

void Fecha(MDIMAIN* m, Fechamento f, const QString& nome)
{
    switch (f) {
    case Fechamento::Abrir:
        DialogoDoTeste().respostas = {nome};
        m->OPENPRJ->trigger();
        break;
    case Fechamento::Novo:
        m->NEWPRJ->trigger();
        break;
    case Fechamento::Recente:
        ASSERT_EQ(m->LASTPRJ[0]->data().toString(), nome);
        m->LASTPRJ[0]->trigger();
        break;
    case Fechamento::Fim:
        m->close();
        break;
    }
}

// A calculated project opened from its file, then a step window closed with its X, in concepts of several shapes: the
// project keeps nothing of what that step and the later ones held. Closing the project asks nothing: the file keeps
// what it held. The concept window's X takes every step window and turns Save off; with the title block changed
// besides, the question does not offer to save: it says why, and lets the engineer stay (Não, the default) or go on
// without saving (Sim). The file is never written.
TEST_F(ArquivosDeProjeto, JanelasFechadasPeloXNaoMudamOArquivo)
{
    using enum Fechamento;
    enum Fechada { PelaConcepcao, PelaGeometria, PelasCargas };
    struct Caso {
        const char* codigo;
        Fechamento fechamento;
        Fechada janela; // the window closed with its X
        int resposta; // to the question, for the title block changed; none: nothing changed
    };
    const int S = Mensagens::Sim, N = Mensagens::Nao;
    const Caso casos[]
        = {{"020", Abrir, PelaConcepcao, 0}, {"151", Novo, PelaGeometria, 0}, {"030", Recente, PelasCargas, 0},
            {"000", Fim, PelaConcepcao, 0}, {"020", Abrir, PelaConcepcao, S}, {"020", Abrir, PelaConcepcao, N},
            {"151", Novo, PelaConcepcao, S}, {"151", Novo, PelaConcepcao, N}, {"030", Recente, PelaConcepcao, S},
            {"030", Recente, PelaConcepcao, N}, {"000", Fim, PelaConcepcao, S}, {"000", Fim, PelaConcepcao, N}};
    const QString nome = arquivo(QStringLiteral("concepcao.dts"));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        const Estilo& e = Estilos[i % 2];
        SCOPED_TRACE(testing::Message() << c.codigo << ", janela " << int(c.janela) << ", fechamento "
                                        << int(c.fechamento) << ", resposta " << c.resposta << ", " << e.nome);
        ComLocale l(e.locale);
        const QString codigo = QString::fromLatin1(c.codigo);
        QFile::remove(nome);
        ASSERT_NO_FATAL_FAILURE(AbreCalculado(codigo, nome));
        const QByteArray antes = Bytes(nome);
        MDIMAIN* m = Janela<MDIMAIN>();
        QWidget* const janelas[] = {Janela<ESTCONCEP>(), Janela<ESTGEOMET>(), Janela<ESTCARGAS>()};
        m->MostraFilha(janelas[c.janela]);
        FechaPelaMoldura(janelas[c.janela]);
        EXPECT_EQ(Carregada<ESTGEOMET>(), c.janela == PelasCargas);
        EXPECT_FALSE(Carregada<ESTCARGAS>());
        EXPECT_EQ(FormResultadosCarregada(codigo), nullptr);
        EXPECT_EQ(m->SAVEPRJ->isEnabled(), c.janela == PelasCargas);
        if (c.resposta) {
            Janela<ESTLEGENDA>()->tsESTPROJ->setText(QStringLiteral("Obra Nova"));
            Janela<ESTLEGENDA>()->Command1_Click();
        }

        Roteiro().caixas.clear();
        Roteiro().respostas = {c.resposta ? c.resposta : Mensagens::Sim};
        ASSERT_NO_FATAL_FAILURE(Fecha(m, c.fechamento, nome));
        EXPECT_EQ(PerguntasDeSalvar(), 0);
        EXPECT_EQ(PerguntasSemSalvar(),
            c.resposta ? QStringList {QStringLiteral(
                "os dados obrigatórios da geometria não foram dados ou não foram aceitos")}
                       : QStringList());
        EXPECT_EQ(Roteiro().caixas.size(), c.resposta ? 1u : 0u);
        EXPECT_EQ(Bytes(nome), antes);
        if (c.resposta == Mensagens::Nao) {
            ASSERT_TRUE(Carregada<MDIMAIN>());
            EXPECT_EQ(Projetos::Arquivo(), nome);
            EXPECT_EQ(Janela<ESTLEGENDA>()->tsESTPROJ->text(), QStringLiteral("Obra Nova"));
            EXPECT_EQ(DialogoDoTeste().respostas.size(), c.fechamento == Abrir ? 1u : 0u);
        } else if (c.fechamento == Fim) {
            EXPECT_FALSE(Carregada<MDIMAIN>());
        } else if (c.fechamento == Novo) {
            EXPECT_TRUE(Projetos::Arquivo().isEmpty());
        } else {
            // Its own file again: what it held, calculated.
            EXPECT_EQ(Projetos::Arquivo(), nome);
            EXPECT_NE(FormResultadosCarregada(codigo), nullptr);
            EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
        }
        FechaPrograma();
        DialogoDoTeste().respostas.clear();
    }
}

// A calculated project opened from its file (or saved in this session), then a window of the data closed with its X
// and the data given again as far as the case goes: Save over the file names what the file holds that an X discarded
// and the project no longer holds as the file does, and writes only on Sim (Não, the default, writes nothing and says
// nothing else); the closing question's Sim does the same, and stops the closing at that Não. Save As under another
// name asks nothing. Each case in one decimal style, then, answering Sim, in the other.
TEST_F(ArquivosDeProjeto, SalvarSobreOArquivoNomeiaOQueUmXDescartou)
{
    struct Caso {
        const char* nome;
        const char* codigo;
        QWidget* (*janela)(); // closed with its X
        std::function<void(const QString& codigo)> depois; // what is given again
        const char* perdidas;
        bool reabre = true; // the file opened in a new session; else saved in this one
    };
    const auto cargas = []() -> QWidget* { return Janela<ESTCARGAS>(); };
    const auto geometria = []() -> QWidget* { return Janela<ESTGEOMET>(); };
    const auto concepcao = []() -> QWidget* {
        Janela<MDIMAIN>()->MostraFilha(Janela<ESTCONCEP>());
        return Janela<ESTCONCEP>();
    };
    const auto calcula = [](const QString& codigo) {
        emit DaAsCargas()->ButtonCargasToResult->Click();
        ASSERT_NE(FormResultadosCarregada(codigo), nullptr) << Criticas().join(u'\n').toStdString();
    };
    const char* const dosResultados = PerdidosDosResultados.c_str();
    const std::string& dasCargas = PerdidosDasCargas;
    const std::string daGeometria = "a geometria, " + dasCargas;
    const Caso casos[] = {
        {"cargas", "020", cargas, [](const QString&) {}, dasCargas.c_str()},
        {"cargas, no arquivo salvo nesta sessão", "052", cargas, [](const QString&) {}, dasCargas.c_str(), false},
        {"cargas, as mesmas e o cálculo", "030", cargas, calcula, dosResultados},
        {"geometria, a mesma", "000", geometria,
            [](const QString& codigo) { Geometria(AplicaConcepcao(codigo), codigo, false); }, dasCargas.c_str()},
        {"geometria, só os dados obrigatórios", "151", geometria,
            [](const QString& codigo) {
                ESTGEOMET* g = AplicaConcepcao(codigo);
                Digita(g->tsGEOLVT, NoEstilo("1,6"));
                Digita(g->tsGEOLX, NoEstilo("1,2"));
                Digita(g->tsGEOSL, NoEstilo("0,3"));
            },
            daGeometria.c_str()},
        {"concepção, os mesmos dados e o cálculo", "020", concepcao,
            [&calcula](const QString& codigo) {
                Geometria(AplicaConcepcao(codigo), codigo, false);
                calcula(codigo);
            },
            dosResultados},
    };
    const QString nome = arquivo(QStringLiteral("perdidas.dts")), outro = arquivo(QStringLiteral("outro.dts"));
    for (const Caso& c : casos)
        for (const bool sim : {false, true}) {
            const Estilo& e = Estilos[sim];
            SCOPED_TRACE(testing::Message() << c.nome << ", " << (sim ? "Sim" : "Não") << ", " << e.nome);
            ComLocale l(e.locale);
            const QString codigo = QString::fromLatin1(c.codigo);
            for (const QString& f : {nome, outro})
                QFile::remove(f);
            ASSERT_NO_FATAL_FAILURE(AbreCalculado(codigo, nome, c.reabre));
            const QByteArray antes = Bytes(nome);
            MDIMAIN* m = Janela<MDIMAIN>();
            FechaPelaMoldura(c.janela());
            ASSERT_NO_FATAL_FAILURE(c.depois(codigo));
            ASSERT_TRUE(m->SAVEPRJ->isEnabled());
            const QStringList perdidas {QString::fromUtf8(c.perdidas)};

            Roteiro().caixas.clear();
            Roteiro().respostas = {Mensagens::Nao};
            m->SAVEPRJ->trigger();
            EXPECT_EQ(PerguntasDePerder(), perdidas);
            EXPECT_EQ(Roteiro().caixas.size(), 1u);
            EXPECT_EQ(Bytes(nome), antes);
            // The closing question, asked for the title block changed: its Sim asks the same.
            Janela<ESTLEGENDA>()->tsESTPROJ->setText(QStringLiteral("Obra Nova"));
            Janela<ESTLEGENDA>()->Command1_Click();
            Roteiro().caixas.clear();
            Roteiro().respostas = {Mensagens::Sim, sim ? Mensagens::Sim : Mensagens::Nao};
            m->NEWPRJ->trigger();
            EXPECT_EQ(PerguntasDeSalvar(), 1);
            EXPECT_EQ(PerguntasDePerder(), perdidas);
            if (!sim) {
                EXPECT_EQ(Bytes(nome), antes);
                EXPECT_EQ(Projetos::Arquivo(), nome);
                EXPECT_EQ(Janela<ESTLEGENDA>()->tsESTPROJ->text(), QStringLiteral("Obra Nova"));
                Roteiro().caixas.clear();
                SalvaComo(outro);
                EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas.front().texto.toStdString();
                EXPECT_EQ(Guardado(outro).contains(QStringLiteral("tsESTPROJ = Obra Nova")), true);
            } else {
                EXPECT_TRUE(Projetos::Arquivo().isEmpty());
                const ArquivoProjeto::Projeto p = ArquivoProjeto::LeProjeto(nome).projeto;
                EXPECT_EQ(p.estrutura.value("tsESTPROJ").toString(), QStringLiteral("Obra Nova"));
                EXPECT_TRUE(p.apoios.empty());
            }
            FechaPrograma();
        }
}

// The file at the name not replaced, as the engineer answered the question at Save: the project is in no file, and
// closing it asks to save it.
void RecusaSubstituir(MDIMAIN* m)
{
    Roteiro().caixas.clear();
    Roteiro().respostas = {Mensagens::Nao};
    m->SAVEPRJ->trigger();
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_TRUE(
        Roteiro().caixas.front().texto.contains(QStringLiteral(" foi alterado depois que o Tessarindo o abriu")))
        << Roteiro().caixas.front().texto.toStdString();
}

// The project at the name keeps the geometry, and nothing of what the loads window's X discarded.
void SemAsCargas(const QString& nome)
{
    EXPECT_TRUE(SemResultados(nome).estrutura.value("tsESTK").isNull());
}

// Another program touches the project's file (a newer time) and the engineer declines to replace it at Save; then the
// loads window is closed with its X. Closing the project (New, Open, a recent project, the end) asks to save it, since
// it is in no file now, and each answer leaves what the file keeps in the record: Cancelar stops; Sim meets Save's
// question on what the file keeps that the X discarded, whose Não writes nothing and keeps the project open, and whose
// Sim, with Sim to the replacement, writes the file without them. Each closing in each decimal style.
TEST_F(ArquivosDeProjeto, RespostasNaoApagamOQueOArquivoGuarda)
{
    using enum Fechamento;
    const QString nome = arquivo(QStringLiteral("tocado.dts"));
    const QStringList perdidos {QString::fromStdString(PerdidosDasCargas)};
    for (const Estilo& e : Estilos)
        for (const Fechamento f : {Novo, Abrir, Recente, Fim}) {
            SCOPED_TRACE(testing::Message() << "fechamento " << int(f) << ", " << e.nome);
            ComLocale l(e.locale);
            QFile::remove(nome);
            ASSERT_NO_FATAL_FAILURE(AbreCalculado(Codigo, nome));
            MDIMAIN* m = Janela<MDIMAIN>();
            const timespec depois[2] = {{time(nullptr) + 60, 0}, {time(nullptr) + 60, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(nome).constData(), depois, 0), 0);
            const QByteArray antes = Bytes(nome);
            ASSERT_NO_FATAL_FAILURE(RecusaSubstituir(m));
            FechaPelaMoldura(Janela<ESTCARGAS>());

            // The answers to the closing question and to Save's on what the X discarded, and how many of the latter.
            struct Vez {
                std::deque<int> respostas;
                int perdidos;
            };
            for (const Vez& v : {Vez {{Mensagens::Cancelar}, 0}, Vez {{Mensagens::Sim, Mensagens::Nao}, 1}}) {
                Roteiro().caixas.clear();
                Roteiro().respostas = v.respostas;
                ASSERT_NO_FATAL_FAILURE(Fecha(m, f, nome));
                EXPECT_EQ(PerguntasDeSalvar(), 1);
                EXPECT_EQ(PerguntasDePerder(), v.perdidos ? perdidos : QStringList());
                EXPECT_EQ(Roteiro().caixas.size(), 1u + v.perdidos);
                EXPECT_EQ(Bytes(nome), antes);
                ASSERT_TRUE(Carregada<MDIMAIN>());
                EXPECT_EQ(Projetos::Arquivo(), nome);
                DialogoDoTeste().respostas.clear();
            }

            Roteiro().caixas.clear();
            Roteiro().respostas = {Mensagens::Sim, Mensagens::Sim, Mensagens::Sim};
            ASSERT_NO_FATAL_FAILURE(Fecha(m, f, nome));
            EXPECT_EQ(PerguntasDeSalvar(), 1);
            EXPECT_EQ(PerguntasDePerder(), perdidos);
            EXPECT_EQ(Roteiro().caixas.size(), 3u);
            EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
            SemAsCargas(nome);
            FechaPrograma();
        }
}

// Save As under a link to the project's own file, or under a second name of it, is Save over that file: it names what
// the file keeps that an X discarded, and writes only on Sim.
TEST_F(ArquivosDeProjeto, SalvarComoPorOutroNomeDoArquivoNomeiaOQueUmXDescartou)
{
    const QString nome = arquivo(QStringLiteral("proprio.dts")), ligacao = arquivo(QStringLiteral("ligacao.dts"));
    const QStringList perdidos {QString::fromStdString(PerdidosDasCargas)};
    for (const bool simbolica : {true, false})
        for (const int resposta : {Mensagens::Nao, Mensagens::Sim}) {
            SCOPED_TRACE(
                testing::Message() << (simbolica ? "ligação simbólica" : "segundo nome") << ", resposta " << resposta);
            for (const QString& f : {nome, ligacao})
                QFile::remove(f);
            ASSERT_NO_FATAL_FAILURE(AbreCalculado(Codigo, nome));
            const QByteArray alvo = QFile::encodeName(nome), outro = QFile::encodeName(ligacao);
            ASSERT_EQ(
                simbolica ? symlink(alvo.constData(), outro.constData()) : link(alvo.constData(), outro.constData()),
                0);
            const QByteArray antes = Bytes(nome);
            FechaPelaMoldura(Janela<ESTCARGAS>());

            Roteiro().caixas.clear();
            Roteiro().respostas = {resposta};
            SalvaComo(ligacao);
            EXPECT_EQ(PerguntasDePerder(), perdidos);
            EXPECT_EQ(Roteiro().caixas.size(), 1u);
            if (resposta == Mensagens::Nao) {
                EXPECT_EQ(Bytes(nome), antes);
                EXPECT_EQ(Projetos::Arquivo(), nome);
            } else {
                EXPECT_EQ(Projetos::Arquivo(), ligacao);
                SemAsCargas(ligacao);
            }
            FechaPrograma();
        }
}

// An X in one project is none in the next one opened: after the loads window's X in a project, another is opened and
// its support name changed; Save over its file asks nothing and keeps the name and the rest of its results.
TEST_F(ArquivosDeProjeto, XDeUmProjetoNaoPassaAoAbertoDepois)
{
    ComLocale l(LocaleVirgula());
    const QString um = arquivo(QStringLiteral("um.dts")), outro = arquivo(QStringLiteral("outro.dts"));
    ASSERT_NO_FATAL_FAILURE(AbreCalculado(Codigo, outro, false));
    FechaPrograma();
    ASSERT_NO_FATAL_FAILURE(AbreCalculado(Codigo, um));
    FechaPelaMoldura(Janela<ESTCARGAS>());
    Roteiro().caixas.clear();
    Abre(outro);
    ASSERT_EQ(Projetos::Arquivo(), outro);
    ASSERT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas.front().texto.toStdString();
    JanelaResultados* r = FormResultadosCarregada(Codigo);
    ASSERT_NE(r, nullptr);
    Digita(r->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11")), QStringLiteral("V-OUTRO"));

    Janela<MDIMAIN>()->SAVEPRJ->trigger();
    EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas.front().texto.toStdString();
    const ArquivoProjeto::Projeto p = ArquivoProjeto::LeProjeto(outro).projeto;
    EXPECT_TRUE(p.calculado);
    EXPECT_FALSE(p.estrutura.value("tsESTK").isNull());
    EXPECT_TRUE(Guardado(outro).contains(QStringLiteral("apoio 11 = V-OUTRO"))) << Guardado(outro).toStdString();
}

} // namespace
