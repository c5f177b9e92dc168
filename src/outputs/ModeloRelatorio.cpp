#include "outputs/ModeloRelatorio.h"

#include <QRegularExpression>

namespace ModeloRelatorio {

QString Preenche(const QString& modelo, const QMap<QString, QString>& valores)
{
    static const QRegularExpression marca(QStringLiteral("\\{\\{([A-Za-z0-9]+)\\}\\}"));
    QString html;
    qsizetype fim = 0;
    for (const QRegularExpressionMatch& m : marca.globalMatch(modelo)) {
        html += modelo.mid(fim, m.capturedStart() - fim);
        QString texto = valores.value(m.captured(1)).toHtmlEscaped();
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"))
            .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        html += texto;
        fim = m.capturedEnd();
    }
    return html + modelo.mid(fim);
}

} // namespace ModeloRelatorio
