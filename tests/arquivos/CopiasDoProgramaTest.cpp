#include "arquivos/BancoDeTrabalho.h"
#include "arquivos/ConexaoLimitada.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The variable that makes this binary, started again, the second copy of the program: New at the path it holds.
const char* const SegundaCopia = "TESSARINDO_SEGUNDA_COPIA";
const QString Feito = QStringLiteral("feito: ");

BancoDeTrabalho::Criado novo(const QString& caminho)
{
    return BancoDeTrabalho::Cria(
        caminho, {QStringLiteral("CREATE TABLE tsEST (tsESTCOD INTEGER)")}, [&](const QSqlError& e) {
            return ResultadoArquivo {7, e.text(), caminho};
        });
}

// The second copy, a process of its own: started, and its New's file read when it ended.
class Copia {
public:
    explicit Copia(const QString& caminho)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QLatin1String(SegundaCopia), caminho);
        processo.setProcessEnvironment(ambiente);
        processo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SegundaCopia.Novo")});
    }
    bool Rodando() { return !processo.waitForFinished(5); }
    // The file its New made, once it ended; why not, else.
    QString Arquivo()
    {
        processo.waitForFinished(60000);
        const QString saida = QString::fromLocal8Bit(processo.readAllStandardOutput());
        const qsizetype i = saida.indexOf(Feito);
        return i < 0 ? saida : saida.mid(i + Feito.size()).section(QLatin1Char('\n'), 0, 0);
    }

private:
    QProcess processo;
};

// The second copy's part: its New, said on its output, and then it ends, leaving its database behind.
TEST(SegundaCopia, Novo)
{
    if (qEnvironmentVariableIsEmpty(SegundaCopia))
        GTEST_SKIP() << "só como a segunda cópia";
    const BancoDeTrabalho::Criado c = novo(qEnvironmentVariable(SegundaCopia));
    ASSERT_EQ(c.resultado.Numero, 0) << c.resultado.Descricao.toStdString();
    std::printf("%s%s\n", qPrintable(Feito), qPrintable(c.resultado.Arquivo));
    std::fflush(stdout);
}

class CopiasNaPasta : public testing::Test {
protected:
    QString arquivo(const char* nome) const { return pasta.filePath(QLatin1String(nome)); }
    QStringList nomes() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir pasta;
    const QString caminho = arquivo("new.dts");
};

// A copy's New while another copy works in its database makes one of its own beside it: the first copy stores every
// value it is given, before, during and after, and its file keeps them all.
TEST_F(CopiasNaPasta, NovoDeOutraCopiaNaoTocaOBancoEmUso)
{
    ASSERT_EQ(novo(caminho).resultado.Numero, 0);
    int guardados = 0;
    QStringList recusas;
    {
        const ConexaoLimitada::Conexao a("CopiaA", caminho, QString());
        ASSERT_TRUE(a.Banco().isOpen()) << a.Erro().text().toStdString();
        QSqlQuery q(a.Banco());
        const auto guarda = [&] {
            q.prepare(QStringLiteral("INSERT INTO tsEST (tsESTCOD) VALUES (?)"));
            q.addBindValue(guardados + 1);
            if (q.exec())
                ++guardados;
            else
                recusas << q.lastError().text();
        };
        guarda();
        Copia b(caminho);
        while (b.Rodando())
            guarda();
        EXPECT_EQ(b.Arquivo().toStdString(), arquivo("new-2.dts").toStdString());
        for (int i = 0; i < 10; ++i)
            guarda();
    }
    EXPECT_EQ(recusas.join(QLatin1Char('\n')).toStdString(), "");
    const ConexaoLimitada::Conexao lida("CopiaALida", caminho, QStringLiteral("QSQLITE_OPEN_READONLY"));
    QSqlQuery q(lida.Banco());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*), SUM(tsESTCOD) FROM tsEST")) && q.next());
    EXPECT_GT(guardados, 10);
    EXPECT_EQ(q.value(0).toInt(), guardados);
    EXPECT_EQ(q.value(1).toLongLong(), qint64(guardados) * (guardados + 1) / 2);
}

// A database a copy that ended left goes at the next New of any copy, with what its engine left beside it; the one
// New makes is at the first name no running copy holds.
TEST_F(CopiasNaPasta, DeixadoPorCopiaQueAcabouVaiNoProximoNovo)
{
    ASSERT_EQ(novo(caminho).resultado.Numero, 0);
    ASSERT_EQ(Copia(caminho).Arquivo().toStdString(), arquivo("new-2.dts").toStdString());
    QFile diario(arquivo("new-2.dts-journal"));
    ASSERT_TRUE(diario.open(QIODevice::WriteOnly));
    diario.close();
    EXPECT_EQ(nomes(),
        (QStringList {QStringLiteral("new-2.dts"), QStringLiteral("new-2.dts-journal"), QStringLiteral("new.dts")}));

    const BancoDeTrabalho::Criado c = novo(caminho);
    EXPECT_EQ(c.resultado.Numero, 0);
    EXPECT_EQ(c.resultado.Arquivo.toStdString(), caminho.toStdString());
    EXPECT_EQ(nomes().join(QLatin1Char(' ')).toStdString(), "new.dts");
}

} // namespace
