#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/ui/BotaoImagem.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "outputs/Relatorios.h"
#include "outputs/ui/DadosCAD.h"
#include "outputs/ui/Relatorio.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <functional>
#include <gtest/gtest.h>

namespace {

// A session as the program starts it: no window, an empty stair model, no load chosen, a new project.
void SessaoNova()
{
    FechaPrograma();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ModeloEscada = TModeloEscada();
    TS_OBJ::Carregamentos = TS_OBJ::TCarregamentos();
    Roteiro().respostas.clear();
    Principal()->buttontoolnewClick();
}

QByteArray Conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// What the session shows and writes for the current concept: every box of every window, the report's table
// and text, and the CAD exchange file.
struct Saidas {
    Retrato janelas;
    QByteArray tabela, cad;
    QString campos, relatorio; // the table's row, one field a line; the report's text
};

Saidas Saida()
{
    Saidas s;
    s.janelas = Retrata();
    const QString codigo = ModeloEscada.CodigoConcepcao;
    const QString tabela = CopiaRelatorio(codigo);
    ::Relatorio::DefineApresentacao(
        [&s](const QString&, QTextDocument& documento) { s.relatorio = documento.toPlainText(); });
    ImprimeRelatorio();
    ::Relatorio::DefineApresentacao({});
    s.tabela = Conteudo(tabela);
    for (const auto& linha : LeComShapelib(tabela).linhas)
        for (auto c = linha.begin(); c != linha.end(); ++c)
            s.campos += c.key() + QStringLiteral(" = ") + QString::fromLatin1(c.value()) + QLatin1Char('\n');
    const QString cad = arquivo(QStringLiteral("ts_det.ent"));
    GeraDadosCAD(cad);
    s.cad = Conteudo(cad);
    return s;
}

// The lines that differ between two texts, by number.
std::string LinhasDiferentes(const QString& a, const QString& b)
{
    const QStringList x = a.split(QRegularExpression(QStringLiteral("\\r?\\n")));
    const QStringList y = b.split(QRegularExpression(QStringLiteral("\\r?\\n")));
    std::string d;
    for (qsizetype i = 0; i < qMax(x.size(), y.size()); ++i)
        if (x.value(i) != y.value(i))
            d += std::to_string(i + 1) + ": \"" + x.value(i).toStdString() + "\" -> \"" + y.value(i).toStdString()
                + "\"\n";
    return d;
}

void Calcula000ComRevestimentoDoBanco()
{
    ASSERT_NE(CalculaConcepcao(QStringLiteral("000")), nullptr);
    // The loads window in front, as the engineer reaches its button.
    Janela<MDIMAIN>()->MostraFilha(Janela<ESTCARGAS>());
    EscolheRevestimento(Janela<ESTCARGAS>(), QStringLiteral("GRANITO POLIDO 3 CM COM ARGAMASSA COLANTE"), 160);
    emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
}

// A session that did other work first shows and writes for a project what a fresh session does: nothing of an
// earlier concept or project (a load's description, a stair's steps on a ramp, the flights a concept has and
// the next lacks) stays behind in the windows, the report or the CAD exchange file.
TEST_F(ArquivosDeProjeto, OutraSessaoAntesNaoMudaOQueSeMostraEGrava)
{
    ComLocale l(LocaleVirgula());
    const QString projeto = arquivo(QStringLiteral("l.dts"));
    SessaoNova();
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr);
    SalvaComo(projeto);
    const auto calcula = [](const char* codigo) {
        return [codigo] { ASSERT_NE(CalculaConcepcao(QString::fromLatin1(codigo)), nullptr); };
    };
    const auto abre = [projeto] { Abre(projeto); };
    struct Caso {
        const char* nome;
        std::function<void()> antes, depois;
    };
    const Caso casos[] = {
        {"revestimento do banco no 000, depois o 041", Calcula000ComRevestimentoDoBanco, calcula("041")},
        {"revestimento do banco no 000, Novo sem salvar, depois o 041",
            [] {
                Calcula000ComRevestimentoDoBanco();
                // "Salvar as alterações do projeto?" answered Não.
                Janela<MDIMAIN>()->NEWPRJ->trigger();
            },
            calcula("041")},
        {"escada 041, depois a rampa 150", calcula("041"), calcula("150")},
        {"rampa 120, depois um projeto de dois lances aberto", calcula("120"), abre},
        {"escada 032, depois um projeto de dois lances aberto", calcula("032"), abre},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SessaoNova();
        c.depois();
        const Saidas nova = Saida();
        ASSERT_EQ(nova.cad.count("\r\n"), 99);
        ASSERT_FALSE(nova.relatorio.isEmpty() || nova.campos.isEmpty());
        SessaoNova();
        c.antes();
        c.depois();
        const Saidas depois = Saida();
        EXPECT_EQ(Diferencas(nova.janelas, depois.janelas), "");
        EXPECT_EQ(LinhasDiferentes(nova.relatorio, depois.relatorio), "");
        EXPECT_EQ(LinhasDiferentes(nova.campos, depois.campos), "");
        EXPECT_TRUE(nova.tabela == depois.tabela);
        EXPECT_EQ(LinhasDiferentes(QString::fromLatin1(nova.cad), QString::fromLatin1(depois.cad)), "");
        EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    }
    SessaoNova();
}

// What a session shows and writes for a project before Save, a fresh session shows and writes after Open: a
// description from the loads database longer than the project keeps reads alike in both.
TEST_F(ArquivosDeProjeto, AntesDeSalvarComoDepoisDeAbrir)
{
    ComLocale l(LocaleVirgula());
    SessaoNova();
    Calcula000ComRevestimentoDoBanco();
    const Saidas antes = Saida();
    const QString projeto = arquivo(QStringLiteral("revestimento.dts"));
    SalvaComo(projeto);
    SessaoNova();
    Abre(projeto);
    const Saidas depois = Saida();
    EXPECT_EQ(Diferencas(antes.janelas, depois.janelas), "");
    EXPECT_EQ(LinhasDiferentes(antes.relatorio, depois.relatorio), "");
    EXPECT_EQ(LinhasDiferentes(antes.campos, depois.campos), "");
    EXPECT_EQ(LinhasDiferentes(QString::fromLatin1(antes.cad), QString::fromLatin1(depois.cad)), "");
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
    SessaoNova();
}

} // namespace
