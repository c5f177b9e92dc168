#include "arquivos/LeituraLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/FormularioCfg.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"
#include "model/ProjetosRecentes.h"
#include "settings/ModuleCFGFile.h"
#include "settings/Module_FUNCOES.h"
#include "settings/TS_Cfg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

QStringList linhasDoArquivo()
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

void escreve(const QStringList& linhas)
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

TEST(CatalogoCfg, PrimeiraPartidaGravaOsValoresDeFabrica)
{
    ComLocale l(LocaleVirgula());
    Formulario f;
    EXPECT_FALSE(TS_Cfg::ExisteCfg());
    EXPECT_EQ(TS_Cfg::LeCfgFormulario(f).erro.Numero, 0);
    const QStringList esperado = {"tsCFGESPMULT", "2,5", "tsCFGESPMAXAS", "30", "tsCFGESPMINAS", "7,5", "tsCFGALTMIN",
        "8", "tsCFGSECASMIN", "0,15", "tsCFGFATSECMIN", "6", "tsCFGASMINHHM", "1", "tsCFGBASVIGDES", "15",
        "tsCFGINCLMAX", "10", "tsCFGESPELINI", "10", "tsCFGESPELFIN", "30", "tsCFGTIPOACO", "0", "tsCFGACOMIN", "1,15",
        "tsCFGBITOUNID", "0", "tsCFGCONCFCK", "150", "tsCFGCONCPESESP", "2,5", "tsCFGMAJCARGAS", "1,4", "tsCFGCONCMIN",
        "1,4", "tsCFGCOBMIN", "1,5"};
    EXPECT_EQ(linhasDoArquivo(), esperado);
    EXPECT_EQ(f.textos.value("tsCFGCOBMIN"), QStringLiteral("1,5"));
    EXPECT_EQ(f.textos.value("tsCFGSECASMIN"), QStringLiteral("0,15"));
    EXPECT_EQ(f.textos.value("tsCFGESPMAXAS"), QStringLiteral("30"));
    EXPECT_EQ(f.indices.value("tsCFGASMINHHM"), 1);
    EXPECT_EQ(f.indices.value("tsCFGTIPOACO"), 0);

    Module_FUNCOES::AplicaConfiguracao(f);
    const TParametrosCalculo& p = ParametrosCalculo;
    EXPECT_FLOAT_EQ(p.PesoEspecifico, 2500);
    EXPECT_FLOAT_EQ(p.Fyk, 5000);
    EXPECT_FLOAT_EQ(p.GamaS, 1.15f);
    EXPECT_FLOAT_EQ(p.Fck, 150);
    EXPECT_FLOAT_EQ(p.GamaC, 1.4f);
    EXPECT_FLOAT_EQ(p.GamaF, 1.4f);
    EXPECT_FLOAT_EQ(p.Cobertura, 1.5f);
    EXPECT_FLOAT_EQ(p.FatorSecaoMin, 0.06f);
    EXPECT_FLOAT_EQ(p.AlturaMin, 8);
    EXPECT_FLOAT_EQ(p.TaxaAsMin, 0.15f);
    EXPECT_FLOAT_EQ(p.EspMultiplo, 2.5f);
    EXPECT_FLOAT_EQ(p.EspMaximo, 30);
    EXPECT_FLOAT_EQ(p.EspMinimo, 7.5f);
    EXPECT_TRUE(p.AsMinHm);
    EXPECT_TRUE(p.BitolaMm);
    EXPECT_TRUE(p.AcoCA50);
}

// A settings file that is there and cannot be read is no file without settings: the start-up writes nothing over it,
// shows the factory values, which are in force, and says why, naming the file; the recent list says it too.
TEST(CatalogoCfg, PartidaQueNaoLeOArquivoNadaGravaEAvisa)
{
    ComLocale l(LocaleVirgula());
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    struct Caso {
        const char* nome;
        std::function<void()> poe;
        QString motivo;
    };
    const Caso casos[] = {
        {"grande demais",
            [&] {
                QFile f(cfg);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(LeituraLimitada::Limite + 1));
            },
            LeituraLimitada::Grande()},
        {"uma pasta no nome", [&] { ASSERT_TRUE(QDir().mkdir(cfg)); }, MotivosArquivo::NaoComum(S_IFDIR)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(cfg).removeRecursively();
        QFile::remove(cfg);
        c.poe();
        struct stat antes { };
        ASSERT_EQ(stat(QFile::encodeName(cfg).constData(), &antes), 0);
        Formulario f;
        const TS_Cfg::Carga carga = TS_Cfg::LeCfgFormulario(f);

        EXPECT_EQ(carga.erro.Numero, 0) << carga.erro.Descricao.toStdString();
        const QString naoLido = QStringLiteral("Não foi possível ler o arquivo de configuração ") + cfg
            + QStringLiteral(".\r") + c.motivo;
        EXPECT_EQ(carga.aviso.toStdString(),
            (naoLido
                + QStringLiteral("\rValem os valores de fábrica até que o programa seja aberto de novo; o arquivo fica "
                                 "como está."))
                .toStdString());
        EXPECT_EQ(f.textos.value("tsCFGCONCFCK"), QStringLiteral("150"));
        EXPECT_EQ(f.textos.value("tsCFGCOBMIN"), QStringLiteral("1,5"));
        const ProjetosRecentes::Lista recentes = ProjetosRecentes::Le();
        EXPECT_TRUE(recentes.caminhos.isEmpty());
        EXPECT_EQ(recentes.erro.Numero, 0);
        EXPECT_EQ(recentes.aviso.section(QChar(13), 0, 1).toStdString(), naoLido.toStdString());
        struct stat depois { };
        ASSERT_EQ(stat(QFile::encodeName(cfg).constData(), &depois), 0);
        EXPECT_EQ(depois.st_ino, antes.st_ino);
        EXPECT_EQ(depois.st_size, antes.st_size);
        EXPECT_EQ(depois.st_mode, antes.st_mode);
        EXPECT_EQ(depois.st_mtim.tv_nsec, antes.st_mtim.tv_nsec);
    }
    QDir(cfg).removeRecursively();
}

TEST(CatalogoCfg, PontoOuVirgulaNoArquivoLeemIgual)
{
    for (const QLocale& locale : {LocaleVirgula(), LocalePonto()}) {
        ComLocale l(locale);
        const QString sep = locale.decimalPoint();
        for (const char* valor : {"7.5", "7,5", "7.56", "7,56"}) {
            SCOPED_TRACE(std::string(valor) + " " + locale.name().toStdString());
            escreve({"tsCFGESPMINAS", valor, "tsCFGCONCPESESP", "2.5"});
            Formulario f;
            TS_Cfg::LeCfgFormulario(f);
            const QString esperado
                = QString(valor).startsWith(QStringLiteral("7.56")) || QString(valor).startsWith(QStringLiteral("7,56"))
                ? QStringLiteral("7") + sep + QStringLiteral("6")
                : QStringLiteral("7") + sep + QStringLiteral("5");
            EXPECT_EQ(f.textos.value("tsCFGESPMINAS"), esperado);
            Module_FUNCOES::AplicaConfiguracao(f);
            EXPECT_FLOAT_EQ(ParametrosCalculo.PesoEspecifico, 2500);
        }
    }
}

TEST(CatalogoCfg, ArquivoDanificadoTomaOsValoresDeFabrica)
{
    ComLocale l(LocaleVirgula());
    // Text in a number, a list index outside its list, a zero factor, exponents, half the keys missing.
    escreve({"tsCFGESPMULT", "abc", "tsCFGESPMAXAS", "25", "tsCFGTIPOACO", "7", "tsCFGACOMIN", "0", "tsCFGFATSECMIN",
        "", "tsCFGCONCFCK", "200", "tsCFGBITOUNID", "1", "tsCFGMAJCARGAS", "1,5", "tsCFGALTMIN", "300", "tsCFGINCLMAX",
        "1e1", "tsCFGCONCPESESP", "1E-999999999"});
    Formulario f;
    const TS_Cfg::Carga carga = TS_Cfg::LeCfgFormulario(f);
    EXPECT_EQ(carga.erro.Numero, 0);
    // Each value refused is named and replaced in the file; a key that is absent stays absent.
    const QString inicio = QStringLiteral("No arquivo de configuração, ");
    const QStringList aviso = {
        inicio
            + "linha 2: Espaçamento de  As Múltiplo de (tsCFGESPMULT) [ abc ] não é um número; vale o valor de "
              "fábrica, 2,5.",
        inicio
            + "linha 18: Altura mínima da laje da escada/rampa (tsCFGALTMIN) [ 300 ] está fora dos limites [ 5 a 99 ]; "
              "vale o "
              "valor de fábrica, 8.",
        inicio
            + "linha 10: Fator para obtenção da seção mínima (tsCFGFATSECMIN) está sem valor; vale o valor de fábrica, "
              "6.",
        inicio
            + "linha 20: Inclinação Máxima para Rampas (tsCFGINCLMAX) [ 1e1 ] não é um número; vale o valor de "
              "fábrica, 10.",
        inicio
            + "linha 6: Tipo do Aço utilizado (tsCFGTIPOACO) [ 7 ] está fora dos limites [ 0 a 1 ]; vale o valor de "
              "fábrica, "
              "CA-50.",
        inicio
            + "linha 8: Coef. de Min. da Resistência do Aço (tsCFGACOMIN) [ 0 ] está fora dos limites [ 1 a 9,99 ]; "
              "vale o "
              "valor de fábrica, 1,15.",
        inicio
            + "linha 22: Peso Específico do Concreto (tsCFGCONCPESESP) [ 1E-999999999 ] não é um número; vale o valor "
              "de "
              "fábrica, 2,5.",
        "O arquivo de configuração passa a guardar esses valores de fábrica.",
    };
    EXPECT_EQ(carga.aviso.split(QChar(13)).join(u'\n').toStdString(), aviso.join(u'\n').toStdString());
    EXPECT_EQ(linhasDoArquivo(),
        (QStringList {"tsCFGESPMULT", "2,5", "tsCFGESPMAXAS", "25", "tsCFGTIPOACO", "0", "tsCFGACOMIN", "1,15",
            "tsCFGFATSECMIN", "6", "tsCFGCONCFCK", "200", "tsCFGBITOUNID", "1", "tsCFGMAJCARGAS", "1,5", "tsCFGALTMIN",
            "8", "tsCFGINCLMAX", "10", "tsCFGCONCPESESP", "2,5"}));
    EXPECT_EQ(f.textos.value("tsCFGESPMULT"), QStringLiteral("2,5"));
    EXPECT_EQ(f.textos.value("tsCFGESPMAXAS"), QStringLiteral("25"));
    EXPECT_EQ(f.indices.value("tsCFGTIPOACO"), 0);
    EXPECT_EQ(f.textos.value("tsCFGACOMIN"), QStringLiteral("1,15"));
    EXPECT_EQ(f.textos.value("tsCFGFATSECMIN"), QStringLiteral("6"));
    EXPECT_EQ(f.textos.value("tsCFGCONCFCK"), QStringLiteral("200"));
    EXPECT_EQ(f.indices.value("tsCFGBITOUNID"), 1);
    EXPECT_EQ(f.textos.value("tsCFGALTMIN"), QStringLiteral("8"));
    EXPECT_EQ(f.textos.value("tsCFGCOBMIN"), QStringLiteral("1,5")); // missing
    EXPECT_EQ(f.textos.value("tsCFGBASVIGDES"), QStringLiteral("15"));
    EXPECT_EQ(f.textos.value("tsCFGINCLMAX"), QStringLiteral("10")); // not 1, from "1.1"
    EXPECT_EQ(f.textos.value("tsCFGCONCPESESP"), QStringLiteral("2,5"));
    EXPECT_EQ(f.indices.value("tsCFGASMINHHM"), 1);
    Module_FUNCOES::AplicaConfiguracao(f);
    EXPECT_FLOAT_EQ(ParametrosCalculo.GamaS, 1.15f);
    EXPECT_FLOAT_EQ(ParametrosCalculo.FatorSecaoMin, 0.06f);
    EXPECT_FLOAT_EQ(ParametrosCalculo.EspMultiplo, 2.5f);
    EXPECT_FLOAT_EQ(ParametrosCalculo.Fyk, 5000);
}

// Values the window would refuse when typed take their factory values, as a missing one does.
TEST(CatalogoCfg, ValorForaDaFaixaOuIncoerenteTomaOValorDeFabrica)
{
    ComLocale l(LocaleVirgula());
    struct Caso {
        const char* nome;
        QStringList arquivo;
        QHash<QString, QString> mostrado;
    };
    const Caso casos[] = {
        {"base das vigas negativa", {"tsCFGBASVIGDES", "-50"}, {{"tsCFGBASVIGDES", "15"}}},
        {"base das vigas maior que a caixa", {"tsCFGBASVIGDES", "150"}, {{"tsCFGBASVIGDES", "15"}}},
        {"base das vigas na caixa", {"tsCFGBASVIGDES", "99"}, {{"tsCFGBASVIGDES", "99"}}},
        {"espaçamento mínimo acima do máximo", {"tsCFGESPMINAS", "20", "tsCFGESPMAXAS", "15"},
            {{"tsCFGESPMINAS", "7,5"}, {"tsCFGESPMAXAS", "30"}}},
        {"espaçamento mínimo acima do máximo de fábrica", {"tsCFGESPMINAS", "40"},
            {{"tsCFGESPMINAS", "7,5"}, {"tsCFGESPMAXAS", "30"}}},
        {"espelho inicial acima do final", {"tsCFGESPELINI", "25", "tsCFGESPELFIN", "20"},
            {{"tsCFGESPELINI", "10"}, {"tsCFGESPELFIN", "30"}}},
        {"espelhos iguais valem", {"tsCFGESPELINI", "20", "tsCFGESPELFIN", "20"},
            {{"tsCFGESPELINI", "20"}, {"tsCFGESPELFIN", "20"}}},
        {"chave repetida vale na primeira cópia", {"tsCFGCONCFCK", "200", "tsCFGCONCFCK", "300"},
            {{"tsCFGCONCFCK", "200"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escreve(c.arquivo);
        Formulario f;
        EXPECT_EQ(TS_Cfg::LeCfgFormulario(f).erro.Numero, 0);
        for (auto i = c.mostrado.begin(); i != c.mostrado.end(); ++i)
            EXPECT_EQ(f.textos.value(i.key()).toStdString(), i.value().toStdString()) << i.key().toStdString();
    }
}

// A settings file grown with junk and repeated keys: read in one pass, and what Save stores is what comes
// back, each key once, the foreign lines kept.
TEST(CatalogoCfg, ArquivoComLixoEChavesRepetidas)
{
    ComLocale l(LocaleVirgula());
    QStringList linhas {"tsCFGCONCFCK", "200", "NameCAD", "AutoCAD"};
    for (int i = 0; i < 200000; ++i)
        linhas << QStringLiteral("lixo %1 ;;; ").arg(i).repeated(4);
    linhas << QString(1 << 20, u'x') << "tsCFGCONCFCK"
           << "300"
           << "tsCFGCOBMIN"
           << "2";
    escreve(linhas);
    Formulario f;
    ASSERT_EQ(TS_Cfg::LeCfgFormulario(f).erro.Numero, 0);
    EXPECT_EQ(f.textos.value("tsCFGCONCFCK"), QStringLiteral("200"));
    EXPECT_EQ(f.textos.value("tsCFGCOBMIN"), QStringLiteral("2"));
    f.textos["tsCFGCONCFCK"] = QStringLiteral("250");
    ASSERT_EQ(TS_Cfg::GravaCfgFormulario(f).Numero, 0);
    Formulario depois;
    TS_Cfg::LeCfgFormulario(depois);
    EXPECT_EQ(depois.textos.value("tsCFGCONCFCK"), QStringLiteral("250"));
    const QStringList arquivo = linhasDoArquivo();
    EXPECT_EQ(arquivo.count(QStringLiteral("tsCFGCONCFCK")), 1);
    EXPECT_EQ(arquivo.count(QStringLiteral("tsCFGCOBMIN")), 1);
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("NameCAD")), QStringLiteral("AutoCAD"));
    EXPECT_EQ(arquivo.size(), linhas.size() - 2 + 2 * 17);
}

// Lines that are not what they seem are named at the start, and a setting that falls back is named with the value now
// in force: a line its end cuts inside a character (a value, a key's line, a recent project that would open another
// file), named with the 8-bit letters it may end in where no other line tells the file's text, a second copy of a
// key, a key's line followed by another key written otherwise, settings the file holds blank. A key's line standing
// for a value is a key, whose copy with a value stays in force. In a file with 8-bit lines, a line that would end
// inside a UTF-8 character ends in an accented letter. A file whose CR LF ends were converted again (CR CR LF) keeps
// every value; CR CR with no LF after them is two line ends.
TEST(CatalogoCfg, LinhasQueNaoSaoOQueParecemSaoNomeadas)
{
    ComLocale l(LocaleVirgula());
    const QString b = QFileInfo(ModuleCFGFile::CaminhoCfg()).absolutePath() + QStringLiteral("/b.dts");
    const QByteArray bytesDeB = QFile::encodeName(b);
    const QString em = QStringLiteral("No arquivo de configuração, linha ");
    const QString guarda = QStringLiteral("O arquivo de configuração passa a guardar esses valores de fábrica.");
    const QString fck150 = QStringLiteral("; vale o valor de fábrica, 150.");
    const QString paranaBarra = QFileInfo(ModuleCFGFile::CaminhoCfg()).absolutePath() + QStringLiteral("/Paraná");
    const QByteArray parana8 = QFile::encodeName(paranaBarra).chopped(2) + "\xE1";
    const QString incerto = QStringLiteral(" (nenhuma outra linha do arquivo diz qual)");
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        const char* fck; // shown
        QStringList aviso; // of the settings
        QStringList recentes;
        QString avisoDosRecentes;
        std::optional<QByteArray> depois; // the file after both readings
    };
    const Caso casos[] = {
        {"valor cortado", "tsCFGCONCFCK\r\n300\xC3\r\n", "150",
            {em
                    + "2: fck (tsCFGCONCFCK) [ 300\uFFFD ] tem um caractere cortado no fim ou, se o arquivo for de 8 "
                      "bits, [ "
                      "\u00C3 ] no fim"
                    + incerto + fck150,
                guarda},
            {}, "", "tsCFGCONCFCK\r\n150\r\n"},
        {"linha da chave cortada num arquivo em UTF-8", "tsCFGCONCFCK\xC3\r\n300\r\nNameCAD\r\nJos\xC3\xA9\r\n", "150",
            {em + "1: fck (tsCFGCONCFCK) tem [ tsCFGCONCFCK\uFFFD ] no lugar da chave, com um caractere cortado no fim"
                    + fck150,
                guarda},
            {}, "", "tsCFGCONCFCK\r\n150\r\nNameCAD\r\nJos\xC3\xA9\r\n"},
        {"projeto recente cortado não abre outro arquivo",
            "tsCFGCONCFCK\r\n300\r\nLASTPRJ1\r\n" + bytesDeB + "\xC3\r\n", "300", {}, {},
            em + "4: o projeto recente LASTPRJ1 [ " + b
                + "\uFFFD ] tem um caractere cortado no fim ou, se o arquivo for de 8 bits, [ \u00C3 ] no fim" + incerto
                + "; sai da lista de projetos recentes.",
            "tsCFGCONCFCK\r\n300\r\nLASTPRJ1\r\n\r\nLASTPRJ2\r\n\r\nLASTPRJ3\r\n\r\nLASTPRJ4\r\n\r\n"},
        {"arquivo de 8 bits: o acento no fim é uma letra",
            "tsCFGCONCFCK\r\n300\r\nPathCAD\r\n/obras/Paran\xE1s\r\nLASTPRJ1\r\n" + parana8 + "\r\n", "300", {},
            {paranaBarra}, "", std::nullopt},
        {"valor de fck que é a chave NameCAD",
            "tsCFGCONCFCK\r\nNameCAD\r\ntsCFGCOBMIN\r\n2\r\nNameCAD\r\nAutoCAD 2000\r\n", "150",
            {em + "1: fck (tsCFGCONCFCK) está sem valor" + fck150, guarda,
                em
                    + "3: [ NameCAD ] repete a chave NameCAD; o programa lê a da linha 6, e esta cópia sai do arquivo "
                      "quando a chave for gravada de novo."},
            {}, "", "tsCFGCONCFCK\r\n150\r\nNameCAD\r\ntsCFGCOBMIN\r\n2\r\nNameCAD\r\nAutoCAD 2000\r\n"},
        {"fins CR CR sem LF: uma linha vazia entre eles", "tsCFGCOBMIN\r\n2\r\ntsCFGCONCFCK\r\r300\r\n", "150",
            {em + "4: fck (tsCFGCONCFCK) está sem valor" + fck150, guarda,
                em
                    + "5: [ 300 ] não é uma chave nem o valor de uma chave; o programa não a lê: corrija-a ou "
                      "apague-a."},
            {}, "", "tsCFGCOBMIN\r\n2\r\ntsCFGCONCFCK\r150\r300\r\n"},
        {"fins CR CR LF", "tsCFGCONCFCK\r\r\n300\r\r\nNameCAD\r\r\nAutoCAD\r\r\nLASTPRJ1\r\r\n" + bytesDeB + "\r\r\n",
            "300", {}, {b}, "",
            "tsCFGCONCFCK\r\r\n300\r\r\nNameCAD\r\r\nAutoCAD\r\r\nLASTPRJ1\r\r\n" + bytesDeB + "\r\r\n"},
        {"segundas cópias",
            "tsCFGCONCFCK\r\n200\r\nLASTPRJ1\r\n" + bytesDeB + "\r\ntsCFGCONCFCK\r\n300\r\nLASTPRJ1\r\n/c.dts\r\n",
            "200",
            {em
                    + "5: [ tsCFGCONCFCK ] repete a chave tsCFGCONCFCK; o programa lê a da linha 1, e esta cópia sai "
                      "do "
                      "arquivo com o seu valor, [ 300 ], quando a chave for gravada de novo.",
                em
                    + "7: [ LASTPRJ1 ] repete a chave LASTPRJ1; o programa lê a da linha 3, e esta cópia sai do "
                      "arquivo "
                      "com o seu valor, [ /c.dts ], quando a chave for gravada de novo."},
            {b}, "", std::nullopt},
        {"chave seguida de outra escrita de outro modo", "tsCFGCOBMIN\r\ntscfgconcfck\r\n300\r\n", "150",
            {em + "2: fck (tsCFGCONCFCK) tem [ tscfgconcfck ] no lugar da chave, com a chave escrita de outro modo"
                    + fck150,
                em + "1: Cobertura Mínima (tsCFGCOBMIN) está sem valor; vale o valor de fábrica, 1,5.", guarda},
            {}, "", "tsCFGCOBMIN\r\n1,5\r\ntsCFGCONCFCK\r\n150\r\n"},
        {"linhas em branco entre as chaves e os valores", "tsCFGCONCFCK\n\n300\n", "150",
            {em + "2: fck (tsCFGCONCFCK) está sem valor" + fck150, guarda,
                em
                    + "3: [ 300 ] não é uma chave nem o valor de uma chave; o programa não a lê: corrija-a ou "
                      "apague-a."},
            {}, "", std::nullopt},
        {"só a lista do Asmin", "tsCFGASMINHHM\r\n0\r\n", "150",
            {em
                    + "2: Asmin com h ou hm (tsCFGASMINHHM) [ h ] não vale num arquivo sem nenhuma outra configuração; "
                      "vale "
                      "o valor de fábrica, hm.",
                guarda},
            {}, "", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaBytes(b, "x");
        GravaBytes(paranaBarra, "x");
        GravaBytes(ModuleCFGFile::CaminhoCfg(), c.arquivo);
        Formulario f;
        const TS_Cfg::Carga carga = TS_Cfg::LeCfgFormulario(f);
        EXPECT_EQ(carga.erro.Numero, 0);
        EXPECT_EQ(f.textos.value("tsCFGCONCFCK"), QString::fromLatin1(c.fck));
        EXPECT_EQ(carga.aviso.split(QChar(13), Qt::SkipEmptyParts).join(u'\n').toStdString(),
            c.aviso.join(u'\n').toStdString());
        const ProjetosRecentes::Lista recentes = ProjetosRecentes::Le();
        EXPECT_EQ(recentes.caminhos, c.recentes);
        EXPECT_EQ(recentes.aviso.toStdString(), c.avisoDosRecentes.toStdString());
        if (c.depois) {
            EXPECT_EQ(LeBytes(ModuleCFGFile::CaminhoCfg()).toStdString(), c.depois->toStdString());
        }
    }
}

TEST(CatalogoCfg, SoAListaAsminNaoContaComoArquivoComConfiguracao)
{
    escreve({"NameCAD", "AutoCAD", "tsCFGASMINHHM", "0", "tsCFGESPMULT", "   "});
    EXPECT_FALSE(TS_Cfg::ExisteCfg());
    Formulario f;
    TS_Cfg::LeCfgFormulario(f);
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGASMINHHM")), QStringLiteral("1"));
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("NameCAD")), QStringLiteral("AutoCAD"));
    EXPECT_EQ(linhasDoArquivo().size(), 4 + 2 * 18);
}

TEST(CatalogoCfg, SalvarGravaOQueAsCaixasTemNoFormatoDeCadaUma)
{
    ComLocale l(LocaleVirgula());
    Formulario f;
    TS_Cfg::LeCfgFormulario(f);
    f.textos["tsCFGESPMAXAS"] = QStringLiteral("30,0");
    f.textos["tsCFGESPMINAS"] = QStringLiteral("7,56");
    f.textos["tsCFGCONCFCK"] = QStringLiteral("20"); // below its limit: Save writes it all the same
    f.indices["tsCFGTIPOACO"] = 1;
    EXPECT_EQ(TS_Cfg::GravaCfgFormulario(f).Numero, 0);
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGESPMAXAS")), QStringLiteral("30"));
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGESPMINAS")), QStringLiteral("7,6"));
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGCONCFCK")), QStringLiteral("20"));
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("tsCFGTIPOACO")), QStringLiteral("1"));
    EXPECT_EQ(f.textos.value("tsCFGESPMAXAS"), QStringLiteral("30"));
    EXPECT_EQ(f.textos.value("tsCFGESPMINAS"), QStringLiteral("7,6"));
}

TEST(CatalogoCfg, ParametrosDasListas)
{
    struct Caso {
        int asmin, bitola, aco;
        bool asMinHm, bitolaMm, ca50;
        float fyk;
    };
    const Caso casos[] = {
        {1, 0, 0, true, true, true, 5000}, {0, 1, 1, false, false, false, 6000},
        {-1, -1, -1, true, false, false, 6000}, // nothing chosen
    };
    for (const Caso& c : casos) {
        Formulario f;
        f.indices = {{"tsCFGASMINHHM", c.asmin}, {"tsCFGBITOUNID", c.bitola}, {"tsCFGTIPOACO", c.aco}};
        Module_FUNCOES::AplicaConfiguracao(f);
        EXPECT_EQ(ParametrosCalculo.AsMinHm, c.asMinHm);
        EXPECT_EQ(ParametrosCalculo.BitolaMm, c.bitolaMm);
        EXPECT_EQ(ParametrosCalculo.AcoCA50, c.ca50);
        EXPECT_FLOAT_EQ(ParametrosCalculo.Fyk, c.fyk);
    }
}

} // namespace
