#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Parametros.h"
#include "comum/Principal.h"
#include "comum/Tmpfs.h"
#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "controls/ui/NavegacaoBotoes.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ModuleCFGFile.h"
#include "settings/ui/CFG.h"
#include "settings/ui/VerificaCfg.h"
#include "shell/ui/MDIMAIN.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <vector>

namespace {

// The main window as after start-up, with the settings window shown and active.
CFG* abreCfg()
{
    Principal()->buttontoolcfgClick();
    return Janela<CFG>();
}

// Brings the button to an armed word as the mouse would.
void arma(BotaoImagem* b)
{
    QTest::mouseMove(b);
    EstadoBotao(b, QStringLiteral("WAIT"));
    EstadoBotao(
        b, b->objectName() == QLatin1String("buttoncfgcancel") ? QStringLiteral("BACK") : QStringLiteral("NEXT"));
}

// The whole settings file, byte for byte.
QByteArray bytesDoCfg()
{
    return LeBytes(ModuleCFGFile::CaminhoCfg());
}

void digitaNaCaixa(CFG* cfg, const char* chave, const QString& texto)
{
    auto* caixa = cfg->findChild<QLineEdit*>(chave);
    caixa->setFocus();
    caixa->setText(texto);
}

// Every box with limits: a value on each side of them and the two lines of each message.
struct CasoLimite {
    const char* chave;
    int codigo;
    const char* abaixo; // a value below the minimum
    const char* linhaAbaixo;
    const char* minimo; // "," stands for the locale's separator
    const char* acima;
    const char* linhaAcima;
    const char* maximo;
};
const CasoLimite casosDeLimite[] = {
    {"tsCFGESPMULT", 28, "0,9", "Multiplicidade de As abaixo do", "1", "100", "Multiplicidade de As acima do", "99,9"},
    {"tsCFGESPMAXAS", 29, "0,5", "Espaçamento Máximo de As abaixo do", "1", "99,95",
        "Espaçamento Máximo de As acima do", "99,9"},
    {"tsCFGESPMINAS", 30, "", "Espaçamento Mínimo de As abaixo do", "1", "120", "Espaçamento Mínimo de As acima do",
        "99,9"},
    {"tsCFGALTMIN", 31, "4", "Altura Mínima da Laje abaixo do", "5", "100", "Altura Mínima da Laje acima do", "99"},
    {"tsCFGSECASMIN", 32, "0", "Percentual abaixo do", "0,01", "2", "Percentual acima do", "1"},
    {"tsCFGFATSECMIN", 33, "5,99", "Fator para obtenção da seção mínima abaixo do", "6", "15,01",
        "Fator para obtenção da seção mínima acima do", "15"},
    {"tsCFGINCLMAX", 34, "0", "Inclinação Máxima para Rampas abaixo do", "1", "90",
        "Inclinação Máxima para Rampas acima do", "89"},
    // The final riser first: it ends at 99, so the initial riser may reach 99 too.
    {"tsCFGESPELFIN", 36, "9", "Tamanho Final do Espelho da Escada abaixo do", "10", "100",
        "Tamanho Final do Espelho da Escada acima do", "99"},
    {"tsCFGESPELINI", 35, "4", "Tamanho Inicial do Espelho da Escada abaixo do", "5", "100",
        "Tamanho Inicial do Espelho da Escada acima do", "99"},
    {"tsCFGACOMIN", 37, "0,99", "Coeficiente de Minoração da Resistência do Aço abaixo do", "1", "10",
        "Coeficente de Minoração da Resistência do Aço acima do", "9,99"},
    {"tsCFGCONCFCK", 38, "", "fck abaixo do", "50", "1000", "fck acima do", "999"},
    {"tsCFGCONCPESESP", 39, "0,5", "Peso Específico do Concreto abaixo do", "1", "10",
        "Peso Específico do Concreto acima do", "9,99"},
    {"tsCFGMAJCARGAS", 40, "0", "Coeficiente de Majoração das Cargas abaixo do", "1", "10",
        "Coeficiente de Majoração das Cargas acima do", "9,99"},
    {"tsCFGCONCMIN", 41, "0,994", "Coeficiente de Minoração da Resistência do Concreto abaixo do", "1", "10",
        "Coeficiente de Minoração da Resistência do Concreto acima do", "9,99"},
    {"tsCFGCOBMIN", 42, "0,9", "Cobertura Mínima abaixo do", "1", "10", "Cobertura Mínima acima do", "9,9"},
};

TEST(JanelaCfg, LimitesDasCaixasComAsDuasLinhasDaMensagem)
{
    for (const QLocale& locale : {LocaleVirgula(), LocalePonto()}) {
        ComLocale l(locale);
        const QString sep = locale.decimalPoint();
        auto local = [&sep](const char* t) { return QString::fromUtf8(t).replace(u',', sep); };
        CFG* cfg = abreCfg();
        // The minimum spacing at its own minimum, so that the maximum may come down to it.
        cfg->tsCFGESPMINAS->setText(QStringLiteral("1"));
        for (const CasoLimite& c : casosDeLimite) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.chave);
            auto* caixa = cfg->findChild<QLineEdit*>(c.chave);
            struct Valor {
                QString texto;
                int codigo;
                QString mensagem;
            };
            const Valor valores[] = {
                {local(c.abaixo), c.codigo,
                    QString::fromUtf8(c.linhaAbaixo) + "\rLimite Mínimo Permitido [ " + local(c.minimo) + " ]"},
                {local(c.acima), c.codigo,
                    QString::fromUtf8(c.linhaAcima) + "\rLimite Máximo Permitido [ " + local(c.maximo) + " ]"},
                {local(c.minimo), 0, ""},
                {local(c.maximo), 0, ""},
            };
            for (const Valor& v : valores) {
                SCOPED_TRACE(v.texto.toStdString());
                digitaNaCaixa(cfg, c.chave, v.texto);
                const ResultadoValidacao r = TS_Buttons::VerificaCfg();
                EXPECT_EQ(r.Codigo, v.codigo);
                EXPECT_EQ(r.Mensagem, v.mensagem);
                EXPECT_EQ(r.Controle.data(), v.codigo ? caixa : nullptr);
                EXPECT_EQ(caixa->palette().color(QPalette::Text) == QColor(255, 0, 0), v.codigo != 0);
                const QString palavra = v.codigo ? QStringLiteral("STOP") : QStringLiteral("WAIT");
                EXPECT_EQ(cfg->buttoncfgsave->EstadoBotaoImagem, palavra);
                EXPECT_EQ(cfg->buttoncfgset->EstadoBotaoImagem, palavra);
            }
        }
        Janelas::DescarregaTodas();
    }
}

TEST(JanelaCfg, ParesForaDeOrdemSaoRecusados)
{
    struct Caso {
        const char* menor; // the box that must not exceed the other
        const char* maior;
        const char* textoMenor;
        const char* textoMaior;
        const char* foco;
        int codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"tsCFGESPELINI", "tsCFGESPELFIN", "31", "30", "tsCFGESPELINI", 35,
            "Tamanho Inicial do Espelho da Escada acima do\rTamanho Final do Espelho da Escada [ 30 ]"},
        {"tsCFGESPELINI", "tsCFGESPELFIN", "20", "15", "tsCFGESPELFIN", 36,
            "Tamanho Final do Espelho da Escada abaixo do\rTamanho Inicial do Espelho da Escada [ 20 ]"},
        {"tsCFGESPELINI", "tsCFGESPELFIN", "30", "30", "tsCFGESPELINI", 0, ""},
        {"tsCFGESPELINI", "tsCFGESPELFIN", "30", "30", "tsCFGESPELFIN", 0, ""},
        // Its own limit comes first.
        {"tsCFGESPELINI", "tsCFGESPELFIN", "4", "30", "tsCFGESPELINI", 35,
            "Tamanho Inicial do Espelho da Escada abaixo do\rLimite Mínimo Permitido [ 5 ]"},
        {"tsCFGESPMINAS", "tsCFGESPMAXAS", "20", "10", "tsCFGESPMINAS", 30,
            "Espaçamento Mínimo de As acima do\rEspaçamento Máximo de As [ 10 ]"},
        {"tsCFGESPMINAS", "tsCFGESPMAXAS", "12,5", "12,4", "tsCFGESPMAXAS", 29,
            "Espaçamento Máximo de As abaixo do\rEspaçamento Mínimo de As [ 12,5 ]"},
        {"tsCFGESPMINAS", "tsCFGESPMAXAS", "12,5", "12,5", "tsCFGESPMAXAS", 0, ""},
        {"tsCFGESPMINAS", "tsCFGESPMAXAS", "20", "0,5", "tsCFGESPMAXAS", 29,
            "Espaçamento Máximo de As abaixo do\rLimite Mínimo Permitido [ 1 ]"},
    };
    ComLocale l(LocaleVirgula());
    CFG* cfg = abreCfg();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.foco) + " " + c.textoMenor + " " + c.textoMaior);
        cfg->findChild<QLineEdit*>(c.menor)->setText(QString::fromLatin1(c.textoMenor));
        cfg->findChild<QLineEdit*>(c.maior)->setText(QString::fromLatin1(c.textoMaior));
        cfg->findChild<QLineEdit*>(c.foco)->setFocus();
        const ResultadoValidacao r = TS_Buttons::VerificaCfg();
        EXPECT_EQ(r.Codigo, c.codigo);
        EXPECT_EQ(r.Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(cfg->buttoncfgset->EstadoBotaoImagem, c.codigo ? QStringLiteral("STOP") : QStringLiteral("WAIT"));
    }
}

// A box left red while another box passed its check: Confirm and Save look at every box and refuse, with the
// first failure's message and its box focused; nothing reaches the calculation or the file.
TEST(JanelaCfg, ConfirmarESalvarConferemTodasAsCaixas)
{
    struct Caso {
        const char* chave;
        QString texto;
        const char* outra; // a second box and its text, for a pair
        const char* textoOutra;
        int codigo;
        QString mensagem;
    };
    std::vector<Caso> casos;
    // Each side of every box's limits: "Percentual" 0 would take the minimum steel away, a load factor 0 the loads.
    for (const CasoLimite& c : casosDeLimite) {
        casos.push_back({c.chave, QString::fromUtf8(c.abaixo), nullptr, nullptr, c.codigo,
            QString::fromUtf8(c.linhaAbaixo) + "\rLimite Mínimo Permitido [ " + QString::fromUtf8(c.minimo) + " ]"});
        casos.push_back({c.chave, QString::fromUtf8(c.acima), nullptr, nullptr, c.codigo,
            QString::fromUtf8(c.linhaAcima) + "\rLimite Máximo Permitido [ " + QString::fromUtf8(c.maximo) + " ]"});
    }
    // Pairs: the first box of the pair in table order takes the blame.
    casos.push_back({"tsCFGESPMINAS", "20", "tsCFGESPMAXAS", "10", 29,
        "Espaçamento Máximo de As abaixo do\rEspaçamento Mínimo de As [ 20 ]"});
    casos.push_back({"tsCFGESPELINI", "31", "tsCFGESPELFIN", "30", 35,
        "Tamanho Inicial do Espelho da Escada acima do\rTamanho Final do Espelho da Escada [ 30 ]"});
    ComLocale l(LocaleVirgula());
    CFG* cfg = abreCfg();
    for (const Caso& c : casos)
        for (BotaoImagem* botao : {cfg->buttoncfgset, cfg->buttoncfgsave}) {
            SCOPED_TRACE(
                std::string(c.chave) + " = " + c.texto.toStdString() + " " + botao->objectName().toStdString());
            TS_Cfg::GravaCfgPadrao(*cfg);
            const auto parametros = CamposDosParametros();
            const QByteArray arquivo = bytesDoCfg();
            digitaNaCaixa(cfg, c.chave, c.texto);
            if (c.outra)
                digitaNaCaixa(cfg, c.outra, QString::fromLatin1(c.textoOutra));
            // Another box passes its check: Confirm and Save are free again.
            digitaNaCaixa(cfg, c.chave == QLatin1String("tsCFGCOBMIN") ? "tsCFGCONCFCK" : "tsCFGCOBMIN",
                c.chave == QLatin1String("tsCFGCOBMIN") ? QStringLiteral("200") : QStringLiteral("2"));
            ASSERT_EQ(botao->EstadoBotaoImagem, QStringLiteral("WAIT"));
            Roteiro().caixas.clear();
            const int beeps = Roteiro().beeps;
            arma(botao);
            botao == cfg->buttoncfgset ? cfg->ButtonCFGSet_Click() : cfg->ButtonCFGSave_Click();
            EXPECT_EQ(Roteiro().beeps, beeps + 1);
            ASSERT_EQ(Roteiro().caixas.size(), 1u);
            EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ATENÇÃO!"));
            EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Critico);
            EXPECT_EQ(Roteiro().caixas[0].texto, c.mensagem);
            QLineEdit* falha = cfg->findChild<QLineEdit*>(c.codigo == 29 ? "tsCFGESPMAXAS" : c.chave);
            EXPECT_EQ(cfg->focusWidget(), falha);
            EXPECT_TRUE(CaixaMarcada(falha));
            EXPECT_EQ(cfg->buttoncfgset->EstadoBotaoImagem, QStringLiteral("STOP"));
            EXPECT_EQ(cfg->buttoncfgsave->EstadoBotaoImagem, QStringLiteral("STOP"));
            EXPECT_TRUE(Janela<MDIMAIN>()->FilhaMostrada(cfg));
            EXPECT_EQ(CamposDosParametros(), parametros);
            EXPECT_EQ(bytesDoCfg(), arquivo);
        }
}

// The program closed and started again, with what the program directory holds.
void reinicia()
{
    FechaPrograma();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ParametrosCalculo = {};
    TS_Cfg::ConfiguracaoVigente.clear();
    Roteiro().caixas.clear();
    Principal();
}

// Values of the file that the window would refuse, and pairs out of order: each takes its factory value,
// which the calculation uses; one notice at start-up names them all; the file holds the factory values from
// then on, so the next start says nothing.
TEST(JanelaCfg, ValoresRecusadosDoArquivoAvisamUmaVezNaPartida)
{
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        QStringList aviso;
        QByteArray depois;
    };
    // Each sentence names the line it is about.
    auto na = [](int linha) { return QStringLiteral("No arquivo de configuração, linha %1: ").arg(linha); };
    auto fck = [&na](int linha, const char* recusa) {
        return na(linha) + QStringLiteral("fck (tsCFGCONCFCK) ") + QString::fromUtf8(recusa)
            + QStringLiteral("; vale o valor de fábrica, 150.");
    };
    const QString cobertura = na(4)
        + QStringLiteral("Cobertura Mínima (tsCFGCOBMIN) [ 0,5 ] está fora dos limites [ 1 a 9,9 ]; vale o valor de "
                         "fábrica, 1,5.");
    const QString fim = QStringLiteral("O arquivo de configuração passa a guardar esses valores de fábrica.");
    const char* foraDosLimites = "[ 25 ] está fora dos limites [ 50 a 999 ]";
    const Caso casos[] = {
        {"fck 25 em vez de 250", "tsCFGCONCFCK\r\n25\r\n", {fck(2, foraDosLimites), fim}, "tsCFGCONCFCK\r\n150\r\n"},
        {"fck 2000", "tsCFGCONCFCK\r\n2000\r\n", {fck(2, "[ 2000 ] está fora dos limites [ 50 a 999 ]"), fim},
            "tsCFGCONCFCK\r\n150\r\n"},
        {"cobertura 0,5", "tsCFGCOBMIN\r\n0,5\r\n",
            {na(2)
                    + QStringLiteral("Cobertura Mínima (tsCFGCOBMIN) [ 0,5 ] está fora dos limites [ 1 a 9,9 ]; vale o "
                                     "valor de fábrica, 1,5."),
                fim},
            "tsCFGCOBMIN\r\n1,5\r\n"},
        {"sem valor, na linha da chave", "tsCFGCOBMIN\r\n1,5\r\ntsCFGCONCFCK\r\n", {fck(3, "está sem valor"), fim},
            "tsCFGCOBMIN\r\n1,5\r\ntsCFGCONCFCK\r\n150\r\n"},
        {"caractere de controle",
            "tsCFGCONCFCK\r\n2\x01"
            "50\r\n",
            {fck(2, "[ 2<U+0001>50 ] contém um caractere de controle"), fim}, "tsCFGCONCFCK\r\n150\r\n"},
        {"caractere de controle C1",
            "tsCFGCONCFCK\r\n2\x85"
            "50\r\n",
            {fck(2, "[ 2<U+0085>50 ] contém um caractere de controle"), fim}, "tsCFGCONCFCK\r\n150\r\n"},
        // The rule before trimming, which takes these for blanks at either end.
        {"próxima linha no fim", "tsCFGCONCFCK\r\n250\x85\r\n",
            {fck(2, "[ 250<U+0085> ] contém um caractere de controle"), fim}, "tsCFGCONCFCK\r\n150\r\n"},
        // Read as the file's paths are: a character beyond ASCII in UTF-8 is one character.
        {"próxima linha em UTF-8", "tsCFGCONCFCK\r\n250\xC2\x85\r\n",
            {fck(2, "[ 250<U+0085> ] contém um caractere de controle"), fim}, "tsCFGCONCFCK\r\n150\r\n"},
        {"separador de linha em UTF-8 no fim", "tsCFGCONCFCK\r\n250\xE2\x80\xA8\r\n",
            {fck(2, "[ 250<U+2028> ] não é um número, com caracteres que não se veem (U+2028)"), fim},
            "tsCFGCONCFCK\r\n150\r\n"},
        {"espaço não separável em 8 bits no fim", "tsCFGCONCFCK\r\n250\xA0\r\n",
            {fck(2, "[ 250\u00A0 ] não é um número, com caracteres que não se veem (U+00A0)"), fim},
            "tsCFGCONCFCK\r\n150\r\n"},
        {"preenchimento hangul no fim", "tsCFGCONCFCK\r\n250\xE3\x85\xA4\r\n",
            {fck(2, "[ 250<U+3164> ] não é um número, com caracteres que não se veem (U+3164)"), fim},
            "tsCFGCONCFCK\r\n150\r\n"},
        // A mark at the start of a value is a character of it, not one to skip.
        {"U+FEFF no início do valor",
            "tsCFGCONCFCK\r\n\xEF\xBB\xBF"
            "250\r\n",
            {fck(2, "[ <U+FEFF>250 ] não é um número, com caracteres que não se veem (U+FEFF)"), fim},
            "tsCFGCONCFCK\r\n150\r\n"},
        {"tabulação vertical no início",
            "tsCFGCONCFCK\r\n\x0B"
            "250\r\n",
            {fck(2, "[ <U+000B>250 ] contém um caractere de controle"), fim}, "tsCFGCONCFCK\r\n150\r\n"},
        {"avanço de página no fim", "tsCFGCONCFCK\r\n250\x0C\r\n",
            {fck(2, "[ 250<U+000C> ] contém um caractere de controle"), fim}, "tsCFGCONCFCK\r\n150\r\n"},
        {"só a próxima linha, o único valor do arquivo", "tsCFGCONCFCK\r\n\x85\r\n",
            {fck(2, "[ <U+0085> ] contém um caractere de controle"), fim}, "tsCFGCONCFCK\r\n150\r\n"},
        // A key line that names the key once its control character is left out: the key's, its value refused,
        // the line mended.
        {"chave com caractere de controle no fim", "tsCFGCONCFCK\x01\r\n250\r\n",
            {fck(1, "tem [ tsCFGCONCFCK<U+0001> ] no lugar da chave, com um caractere de controle"), fim},
            "tsCFGCONCFCK\r\n150\r\n"},
        {"chave com caractere de controle no início", "\x85tsCFGCONCFCK  \r\n250\r\ntsCFGCONCFCK\r\n200\r\n",
            {fck(1, "tem [ <U+0085>tsCFGCONCFCK   ] no lugar da chave, com um caractere de controle"), fim},
            "tsCFGCONCFCK\r\n150\r\n"},
        {"um aviso para todos, o par por último",
            "tsCFGESPMAXAS\r\n10\r\ntsCFGCOBMIN\r\n0,5\r\ntsCFGESPMINAS\r\n20\r\nNameCAD\r\nAutoCAD\r\n"
            "tsCFGCONCFCK\r\n25\r\n",
            {fck(10, foraDosLimites), cobertura,
                QStringLiteral("No arquivo de configuração, Espaçamento Mínimo de As [ 20 ] acima do Espaçamento "
                               "Máximo de As [ 10 ]."),
                QStringLiteral("Os dois voltam aos valores de fábrica: 7,5 e 30."), fim},
            "tsCFGESPMAXAS\r\n30\r\ntsCFGCOBMIN\r\n1,5\r\ntsCFGESPMINAS\r\n7,5\r\nNameCAD\r\nAutoCAD\r\n"
            "tsCFGCONCFCK\r\n150\r\n"},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FechaPrograma();
        GravaBytes(ModuleCFGFile::CaminhoCfg(), c.arquivo);
        reinicia();
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Exclamacao);
        EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ATENÇÃO!"));
        EXPECT_EQ(
            Roteiro().caixas[0].texto.split(QChar(13)).join(u'\n').toStdString(), c.aviso.join(u'\n').toStdString());
        // The factory values in force, in the window and in the file.
        EXPECT_FLOAT_EQ(ParametrosCalculo.Fck, 150);
        EXPECT_FLOAT_EQ(ParametrosCalculo.Cobertura, 1.5f);
        EXPECT_FLOAT_EQ(ParametrosCalculo.EspMinimo, 7.5f);
        EXPECT_EQ(Janela<CFG>()->tsCFGCONCFCK->text(), QStringLiteral("150"));
        EXPECT_EQ(bytesDoCfg().toStdString(), c.depois.toStdString());
        reinicia();
        EXPECT_TRUE(Roteiro().caixas.empty());
    }
}

// A key line that is the key with blanks (spaces, tabs) around it is the key's line: its value is taken, nothing is
// said, and the next Save writes the line as the key alone. Any other line that stands for the key (a character that
// shows as nothing anywhere in it, in UTF-8 or in 8 bits, or the key in other letter case or with letters more) is
// named at start-up with its number and those characters' codes: the value takes its factory value, and the line is
// written as the key at once, with no second key line.
TEST(JanelaCfg, LinhaDaChaveComBrancosOuOutrosCaracteres)
{
    struct Caso {
        const char* nome;
        QByteArray linha; // the file's line 3
        const char* recusa; // none: the value taken
    };
    const Caso casos[] = {
        {"tabulação depois", "tsCFGCONCFCK\t", nullptr},
        {"espaço antes", " tsCFGCONCFCK", nullptr},
        {"brancos dos dois lados", "\t tsCFGCONCFCK \t", nullptr},
        {"separador de linha em UTF-8 depois", "tsCFGCONCFCK\xE2\x80\xA8",
            "[ tsCFGCONCFCK<U+2028> ] no lugar da chave, com caracteres que não se veem (U+2028)"},
        {"espaço não separável em 8 bits antes", "\xA0tsCFGCONCFCK",
            "[ \u00A0tsCFGCONCFCK ] no lugar da chave, com caracteres que não se veem (U+00A0)"},
        {"espaço não separável em UTF-8 e espaço depois", "tsCFGCONCFCK\xC2\xA0 ",
            "[ tsCFGCONCFCK\u00A0  ] no lugar da chave, com caracteres que não se veem (U+00A0)"},
        {"tabulação e espaço de largura zero", "\ttsCFGCONCFCK\xE2\x80\x8B",
            "[ <U+0009>tsCFGCONCFCK<U+200B> ] no lugar da chave, com caracteres que não se veem (U+200B)"},
        {"U+FEFF no início da linha", "\xEF\xBB\xBFtsCFGCONCFCK",
            "[ <U+FEFF>tsCFGCONCFCK ] no lugar da chave, com caracteres que não se veem (U+FEFF)"},
        {"preenchimento hangul depois", "tsCFGCONCFCK\xE3\x85\xA4",
            "[ tsCFGCONCFCK<U+3164> ] no lugar da chave, com caracteres que não se veem (U+3164)"},
        {"preenchimento inicial hangul depois", "tsCFGCONCFCK\xE1\x85\x9F",
            "[ tsCFGCONCFCK<U+115F> ] no lugar da chave, com caracteres que não se veem (U+115F)"},
        {"preenchimento de meia largura depois", "tsCFGCONCFCK\xEF\xBE\xA0",
            "[ tsCFGCONCFCK<U+FFA0> ] no lugar da chave, com caracteres que não se veem (U+FFA0)"},
        {"ligador de grafemas depois", "tsCFGCONCFCK\xCD\x8F",
            "[ tsCFGCONCFCK<U+034F> ] no lugar da chave, com caracteres que não se veem (U+034F)"},
        {"seletor de variação depois", "tsCFGCONCFCK\xEF\xB8\x8F",
            "[ tsCFGCONCFCK<U+FE0F> ] no lugar da chave, com caracteres que não se veem (U+FE0F)"},
        {"braille em branco depois", "tsCFGCONCFCK\xE2\xA0\x80",
            "[ tsCFGCONCFCK\u2800 ] no lugar da chave, com caracteres que não se veem (U+2800)"},
        {"seletor de variação do plano 14 depois", "tsCFGCONCFCK\xF3\xA0\x84\x80",
            "[ tsCFGCONCFCK<U+E0100> ] no lugar da chave, com caracteres que não se veem (U+E0100)"},
        {"maiúsculas", "TSCFGCONCFCK", "[ TSCFGCONCFCK ] no lugar da chave, com a chave escrita de outro modo"},
        {"letra a mais", "tsCFGCONCFCKs", "[ tsCFGCONCFCKs ] no lugar da chave, com a chave escrita de outro modo"},
    };
    ComLocale l(LocaleVirgula());
    const QByteArray antes = "tsCFGCOBMIN\r\n2\r\n";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FechaPrograma();
        GravaBytes(ModuleCFGFile::CaminhoCfg(), antes + c.linha + "\r\n250\r\n");
        reinicia();
        if (!c.recusa) {
            EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas[0].texto.toStdString();
            EXPECT_FLOAT_EQ(ParametrosCalculo.Fck, 250);
            EXPECT_EQ(bytesDoCfg(), antes + c.linha + "\r\n250\r\n");
            CFG* cfg = abreCfg();
            arma(cfg->buttoncfgsave);
            cfg->ButtonCFGSave_Click();
            EXPECT_TRUE(bytesDoCfg().startsWith(antes + "tsCFGCONCFCK\r\n250\r\n")) << bytesDoCfg().toStdString();
            EXPECT_EQ(bytesDoCfg().count("tsCFGCONCFCK"), 1);
            continue;
        }
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].texto.split(QChar(13)).join(u'\n').toStdString(),
            (QStringLiteral("No arquivo de configuração, linha 3: fck (tsCFGCONCFCK) tem ")
                + QString::fromUtf8(c.recusa)
                + QStringLiteral("; vale o valor de fábrica, 150.\nO arquivo de configuração passa a guardar esses "
                                 "valores de fábrica."))
                .toStdString());
        EXPECT_FLOAT_EQ(ParametrosCalculo.Fck, 150);
        EXPECT_EQ(bytesDoCfg().toStdString(), (antes + "tsCFGCONCFCK\r\n150\r\n").toStdString());
        reinicia();
        EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas[0].texto.toStdString();
    }
}

// The UTF-8 mark at the very start of the file is the file's encoding mark, not a character of the first key's line.
TEST(JanelaCfg, MarcaNoInicioDoArquivoNaoEDaChave)
{
    ComLocale l(LocaleVirgula());
    FechaPrograma();
    const QByteArray arquivo = "\xEF\xBB\xBFtsCFGCONCFCK\r\n250\r\n";
    GravaBytes(ModuleCFGFile::CaminhoCfg(), arquivo);
    reinicia();
    EXPECT_TRUE(Roteiro().caixas.empty()) << Roteiro().caixas[0].texto.toStdString();
    EXPECT_FLOAT_EQ(ParametrosCalculo.Fck, 250);
    EXPECT_EQ(bytesDoCfg(), arquivo);
}

// The lines no setting stands for are named in the same notice at start-up: a line of no key, and a CAD platform's
// key line that is more than the key and blanks, which is mended when the platform is chosen again.
TEST(JanelaCfg, OutrasLinhasNoMesmoAviso)
{
    ComLocale l(LocaleVirgula());
    FechaPrograma();
    GravaBytes(ModuleCFGFile::CaminhoCfg(),
        "tsCFGCONCFCK\r\n25\r\nfck 250\r\nNameCAD\xC2\xA0\r\nAutoCAD 2000\r\nPathCAD\r\n/opt/acad\r\n");
    reinicia();
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    const QString inicio = QStringLiteral("No arquivo de configuração, ");
    EXPECT_EQ(Roteiro().caixas[0].texto.split(QChar(13)).join(u'\n').toStdString(),
        (QStringList {inicio
                 + "linha 2: fck (tsCFGCONCFCK) [ 25 ] está fora dos limites [ 50 a 999 ]; vale o valor de fábrica, "
                   "150.",
             "O arquivo de configuração passa a guardar esses valores de fábrica.",
             inicio
                 + "linha 3: [ fck 250 ] não é uma chave nem o valor de uma chave; o programa não a lê: corrija-a ou "
                   "apague-a.",
             inicio
                 + "linha 4: NameCAD tem [ NameCAD\u00A0 ] no lugar da chave, com caracteres que não se veem "
                   "(U+00A0); escolha a plataforma CAD de novo em \"Configurações\", \"Localizar Plataforma CAD\"."})
            .join(u'\n')
            .toStdString());
}

// A box is red while its value is refused: mending its pair from the other box takes the red away, and so
// does Save's reload; a box refused by its own limits stays red while another box is typed.
TEST(JanelaCfg, CaixaFicaVermelhaSoEnquantoRecusada)
{
    ComLocale l(LocaleVirgula());
    CFG* cfg = abreCfg();
    digitaNaCaixa(cfg, "tsCFGESPMINAS", QStringLiteral("40"));
    digitaNaCaixa(cfg, "tsCFGESPMAXAS", QStringLiteral("35"));
    ASSERT_TRUE(CaixaMarcada(cfg->tsCFGESPMINAS));
    ASSERT_TRUE(CaixaMarcada(cfg->tsCFGESPMAXAS));
    digitaNaCaixa(cfg, "tsCFGCONCFCK", QStringLiteral("20"));
    digitaNaCaixa(cfg, "tsCFGESPMINAS", QStringLiteral("7,5"));
    EXPECT_FALSE(CaixaMarcada(cfg->tsCFGESPMINAS));
    EXPECT_FALSE(CaixaMarcada(cfg->tsCFGESPMAXAS));
    EXPECT_TRUE(CaixaMarcada(cfg->tsCFGCONCFCK));
    digitaNaCaixa(cfg, "tsCFGCONCFCK", QStringLiteral("200"));
    arma(cfg->buttoncfgsave);
    cfg->ButtonCFGSave_Click();
    for (const QLineEdit* caixa : cfg->findChildren<QLineEdit*>())
        EXPECT_FALSE(CaixaMarcada(caixa)) << caixa->objectName().toStdString();
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGCONCFCK")), QStringLiteral("200"));
}

// A failing setting whose box is not found by its name still stops Confirm and Save with its message.
TEST(JanelaCfg, ConferirSemACaixaRecusaAssimMesmo)
{
    CFG* cfg = abreCfg();
    const auto parametros = CamposDosParametros();
    const QByteArray arquivo = bytesDoCfg();
    cfg->tsCFGCONCFCK->setObjectName(QStringLiteral("outra"));
    for (BotaoImagem* botao : {cfg->buttoncfgset, cfg->buttoncfgsave}) {
        SCOPED_TRACE(botao->objectName().toStdString());
        Roteiro().caixas.clear();
        arma(botao);
        botao == cfg->buttoncfgset ? cfg->ButtonCFGSet_Click() : cfg->ButtonCFGSave_Click();
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].texto, QStringLiteral("fck abaixo do\rLimite Mínimo Permitido [ 50 ]"));
        EXPECT_EQ(botao->EstadoBotaoImagem, QStringLiteral("STOP"));
        EXPECT_TRUE(Janela<MDIMAIN>()->FilhaMostrada(cfg));
        EXPECT_EQ(CamposDosParametros(), parametros);
        EXPECT_EQ(bytesDoCfg(), arquivo);
    }
}

TEST(JanelaCfg, SemLimitesOuInativaNaoVerifica)
{
    CFG* cfg = abreCfg();
    digitaNaCaixa(cfg, "tsCFGCONCFCK", QStringLiteral("10"));
    EXPECT_EQ(cfg->buttoncfgset->EstadoBotaoImagem, QStringLiteral("STOP"));
    // Another box that passes frees Save and Confirm; the first one stays red.
    digitaNaCaixa(cfg, "tsCFGCOBMIN", QStringLiteral("2"));
    EXPECT_EQ(cfg->buttoncfgset->EstadoBotaoImagem, QStringLiteral("WAIT"));
    EXPECT_EQ(cfg->tsCFGCONCFCK->palette().color(QPalette::Text), QColor(255, 0, 0));
    // The beam width has no check at all.
    digitaNaCaixa(cfg, "tsCFGCONCFCK", QStringLiteral("11"));
    digitaNaCaixa(cfg, "tsCFGBASVIGDES", QStringLiteral("0"));
    EXPECT_EQ(cfg->buttoncfgset->EstadoBotaoImagem, QStringLiteral("STOP"));
    cfg->tsCFGBASVIGDES->setFocus();
    EXPECT_EQ(TS_Buttons::VerificaCfg().Codigo, 0);
    EXPECT_EQ(cfg->buttoncfgset->EstadoBotaoImagem, QStringLiteral("WAIT"));
    // Hidden, the window checks nothing.
    Janela<MDIMAIN>()->OcultaFilha(cfg);
    digitaNaCaixa(cfg, "tsCFGCOBMIN", QStringLiteral("0"));
    EXPECT_EQ(TS_Buttons::VerificaCfg().Codigo, 0);
    EXPECT_NE(cfg->tsCFGCOBMIN->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST(JanelaCfg, ConfirmarAplicaSemGravar)
{
    ComLocale l(LocaleVirgula());
    CFG* cfg = abreCfg();
    const QStringList arquivo = ModuleCFGFile::LeLinhasCfg().linhas;
    cfg->tsCFGTIPOACO->setCurrentIndex(1);
    digitaNaCaixa(cfg, "tsCFGALTMIN", QStringLiteral("12"));
    digitaNaCaixa(cfg, "tsCFGESPELINI", QStringLiteral("17"));
    arma(cfg->buttoncfgset);
    cfg->ButtonCFGSet_Click();
    EXPECT_FLOAT_EQ(ParametrosCalculo.Fyk, 6000);
    EXPECT_FALSE(ParametrosCalculo.AcoCA50);
    EXPECT_FLOAT_EQ(ParametrosCalculo.AlturaMin, 12);
    EXPECT_FALSE(Janela<MDIMAIN>()->FilhaMostrada(cfg));
    EXPECT_TRUE(Carregada<CFG>());
    EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOH->text(), QStringLiteral("12"));
    EXPECT_EQ(Janela<ESTGEOMET>()->tsGEOEI->text(), QStringLiteral("17"));
    EXPECT_EQ(ModuleCFGFile::LeLinhasCfg().linhas, arquivo);
}

// The loads window comes back to the front when Confirm hides the settings: its self weight is that of the
// thickness just confirmed, as entering the loads step again gives it.
TEST(JanelaCfg, ConfirmarEspessuraVoltaAsCargasComOPesoProprioNovo)
{
    ComLocale l(LocaleVirgula());
    Principal();
    ESTCARGAS* w = EntraNasCargas();
    const QString antes = w->tsCGAI->text();
    CFG* cfg = abreCfg();
    digitaNaCaixa(cfg, "tsCFGALTMIN", QStringLiteral("12"));
    arma(cfg->buttoncfgset);
    cfg->ButtonCFGSet_Click();
    ASSERT_EQ(Janela<MDIMAIN>()->FilhaAtiva(), w);
    const QString confirmado = w->tsCGAI->text();
    EXPECT_NE(confirmado, antes);
    Janela<MDIMAIN>()->buttontoolcargClick();
    EXPECT_EQ(w->tsCGAI->text(), confirmado);
}

TEST(JanelaCfg, SalvarGravaSemAplicar)
{
    ComLocale l(LocaleVirgula());
    CFG* cfg = abreCfg();
    const float fck = ParametrosCalculo.Fck;
    digitaNaCaixa(cfg, "tsCFGCONCFCK", QStringLiteral("250"));
    arma(cfg->buttoncfgsave);
    cfg->ButtonCFGSave_Click();
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGCONCFCK")), QStringLiteral("250"));
    EXPECT_FLOAT_EQ(ParametrosCalculo.Fck, fck);
    EXPECT_TRUE(Janela<MDIMAIN>()->FilhaMostrada(cfg));
}

TEST(JanelaCfg, RestaurarPerguntaAntesDeGravarOsValoresDeFabrica)
{
    ComLocale l(LocaleVirgula());
    CFG* cfg = abreCfg();
    digitaNaCaixa(cfg, "tsCFGCOBMIN", QStringLiteral("3"));
    arma(cfg->buttoncfgsave);
    cfg->ButtonCFGSave_Click();
    const QByteArray salvo = bytesDoCfg();
    ASSERT_TRUE(salvo.contains("tsCFGCOBMIN\r\n3\r\n"));
    struct Caso {
        int resposta;
        const char* cobertura; // in the file and the window after the answer
    };
    for (const Caso c : {Caso {Mensagens::Nao, "3"}, Caso {Mensagens::Sim, "1,5"}}) {
        SCOPED_TRACE(c.resposta);
        // A box left red by an earlier value: the factory value it then shows is not red.
        digitaNaCaixa(cfg, "tsCFGALTMIN", QStringLiteral("4"));
        digitaNaCaixa(cfg, "tsCFGESPMULT", QStringLiteral("2,5"));
        ASSERT_TRUE(CaixaMarcada(cfg->tsCFGALTMIN));
        Roteiro().caixas.clear();
        Roteiro().respostas.push_back(c.resposta);
        arma(cfg->buttoncfgrecall);
        cfg->ButtonCFGRecall_Click();
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_TRUE(Roteiro().caixas[0].pergunta);
        EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("Restaurar Configuração Original"));
        EXPECT_EQ(Roteiro().caixas[0].texto,
            QStringLiteral("Restaurar os valores de fábrica? As configurações salvas serão substituídas."));
        EXPECT_EQ(Roteiro().caixas[0].padrao, Mensagens::Nao);
        EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGCOBMIN")), QString::fromLatin1(c.cobertura));
        EXPECT_EQ(cfg->tsCFGCOBMIN->text(), QString::fromLatin1(c.cobertura));
        if (c.resposta == Mensagens::Nao) {
            EXPECT_EQ(bytesDoCfg(), salvo);
        } else {
            for (const QLineEdit* caixa : cfg->findChildren<QLineEdit*>())
                EXPECT_FALSE(CaixaMarcada(caixa)) << caixa->objectName().toStdString();
        }
    }
}

TEST(JanelaCfg, CancelarDescartaEAReferenciaAntigaFicaVazia)
{
    CFG* cfg = abreCfg();
    QPointer<QLineEdit> antiga = cfg->tsCFGCONCFCK;
    digitaNaCaixa(cfg, "tsCFGCONCFCK", QStringLiteral("300"));
    arma(cfg->buttoncfgset);
    cfg->ButtonCFGSet_Click(); // confirmed, not saved
    Janela<MDIMAIN>()->buttontoolcfgClick();
    arma(cfg->buttoncfgcancel);
    cfg->buttoncfgcancel_Click();
    EXPECT_FALSE(Carregada<CFG>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(antiga.isNull());
    // Shown again, it holds what is in force: the value confirmed, not the file's.
    Janela<MDIMAIN>()->buttontoolcfgClick();
    EXPECT_EQ(Janela<CFG>()->tsCFGCONCFCK->text(), QStringLiteral("300"));
    EXPECT_FLOAT_EQ(ParametrosCalculo.Fck, 300);
}

// Cancel puts the outputs out of use; a results window that is not there is not made for it.
TEST(JanelaCfg, CancelarNaoCarregaResultados)
{
    AplicaConcepcao(QStringLiteral("020"));
    Janelas::Descarrega(FormResultadosCarregada(QStringLiteral("020")));
    CFG* cfg = abreCfg();
    arma(cfg->buttoncfgcancel);
    cfg->buttoncfgcancel_Click();
    ASSERT_FALSE(Carregada<CFG>());
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
}

TEST(JanelaCfg, CliqueSemArmarAvisaDaCaixaForaDoLimite)
{
    CFG* cfg = abreCfg();
    digitaNaCaixa(cfg, "tsCFGCONCFCK", QStringLiteral("20"));
    QTest::mouseMove(cfg->buttoncfgset); // in "STOP": not armed
    cfg->ButtonCFGSet_Click();
    EXPECT_EQ(Roteiro().beeps, 1);
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ATENÇÃO!"));
    EXPECT_EQ(Roteiro().caixas[0].texto, QStringLiteral("fck abaixo do\rLimite Mínimo Permitido [ 50 ]"));
    EXPECT_TRUE(Janela<MDIMAIN>()->FilhaMostrada(cfg));
    // Save unarmed: nothing at all.
    cfg->ButtonCFGSave_Click();
    EXPECT_EQ(Roteiro().beeps, 1);
}

TEST(JanelaCfg, FalhaAoGravarEAvisada)
{
    CFG* cfg = abreCfg();
    DefineDiretorioPrograma(QStringLiteral("/proc"));
    arma(cfg->buttoncfgsave);
    cfg->ButtonCFGSave_Click();
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Critico);
    EXPECT_TRUE(Roteiro().caixas[0].texto.startsWith(
        QStringLiteral("Não foi possível gravar o arquivo de configuração /proc/Tessarindo.cfg.")));
}

TEST(JanelaCfg, DiscoCheioGuardaOArquivoAnteriorEAvisa)
{
    const QString pasta = QDir(DiretorioPrograma()).filePath(QStringLiteral("cheio"));
    Tmpfs disco(pasta, "256k");
    if (!disco.Montado())
        GTEST_SKIP() << "sem disco cheio de teste: " << disco.Erro().toStdString();
    DefineDiretorioPrograma(pasta);
    auto avisou = [] {
        return !Roteiro().caixas.empty() && Roteiro().caixas.back().titulo == QStringLiteral("ATENÇÃO!")
            && Roteiro().caixas.back().icone == Mensagens::Icone::Critico
            && Roteiro().caixas.back().texto.startsWith(QStringLiteral("Não foi possível gravar o arquivo"))
            && Roteiro().caixas.back().texto.contains(QStringLiteral("O disco está cheio."));
    };

    // A first start on a full disk: the window shows the factory values, no empty file is left.
    disco.Enche();
    CFG* cfg = abreCfg();
    EXPECT_TRUE(avisou());
    EXPECT_FALSE(QFile::exists(ModuleCFGFile::CaminhoCfg()));
    EXPECT_EQ(cfg->tsCFGCONCFCK->text(), QStringLiteral("150"));
    Janelas::DescarregaTodas();
    QFile::remove(QDir(pasta).filePath(QStringLiteral(".enchimento")));
    Roteiro().caixas.clear();

    // Saved while there is room, then the disk fills: Save and Recall keep the old file.
    cfg = abreCfg();
    ASSERT_TRUE(Roteiro().caixas.empty());
    digitaNaCaixa(cfg, "tsCFGCONCFCK", QStringLiteral("250"));
    arma(cfg->buttoncfgsave);
    cfg->ButtonCFGSave_Click();
    const QByteArray antes = bytesDoCfg();
    ASSERT_TRUE(antes.contains("250"));
    disco.Enche();
    for (BotaoImagem* b : {cfg->buttoncfgsave, cfg->buttoncfgrecall}) {
        SCOPED_TRACE(b->objectName().toStdString());
        Roteiro().caixas.clear();
        digitaNaCaixa(cfg, "tsCFGCONCFCK", QStringLiteral("300"));
        arma(b);
        Roteiro().respostas.push_back(Mensagens::Sim); // Recall's question
        b == cfg->buttoncfgsave ? cfg->ButtonCFGSave_Click() : cfg->ButtonCFGRecall_Click();
        Roteiro().respostas.clear();
        EXPECT_TRUE(avisou());
        EXPECT_EQ(bytesDoCfg(), antes);
    }
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary file left
}

TEST(JanelaCfg, OsQuatroBotoesTemFiguraAoAbrirComAPalavraVazia)
{
    CFG* cfg = abreCfg();
    for (BotaoImagem* b : {cfg->buttoncfgrecall, cfg->buttoncfgsave, cfg->buttoncfgcancel, cfg->buttoncfgset}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->EstadoBotaoImagem.isEmpty());
        EXPECT_TRUE(b->isVisible());
        // Drawn: the grabbed button holds more than one colour.
        const QImage imagem = b->grab().toImage();
        bool desenhado = false;
        for (int y = 0; y < imagem.height() && !desenhado; ++y)
            for (int x = 0; x < imagem.width() && !desenhado; ++x)
                desenhado = imagem.pixel(x, y) != imagem.pixel(0, 0);
        EXPECT_TRUE(desenhado);
    }
    // The idle picture, as the first hover reset gives it.
    const QString antes = cfg->buttoncfgset->NomeFigura();
    TS_Buttons::EstadoBotoesCfg();
    EXPECT_EQ(cfg->buttoncfgset->NomeFigura(), antes);
}

TEST(JanelaCfg, RetornoAoRepousoAoPassarPeloFundo)
{
    CFG* cfg = abreCfg();
    EXPECT_TRUE(cfg->buttoncfgset->EstadoBotaoImagem.isEmpty());
    TS_Buttons::EstadoBotoesCfg();
    for (BotaoImagem* b : {cfg->buttoncfgrecall, cfg->buttoncfgsave, cfg->buttoncfgcancel, cfg->buttoncfgset})
        EXPECT_EQ(b->EstadoBotaoImagem, QStringLiteral("WAIT"));
    TS_Buttons::BotaoNavegacaoMouseMove(cfg->buttoncfgcancel, false);
    EXPECT_EQ(cfg->buttoncfgcancel->EstadoBotaoImagem, QStringLiteral("BACK"));
    EstadoBotao(cfg->buttoncfgsave, QStringLiteral("STOP"));
    TS_Buttons::EstadoBotoesCfg();
    EXPECT_EQ(cfg->buttoncfgcancel->EstadoBotaoImagem, QStringLiteral("WAIT"));
    EXPECT_EQ(cfg->buttoncfgsave->EstadoBotaoImagem, QStringLiteral("STOP"));
}

} // namespace
