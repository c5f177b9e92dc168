#pragma once
#include "analysis/FolhaMemoria.h"
#include "model/TS_OBJ.h"
#include "outputs/TabelaRelatorio.h"
#include "platform/DiretorioPrograma.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QStringList>

#include <shapefil.h>

// The supplied report table and template of the code, copied from the built program directory
// into the test's; the table's path.
inline QString CopiaRelatorio(const QString& codigo)
{
    const QDir destino(DiretorioPrograma());
    for (const QString& nome : {QStringLiteral("RPT%1.dbf").arg(codigo), QStringLiteral("EST%1.rpt").arg(codigo)}) {
        QFile::remove(destino.filePath(nome));
        QFile::copy(QStringLiteral(DIRETORIO_CONSTRUIDO "/") + nome, destino.filePath(nome));
    }
    return destino.filePath(QStringLiteral("RPT%1.dbf").arg(codigo));
}

// A dBASE table as shapelib reads it: field names in order, every row's bytes by field.
struct TabelaLida {
    QString codigoPagina;
    QStringList campos;
    QList<QMap<QString, QByteArray>> linhas;
};

inline TabelaLida LeComShapelib(const QString& caminho)
{
    TabelaLida t;
    DBFHandle h = DBFOpen(QFile::encodeName(caminho).constData(), "rb");
    if (!h)
        return t;
    t.codigoPagina = QString::fromLatin1(DBFGetCodePage(h));
    for (int i = 0; i < DBFGetFieldCount(h); ++i) {
        char nome[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(h, i, nome, nullptr, nullptr);
        t.campos << QString::fromLatin1(nome);
    }
    for (int r = 0; r < DBFGetRecordCount(h); ++r) {
        QMap<QString, QByteArray> linha;
        for (int i = 0; i < t.campos.size(); ++i)
            linha.insert(t.campos[i], QByteArray(DBFReadStringAttribute(h, r, i)));
        t.linhas << linha;
    }
    DBFClose(h);
    return t;
}

inline QString NomeDoCampo(const char* prefixo, int a, int b)
{
    return QString::fromLatin1(prefixo) + QString::number(a) + QString::number(b);
}

// A calculated sheet of the code: value j of row k reads "k0j,5", area p of row k "k,p", support
// names "Vkj", position numbers "kp", 7 bars of 10 at 15 cm, 345 cm long; quantity captions "k,25".
inline FolhaMemoria FolhaDe(const QString& codigo)
{
    FolhaMemoria f;
    for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k) {
        for (int j = 1; j <= 6; ++j) {
            f.textos[NomeDoCampo("tsRESREAMOMVAL", k, j)] = QString::number(k * 100 + j) + QStringLiteral(",5");
            f.textos[NomeDoCampo("tsRESREAMOMID", k, j)] = QStringLiteral("V%1%2").arg(k).arg(j);
        }
        for (int p = 1; p <= 3; ++p) {
            f.textos[NomeDoCampo("tsRESARMAS", k, p)] = QStringLiteral("%1,%2").arg(k).arg(p);
            f.textos[NomeDoCampo("tsRESARMN", k, p)] = QStringLiteral("%1%2").arg(k).arg(p);
            f.textos[NomeDoCampo("tsRESARMNB", k, p)] = QStringLiteral("7");
            f.textos[NomeDoCampo("tsRESARMFI", k, p)] = QStringLiteral("10");
            f.textos[NomeDoCampo("tsRESARMESP", k, p)] = QStringLiteral("15");
            f.textos[NomeDoCampo("tsRESARMCOMP", k, p)] = QStringLiteral("345");
        }
        for (const char* tipo : {"tsLANCONFE", "tsLANCONCON", "tsLANCONFOR"})
            f.textos[QString::fromLatin1(tipo) + QString::number(k)] = QStringLiteral("%1,25").arg(k);
    }
    return f;
}

// The data of the step windows of a stair.
inline TabelaRelatorio::Dados DadosDeExemplo()
{
    TabelaRelatorio::Dados d;
    d.TIPO = QStringLiteral("Escada em L com 4 (quatro) vigas de apoio");
    d.PROJ = QStringLiteral("Edifício Aurora");
    d.OBS = QStringLiteral("Linha 1\r\nLinha 2");
    d.LVT = QStringLiteral("2,8");
    d.LX = QStringLiteral("1,2");
    d.H = QStringLiteral("10");
    for (int i = 1; i <= 4; ++i)
        d.colunas[i] = {QStringLiteral("3"), QStringLiteral("17,5"), QStringLiteral("28"), QStringLiteral("8"),
            QStringLiteral("1,4"), QStringLiteral("1,96"), QStringLiteral("1,2"), QStringLiteral("15,3"),
            QStringLiteral("35,54")};
    d.CT = QStringLiteral("738,02");
    return d;
}
