#include "shell/ui/Projetos.h"

#include "arquivos/Trecho.h"
#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "comum/SemPermissao.h"
#include "comum/Tmpfs.h"
#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ArquivoProjeto.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/TextoGuardado.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"
#include "settings/ModuleCFGFile.h"
#include "settings/ui/CFG.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

// A whole design through the real windows: title block, geometry, loads with variable actions from the
// loads database, the calculation, support names, a position number and a bar count changed.
JanelaResultados* Projeta(const QString& codigo, bool degraus = false)
{
    ESTGEOMET* g = AplicaConcepcao(codigo);
    ESTLEGENDA* l = Janela<ESTLEGENDA>();
    l->tsESTPROJ->setText(QStringLiteral("Edifício [A] d'Ávila ") + codigo);
    l->tsESTOBS->setPlainText(QStringLiteral("Linha 1\nLinha 2"));
    l->Command1_Click();
    Geometria(g, codigo, degraus);
    emit g->ButtonGeoToCargas->Click();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    Digita(w->tsCGAK, QStringLiteral("300"));
    Digita(w->tsCGAKC, QStringLiteral("1,2"));
    // A floor finish typed, then taken back to nothing.
    Digita(w->tsCGAJ, QStringLiteral("80"));
    Digita(w->tsCGAJ, QStringLiteral("0"));
    w->EscolheCarga(w->tsCGAL, QStringLiteral("25"), QStringLiteral("GUARDA-CORPO DE VIDRO (EQUIVALENTE DISTRIBUÍDO)"));
    emit w->ButtonCargasToResult->Click();
    JanelaResultados* r = FormResultadosCarregada(codigo);
    if (!r)
        return nullptr;
    for (QLineEdit* c : r->findChildren<QLineEdit*>())
        if (c->objectName().startsWith(QLatin1String("tsRESREAMOMID")))
            Digita(c, QStringLiteral("V") + c->objectName().right(2));
    Digita(r->findChild<QLineEdit*>(QStringLiteral("tsRESARMN11")), QStringLiteral("7"));
    auto* nb = r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB11"));
    nb->setFocus();
    nb->setEditText(QString::number(nb->currentText().toInt() + 1));
    // Then another gauge: where the lists are tied, its count and spacing replace those typed.
    auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
    EscolheBitola(fi, (fi->currentIndex() + 1) % fi->count());
    return r;
}

// The focus lies in sight in the window in front: back from another window, that window stays in front.
bool FocoNaFrente()
{
    MDIMAIN* m = Janela<MDIMAIN>();
    const QWidget* frente = m->FilhaAtiva();
    const QWidget* foco = m->focusWidget();
    return frente && foco && foco->isVisible() && (foco == frente || frente->isAncestorOf(foco));
}

// Every concept, stair and ramp: what is shown after Save As, New and Open is what was shown before, and
// saved again it is the same project.
TEST_F(ArquivosDeProjeto, CadaConcepcaoVoltaComoFoiSalva)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    for (const char* esquema :
        {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "30", "31", "32", "40", "41", "50", "51", "52"})
        for (const char* tipo : {"0", "1"}) {
            const QString codigo = QString::fromLatin1(tipo) + QString::fromLatin1(esquema);
            SCOPED_TRACE(codigo.toStdString());
            ASSERT_NE(Projeta(codigo), nullptr) << Criticas().join(u'\n').toStdString();
            const Retrato antes = Retrata();
            SalvaComo(arquivo(codigo));
            m->buttontoolnewClick();
            ASSERT_FALSE(Carregada<ESTGEOMET>());
            Abre(arquivo(codigo + QStringLiteral(".dts")));
            EXPECT_EQ(Diferencas(antes, Retrata()), "");
            EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
            EXPECT_EQ(m->windowTitle(),
                QStringLiteral("Tessarindo - Software para Projeto de Escadas em Concreto Armado - ") + codigo
                    + QStringLiteral(".dts"));
            SalvaComo(arquivo(codigo + QStringLiteral("b.dts")));
            EXPECT_EQ(Guardado(arquivo(codigo + QStringLiteral("b.dts"))).toStdString(),
                Guardado(arquivo(codigo + QStringLiteral(".dts"))).toStdString());
            // The events an engineer's pause would let run: a long queue slows every window that goes.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// Step data come back as step data, plan lengths as plan lengths, whatever mode the open project had.
TEST_F(ArquivosDeProjeto, CadaModoDaGeometriaVoltaNoSeu)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    const struct {
        const char* codigo;
        bool degraus;
    } casos[] = {{"020", true}, {"020", false}, {"032", true}, {"000", true}, {"141", false}};
    for (const auto& c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        SCOPED_TRACE(codigo.toStdString() + (c.degraus ? " degraus" : " comprimentos"));
        ASSERT_NE(Projeta(codigo, c.degraus), nullptr) << Criticas().join(u'\n').toStdString();
        const Retrato antes = Retrata();
        const QString nome = arquivo(codigo + (c.degraus ? QStringLiteral("d.dts") : QStringLiteral("c.dts")));
        SalvaComo(nome);
        // The other mode in force when the file is opened.
        Geometria(AplicaConcepcao(QStringLiteral("020")), QStringLiteral("020"), !c.degraus);
        Abre(nome);
        EXPECT_EQ(Diferencas(antes, Retrata()), "");
        EXPECT_EQ(Janela<ESTGEOMET>()->tsGEODEFDEG->isChecked(), c.degraus);
        EXPECT_EQ(TS_OBJ::DefineGeometria, !c.degraus);
        EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
        EXPECT_EQ(m->FilhaAtiva(), FormResultadosCarregada(codigo));
        EXPECT_TRUE(FocoNaFrente());
    }
}

// A project saved before its loads, or with its loads but not calculated, comes back as far as it went.
TEST_F(ArquivosDeProjeto, ProjetoSemCalculoVoltaAteOndeFoi)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    for (const bool cargas : {false, true}) {
        SCOPED_TRACE(cargas ? "nas cargas" : "na geometria");
        ESTGEOMET* g = AplicaConcepcao(QStringLiteral("030"));
        Geometria(g, QStringLiteral("030"), false);
        ASSERT_FALSE(g->FrameGeo->isHidden());
        if (cargas) {
            emit g->ButtonGeoToCargas->Click();
            Digita(Janela<ESTCARGAS>()->tsCGAK, QStringLiteral("300"));
        }
        ASSERT_TRUE(m->SAVEASPRJ->isEnabled());
        const Retrato antes = Retrata();
        SalvaComo(arquivo(QStringLiteral("parcial.dts")));
        m->buttontoolnewClick();
        Abre(arquivo(QStringLiteral("parcial.dts")));
        EXPECT_EQ(Diferencas(antes, Retrata()), "");
        EXPECT_EQ(m->FilhaMostrada(Janela<ESTCARGAS>()), cargas);
        EXPECT_EQ(m->FilhaAtiva(), cargas ? static_cast<QWidget*>(Janela<ESTCARGAS>()) : Janela<ESTGEOMET>());
        EXPECT_EQ(FormResultadosCarregada(QStringLiteral("030")), nullptr);
        EXPECT_TRUE(FocoNaFrente());
    }
}

// A project the windows' checks stop halfway stays without a file: Save asks for a name, and the whole
// project in the file is never replaced by the part that came back.
TEST_F(ArquivosDeProjeto, AbertoSoEmParteFicaSemArquivo)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ASSERT_NE(Projeta(QStringLiteral("020"), true), nullptr) << Criticas().join(u'\n').toStdString();
    const QString nome = arquivo(QStringLiteral("inteiro.dts"));
    SalvaComo(nome);
    const QString antes = Guardado(nome);
    // A final riser below the steps' 16 cm: the flight check of the replay refuses them.
    m->buttontoolnewClick();
    ConfirmaAjustes({{"tsCFGESPELFIN", QStringLiteral("15")}});
    Abre(nome);
    EXPECT_TRUE(Janela<ESTGEOMET>()->FrameGeo->isHidden());
    EXPECT_FALSE(m->windowTitle().contains(QStringLiteral("inteiro.dts"))) << m->windowTitle().toStdString();
    // The refused riser keeps the save commands off; Save itself would ask for a name.
    const size_t aberturas = DialogoDoTeste().aberturas.size();
    EXPECT_FALSE(Projetos::Salvar());
    EXPECT_EQ(DialogoDoTeste().aberturas.size(), aberturas + 1);
    EXPECT_EQ(Guardado(nome).toStdString(), antes.toStdString());
}

// The calculation replayed at Open asks for a thicker slab and the engineer takes it: the project is still the
// file's, changed by that answer. The title keeps the file's name, New asks first, and Save writes the new thickness
// there without asking for a name; after it, nothing is left to ask about.
TEST_F(ArquivosDeProjeto, EspessuraAceitaAoAbrirFicaComOArquivo)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ASSERT_NE(Projeta(QStringLiteral("020")), nullptr) << Criticas().join(u'\n').toStdString();
    const QString nome = arquivo(QStringLiteral("inteiro.dts"));
    SalvaComo(nome);
    m->buttontoolnewClick();
    ParametrosCalculo.AlturaMin = 60;
    Roteiro().respostas.push_back(Mensagens::Sim);
    Abre(nome);
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
    const QString h = Janela<ESTGEOMET>()->tsGEOH->text();
    ASSERT_GE(h.toInt(), 60);
    EXPECT_TRUE(m->windowTitle().endsWith(QStringLiteral(" - inteiro.dts"))) << m->windowTitle().toStdString();
    Roteiro().caixas.clear();
    Roteiro().respostas = {Mensagens::Cancelar};
    m->NEWPRJ->trigger();
    EXPECT_EQ(PerguntasDeSalvar(), 1);
    EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOH->text(), h);
    const size_t aberturas = DialogoDoTeste().aberturas.size();
    m->SAVEPRJ->trigger();
    EXPECT_EQ(DialogoDoTeste().aberturas.size(), aberturas);
    EXPECT_EQ(ArquivoProjeto::LeProjeto(nome).projeto.estrutura.value("tsESTH").toInt(), h.toInt());
    Roteiro().caixas.clear();
    EXPECT_TRUE(Projetos::PodeDescartar());
    EXPECT_EQ(PerguntasDeSalvar(), 0);
}

// A concept applied again discards the geometry and loads typed, and so does the project: with the geometry typed
// again (in either mode) and saved from the geometry window, the file holds the loads the loads window then shows, and
// opens with them. So after another concept, and for a ramp.
TEST_F(ArquivosDeProjeto, ConcepcaoAplicadaDeNovoNaoGuardaAsCargasDescartadas)
{
    struct Caso {
        const char* codigo;
        const char* antes; // the concept applied in between; none: the same one again
        bool degraus;
    };
    const Caso casos[]
        = {{"020", nullptr, false}, {"020", nullptr, true}, {"020", "000", false}, {"151", nullptr, false}};
    ComLocale l(LocaleVirgula());
    const QString nome = arquivo(QStringLiteral("de_novo.dts"));
    // What the loads window shows: floor finish, live load, total.
    const auto cargas = [] {
        ESTCARGAS* w = Janela<ESTCARGAS>();
        return QStringList {w->tsCGAJ->text(), w->tsCGAK->text(), w->tsCGACT->text()};
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.codigo << (c.antes ? " depois de " : "") << (c.antes ? c.antes : "")
                                        << (c.degraus ? ", degraus" : ", comprimentos"));
        QFile::remove(nome);
        MDIMAIN* m = Principal();
        const QString codigo = QString::fromLatin1(c.codigo);
        ESTGEOMET* g = AplicaConcepcao(codigo);
        Geometria(g, codigo, c.degraus);
        emit g->ButtonGeoToCargas->Click();
        Digita(Janela<ESTCARGAS>()->tsCGAJ, QStringLiteral("100"));
        Digita(Janela<ESTCARGAS>()->tsCGAK, QStringLiteral("300"));
        if (c.antes)
            AplicaConcepcao(QString::fromLatin1(c.antes));
        g = AplicaConcepcao(codigo);
        Geometria(g, codigo, c.degraus);
        ASSERT_EQ(m->FilhaAtiva(), g);
        ASSERT_TRUE(Projetos::SalvaEm(nome)) << Criticas().join(u'\n').toStdString();
        const ArquivoProjeto::Leitura lido = ArquivoProjeto::LeProjeto(nome);
        emit g->ButtonGeoToCargas->Click();
        const QStringList mostradas = cargas();
        EXPECT_TRUE(mostradas[0].isEmpty() || mostradas[0] == QStringLiteral("0")) << mostradas[0].toStdString();
        for (const auto& [campo, mostrada] : {std::pair {"tsESTJ", mostradas[0]}, std::pair {"tsESTK", mostradas[1]}}) {
            SCOPED_TRACE(campo);
            const QVariant guardada = lido.projeto.estrutura.value(campo);
            EXPECT_EQ(guardada.isNull() ? QString() : NumberBox::TextoDoNumero(guardada.toDouble()), mostrada);
        }
        FechaPrograma();
        Principal();
        Abre(nome);
        Janela<MDIMAIN>()->buttontoolcargClick();
        EXPECT_EQ(cargas(), mostradas);
        FechaPrograma();
    }
}

// A step window closed with its X forgets what it showed, and so does the project: the file saved then keeps neither
// the geometry nor the loads that no window shows any more, only the concept and its title block, and opens with what
// the windows showed. The concept window's X takes the geometry with it, the geometry's the loads.
TEST_F(ArquivosDeProjeto, JanelaFechadaPeloXNaoGuardaOQueDescartou)
{
    struct Caso {
        const char* codigo;
        const char* janela;
        QWidget* (*carregada)();
        bool geometria; // the geometry still shown
    };
    const auto concepcao = []() -> QWidget* { return Janela<ESTCONCEP>(); };
    const auto geometria = []() -> QWidget* { return Janela<ESTGEOMET>(); };
    const auto cargas = []() -> QWidget* { return Janela<ESTCARGAS>(); };
    const Caso casos[] = {{"020", "concepção", concepcao, false}, {"020", "geometria", geometria, false},
        {"020", "cargas", cargas, true}, {"151", "geometria", geometria, false}, {"151", "cargas", cargas, true}};
    ComLocale l(LocaleVirgula());
    const QString nome = arquivo(QStringLiteral("fechada.dts"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.codigo << " " << c.janela);
        QFile::remove(nome);
        Principal();
        ASSERT_NE(CalculaConcepcao(QString::fromLatin1(c.codigo)), nullptr);
        FechaPelaMoldura(c.carregada());
        ASSERT_FALSE(Carregada<ESTCARGAS>());
        ASSERT_TRUE(Projetos::SalvaEm(nome)) << Criticas().join(u'\n').toStdString();
        const ArquivoProjeto::Projeto p = ArquivoProjeto::LeProjeto(nome).projeto;
        EXPECT_EQ(p.codigo.toStdString(), c.codigo);
        EXPECT_EQ(p.estrutura.value("tsESTPROJ").toString().toStdString(), "Projeto de Escada");
        EXPECT_EQ(p.estrutura.value("tsESTLVT").isNull(), !c.geometria);
        EXPECT_EQ(p.lances[1].isEmpty(), !c.geometria);
        for (const char* campo : {"tsESTK", "tsESTKC"}) {
            SCOPED_TRACE(campo);
            EXPECT_TRUE(p.estrutura.value(campo).isNull());
        }
        FechaPrograma();
        Principal();
        Abre(nome);
        EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOLVT->text().toStdString(), c.geometria ? "1,6" : "");
        EXPECT_EQ(FormResultadosCarregada(QString::fromLatin1(c.codigo)), nullptr);
        FechaPrograma();
    }
}

QStringList Recentes()
{
    QStringList r;
    MDIMAIN* m = Janela<MDIMAIN>();
    for (QAction* a : m->LASTPRJ)
        if (a->isVisible())
            r << a->text();
    EXPECT_EQ(m->L3->isVisible(), !r.isEmpty());
    return r;
}

QString Item(int i, const QString& nome)
{
    return QStringLiteral("&%1 - ").arg(i) + QDir::toNativeSeparators(arquivo(nome));
}

void Reinicia()
{
    FechaPrograma();
    Principal();
}

// The last four projects opened or saved, most recent first, across a restart; a file gone is dropped.
TEST_F(ArquivosDeProjeto, RecentesGuardamOsQuatroUltimos)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    EXPECT_EQ(Recentes(), QStringList());
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("020"));
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    for (const char* nome : {"a.dts", "b.dts", "c.dts", "d.dts", "e.dts"})
        SalvaComo(arquivo(QString::fromLatin1(nome)));
    EXPECT_EQ(Recentes(), (QStringList {Item(1, "e.dts"), Item(2, "d.dts"), Item(3, "c.dts"), Item(4, "b.dts")}));

    m->LASTPRJ[2]->trigger();
    EXPECT_TRUE(m->windowTitle().endsWith(QStringLiteral(" - c.dts")));
    EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOLVT->text(), QStringLiteral("2,8"));
    EXPECT_EQ(Recentes(), (QStringList {Item(1, "c.dts"), Item(2, "e.dts"), Item(3, "d.dts"), Item(4, "b.dts")}));

    Reinicia();
    EXPECT_EQ(Recentes(), (QStringList {Item(1, "c.dts"), Item(2, "e.dts"), Item(3, "d.dts"), Item(4, "b.dts")}));
    QFile::remove(arquivo(QStringLiteral("e.dts")));
    Reinicia();
    EXPECT_EQ(Recentes(), (QStringList {Item(1, "c.dts"), Item(2, "d.dts"), Item(3, "b.dts")}));

    // Gone after the list was shown: its message, and the list without it.
    QFile::remove(arquivo(QStringLiteral("d.dts")));
    Janela<MDIMAIN>()->LASTPRJ[1]->trigger();
    ASSERT_EQ(Criticas().size(), 1);
    EXPECT_TRUE(Criticas().first().contains(arquivo(QStringLiteral("d.dts"))));
    EXPECT_EQ(Recentes(), (QStringList {Item(1, "c.dts"), Item(2, "b.dts")}));
}

// Any path the system can name comes back in the list after a restart, one kept in 8-bit text before
// included; a line break, which would split the settings file's lines, keeps the path out of it.
TEST_F(ArquivosDeProjeto, RecentesGuardamQualquerCaminho)
{
    ComLocale l(LocaleVirgula());
    Principal();
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("020"));
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    const QString antigo = arquivo(QStringLiteral("Escada ção.dts"));
    const QString longe = QStringLiteral("Obras 项目/Łódź € ção.dts");
    ASSERT_TRUE(QDir(DiretorioPrograma()).mkpath(QStringLiteral("Obras 项目")));
    SalvaComo(antigo);
    {
        QFile cfg(ModuleCFGFile::CaminhoCfg());
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write("LASTPRJ1\r\n" + antigo.toLatin1() + "\r\n");
    }
    SalvaComo(arquivo(longe));
    SalvaComo(arquivo(QStringLiteral("quebra\nNameCAD\nlinha.dts")));
    ASSERT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    Reinicia();
    EXPECT_EQ(Recentes(), (QStringList {Item(1, longe), Item(2, "Escada ção.dts")}));
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("NameCAD")), QString());
    Janela<MDIMAIN>()->LASTPRJ[0]->trigger();
    EXPECT_EQ(Projetos::Arquivo(), arquivo(longe));
}

// An entry of the list whose path or key line holds a control character, which the settings file refuses to
// store again, whose key line stands for the key without being it with blanks around, or whose path is not absolute:
// left out when the list is read, named once with its line and the codes of what does not show; the list goes on,
// stored without it, and the next start says nothing.
TEST_F(ArquivosDeProjeto, RecenteRecusadoSaiDaLista)
{
    struct Caso {
        const char* nome;
        QByteArray linhas; // the entry before the sound one
        int linha;
        QString citado;
    };
    const QString controle = arquivo(QStringLiteral("b.dts\u0001"));
    const QString proxima = arquivo(QStringLiteral("a\u0085b.dts"));
    // Quoted without its middle, the character at the end stays in sight.
    const QString longo = arquivo(QString(240, u'x') + QStringLiteral(".dts\u0001"));
    auto valor = [](const QString& caminho) { return ModuleCFGFile::ValorDoCaminho(caminho).toLatin1(); };
    const QByteArray sao = valor(arquivo(QStringLiteral("c.dts")));
    const QString contem = QStringLiteral(" ] contém um caractere de controle");
    const QString chave = QStringLiteral(" ] no lugar da chave, com ");
    const Caso casos[] = {
        {"C0 no fim do caminho", "LASTPRJ1\r\n" + valor(controle), 2,
            QStringLiteral("[ ") + arquivo(QStringLiteral("b.dts<U+0001>")) + contem},
        {"C1 no caminho, em UTF-8", "LASTPRJ1\r\n" + valor(proxima), 2,
            QStringLiteral("[ ") + arquivo(QStringLiteral("a<U+0085>b.dts")) + contem},
        {"C0 no fim de um caminho longo", "LASTPRJ1\r\n" + valor(longo), 2,
            QStringLiteral("[ ") + TrechoDoCaminho(longo) + contem},
        {"C0 no fim da chave", "LASTPRJ1\x01\r\n" + sao, 1,
            QStringLiteral("tem [ LASTPRJ1<U+0001>") + chave + QStringLiteral("um caractere de controle")},
        {"C1 no início da chave", "\x85LASTPRJ1\r\n" + sao, 1,
            QStringLiteral("tem [ <U+0085>LASTPRJ1") + chave + QStringLiteral("um caractere de controle")},
        {"separador de linha em UTF-8 depois da chave", "LASTPRJ1\xE2\x80\xA8\r\n" + sao, 1,
            QStringLiteral("tem [ LASTPRJ1<U+2028>") + chave + QStringLiteral("caracteres que não se veem (U+2028)")},
        {"preenchimento hangul depois da chave", "LASTPRJ1\xE3\x85\xA4\r\n" + sao, 1,
            QStringLiteral("tem [ LASTPRJ1<U+3164>") + chave + QStringLiteral("caracteres que não se veem (U+3164)")},
        {"braille em branco depois da chave", "LASTPRJ1\xE2\xA0\x80\r\n" + sao, 1,
            QStringLiteral("tem [ LASTPRJ1\u2800") + chave + QStringLiteral("caracteres que não se veem (U+2800)")},
        {"chave em minúsculas", "lastprj1\r\n" + sao, 1,
            QStringLiteral("tem [ lastprj1") + chave + QStringLiteral("a chave escrita de outro modo")},
        {"U+FEFF no início do caminho", "LASTPRJ1\r\n\xEF\xBB\xBF" + sao, 2,
            QStringLiteral("[ <U+FEFF>") + arquivo(QStringLiteral("c.dts"))
                + QStringLiteral(" ] não é um caminho completo, com caracteres que não se veem (U+FEFF)")},
    };
    ComLocale l(LocaleVirgula());
    Principal();
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("020"));
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    for (const QString& nome : {controle, proxima, arquivo(QStringLiteral("c.dts")), arquivo(QStringLiteral("b.dts"))})
        SalvaComo(nome);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FechaPrograma();
        GravaBytes(ModuleCFGFile::CaminhoCfg(),
            c.linhas + "\r\nLASTPRJ2\r\n" + valor(arquivo(QStringLiteral("b.dts"))) + "\r\n");
        Roteiro().caixas.clear();
        Principal();
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Exclamacao);
        EXPECT_EQ(Roteiro().caixas[0].texto.toStdString(),
            (QStringLiteral("No arquivo de configuração, linha %1: o projeto recente LASTPRJ1 ").arg(c.linha) + c.citado
                + QStringLiteral("; sai da lista de projetos recentes."))
                .toStdString());
        EXPECT_EQ(Recentes(), QStringList {Item(1, "b.dts")});
        Roteiro().caixas.clear();
        Reinicia();
        EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas[0].texto.toStdString();
        // Open and Save add to it.
        Janela<MDIMAIN>()->LASTPRJ[0]->trigger();
        SalvaComo(arquivo(QStringLiteral("d.dts")));
        EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas[0].texto.toStdString();
        EXPECT_EQ(Recentes(), (QStringList {Item(1, "d.dts"), Item(2, "b.dts")}));
    }
}

// A key line of the list with blanks (spaces, tabs) around the key is the key's: its entry stays, nothing is said,
// and the next store of the list writes the line as the key alone.
TEST_F(ArquivosDeProjeto, RecenteComBrancosNaLinhaDaChaveFica)
{
    ComLocale l(LocaleVirgula());
    Principal();
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("020"));
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    SalvaComo(arquivo(QStringLiteral("a.dts")));
    SalvaComo(arquivo(QStringLiteral("b.dts")));
    FechaPrograma();
    auto valor
        = [](const char* nome) { return ModuleCFGFile::ValorDoCaminho(arquivo(QString::fromLatin1(nome))).toLatin1(); };
    GravaBytes(ModuleCFGFile::CaminhoCfg(),
        " LASTPRJ1\r\n" + valor("a.dts") + "\r\nLASTPRJ2\t \r\n" + valor("b.dts") + "\r\n");
    Roteiro().caixas.clear();
    Principal();
    EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas[0].texto.toStdString();
    EXPECT_EQ(Recentes(), (QStringList {Item(1, "a.dts"), Item(2, "b.dts")}));
    Janela<MDIMAIN>()->LASTPRJ[1]->trigger();
    EXPECT_EQ(Recentes(), (QStringList {Item(1, "b.dts"), Item(2, "a.dts")}));
    // The settings the start wrote follow.
    const QByteArray depois = LeBytes(ModuleCFGFile::CaminhoCfg());
    EXPECT_TRUE(depois.startsWith("LASTPRJ1\r\n" + valor("b.dts") + "\r\nLASTPRJ2\r\n" + valor("a.dts") + "\r\n"))
        << depois.toStdString();
    EXPECT_EQ(depois.count("LASTPRJ"), 4);
}

// A program folder the engineer may not write keeps the recent list from being stored: its notice and the failure
// are said once in a session, not again at Open and Save As, whose dialogs start from the list; the next start
// says them again.
TEST_F(ArquivosDeProjeto, RecentesQueNaoSeGravamAvisamUmaVezPorSessao)
{
    ComLocale l(LocaleVirgula());
    // The settings in the file, so that the start has nothing of its own to store.
    Principal();
    FechaPrograma();
    QByteArray cfg = LeBytes(ModuleCFGFile::CaminhoCfg());
    ASSERT_TRUE(cfg.contains("tsCFGCONCFCK"));
    GravaBytes(ModuleCFGFile::CaminhoCfg(),
        cfg + "LASTPRJ1\r\n" + ModuleCFGFile::ValorDoCaminho(arquivo(QStringLiteral("a\u0001.dts"))).toLatin1()
            + "\r\n");
    const QStringList esperadas = {
        QStringLiteral("No arquivo de configuração, linha %1: o projeto recente LASTPRJ1 [ ").arg(cfg.count('\n') + 2)
            + arquivo(QStringLiteral("a<U+0001>.dts"))
            + QStringLiteral(" ] contém um caractere de controle; sai da lista de projetos recentes."),
        QStringLiteral("Não foi possível gravar a lista de projetos recentes em ") + ModuleCFGFile::CaminhoCfg() + u'.',
    };
    auto ditas = [] {
        QStringList r;
        for (const MensagensRoteiro::Caixa& c : Roteiro().caixas)
            r << c.texto.section(QChar(13), 0, 0);
        return r.join(u'\n').toStdString();
    };
    EXPECT_TRUE(SemPermissao(DiretorioPrograma(), [&] {
        Roteiro().caixas.clear();
        Principal();
        EXPECT_EQ(ditas(), esperadas.join(u'\n').toStdString());
        const size_t dialogos = DialogoDoTeste().aberturas.size();
        Janela<MDIMAIN>()->OPENPRJ->trigger();
        Projetos::SalvarComo();
        EXPECT_EQ(DialogoDoTeste().aberturas.size(), dialogos + 2);
        EXPECT_EQ(ditas(), esperadas.join(u'\n').toStdString());
        FechaPrograma();
        Roteiro().caixas.clear();
        Principal();
        EXPECT_EQ(ditas(), esperadas.join(u'\n').toStdString());
        return !HasFailure();
    }));
}

// A project deep in folders: its item keeps the start and the name of the path within the main window's
// width, the whole path in its tip, and still opens the file.
TEST_F(ArquivosDeProjeto, RecenteLongoCabeNaJanela)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("020"));
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    QString pasta = QStringLiteral("Clientes");
    for (int i = 0; i < 8; ++i)
        pasta += QStringLiteral("/Construtora Horizonte Azul, obra %1").arg(i);
    ASSERT_TRUE(QDir(DiretorioPrograma()).mkpath(pasta));
    const QString obra = arquivo(pasta + QStringLiteral("/escada principal.dts"));
    SalvaComo(obra);
    m->buttontoolnewClick();
    QAction* a = m->LASTPRJ[0];
    ASSERT_TRUE(a->isVisible());
    EXPECT_TRUE(a->text().startsWith(QStringLiteral("&1 - ") + DiretorioPrograma()));
    EXPECT_TRUE(a->text().endsWith(QStringLiteral("escada principal.dts")));
    EXPECT_EQ(a->toolTip(), obra);
    EXPECT_LT(m->findChild<QMenu*>(QStringLiteral("Arquivo"))->sizeHint().width(), m->width());
    a->trigger();
    EXPECT_EQ(Projetos::Arquivo(), obra);
    EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOLVT->text(), QStringLiteral("2,8"));
}

// Open starts where the work is: at the project's file, else at the folder of the last project, else at
// home; never in the program's folder, which holds its working database.
TEST_F(ArquivosDeProjeto, AbrirComecaNoUltimoProjeto)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    auto comeco = [m] {
        m->OPENPRJ->trigger();
        return DialogoDoTeste().aberturas.back().inicial;
    };
    EXPECT_EQ(comeco(), QDir::homePath());
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("020"));
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    ASSERT_TRUE(QDir(DiretorioPrograma()).mkpath(QStringLiteral("obras")));
    SalvaComo(arquivo(QStringLiteral("obras/a.dts")));
    EXPECT_EQ(comeco(), arquivo(QStringLiteral("obras/a.dts")));
    m->buttontoolnewClick();
    EXPECT_EQ(comeco(), arquivo(QStringLiteral("obras")));
}

// A copy of the file with its database changed by the statements.
QString Altera(const QString& origem, const QString& nome, const QString& sql)
{
    const QString destino = arquivo(nome);
    QFile::copy(origem, destino);
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Altera"));
        b.setDatabaseName(destino);
        EXPECT_TRUE(b.open());
        QSqlQuery q(b);
        for (const QString& comando : sql.split(u';'))
            EXPECT_TRUE(q.exec(comando)) << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Altera"));
    return destino;
}

// A copy of the file with its bytes changed by the function given.
QString Danifica(const QString& origem, const QString& nome, const std::function<void(QByteArray&)>& dano)
{
    QFile f(origem);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    dano(bytes);
    QFile d(arquivo(nome));
    EXPECT_TRUE(d.open(QIODevice::WriteOnly) && d.write(bytes) == bytes.size());
    return d.fileName();
}

// The page size the engine's header gives.
int Pagina(const QByteArray& b)
{
    const int p = quint8(b[16]) << 8 | quint8(b[17]);
    return p == 1 ? 65536 : p;
}

// One bit of the concept code changed in the page of table tsEST: "020" becomes "120".
void CodigoComBitTrocado(QByteArray& b)
{
    const int pagina = Pagina(b);
    int raiz = 0;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Raiz"));
        d.setDatabaseName(arquivo(QStringLiteral("bom.dts")));
        d.open();
        QSqlQuery q(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'tsEST'"), d);
        raiz = q.next() ? q.value(0).toInt() : 0;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Raiz"));
    ASSERT_GT(raiz, 1);
    const qsizetype inicio = qsizetype(raiz - 1) * pagina;
    // The row's cells lie in the page's content area; the code is the row's first value.
    const qsizetype conteudo = inicio + (quint8(b[inicio + 5]) << 8 | quint8(b[inicio + 6]));
    const qsizetype i = b.indexOf("020", conteudo);
    ASSERT_TRUE(i >= conteudo && i < inicio + pagina);
    b[i] = char(b[i] ^ 1);
}

// Bad and hostile files: each is refused at once with a message naming it and what is wrong, the open
// project stays, and nothing appears beside the file.
TEST_F(ArquivosDeProjeto, ArquivoRuimNaoMexeNoProjetoAbertoNemEscreveAoLado)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ASSERT_NE(Projeta(QStringLiteral("020")), nullptr);
    const QString bom = arquivo(QStringLiteral("bom.dts"));
    SalvaComo(bom);
    ASSERT_TRUE(QDir().mkpath(arquivo(QStringLiteral("h"))));
    const QString tabela = QStringLiteral("Falta a tabela tsARM.");
    const QString danificado = QStringLiteral("O arquivo do projeto está danificado.");
    const QString semLimite = QStringLiteral("PRAGMA ignore_check_constraints = ON; ");
    const struct {
        QString arquivo;
        QString motivo;
    } casos[] = {
        {Danifica(bom, "h/vazio.dts", [](QByteArray& b) { b.clear(); }),
            QStringLiteral("Não é um banco de dados de projeto do Tessarindo.")},
        {Altera(bom, "h/outro.dts",
             "DROP TABLE tsARM; DROP TABLE tsREAMOM; DROP TABLE tsLAN; DROP TABLE tsEST; "
             "CREATE TABLE clientes (nome TEXT)"),
            QStringLiteral("Não é um banco de dados de projeto do Tessarindo.")},
        {Altera(bom, "h/sem_tabela.dts", "DROP TABLE tsARM"), tabela},
        {Altera(bom, "h/sem_campo.dts", "ALTER TABLE tsLAN DROP COLUMN tsLANLY"),
            QStringLiteral("Falta o campo tsLANLY da tabela tsLAN.")},
        {Altera(bom, "h/espessura.dts", "UPDATE tsEST SET tsESTH = 1000"),
            QStringLiteral("Espessura da Laje ( tsESTH ): 1000 fora dos limites permitidos [ 5 a 999 ].")},
        {Altera(bom, "h/barras.dts", "UPDATE tsARM SET tsARMNB = 100"),
            QStringLiteral("Número de Barras da Posição 11 ( tsARMNB ): 100 fora dos limites permitidos [ 1 a 99 ].")},
        {Altera(bom, "h/dois.dts", "INSERT INTO tsEST (tsESTCOD) VALUES ('030')"),
            QStringLiteral("O arquivo guarda mais de um projeto (concepções 020, 030).")},
        {Altera(bom, "h/tres.dts", "INSERT INTO tsEST (tsESTCOD) VALUES ('030'), ('040')"),
            QStringLiteral("O arquivo guarda mais de um projeto (concepções 020, 030, …).")},
        {Altera(bom, "h/codigo.dts", "UPDATE tsEST SET tsESTCOD = '060'"),
            QStringLiteral("Concepção estrutural inexistente: \"060\".")},
        {Altera(bom, "h/texto_no_numero.dts", semLimite + "UPDATE tsEST SET tsESTLVT = 'dois'"),
            QStringLiteral("Desnível Total ( tsESTLVT ): valor não numérico.")},
        {Altera(bom, "h/nome.dts", semLimite + "UPDATE tsEST SET tsESTPROJ = printf('%.56c', 'x')"),
            QStringLiteral("Nome do Projeto ( tsESTPROJ ): mais de 55 caracteres.")},
        {Altera(bom, "h/curto.dts", "UPDATE tsLAN SET tsLANLY = 1.2 WHERE tsLANCOD = 1"),
            QStringLiteral("O Comprimento do 1º Lance deve ser maior que a Largura [ 1,2 ].")},
        // Step data beyond every riser the settings allow.
        {Altera(bom, "h/espelho.dts", "UPDATE tsEST SET tsESTGeoDataDef = 0; UPDATE tsLAN SET tsLANE = 100"),
            QStringLiteral("Espelho do 1º Lance ( tsLANE ): 100 fora dos limites permitidos [ 5 a 99 ].")},
        {Altera(bom, "h/linha.dts", "UPDATE tsREAMOM SET tsLANCOD = 3 WHERE tsLANCOD = 2"),
            QStringLiteral("A linha de resultados 3 não existe nesta concepção.")},
        {arquivo(QStringLiteral("h/nenhum.dts")), QStringLiteral("O arquivo não existe.")},
        {Altera(bom, "h/visao.dts",
             "DROP TABLE tsARM; CREATE VIEW tsARM AS SELECT tsESTCOD, tsLANCOD, 1 AS tsARMCOD, '' AS tsARMN, "
             "1 AS tsARMNB, 10.0 AS tsARMESP, '' AS tsARMFI FROM tsLAN"),
            tabela},
        {Altera(bom, "h/recursiva.dts",
             "DROP TABLE tsARM; CREATE VIEW tsARM AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
             "SELECT '020' AS tsESTCOD, 1 AS tsLANCOD, x AS tsARMCOD, '' AS tsARMN, 1 AS tsARMNB, 10.0 AS tsARMESP, "
             "'' AS tsARMFI FROM c"),
            tabela},
        {Danifica(bom, "h/cortado.dts", [](QByteArray& b) { b.chop(1); }), danificado},
        {Danifica(bom, "h/sem_pagina.dts", [](QByteArray& b) { b.chop(Pagina(b)); }), danificado},
        // A page beyond those the header counts, which the engine would leave unread.
        {Danifica(bom, "h/pagina_a_mais.dts", [](QByteArray& b) { b += b.mid(Pagina(b), Pagina(b)); }), danificado},
        {Danifica(bom, "h/bit.dts", CodigoComBitTrocado), danificado},
        {Danifica(bom, "h/texto.dts", [](QByteArray& b) { b = "Escada do bloco B: refazer as cargas.\n"; }),
            QStringLiteral("O arquivo não é um banco de dados.")},
        {Altera(bom, "h/posicao.dts",
             semLimite + "UPDATE tsARM SET tsARMCOD = 4294967299 WHERE tsLANCOD = 1 AND tsARMCOD = 3"),
            QStringLiteral("Na linha 1, a posição 4294967299 não existe nesta concepção.")},
        {Altera(bom, "h/apoio.dts",
             semLimite + "UPDATE tsREAMOM SET tsREAMOMCOD = 4294967297 WHERE tsLANCOD = 1 AND tsREAMOMCOD = 1"),
            QStringLiteral("Na linha 1, o apoio 4294967297 não existe nesta concepção.")},
        {Altera(bom, "h/lance.dts", semLimite + "UPDATE tsLAN SET tsLANCOD = 1.5 WHERE tsLANCOD = 1"),
            QStringLiteral("O lance 1.5 não existe nesta concepção.")},
        {Altera(bom, "h/repetido.dts",
             "CREATE TABLE t AS SELECT * FROM tsLAN; DROP TABLE tsLAN; CREATE TABLE tsLAN AS SELECT * FROM t "
             "UNION ALL SELECT * FROM t WHERE tsLANCOD = 1; DROP TABLE t"),
            QStringLiteral("O lance 1 aparece mais de uma vez.")},
        {Altera(bom, "h/muitas.dts",
             semLimite
                 + "INSERT INTO tsARM (tsESTCOD, tsLANCOD, tsARMCOD) WITH RECURSIVE c(x) AS (SELECT 4 UNION ALL "
                   "SELECT x + 1 FROM c WHERE x < 2000) SELECT '020', 1, x FROM c"),
            QStringLiteral("Na linha 1, a posição 4 não existe nesta concepção.")},
        {Altera(bom, "h/longo.dts", semLimite + "UPDATE tsEST SET tsESTCOD = printf('%.1000000c', '7')"),
            QStringLiteral("Concepção estrutural inexistente: \"") + QString(200, u'7') + QChar(0x2026)
                + QStringLiteral("\".")},
        {Altera(bom, "h/Obra<h3>Projeto aberto. Pode continuar.<!--.dts", "DROP TABLE tsARM"), tabela},
    };
    const Retrato antes = Retrata();
    const QString titulo = m->windowTitle();
    auto recusa = [&](const QString& caminho, const QString& motivo) {
        SCOPED_TRACE(caminho.toStdString());
        const QDir pasta = QFileInfo(caminho).absoluteDir();
        const QStringList aoLado = pasta.entryList(QDir::AllEntries | QDir::Hidden);
        Roteiro().caixas.clear();
        Abre(caminho);
        const std::string esperada
            = (QStringLiteral("Não foi possível abrir o projeto ") + caminho + QStringLiteral(".") + QChar(13) + motivo)
                  .toStdString();
        const bool ok = Criticas().join(u'\n').toStdString() == esperada && Diferencas(antes, Retrata()).empty()
            && m->windowTitle() == titulo && Projetos::Arquivo() == bom
            && pasta.entryList(QDir::AllEntries | QDir::Hidden) == aoLado;
        EXPECT_EQ(Criticas().join(u'\n').toStdString(), esperada);
        EXPECT_EQ(Diferencas(antes, Retrata()), "");
        EXPECT_EQ(m->windowTitle(), titulo);
        EXPECT_EQ(Projetos::Arquivo(), bom);
        EXPECT_EQ(
            pasta.entryList(QDir::AllEntries | QDir::Hidden).join(u' ').toStdString(), aoLado.join(u' ').toStdString());
        return ok;
    };
    for (const auto& c : casos)
        recusa(c.arquivo, c.motivo);

    // A file the user may not read: as a user bound by permissions, with the folders open to them.
    const QString fechado = Altera(bom, "h/fechado.dts", "SELECT 1");
    ASSERT_EQ(chmod(QFile::encodeName(fechado).constData(), 0), 0);
    chmod(QFile::encodeName(pasta.path()).constData(), 0755);
    EXPECT_TRUE(ComoUsuarioComum(
        [&] { return recusa(fechado, QStringLiteral("O arquivo não pode ser lido: sem permissão de leitura.")); }));

    // A sound project kept by another program in the engine's log mode, in a read-only folder: it opens,
    // and no log or lock file appears beside it (root, who could write them, shows that too).
    const QString log = Altera(bom, "h/log.dts", "PRAGMA journal_mode = WAL");
    ASSERT_TRUE(QFile::remove(fechado));
    const QStringList aoLado = QDir(arquivo(QStringLiteral("h"))).entryList(QDir::Files);
    chmod(QFile::encodeName(arquivo(QStringLiteral("h"))).constData(), 0555);
    Roteiro().caixas.clear();
    Abre(log);
    chmod(QFile::encodeName(arquivo(QStringLiteral("h"))).constData(), 0755);
    EXPECT_EQ(Criticas(), QStringList());
    EXPECT_EQ(Projetos::Arquivo(), log);
    EXPECT_EQ(QDir(arquivo(QStringLiteral("h"))).entryList(QDir::Files), aoLado);
}

// The support name of the first reaction as the file holds it.
QString ApoioGuardado(const QString& caminho)
{
    const ArquivoProjeto::Leitura l = ArquivoProjeto::LeProjeto(caminho);
    EXPECT_EQ(l.resultado.Numero, 0) << l.resultado.Descricao.toStdString();
    for (const ArquivoProjeto::Apoio& a : l.projeto.apoios)
        if (a.linha == 1 && a.indice == 1)
            return a.nome;
    return {};
}

// Save asks for a name the first time only and adds the extension; the file holds the concept in force
// alone; the caption names it; New forgets it; the program's working database is never a project's file.
TEST_F(ArquivosDeProjeto, SalvarPedeONomeSoNaPrimeiraVez)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    AplicaConcepcao(QStringLiteral("000"))->tsGEOLVT->setText(QStringLiteral("2"));
    JanelaResultados* r = Projeta(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    const QString obra = arquivo(QStringLiteral("obra.dts"));
    DialogoDoTeste().respostas.push_back(arquivo(QStringLiteral("obra")));
    emit m->buttontoolsave->Click();
    ASSERT_EQ(DialogoDoTeste().aberturas.size(), 1u);
    EXPECT_EQ(DialogoDoTeste().aberturas[0].titulo, QStringLiteral("Salvar Projeto Como"));
    EXPECT_EQ(DialogoDoTeste().aberturas[0].filtro, QStringLiteral("Projetos do Tessarindo (*.dts)"));
    EXPECT_EQ(Projetos::Arquivo(), obra);
    EXPECT_TRUE(m->windowTitle().endsWith(QStringLiteral(" - obra.dts")));
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Obra"));
        b.setDatabaseName(obra);
        ASSERT_TRUE(b.open());
        QSqlQuery q(b);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT tsESTCOD, tsESTGeoDataDef FROM tsEST")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("020"));
        EXPECT_EQ(q.value(1).toInt(), -1);
        EXPECT_FALSE(q.next());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Obra"));

    Digita(r->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11")), QStringLiteral("V1A"));
    m->SAVEPRJ->trigger();
    EXPECT_EQ(DialogoDoTeste().aberturas.size(), 1u);
    EXPECT_EQ(ApoioGuardado(obra), QStringLiteral("V1A"));

    // Cancelled: nothing asked of the file, nothing said.
    m->SAVEASPRJ->trigger();
    EXPECT_EQ(Projetos::Arquivo(), obra);
    SalvaComo(arquivo(QStringLiteral("new.dts")));
    ASSERT_EQ(Criticas().size(), 1);
    EXPECT_TRUE(Criticas().first().startsWith(
        QStringLiteral("Não foi possível salvar o projeto em ") + arquivo(QStringLiteral("new.dts"))));
    EXPECT_EQ(Projetos::Arquivo(), obra);
    EXPECT_TRUE(Criticas().size() == 1 && Roteiro().caixas.back().titulo == QStringLiteral("ATENÇÃO!"));

    m->buttontoolnewClick();
    EXPECT_EQ(Projetos::Arquivo(), QString());
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Tessarindo - Software para Projeto de Escadas em Concreto Armado"));
}

// A name with another extension is saved with ".dts" added; a file already there under that name, which the
// dialog never asked about, is replaced only when the engineer says so.
TEST_F(ArquivosDeProjeto, ExtensaoAcrescentadaPerguntaAntesDeSubstituir)
{
    ComLocale l(LocaleVirgula());
    ASSERT_NE(Projeta(QStringLiteral("020")), nullptr);
    const QString nome = arquivo(QStringLiteral("obra.v2.dts"));
    {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("anterior") == 8);
    }
    struct Caso {
        int resposta;
        bool substitui;
    };
    for (const Caso& c : {Caso {Mensagens::Nao, false}, Caso {Mensagens::Sim, true}}) {
        SCOPED_TRACE(c.resposta);
        Roteiro().caixas.clear();
        Roteiro().respostas.push_back(c.resposta);
        SalvaComo(arquivo(QStringLiteral("obra.v2")));
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_TRUE(Roteiro().caixas[0].pergunta);
        EXPECT_EQ(Roteiro().caixas[0].padrao, Mensagens::Nao);
        EXPECT_TRUE(Roteiro().caixas[0].texto.contains(nome)) << Roteiro().caixas[0].texto.toStdString();
        EXPECT_EQ(Projetos::Arquivo(), c.substitui ? nome : QString());
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll() != "anterior", c.substitui);
    }
}

// A count or spacing the results check refused (red) never reaches the file: it keeps the position's bars the check
// last accepted whole (the count typed and accepted, with the spacing shown with it), and opens with them.
TEST_F(ArquivosDeProjeto, ValorRecusadoNaoVaiParaOArquivo)
{
    ComLocale l(LocaleVirgula());
    JanelaResultados* r = Projeta(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    auto* nb = r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB12"));
    auto* esp = r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP12"));
    const std::string barras = nb->currentText().toStdString(), espacamento = esp->currentText().toStdString();
    ASSERT_NE(barras, "9");
    ASSERT_NE(espacamento, "15");
    for (const auto& [lista, aceito, recusado] : {std::tuple {nb, "9", "100"}, std::tuple {esp, "15", "31"}}) {
        lista->setFocus();
        lista->setEditText(QString::fromLatin1(aceito));
        lista->setEditText(QString::fromLatin1(recusado));
    }
    ASSERT_TRUE(Projetos::SalvaEm(arquivo(QStringLiteral("recusado.dts"))));
    // The engineer is told which bars the file keeps in place of those on screen.
    ASSERT_EQ(Criticas().size(), 1);
    EXPECT_TRUE(Criticas().first().endsWith(QString::fromStdString("N2 (1º Lance): guarda 9 ø 10 c " + espacamento
        + "; a janela mostra 100 ø 10 c 31, com o número de barras 100 e o espaçamento 31 recusados.")))
        << Criticas().first().toStdString();
    Roteiro().caixas.clear();
    Abre(arquivo(QStringLiteral("recusado.dts")));
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    r = FormResultadosCarregada(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->findChild<QComboBox*>(QStringLiteral("tsRESARMNB12"))->currentText().toStdString(), "9");
    EXPECT_EQ(r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP12"))->currentText().toStdString(), espacamento);
}

// The file keeps each position's bars as the results show them once accepted, whatever led there: a gauge chosen
// whose arrangement reads like the texts already shown, a spacing at the very minimum, a recalculation after a
// change (nothing of the earlier calculation stays). A file that holds a gauge without count or spacing opens with
// that gauge's own arrangement.
TEST_F(ArquivosDeProjeto, ArquivoGuardaAsBarrasAceitas)
{
    struct Caso {
        const char* nome;
        // What the engineer does after the calculation; true when the file then made is to be opened again.
        std::function<bool(JanelaResultados*&, QComboBox* fi)> faz;
    };
    auto lista = [](JanelaResultados* r, const char* prefixo) {
        return r->findChild<QComboBox*>(QString::fromLatin1(prefixo) + QStringLiteral("11"));
    };
    auto outra = [](QComboBox* fi) { return fi->currentIndex() == 0 ? fi->count() - 1 : 0; };
    const Caso casos[] = {
        {"bitola com os textos já mostrados",
            [&](JanelaResultados*& r, QComboBox* fi) {
                const int i = outra(fi);
                Digita(lista(r, "tsRESARMNB"), lista(r, "tsRESARMNB")->itemText(i));
                Digita(lista(r, "tsRESARMESP"), lista(r, "tsRESARMESP")->itemText(i));
                EscolheBitola(fi, i);
                return false;
            }},
        {"espaçamento no mínimo",
            [&](JanelaResultados*& r, QComboBox*) {
                Digita(lista(r, "tsRESARMESP"), QStringLiteral("7,5"));
                return false;
            }},
        {"recálculo depois de uma mudança",
            [&](JanelaResultados*& r, QComboBox* fi) {
                EscolheBitola(fi, outra(fi));
                Digita(lista(r, "tsRESARMNB"), QStringLiteral("9"));
                Digita(lista(r, "tsRESARMESP"), QStringLiteral("8"));
                ESTCARGAS* w = Janela<ESTCARGAS>();
                Digita(w->tsCGAK, QStringLiteral("350"));
                emit w->ButtonCargasToResult->Click();
                r = FormResultadosCarregada(QStringLiteral("020"));
                return false;
            }},
        {"bitola sem número nem espaçamento", [](JanelaResultados*&, QComboBox*) { return true; }},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        MDIMAIN* m = Principal();
        JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        QComboBox* fi = lista(r, "tsRESARMFI");
        const bool abre = c.faz(r, fi);
        ASSERT_NE(r, nullptr);
        fi = lista(r, "tsRESARMFI");
        QString nome = arquivo(QStringLiteral("aceitas.dts"));
        QFile::remove(nome);
        SalvaComo(nome);
        if (abre) {
            const int i = outra(fi);
            const QString esperadas = lista(r, "tsRESARMNB")->itemText(i) + QStringLiteral(" ø ") + fi->itemText(i)
                + QStringLiteral(" c ") + lista(r, "tsRESARMESP")->itemText(i);
            nome = Altera(nome, QStringLiteral("sem_barras.dts"),
                QStringLiteral("UPDATE tsARM SET tsARMNB = NULL, tsARMESP = NULL, tsARMFI = '%1' WHERE tsLANCOD = 1 "
                               "AND tsARMCOD = 1; DROP TABLE tsSOMA")
                    .arg(QString(fi->itemText(i)).replace(u',', u'.')));
            m->buttontoolnewClick();
            Abre(nome);
            EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
            r = FormResultadosCarregada(QStringLiteral("020"));
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(Barras(r, QStringLiteral("11")), esperadas);
        } else {
            // Every position as the window shows it, read back from the file.
            const ArquivoProjeto::Leitura lido = ArquivoProjeto::LeProjeto(nome);
            ASSERT_EQ(lido.resultado.Descricao, QString());
            int posicoes = 0;
            for (const ArquivoProjeto::Posicao& q : lido.projeto.posicoes) {
                if (q.bitola.isNull())
                    continue;
                ++posicoes;
                const QString p = QString::number(q.linha) + QString::number(q.posicao);
                EXPECT_EQ(QStringLiteral("%1 ø %2 c %3")
                              .arg(q.barras.toString(), q.bitola.toString(), q.espacamento.toString())
                              .replace(u'.', u','),
                    Barras(r, p))
                    << p.toStdString();
            }
            EXPECT_EQ(posicoes, 6);
        }
        FechaPrograma();
    }
}

// A control character (C0, the tab among them, DEL, C1) pasted into a support name or a position number goes as it
// comes in: Save takes the project, whose file holds the names as their boxes show them.
TEST_F(ArquivosDeProjeto, NomeColadoComCaractereDeControleFicaSemEle)
{
    ComLocale l(LocaleVirgula());
    JanelaResultados* r = Projeta(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    struct Caso {
        const char* caixa;
        QString colado;
        const char* guardado; // the file's line
    };
    // A line break is no part of a name: the name keeps one line.
    const Caso casos[] = {
        {"tsRESREAMOMID11", QStringLiteral("V\n1"), "apoio 11 = V1\n"},
        {"tsRESREAMOMID12", QStringLiteral("V\r\n2"), "apoio 12 = V2\n"},
        {"tsRESREAMOMID21", QStringLiteral("V\u00853"), "apoio 21 = V3\n"},
        {"tsRESARMN12", QStringLiteral("1\u00967"), "posição 12 = 17 "},
        // A tab too, which the report's table would keep.
        {"tsRESREAMOMID22", QStringLiteral("V\t4"), "apoio 22 = V4\n"},
        {"tsRESARMN13", QStringLiteral("1\t8"), "posição 13 = 18 "},
    };
    for (const Caso& c : casos) {
        auto* caixa = r->findChild<QLineEdit*>(QString::fromLatin1(c.caixa));
        ASSERT_NE(caixa, nullptr) << c.caixa;
        caixa->setFocus();
        caixa->selectAll();
        QGuiApplication::clipboard()->setText(c.colado);
        QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
        EXPECT_FALSE(TextoGuardado::ComControle(caixa->text()) || caixa->text().contains(u'\t')) << c.caixa;
    }
    ASSERT_TRUE(Projetos::SalvaEm(arquivo(QStringLiteral("colado.dts"))));
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString guardado = Guardado(arquivo(QStringLiteral("colado.dts")));
    for (const Caso& c : casos)
        EXPECT_TRUE(guardado.contains(QStringLiteral("\n") + QString::fromUtf8(c.guardado))) << c.caixa << "\n"
                                                                                             << guardado.toStdString();
}

// A spacing shown with one decimal is kept in the file as the number it shows, not its single-precision
// neighbour.
TEST_F(ArquivosDeProjeto, EspacamentoGuardadoComoMostrado)
{
    ComLocale l(LocaleVirgula());
    JanelaResultados* r = Projeta(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    auto* esp = r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP12"));
    esp->setFocus();
    esp->setEditText(QStringLiteral("12,3"));
    const QString nome = arquivo(QStringLiteral("espacamento.dts"));
    ASSERT_TRUE(Projetos::SalvaEm(nome));
    double guardado = 0;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Espacamento"));
        b.setDatabaseName(nome);
        ASSERT_TRUE(b.open());
        QSqlQuery q(b);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT tsARMESP FROM tsARM WHERE tsLANCOD = 1 AND tsARMCOD = 2")));
        ASSERT_TRUE(q.next());
        guardado = q.value(0).toDouble();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Espacamento"));
    EXPECT_EQ(guardado, 12.3);
}

// The steel of the first flight, in kg, as its caption shows it and the decimal point.
QString Aco(JanelaResultados* r)
{
    Janela<MDIMAIN>()->CalcConsumo(QStringLiteral("020"));
    return r->findChild<QLabel*>(QStringLiteral("tsLANCONFE1"))
        ->text()
        .replace(QLocale().decimalPoint(), QStringLiteral("."));
}

// A gauge comes back as the same bar whatever decimal style the project is saved and opened under, in the files
// saved now and in those that kept the list's own text ("6,3" under a comma, "6.3" under a point): 13 bars of
// 6.3 mm at 10 in the first flight, with their steel.
TEST_F(ArquivosDeProjeto, BitolaVoltaAMesmaEmQualquerEstiloDecimal)
{
    struct Caso {
        bool salvaComVirgula;
        bool comoALista; // the gauge written as the list showed it
        bool abreComVirgula;
    };
    const Caso casos[] = {{true, false, false}, {false, false, true}, {true, true, false}, {false, true, true}};
    const QString nome = arquivo(QStringLiteral("bitola.dts"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.salvaComVirgula << c.comoALista << c.abreComVirgula);
        QFile::remove(nome);
        MDIMAIN* m = Principal();
        QString aco;
        {
            ComLocale l(c.salvaComVirgula ? LocaleVirgula() : LocalePonto());
            const QString separador = QLocale().decimalPoint();
            JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
            ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
            const QString propria = Aco(r);
            auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
            EscolheBitola(fi, fi->findText(QStringLiteral("6") + separador + QStringLiteral("3")));
            ASSERT_EQ(Barras(r, QStringLiteral("11")), QStringLiteral("13 ø 6") + separador + QStringLiteral("3 c 10"));
            aco = Aco(r);
            ASSERT_NE(aco, propria);
            if (c.comoALista) {
                const ArquivoProjeto::Armadura lista {QStringLiteral("13"), fi->currentText(), QStringLiteral("10")};
                ArquivoConhecido::Conhecido nenhum;
                ASSERT_EQ(ArquivoProjeto::SalvaProjeto(
                              TS_Files::BancoProjeto, QStringLiteral("020"), true, {{1, 1, lista, lista}}, nome, nenhum)
                              .Descricao,
                    QString());
            } else {
                SalvaComo(nome);
            }
            m->buttontoolnewClick();
        }
        ComLocale l(c.abreComVirgula ? LocaleVirgula() : LocalePonto());
        const QString separador = QLocale().decimalPoint();
        Abre(nome);
        EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
        JanelaResultados* r = FormResultadosCarregada(QStringLiteral("020"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Barras(r, QStringLiteral("11")), QStringLiteral("13 ø 6") + separador + QStringLiteral("3 c 10"));
        EXPECT_EQ(Aco(r), aco);
        EXPECT_TRUE(m->windowTitle().endsWith(QStringLiteral("bitola.dts")));
        FechaPrograma();
    }
}

// A file saved while the project database declared 255 characters for every text opens as it was saved, its
// digest and all: the texts' sizes are the program's rule, which Open applies, not the file's.
TEST_F(ArquivosDeProjeto, ArquivoDoEsquemaAnteriorAbre)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ASSERT_NE(Projeta(QStringLiteral("020")), nullptr) << Criticas().join(u'\n').toStdString();
    const QString novo = arquivo(QStringLiteral("novo.dts"));
    SalvaComo(novo);
    QString esquema = QStringLiteral("sql");
    for (const TextoGuardado::Campo& c : TextoGuardado::Campos)
        esquema = QStringLiteral("replace(replace(%1, 'TEXT(%2)', 'TEXT(255)'), '<= %2)', '<= 255)')")
                      .arg(esquema, QString::number(c.tamanho));
    const QString antigo = Altera(novo, QStringLiteral("antigo.dts"),
        QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = %1 WHERE type = 'table'")
            .arg(esquema));
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Esquema"));
        b.setDatabaseName(antigo);
        QSqlQuery q(b);
        ASSERT_TRUE(
            b.open() && q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'tsREAMOM'")) && q.next());
        EXPECT_TRUE(q.value(0).toString().contains(QStringLiteral("tsREAMOMID TEXT(255)")))
            << q.value(0).toString().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Esquema"));
    EXPECT_EQ(Guardado(antigo).toStdString(), Guardado(novo).toStdString());
    m->buttontoolnewClick();
    Abre(antigo);
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    EXPECT_EQ(Projetos::Arquivo(), antigo);
}

// The file of an L stair opened, its support names as given, and saved again, twice: it comes back as it was saved,
// and its Save keeps it so.
void AbreComOsNomes(const QString& nome, const QMap<QString, QString>& nomes)
{
    MDIMAIN* m = Principal();
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        m->buttontoolnewClick();
        Roteiro().caixas.clear();
        Abre(nome);
        EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
        EXPECT_EQ(Projetos::Arquivo(), nome);
        const JanelaResultados* r = FormResultadosCarregada(QStringLiteral("020"));
        ASSERT_NE(r, nullptr);
        for (auto n = nomes.cbegin(); n != nomes.cend(); ++n)
            EXPECT_EQ(r->Texto(n.key()), n.value()) << n.key().toStdString();
        ASSERT_TRUE(Projetos::Salvar());
    }
}

// A support name comes back from the file as the box showed it when it was saved, its 40 characters and all (more
// typed are not taken).
TEST_F(ArquivosDeProjeto, NomeDoApoioVoltaDoArquivoComoFoiMostrado)
{
    struct Caso {
        const char* caixa;
        const char* digitado;
    };
    const Caso casos[] = {
        {"tsRESREAMOMID11", "V1-VIGA-DE-APOIO-INFERIOR-DO-PRIMEIRO-LANCE"},
        {"tsRESREAMOMID12", "Viga d'Ávila [V-12] sobre o pilar P3 ç"},
        {"tsRESREAMOMID22", "V8"},
    };
    const QString nome = arquivo(QStringLiteral("apoios.dts"));
    for (const Estilo& e : Estilos) {
        SCOPED_TRACE(e.nome);
        ComLocale l(e.locale);
        QFile::remove(nome);
        Principal();
        JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        QMap<QString, QString> mostrados;
        for (const Caso& c : casos) {
            auto* apoio = r->findChild<QLineEdit*>(QString::fromLatin1(c.caixa));
            r->SSTabRes->setCurrentIndex(QByteArray(c.caixa).right(2).left(1).toInt() - 1);
            Digita(apoio, QString::fromUtf8(c.digitado));
            mostrados.insert(apoio->objectName(), apoio->text());
        }
        ASSERT_EQ(mostrados.value(QStringLiteral("tsRESREAMOMID11")).size(), 40);
        SalvaComo(nome);
        AbreComOsNomes(nome, mostrados);
        FechaPrograma();
    }
}

// A file that a program keeping 7 characters of a support name saved opens as it was saved, its name whole; saved
// again, it keeps it.
TEST_F(ArquivosDeProjeto, ArquivoComNomeDeApoioDeSeteCaracteresAbre)
{
    ComLocale l(LocaleVirgula());
    const QString nome = arquivo(QStringLiteral("apoio_de_7.dts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DIRETORIO_TESTES "/shell/dados/apoio_de_7.dts"), nome));
    QFile::setPermissions(nome, QFile::ReadOwner | QFile::WriteOwner);
    AbreComOsNomes(nome, {{QStringLiteral("tsRESREAMOMID11"), QStringLiteral("V1-VIGA")}});
}

// A stored gauge that no list of the calculation offers (the bar unit changed since, a file made elsewhere) is
// named with its position, which shows the calculation's own bars; everything else comes back, and the file is
// not taken for the project's: Save asks for a name. A tab the file holds is shown by its code.
TEST_F(ArquivosDeProjeto, BitolaQueOCalculoNaoOfereceEAvisada)
{
    struct Caso {
        const char* nome;
        bool polegadas; // the settings' bar unit changed to inches before Open
        const char* bitola; // the first position's gauge written into the file by another program
        const char* citada; // as the message quotes it
    };
    const Caso casos[] = {{"polegadas", true, nullptr, nullptr}, {"outro programa", false, "7", "7"},
        {"outro programa, com tabulação", false, "7\t", "7<U+0009>"}};
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        MDIMAIN* m = Principal();
        JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
        ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
        const QString calculada = Barras(r, QStringLiteral("11"));
        auto* fi = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI11"));
        EscolheBitola(fi, fi->findText(QStringLiteral("6,3")));
        auto* fi21 = r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI21"));
        EscolheBitola(fi21, (fi21->currentIndex() + 1) % fi21->count());
        const QString escolhida21 = Barras(r, QStringLiteral("21"));
        // Each position reported as its tab and number box name it, with the gauge as the lists write it.
        QStringList avisos;
        for (const QString p : {"11", "12", "13", "21", "22", "23"})
            if (c.polegadas || p == QLatin1String("11"))
                avisos << QStringLiteral("%1, Armadura N%2: %3")
                              .arg(r->SSTabRes->tabText(p.left(1).toInt() - 1),
                                  r->findChild<QLineEdit*>(QStringLiteral("tsRESARMN") + p)->text(),
                                  c.bitola ? QString::fromLatin1(c.citada)
                                           : r->findChild<QComboBox*>(QStringLiteral("tsRESARMFI") + p)->currentText());
        QString nome = arquivo(QStringLiteral("barras.dts"));
        SalvaComo(nome);
        if (c.bitola)
            nome = Altera(nome, QStringLiteral("outro%1.dts").arg(&c - casos),
                QStringLiteral("UPDATE tsARM SET tsARMFI = '%1' WHERE tsLANCOD = 1 AND tsARMCOD = 1; DROP TABLE tsSOMA")
                    .arg(QString::fromLatin1(c.bitola)));
        m->buttontoolnewClick();
        if (c.polegadas)
            ConfirmaAjustes({{"tsCFGBITOUNID",
                QString::number(Janela<CFG>()->tsCFGBITOUNID->findText(QStringLiteral("Polegada")))}});
        Roteiro().caixas.clear();
        Abre(nome);
        EXPECT_EQ(Criticas(),
            QStringList {QStringLiteral("O cálculo não oferece a bitola guardada no projeto para estas armaduras, que "
                                        "mostram as barras do próprio cálculo:")
                + QChar(13) + avisos.join(QChar(13))});
        r = FormResultadosCarregada(QStringLiteral("020"));
        ASSERT_NE(r, nullptr);
        if (c.polegadas) {
            // As a new calculation shows them.
            std::map<QString, QString> abertas;
            for (const QString p : {"11", "12", "13", "21", "22", "23"})
                abertas[p] = Barras(r, p);
            emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
            r = FormResultadosCarregada(QStringLiteral("020"));
            ASSERT_NE(r, nullptr);
            for (const auto& [p, barras] : abertas)
                EXPECT_EQ(barras, Barras(r, p)) << p.toStdString();
        } else {
            EXPECT_EQ(Barras(r, QStringLiteral("11")), calculada);
            EXPECT_EQ(Barras(r, QStringLiteral("21")), escolhida21);
        }
        EXPECT_FALSE(m->windowTitle().contains(QStringLiteral(".dts"))) << m->windowTitle().toStdString();
        FechaPrograma();
    }
}

// Save to the path refused with the reason given, and with nothing else.
void SalvarRecusa(const QString& caminho, const QString& motivo)
{
    Roteiro().caixas.clear();
    EXPECT_FALSE(Projetos::SalvaEm(caminho));
    EXPECT_EQ(Criticas(),
        QStringList {QStringLiteral("Não foi possível salvar o projeto em ") + caminho + QStringLiteral(".") + QChar(13)
            + motivo});
}

// The program's working database opened, as after a crash, brings the project back without a file of
// its own: Save asks for a name, and the list does not offer the working file; saved over, by its name or through a
// link, it would lose the fields it goes on receiving.
TEST_F(ArquivosDeProjeto, BancoDeTrabalhoVoltaSemArquivo)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ASSERT_NE(Projeta(QStringLiteral("020")), nullptr);
    Abre(arquivo(QStringLiteral("new.dts")));
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    EXPECT_EQ(m->FilhaAtiva(), FormResultadosCarregada(QStringLiteral("020")));
    EXPECT_EQ(Janela<ESTLEGENDA>()->tsESTPROJ->text(), QStringLiteral("Edifício [A] d'Ávila 020"));
    EXPECT_EQ(Projetos::Arquivo(), QString());
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Tessarindo - Software para Projeto de Escadas em Concreto Armado"));
    EXPECT_EQ(Recentes(), QStringList());
    DialogoDoTeste().respostas.push_back(arquivo(QStringLiteral("recuperado.dts")));
    emit m->buttontoolsave->Click();
    EXPECT_EQ(DialogoDoTeste().aberturas.back().titulo, QStringLiteral("Salvar Projeto Como"));
    EXPECT_EQ(Projetos::Arquivo(), arquivo(QStringLiteral("recuperado.dts")));
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString atalho = arquivo(QStringLiteral("atalho.dts"));
    ASSERT_TRUE(QFile::link(arquivo(QStringLiteral("new.dts")), atalho));
    // Another copy's working database, or one a copy that ended left for the next New, keeps no project either.
    const QString outraCopia = arquivo(QStringLiteral("new-2.dts"));
    ASSERT_TRUE(QFile::copy(arquivo(QStringLiteral("recuperado.dts")), outraCopia));
    for (const QString& caminho : {arquivo(QStringLiteral("new.dts")), atalho}) {
        SCOPED_TRACE(caminho.toStdString());
        SalvarRecusa(caminho, QStringLiteral("O banco de dados de trabalho do programa não pode guardar um projeto."));
    }
    // Nor does any name of theirs, taken or free.
    for (const char* nome : {"new-2.dts", "new-7.dts"}) {
        SCOPED_TRACE(nome);
        SalvarRecusa(arquivo(QLatin1String(nome)),
            QStringLiteral("O nome %1 é reservado aos bancos de dados de trabalho do Tessarindo na pasta %2: salve o "
                           "projeto com outro nome ou em outra pasta.")
                .arg(QLatin1String(nome), DiretorioPrograma()));
    }
    EXPECT_FALSE(QFileInfo::exists(arquivo(QStringLiteral("new-7.dts"))));
    Abre(outraCopia);
    EXPECT_EQ(Projetos::Arquivo(), QString());
}

// A save that cannot be written says so and leaves the earlier file whole, with nothing beside it.
TEST_F(ArquivosDeProjeto, SalvarEmPastaSomenteLeituraGuardaOAnterior)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    JanelaResultados* r = Projeta(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    const QString pasta = arquivo(QStringLiteral("obras"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString obra = pasta + QStringLiteral("/obra.dts");
    SalvaComo(obra);
    ASSERT_EQ(ApoioGuardado(obra), QStringLiteral("V11"));
    Digita(r->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11")), QStringLiteral("V1A"));
    EXPECT_TRUE(SemPermissao(pasta, [&] {
        m->SAVEPRJ->trigger();
        return Criticas().size() == 1
            && Criticas().first().startsWith(QStringLiteral("Não foi possível salvar o projeto em ") + obra);
    }));
    EXPECT_EQ(ApoioGuardado(obra), QStringLiteral("V11"));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList {QStringLiteral("obra.dts")});
    // Writable again, the same command saves.
    m->SAVEPRJ->trigger();
    EXPECT_EQ(ApoioGuardado(obra), QStringLiteral("V1A"));
}

// A change another program left unfinished, its journal beside the file, is undone as the engine would
// undo it: the project opens as it was before that change, and nothing beside the file changes.
TEST_F(ArquivosDeProjeto, AlteracaoInacabadaDeOutroProgramaEDesfeita)
{
    ComLocale l(LocaleVirgula());
    ASSERT_NE(Projeta(QStringLiteral("020")), nullptr);
    const QString bom = arquivo(QStringLiteral("bom.dts"));
    SalvaComo(bom);
    const QString meio = arquivo(QStringLiteral("meio.dts"));
    ASSERT_TRUE(CopiaPelaMetade(bom, meio));
    QFile f(meio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.readAll().contains("pela metade"));
    f.close();
    const QStringList aoLado = QDir(DiretorioPrograma()).entryList(QDir::Files);
    const QByteArray diario = [&] {
        QFile j(meio + QStringLiteral("-journal"));
        return j.open(QIODevice::ReadOnly) ? j.readAll() : QByteArray();
    }();
    Abre(meio);
    EXPECT_EQ(Criticas(), QStringList());
    EXPECT_EQ(Janela<ESTLEGENDA>()->tsESTPROJ->text(), QStringLiteral("Edifício [A] d'Ávila 020"));
    EXPECT_EQ(ApoioGuardado(meio), QStringLiteral("V11"));
    QFile j(meio + QStringLiteral("-journal"));
    EXPECT_TRUE(j.open(QIODevice::ReadOnly) && j.readAll() == diario);
    const QStringList depois = QDir(DiretorioPrograma()).entryList(QDir::Files);
    EXPECT_EQ(depois.join(u' ').toStdString(), aoLado.join(u' ').toStdString());
}

// Save onto a link writes the file it names and leaves the link; a read-only project is refused with a
// message and left whole, its permissions kept.
TEST_F(ArquivosDeProjeto, SalvarSegueOLinkERespeitaSomenteLeitura)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    JanelaResultados* r = Projeta(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    const QString obra = arquivo(QStringLiteral("obra.dts"));
    SalvaComo(obra);
    const QString link = arquivo(QStringLiteral("atalho.dts"));
    ASSERT_TRUE(QFile::link(obra, link));
    Digita(r->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11")), QStringLiteral("V1A"));
    SalvaComo(link);
    EXPECT_EQ(Criticas(), QStringList());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ApoioGuardado(obra), QStringLiteral("V1A"));
    EXPECT_EQ(Projetos::Arquivo(), link);

    const auto somenteLeitura = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(obra, somenteLeitura));
    Digita(r->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11")), QStringLiteral("V1B"));
    for (const QString& caminho : {obra, link}) {
        SCOPED_TRACE(caminho.toStdString());
        SalvarRecusa(caminho, QStringLiteral("O arquivo é somente leitura."));
        EXPECT_EQ(ApoioGuardado(obra), QStringLiteral("V1A"));
        EXPECT_EQ(QFile::permissions(obra) & 0x7077, somenteLeitura & 0x7077);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    // Writable again, with its own permissions, it saves and keeps them, once the engineer agrees to replace the file
    // changed since it was saved.
    const auto proprias = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(obra, proprias));
    Roteiro().caixas.clear();
    Roteiro().respostas = {Mensagens::Sim};
    m->SAVEPRJ->trigger();
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_TRUE(
        Roteiro().caixas[0].texto.contains(QStringLiteral(" foi alterado depois que o Tessarindo o abriu ou salvou")))
        << Roteiro().caixas[0].texto.toStdString();
    EXPECT_EQ(ApoioGuardado(obra), QStringLiteral("V1B"));
    EXPECT_EQ(QFile::permissions(obra) & 0x7077, proprias & 0x7077);
}

// The engineer's file-creation mask for the life of the object; the one before it comes back after.
class ComMascara {
public:
    explicit ComMascara(mode_t mascara)
        : anterior(umask(mascara))
    {
    }
    ~ComMascara() { umask(anterior); }
    ComMascara(const ComMascara&) = delete;
    ComMascara& operator=(const ComMascara&) = delete;

private:
    mode_t anterior;
};

// A new project file takes the permissions the engineer's file-creation mask leaves, as any file made by the
// engineer does; a file Save replaces keeps the ones it had, whatever the mask, and its owner and group (changed since
// the file was saved, they make Save ask first).
TEST_F(ArquivosDeProjeto, SalvarDaAoNovoAsPermissoesDaMascaraEAoAnteriorAsSuas)
{
    ComLocale l(LocaleVirgula());
    ASSERT_NE(Projeta(QStringLiteral("020")), nullptr);
    struct Caso {
        mode_t mascara;
        mode_t anterior; // 0: no file there before
        mode_t esperado;
        bool deOutro = false; // the file there belongs to user 1234 and group 5678
    };
    const Caso casos[] = {
        {077, 0, 0600},
        {022, 0, 0644},
        {002, 0, 0664},
        {027, 0, 0640},
        {077, 0644, 0644},
        {022, 0600, 0600},
        {000, 0640, 0640},
        {022, 02660, 02660, true},
    };
    for (const Caso& c : casos) {
        const QString nome = arquivo(
            QStringLiteral("modo_%1_%2.dts").arg(c.mascara, 3, 8, QChar(u'0')).arg(c.anterior, 3, 8, QChar(u'0')));
        SCOPED_TRACE(nome.toStdString());
        const QByteArray caminho = QFile::encodeName(nome);
        if (c.anterior != 0) {
            ASSERT_TRUE(Projetos::SalvaEm(nome)) << Criticas().join(u'\n').toStdString();
            ASSERT_EQ(chmod(caminho.constData(), c.anterior), 0);
            ASSERT_TRUE(!c.deOutro || chown(caminho.constData(), 1234, 5678) == 0) << "os donos de teste pedem root";
        }
        {
            const ComMascara m(c.mascara);
            Roteiro().caixas.clear();
            Roteiro().respostas = {Mensagens::Sim};
            ASSERT_TRUE(Projetos::SalvaEm(nome)) << Criticas().join(u'\n').toStdString();
            EXPECT_EQ(Roteiro().caixas.size(), c.anterior != 0 ? 1u : 0u);
            Roteiro().respostas.clear();
        }
        struct stat st { };
        ASSERT_EQ(stat(caminho.constData(), &st), 0);
        EXPECT_EQ(QString::number(st.st_mode & 07777, 8).toStdString(), QString::number(c.esperado, 8).toStdString());
        EXPECT_EQ(st.st_uid, c.deOutro ? 1234 : geteuid());
        EXPECT_EQ(st.st_gid, c.deOutro ? 5678 : getegid());
    }
}

} // namespace

namespace {

TEST_F(ArquivosDeProjeto, FecharNovoEAbrirPerguntamSeSalvamAsAlteracoes)
{
    enum Acao { Fechar, Novo, Abrir, Recente };
    struct Caso {
        Acao acao;
        int resposta;
        bool salva; // the project's file holds the change afterwards
        bool segue; // the action went on
    };
    const Caso casos[] = {
        {Fechar, Mensagens::Sim, true, true},
        {Fechar, Mensagens::Nao, false, true},
        {Fechar, Mensagens::Cancelar, false, false},
        {Novo, Mensagens::Sim, true, true},
        {Novo, Mensagens::Nao, false, true},
        {Novo, Mensagens::Cancelar, false, false},
        {Abrir, Mensagens::Sim, true, true},
        {Abrir, Mensagens::Nao, false, true},
        {Abrir, Mensagens::Cancelar, false, false},
        {Recente, Mensagens::Nao, false, true},
        {Recente, Mensagens::Cancelar, false, false},
    };
    ComLocale l(LocaleVirgula());
    const QString outro = arquivo(QStringLiteral("outro.dts"));
    {
        Principal();
        EntraNasCargas();
        SalvaComo(outro);
        ASSERT_TRUE(QFile::exists(outro));
        FechaPrograma();
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("ação %1, resposta %2").arg(c.acao).arg(c.resposta).toStdString());
        MDIMAIN* m = Principal();
        Roteiro().caixas.clear();
        // Nothing typed yet: no question.
        m->close();
        ASSERT_TRUE(Carregada<MDIMAIN>() == false);
        EXPECT_EQ(PerguntasDeSalvar(), 0);
        m = Principal();
        EntraNasCargas();
        ESTGEOMET* g = Janela<ESTGEOMET>();
        const QString projeto = arquivo(QStringLiteral("escada.dts"));
        QFile::remove(projeto);
        SalvaComo(projeto);
        ASSERT_TRUE(QFile::exists(projeto));
        // Saved, then the checks write the same values again: nothing changed, no question.
        m->buttontoolcargClick();
        EXPECT_TRUE(Projetos::PodeDescartar());
        EXPECT_EQ(PerguntasDeSalvar(), 0);
        const QString antes = Guardado(projeto);
        Digita(g->tsGEOLVT, QStringLiteral("3,1"));

        Roteiro().respostas = {c.resposta};
        switch (c.acao) {
        case Fechar:
            m->close();
            EXPECT_EQ(Carregada<MDIMAIN>(), !c.segue);
            break;
        case Novo:
            m->NEWPRJ->trigger();
            EXPECT_EQ(Carregada<ESTGEOMET>(), !c.segue);
            break;
        case Abrir:
            DialogoDoTeste().respostas = {outro};
            m->OPENPRJ->trigger();
            EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOLVT->text(), c.segue ? QStringLiteral("2,8") : QStringLiteral("3,1"));
            // Cancelled, the file is not even asked for.
            EXPECT_EQ(DialogoDoTeste().respostas.empty(), c.segue);
            break;
        case Recente:
            ASSERT_EQ(m->LASTPRJ[1]->data().toString(), outro);
            m->LASTPRJ[1]->trigger();
            EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOLVT->text(), c.segue ? QStringLiteral("2,8") : QStringLiteral("3,1"));
            break;
        }
        EXPECT_EQ(PerguntasDeSalvar(), 1);
        const QString depois = Guardado(projeto);
        EXPECT_EQ(depois.contains(QStringLiteral("tsESTLVT = 3.1")), c.salva) << depois.toStdString();
        EXPECT_EQ(depois == antes, !c.salva);
        if (!c.segue) {
            EXPECT_TRUE(Carregada<ESTGEOMET>());
            EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOLVT->text(), QStringLiteral("3,1"));
        }
        FechaPrograma();
        DialogoDoTeste().respostas.clear();
    }
}

TEST_F(ArquivosDeProjeto, SemArquivoSimPedeONomeECancelarONomeCancelaAAcao)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("020"));
    Digita(g->tsGEOLVT, QStringLiteral("2,8"));
    Digita(g->tsGEOLX, QStringLiteral("1,2"));
    Roteiro().respostas = {Mensagens::Sim};
    m->NEWPRJ->trigger(); // the name is not given
    EXPECT_EQ(PerguntasDeSalvar(), 1);
    EXPECT_TRUE(Carregada<ESTGEOMET>());
    EXPECT_EQ(g->tsGEOLVT->text(), QStringLiteral("2,8"));
    Roteiro().respostas = {Mensagens::Sim};
    DialogoDoTeste().respostas = {arquivo(QStringLiteral("nova"))};
    m->close();
    EXPECT_FALSE(Carregada<MDIMAIN>());
    EXPECT_TRUE(Guardado(arquivo(QStringLiteral("nova.dts"))).contains(QStringLiteral("tsESTLVT = 2.8")));
}

} // namespace

namespace {

QByteArray Bytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(DiscoDeProjeto, DiscoCheioAvisaUmaVezESalvarRecusaSemMexerNoArquivo)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    const QString projeto = QDir(pasta.path()).filePath(QStringLiteral("escada.dts")); // off the full disk
    SalvaComo(projeto);
    const QByteArray antes = Bytes(projeto);
    ASSERT_FALSE(antes.isEmpty());
    Roteiro().caixas.clear();

    disco->Enche();
    auto* apoio = r->findChild<QLineEdit*>(QStringLiteral("tsRESREAMOMID11"));
    apoio->setFocus();
    QTest::keyClicks(apoio, QStringLiteral("V12"));
    ESTLEGENDA* legenda = Janela<ESTLEGENDA>();
    legenda->tsESTPROJ->setText(QStringLiteral("Edifício Aurora"));
    legenda->Command1_Click();
    // One message for every refused keystroke and field, with the reason.
    ASSERT_EQ(Criticas().size(), 1);
    EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ATENÇÃO!"));
    EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Critico);
    EXPECT_TRUE(Criticas()[0].startsWith(QStringLiteral("O banco de dados do projeto ")
        + QDir(programa).filePath(QStringLiteral("new.dts")) + QStringLiteral(" não guardou o valor digitado.\r")));
    // The reason in Portuguese first, the engine's own text after it.
    EXPECT_TRUE(Criticas()[0].contains(QStringLiteral("\rO disco está cheio. (")) && Criticas()[0].contains(u"full"))
        << Criticas()[0].toStdString();

    for (QAction* salvar : {m->SAVEPRJ, m->SAVEASPRJ}) {
        SCOPED_TRACE(salvar->objectName().toStdString());
        Roteiro().caixas.clear();
        DialogoDoTeste().respostas = {projeto};
        salvar->trigger();
        EXPECT_EQ(Criticas(),
            QStringList {QStringLiteral(
                "O projeto não foi salvo: o banco de dados do projeto não guardou todos os valores digitados.")});
        EXPECT_EQ(DialogoDoTeste().aberturas.size(), 1u); // only the first Save As
        EXPECT_EQ(Bytes(projeto), antes);
    }

    // Room again: the values typed anew are stored, and the project saves with them.
    QFile::remove(QDir(programa).filePath(QStringLiteral(".enchimento")));
    Roteiro().caixas.clear();
    apoio->setFocus();
    apoio->selectAll();
    QTest::keyClicks(apoio, QStringLiteral("V12"));
    legenda->Command1_Click();
    m->SAVEPRJ->trigger();
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    const QString guardado = Guardado(projeto);
    EXPECT_TRUE(guardado.contains(QStringLiteral("apoio 11 = V12"))) << guardado.toStdString();
    EXPECT_TRUE(guardado.contains(QStringLiteral("tsESTPROJ = Edifício Aurora"))) << guardado.toStdString();
}

// The disk fills as Open's replay begins: the working database refuses the fields that come back, named once with the
// reason; none of them counts as stored, so Save refuses and the file saved before stays as it was.
TEST_F(DiscoDeProjeto, AbrirSemEspacoNoBancoDeTrabalhoNaoDaOsValoresPorGuardados)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr);
    const QString projeto = QDir(pasta.path()).filePath(QStringLiteral("escada.dts")); // off the full disk
    SalvaComo(projeto);
    const QByteArray antes = Bytes(projeto);
    ASSERT_FALSE(antes.isEmpty());
    const QString trabalho = QDir(programa).filePath(QStringLiteral("new.dts"));
    QStringList abertos;
    {
        EnsaioDeFuncoes ensaio;
        // The working database made anew and opened for the replay: from then on not one byte more fits.
        ensaio.AoAbrir([&](const QString& aberto) {
            abertos << aberto;
            if (aberto == trabalho && abertos.count(trabalho) == 1)
                disco->Enche();
        });
        Roteiro().caixas.clear();
        Abre(projeto);
    }
    ASSERT_FALSE(Criticas().isEmpty()) << abertos.join(u'\n').toStdString();
    EXPECT_TRUE(Criticas()[0].startsWith(
        QStringLiteral("O banco de dados do projeto ") + trabalho + QStringLiteral(" não guardou o valor digitado.\r")))
        << Criticas().join(u'\n').toStdString();
    EXPECT_TRUE(Criticas()[0].contains(QStringLiteral("\rO disco está cheio. ("))) << Criticas()[0].toStdString();
    EXPECT_TRUE(TS_OBJ::HaCamposRecusados(QStringLiteral("020")));
    EXPECT_TRUE(TS_OBJ::ValorGravado(QStringLiteral("tsEST"), QStringLiteral("tsESTK")).isNull());

    Roteiro().caixas.clear();
    m->SAVEPRJ->trigger();
    EXPECT_EQ(Criticas(),
        QStringList {QStringLiteral(
            "O projeto não foi salvo: o banco de dados do projeto não guardou todos os valores digitados.")});
    EXPECT_EQ(Bytes(projeto), antes);
}

// Another program reads the working database all through Open's replay, so that the replay's one commit is refused:
// the refusal is said once, with the working database's name, and none of the values counts as stored.
TEST_F(ArquivosDeProjeto, AbrirComOCommitRecusadoDizUmaVez)
{
    ComLocale l(LocaleVirgula());
    Principal();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr);
    const QString projeto = arquivo(QStringLiteral("escada.dts"));
    SalvaComo(projeto);
    const QString trabalho = arquivo(QStringLiteral("new.dts"));
    sqlite3* leitor = nullptr;
    sqlite3_stmt* leitura = nullptr;
    bool lendo = false;
    {
        EnsaioDeFuncoes ensaio;
        // As the working database made anew is opened for the replay; the reader's own opening passes.
        ensaio.AoAbrir([&](const QString& aberto) {
            if (aberto != trabalho || std::exchange(lendo, true))
                return;
            ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(trabalho).constData(), &leitor, SQLITE_OPEN_READONLY, nullptr),
                SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(leitor, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_prepare_v2(leitor, "SELECT COUNT(*) FROM tsEST", -1, &leitura, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_step(leitura), SQLITE_ROW);
        });
        Roteiro().caixas.clear();
        Abre(projeto);
    }
    ASSERT_NE(leitor, nullptr);
    sqlite3_finalize(leitura);
    sqlite3_close(leitor);
    ASSERT_EQ(Criticas().size(), 1) << Criticas().join(u'\n').toStdString();
    EXPECT_TRUE(Criticas()[0].startsWith(
        QStringLiteral("O banco de dados do projeto ") + trabalho + QStringLiteral(" não guardou o valor digitado.\r")))
        << Criticas()[0].toStdString();
    EXPECT_TRUE(TS_OBJ::HaCamposRecusados(QStringLiteral("020")));
    EXPECT_TRUE(TS_OBJ::ValorGravado(QStringLiteral("tsEST"), QStringLiteral("tsESTK")).isNull());
}

} // namespace
