#include "model/SomaProjeto.h"

#include "arquivos/ConexaoLimitada.h"
#include "model/TS_Files.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QtEndian>

namespace SomaProjeto {

const char* const Formato = "Tessarindo projeto 1";

QByteArray Soma(const QSqlDatabase& banco, bool comBitolas)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Each piece with its kind and length: no two contents give the same stream.
    auto acrescenta = [&h](char tipo, const QByteArray& dado) {
        const quint32 n = qToBigEndian(quint32(dado.size()));
        h.addData(QByteArrayView(&tipo, 1));
        h.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
        h.addData(dado);
    };
    acrescenta('F', Formato);
    for (const TS_Files::Tabela& t : TS_Files::Esquema()) {
        const QStringList extras
            = comBitolas && qstrcmp(t.nome, "tsARM") == 0 ? QStringList {QStringLiteral("tsARMFI")} : QStringList();
        QStringList chave;
        for (const char* c : t.chave)
            chave << QString::fromLatin1(c);
        const QString campos = TS_Files::ListaDeCampos(t, extras);
        acrescenta('T', campos.toUtf8());
        QSqlQuery q(banco);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                        .arg(campos, QString::fromLatin1(t.nome), chave.join(QStringLiteral(", ")))))
            return {};
        const int n = q.record().count();
        while (q.next())
            for (int i = 0; i < n; ++i) {
                const QVariant v = q.value(i);
                switch (v.isNull() ? QMetaType::UnknownType : v.metaType().id()) {
                case QMetaType::UnknownType:
                    acrescenta('N', {});
                    break;
                case QMetaType::LongLong:
                case QMetaType::Int:
                    acrescenta('I', QByteArray::number(v.toLongLong()));
                    break;
                case QMetaType::Double:
                    acrescenta('R', QByteArray::number(v.toDouble(), 'g', 17));
                    break;
                case QMetaType::QString:
                    acrescenta('S', v.toString().toUtf8());
                    break;
                default:
                    acrescenta('B', v.toByteArray());
                }
            }
        if (q.lastError().isValid())
            return {};
    }
    return h.result().toHex();
}

QString Confere(const QSqlDatabase& banco, bool comSoma, bool comBitolas)
{
    if (!comSoma)
        return {};
    const QString alterado = QStringLiteral("O arquivo do projeto foi alterado fora do Tessarindo ou está danificado.");
    QSqlQuery q(banco);
    if (!q.exec(QStringLiteral("SELECT tsSOMAFORMATO, tsSOMAVALOR FROM tsSOMA LIMIT 2")))
        return alterado;
    const bool uma = q.next();
    const QString formato = q.value(0).toString(), valor = q.value(1).toString();
    if (!uma || q.next() || formato != QLatin1String(Formato) || valor.toLatin1() != Soma(banco, comBitolas))
        return alterado;
    return {};
}

bool Guarda(QSqlQuery& q, const QSqlDatabase& banco)
{
    if (!ConexaoLimitada::Executa(
            q, "CREATE TABLE tsSOMA (tsSOMAFORMATO TEXT NOT NULL, tsSOMAVALOR TEXT NOT NULL)", {}))
        return false;
    const QByteArray valor = Soma(banco, true);
    return !valor.isEmpty()
        && ConexaoLimitada::Executa(
            q, "INSERT INTO tsSOMA VALUES (?, ?)", {QString::fromLatin1(Formato), QString::fromLatin1(valor)});
}

} // namespace SomaProjeto
