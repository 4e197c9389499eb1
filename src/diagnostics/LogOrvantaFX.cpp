/*
 * Writes, deletes and reads rows of LogOrvanta through the connection state the caller passes in.
 * The static write and delete methods build short-lived queries and start no transaction here, so
 * their effect stands or falls with the caller's. The joined selection and the row lookup work on
 * one instance, whose client dataset must be opened between the two.
 */
#include "diagnostics/LogOrvantaFX.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "schema/defs/LogOrvantaDef.h"

namespace vendrix {

namespace {
const QString FXName = QStringLiteral("TLogOrvantaFX");
} // namespace

TLogOrvantaFX::TLogOrvantaFX(TDbState* AState) : TExtQuery(AState, FXName, &Def()) {}

const TTableDef& TLogOrvantaFX::Def()
{
    static const TLogOrvantaDef def;
    return def;
}

int TLogOrvantaFX::Log(TDbState* AState, const QDateTime& ADateTime, int AUserIDNumber, const QString& AText)
{
    TLogOrvantaFX log(AState);
    log.Insert();
    log.SetAsDateTime(QStringLiteral("DateStamp"), ADateTime);
    log.SetAsInteger(QStringLiteral("UserIdNumber"), AUserIDNumber);
    // An empty text is still a text: the row has one, not NULL.
    log.SetAsString(QStringLiteral("Text"), AText.isNull() ? QStringLiteral("") : AText);
    log.ExecSQL();
    // Read on the same query object straight after the insert; without a number the caller could
    // not point at the row, so that case raises instead of returning 0.
    qint64 identity = 0;
    if (!log.GetIdentity(identity))
        throw EOrvantaException(FXName, QStringLiteral("Log"), QStringLiteral("The new log number was not returned"));
    return int(identity);
}

void TLogOrvantaFX::DeleteLogNumbers(TDbState* AState, const QList<int>& ALogNumbers)
{
    // One statement per number, so an empty list does nothing. If a delete raises, the earlier
    // ones have already run and only the caller's rollback undoes them.
    for (int number : ALogNumbers) {
        TBaseQuery remove(AState);
        remove.SetCommand(
            QStringLiteral("/*TLogOrvantaFX.DeleteLogNumbers*/DELETE FROM LogOrvanta WHERE LogNumber = :Number"));
        remove.CommandParams().Set(QStringLiteral("Number"), number);
        remove.ExecSQL();
    }
}

void TLogOrvantaFX::Select4ViewLog1()
{
    Close();
    // Exist gives a negative result for an absent name; the check keeps a repeated call from
    // adding ViewId twice.
    if (TableDef()->Exist(QStringLiteral("ViewId")) < 0)
        TableDef()->Add(TableDef()->GetItem(QStringLiteral("UserIdNumber")), QStringLiteral("ViewId"));
    SelectSQL().Add(FXName, QStringLiteral("Select4ViewLog1"), QStringLiteral("SELECT * FROM LogOrvanta LP"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN ViewLog1 VL1 ON VL1.FkOrvantaLog = LP.LogNumber"));
}

bool TLogOrvantaFX::Find(int AValue)
{
    if (!HasClient() || !Client().Active())
        return false;
    return Client().Locate(QStringLiteral("FkViewLineId"), {AValue});
}

} // namespace vendrix
