#pragma once
#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/ChamadaRecusada.h"
#include "comum/Ensaio.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A writer whose copy the system syncs before it takes the file's place, and whose folder it syncs after.
struct Escritor {
    const char* nome;
    QString caminho;
    std::function<void()> prepara;
    std::function<QString()> grava;
    // What a refused sync of the bytes is said as: the engine syncs a project's bytes itself, first.
    QString semBytes = MotivosArquivo::Motivo(EIO);
};

// Each writer in a folder whose disk fails the sync of the bytes, then of the folder: the first keeps the file as it
// was and says why; the second is said, the new file in place, and not written again. Nothing is left beside the file
// either way.
inline void ConfereSincronizacao(const QString& pasta, const std::vector<Escritor>& escritores)
{
    const QString dito = QDir(pasta).filePath(QStringLiteral("dito"));
    struct Caso {
        const char* falha;
        long chamada;
        bool novoNoLugar;
        QString dito; // of a refused sync of the folder; one of the bytes is said as the writer says it
    };
    const Caso casos[] = {
        {"nos bytes", SYS_fdatasync, false, {}},
        {"na pasta", SYS_fsync, true,
            QStringLiteral(
                "O arquivo novo já está no lugar do anterior, mas o sistema não confirmou a gravação da pasta "
                "%1 no disco: se o computador desligar antes disso, o arquivo anterior pode voltar. Tente "
                "de novo; se o erro continuar, verifique o disco. ")
                    .arg(pasta)
                + MotivosArquivo::Motivo(EIO)},
    };
    for (const Escritor& e : escritores)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(e.nome) + ", falha " + c.falha);
            e.prepara();
            const QByteArray antes = LeBytes(e.caminho);
            ASSERT_TRUE(ComChamadaRecusada(c.chamada, EIO, [&] {
                int colocados = 0;
                EnsaioDeFuncoes ensaio;
                ensaio.AoColocar([&] { ++colocados; });
                const QString r = e.grava();
                QFile f(dito);
                return f.open(QIODevice::WriteOnly) && f.write((QString::number(colocados) + u' ' + r).toUtf8()) >= 0;
            })) << "o sistema não aceita um filtro de chamadas";
            EXPECT_EQ(LeBytes(dito).toStdString(),
                ((c.novoNoLugar ? QStringLiteral("1 ") + c.dito : QStringLiteral("0 ") + e.semBytes)).toStdString());
            EXPECT_EQ(LeBytes(e.caminho) != antes, c.novoNoLugar);
            EXPECT_EQ(QDir(pasta).entryList({QStringLiteral("*.salvando-Tessarindo-*")}), QStringList());
        }
}
