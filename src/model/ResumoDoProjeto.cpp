#include "model/ResumoDoProjeto.h"

#include "model/TS_Files.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

#include <vector>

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
    // The same statement at every check: prepared once.
    QSqlQuery q;
    if (!TS_Files::Prepara(q,
            QStringLiteral("SELECT * FROM %1 WHERE tsESTCOD = ? ORDER BY %2")
                .arg(QString::fromLatin1(t.nome), chaves.join(QStringLiteral(", "))))
        || (q.setForwardOnly(true), q.addBindValue(codigo), !q.exec()))
        return *this << QStringLiteral("\1") + q.lastError().text();
    // The columns read once: each row has the same.
    struct Coluna {
        int indice;
        bool chave;
    };
    std::vector<Coluna> colunas;
    const QSqlRecord registro = q.record();
    for (int i = 0; i < registro.count(); ++i)
        if (const QString campo = registro.fieldName(i); !fora.contains(campo))
            colunas.push_back({i, chaves.contains(campo)});
    while (q.next()) {
        QStringList linha;
        bool vazia = true;
        for (const Coluna& c : colunas) {
            const QVariant v = q.value(c.indice);
            linha << (v.isNull() ? QStringLiteral("\1") : v.toString());
            vazia = vazia && (v.isNull() || c.chave);
        }
        // A row holding nothing beyond its keys, but the fields left out, says nothing: as if it were not there.
        if (!vazia)
            for (const QString& valor : linha)
                *this << valor;
    }
    q.finish();
    return *this;
}

QByteArray ResumoDoProjeto::Resultado() const
{
    return h.result();
}
