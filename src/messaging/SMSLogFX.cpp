#include "messaging/SMSLogFX.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "messaging/SMSService.h"
#include "numbers/IdentityFX.h"
#include "session/LoginSMX.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kInsert = QStringLiteral(
    "/*TSMSLogFX.InsertResult*/INSERT INTO SMSLog (PK_SMSLog, HotelNumber, DateStamp, UserIDNumber, CountryCode,"
    " PhoneNumber, Text, State, MessageID, Message, NumberOfSMSSend, FK_ReferenceNumber, FK_GuestNumber) VALUES"
    " (:PK_SMSLog, :HotelNumber, :DateStamp, :UserIDNumber, :CountryCode, :PhoneNumber, :Text, :State, :MessageID,"
    " :Message, :NumberOfSMSSend, :FK_ReferenceNumber, :FK_GuestNumber)");

// The integers of a comma-separated list, as statement text.
QString IntegerList(const QString& ACSV)
{
    QStringList numbers;
    for (const QString& part : ACSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 value = part.trimmed().toLongLong(&ok);
        if (ok)
            numbers << QString::number(value);
    }
    return numbers.join(QLatin1Char(','));
}

} // namespace

TSMSLogFX::TSMSLogFX(TDbState* AState) : TBaseSMSLogFX(AState, QStringLiteral("TSMSLogFX")) {}

void TSMSLogFX::InsertResult(TDbState* AState, const TSMSServiceResult& AResult)
{
    const int key = TIdentityFX::GetNextAutoCreate(idtTextMessage, -1, nullptr);
    TBaseQuery insert(AState);
    insert.SetCommand(kInsert);
    TSqlParams& p = insert.CommandParams();
    p.Set(QStringLiteral("PK_SMSLog"), key);
    p.Set(QStringLiteral("HotelNumber"), AResult.HotelNumber);
    p.Set(QStringLiteral("DateStamp"), AState->Dialect().DateTimeParam(QDateTime::currentDateTime()));
    p.Set(QStringLiteral("UserIDNumber"), GetLoginSMX()->SignedIn() ? GetLoginSMX()->UserIDNumber() : 0);
    p.Set(QStringLiteral("CountryCode"), AResult.CountryCode.left(10));
    p.Set(QStringLiteral("PhoneNumber"), AResult.PhoneNumber.left(40));
    p.Set(QStringLiteral("Text"), AResult.Masked(AResult.Text).left(2000));
    p.Set(QStringLiteral("State"), int(AResult.LogState));
    p.Set(QStringLiteral("MessageID"), AResult.Masked(AResult.MessageID).left(255));
    p.Set(QStringLiteral("Message"), AResult.Masked(AResult.Message).left(2000));
    p.Set(QStringLiteral("NumberOfSMSSend"), AResult.NumberOfSMSSend());
    p.Set(QStringLiteral("FK_ReferenceNumber"), AResult.ReferenceNumber());
    p.Set(QStringLiteral("FK_GuestNumber"), AResult.GuestNumber());
    insert.ExecSQL();
}

int TSMSLogFX::LastSendState(int AReferenceNumber, int AGuestNumber, const QString& AText)
{
    TSMSLogFX q;
    q.SelectSQL().Add(q.ClassName(), QStringLiteral("LastSendState"), QStringLiteral("SELECT * FROM SMSLog"));
    q.Properties().SetFK_ReferenceNumber(AReferenceNumber);
    q.Properties().SetFK_GuestNumber(AGuestNumber);
    // Only a try to send has the text (the connection's rows have none), as it was logged.
    q.Properties().SetText(AText.left(2000));
    q.SetOrderBySQL(QStringLiteral("ORDER BY PK_SMSLog DESC")
                    + TXState::GetDefaultState()->Dialect().RowLimitSQL(QStringLiteral("1")));
    q.Open();
    return q.IsEmpty() ? int(slsNothing) : q.Properties().State();
}

void TSMSLogFX::SelectForSMSReport(const QDateTime& AFromDate, const QDateTime& AToDate, const QString& AHotelNumberCSV,
                                   const QString& AUserIdNumberCSV, TSortModeSMS ASortMode, const QString& ARefNoCSV)
{
    const TSqlDialect& dialect = (State() ? State() : TXState::GetDefaultState())->Dialect();
    const QString position = dialect.PositionSQL(QStringLiteral("'_'"), QStringLiteral("c.PhoneFormat"));
    const QString code = QStringLiteral("CASE WHEN %1 > 0 THEN SUBSTR(c.PhoneFormat, 1, %1 - 1) ELSE c.PhoneFormat END")
                             .arg(position);
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForSMSReport"),
        QStringLiteral("SELECT SMSLog.DateStamp, SMSLog.PhoneNumber, SMSLog.Text, p.UserIdCode, SMSLog.CountryCode,"
                       " SMSLog.NumberOfSMSSend, (SELECT MIN(c.CountryName) FROM Countries c WHERE"
                       " REPLACE(REPLACE(%1, '\\', ''), '+', '') = SMSLog.CountryCode OR REPLACE(%1, '\\', '') ="
                       " SMSLog.CountryCode) AS CountryName, SMSLog.FK_ReferenceNumber, SMSLog.FK_GuestNumber"
                       " FROM SMSLog INNER JOIN Personel p ON p.UserIdNumber = SMSLog.UserIdNumber")
            .arg(code));
    if (const QString users = IntegerList(AUserIdNumberCSV); !users.isEmpty())
        SelectSQL().Add(QStringLiteral(" AND p.UserIdNumber IN (%1)").arg(users));
    SelectSQL().Add(QStringLiteral(" WHERE SMSLog.State = 0 AND %1 >= :FromDay AND %1 <= :ToDay")
                        .arg(dialect.DayTextSQL(QStringLiteral("SMSLog.DateStamp"))));
    if (const QString hotels = IntegerList(AHotelNumberCSV); !hotels.isEmpty())
        SelectSQL().Add(QStringLiteral(" AND SMSLog.HotelNumber IN (%1)").arg(hotels));
    if (const QString refs = IntegerList(ARefNoCSV); !refs.isEmpty())
        SelectSQL().Add(QStringLiteral(" AND SMSLog.FK_ReferenceNumber IN (%1)").arg(refs));
    static const char* const orders[] = {
        "ORDER BY SMSLog.DateStamp, p.UserIdCode", "ORDER BY p.UserIdCode, SMSLog.DateStamp",
        "ORDER BY SMSLog.PhoneNumber, SMSLog.DateStamp", "ORDER BY SMSLog.CountryCode, SMSLog.DateStamp"};
    SetOrderBySQL(QString::fromLatin1(orders[int(ASortMode)]));
    Params().Set(QStringLiteral("FromDay"), AFromDate.date().toString(QStringLiteral("yyyyMMdd")));
    Params().Set(QStringLiteral("ToDay"), AToDate.date().toString(QStringLiteral("yyyyMMdd")));
}

bool TSMSLogFX::Cleanup(TDbState* AState)
{
    if (!AState)
        return true;
    TExtStoredProc proc(QStringLiteral("SMSLogCleanup"), AState);
    proc.ExecProc();
    return true;
}

} // namespace vendrix
