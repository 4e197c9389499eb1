/*
 * Loads a reservation into a set of client datasets, checks the changes made there and writes them
 * back. LoadData takes the reservation lock, begins a transaction if none runs and hands over to
 * LoadDataNoLock, which fills the queries group by group and records in FLoadFailed whether
 * something is missing. ApplyData refuses after an incomplete load, runs ValidateData and then
 * writes query by query in an order that suits the links between tables. Commit and rollback stay
 * with the caller, and all of this works on the one state given at load time.
 */
#include "reservations/manager/ReservationMX.h"

#include "customers/addresses/ReservationAddressFX.h"
#include "customers/notes/ReservationNoteFX.h"
#include "data/DataLog.h"
#include "data/DbState.h"
#include "data/sets/BasicClient.h"
#include "numbers/CentralOfficeSMX.h"
#include "reservations/LockedReservationFX.h"
#include "reservations/RatePricing.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "rooms/RoomFX.h"
#include "rooms/allotments/AllotmentHotelXTABFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/fx/BaseReservationConferenceLineFX.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

int SignedInUser()
{
    // Without a login the user number is 0, and the locks are then taken under that number.
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

bool HasChanges(TExtQuery* AQuery)
{
    // A query without an open client counts as unchanged, so a group that did not load raises
    // nothing here.
    return AQuery && AQuery->HasClient() && AQuery->Client().Active() && AQuery->Client().UpdatesPending();
}

bool Open(TExtQuery* AQuery)
{
    return AQuery && AQuery->HasClient() && AQuery->Client().Active();
}

bool HoldsHint(TExtQuery* AQuery, TSQLTableHint AHint)
{
    // The set must hold exactly this one hint; an additional hint makes the test fail too.
    return AQuery && AQuery->TableHintSet() == TSQLTableHintSet{AHint};
}

// Whether a process-wide list holds the number (with the hotel too when asked);
// the list's cursor stays where it was.
bool InSharedList(TExtQuery& AList, const QString& AKey, int ANumber, bool AWithHotel, int AHotelNumber)
{
    // The list is opened on first use and stays open for later checks.
    TDataSet& rows = AList.ActiveDataset();
    if (!rows.Active())
        AList.Open();
    // Locate moves the cursor of a list that other code shares, so its position is noted and set
    // back below. A negative record number means there was no position to return to.
    const int keep = rows.RecNo();
    const bool found = AWithHotel ? rows.Locate(AKey + QStringLiteral(";HotelNumber"), {ANumber, AHotelNumber})
                                  : rows.Locate(AKey, {ANumber});
    if (keep >= 0)
        rows.SetRecNo(keep);
    return found;
}

// The open client of a loaded query, its rows from the first.
template <typename TQuery>
void WalkRows(TQuery* AQuery, const std::function<void()>& AEach)
{
    // A query that is missing or not open is passed over silently. The walk leaves the cursor
    // behind the last row, so it does not restore the caller's position.
    if (!Open(AQuery))
        return;
    TBasicClient& rows = AQuery->Client();
    for (rows.First(); !rows.Eof(); rows.Next())
        AEach();
}

template <typename TQuery>
std::unique_ptr<TQuery> MakeQuery(TDbState* AState, TSQLTableHint AHint)
{
    auto query = std::make_unique<TQuery>(AState);
    // The hint is set before the caller opens the query, so that it can take part in the statement
    // that reads the rows.
    query->SetTableHintSet(TSQLTableHintSet{AHint});
    return query;
}

} // namespace

TReservationMX::TReservationMX(TDbState* AState) : TBaseSearchMX(AState) {}

TReservationMX::TReservationMX(TDbState* AState, const QString& APropSaverName,
                               TRecentlyUsedObjectTypes ARecentObjectType, int ARecentObjectSubType)
    : TBaseSearchMX(AState, APropSaverName, ARecentObjectType, ARecentObjectSubType)
{
}

TReservationMX::~TReservationMX() = default;

bool TReservationMX::IsCreatedByChannel() const
{
    // The user code is read from the current row of the persons, so with several persons the
    // cursor position matters. Without loaded rows the answer is false.
    return Open(FPersons.get()) && !FPersons->Client().IsEmpty()
           && TPersonnelFX::IsUserCodeOfType(FPersons->GetAsString(QStringLiteral("USERID")), utChannelBooking);
}

bool TReservationMX::LoadData(TDbState* AState, int AReferenceNumber, int AGuestNumber, TReservationLocks& ALocks)
{
    SetState(AState);
    int holder = 0;
    TLockedByFunction holderFunction = lbfChangeRes;
    // Guest -1 locks the whole reservation group, another number that one person. What was locked
    // is recorded in ALocks, which belongs to the caller, and holder receives the user who has the
    // lock if it is refused.
    const TLockStatus status = AGuestNumber == -1
                                   ? TLockedReservationFX::ReservationGroupLock(AReferenceNumber, lbfChangeRes, &ALocks,
                                                                                holder, holderFunction, SignedInUser())
                                   : TLockedReservationFX::ReservationInsert(AReferenceNumber, AGuestNumber,
                                                                             lbfChangeRes, &ALocks, holder,
                                                                             holderFunction, SignedInUser(), true);
    // Nothing has been loaded or begun at this point, so queries from an earlier load stay as they
    // were.
    if (status != ecUnlocked) {
        DataLogWarning(ClassName() + QStringLiteral(".LoadData"),
                       QStringLiteral("Reservation %1 is locked by user %2").arg(AReferenceNumber).arg(holder));
        return false;
    }
    // The unit of work begins after its lock was taken: where the engine has one
    // writer, a lock cannot be taken while the caller's unit holds it.
    if (!AState->InTransaction())
        AState->BeginTrans();
    // The transaction begun above stays open whatever this returns; ending it is up to the caller.
    // The row lock hint is passed down so that the result also confirms the hint on the loaded
    // queries.
    return LoadDataNoLock(AState, AReferenceNumber, AGuestNumber, sthRowLock);
}

bool TReservationMX::LoadGroup(const std::function<void()>& AGroup, const QString& AName)
{
    // An exception ends this group alone: it is logged and turned into false, and LoadDataNoLock
    // goes on with the next group. One call can so log several failed groups.
    try {
        AGroup();
        return true;
    } catch (const std::exception& e) {
        DataLogError(ClassName() + QStringLiteral(".LoadDataNoLock"),
                     QStringLiteral("The %1 could not be loaded: %2").arg(AName, QString::fromUtf8(e.what())));
    }
    // Taking the hint off the head makes the hint test at the end of LoadDataNoLock fail when a
    // locking hint was asked. With sthNoLock asked that test would still pass, which is why
    // failures are also counted.
    if (FMain)
        FMain->SetTableHintSet(TSQLTableHintSet{sthNoLock});
    return false;
}

bool TReservationMX::LoadDataNoLock(TDbState* AState, int AReferenceNumber, int AGuestNumber, TSQLTableHint ATableHint)
{
    SetState(AState);
    FReferenceNumber = AReferenceNumber;
    const int reference = AReferenceNumber;
    const int guest = AGuestNumber;
    int failures = 0;
    // LoadGroup gives true on success, so the negation adds 1 for each group that failed.
    failures += !LoadGroup(
        [&] {
            // The old query is dropped before the new one is made. If making it throws, the
            // pointer is null and cannot show the rows of the reservation loaded before.
            FMain.reset();
            FMain = MakeQuery<TReservationMainFX>(AState, ATableHint);
            FMain->Properties().SetREFERENCENUMBER(reference);
            FMain->Client().Open();
        },
        QStringLiteral("head"));
    failures += !LoadGroup(
        [&] {
            // Both queries are dropped up front: if the persons fail to open, the links are
            // missing as well and not left over from an earlier load.
            FPersons.reset();
            FLinks.reset();
            FPersons = MakeQuery<TReservationFX>(AState, ATableHint);
            FPersons->SelectLinkedInfo(reference, guest, false);
            FPersons->Client().Open();
            FLinks = MakeQuery<TReservationRoomLineXTabFX>(AState, ATableHint);
            FLinks->SelectByReservationNumber(reference, guest);
            FLinks->Client().Open();
        },
        QStringLiteral("persons"));
    failures += !LoadGroup(
        [&] {
            FLines.reset();
            FNotes.reset();
            FLines = MakeQuery<TReservationRoomLineFX>(AState, ATableHint);
            FLines->SelectFromReservationNumber(reference, guest);
            FLines->Client().Open();
            FNotes = MakeQuery<TReservationNoteFX>(AState, ATableHint);
            FNotes->Properties().SetReferenceNumber(reference);
            // Guest -1 sets no guest filter, so the notes of the whole reservation are read; guest
            // 0 is a real filter and means the head.
            if (guest >= 0)
                FNotes->Properties().SetGuestNumber(guest);
            FNotes->Client().Open();
        },
        QStringLiteral("room lines"));
    failures += !LoadGroup(
        [&] {
            FAddresses.reset();
            FAddresses = MakeQuery<TReservationAddressFX>(AState, ATableHint);
            FAddresses->SelectAddresses(reference, guest, atNone);
            FAddresses->Client().Open();
        },
        QStringLiteral("addresses"));
    failures += !LoadGroup(
        [&] {
            FHallLines.reset();
            FHallLines = std::make_unique<TBaseReservationConferenceLineFX>(AState, QStringLiteral("THallLineFX"));
            FHallLines->SetTableHintSet(TSQLTableHintSet{ATableHint});
            // No guest filter here: the hall lines of the whole reservation are loaded even when
            // one guest was asked for.
            FHallLines->Properties().SetReferenceNumber(reference);
            FHallLines->Client().Open();
        },
        QStringLiteral("hall lines"));
    // A group that failed is reported, whatever hint was asked (sthNoLock too):
    // what it left out is no load to write back.
    FLoadFailed = failures > 0 || !Open(FMain.get()) || !Open(FPersons.get()) || !Open(FLinks.get())
                  || !Open(FLines.get()) || !Open(FNotes.get()) || !Open(FAddresses.get()) || !Open(FHallLines.get());
    // A complete load can still return false when a query no longer carries the hint asked for.
    // FLoadFailed stays false in that case, and it is FLoadFailed that ApplyData looks at, so
    // callers that need the lock must check this result.
    const bool loaded = !FLoadFailed && HoldsHint(FMain.get(), ATableHint) && HoldsHint(FPersons.get(), ATableHint)
                        && HoldsHint(FLines.get(), ATableHint) && HoldsHint(FNotes.get(), ATableHint)
                        && HoldsHint(FAddresses.get(), ATableHint) && HoldsHint(FHallLines.get(), ATableHint);
    return loaded;
}

bool TReservationMX::GetModified()
{
    // The hall lines are not asked, in keeping with ApplyData, which does not write them.
    return HasChanges(FMain.get()) || HasChanges(FPersons.get()) || HasChanges(FLinks.get()) || HasChanges(FLines.get())
           || HasChanges(FNotes.get()) || HasChanges(FAddresses.get());
}

TBasicClient* TReservationMX::GetMasterDataset()
{
    // The persons are the master rows; null until a load has created them.
    return FPersons ? &FPersons->Client() : nullptr;
}

void TReservationMX::ValidateProducts(TExtQuery& ARow, const TStayPeriods& AStay, const QString& ADataSetName,
                                      int AFirstCode)
{
    // The position in this table is part of the error code, so reordering it would change the
    // codes that are reported.
    static const TProductConditionError kConditions[] = {ceProductWrongHotel, ceArrivalOnWeekDayNotAllowed,
                                                         ceMinimumDaysNotMet, ceMaximumDaysExceeded,
                                                         ceDayColorDoesNotMatch};
    // The first period's field has no number: period 1 reads ProductNumber, period 3 reads
    // ProductNumber3.
    const auto period = [&](int APeriod) {
        return APeriod == 1 ? QStringLiteral("ProductNumber") : QStringLiteral("ProductNumber%1").arg(APeriod);
    };
    const int product1 = ARow.GetAsInteger(period(1));
    const int day2 = ARow.GetAsInteger(QStringLiteral("Day2"));
    const int day3 = ARow.GetAsInteger(QStringLiteral("Day3"));
    const int day4 = ARow.GetAsInteger(QStringLiteral("Day4"));
    // True when a later period in use has another product than the first. A later period counts
    // only if the ones before it have a day of at least 1. With Day2 = 4, Day3 = 0 and products 10
    // and 12 it is true; with product 10 in both it is false, and the stay is then checked in one
    // piece, so a split does not shorten it for the conditions on its length.
    const bool several = day2 >= 1
                         && (product1 != ARow.GetAsInteger(period(2))
                             || (day3 >= 1
                                 && (product1 != ARow.GetAsInteger(period(3))
                                     || (day4 >= 1 && product1 != ARow.GetAsInteger(period(4))))));
    const TStayPeriods& stay = AStay;
    // Without a loaded head the product is checked for hotel 0.
    const int hotel = FMain && Open(FMain.get()) ? FMain->Properties().HOTELNUMBER() : 0;
    const bool vacantInclAllotment = THotelSetupTX::SettingBool(hsVacantRoomsInclAllotment, 0);
    const int recNo = ARow.Client().RecNo();
    const auto check = [&](int APeriod, const QDateTime& AStart, const QDateTime& AEnd) {
        TProductConditionErrors errors;
        if (TRatePricing::Get()->IsProductValidFor(ARow.GetAsInteger(period(APeriod)), hotel, AStart, AEnd, true,
                                                   vacantInclAllotment, errors))
            return;
        // The code is AFirstCode plus the position of the condition: too few days is position 2,
        // so a person row (2102) reports 2104 and a room line (4302) reports 4304. One period can
        // add several errors, and conditions outside the table add none.
        for (int i = 0; i < 5; ++i)
            if (errors.Contains(kConditions[i]))
                ValidateDataSet().ErrorAdd(ADataSetName, recNo, AFirstCode + i, period(APeriod));
    };
    if (!several) {
        check(1, stay.Arrival, stay.Departure);
        return;
    }
    // The leading 1 stands for the first period, which starts with the stay, so that days[p - 1]
    // fits the period number. Days of 1, 4, 0, 0 lead to checks of periods 1 and 2.
    const int days[] = {1, day2, day3, day4};
    for (int p = 1; p <= 4; ++p)
        if (p == 1 || days[p - 1] > 0)
            check(p, stay.PeriodStart(p), stay.PeriodEnd(p));
}

bool TReservationMX::ValidateData(bool AIgnoreProductConditions)
{
    // Starts from an empty set, so errors of an earlier run cannot block a corrected reservation.
    ValidateDataSet() = TValidateDataSet();
    const QString headName = QStringLiteral("ReservationMain");
    if (HasChanges(FMain.get()))
        WalkRows(FMain.get(), [&] {
            const int allotment = FMain->Properties().AllotmentNumber();
            // An allotment number of 0 or below means none is chosen, and there is nothing to
            // compare with the hotel.
            if (allotment > 0
                && !TAllotmentHotelXTABFX::BelongsToHotel(allotment, FMain->Properties().FkCustomerHotel()))
                ValidateDataSet().ErrorAdd(headName, FMain->Client().RecNo(), 1102, QStringLiteral("AllotmentNumber"));
        });
    // A changed head is reason enough to check unchanged persons again, since their products are
    // checked against the head's hotel.
    if (HasChanges(FPersons.get()) || HasChanges(FMain.get()))
        WalkRows(FPersons.get(), [&] {
            // The head (guest 0) is left out; its products are checked further down on the room
            // lines linked to it.
            if (!AIgnoreProductConditions && FPersons->GetAsInteger(QStringLiteral("GuestNumber")) > 0)
                ValidateProducts(*FPersons, FPersons->Periods(), QStringLiteral("Reservations"), 2102);
        });
    // Lines are checked whenever they are loaded, changed or not, because the hotel and the shared
    // lists they are compared with lie outside the rows.
    if (Open(FLines.get())) {
        const bool mpms = TCentralOfficeSMX::CentralBookingType() == cotMPMS;
        WalkRows(FLines.get(), [&] {
            // In this booking type room types and rooms are looked up together with the hotel.
            // Without a head the hotel would be 0 and the lookups would report misleading errors,
            // so this raises an exception instead of adding a validation error.
            if (mpms && !FMain)
                throw Exception(QStringLiteral("TReservationRoomLineFX.ValidateData.ValidateRoomLine: FReservationMain"
                                               " not assigned so we are missing a hotelnumber!"));
            const int hotel = FMain && Open(FMain.get()) ? FMain->Properties().HOTELNUMBER() : 0;
            const int recNo = FLines->Client().RecNo();
            const QString lineName = QStringLiteral("ReservationRoomline");
            if (!InSharedList(TRoomTypeFX::Shared(), QStringLiteral("RoomTypeNumber"),
                              FLines->GetAsInteger(QStringLiteral("BookedTypeNumber")), mpms, hotel))
                ValidateDataSet().ErrorAdd(lineName, recNo, 4102, QStringLiteral("BookedTypeNumber"));
            const int room = FLines->GetAsInteger(QStringLiteral("RoomNumber"));
            // Room 0 means that no room is assigned yet, which is allowed; the booked type is
            // required in any case.
            if (room > 0 && !InSharedList(TRoomFX::Shared(), QStringLiteral("RoomNumber"), room, mpms, hotel))
                ValidateDataSet().ErrorAdd(lineName, recNo, 4202, QStringLiteral("RoomNumber"));
            // Ends the check of this line only; the walk goes on with the next one.
            if (AIgnoreProductConditions || !Open(FLinks.get()))
                return;
            const QVariant line = FLines->Client().FieldByName(QStringLiteral("LINENUMBER"));
            TBasicClient& links = FLinks->Client();
            const int keep = links.RecNo();
            // The first link found for the line decides: guest 0 makes it a line of the head,
            // whose products are checked here. Lines of other persons are skipped, as their
            // products were checked on the person rows.
            const bool headLine = links.Locate(QStringLiteral("LINENUMBER"), {line})
                                  && links.FieldByName(QStringLiteral("GuestNumber")).toInt() == 0;
            // The search moved the cursor of the links, which others may be using; it goes back to
            // where it was.
            if (keep >= 0)
                links.SetRecNo(keep);
            if (headLine)
                ValidateProducts(*FLines, FLines->Periods(), lineName, 4302);
        });
    }
    return ValidateDataSet().Count() == 0;
}

bool TReservationMX::ApplyData(bool AIgnoreProductConditions)
{
    FApplyError.clear();
    // Keeps the reason for the caller, logs it and returns false, so a failing step can end with
    // one return statement.
    const auto fail = [this](const QString& AReason) {
        FApplyError = AReason;
        DataLogError(ClassName() + QStringLiteral(".ApplyData"), AReason);
        return false;
    };
    // Tested before validation, because rows missing from a partial load would make both the
    // checks and the written data incomplete.
    if (FLoadFailed)
        return fail(QStringLiteral("The reservation was not loaded completely; nothing is written"));
    if (!ValidateData(AIgnoreProductConditions)) {
        // Set without the fail helper, so this is not logged; the details are in ValidateDataSet.
        FApplyError = QStringLiteral("The reservation does not validate");
        return false;
    }
    // The first query that cannot be written ends the apply; what was written
    // before is in the caller's unit of work, which the caller rolls back.
    const auto write = [&fail](TExtQuery* AQuery) {
        try {
            // A query that is not open has nothing to write and counts as success. A refused write
            // and an exception both end in fail, so the caller sees one kind of result.
            return !Open(AQuery) || AQuery->Client().ExtApplyUpdates()
                   || fail(QStringLiteral("The rows of %1 could not be written").arg(AQuery->ClassName()));
        } catch (const std::exception& e) {
            return fail(QString::fromUtf8(e.what()));
        }
    };
    for (TExtQuery* query :
         std::initializer_list<TExtQuery*>{FMain.get(), FPersons.get(), FNotes.get(), FAddresses.get()})
        if (!write(query))
            return false;
    // Links point to lines. When storing, the lines go first so that a link finds its line; when
    // deleting, the links go first so that none is left pointing to a removed line. The second
    // write is not tried if the first fails.
    const bool deleting = ApplyMode() == amDelete;
    if (!write(deleting ? static_cast<TExtQuery*>(FLinks.get()) : FLines.get())
        || !write(deleting ? static_cast<TExtQuery*>(FLines.get()) : FLinks.get()))
        return false;
    // The stays of the persons follow their written lines.
    if (FPersons)
        TReservationFX::UpdateArrivalAndDepartureGroup(State(), FReferenceNumber);
    return true;
}

} // namespace vendrix
