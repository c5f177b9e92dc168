#include "model/TextoGuardado.h"

#include <algorithm>

namespace TextoGuardado {
namespace {

bool controle(QChar c, bool linhas)
{
    return c.category() == QChar::Other_Control && c != u'\t' && !(linhas && (c == u'\r' || c == u'\n'));
}

} // namespace

bool ComControle(const QString& texto, bool linhas)
{
    return std::any_of(texto.begin(), texto.end(), [linhas](QChar c) { return controle(c, linhas); });
}

QString SemControle(const QString& texto, bool linhas)
{
    QString r = texto;
    r.removeIf([linhas](QChar c) { return controle(c, linhas); });
    return r;
}

} // namespace TextoGuardado
