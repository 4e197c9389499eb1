/*
 * Copies a reservation with its dependent rows, either into another database or within the same
 * one. Each entry point first fills a plan that maps old guest, address and line numbers to new
 * ones, then hands it to WriteCopy, which streams the rows from source to target and swaps the
 * numbers. The maps also act as the filter: a linked row whose number is not in them is left out.
 * Guests must be in the plan before addresses and lines are numbered, since those are gathered
 * from the kept guests. Copies to another database commit on their own connection; copies within
 * the database leave that to the caller.
 */
#include "reservations/procedures/CopyReservation.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/DbUser.h"
#include "data/TableDef.h"
#include "data/UserIdFile.h"
#include "data/sets/StoredProc.h"
#include "numbers/IdentityFX.h"
#include "reservations/ReservationFX.h"
#include "schema/fx/BaseReservationAddressFX.h"
#include "schema/fx/BaseReservationAddressXTabFX.h"
#include "schema/fx/BaseReservationConferenceLineFX.h"
#include "schema/fx/BaseReservationMainFX.h"
#include "schema/fx/BaseReservationNotesFX.h"
#include "schema/fx/BaseReservationRoomLineXTabFX.h"
#include "schema/fx/BaseReservationRoomlineFX.h"
#include "schema/fx/BaseReservationsExtFX.h"
#include "schema/fx/BaseReservationsFX.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationFX");

using TChanges = QHash<QString, QVariant>; // column name in upper case -> value written instead

// Writes the current row of ASource as a new row through ATarget, with AChanges
// in place of the source's values.
void InsertCopy(const TExtQuery& ASource, TExtQuery& ATarget, const TChanges& AChanges)
{
    // The copy is driven by the target's column definitions, so the column list follows the table
    // definition and need not be kept here.
    ATarget.Insert();
    const TTableDef& def = *ATarget.TableDef();
    for (int i = 0; i < def.Count(); ++i) {
        const TAttribute& column = def.Items(i);
        // Columns taken from another table cannot be written through this one, and an
        // auto-increment column is left out so that the target database assigns its own value.
        if (!column.Original || !column.FTableName.isEmpty() || column.DataType == ftAutoInc)
            continue;
        // The lookup uses the upper-case name, so a change stored under a key in any other case
        // would be missed and the source's value written instead.
        const auto changed = AChanges.constFind(column.FieldName.toUpper());
        const QVariant value = changed != AChanges.cend() ? *changed : ASource.GetValues(column.FieldName);
        // Invalid and null values are both written as the explicit null value; a change may
        // therefore also be used to blank a column.
        ATarget.SetValues(column.FieldName, value.isValid() && !value.isNull() ? value : TAttribute::NullValue());
    }
    ATarget.ExecSQL();
}

// Opens the business object's rows whose columns hold the values.
template <class TFX>
std::unique_ptr<TFX> Rows(TDbState& AState, std::initializer_list<std::pair<const char*, QVariant>> ACriteria)
{
    // The criteria are set as column values before Open, which makes them the selection. The
    // caller owns the returned object and has to keep it while reading rows.
    auto rows = std::make_unique<TFX>(&AState);
    for (const auto& [column, value] : ACriteria)
        rows->SetValues(QLatin1String(column), value);
    rows->Open();
    return rows;
}

// Copies the rows that match the criteria one at a time. The callback sees each source row, fills
// in the replacement values and answers whether the row is copied at all; false skips it without
// touching the target.
template <class TFX>
void CopyEach(TDbState& ASource, TDbState& ATarget, std::initializer_list<std::pair<const char*, QVariant>> ACriteria,
              const std::function<bool(const TFX&, TChanges&)>& AChanges)
{
    auto rows = Rows<TFX>(ASource, ACriteria);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // A fresh set for each row, so that replacements of one row cannot leak into the next.
        TChanges changes;
        if (!AChanges(*rows, changes))
            continue;
        TFX copy(&ATarget);
        InsertCopy(*rows, copy, changes);
    }
}

// The next number of a series of the target, its row made when it has none.
int NextOfTarget(TDbState& ATarget, TIdentityType AType, int AHotelNumber, int AStartFrom)
{
    // The series has to exist before a number can be drawn from it, and a target database may not
    // have used this one yet.
    TIdentityFX::CreateIdentity(AType, AHotelNumber, AStartFrom, &ATarget);
    return TIdentityFX::GetNext(AType, 1, AHotelNumber, -1, QDateTime::currentDateTime(), &ATarget);
}

// A connection of its own to the copy target, in a unit of work that is
// committed by Commit and rolled back otherwise.
class TTargetConnection {
public:
    // Provider picks the kind of state; the connection must be up before the transaction starts.
    // If a step here throws, the destructor does not run and the state is released by its
    // unique_ptr alone.
    explicit TTargetConnection(const QStringList& AParams)
        : FState(CreateDbState(ParamValue(AParams, QStringLiteral("Provider"))))
    {
        FState->SetupConnection(QStringLiteral("CopyReservationToDB"), AParams, false);
        FState->SetConnected(true);
        FState->StartTransaction(QStringLiteral("CopyReservationToDB"));
    }
    ~TTargetConnection()
    {
        // Also reached while a failed copy unwinds: a roll-back that fails on a
        // broken connection must not end the program; closing it ends the unit.
        try {
            // After a successful Commit there is no open transaction left to roll back, so this
            // acts on copies that were abandoned by an exception.
            if (FState->InTransaction())
                FState->RollBack();
            FState->SetConnected(false);
        } catch (const std::exception&) {
        }
    }
    TDbState& State() { return *FState; }
    void Commit() { FState->Commit(); }

private:
    std::unique_ptr<TDbState> FState;
};

// The renumbering of one copy. It is filled completely before WriteCopy runs, which only reads it.
struct TCopyPlan {
    int OldReference = 0;
    int NewReference = 0;
    std::optional<int> OnlyGuest; // one row: its guest number
    // A single row 7 gives {7: 0}; a whole reservation with guests 0 to 2 gives {0: 0, 1: 1, 2:
    // 2}.
    QMap<int, int> Guests;        // old guest number -> new
    QMap<int, int> Addresses;     // old address number -> new
    QMap<int, int> Lines;         // old line number -> new
    QMap<int, int> HallLines;     // old hall line number -> new; copied within the database only
    int UserIdNumber = 0;
};

// A column whose numbers are renumbered by the plan; a row whose number the plan
// does not hold is not copied.
struct TMappedColumn {
    const char* Column;
    // Not owned; it points into the plan, which outlives the call that uses it.
    const QMap<int, int>* Map;
};

// Copies the rows of the reservation's guests kept by the plan, with the new
// reference and guest numbers and AFixed.
template <class TFX>
void CopyGuestRows(TDbState& ASource, TDbState& ATarget, const TCopyPlan& APlan, const char* AReferenceColumn,
                   const char* AGuestColumn, const TChanges& AFixed = {},
                   std::optional<TMappedColumn> AMapped = std::nullopt)
{
    // Selects by the old reference number, then narrows to the kept guests row by row.
    CopyEach<TFX>(ASource, ATarget, {{AReferenceColumn, APlan.OldReference}}, [&](const TFX& ARow, TChanges& c) {
        const int guest = ARow.GetAsInteger(QLatin1String(AGuestColumn));
        if (!APlan.Guests.contains(guest))
            return false;
        // The fixed values go in first, so the reference and guest numbers set after them win if a
        // column appears in both.
        c = AFixed;
        c[QString::fromLatin1(AReferenceColumn).toUpper()] = APlan.NewReference;
        c[QString::fromLatin1(AGuestColumn).toUpper()] = APlan.Guests.value(guest);
        if (!AMapped)
            return true;
        const int number = ARow.GetAsInteger(QLatin1String(AMapped->Column));
        // For a number missing from the map, value() gives 0, but the result below is then false
        // and the row is dropped, so that 0 is never written.
        c[QString::fromLatin1(AMapped->Column).toUpper()] = AMapped->Map->value(number);
        return AMapped->Map->contains(number);
    });
}

// Writes the head before its rows, and addresses and room lines before the links that refer to
// them. Keep this order: a link then names a record that has already been written.
void WriteCopy(TDbState& ASource, TDbState& ATarget, const TCopyPlan& APlan)
{
    // Taken once, so that all rows of the copy carry the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    CopyEach<TBaseReservationMainFX>(ASource, ATarget, {{"REFERENCENUMBER", APlan.OldReference}},
                                     [&](const TBaseReservationMainFX&, TChanges& c) {
                                         c[QStringLiteral("REFERENCENUMBER")] = APlan.NewReference;
                                         c[QStringLiteral("STAFFID")] = APlan.UserIdNumber;
                                         return true;
                                     });
    CopyGuestRows<TBaseReservationsFX>(ASource, ATarget, APlan, "ReferenceNumber", "GuestNumber",
                                       {{QStringLiteral("RESERVATIONCREATEDATE"), now}});
    CopyGuestRows<TBaseReservationsExtFX>(ASource, ATarget, APlan, "FK_ReferenceNumber", "FK_GuestNumber",
                                          {{QStringLiteral("LASTUPDDATESTAMP"), now}});
    CopyGuestRows<TBaseReservationNotesFX>(ASource, ATarget, APlan, "ReferenceNumber", "GuestNumber");
    // Addresses are selected by their own number rather than by reservation, hence one query for
    // each number in the plan.
    for (auto it = APlan.Addresses.cbegin(); it != APlan.Addresses.cend(); ++it)
        CopyEach<TBaseReservationAddressFX>(ASource, ATarget, {{"AddressNumber", it.key()}},
                                            [&](const TBaseReservationAddressFX&, TChanges& c) {
                                                c[QStringLiteral("ADDRESSNUMBER")] = it.value();
                                                return true;
                                            });
    // The link is renumbered three times over: reference, guest and address. It is written only
    // when both the guest and the address are in the plan.
    CopyGuestRows<TBaseReservationAddressXTabFX>(ASource, ATarget, APlan, "REFERENCENUMBER", "GUESTNUMBER", {},
                                                 TMappedColumn{"ADDRESSNUMBER", &APlan.Addresses});
    for (auto it = APlan.Lines.cbegin(); it != APlan.Lines.cend(); ++it)
        CopyEach<TBaseReservationRoomlineFX>(
            ASource, ATarget, {{"LINENUMBER", it.key()}}, [&](const TBaseReservationRoomlineFX& ALine, TChanges& c) {
                c[QStringLiteral("LINENUMBER")] = it.value();
                // A line rebooked under one that is not copied points nowhere in the target.
                const QVariant rebooked = ALine.GetValues(QStringLiteral("RebookedUnderLineNumber"));
                // With lines {12: 40, 15: 41}, a line rebooked under 15 gets 41, while one
                // rebooked under 9 gets null. The null test comes first because toInt would turn a
                // null into 0.
                const bool copied = !rebooked.isNull() && APlan.Lines.contains(rebooked.toInt());
                c[QStringLiteral("REBOOKEDUNDERLINENUMBER")] = copied ? QVariant(APlan.Lines.value(rebooked.toInt()))
                                                                      : TAttribute::NullValue();
                return true;
            });
    CopyGuestRows<TBaseReservationRoomLineXTabFX>(ASource, ATarget, APlan, "ReferenceNumber", "GuestNumber", {},
                                                  TMappedColumn{"LINENUMBER", &APlan.Lines});
    // The map is filled by CopyWithin alone, so a copy into another database skips hall lines
    // here.
    if (!APlan.HallLines.isEmpty())
        CopyGuestRows<TBaseReservationConferenceLineFX>(ASource, ATarget, APlan, "ReferenceNumber", "GuestNo", {},
                                                        TMappedColumn{"ReservationConfLineNumber", &APlan.HallLines});
}

// The numbers of the column in the rows of the reservation's guests kept by the plan.
template <class TFX>
QList<int> NumbersOf(TDbState& ASource, const TCopyPlan& APlan, const char* AReferenceColumn, const char* AGuestColumn,
                     const char* ANumberColumn)
{
    QList<int> numbers;
    auto rows = Rows<TFX>(ASource, {{AReferenceColumn, APlan.OldReference}});
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int number = rows->GetAsInteger(QLatin1String(ANumberColumn));
        // Several guests can share one address or line. Its number is listed once, so the copy has
        // one record as well and the guests' links still share it.
        if (APlan.Guests.contains(rows->GetAsInteger(QLatin1String(AGuestColumn))) && !numbers.contains(number))
            numbers << number;
    }
    // The order decides which new number each old one gets, so sorting makes the numbering
    // independent of the order in which the rows were read.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Numbers the addresses and lines from the first numbers given, or from the
// target's series for 0 or less.
void NumberAddressesAndLines(TDbState& ASource, TDbState& ATarget, TCopyPlan& APlan, int AFirstAddressNumber,
                             int AFirstRoomLineNumber)
{
    // A start of 100 turns the old numbers 12 and 15 into 100 and 101. With 0 the counter never
    // moves and each address draws its own number from the series.
    int address = AFirstAddressNumber;
    for (int old :
         NumbersOf<TBaseReservationAddressXTabFX>(ASource, APlan, "REFERENCENUMBER", "GUESTNUMBER", "ADDRESSNUMBER"))
        APlan.Addresses[old] = address > 0 ? address++ : NextOfTarget(ATarget, idtAddress, -1, 1);
    // Same scheme as for the addresses, with its own start value: one kind may be numbered from a
    // given start while the other is drawn.
    int line = AFirstRoomLineNumber;
    for (int old :
         NumbersOf<TBaseReservationRoomLineXTabFX>(ASource, APlan, "ReferenceNumber", "GuestNumber", "LINENUMBER"))
        APlan.Lines[old] = line > 0 ? line++ : NextOfTarget(ATarget, idtRoomline, -1, 1);
}

// Also serves as the existence check of the reservation: callers run it first, so an unknown
// number raises before any new number is drawn.
int HotelOf(TDbState& ASource, int AReferenceNumber)
{
    auto head = Rows<TBaseReservationMainFX>(ASource, {{"REFERENCENUMBER", AReferenceNumber}});
    if (head->IsEmpty())
        throw EOrvantaException(kClass, QStringLiteral("CopyReservationToDB"),
                                QStringLiteral("The reservation %1 does not exist").arg(AReferenceNumber));
    return head->GetAsInteger(QStringLiteral("HOTELNUMBER"));
}

void RefuseTakenReference(TDbState& ATarget, int AReferenceNumber, const QStringList& ATargetParams)
{
    // Asked before anything of the copy is written. The exception unwinds through the target
    // connection, which rolls its unit of work back.
    if (!Rows<TBaseReservationMainFX>(ATarget, {{"REFERENCENUMBER", AReferenceNumber}})->IsEmpty())
        throw EOrvantaException(kClass, QStringLiteral("CopyReservationToDB"),
                                QStringLiteral("The reservation number %1 is taken in the database %2")
                                    .arg(AReferenceNumber)
                                    .arg(ParamValue(ATargetParams, QStringLiteral("Database"))));
}

} // namespace

QStringList CopyTargetNames(const TUserIdFile* ASettings)
{
    QStringList names;
    if (!ASettings)
        return names;
    // Blanks around names and empty entries are dropped: "one, ,two" gives "one" and "two".
    for (const QString& name : ASettings->Value(QStringLiteral("CopyTargets/DatabaseNames")).split(QLatin1Char(',')))
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    return names;
}

QStringList CopyTargetParams(const TUserIdFile* ASettings, const QStringList& ACurrentParams,
                             const QString& ADatabaseName)
{
    // The comparison is exact, case included, and the given name is not trimmed, so a name with a
    // leading blank is refused. Null settings have no target names and raise here too, which is
    // why ASettings can be used without a test below.
    if (ADatabaseName.trimmed().isEmpty() || !CopyTargetNames(ASettings).contains(ADatabaseName))
        throw EOrvantaException(
            kClass, QStringLiteral("CopyReservationToDB"),
            QStringLiteral("The database \"%1\" is not a copy target of the connection settings").arg(ADatabaseName));
    QString database = ADatabaseName;
    // Every provider other than postgres counts as embedded, a missing one included; its database
    // name is then treated as a file name.
    const bool embedded = ParamValue(ACurrentParams, QStringLiteral("Provider")) != QLatin1String("postgres");
    if (embedded && QFileInfo(database).isRelative()) {
        // The folder is cleaned as well, because the prefix test below compares plain text and
        // both sides need the same form.
        const QString folder = QDir::cleanPath(QFileInfo(ASettings->FileName()).absolutePath());
        database = QDir::cleanPath(folder + QLatin1Char('/') + database);
        // cleanPath has resolved any "..", so with the folder /data/app the name "../x.db" becomes
        // /data/x.db and is refused. The slash in the prefix matters: without it "../app2/x.db"
        // would pass, since /data/app2 also begins with /data/app.
        if (!database.startsWith(folder + QLatin1Char('/')))
            throw EOrvantaException(kClass, QStringLiteral("CopyReservationToDB"),
                                    QStringLiteral("The copy target %1 points outside the folder of %2")
                                        .arg(ADatabaseName, ASettings->FileName()));
    }
    // Works on a copy of the list, so the parameters of the current connection stay as they are.
    QStringList params = ACurrentParams;
    SetParamValue(params, QStringLiteral("Database"), database);
    return params;
}

TReservationNumber CopyReservationRowToDB(TDbState& ASource, const QStringList& ATargetParams, int AReferenceNumber,
                                          int AGuestNumber, int AUserIdNumber)
{
    const int hotel = HotelOf(ASource, AReferenceNumber);
    // Both source checks come before the target is opened, so a wrong number costs no connection
    // and draws nothing from the target's series.
    if (Rows<TBaseReservationsFX>(ASource, {{"ReferenceNumber", AReferenceNumber}, {"GuestNumber", AGuestNumber}})
            ->IsEmpty())
        throw EOrvantaException(
            kClass, QStringLiteral("CopyReservationToDB"),
            QStringLiteral("The reservation %1/%2 does not exist").arg(AReferenceNumber).arg(AGuestNumber));
    TTargetConnection target(ATargetParams);
    TCopyPlan plan;
    plan.OldReference = AReferenceNumber;
    // Has to be set before the addresses and lines are numbered: with no guests in the plan none
    // would be found.
    plan.Guests[AGuestNumber] = 0;
    plan.UserIdNumber = AUserIdNumber;
    // The reference number comes from the target's series for this hotel. A negative hotel number
    // is raised to 0 for the range start only; the series itself is asked with the number as it
    // stands.
    plan.NewReference = NextOfTarget(target.State(), idtReservation, hotel,
                                     TReservationFX::ReservationRangeStart(std::max(hotel, 0)));
    RefuseTakenReference(target.State(), plan.NewReference, ATargetParams);
    // Zero for both starts means that every address and line number is drawn from the target.
    NumberAddressesAndLines(ASource, target.State(), plan, 0, 0);
    WriteCopy(ASource, target.State(), plan);
    // The last step that can fail. An exception anywhere before it leaves the commit out, and the
    // destructor of the connection rolls back.
    target.Commit();
    return {plan.NewReference, 0, 0};
}

TReservationNumber CopyWholeReservationToDB(TDbState& ASource, const QStringList& ATargetParams, int AReferenceNumber,
                                            int AFirstAddressNumber, int AFirstRoomLineNumber, int AUserIdNumber,
                                            int ANewReferenceNumberOverwrite)
{
    const int hotel = HotelOf(ASource, AReferenceNumber);
    TTargetConnection target(ATargetParams);
    TCopyPlan plan;
    plan.OldReference = AReferenceNumber;
    plan.UserIdNumber = AUserIdNumber;
    auto rows = Rows<TBaseReservationsFX>(ASource, {{"ReferenceNumber", AReferenceNumber}});
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int guest = rows->GetAsInteger(QStringLiteral("GuestNumber"));
        // The numbers are mapped to themselves so that the same filter and renumbering code serves
        // both kinds of copy. A head without rows leaves the map empty, and then just the head is
        // copied.
        plan.Guests[guest] = guest;
    }
    // A given number is used without touching the series, but it goes through the same check for a
    // taken number as a drawn one.
    plan.NewReference = ANewReferenceNumberOverwrite > 0
                            ? ANewReferenceNumberOverwrite
                            : NextOfTarget(target.State(), idtReservation, hotel,
                                           TReservationFX::ReservationRangeStart(std::max(hotel, 0)));
    RefuseTakenReference(target.State(), plan.NewReference, ATargetParams);
    NumberAddressesAndLines(ASource, target.State(), plan, AFirstAddressNumber, AFirstRoomLineNumber);
    WriteCopy(ASource, target.State(), plan);
    target.Commit();
    return {plan.NewReference, 0, 0};
}

// ---------------------------------------------------------------- within the database

namespace {

// The head's status that forbids a copy: nothing is booked again from a
// reservation that was cancelled or never came.
bool CopyForbidden(TDbState& AState, int AReferenceNumber)
{
    // The status is read from the row of guest 0, not from the main record, so a reservation
    // lacking that row raises here even if its main record exists.
    auto head = Rows<TBaseReservationsFX>(AState, {{"ReferenceNumber", AReferenceNumber}, {"GuestNumber", 0}});
    if (head->IsEmpty())
        throw EOrvantaException(kClass, QStringLiteral("CopyReservation"),
                                QStringLiteral("The reservation %1 does not exist").arg(AReferenceNumber));
    const int status = head->GetAsInteger(QStringLiteral("Status"));
    return status == rsCancelled || status == rsNoShow;
}

// Copies the reservation (one row of it with AGuestNumber above 0, which becomes
// the new reservation's row 0) on the caller's state: addresses numbered from
// AFirstAddressNumber, room lines and then hall lines from AFirstRoomLineNumber,
// the reference number AOverwrite when above 0, else drawn.
TReservationNumber CopyWithin(TDbState& AState, int AReferenceNumber, int AGuestNumber, int AUserIdNumber,
                              int AFirstAddressNumber, int AFirstRoomLineNumber, int AOverwrite)
{
    // Answered before any number is drawn or row written, so a refused copy leaves the database
    // unchanged.
    if (CopyForbidden(AState, AReferenceNumber))
        return {-1, -1, 0};
    const int hotel = HotelOf(AState, AReferenceNumber);
    TCopyPlan plan;
    plan.OldReference = AReferenceNumber;
    plan.UserIdNumber = AUserIdNumber;
    // A guest of 0 or less selects the whole reservation, so row 0 cannot be copied alone through
    // this path.
    if (AGuestNumber > 0) {
        plan.Guests[AGuestNumber] = 0;
    } else {
        auto rows = Rows<TBaseReservationsFX>(AState, {{"ReferenceNumber", AReferenceNumber}});
        for (rows->First(); !rows->Eof(); rows->Next())
            plan.Guests[rows->GetAsInteger(QStringLiteral("GuestNumber"))] = rows->GetAsInteger(
                QStringLiteral("GuestNumber"));
    }
    // Drawn directly from the existing series, without the step that creates a missing one for a
    // foreign target.
    plan.NewReference = AOverwrite > 0
                            ? AOverwrite
                            : TIdentityFX::GetNext(idtReservation, 1, hotel, -1, QDateTime::currentDateTime(), &AState);
    // Source and target are the same state here, so numbers drawn for 0 or less come from this
    // database's own series.
    NumberAddressesAndLines(AState, AState, plan, AFirstAddressNumber, AFirstRoomLineNumber);
    // Hall lines go on where the room lines stopped: a start of 200 with three room lines uses 200
    // to 202, and the first hall line gets 203. It has to be worked out after the room lines are
    // in the plan. Without a start above 0 this counter is not used and hall lines draw from the
    // room line series.
    int hallLine = AFirstRoomLineNumber + int(plan.Lines.size());
    for (int old : NumbersOf<TBaseReservationConferenceLineFX>(AState, plan, "ReferenceNumber", "GuestNo",
                                                               "ReservationConfLineNumber"))
        plan.HallLines[old] = AFirstRoomLineNumber > 0
                                  ? hallLine++
                                  : TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime::currentDateTime(), &AState);
    // There is no commit afterwards; the copy stands or falls with the caller's unit of work.
    WriteCopy(AState, AState, plan);
    return {plan.NewReference, 0, 0};
}

// Shared body of both procedures. A refused copy still returns 0, so callers recognise it by the
// -1 in NewReferenceNumber.
int RunCopyReservation(TDbState& AState, TProcParams& AParams, bool AWholeGroup)
{
    auto in = [&](const char* AName) { return AParams.ParamByName(QLatin1String(AName)).AsInteger(); };
    // The group procedure has no OldGuestNumber parameter, so it is not asked for and 0 stands for
    // the whole reservation.
    const TReservationNumber copy = CopyWithin(AState, in("OldReferenceNumber"), AWholeGroup ? 0 : in("OldGuestNumber"),
                                               in("UserIDNumber"), in("FirstAddressNumber"), in("FirstRoomLineNumber"),
                                               in("NewReferenceNumberOverwrite"));
    AParams.ParamByName(QStringLiteral("NewReferenceNumber")).Value = copy.ReferenceNumber;
    // Likewise, NewGuestNumber exists for the single-row procedure only.
    if (!AWholeGroup)
        AParams.ParamByName(QStringLiteral("NewGuestNumber")).Value = copy.GuestNumber;
    return 0;
}

} // namespace

// The parameter names have to match those RunCopyReservation looks up. The two lists differ just
// in the guest numbers, in step with the flag each lambda passes.
void RegisterCopyReservationProcedures()
{
    auto in = [](const char* AName) { return TProcParam{QString::fromLatin1(AName), ftInteger, ptInput, {}}; };
    auto out = [](const char* AName) { return TProcParam{QString::fromLatin1(AName), ftInteger, ptOutput, {}}; };
    TStoredProcRegistry::Register(
        QStringLiteral("CopyReservation"),
        {in("OldReferenceNumber"), in("OldGuestNumber"), in("UserIDNumber"), in("FirstAddressNumber"),
         in("FirstRoomLineNumber"), in("NewReferenceNumberOverwrite"), out("NewReferenceNumber"),
         out("NewGuestNumber")},
        [](TDbState& AState, TProcParams& AParams) { return RunCopyReservation(AState, AParams, false); });
    TStoredProcRegistry::Register(
        QStringLiteral("CopyReservationGroup"),
        {in("OldReferenceNumber"), in("UserIDNumber"), in("FirstAddressNumber"), in("FirstRoomLineNumber"),
         in("NewReferenceNumberOverwrite"), out("NewReferenceNumber")},
        [](TDbState& AState, TProcParams& AParams) { return RunCopyReservation(AState, AParams, true); });
}

} // namespace vendrix
