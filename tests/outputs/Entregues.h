#pragma once
#include "Relatorios.h"
#include "comum/ProjetoNasJanelas.h"
#include "model/TS_OBJ.h"
#include "outputs/ui/JanelaResultados.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// The exchange file's lines of the position: number, count, gauge, spacing and length. The file gives each row
// a slot of three positions; the landing of adjacent flights puts its second position in the third place.
inline QStringList LinhasDaPosicao(const QStringList& arquivo, const QString& codigo, int k, int p)
{
    const int j = codigo.right(2).toInt() >= 50 && k == 2 && p == 2 ? 3 : p;
    return arquivo.mid(39 + ((k - 1) * 3 + (j - 1)) * 5, 5);
}

// The report table's row and the exchange file carry, position by position, the bars the window shows.
inline void ConfereComAJanela(
    const JanelaResultados* r, const QString& codigo, const QString& tabela, const QString& ent)
{
    const QMap<QString, QByteArray> linha = LeComShapelib(tabela).linhas.value(0);
    QFile f(ent);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList arquivo = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    int n = 0;
    for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
        for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p) {
            SCOPED_TRACE(NomeDoCampo("", k, p).toStdString());
            const QString barras = Barras(r, NomeDoCampo("", k, p));
            const QString numero = r->Texto(NomeDoCampo("tsRESARMN", k, p));
            const QString comprimento = r->Texto(NomeDoCampo("tsRESARMCOMP", k, p));
            EXPECT_EQ(QString::fromLatin1(linha.value(QStringLiteral("ASID%1").arg(++n))),
                QStringLiteral("N %1 = %2 - %3").arg(numero, barras, comprimento));
            const QStringList l = LinhasDaPosicao(arquivo, codigo, k, p);
            EXPECT_EQ(QStringLiteral("%1 ø %2 c %3").arg(l.value(1), l.value(2), l.value(3)),
                QString(barras).replace(u',', u'.'));
            EXPECT_EQ(l.value(0), numero);
        }
}
