#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "shell/ui/Projetos.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The variables that make this binary, started again, the second copy of the program: the program folder it runs
// from, and the file it saves its project in.
const char* const PastaDoPrograma = "TESSARINDO_SEGUNDA_COPIA_PASTA";
const char* const ProjetoDaSegunda = "TESSARINDO_SEGUNDA_COPIA_PROJETO";
const QString Feito = QStringLiteral("feito");

// The engineer's work in a copy: the title, and support names typed in the results of a calculated L stair.
void Trabalha(const QString& titulo, const QStringList& apoios)
{
    ESTLEGENDA* l = Janela<ESTLEGENDA>();
    l->tsESTPROJ->setText(titulo);
    l->Command1_Click();
    JanelaResultados* r = FormResultadosCarregada(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    const char* const caixas[] = {"tsRESREAMOMID11", "tsRESREAMOMID12"};
    for (int i = 0; i < apoios.size(); ++i)
        Digita(r->findChild<QLineEdit*>(QLatin1String(caixas[i])), apoios[i]);
}

// The second copy's part: started from the first copy's program folder, New, a calculation, its own work and a Save;
// then it ends, as the program does, with no box shown.
TEST(SegundaCopiaDoPrograma, NovoCalculaESalva)
{
    if (qEnvironmentVariableIsEmpty(PastaDoPrograma))
        GTEST_SKIP() << "só como a segunda cópia";
    DefineDiretorioPrograma(qEnvironmentVariable(PastaDoPrograma));
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr) << Criticas().join(u'\n').toStdString();
    Trabalha(QStringLiteral("Obra B"), {QStringLiteral("VB1")});
    ASSERT_TRUE(Projetos::SalvaEm(qEnvironmentVariable(ProjetoDaSegunda)));
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    std::printf("%s\n", qPrintable(Feito));
    std::fflush(stdout);
}

// Two copies of the program from one program folder: while the first works on its project, the second does New,
// calculates and saves its own. The first goes on storing every value, with no box, and saves its project whole; each
// file holds its own copy's work.
TEST(DuasCopias, CadaUmaGuardaESalvaOProprioProjeto)
{
    const QTemporaryDir obras;
    const QString a = obras.filePath(QStringLiteral("a.dts")), b = obras.filePath(QStringLiteral("b.dts"));
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr) << Criticas().join(u'\n').toStdString();
    Trabalha(QStringLiteral("Obra A"), {QStringLiteral("VA1")});

    QProcess segunda;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QLatin1String(PastaDoPrograma), DiretorioPrograma());
    ambiente.insert(QLatin1String(ProjetoDaSegunda), b);
    segunda.setProcessEnvironment(ambiente);
    segunda.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=SegundaCopiaDoPrograma.NovoCalculaESalva")});
    ASSERT_TRUE(segunda.waitForFinished(120000));
    const QString saida = QString::fromLocal8Bit(segunda.readAllStandardOutput());
    ASSERT_EQ(segunda.exitCode(), 0) << saida.toStdString();
    ASSERT_TRUE(saida.contains(Feito + u'\n')) << saida.toStdString();

    Trabalha(QStringLiteral("Obra A"), {QStringLiteral("VA1"), QStringLiteral("VA2")});
    EXPECT_TRUE(Projetos::SalvaEm(a));
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();

    const QString deA = Guardado(a), deB = Guardado(b);
    for (const char* linha : {"tsESTPROJ = Obra A", "apoio 11 = VA1", "apoio 12 = VA2"})
        EXPECT_TRUE(deA.contains(QLatin1String(linha))) << deA.toStdString();
    for (const char* linha : {"tsESTPROJ = Obra B", "apoio 11 = VB1"})
        EXPECT_TRUE(deB.contains(QLatin1String(linha))) << deB.toStdString();
    EXPECT_FALSE(deB.contains(QStringLiteral("VA"))) << deB.toStdString();
    EXPECT_TRUE(deA.startsWith(u'\n') && deB.startsWith(u'\n'));
}

} // namespace
