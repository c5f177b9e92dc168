#include "arquivos/ArquivoDestino.h"
#include "arquivos/BancoDeTrabalho.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/Gravacao.h"
#include "arquivos/Substituicao.h"
#include "comum/Arquivos.h"
#include "comum/Bancos.h"
#include "comum/Ensaio.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The variables that make this binary, started again, another copy of the program: New at the path it holds; and,
// given, the copy goes on running, its database held, until its input closes.
const char* const SegundaCopia = "TESSARINDO_SEGUNDA_COPIA";
const char* const Espera = "TESSARINDO_SEGUNDA_COPIA_ESPERA";
const QString Feito = QStringLiteral("feito: ");
const QString Falhou = QStringLiteral("falhou: ");

BancoDeTrabalho::Criado novo(const QString& caminho)
{
    return BancoDeTrabalho::Cria(
        caminho, {QStringLiteral("CREATE TABLE tsEST (tsESTCOD INTEGER)")}, [&](const QSqlError& e) {
            return ResultadoArquivo {7, e.text(), caminho};
        });
}

// Another copy, a process of its own: started, and what its New said read once it said it.
class Copia {
public:
    explicit Copia(const QString& caminho, bool espera = false)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QLatin1String(SegundaCopia), caminho);
        if (espera)
            ambiente.insert(QLatin1String(Espera), QStringLiteral("1"));
        processo.setProcessEnvironment(ambiente);
        processo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SegundaCopia.Novo")});
    }
    ~Copia()
    {
        processo.closeWriteChannel();
        processo.waitForFinished(60000);
    }
    bool Rodando() { return !processo.waitForFinished(5); }
    // The file its New made; what it said else.
    QString Arquivo()
    {
        const QString dito = Disse();
        return dito.startsWith(Feito) ? dito.mid(Feito.size()) : dito;
    }
    // The line its New said, once it said it; all it said, when it ended without.
    QString Disse()
    {
        for (QDeadlineTimer prazo(60000);;) {
            const bool acabou = processo.state() == QProcess::NotRunning;
            saida += QString::fromLocal8Bit(processo.readAll());
            const QStringList linhas = saida.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
                if (linhas[i].startsWith(Feito) || linhas[i].startsWith(Falhou))
                    return linhas[i];
            if (acabou || prazo.hasExpired())
                return saida;
            processo.waitForReadyRead(100);
        }
    }

private:
    QProcess processo;
    QString saida;
};

// Another copy's part: its New, said on its output; then it runs on until told to end, if told so, and ends, leaving
// its database behind.
TEST(SegundaCopia, Novo)
{
    if (qEnvironmentVariableIsEmpty(SegundaCopia))
        GTEST_SKIP() << "só como outra cópia";
    const BancoDeTrabalho::Criado c = novo(qEnvironmentVariable(SegundaCopia));
    std::printf("%s%s\n", qPrintable(c.resultado.Numero == 0 ? Feito : Falhou),
        qPrintable(c.resultado.Numero == 0 ? c.resultado.Arquivo : c.resultado.Descricao));
    std::fflush(stdout);
    if (!qEnvironmentVariableIsEmpty(Espera))
        while (std::getchar() != EOF) { }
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
// New makes is at the first name no running copy holds. A project saved at one of the names, and a copy of a working
// database's bytes at another, stay as they were.
TEST_F(CopiasNaPasta, DeixadoPorCopiaQueAcabouVaiNoProximoNovo)
{
    ASSERT_EQ(novo(caminho).resultado.Numero, 0);
    ASSERT_EQ(Copia(caminho).Arquivo().toStdString(), arquivo("new-2.dts").toStdString());
    QFile diario(arquivo("new-2.dts-journal"));
    ASSERT_TRUE(diario.open(QIODevice::WriteOnly));
    diario.close();
    ASSERT_TRUE(QFile::copy(arquivo("new-2.dts"), arquivo("new-3.dts")));
    ASSERT_TRUE(Executa(arquivo("new-5.dts"), "CREATE TABLE tsEST (tsESTCOD TEXT); INSERT INTO tsEST VALUES ('020')"));
    ASSERT_EQ(chmod(QFile::encodeName(arquivo("new-5.dts")).constData(), 0600), 0);
    const QByteArray copiado = LeBytes(arquivo("new-3.dts")), projeto = LeBytes(arquivo("new-5.dts"));
    EXPECT_EQ(nomes(),
        (QStringList {QStringLiteral("new-2.dts"), QStringLiteral("new-2.dts-journal"), QStringLiteral("new-3.dts"),
            QStringLiteral("new-5.dts"), QStringLiteral("new.dts")}));

    const BancoDeTrabalho::Criado c = novo(caminho);
    EXPECT_EQ(c.resultado.Numero, 0);
    EXPECT_EQ(c.resultado.Arquivo.toStdString(), caminho.toStdString());
    EXPECT_EQ(nomes().join(QLatin1Char(' ')).toStdString(), "new-3.dts new-5.dts new.dts");
    EXPECT_TRUE(LeBytes(arquivo("new-3.dts")) == copiado);
    EXPECT_TRUE(LeBytes(arquivo("new-5.dts")) == projeto);
}

// Two other copies at work hold the first two names: this copy's New makes the third, and leaves theirs.
TEST_F(CopiasNaPasta, NomesQueOutrasCopiasUsamSaoPassados)
{
    Copia a(caminho, true);
    ASSERT_EQ(a.Arquivo().toStdString(), caminho.toStdString());
    Copia b(caminho, true);
    ASSERT_EQ(b.Arquivo().toStdString(), arquivo("new-2.dts").toStdString());
    const QByteArray deA = LeBytes(caminho), deB = LeBytes(arquivo("new-2.dts"));
    const BancoDeTrabalho::Criado c = novo(caminho);
    EXPECT_EQ(c.resultado.Numero, 0);
    EXPECT_EQ(c.resultado.Arquivo.toStdString(), arquivo("new-3.dts").toStdString());
    EXPECT_EQ(nomes().join(QLatin1Char(' ')).toStdString(), "new-2.dts new-3.dts new.dts");
    EXPECT_TRUE(LeBytes(caminho) == deA);
    EXPECT_TRUE(LeBytes(arquivo("new-2.dts")) == deB);
}

// Two copies reach for one free name at once: the other copy takes it as this one's database, made, is about to; this
// one moves on to the next name, as from a name another copy holds, and the other's stays.
TEST_F(CopiasNaPasta, QuemPerdeONomeTomaOSeguinte)
{
    std::optional<Copia> outra;
    QString disse;
    QByteArray feito;
    {
        EnsaioDeFuncoes ensaio;
        ensaio.AoColocar([&] {
            if (outra)
                return;
            outra.emplace(caminho, true);
            disse = outra->Disse();
            feito = LeBytes(caminho);
        });
        const BancoDeTrabalho::Criado c = novo(caminho);
        EXPECT_EQ(c.resultado.Numero, 0) << c.resultado.Descricao.toStdString();
        EXPECT_EQ(c.resultado.Arquivo.toStdString(), arquivo("new-2.dts").toStdString());
    }
    EXPECT_EQ(disse.toStdString(), (Feito + caminho).toStdString());
    EXPECT_EQ(nomes().join(QLatin1Char(' ')).toStdString(), "new-2.dts new.dts");
    EXPECT_TRUE(LeBytes(caminho) == feito);
}

// Seventy copies started together: as many as there are names get a database each, every other one says that all are
// in use.
TEST_F(CopiasNaPasta, SetentaCopiasJuntas)
{
    std::vector<std::unique_ptr<Copia>> copias;
    for (int i = 0; i < 70; ++i)
        copias.push_back(std::make_unique<Copia>(caminho, true));
    QStringList feitos, falhas;
    for (const std::unique_ptr<Copia>& c : copias) {
        const QString dito = c->Disse();
        (dito.startsWith(Feito) ? feitos : falhas) << dito;
    }
    feitos.removeDuplicates();
    EXPECT_EQ(feitos.size(), 64);
    EXPECT_EQ(falhas.size(), 6);
    falhas.removeDuplicates();
    EXPECT_EQ(falhas.join(QLatin1Char('\n')).toStdString(),
        (Falhou + QStringLiteral("Outras cópias do Tessarindo usam todos os bancos de dados de trabalho de ")
            + pasta.path() + QStringLiteral("."))
            .toStdString());
    EXPECT_EQ(nomes().size(), 64);
}

// The variables that make this binary, started again, one of many copies writing one file at once: the file, how it
// writes it (Grava, or a copy put in place as Save puts its own), and the file whose appearance starts them all.
const char* const Escritora = "TESSARINDO_ESCRITORA";
const char* const ComoEscreve = "TESSARINDO_COMO_ESCREVE";
const char* const Largada = "TESSARINDO_LARGADA";
constexpr int Escritas = 12;

// One copy's part: once all are started, it writes the file again and again, each time bytes of its own, and says
// each write: what it wrote, or why not. Each exchange of two files takes a while, as on a slow disk, so that copies
// meet there.
TEST(EscritoraDeCopia, Escreve)
{
    if (qEnvironmentVariableIsEmpty(Escritora))
        GTEST_SKIP() << "só como uma das cópias";
    const QString caminho = qEnvironmentVariable(Escritora);
    const bool comoSalvar = qEnvironmentVariable(ComoEscreve) == QLatin1String("salvar");
    EnsaioDeFuncoes lento;
    lento.AoSincronizar([](int) { return 0; });
    lento.AoRenomear([](int p, const char* de, int pp, const char* para, unsigned flags) {
        const int r = renameat2(p, de, pp, para, flags);
        const int erro = errno;
        QThread::usleep(500);
        errno = erro;
        return r;
    });
    for (QDeadlineTimer prazo(60000); !QFileInfo::exists(qEnvironmentVariable(Largada)) && !prazo.hasExpired();)
        QThread::usleep(200);
    for (int i = 1; i <= Escritas; ++i) {
        const QByteArray linha = QByteArray::number(getpid()) + ' ' + QByteArray::number(i) + '\n';
        QByteArray bytes = linha;
        QString erro;
        if (comoSalvar) {
            // What the file found holds, and a line more.
            ArquivoDestino::Destino destino(caminho);
            QByteArray achado;
            erro = destino.Le(achado);
            Substituicao::Substituto copia(destino);
            if (erro.isEmpty())
                erro = copia.Escreve(achado + linha);
            if (erro.isEmpty())
                erro = copia.ColocaNoLugar();
        } else
            erro = Gravacao::Grava(caminho, bytes);
        std::printf("%s%s\n", qPrintable(erro.isEmpty() ? Feito : Falhou),
            erro.isEmpty() ? linha.trimmed().constData() : qPrintable(erro));
    }
    std::fflush(stdout);
}

// Copies writing one file at once, each started with the file given and how it writes it: what each said of its writes,
// once all ended.
QStringList escrevemJuntas(const QString& arquivo, const char* como, int copias)
{
    const QTemporaryDir sinal;
    const QString largada = sinal.filePath(QStringLiteral("vai"));
    std::vector<std::unique_ptr<QProcess>> processos;
    for (int i = 0; i < copias; ++i) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QLatin1String(Escritora), arquivo);
        ambiente.insert(QLatin1String(ComoEscreve), QLatin1String(como));
        ambiente.insert(QLatin1String(Largada), largada);
        auto& p = processos.emplace_back(std::make_unique<QProcess>());
        p->setProcessEnvironment(ambiente);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EscritoraDeCopia.Escreve")});
        EXPECT_TRUE(p->waitForStarted());
    }
    // Started, the binaries take a moment to reach their part.
    QThread::msleep(300);
    GravaBytes(largada, "");
    QStringList ditos;
    for (auto& p : processos) {
        EXPECT_TRUE(p->waitForFinished(60000));
        for (const QString& linha : QString::fromLocal8Bit(p->readAllStandardOutput()).split(u'\n'))
            if (linha.startsWith(Feito) || linha.startsWith(Falhou))
                ditos << linha;
    }
    EXPECT_EQ(ditos.size(), copias * Escritas);
    return ditos;
}

// Copies of the program rewriting one file of the program's at once each have their turn: every write is written, and
// the file holds what one of them wrote, with nothing left beside it.
TEST_F(CopiasNaPasta, CopiasGravandoUmArquivoJuntasGravamCadaUmaNaSuaVez)
{
    const QString ent = arquivo("ts_det.ent");
    GravaBytes(ent, "antes");
    const QStringList ditos = escrevemJuntas(ent, "gravar", 4);
    EXPECT_EQ(ditos.filter(Falhou).join(u'\n').toStdString(), "");
    EXPECT_TRUE(ditos.contains(Feito + QString::fromLatin1(LeBytes(ent).trimmed())));
    EXPECT_EQ(nomes(), QStringList {QStringLiteral("ts_det.ent")});
}

// Copies of the program each putting its own file in place of the one they found, as Save does, at once: they take
// turns at the exchange, so that none puts back, or puts away, a file another copy put in place. A write said to be
// done is never lost: the file holds the last one done, and nothing is left beside it.
TEST_F(CopiasNaPasta, CopiasPondoSeuArquivoNoLugarJuntasNaoPerdemUmaFeita)
{
    const QString obra = arquivo("obra.dts");
    GravaBytes(obra, "");
    const QStringList ditos = escrevemJuntas(obra, "salvar", 3);
    QStringList feitas;
    for (const QString& dito : ditos.filter(Feito))
        feitas << dito.mid(Feito.size());
    EXPECT_FALSE(feitas.isEmpty());
    QStringList noArquivo = QString::fromLatin1(LeBytes(obra)).split(u'\n', Qt::SkipEmptyParts);
    noArquivo.sort();
    feitas.sort();
    EXPECT_EQ(noArquivo.join(u' ').toStdString(), feitas.join(u' ').toStdString()) << ditos.join(u'\n').toStdString();
    EXPECT_EQ(nomes(), QStringList {QStringLiteral("obra.dts")});
}

} // namespace
