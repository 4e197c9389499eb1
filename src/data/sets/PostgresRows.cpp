#include "data/sets/PostgresRows.h"

#include "data/sets/DataSet.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlResult>
#include <QString>
#include <QVariant>
#include <cstdlib>
#include <cstring>
#include <libpq-fe.h>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vendrix {

namespace {

// How a column's values are made: as the driver makes them from the server's
// text, or asked of the driver.
enum class TMade { Text, Int, LongLong, Bool, ExactText, LocalStamp, Driver };

struct TColumn {
    TMade Made = TMade::Text;
    QMetaType Type; // of a NULL, as the driver types it
};

// The server's type numbers the driver gives a type of their own (any other is
// text).
TColumn ColumnOf(Oid AType, QSql::NumericalPrecisionPolicy APolicy)
{
    switch (AType) {
    case 16: // bool
        return {TMade::Bool, QMetaType::fromType<bool>()};
    case 20: // int8
        return {TMade::LongLong, QMetaType::fromType<qlonglong>()};
    case 21: // int2
    case 23: // int4
    case 24: // regproc
    case 26: // oid
    case 28: // xid
    case 29: // cid
        return {TMade::Int, QMetaType::fromType<int>()};
    case 1700: // numeric: its exact text under the high precision the reads ask for
        return {APolicy == QSql::HighPrecision ? TMade::ExactText : TMade::Driver, QMetaType::fromType<double>()};
    case 700: // float4
    case 701: // float8
        return {TMade::Driver, QMetaType::fromType<double>()};
    case 702:  // abstime
    case 703:  // reltime
    case 1082: // date
        return {TMade::Driver, QMetaType::fromType<QDate>()};
    case 1083: // time
    case 1266: // timetz
        return {TMade::Driver, QMetaType::fromType<QTime>()};
    case 1114: // timestamp: a local time, as the driver reads it
        return {TMade::LocalStamp, QMetaType::fromType<QDateTime>()};
    case 1184: // timestamptz
        return {TMade::Driver, QMetaType::fromType<QDateTime>()};
    case 17: // bytea
        return {TMade::Driver, QMetaType::fromType<QByteArray>()};
    default:
        return {TMade::Text, QMetaType::fromType<QString>()};
    }
}

// The local midnights of the days read on this thread, each made once as a
// stamp at midnight is made: dates are mostly stored as their midnight, and
// every local time made costs a time-zone lookup. They hold for the zone they
// were made in (Zone, once a read); a few thousand days are kept.
class TKeptMidnights {
public:
    static void Zone()
    {
        TKeptMidnights& kept = Kept();
        const char* zone = std::getenv("TZ");
        const std::string now = zone ? std::string("=") + zone : std::string();
        if (now != kept.FZone) {
            kept.FZone = now;
            kept.FDays.clear();
        }
    }
    static QDateTime Of(const QDate& ADay)
    {
        TKeptMidnights& kept = Kept();
        if (const auto found = kept.FDays.find(ADay.toJulianDay()); found != kept.FDays.end())
            return found->second;
        if (kept.FDays.size() >= kKept)
            kept.FDays.clear();
        const QDateTime midnight(ADay, QTime(0, 0));
        kept.FDays.emplace(ADay.toJulianDay(), midnight);
        return midnight;
    }

private:
    static constexpr size_t kKept = 8 * 366;
    static TKeptMidnights& Kept()
    {
        thread_local TKeptMidnights kept;
        return kept;
    }
    std::string FZone;
    std::unordered_map<qint64, QDateTime> FDays;
};

// A time stamp the server writes as "yyyy-MM-dd HH:mm:ss" with up to three
// digits of a second's fraction, as the local time the driver makes of it; an
// invalid one for any other text (a year past 9999, BC, infinity, finer
// fractions), which the driver is then asked to read.
QDateTime LocalStamp(const char* AText, int ALength)
{
    if (ALength < 19 || ALength == 20 || ALength > 23 || (ALength > 19 && AText[19] != '.') || AText[4] != '-'
        || AText[7] != '-' || AText[10] != ' ' || AText[13] != ':' || AText[16] != ':')
        return {};
    const auto number = [&](int AFrom, int ADigits, int& AValue) {
        AValue = 0;
        for (int i = AFrom; i < AFrom + ADigits; ++i) {
            if (AText[i] < '0' || AText[i] > '9')
                return false;
            AValue = AValue * 10 + (AText[i] - '0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day) || !number(11, 2, hour)
        || !number(14, 2, minute) || !number(17, 2, second) || (ALength > 20 && !number(20, ALength - 20, fraction)))
        return {};
    for (int digits = ALength > 20 ? ALength - 20 : 3; digits < 3; ++digits)
        fraction *= 10;
    const QDate date(year, month, day);
    if (hour == 0 && minute == 0 && second == 0 && fraction == 0 && date.isValid())
        return TKeptMidnights::Of(date);
    return QDateTime(date, QTime(hour, minute, second, fraction));
}

// The rows of the result into ARows, each value made as the driver makes it;
// ADriver, the driver's query standing on the same result, reads what is not made
// here, and without it such a result is not loaded (false).
bool LoadRows(const PGresult* AResult, int AColumns, QSql::NumericalPrecisionPolicy APolicy, QSqlQuery* ADriver,
              TRowSet& ARows)
{
    if (!AResult || PQresultStatus(AResult) != PGRES_TUPLES_OK || PQnfields(AResult) != AColumns)
        return false;
    std::vector<TColumn> columns;
    columns.reserve(size_t(AColumns));
    bool driver = false;
    for (int c = 0; c < AColumns; ++c) {
        columns.push_back(ColumnOf(PQftype(AResult, c), APolicy));
        driver = driver || columns.back().Made == TMade::Driver;
    }
    if (driver && !ADriver)
        return false;
    TKeptMidnights::Zone();
    const int count = PQntuples(AResult);
    std::vector<TRowSetRow> loaded(static_cast<size_t>(count));
    // The last time stamp made by hand and its text: a statement that reads a
    // stamp twice (under a name of its own and as itself), or rows of the same
    // stamp, take the one made, as a local time costs a time-zone lookup.
    char stampText[23] = {}; // the plain form is at most 23 characters
    int stampLength = 0;
    QDateTime stampMade;
    for (int r = 0; r < count; ++r) {
        // The driver reads the row it stands on.
        if (driver && !ADriver->seek(r))
            return false;
        QVariantList& row = loaded[size_t(r)].Current;
        row = ARows.FreshValues(AColumns);
        QVariant* values = row.data();
        for (int c = 0; c < AColumns; ++c) {
            const TColumn& column = columns[size_t(c)];
            QVariant& value = values[c];
            if (column.Made == TMade::Driver) {
                value = ADriver->value(c);
                continue;
            }
            if (PQgetisnull(AResult, r, c)) {
                value = QVariant(column.Type, nullptr);
                continue;
            }
            const char* text = PQgetvalue(AResult, r, c);
            switch (column.Made) {
            case TMade::Bool:
                value = QVariant(text[0] == 't');
                break;
            case TMade::Int:
                value = QVariant(std::atoi(text));
                break;
            case TMade::LongLong: {
                // The driver reads a number without a sign as unsigned.
                const QByteArray digits = QByteArray::fromRawData(text, PQgetlength(AResult, r, c));
                value = text[0] == '-' ? QVariant(digits.toLongLong()) : QVariant(digits.toULongLong());
                break;
            }
            case TMade::LocalStamp: {
                const int length = PQgetlength(AResult, r, c);
                if (stampMade.isValid() && stampLength == length && std::memcmp(stampText, text, size_t(length)) == 0) {
                    value = QVariant(stampMade);
                    break;
                }
                const QDateTime stamp = LocalStamp(text, length);
                if (stamp.isValid()) {
                    std::memcpy(stampText, text, size_t(length)); // valid: at most 23
                    stampLength = length;
                    stampMade = stamp;
                    value = QVariant(stamp);
                } else {
                    if (!ADriver || !ADriver->seek(r))
                        return false;
                    value = ADriver->value(c);
                }
                break;
            }
            case TMade::ExactText:
                value = QVariant(QString::fromLatin1(text, PQgetlength(AResult, r, c)));
                break;
            default:
                value = QVariant(QString::fromUtf8(text, PQgetlength(AResult, r, c)));
                break;
            }
        }
    }
    ARows.LoadRows(std::move(loaded));
    return true;
}

} // namespace

bool LoadPostgresRows(QSqlQuery& AQuery, int AColumns, TRowSet& ARows)
{
    const QSqlResult* result = AQuery.result();
    if (!result || AQuery.isForwardOnly() || !AQuery.isActive())
        return false;
    const QVariant handle = result->handle();
    // The driver names its type after libpq's struct ("pg_result*").
    if (qstrcmp(handle.typeName(), "pg_result*") != 0 && qstrcmp(handle.typeName(), "PGresult*") != 0)
        return false;
    const PGresult* rows = *static_cast<const PGresult* const*>(handle.constData());
    return LoadRows(rows, AColumns, AQuery.numericalPrecisionPolicy(), &AQuery, ARows);
}

bool LoadPostgresResult(const PGresult* AResult, int AColumns, TRowSet& ARows)
{
    return LoadRows(AResult, AColumns, QSql::HighPrecision, nullptr, ARows);
}

} // namespace vendrix
