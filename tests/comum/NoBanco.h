#pragma once
#include <QFile>
#include <QString>

#include <sqlite3.h>

// The statements run on the file through a connection of their own: the engine's answer.
inline int NoBanco(const QString& arquivo, const char* sql)
{
    sqlite3* b = nullptr;
    int r = sqlite3_open(QFile::encodeName(arquivo).constData(), &b);
    if (r == SQLITE_OK)
        r = sqlite3_exec(b, sql, nullptr, nullptr, nullptr);
    sqlite3_close(b);
    return r;
}
