#include "data/sets/PostgresRows.h"

#include "data/sets/DataSet.h"

#include <QByteArray>
#include <QSqlQuery>
#include <QSqlResult>
#include <QString>
#include <QVariant>
#include <cstdlib>
#include <libpq-fe.h>
#include <memory>
#include <vector>

namespace vendrix {

namespace {

// How a column's values are made: as the driver makes them from the server's
// text, or asked of the driver.
enum class TMade { Text, Int, LongLong, Bool, ExactText, Driver };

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
    case 1114: // timestamp
    case 1184: // timestamptz
        return {TMade::Driver, QMetaType::fromType<QDateTime>()};
    case 17: // bytea
        return {TMade::Driver, QMetaType::fromType<QByteArray>()};
    default:
        return {TMade::Text, QMetaType::fromType<QString>()};
    }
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
    if (!rows || PQresultStatus(rows) != PGRES_TUPLES_OK || PQnfields(rows) != AColumns)
        return false;
    const QSql::NumericalPrecisionPolicy policy = AQuery.numericalPrecisionPolicy();
    std::vector<TColumn> columns;
    columns.reserve(size_t(AColumns));
    bool driver = false;
    for (int c = 0; c < AColumns; ++c) {
        columns.push_back(ColumnOf(PQftype(rows, c), policy));
        driver = driver || columns.back().Made == TMade::Driver;
    }
    const int count = PQntuples(rows);
    std::vector<TRowSetRow> loaded(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
        // The driver reads the row it stands on.
        if (driver && !AQuery.seek(r))
            return false;
        QVariantList& row = loaded[size_t(r)].Current;
        row.resize(AColumns);
        QVariant* values = row.data();
        for (int c = 0; c < AColumns; ++c) {
            const TColumn& column = columns[size_t(c)];
            QVariant& value = values[c];
            if (column.Made == TMade::Driver) {
                value = AQuery.value(c);
                continue;
            }
            if (PQgetisnull(rows, r, c)) {
                value = QVariant(column.Type, nullptr);
                continue;
            }
            const char* text = PQgetvalue(rows, r, c);
            switch (column.Made) {
            case TMade::Bool:
                value = QVariant(text[0] == 't');
                break;
            case TMade::Int:
                value = QVariant(std::atoi(text));
                break;
            case TMade::LongLong: {
                // The driver reads a number without a sign as unsigned.
                const QByteArray digits = QByteArray::fromRawData(text, PQgetlength(rows, r, c));
                value = text[0] == '-' ? QVariant(digits.toLongLong()) : QVariant(digits.toULongLong());
                break;
            }
            case TMade::ExactText:
                value = QVariant(QString::fromLatin1(text, PQgetlength(rows, r, c)));
                break;
            default:
                value = QVariant(QString::fromUtf8(text, PQgetlength(rows, r, c)));
                break;
            }
        }
    }
    ARows.LoadRows(std::move(loaded));
    return true;
}

} // namespace vendrix
