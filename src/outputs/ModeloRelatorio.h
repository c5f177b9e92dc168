#pragma once
#include <QMap>
#include <QString>

// The report template: HTML whose "{{NAME}}" marks take the texts of the report row.
namespace ModeloRelatorio {

// The template with every mark replaced by its text, made safe for HTML, line breaks kept;
// a mark without a text becomes empty.
QString Preenche(const QString& modelo, const QMap<QString, QString>& valores);

} // namespace ModeloRelatorio
