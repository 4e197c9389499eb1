/*
 * Reads the rows of UniversalLog for one link number and inserts new ones. InsertRows splits its
 * list into portions, has InsertRowsSQL build a statement with one group of placeholders per row,
 * and binds the fields by position. The column list there and the order of the binds must
 * therefore change together.
 */
#include "customers/log/UniversalLogFX.h"

#include "core/OrvantaException.h"
#include "data/DbError.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

namespace vendrix {

TUniversalLogFX::TUniversalLogFX(TDbState* AState) : TBaseUniversalLogFX(AState, QStringLiteral("TUniversalLogFX")) {}

void TUniversalLogFX::SelectByLink(TBaseQuery& AQuery, int ALink)
{
    AQuery.Close();
    AQuery.SetCommand(QStringLiteral("/*TUniversalLogFX.SelectByLink*/SELECT Number, DateStamp, Time, UserId,"
                                     " Description, AText, SubType, Link FROM UniversalLog WHERE Link = :Link"
                                     " ORDER BY Number"));
    AQuery.CommandParams().Set(QStringLiteral("Link"), ALink);
}

// The text depends on ACount alone, so portions of equal size use the same statement. ACount must
// be at least 1, as VALUES without a group is not valid SQL; InsertRows never asks for 0.
QString TUniversalLogFX::InsertRowsSQL(int ACount)
{
    QStringList rows;
    rows.reserve(ACount);
    for (int i = 0; i < ACount; ++i)
        rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
    return QStringLiteral("/*TUniversalLogFX.InsertRows*/INSERT INTO UniversalLog (DateStamp, Time, UserId,"
                          " Description, AText, SubType, Link) VALUES ")
           + rows.join(QStringLiteral(", "));
}

namespace {

// A null string is written as NULL, an empty one as empty text. In Qt 6 a QVariant holding a null
// QString is not itself null, hence the typed null.
QVariant TextValue(const QString& AText)
{
    return AText.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(AText);
}

} // namespace

void TUniversalLogFX::InsertRows(TDbState* AState, const QList<TUniversalLogRow>& ARows)
{
    if (!AState || !AState->Writeable())
        throw EOrvantaException(QStringLiteral("TUniversalLogFX"), QStringLiteral("InsertRows"),
                                QStringLiteral("The customer log is written on a writable state only"));
    // With 16 rows to a statement, 40 rows go out as 16, 16 and 8; an empty list sends nothing.
    for (qsizetype from = 0; from < ARows.size(); from += MaxRowsPerInsert) {
        const int count = int(std::min<qsizetype>(MaxRowsPerInsert, ARows.size() - from));
        const QString sql = InsertRowsSQL(count);
        QSqlQuery& q = AState->PreparedQuery(sql);
        int at = 0;
        for (qsizetype r = from; r < from + count; ++r) {
            const TUniversalLogRow& row = ARows.at(r);
            q.bindValue(at++, TextValue(row.DateStamp));
            q.bindValue(at++, TextValue(row.Time));
            q.bindValue(at++, TextValue(row.UserId));
            q.bindValue(at++, TextValue(row.Description));
            q.bindValue(at++, TextValue(row.AText));
            q.bindValue(at++, row.SubType);
            q.bindValue(at++, row.Link);
        }
        const bool ok = q.exec();
        // Copied before finish, which clears the error of an active query.
        const QSqlError error = q.lastError();
        q.finish();
        if (!ok) {
            AState->ForgetPrepared(sql);
            const int code = TBaseQuery::GetSQLErrorCode(AState, EDbError(error.text(), error.nativeErrorCode()));
            throw EDbError(QStringLiteral("TUniversalLogFX.InsertRows: %1").arg(error.text()), error.nativeErrorCode(),
                           code);
        }
    }
}

} // namespace vendrix
