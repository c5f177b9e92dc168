#include "model/ResumoDoProjeto.h"

#include "model/TS_Files.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

ResumoDoProjeto& ResumoDoProjeto::operator<<(const QString& texto)
{
    // Each text with its length: no two sequences of texts give the same stream.
    const QByteArray t = texto.toUtf8();
    const quint32 n = qToBigEndian(quint32(t.size()));
    h.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
    h.addData(t);
    return *this;
}

ResumoDoProjeto& ResumoDoProjeto::Linhas(const TS_Files::Tabela& t, const QString& codigo, const QStringList& fora)
{
    QStringList chaves;
    for (const char* c : t.chave)
        chaves << QString::fromLatin1(c);
    // Before any project there is nothing to read, and nothing to ask a database that is not open.
    if (!TS_Files::BancoProjeto.isOpen())
        return *this << QStringLiteral("\1");
    QSqlQuery q(TS_Files::BancoProjeto);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE tsESTCOD = ? ORDER BY %2")
                  .arg(QString::fromLatin1(t.nome), chaves.join(QStringLiteral(", "))));
    q.addBindValue(codigo);
    if (!q.exec())
        return *this << QStringLiteral("\1") + q.lastError().text();
    while (q.next()) {
        QStringList linha;
        bool vazia = true;
        for (int i = 0; i < q.record().count(); ++i) {
            const QString campo = q.record().fieldName(i);
            if (fora.contains(campo))
                continue;
            linha << (q.value(i).isNull() ? QStringLiteral("\1") : q.value(i).toString());
            vazia = vazia && (q.value(i).isNull() || chaves.contains(campo));
        }
        // A row holding nothing beyond its keys, but the fields left out, says nothing: as if it were not there.
        if (!vazia)
            for (const QString& valor : linha)
                *this << valor;
    }
    return *this;
}

QByteArray ResumoDoProjeto::Resultado() const
{
    return h.result();
}
