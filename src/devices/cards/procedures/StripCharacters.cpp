#include "devices/cards/procedures/StripCharacters.h"

#include <QHash>
#include <QRegularExpression>
#include <mutex>
#include <sqlite3.h>

namespace vendrix {

namespace {

QString ArgText(sqlite3_value* AValue)
{
    const unsigned char* text = sqlite3_value_text(AValue);
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

QString Strip(const QString& AText, const QString& AClass)
{
    static std::mutex guard;
    static QHash<QString, QRegularExpression> classes;
    QRegularExpression expression;
    {
        const std::lock_guard lock(guard);
        auto found = classes.constFind(AClass);
        if (found == classes.constEnd())
            found = classes.insert(AClass, QRegularExpression(QLatin1Char('[') + AClass + QLatin1Char(']')));
        expression = *found;
    }
    if (!expression.isValid())
        return AText;
    return QString(AText).remove(expression);
}

void StripCharactersSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    if (sqlite3_value_type(AArgv[0]) == SQLITE_NULL) {
        sqlite3_result_null(AContext);
        return;
    }
    const QByteArray stripped = Strip(ArgText(AArgv[0]), ArgText(AArgv[1])).toUtf8();
    sqlite3_result_text(AContext, stripped.constData(), int(stripped.size()), SQLITE_TRANSIENT);
}

} // namespace

TSqlFunction StripCharactersFunction()
{
    return {QStringLiteral("StripCharacters"), 2, &StripCharactersSQLite,
            QStringLiteral("/*StripCharacters.Create*/CREATE OR REPLACE FUNCTION StripCharacters(AText TEXT,"
                           " AClass TEXT) RETURNS TEXT LANGUAGE sql IMMUTABLE AS $body$"
                           " SELECT regexp_replace(AText, '[' || AClass || ']', '', 'g') $body$")};
}

} // namespace vendrix
