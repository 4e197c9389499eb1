/*
 * Composes and runs the SQL for the rows of ReportAutomation. The Select methods only prepare this
 * dataset's statement: they close it, set its parts and leave Open to the caller, so a condition
 * can still be added in between. The static methods leave the dataset alone and run a query of
 * their own on the state they are given. Save and Read carry a row through
 * TReportAutomationRecord, one by named parameters, the other by column position. Number lists are
 * spliced into the text because a list cannot be bound as one parameter.
 */
#include "reports/automation/ReportAutomationFX.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "reports/automation/StoreStatements.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReportAutomationFX");

// The ordinals of the set, ascending, comma separated.
QString Ordinals(const TReportAutomationReportTypeSet& ASet)
{
    QStringList ordinals;
    // Counts on the enumeration running from 0 to the count less one without gaps. A set of the
    // types 0 and 3 gives "0,3"; an empty set gives an empty text, which must not end up inside IN
    // ().
    for (int t = 0; t < ReportAutomationReportTypeCount; ++t)
        if (ASet.Contains(TReportAutomationReportType(t)))
            ordinals << QString::number(t);
    return ordinals.join(QLatin1Char(','));
}

// A plain toInt turns NULL into 0, which could not be told from a stored 0; here the caller
// chooses what NULL means.
int IntOr(const QVariant& AValue, int ADefault)
{
    return AValue.isNull() ? ADefault : AValue.toInt();
}

// A column name cannot be bound, so it is spliced in; both callers pass literals, and only the id
// is a parameter. AMethod marks the statement with the method that asked. Active and inactive
// automations count alike.
QString FirstUsing(TDbState* AState, const QString& AMethod, const QString& AColumn, int AId)
{
    TBaseQuery query(AState);
    query.SetCommand(QStringLiteral("/*TReportAutomationFX.%1*/SELECT Name FROM ReportAutomation WHERE %2 = :Id"
                                    " ORDER BY PK_ReportAutomationId LIMIT 1")
                         .arg(AMethod, AColumn));
    query.CommandParams().Set(QStringLiteral("Id"), AId);
    query.Open();
    return query.IsEmpty() ? QString() : query.FieldValue(0).toString();
}

} // namespace

TReportAutomationFX::TReportAutomationFX(TDbState* AState, const QString& AClassName)
    : TBaseReportAutomationFX(AState, AClassName)
{
}

void TReportAutomationFX::SelectForReportAutomationView(const TReportAutomationReportTypeSet& ARepAutSet,
                                                        int AHotelCustomerNumber, bool AOnlyWorkList)
{
    Close();
    // BasedOnReport is cast to text so that TReportAutomationMX::RefreshData can write the display
    // name into the same field. HotelCustomerNumberCSV and Selected are constants that only give
    // the list fields to fill; a NULL ReportAutomationType reads as 0, which is kDigitalReport.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForReportAutomationView"),
        QStringLiteral(
            "SELECT ReportAutomation.PK_ReportAutomationId, ReportAutomation.Name,"
            " CAST(ReportAutomation.BasedOnReport AS VARCHAR(100)) AS BasedOnReport,"
            " ReportAutomation.FK_DSLUserIdNumber, ReportAutomation.ExportType, ReportAutomation.ExportName,"
            " ReportAutomation.MailType, ReportAutomation.ScheduleType, ReportAutomation.FK_RecurringPatternId,"
            " ReportAutomation.DateType, ReportAutomation.Active, ReportAutomation.EmailBody,"
            " ReportAutomation.FK_ReportAutomationFTPSetting, ReportAutomation.AllowOverwriteExisting,"
            " COALESCE(ReportAutomation.ReportAutomationType, 0) AS ReportAutomationType,"
            " CAST('' AS VARCHAR(255)) AS HotelCustomerNumberCSV, 0 AS Selected"
            " FROM ReportAutomation")
            + GetTableHintSQL());
    // The inner join does the narrowing: an automation without a link row for this hotel drops
    // out, and without a hotel the link table is not touched.
    if (AHotelCustomerNumber > 0)
        SelectSQL().Add(QStringLiteral("  INNER JOIN ReportAutomationCustomerXTab")
                        + QStringLiteral(" ON ReportAutomationCustomerXTab.FK_ReportAutomationId"
                                         " = ReportAutomation.PK_ReportAutomationId"
                                         " AND ReportAutomationCustomerXTab.FK_CustomerNumber = %1")
                              .arg(AHotelCustomerNumber));
    // Conditions left from an earlier selection would otherwise narrow this one too.
    WhereSQL().Clear();
    // An empty set adds no condition, which lists every type and avoids an empty IN list.
    if (!ARepAutSet.IsEmpty())
        WhereSQL().Add(QStringLiteral("AND ReportAutomation.BasedOnReport IN (%1)").arg(Ordinals(ARepAutSet)));
    if (AOnlyWorkList)
        WhereSQL().Add(QStringLiteral("AND ReportAutomation.IsWorkList = 1"));
    // Names can repeat; the id keeps equal names in a fixed order.
    SetOrderBySQL(QStringLiteral("ORDER BY ReportAutomation.Name, ReportAutomation.PK_ReportAutomationId"));
}

void TReportAutomationFX::SelectForHotel(int AHotelCustomerNumber)
{
    Close();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForHotel"),
                    QStringLiteral("SELECT ReportAutomation.* FROM ReportAutomation") + GetTableHintSQL());
    if (AHotelCustomerNumber > 0)
        SelectSQL().Add(QStringLiteral("  INNER JOIN ReportAutomationCustomerXTab"
                                       " ON ReportAutomationCustomerXTab.FK_ReportAutomationId"
                                       " = ReportAutomation.PK_ReportAutomationId"
                                       " AND ReportAutomationCustomerXTab.FK_CustomerNumber = %1")
                            .arg(AHotelCustomerNumber));
    // The hotel is matched in the join, so the conditions start out empty here and
    // SelectOnlyActive can add its own.
    WhereSQL().Clear();
    SetOrderBySQL(QStringLiteral("ORDER BY ReportAutomation.PK_ReportAutomationId"));
}

// Adds to the conditions already there instead of replacing them. Call it after the Select method
// it narrows and before Open: the other Select methods clear the conditions, so one added earlier
// would be lost.
void TReportAutomationFX::SelectOnlyActive()
{
    Close();
    WhereSQL().Add(QStringLiteral("AND ReportAutomation.Active = 1"));
}

void TReportAutomationFX::SelectById(int AReportAutomationId)
{
    Close();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectById"),
                    QStringLiteral("SELECT ReportAutomation.* FROM ReportAutomation") + GetTableHintSQL());
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND ReportAutomation.PK_ReportAutomationId = %1").arg(AReportAutomationId));
}

void TReportAutomationFX::SelectForReportGenerateSchedule(const QList<TReportAutomationRecurringType>& ARecurringTypes,
                                                          const QDateTime& AFromDate, const QDateTime& AToDate)
{
    Close();
    QStringList types;
    for (TReportAutomationRecurringType t : ARecurringTypes)
        types << QString::number(int(t));
    // An IN list needs at least one value, so -1 stands in when no schedule type is given.
    if (types.isEmpty())
        types << QStringLiteral("-1");
    // The joins give one row for each occurrence; the grouping set further down folds them into
    // one row for each automation, so the occurrence columns have to be aggregates.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForReportGenerateSchedule"),
        QStringLiteral("SELECT ReportAutomation.PK_ReportAutomationId, MAX(RecurringPatternSpecified.Id) AS RPSId,"
                       " MAX(RecurringPatternSpecified.StartDateTime) AS StartDateTime, ReportAutomation.Active"
                       " FROM ReportAutomation")
            + GetTableHintSQL());
    SelectSQL().Add(
        QStringLiteral("  INNER JOIN RecurringPattern ON RecurringPattern.Id = ReportAutomation.FK_RecurringPatternId"
                       " AND ReportAutomation.Active = 1 AND ReportAutomation.ScheduleType IN (%1)")
            .arg(types.join(QLatin1Char(','))));
    SelectSQL().Add(QStringLiteral("  INNER JOIN RecurringPatternSpecified ON "
                                   "RecurringPatternSpecified.FK_RecurringPatternId = RecurringPattern.Id"
                                   " AND COALESCE(RecurringPatternSpecified.Deleted, 0) = 0"));
    WhereSQL().Clear();
    // BETWEEN takes in both ends. The subquery finds the highest occurrence id logged for the
    // automation, or 0 when none is logged. With occurrences 5, 8 and 11 in the window and 5
    // logged, 8 and 11 remain and RPSId is 11. Once 11 is logged, 8 is no longer offered either,
    // so missed occurrences are not caught up one by one.
    WhereSQL().Add(QStringLiteral(
        "AND RecurringPatternSpecified.StartDateTime BETWEEN :FromDate AND :ToDate"
        " AND RecurringPatternSpecified.Id > COALESCE((SELECT MAX(ReportAutomationLog.FK_RecurringPatternSpecifiedId)"
        " FROM ReportAutomationLog WHERE ReportAutomationLog.FK_ReportAutomationId"
        " = ReportAutomation.PK_ReportAutomationId), 0)"));
    // The grouping travels in the order part because GROUP BY has to come after the conditions.
    SetOrderBySQL(QStringLiteral("GROUP BY ReportAutomation.PK_ReportAutomationId, ReportAutomation.Active"
                                 " ORDER BY ReportAutomation.PK_ReportAutomationId"));
    Params().Set(QStringLiteral("FromDate"), Dialect().DateTimeParam(AFromDate));
    Params().Set(QStringLiteral("ToDate"), Dialect().DateTimeParam(AToDate));
}

bool TReportAutomationFX::Read(TDbState* AState, int AReportAutomationId, TReportAutomationRecord& ARecord)
{
    TBaseQuery query(AState);
    // The fields are read by position below, so a column added or moved here needs the same change
    // in the indexes.
    query.SetCommand(QStringLiteral(
        "/*TReportAutomationFX.Read*/SELECT PK_ReportAutomationId, Name, BasedOnReport, FK_DSLUserIdNumber,"
        " ExportType, ExportName, FK_ReportAutomationFTPSetting, MailType, ScheduleType, FK_RecurringPatternId,"
        " DateType, DaysBackward, DaysForward, DateType2, DaysBackward2, DaysForward2, Active,"
        " AllowOverwriteExisting, ConfirmationMail, EmailBody, IsWorkList, ReportAutomationType"
        " FROM ReportAutomation WHERE PK_ReportAutomationId = :Id"));
    query.CommandParams().Set(QStringLiteral("Id"), AReportAutomationId);
    query.Open();
    // The record is left as the caller passed it when there is no such row.
    if (query.IsEmpty())
        return false;
    const auto v = [&query](int AField) { return query.FieldValue(AField); };
    ARecord.Id = v(0).toInt();
    ARecord.Name = v(1).toString();
    ARecord.BasedOnReport = v(2).toInt();
    ARecord.UserIdNumber = v(3).toInt();
    ARecord.ExportType = v(4).toInt();
    ARecord.ExportName = v(5).toString();
    // NULL comes back as -1, the record's own mark for no FTP setting; Save turns it into NULL
    // again.
    ARecord.FTPSettingId = IntOr(v(6), -1);
    // NULL reads as ramtUnknown, not as the ramtPDF a new record starts with.
    ARecord.MailType = IntOr(v(7), ramtUnknown);
    ARecord.ScheduleType = v(8).toInt();
    ARecord.RecurringPatternId = v(9).toInt();
    ARecord.DateType = v(10).toInt();
    ARecord.DaysBackward = IntOr(v(11), 0);
    ARecord.DaysForward = IntOr(v(12), 0);
    // A row without a second date type reads as radtAll, while a new record starts with radtToday.
    ARecord.DateType2 = IntOr(v(13), radtAll);
    ARecord.DaysBackward2 = IntOr(v(14), 0);
    ARecord.DaysForward2 = IntOr(v(15), 0);
    ARecord.Active = IntOr(v(16), 0) != 0;
    ARecord.AllowOverwriteExisting = IntOr(v(17), 0) != 0;
    ARecord.ConfirmationMail = v(18).toString();
    ARecord.EmailBody = v(19).toString();
    ARecord.IsWorkList = IntOr(v(20), 0) != 0;
    ARecord.ReportAutomationType = IntOr(v(21), kDigitalReport);
    return true;
}

void TReportAutomationFX::Save(TDbState* AState, TReportAutomationRecord& ARecord)
{
    const bool isNew = ARecord.Id < 1;
    TBaseQuery write(AState);
    // RETURNING hands back the new key with the insert itself, so no second query has to look for
    // it.
    if (isNew)
        write.SetCommand(QStringLiteral(
            "/*TReportAutomationFX.Save*/INSERT INTO ReportAutomation (Name, BasedOnReport, FK_DSLUserIdNumber,"
            " ExportType, ExportName, FK_ReportAutomationFTPSetting, MailType, ScheduleType, FK_RecurringPatternId,"
            " DateType, DaysBackward, DaysForward, DateType2, DaysBackward2, DaysForward2, Active,"
            " AllowOverwriteExisting, ConfirmationMail, IsWorkList, ReportAutomationType)"
            " VALUES (:Name, :BasedOnReport, :User, :ExportType, :ExportName, :FTP, :MailType, :ScheduleType,"
            " :Pattern, :DateType, :DaysBackward, :DaysForward, :DateType2, :DaysBackward2, :DaysForward2, :Active,"
            " :Overwrite, :ConfirmationMail, :WorkList, :Kind) RETURNING PK_ReportAutomationId"));
    else
        write.SetCommand(QStringLiteral(
            "/*TReportAutomationFX.Save*/UPDATE ReportAutomation SET Name = :Name, BasedOnReport = :BasedOnReport,"
            " FK_DSLUserIdNumber = :User, ExportType = :ExportType, ExportName = :ExportName,"
            " FK_ReportAutomationFTPSetting = :FTP, MailType = :MailType, ScheduleType = :ScheduleType,"
            " FK_RecurringPatternId = :Pattern, DateType = :DateType, DaysBackward = :DaysBackward,"
            " DaysForward = :DaysForward, DateType2 = :DateType2, DaysBackward2 = :DaysBackward2,"
            " DaysForward2 = :DaysForward2, Active = :Active, AllowOverwriteExisting = :Overwrite,"
            " ConfirmationMail = :ConfirmationMail, IsWorkList = :WorkList, ReportAutomationType = :Kind"
            " WHERE PK_ReportAutomationId = :Id"));
    // Both statements use the same parameter names, so one block of bindings serves them. A new
    // column has to go into the insert, the update and this block, and into Read to come back.
    TSqlParams& p = write.CommandParams();
    p.Set(QStringLiteral("Name"), ARecord.Name);
    p.Set(QStringLiteral("BasedOnReport"), ARecord.BasedOnReport);
    p.Set(QStringLiteral("User"), ARecord.UserIdNumber);
    p.Set(QStringLiteral("ExportType"), ARecord.ExportType);
    p.Set(QStringLiteral("ExportName"), ARecord.ExportName);
    // An id of 0 or below is written as a NULL of type int, so the column never holds the -1 that
    // means no setting.
    p.Set(QStringLiteral("FTP"),
          ARecord.FTPSettingId > 0 ? QVariant(ARecord.FTPSettingId) : QVariant(QMetaType::fromType<int>()));
    p.Set(QStringLiteral("MailType"), ARecord.MailType);
    p.Set(QStringLiteral("ScheduleType"), ARecord.ScheduleType);
    p.Set(QStringLiteral("Pattern"), ARecord.RecurringPatternId);
    p.Set(QStringLiteral("DateType"), ARecord.DateType);
    p.Set(QStringLiteral("DaysBackward"), ARecord.DaysBackward);
    p.Set(QStringLiteral("DaysForward"), ARecord.DaysForward);
    p.Set(QStringLiteral("DateType2"), ARecord.DateType2);
    p.Set(QStringLiteral("DaysBackward2"), ARecord.DaysBackward2);
    p.Set(QStringLiteral("DaysForward2"), ARecord.DaysForward2);
    // Flags are stored as 1 and 0, the values the Select methods compare with.
    p.Set(QStringLiteral("Active"), ARecord.Active ? 1 : 0);
    p.Set(QStringLiteral("Overwrite"), ARecord.AllowOverwriteExisting ? 1 : 0);
    p.Set(QStringLiteral("ConfirmationMail"), ARecord.ConfirmationMail);
    p.Set(QStringLiteral("WorkList"), ARecord.IsWorkList ? 1 : 0);
    p.Set(QStringLiteral("Kind"), ARecord.ReportAutomationType);
    // The row's id is not among the bindings above; it is handed over here, and the result becomes
    // the record's id, which is how a new record gets its key.
    ARecord.Id = TReportAutomationStatements::InsertOrUpdate(write, ARecord.Id);
}

void TReportAutomationFX::Delete(TDbState* AState, int AReportAutomationId)
{
    TReportAutomationStatements::ExecWithId(AState,
                                            QStringLiteral("/*TReportAutomationFX.Delete*/DELETE FROM ReportAutomation"
                                                           " WHERE PK_ReportAutomationId = :Id"),
                                            AReportAutomationId);
}

void TReportAutomationFX::UpdateRecurring(TDbState* AState, int AOldRecurringId, int ANewRecurringId)
{
    TBaseQuery update(AState);
    // Matches on the pattern alone, so inactive automations are moved as well.
    update.SetCommand(
        QStringLiteral("/*TReportAutomationFX.UpdateRecurring*/UPDATE ReportAutomation"
                       " SET FK_RecurringPatternId = :NewRecurId WHERE FK_RecurringPatternId = :OldRecurId"));
    update.CommandParams().Set(QStringLiteral("NewRecurId"), ANewRecurringId);
    update.CommandParams().Set(QStringLiteral("OldRecurId"), AOldRecurringId);
    update.ExecSQL();
}

void TReportAutomationFX::UpdateUserIdNumber(TDbState* AState, int AOldUserIdNumber, int ANewUserIdNumber,
                                             const QString& AReportAutomationIdCSV)
{
    // The list is rebuilt from parsed numbers, so nothing but digits, signs and commas reaches the
    // statement. "7, 12,,7" becomes "7,12,7": empty entries are skipped, blanks trimmed, and a
    // repeated id does no harm in an IN list. An entry of blanks alone is not skipped and raises.
    QStringList ids;
    for (const QString& entry : AReportAutomationIdCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = entry.trimmed().toInt(&ok);
        // Raised while parsing, before the update runs, so one bad entry means that no automation
        // is moved.
        if (!ok)
            throw EOrvantaException(kClass, QStringLiteral("UpdateUserIdNumber"),
                                    QStringLiteral("The automation id \"%1\" is not a number").arg(entry.trimmed()));
        ids << QString::number(id);
    }
    // An empty text or one of commas alone leaves no ids, and IN () would not be a valid
    // statement.
    if (ids.isEmpty())
        throw EOrvantaException(kClass, QStringLiteral("UpdateUserIdNumber"), QStringLiteral("No automation named"));
    TBaseQuery update(AState);
    // The old user is part of the condition, so a listed automation of another user stays as it
    // is. Moving "7,12" from user 3 to user 9 changes only 7 when 12 belongs to user 4.
    update.SetCommand(QStringLiteral("/*TReportAutomationFX.UpdateUserIdNumber*/UPDATE ReportAutomation"
                                     " SET FK_DSLUserIdNumber = :NewUserId WHERE FK_DSLUserIdNumber = :OldUserId"
                                     " AND PK_ReportAutomationId IN (%1)")
                          .arg(ids.join(QLatin1Char(','))));
    update.CommandParams().Set(QStringLiteral("NewUserId"), ANewUserIdNumber);
    update.CommandParams().Set(QStringLiteral("OldUserId"), AOldUserIdNumber);
    update.ExecSQL();
}

QString TReportAutomationFX::FirstUsingPattern(TDbState* AState, int ARecurringPatternId)
{
    return FirstUsing(AState, QStringLiteral("FirstUsingPattern"), QStringLiteral("FK_RecurringPatternId"),
                      ARecurringPatternId);
}

QString TReportAutomationFX::FirstUsingFTPSetting(TDbState* AState, int AFTPSettingId)
{
    return FirstUsing(AState, QStringLiteral("FirstUsingFTPSetting"), QStringLiteral("FK_ReportAutomationFTPSetting"),
                      AFTPSettingId);
}

} // namespace vendrix
