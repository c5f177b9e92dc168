#include "model/TS_OBJ.h"

#include <QStringList>

namespace TS_OBJ {

bool DefineGeometria = false;

namespace {
QString esquema(const QString& codigo)
{
    return codigo.right(2);
}

bool em(const QString& esquema, std::initializer_list<const char*> lista)
{
    for (const char* e : lista)
        if (esquema == QLatin1String(e))
            return true;
    return false;
}
} // namespace

qint16 NumeroLances(const QString& codigo)
{
    bool ok = false;
    const int n = esquema(codigo).toInt(&ok);
    if (!ok)
        return 0;
    if (n >= 0 && n <= 19)
        return 1;
    if (n == 20 || n == 21)
        return 2;
    if ((n >= 30 && n <= 39) || (n >= 50 && n <= 52))
        return 3;
    if (n == 40 || n == 41)
        return 4;
    return 0;
}

qint16 NumeroValoresReaMom(const QString& codigo, qint16 linha)
{
    const QString e = esquema(codigo);
    if (em(e, {"00", "01", "03", "11", "13"}))
        return 3;
    if ((e == QLatin1String("32") && linha == 2) || (e == QLatin1String("41") && linha == 3)
        || (em(e, {"50", "51"}) && linha == 2) || (e == QLatin1String("52") && (linha == 1 || linha == 3)))
        return 3;
    if (em(e, {"02", "12"}))
        return 6;
    return 4;
}

qint16 NumeroIdsReaMom(const QString& codigo, qint16 linha)
{
    const QString e = esquema(codigo);
    if (em(e, {"02", "12"}))
        return 4;
    if ((e == QLatin1String("32") && linha == 2) || (e == QLatin1String("41") && linha == 3)
        || (e == QLatin1String("51") && linha == 2) || (e == QLatin1String("52") && (linha == 1 || linha == 3)))
        return 1;
    return 2;
}

qint16 NumeroPosicoesArmadura(const QString& codigo, qint16 linha)
{
    return em(esquema(codigo), {"50", "51", "52"}) && linha == 2 ? 2 : 3;
}

QString NomeFormResultados(const QString& codigo)
{
    static const QStringList esquemas
        = {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "30", "31", "32", "40", "41", "50", "51", "52"};
    const QString e = esquema(codigo);
    return esquemas.contains(e) ? QStringLiteral("ESTx") + e : QString();
}

} // namespace TS_OBJ
