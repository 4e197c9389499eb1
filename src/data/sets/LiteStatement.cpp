#include "data/sets/LiteStatement.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlResult>
#include <QTime>
#include <QUuid>
#include <sqlite3.h>

namespace vendrix {

namespace {

// A value the driver binds as NULL: a null variant, and the null or invalid
// values of the types it looks into.
bool BoundAsNull(const QVariant& AValue)
{
    if (AValue.isNull())
        return true;
    switch (AValue.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(AValue.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(AValue.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime*>(AValue.constData())->isValid();
    case QMetaType::QDate:
        return static_cast<const QDate*>(AValue.constData())->isNull();
    case QMetaType::QTime:
        return !static_cast<const QTime*>(AValue.constData())->isValid();
    case QMetaType::QUuid:
        return static_cast<const QUuid*>(AValue.constData())->isNull();
    default:
        return false;
    }
}

int BindText(sqlite3_stmt* AStatement, int AIndex, const QString& AText)
{
    return sqlite3_bind_text16(AStatement, AIndex, AText.utf16(), static_cast<int>(AText.size() * sizeof(QChar)),
                               SQLITE_TRANSIENT);
}

} // namespace

sqlite3_stmt* SQLiteStatementOf(const QSqlQuery& AQuery)
{
    const QSqlResult* result = AQuery.result();
    if (!result)
        return nullptr;
    const QVariant handle = result->handle();
    if (qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(handle.constData());
}

TLiteRun::TLiteRun(sqlite3_stmt* AStatement, QHash<QString, int>* APlaceholders)
    : FStatement(AStatement), FPlaceholders(APlaceholders)
{
    sqlite3_reset(FStatement);
}

TLiteRun::~TLiteRun()
{
    Reset();
}

void TLiteRun::Reset()
{
    if (FReset)
        return;
    FReset = true;
    sqlite3_reset(FStatement);
}

int TLiteRun::IndexOf(const QString& APlaceholder)
{
    if (!FPlaceholders)
        return sqlite3_bind_parameter_index(FStatement, APlaceholder.toUtf8().constData());
    // A name that repeats has the index of its first place, the one the engine
    // names; the indexes follow from the statement's text alone.
    if (FPlaceholders->isEmpty())
        for (int i = 1, count = sqlite3_bind_parameter_count(FStatement); i <= count; ++i)
            if (const char* name = sqlite3_bind_parameter_name(FStatement, i))
                FPlaceholders->insert(QString::fromUtf8(name), i);
    return FPlaceholders->value(APlaceholder, 0);
}

bool TLiteRun::Bind(const QString& APlaceholder, const QVariant& AValue)
{
    const int index = IndexOf(APlaceholder);
    if (index <= 0)
        return false;
    int done = SQLITE_OK;
    if (BoundAsNull(AValue)) {
        done = sqlite3_bind_null(FStatement, index);
    } else {
        switch (AValue.typeId()) {
        case QMetaType::QByteArray: {
            const auto* bytes = static_cast<const QByteArray*>(AValue.constData());
            done = sqlite3_bind_blob(FStatement, index, bytes->constData(), static_cast<int>(bytes->size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Int:
        case QMetaType::Bool:
            done = sqlite3_bind_int(FStatement, index, AValue.toInt());
            break;
        case QMetaType::Double:
            done = sqlite3_bind_double(FStatement, index, AValue.toDouble());
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
            done = sqlite3_bind_int64(FStatement, index, AValue.toLongLong());
            break;
        case QMetaType::QDateTime:
            done = BindText(FStatement, index, AValue.toDateTime().toString(Qt::ISODateWithMs));
            break;
        case QMetaType::QTime:
            done = BindText(FStatement, index, AValue.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
            break;
        case QMetaType::QString:
            done = BindText(FStatement, index, *static_cast<const QString*>(AValue.constData()));
            break;
        default:
            done = BindText(FStatement, index, AValue.toString());
            break;
        }
    }
    return done == SQLITE_OK;
}

qint64 TLiteRun::Int64(int AColumn) const
{
    return sqlite3_column_int64(FStatement, AColumn);
}

bool TLiteRun::Step()
{
    const int step = sqlite3_step(FStatement);
    if (step == SQLITE_ROW)
        return true;
    if (step == SQLITE_DONE)
        return false;
    // A generic error names its cause only once the statement is reset.
    sqlite3* connection = sqlite3_db_handle(FStatement);
    int code = step;
    if (step == SQLITE_ERROR || step == SQLITE_CONSTRAINT) {
        code = sqlite3_reset(FStatement);
        FReset = true;
    }
    FFailed = true;
    FErrorText = QString::fromUtf8(sqlite3_errmsg(connection)) + QStringLiteral(" Unable to fetch row");
    FErrorCode = QString::number(code);
    Reset();
    return false;
}

int TLiteRun::Changes() const
{
    return sqlite3_changes(sqlite3_db_handle(FStatement));
}

} // namespace vendrix
