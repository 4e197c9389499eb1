// The generation and recreation of a booking's packet lines: the decisions of the
// manager around the generator of procedures/ArrangementGenerationProcedures.h.

#include "conference/arrangements/ArrangementDay.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementLinesDeletedFX.h"
#include "conference/arrangements/ArrangementLinesDepDeletedFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "conference/procedures/ArrangementGenerationProcedures.h"
#include "core/ErrorReport.h"
#include "customers/followup/FollowUpMX.h"
#include "core/FormatSettings.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/DbError.h"
#include "data/SqlDialect.h"
#include "data/UnitOrSavepoint.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/DataSet.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationMainFX.h"
#include "session/LeaseService.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <memory>

namespace vendrix {

namespace {

// Both names serve as the source of log entries; the failures that Failed writes go under the
// first one, also when they arise in RecreateArrangement.
const QString kGenerateSource = QStringLiteral("TArrangementUtilsMX.GenerateArrangement");
const QString kRecreateSource = QStringLiteral("TArrangementUtilsMX.RecreateArrangement");

// The context string is the lookup key of the translations, so changing it here alone would leave
// the texts below untranslated.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TArrangementUtilsMX", AText);
}

void LogMark(const QString& ASource, const QString& AText)
{
    if (THotelSetupTX::SettingBool(hsEnableArrangementLineLogging, 0))
        Log().Add(letInfo, ASource, AText);
}

// The setting is tested before anything else so that LogCurrentArrangementLines does not run at
// all while line logging is off. The guest is a parameter of its own because RecreateArrangement
// logs with guest 0 and not with the guest of the record.
void LogLines(const QString& ASource, const TGenerateArrangementParams& AParams, int AGuest, const char* AWhen)
{
    if (!THotelSetupTX::SettingBool(hsEnableArrangementLineLogging, 0))
        return;
    LogMark(ASource, QStringLiteral("%1 START").arg(QLatin1String(AWhen)));
    TArrangementUtilsMX::LogCurrentArrangementLines(AParams.State, AParams.Referencenumber, AGuest);
    LogMark(ASource, QStringLiteral("%1 END").arg(QLatin1String(AWhen)));
}

// A moment as the procedures take it: its day under the day start, at midnight.
QVariant DayParam(const QDateTime& AMoment, const QString& ADayStart)
{
    // A missing moment becomes a null that still carries the date-time type, so the parameter
    // keeps its type without a value.
    if (!AMoment.isValid())
        return QVariant(QMetaType(QMetaType::QDateTime));
    // Only hours and minutes take part in choosing the day: 05:59:59 is handed over as "05:59".
    // The result is at midnight whatever the hour was, so two moments of one arrangement day give
    // equal parameters.
    return QDateTime(TArrangementGenerator::ArrangementDayOf(
                         AMoment.date(), AMoment.time().toString(QStringLiteral("HH:mm")), ADayStart),
                     QTime(0, 0));
}

// Unlike DayParam this keeps the time of day and takes no account of the day start. The start and
// end dates of a booking go through here, the arrival and departure of the main reservation
// through DayParam.
QVariant Moment(const QDateTime& AMoment)
{
    return AMoment.isValid() ? QVariant(AMoment) : QVariant(QMetaType(QMetaType::QDateTime));
}

// The failure handed back: the lines stay as they were (and no warning of lines
// rolled back), the caller shows the text.
void Failed(TGenerateArrangementParams& AParams, const QString& AText)
{
    AParams.ArrangementResult = uarRecreateNotCalledShouldBeCalled;
    AParams.ErrorText = AText;
    AParams.WareRuleText.clear();
    Log().Add(letError, kGenerateSource, AText);
}

// Runs the work under a savepoint; a failure is handed back in the record.
template <typename TWork>
void Guarded(TGenerateArrangementParams& AParams, TWork&& AWork)
{
    try {
        InUnitOrSavepoint(*AParams.State, AWork);
    } catch (const Exception& e) {
        TMadExceptDebugHandler::InvokeSilently(e);
        // The message is filled in last, so a percent sign followed by a digit inside it is not
        // taken for a further placeholder.
        Failed(AParams, Tr("The arrangement lines of reservation %1 were not made anew: %2")
                            .arg(AParams.Referencenumber)
                            .arg(e.Message()));
    } catch (const std::exception& e) {
        Failed(AParams, Tr("The arrangement lines of reservation %1 were not made anew: %2")
                            .arg(AParams.Referencenumber)
                            .arg(QString::fromLocal8Bit(e.what())));
    }
}

// The guest is passed beside the record because GenerateArrangement may run this twice, once for
// the guest of the record and once for guest 0, with all other values the same. Errors are not
// caught or retried here; they go up to Guarded.
void RunFromNameList(const TGenerateArrangementParams& AParams, int AGuestNumber)
{
    const QString dayStart = ArrangementDayStart();
    TBaseQuery q(AParams.State);
    // The placeholders are matched by name with the Set calls below. Their spelling differs in
    // places from the fields of the record (StarProduct from StartProduct, New_Enddate beside
    // Old_EndDate), so a renaming has to be made in the statement and in its Set call together.
    q.SetCommand(QStringLiteral(
        "EXEC GenerateArrangementFromNameList :Old_ProductNumber, :New_ProductNumber, :WhichDay, :Old_StartDate,"
        " :New_StartDate, :Old_Enddate, :New_Enddate, :MainResArrival, :MainResDeparture, :ReferenceNumber,"
        " :GuestNumber, :Old_NumberOFPersons, :New_NumberOfPersons, :Old_NumberOfChildren1, :New_NumberOfChildren1,"
        " :Old_NumberOfChildren2, :New_NumberOfChildren2, :Old_Pieces, :New_Pieces, :StarProduct, :OldStarProduct,"
        " :FromNameList, :LineNumber, :RoomTypeNumber, :DisCountPercent, :HotelNumber, :AFromRecreate,"
        " :HotelCustomerNumber"));
    TSqlParams& p = q.CommandParams();
    p.Set(QStringLiteral("Old_ProductNumber"), AParams.Old_ProductNumber);
    p.Set(QStringLiteral("New_ProductNumber"), AParams.New_ProductNumber);
    p.Set(QStringLiteral("WhichDay"), AParams.WhichDay);
    p.Set(QStringLiteral("Old_StartDate"), Moment(AParams.Old_StartDate));
    p.Set(QStringLiteral("New_StartDate"), Moment(AParams.New_StartDate));
    p.Set(QStringLiteral("Old_Enddate"), Moment(AParams.Old_EndDate));
    p.Set(QStringLiteral("New_Enddate"), Moment(AParams.New_Enddate));
    p.Set(QStringLiteral("MainResArrival"), DayParam(AParams.MainResArrival, dayStart));
    p.Set(QStringLiteral("MainResDeparture"), DayParam(AParams.MainResDeparture, dayStart));
    p.Set(QStringLiteral("ReferenceNumber"), AParams.Referencenumber);
    p.Set(QStringLiteral("GuestNumber"), AGuestNumber);
    p.Set(QStringLiteral("Old_NumberOFPersons"), AParams.Old_NumberOfPersons);
    p.Set(QStringLiteral("New_NumberOfPersons"), AParams.New_NumberOfpersons);
    p.Set(QStringLiteral("Old_NumberOfChildren1"), AParams.Old_NumberOfChildren1);
    p.Set(QStringLiteral("New_NumberOfChildren1"), AParams.New_NumberOfChildren1);
    p.Set(QStringLiteral("Old_NumberOfChildren2"), AParams.Old_NumberOfChildren2);
    p.Set(QStringLiteral("New_NumberOfChildren2"), AParams.New_NumberOfChildren2);
    p.Set(QStringLiteral("Old_Pieces"), AParams.Old_Pieces);
    p.Set(QStringLiteral("New_Pieces"), AParams.New_Pieces);
    p.Set(QStringLiteral("StarProduct"), AParams.StartProduct ? 1 : 0);
    p.Set(QStringLiteral("OldStarProduct"), AParams.oldStarProduct ? 1 : 0);
    p.Set(QStringLiteral("FromNameList"), AParams.FromNamelist ? 1 : 0);
    p.Set(QStringLiteral("LineNumber"), AParams.Linenumber);
    p.Set(QStringLiteral("RoomTypeNumber"), AParams.RoomTypeNumber);
    // The percentage goes through the dialect of the state, so its form follows the database in
    // use; a plain number would pass that by.
    p.Set(QStringLiteral("DisCountPercent"), AParams.State->Dialect().CurrencyParam(AParams.DisCountPercent));
    p.Set(QStringLiteral("HotelNumber"), AParams.HotelNumber);
    p.Set(QStringLiteral("AFromRecreate"), 0);
    p.Set(QStringLiteral("HotelCustomerNumber"), AParams.HotelCustomerNumber);
    q.ExecSQL();
}

// The counterpart of RunFromNameList for a hall booking. It sends the packet numbers, RoomLine and
// FromProduct, but no WhichDay, room type or name list flags, and it takes the guest from the
// record.
void RunHall(const TGenerateArrangementParams& AParams)
{
    const QString dayStart = ArrangementDayStart();
    TBaseQuery q(AParams.State);
    q.SetCommand(QStringLiteral(
        "EXEC GenerateArrangement :Old_ProductNumber, :New_ProductNumber, :Old_PacketNumber, :New_PacketNumber,"
        " :Old_StartDate, :New_StartDate, :Old_Enddate, :New_Enddate, :MainResArrival, :MainResDeparture,"
        " :ReferenceNumber, :GuestNumber, :Old_NumberOFPersons, :New_NumberOfPersons, :Old_NumberOfChildren,"
        " :New_NumberOfChildren, :Old_NumberOfChildren2, :New_NumberOfChildren2, :RoomLine, :FromProduct,"
        " :LineNumber, :Old_pieces, :New_Pieces, :DisCountPercent, :HotelNumber, :AFromrecreate,"
        " :HotelCustomerNumber"));
    TSqlParams& p = q.CommandParams();
    p.Set(QStringLiteral("Old_ProductNumber"), AParams.Old_ProductNumber);
    p.Set(QStringLiteral("New_ProductNumber"), AParams.New_ProductNumber);
    p.Set(QStringLiteral("Old_PacketNumber"), AParams.Old_PacketNumber);
    p.Set(QStringLiteral("New_PacketNumber"), AParams.New_PacketNumber);
    p.Set(QStringLiteral("Old_StartDate"), Moment(AParams.Old_StartDate));
    p.Set(QStringLiteral("New_StartDate"), Moment(AParams.New_StartDate));
    p.Set(QStringLiteral("Old_Enddate"), Moment(AParams.Old_EndDate));
    p.Set(QStringLiteral("New_Enddate"), Moment(AParams.New_Enddate));
    p.Set(QStringLiteral("MainResArrival"), DayParam(AParams.MainResArrival, dayStart));
    p.Set(QStringLiteral("MainResDeparture"), DayParam(AParams.MainResDeparture, dayStart));
    p.Set(QStringLiteral("ReferenceNumber"), AParams.Referencenumber);
    p.Set(QStringLiteral("GuestNumber"), AParams.GuestNumber);
    p.Set(QStringLiteral("Old_NumberOFPersons"), AParams.Old_NumberOfPersons);
    p.Set(QStringLiteral("New_NumberOfPersons"), AParams.New_NumberOfpersons);
    // The first group of children has no digit in its placeholder here, whereas RunFromNameList
    // uses Old_NumberOfChildren1 for the same field.
    p.Set(QStringLiteral("Old_NumberOfChildren"), AParams.Old_NumberOfChildren1);
    p.Set(QStringLiteral("New_NumberOfChildren"), AParams.New_NumberOfChildren1);
    p.Set(QStringLiteral("Old_NumberOfChildren2"), AParams.Old_NumberOfChildren2);
    p.Set(QStringLiteral("New_NumberOfChildren2"), AParams.New_NumberOfChildren2);
    p.Set(QStringLiteral("RoomLine"), AParams.RoomLine ? 1 : 0);
    p.Set(QStringLiteral("FromProduct"), AParams.FromProduct ? 1 : 0);
    p.Set(QStringLiteral("LineNumber"), AParams.Linenumber);
    p.Set(QStringLiteral("Old_pieces"), AParams.Old_Pieces);
    p.Set(QStringLiteral("New_Pieces"), AParams.New_Pieces);
    p.Set(QStringLiteral("DisCountPercent"), AParams.State->Dialect().CurrencyParam(AParams.DisCountPercent));
    p.Set(QStringLiteral("HotelNumber"), AParams.HotelNumber);
    p.Set(QStringLiteral("AFromrecreate"), 0);
    p.Set(QStringLiteral("HotelCustomerNumber"), AParams.HotelCustomerNumber);
    q.ExecSQL();
}

// ResetArrLinesMoved tests the same two codes on its own, so a further code has to be added in
// both places to be treated alike.
bool IsLockConflict(const EDbError& AError)
{
    return AError.SQLErrorCode() == 1222 || AError.SQLErrorCode() == 1205;
}

// The reservation's packet lines made anew, tried five times; a lock conflict
// (by the engine's code) waits first, other errors are tried again at once.
void RunRecreate(const TGenerateArrangementParams& AParams)
{
    constexpr int kAttempts = 5;
    // The loop has no end condition: it is left by the return after a success or by the throw of
    // the fifth failure. With a lock conflict each time it waits four times 2000 ms, about eight
    // seconds, before the error goes up. Exceptions other than EDbError are not tried again.
    for (int attempt = 1;; ++attempt) {
        try {
            // Each attempt has a unit or savepoint of its own, so what a failed attempt wrote is
            // undone before the next one starts, while the earlier work of the caller's unit
            // stays.
            InUnitOrSavepoint(*AParams.State, [&] {
                TBaseQuery q(AParams.State);
                q.SetCommand(QStringLiteral("EXEC RecreateArrangement :Refno, :AHotelNumber, :ACustomerNumber"));
                q.CommandParams().Set(QStringLiteral("Refno"), AParams.Referencenumber);
                q.CommandParams().Set(QStringLiteral("AHotelNumber"), AParams.HotelNumber);
                q.CommandParams().Set(QStringLiteral("ACustomerNumber"), AParams.HotelCustomerNumber);
                q.ExecSQL();
            });
            return;
        } catch (const EDbError& e) {
            // The last error is thrown on unchanged; Guarded in RecreateArrangement turns it into
            // ErrorText and rolls back the steps around this call too.
            if (attempt == kAttempts)
                throw;
            if (IsLockConflict(e))
                TArrangementUtilsMX::LockWait.Get()(2000);
        }
    }
}

// The reservation's log entry of the old lines before they are made anew, one
// text line per old line (a line of several booking lines once).
void LogOldLines(const TGenerateArrangementParams& AParams, const QList<TOldPacketLine>& AOld, bool AForced)
{
    QStringList lines;
    QSet<int> seen;
    for (const TOldPacketLine& old : AOld)
        if (!seen.contains(old.Line)) {
            seen.insert(old.Line);
            // The note is put in last, so text in it that looks like a placeholder stays as it was
            // typed.
            lines << QStringLiteral("Date: %1 Time: %2 WareNo: %3 Note: %4")
                         .arg(old.Date, old.Time)
                         .arg(old.WareNumber)
                         .arg(old.Note);
        }
    // The entry is written even when there were no old lines; it then holds the heading alone. It
    // runs inside the guarded work of RecreateArrangement, so an exception from it ends the
    // recreation before the lines are touched.
    TCreateResFollowupParams followUp;
    followUp.Clear();
    followUp.AState = AParams.State;
    followUp.AReferenceNumber = AParams.Referencenumber;
    followUp.AGuestNumber = AParams.GuestNumber;
    followUp.AReservationAction = raChange;
    followUp.ANote = QStringLiteral("Notes from Arrangement lines before recreation")
                     + (AForced ? QStringLiteral(" (with Force recreate)") : QString()) + QStringLiteral(": \r\n")
                     + lines.join(QStringLiteral("\r\n"));
    followUp.AFollowupType = futLogReservation;
    followUp.AFollowupSubType = fustChanged;
    followUp.AAddDetailedLog = true;
    TFollowUpMX::CreateReservationFollowUp(followUp);
}

} // namespace

// The wait between two tries for the lease, kept apart from LockWait so that each can be replaced
// without the other. The default blocks the calling thread.
TServicePoint<std::function<void(int)>> TArrangementUtilsMX::RecreationWait{
    "conference: wait for a held arrangement recreation", TServicePoints::kStandInAnswers,
    [](int AMilliseconds) { QThread::msleep(static_cast<unsigned long>(AMilliseconds)); }};

// Tells whether a change is too large for the generating procedures and needs a full recreation. A
// changed end date does not count by itself: a booking that only grows from 10-12 May to 10-14 May
// gives false unless the setting at the end is on.
bool TArrangementUtilsMX::CheckForRecreateCondition(const TGenerateArrangementParams& AParams)
{
    // A first product does not count as a change: from 0 to 12 passes this test, from 12 to 15 or
    // from 12 to 0 does not.
    if (AParams.Old_ProductNumber > 0 && AParams.New_ProductNumber >= 0
        && AParams.Old_ProductNumber != AParams.New_ProductNumber)
        return true;
    // A negative new product forces a recreation whatever the old one was; GenerateHallArrangement
    // relies on this when it sets -3.
    if (AParams.New_ProductNumber < 0)
        return true;
    if (AParams.Old_NumberOfPersons != AParams.New_NumberOfpersons)
        return true;
    if (AParams.Old_NumberOfChildren1 != AParams.New_NumberOfChildren1
        || AParams.Old_NumberOfChildren2 != AParams.New_NumberOfChildren2)
        return true;
    if (AParams.Old_Pieces != AParams.New_Pieces)
        return true;
    // The whole moments are compared, so a new starting hour on the same day is a change as well.
    if (AParams.Old_StartDate != AParams.New_StartDate)
        return true;
    // With this setting on, even a booking without any change is recreated, and the generating
    // procedures are not reached from GenerateHallArrangement.
    return THotelSetupTX::SettingBool(hsArrAdjustPacketLinesFromBookingTime, 0);
}

// Looks at the extras of guest 0 against the days of the main stay. GenerateArrangement asks this
// only after it has filled in a missing arrival and departure; with empty dates the answer would
// mean nothing.
bool TArrangementUtilsMX::HasArrangementExtrasOutsidePeriod(const TGenerateArrangementParams& AParams)
{
    TArrangementLineFX q(AParams.State);
    q.SelectArrExtrasLinesOutsidePeriod(AParams.Referencenumber, 0, AParams.MainResArrival.date(),
                                        AParams.MainResDeparture.date());
    q.Open();
    return !q.Eof();
}

namespace {

// The generation's record as the line log shows it before the work.
QString ParameterEntry(const TGenerateArrangementParams& AParams)
{
    const QString dateFormat = TFormatSettings::Current().ShortDateFormat;
    const auto date = [&](const QDateTime& AValue) {
        return AValue.isValid() ? AValue.date().toString(dateFormat) : QString();
    };
    // True is written as -1 and false as 0 in the log, not as the 1 and 0 that the procedures
    // receive.
    const auto flag = [](bool AValue) { return AValue ? QStringLiteral("-1") : QStringLiteral("0"); };
    const std::pair<const char*, QString> fields[] = {
        {"New_ProductNumber: ", QString::number(AParams.New_ProductNumber)},
        {"WhichDay: ", QString::number(AParams.WhichDay)},
        {"Old_StartDate: ", date(AParams.Old_StartDate)},
        {"New_StartDate: ", date(AParams.New_StartDate)},
        {"Old_EndDate: ", date(AParams.Old_EndDate)},
        {"New_EndDate: ", date(AParams.New_Enddate)},
        {"MainResArrival: ", date(AParams.MainResArrival)},
        {"MainResDeparture: ", date(AParams.MainResDeparture)},
        {"Referencenumber: ", QString::number(AParams.Referencenumber)},
        {"GuestNumber: ", QString::number(AParams.GuestNumber)},
        {"Old_NumberOfPersons: ", QString::number(AParams.Old_NumberOfPersons)},
        {"New_NumberOfpersons: ", QString::number(AParams.New_NumberOfpersons)},
        {"Old_NumberOfChildren1: ", QString::number(AParams.Old_NumberOfChildren1)},
        {"New_NumberOfChildren1: ", QString::number(AParams.New_NumberOfChildren1)},
        {"Old_NumberOfChildren2: ", QString::number(AParams.Old_NumberOfChildren2)},
        {"New_NumberOfChildren2: ", QString::number(AParams.New_NumberOfChildren2)},
        {"Old_Pieces: ", QString::number(AParams.Old_Pieces)},
        {"New_Pieces: ", QString::number(AParams.New_Pieces)},
        {"StartProduct: ", flag(AParams.StartProduct)},
        {"oldStarProduct: ", flag(AParams.oldStarProduct)},
        {"FromNamelist: ", flag(AParams.FromNamelist)},
        {"FirstPersonPays: ", flag(AParams.FirstPersonPays)},
        {"Linenumber: ", QString::number(AParams.Linenumber)},
        {"AHotelNumber: ", QString::number(AParams.HotelNumber)},
        {"DisCountPercent: ", AParams.DisCountPercent.ToString()},
    };
    // The old product stands outside the table because the loop puts a comma before each entry,
    // and the first value must not have one.
    QString text = QStringLiteral("Calling GenerateArrangementFromNameList with these parameters: \r\n")
                   + QStringLiteral("Old_ProductNumber: ") + QString::number(AParams.Old_ProductNumber);
    for (const auto& [label, value] : fields)
        text += QStringLiteral(", ") + QLatin1String(label) + value;
    return text + QStringLiteral("RoomTypeNumber: ") + QString::number(AParams.RoomTypeNumber) + QStringLiteral("\r\n");
}

} // namespace

// Either recreates all packet lines of the reservation or adjusts them with the procedure for name
// lists. The RecreateArrangement flag of the record decides whether a needed recreation is done
// here or only reported through ArrangementResult, so that the caller can do it later. The record
// is changed in place: result, error text, warnings and a missing arrival or departure are written
// back.
void TArrangementUtilsMX::GenerateArrangement(TGenerateArrangementParams& AParams)
{
    if (!AParams.State)
        return;
    LogLines(kGenerateSource, AParams, AParams.GuestNumber, "BEFORE");
    LogMark(kGenerateSource, ParameterEntry(AParams));
    // Declared outside the guarded work because the report at the end needs it after that work has
    // finished or failed.
    bool recreate = false;
    Guarded(AParams, [&] {
        // A start product needs a recreation without a comparison of old and new values. The
        // extras are moved in any case, also when the flag leaves the recreation to the caller.
        if (AParams.StartProduct) {
            recreate = true;
            if (AParams.RecreateArrangement) {
                RecreateArrangement(AParams, false, false);
                // RecreateArrangement hands back its failure as text and does not throw, so the
                // result may be set to success only while that text is empty.
                if (AParams.ErrorText.isEmpty())
                    AParams.ArrangementResult = uarRecreateCalled;
            }
            MoveExtras(AParams);
            return;
        }
        recreate = CheckForRecreateCondition(AParams);
        if (recreate && AParams.RecreateArrangement) {
            RecreateArrangement(AParams, false, false);
            if (AParams.ErrorText.isEmpty())
                AParams.ArrangementResult = uarRecreateCalled;
            return;
        }
        // An arrival that is missing or lies before 1900 counts as not given, and the booking's
        // own start takes its place; the departure below is treated alike. An arrival of 30
        // December 1899 is replaced, one in 1900 is kept.
        if (!AParams.MainResArrival.isValid() || AParams.MainResArrival.date().year() < 1900)
            AParams.MainResArrival = AParams.New_StartDate;
        if (!AParams.MainResDeparture.isValid() || AParams.MainResDeparture.date().year() < 1900)
            AParams.MainResDeparture = AParams.New_Enddate;
        RunFromNameList(AParams, AParams.GuestNumber);
        const bool moved = AParams.New_StartDate != AParams.Old_StartDate || AParams.New_Enddate != AParams.Old_EndDate;
        // Extras under guest 0 are adjusted by a second run, needed only when the stay of a real
        // guest has moved, the reservation has a single period and extras now lie outside the main
        // stay. Both runs share one guarded unit, so a failure of the second undoes the first.
        if (AParams.GuestNumber > 0 && moved && CanMoveArrangementExtras(AParams)
            && HasArrangementExtrasOutsidePeriod(AParams))
            RunFromNameList(AParams, 0);
    });
    // Reports a recreation that is due but was left to the caller by the flag.
    if (recreate && !AParams.RecreateArrangement && AParams.ErrorText.isEmpty())
        AParams.ArrangementResult = uarRecreateNotCalledShouldBeCalled;
    LogLines(kGenerateSource, AParams, AParams.GuestNumber, "BEFORE");
}

// The path for a hall booking line. Unlike GenerateArrangement it does not look at the
// RecreateArrangement flag: when the conditions call for a recreation, it is done at once.
void TArrangementUtilsMX::GenerateHallArrangement(TGenerateArrangementParams& AParams)
{
    if (!AParams.State)
        return;
    Guarded(AParams, [&] {
        // A booking line with a scheme pattern is always recreated: the negative product makes
        // CheckForRecreateCondition return true. Both values stay in the caller's record
        // afterwards.
        if (TArrangementGenerator::SchemePatternOf(*AParams.State, AParams.Linenumber) > 0) {
            AParams.New_ProductNumber = -3;
            AParams.New_PacketNumber = 0;
        }
        bool doContinue = true;
        // The lines move before the recreation, so the snapshot that RecreateArrangement takes
        // already shows them on their new days. In the opposite order the changes made by users
        // would be read with the old days.
        MoveArrangementLines(AParams, doContinue);
        if (CheckForRecreateCondition(AParams)) {
            RecreateArrangement(AParams, false, false);
            if (AParams.ErrorText.isEmpty())
                AParams.ArrangementResult = uarRecreateCalled;
            return;
        }
        // Reached only when persons, children, pieces, product and start are unchanged in the
        // sense of the check above, for example when only the end date or the discount differs.
        RunHall(AParams);
        LogLines(QStringLiteral("TConfRoomBookingLine.GenerateArrangement_"), AParams, AParams.GuestNumber, "AFTER");
    });
}

// Replaces the packet lines of the whole reservation and puts the users' changes back. The order
// is fixed: take the lease, read the old lines, run the procedure, restore, check the wares, move
// the extras. All steps after the lease share one guarded unit, so a failure in a late step brings
// the old lines back as well.
void TArrangementUtilsMX::RecreateArrangement(TGenerateArrangementParams& AParams, bool ADoLog, bool AForceRecreate)
{
    if (!AParams.State)
        return;
    // On SQLite the caller's open unit holds the database's one writer: no other
    // recreation can run meanwhile, and a lease could not be taken from here.
    std::unique_ptr<TLease> lease;
    const bool writerHeld = AParams.State->Dialect().Provider() == TDbProvider::SQLite
                            && AParams.State->InTransaction();
    if (!writerHeld) {
        // The lease is keyed by the reservation number, so recreations of different reservations
        // do not wait for each other. The object lives until the function ends and so outlasts the
        // last write and the closing log.
        lease = std::make_unique<TLease>(RecreationLeaseKind(), QString::number(AParams.Referencenumber));
        bool taken = false;
        // Up to five tries, with 2000 ms after each one that fails, so a held lease is given up
        // after about ten seconds. Nothing has been changed by then.
        for (int look = 1; look <= 5 && !(taken = lease->Take()); ++look)
            RecreationWait.Get()(2000);
        if (!taken) {
            const TLeaseHolder& holder = lease->Holder();
            // User and terminal are filled in by one call, so a percent sign in the user's name
            // cannot disturb the place of the terminal.
            Failed(AParams, Tr("The arrangement lines of reservation %1 were not made anew: %2 at %3 is making them"
                               " anew.")
                                .arg(AParams.Referencenumber)
                                .arg(holder.UserName, holder.TerminalName));
            return;
        }
    }
    LogLines(kRecreateSource, AParams, 0, "BEFORE");
    // Each recreation checks every line of the reservation: its warnings replace
    // those of an earlier one.
    AParams.WareRuleText.clear();
    Guarded(AParams, [&] {
        // A forced recreation drops the records of deleted lines before anything else is read, so
        // the later steps no longer find them. The first call is limited to the guest of the
        // record, the second covers the whole reservation.
        if (AForceRecreate) {
            TArrangementLinesDeletedFX::ClearArrangementLineUserDeleted(AParams.State, AParams.Referencenumber,
                                                                        AParams.GuestNumber, true);
            TArrangementLinesDepDeletedFX::ClearDeletedDeps(AParams.State, AParams.Referencenumber);
        }
        // Has to come before RunRecreate, which replaces these lines; afterwards there would be
        // nothing left to restore from.
        const QList<TOldPacketLine> old = TArrangementGenerator::Snapshot(*AParams.State, AParams.Referencenumber);
        const bool inPasses = THotelSetupTX::SettingBool(hsEnableNewArrLineProcessing, 0);
        TRowSet oldLines;
        TRowSet oldRoomLinks;
        TRowSet oldDepartments;
        // The three sets have the same type and the two calls take them in different orders:
        // lines, room links, departments here, but room links, departments, lines when restoring.
        // The compiler would not notice a swap.
        if (inPasses)
            TakeRecreateSnapshots(AParams, oldLines, oldRoomLinks, oldDepartments);
        if (ADoLog || AForceRecreate)
            LogOldLines(AParams, old, AForceRecreate);
        RunRecreate(AParams);
        if (inPasses) {
            RestoreUserChangesInPasses(AParams, oldRoomLinks, oldDepartments, oldLines, AForceRecreate);
        } else {
            if (!old.isEmpty())
                TArrangementGenerator::RestoreUserChanges(*AParams.State, AParams.Referencenumber, old, AForceRecreate);
            // Only this branch calls the update for the plenum hall here; it follows the restoring
            // so that it works on the final lines.
            UpdateArrLinesWithPlenumHall(AParams.State, AParams.Referencenumber, AParams.GuestNumber);
        }
        // The wares are checked after the users' changes are back, because the warnings must
        // describe the lines as they will stay.
        AParams.WareRuleText = CheckRegeneratedWareRules(AParams);
        MoveExtras(AParams);
    });
    LogLines(kRecreateSource, AParams, 0, "AFTER");
}

// For callers that have only the numbers of a reservation. The old and new booking values stay as
// Clear leaves them, which is enough because the recreation is not decided by comparing them.
TGenerateArrangementParams TArrangementUtilsMX::RecreateArrangement(TDbState* AState, int AReferenceNumber,
                                                                    int AGuestNumber, bool ADoLog, bool AForceRecreate)
{
    TGenerateArrangementParams params;
    params.Clear();
    params.State = AState;
    params.Referencenumber = AReferenceNumber;
    params.GuestNumber = AGuestNumber;
    params.HotelNumber = TReservationMainFX::GetHotelNumberFromReferenceNumber(AReferenceNumber);
    params.HotelCustomerNumber = TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(AReferenceNumber);
    RecreateArrangement(params, ADoLog, AForceRecreate);
    // The other overload leaves ArrangementResult alone on success, so it is set here; after a
    // failure the value from Failed stays.
    if (params.ErrorText.isEmpty())
        params.ArrangementResult = uarRecreateCalled;
    return params;
}

// Links line by line for each pair of guest and room line in the name list; an empty list does
// nothing. There is no savepoint or retry here: an error goes to the caller, and the links made
// before it stand or fall with the caller's transaction.
void TArrangementUtilsMX::LinkArrangementLinesToGuests(TDbState* AState, int AReferenceNumber)
{
    for (const auto& [guest, line] : TArrangementGenerator::NameListRoomLines(*AState, AReferenceNumber)) {
        TBaseQuery q(AState);
        q.SetCommand(QStringLiteral("EXEC LinkArrangementLinesToGuests :ReferenceNumber, :GuestNumber,"
                                    " :RoomLineNumber, :Persontype, :NameListPerPerson"));
        q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
        q.CommandParams().Set(QStringLiteral("GuestNumber"), guest);
        q.CommandParams().Set(QStringLiteral("RoomLineNumber"), line);
        q.CommandParams().Set(QStringLiteral("Persontype"), 0);
        q.CommandParams().Set(QStringLiteral("NameListPerPerson"), 1);
        q.ExecSQL();
    }
}

} // namespace vendrix
