#include "comum/Arquivos.h"
#include "comum/ChamadaRecusada.h"
#include "model/Gravacao.h"
#include "model/MotivosArquivo.h"
#include "outputs/TabelaRelatorio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

// With no test's hook in the way, every writer has the system sync the copy's bytes before the copy takes the file's
// place, and the folder after: a disk that fails the first keeps the file as it was and says why; one that fails the
// second is said, the new file in place.
TEST(Sincronizacao, OSistemaSincronizaOsBytesEAPasta)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Tessarindo.cfg"));
    const QString tabela = pasta.filePath(QStringLiteral("RPT020.dbf"));
    const QString dito = pasta.filePath(QStringLiteral("dito"));
    const TabelaRelatorio::Linha linha {{QStringLiteral("ASID1"), QStringLiteral("novo")}};
    struct Escritor {
        const char* nome;
        QString caminho;
        std::function<void()> prepara;
        std::function<QString()> grava;
    };
    const Escritor escritores[] = {
        {"um arquivo regravado", arquivo, [&] { GravaBytes(arquivo, "antes"); },
            [&] { return Gravacao::Grava(arquivo, "depois"); }},
        {"a tabela do relatório", tabela,
            [&] {
                QFile::remove(tabela);
                TabelaRelatorio::Cria(tabela, {{QStringLiteral("ASID1"), 10}});
            },
            [&] { return TabelaRelatorio::Grava(tabela, linha).Descricao; }},
    };
    struct Caso {
        const char* falha;
        long chamada;
        bool novoNoLugar;
        QString dito;
    };
    const Caso casos[] = {
        {"nos bytes", SYS_fdatasync, false, MotivosArquivo::Motivo(EIO)},
        {"na pasta", SYS_fsync, true,
            QStringLiteral(
                "O arquivo novo já está no lugar do anterior, mas o sistema não confirmou a gravação da pasta "
                "%1 no disco: se o computador desligar antes disso, o arquivo anterior pode voltar. Tente "
                "de novo; se o erro continuar, verifique o disco. ")
                    .arg(pasta.path())
                + MotivosArquivo::Motivo(EIO)},
    };
    for (const Escritor& e : escritores)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(e.nome) + ", falha " + c.falha);
            e.prepara();
            const QByteArray antes = LeBytes(e.caminho);
            ASSERT_TRUE(ComChamadaRecusada(c.chamada, EIO, [&] {
                QFile f(dito);
                return f.open(QIODevice::WriteOnly) && f.write(e.grava().toUtf8()) >= 0;
            })) << "o sistema não aceita um filtro de chamadas";
            EXPECT_EQ(LeBytes(dito).toStdString(), c.dito.toStdString());
            EXPECT_EQ(LeBytes(e.caminho) != antes, c.novoNoLugar);
            EXPECT_EQ(QDir(pasta.path()).entryList({QStringLiteral("*.salvando-Tessarindo-*")}), QStringList());
        }
}

} // namespace
