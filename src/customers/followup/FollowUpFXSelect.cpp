// The to-do list's statement and the follow-up clean-ups.

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/followup/FollowUpFX.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/DeleteProcedure.h"
#include "data/sets/StoredProc.h"

#include <QDateTime>

namespace vendrix {

namespace {

// The shown name and phone of an address type: the trimmed first and last name.
QString AddressName(const char* AAlias)
{
    return QStringLiteral("TRIM(TRIM(COALESCE(%1.FIRSTNAME, '')) || ' ' || TRIM(COALESCE(%1.LASTNAME, '')))")
        .arg(QLatin1String(AAlias));
}

QString AddressJoin(const char* AAlias, int AType)
{
    return QStringLiteral(" LEFT OUTER JOIN ReservationAddressXTab X%1 ON X%1.REFERENCENUMBER = RX.ReferenceNumber"
                          " AND X%1.GUESTNUMBER = RX.GuestNumber AND X%1.AddressTypeNumber = %2"
                          " LEFT OUTER JOIN ReservationAddress %1 ON %1.AddressNumber = X%1.ADDRESSNUMBER")
        .arg(QLatin1String(AAlias))
        .arg(AType);
}

// One text for every call: what changes with the arguments is bound.
QString ByRecordSQL()
{
    static const QString sql = [] {
        QString s = QStringLiteral(
            "/*TFollowUPFX.SelectByRecord*/SELECT FollowUp.UserCreated, FollowUp.CompletedBy,"
            " FollowUp.FollowUpNumber, COALESCE(FollowUp.HotelNumber, -1) AS HotelNumber, FollowUp.Shownname,"
            " FollowUp.DepositAmount, FollowUp.OverWritten, FollowUp.SubType, RX.GuestNumber, RX.ReferenceNumber,"
            " FollowUp.CompletedDate, FollowUp.RuleNumber, FollowUp.Tag, FollowUp.Type, FollowUp.Date,"
            " FollowUp.Note, FollowUp.Priority, FollowUp.State, FollowUp.CreatedBy, FollowUp.CreatedDate,"
            " Comp.UserIDCode AS CompletedByIdCode, Created.UserIDCode AS CreatedByIdCode,");
        s += QStringLiteral(" CASE WHEN FollowUp.Type = 2 THEN %1 WHEN FollowUp.Shownname = 2 THEN %2"
                            " WHEN FollowUp.Shownname = 3 THEN %3 WHEN FollowUp.Shownname = 4 THEN %4"
                            " WHEN FollowUp.Shownname = 1 THEN %5 END AS Name,")
                 .arg(AddressName("CU"), AddressName("A2"), AddressName("A3"), AddressName("A4"), AddressName("A1"));
        s += QStringLiteral(" CASE WHEN FollowUp.Type = 2 THEN CFX.CustomerNumber END AS CustomerNumber,"
                            " CASE WHEN FollowUp.Type = 2 THEN CU.PHONENUMBER WHEN FollowUp.Shownname = 2 THEN A2.PHONE"
                            " WHEN FollowUp.Shownname = 3 THEN A3.PHONE WHEN FollowUp.Shownname = 4 THEN A4.PHONE"
                            " WHEN FollowUp.Shownname = 1 THEN A1.PHONE END AS Phone,");
        const char* const aliases[] = {"A1", "A2", "A3", "A4"};
        const char* const names[] = {"Guest", "Company", "Agency", "Agent"};
        for (int i = 0; i < 4; ++i)
            s += QStringLiteral(" %1 AS %2Name, %3.PHONE AS %2Phone,")
                     .arg(AddressName(aliases[i]), QLatin1String(names[i]), QLatin1String(aliases[i]));
        s += QStringLiteral(
            " HC.LASTNAME AS HotelName,"
            " CASE WHEN EXISTS (SELECT 1 FROM ImageXTab IX WHERE IX.FKFollowupNumber = FollowUp.FollowUpNumber)"
            " THEN 1 ELSE 0 END AS PicExists, R.ArrivalDate, SG.Text AS SegmentName"
            " FROM FollowUp"
            " LEFT OUTER JOIN ReservationFollowUpXTab RX ON RX.FollowUpNumber = FollowUp.FollowUpNumber"
            " LEFT OUTER JOIN Reservations R ON R.ReferenceNumber = RX.ReferenceNumber"
            " AND R.GuestNumber = RX.GuestNumber"
            " LEFT OUTER JOIN Segments SG ON SG.Number = R.MARKETSEGMENT"
            " LEFT OUTER JOIN ReservationMain RM ON RM.REFERENCENUMBER = RX.ReferenceNumber"
            " LEFT OUTER JOIN Personel Comp ON Comp.UserIDNumber = FollowUp.CompletedBy"
            " LEFT OUTER JOIN Personel Created ON Created.UserIDNumber = FollowUp.CreatedBy"
            " LEFT OUTER JOIN Customer HC ON HC.HotelNumber = FollowUp.HotelNumber AND HC.CustomerTypeNumber = 7"
            " AND COALESCE(HC.MARKASDELETED, 0) = 0"
            " LEFT OUTER JOIN CustomerXTABFollowUP CFX ON CFX.FollowupNumber = FollowUp.FollowUpNumber"
            " LEFT OUTER JOIN Customer CU ON CU.CustomerNumber = CFX.CustomerNumber");
        for (int i = 0; i < 4; ++i)
            s += AddressJoin(aliases[i], i + 1);
        s += QStringLiteral(
            " WHERE (RM.ReservationType IS NULL OR ((CAST(:ReservationTypes AS BIGINT) >> RM.ReservationType) & 1) = 1)"
            " AND ((CAST(:Types AS BIGINT) >> FollowUp.Type) & 1) = 1"
            " AND (:AnyDay = 1 OR (%1 >= :From AND %1 < :To))"
            " AND (:AnyHotel = 1 OR FollowUp.HotelNumber = :Hotel)"
            " AND ((:OnlyDone = 1 AND FollowUp.State = 3)"
            " OR (:OnlyDone = 0 AND ((CAST(:ExcludedStates AS BIGINT) >> FollowUp.State) & 1) = 0))"
            " AND (:AllUsers = 1 OR EXISTS (SELECT 1 FROM PersonalFollowUpXTab PF"
            " WHERE PF.FollowUpNumber = FollowUp.FollowUpNumber AND PF.UserIDNumber = :User))"
            " AND (:HideSubs = 0 OR FollowUp.Type <> 19 OR NOT EXISTS (SELECT 1 FROM FollowupFollowupXTab FF"
            " WHERE FF.FK_FollowupNumberSub = FollowUp.FollowUpNumber))"
            " ORDER BY FollowUp.State, FollowUp.Date, FollowUp.Priority, FollowUp.FollowUpNumber");
        return s;
    }();
    return sql;
}

// The statement compares one of three date columns; which one is a choice among
// them, never the caller's text.
QString DateColumn(const QString& AField)
{
    QString name = AField.trimmed();
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (name.startsWith(QLatin1String("FollowUp."), Qt::CaseInsensitive))
        name = name.mid(9);
    for (const char* column : {"Date", "CompletedDate", "CreatedDate"})
        if (name.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return QStringLiteral("FollowUp.") + QLatin1String(column);
    throw EOrvantaException(QStringLiteral("TFollowUPFX"), QStringLiteral("SelectByRecord"),
                            QStringLiteral("Unknown date field: %1").arg(AField));
}

// Log entries deleted per unit of work when no unit of work is given.
constexpr int kDeleteBatch = 1000;

} // namespace

void TFollowUPFX::SelectByRecord(TBaseQuery& AQuery, const TFollowUpSelectRec& ARec, TFollowUpTypeSet AShowTypes,
                                 bool AShowCancledDeposits, bool AShowCancledTasks,
                                 TReservationTypeSet AReservationTypeSet)
{
    const QString dateColumn = DateColumn(ARec.DateField);
    AQuery.Close();
    AQuery.SetCommand(ByRecordSQL().arg(dateColumn));
    TFollowUpTypeSet types = AShowTypes;
    if (types.IsEmpty())
        types = TFollowUpTypeSet{futReservation};
    TFollowUpStateSet excluded;
    if (!AShowCancledDeposits)
        excluded = excluded.Include(fusCanceledDeposits);
    if (!AShowCancledTasks)
        excluded = excluded.Include(fusCanclled);
    if (ARec.ExcludeDone)
        excluded = excluded.Include(fusDone);
    const TSqlDialect& dialect = AQuery.State()->Dialect();
    TSqlParams& params = AQuery.CommandParams();
    params.Set(QStringLiteral("ReservationTypes"), qint64(AReservationTypeSet.Bits()));
    params.Set(QStringLiteral("Types"), FollowUpTypeMask(types));
    params.Set(QStringLiteral("AnyDay"), ARec.ShowState == fussAll ? 1 : 0);
    const QDate from = ARec.ShowState == fussDate ? ARec.ShowDate : QDate(1900, 1, 1);
    params.Set(QStringLiteral("From"), dialect.DateTimeParam(QDateTime(from, QTime(0, 0))));
    params.Set(QStringLiteral("To"), dialect.DateTimeParam(QDateTime(ARec.ShowDate.addDays(1), QTime(0, 0))));
    const bool oneHotel = ARec.CentralBookingType == cotMPMS && ARec.HotelNumber != -1;
    params.Set(QStringLiteral("AnyHotel"), oneHotel ? 0 : 1);
    params.Set(QStringLiteral("Hotel"), ARec.HotelNumber);
    params.Set(QStringLiteral("OnlyDone"), ARec.FollowUpState == fusDone ? 1 : 0);
    params.Set(QStringLiteral("ExcludedStates"), FollowUpStateMask(excluded));
    params.Set(QStringLiteral("AllUsers"), ARec.ShowAllUsers ? 1 : 0);
    params.Set(QStringLiteral("User"), ARec.UserIDNumber);
    params.Set(QStringLiteral("HideSubs"), types.Contains(futCleaning) ? 1 : 0);
}

void TFollowUPFX::SelectByCustomerNumber(TBaseQuery& AQuery, int ACustomerNumber)
{
    AQuery.Close();
    AQuery.SetCommand(QStringLiteral(
        "/*TFollowUPFX.SelectByCustomerNumber*/SELECT FollowUp.FollowUpNumber, FollowUp.Type, FollowUp.State,"
        " FollowUp.Priority, FollowUp.Date, FollowUp.CreatedDate, FollowUp.Note,"
        " TRIM(TRIM(COALESCE(P.FirstName, '')) || ' ' || TRIM(COALESCE(P.LastName, ''))) AS CreatedByName,"
        " HC.LASTNAME AS Hotel"
        " FROM FollowUp"
        " INNER JOIN CustomerXTABFollowUP CFX ON CFX.FollowupNumber = FollowUp.FollowUpNumber"
        " LEFT OUTER JOIN Personel P ON P.UserIDNumber = FollowUp.CreatedBy"
        " LEFT OUTER JOIN Customer HC ON HC.HotelNumber = FollowUp.HotelNumber AND HC.CustomerTypeNumber = 7"
        " AND COALESCE(HC.MARKASDELETED, 0) = 0"
        " WHERE CFX.CustomerNumber = :Customer"
        " ORDER BY FollowUp.Date DESC, FollowUp.FollowUpNumber DESC"));
    AQuery.CommandParams().Set(QStringLiteral("Customer"), ACustomerNumber);
}

int TFollowUPFX::DeleteCleaningTodo(TDbState* AState)
{
    if (!AState)
        return -1;
    try {
        TExtStoredProc proc(QStringLiteral("CleaningTodoDelete"), AState);
        proc.ExecProc();
    } catch (const std::exception& e) {
        Log().Add(letWarning, QStringLiteral("TFollowUPFX.DeleteCleaningTodo"), QString::fromUtf8(e.what()));
    }
    return -1;
}

TDeleteInfo TFollowUPFX::DeleteOldFollowup(TDbState* AState, TProgramPart ADeletedBy)
{
    const auto run = [&](TDbState* AOn, int ABatch) {
        return ExecDeleteProcedure(QStringLiteral("DeleteOldFollowup"), AOn, int(ADeletedBy),
                                   QStringLiteral("BatchSize"), ABatch);
    };
    if (AState)
        return run(AState, 0);
    return DeleteInUnits(QStringLiteral("TFollowUPFX.DeleteOldFollowup"), kDeleteBatch, -1, run);
}

} // namespace vendrix
