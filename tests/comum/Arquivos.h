#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

// A file's bytes; "<ausente>" when it cannot be read.
inline QByteArray LeBytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The file made of exactly these bytes.
inline void GravaBytes(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(conteudo), conteudo.size());
}

// The record a change over several databases appends to each of its journals, naming another file: the page of
// the locks, which the engine does not read back, the name, its length and the sum of its bytes (big-endian), and the
// journal's mark.
inline QByteArray RegistroDeVariosBancos(const QString& nomeado)
{
    const QByteArray nome = QFile::encodeName(nomeado);
    quint32 soma = 0;
    for (const char c : nome)
        soma += quint32(c);
    QByteArray r(4, 0);
    qToBigEndian<quint32>(0x40000000 / 4096 + 1, r.data());
    r += nome + QByteArray(8, 0) + QByteArray::fromHex("d9d505f920a163d7");
    qToBigEndian<quint32>(quint32(nome.size()), r.data() + 4 + nome.size());
    qToBigEndian<quint32>(soma, r.data() + 8 + nome.size());
    return r;
}

// A journal left in the middle of a change over several databases: a header the engine takes for a change to undo, and
// the record naming another file.
inline QByteArray DiarioDeVariosBancos(const QString& nomeado)
{
    return QByteArray::fromHex("d9d505f920a163d7").leftJustified(512, 0) + RegistroDeVariosBancos(nomeado);
}
