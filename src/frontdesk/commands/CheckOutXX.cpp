// The check-out dialogs' rows, choices and Continue.

#include "frontdesk/commands/CheckOutXX.h"

#include "core/Log.h"
#include "core/StringFormat.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/notes/ReservationNoteFX.h"
#include "data/DbState.h"
#include "data/UnitOrSavepoint.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "folio/store/TransactionFX.h"
#include "frontdesk/commands/CheckOutFX.h"
#include "frontdesk/commands/RoomOutNative.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/manager/ReservationMXT.h"
#include "reservations/model/HallBookings.h"
#include "reservations/model/ReservationFollowUps.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "rooms/RoomFX.h"
#include "schema/fx/BaseReservationConferenceLineFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <exception>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCheckOutXX", AText);
}

// Ends the savepoint of a Continue that writes nothing.
struct TNothingWritten : std::exception {};

// The rows keep dates as text, and DateOf must be able to read back what this writes. An invalid
// date becomes an empty string.
QString DateText(const QDate& ADate)
{
    return ADate.toString(TFormatSettings::Current().ShortDateFormat);
}

// Reads a row's cell back into a date. Empty or unreadable text gives an invalid QDate, which
// Continue tests with isValid() before it acts on the new departure.
QDate DateOf(const QString& AText)
{
    QDateTime moment;
    return TString::TryStrToDateTime(AText, moment) ? moment.date() : QDate();
}

} // namespace

TCheckOutXX::TCheckOutXX(TDbState* AXState) : FXState(AXState)
{
    // Both rows get all their cells at once, because the later assignments such as FAfter[kcoDays]
    // index into the list and need the cell to exist.
    FBefore = FAfter = QStringList(kcoColumnCount, QString());
}

TCheckOutXX::~TCheckOutXX() = default;

// The codes come in pairs that share one text. The empty string for other codes is what lets
// ApplyRestrictions skip them.
QString TCheckOutXX::RestrictionText(int AErrorCode)
{
    switch (AErrorCode) {
    case 2104:
    case 4304:
        return Tr("Reservation period is not long enough according to Product restrictions!");
    case 2105:
    case 4305:
        return Tr("Reservation period is too long according to Product restrictions!");
    case 2106:
    case 4306:
        return Tr("The color of a day does not match Product restrictions!");
    default:
        return QString();
    }
}

QString TCheckOutXX::BlockedText()
{
    return Tr("The reservation is blocked by another user!");
}

QString TCheckOutXX::ChangedText()
{
    return Tr("The reservation was changed by another user. Please open it again.");
}

// Guest number 0 stands for the head of the reservation. FRoomLines is counted in
// FillFromReservation, so the answer has meaning only after that has run.
bool TCheckOutXX::IsMainReservation() const
{
    return GuestNumber == 0 && FRoomLines > 0;
}

bool TCheckOutXX::OnlyHallsOnReservation() const
{
    return GuestNumber == 0 && FRoomLines == 0;
}

// The later of the booked departure and the system date. With a departure of 10 June and a system
// date of 12 June the pickers reach 12 June, so the maximum does not fall below PickerMinimum.
QDate TCheckOutXX::PickerMaximum() const
{
    const QDate booked = BeforeDate(kcoDeparture);
    return booked > FSystemDate ? booked : FSystemDate;
}

QString TCheckOutXX::Price(const TCurrency& AValue) const
{
    return TString::FormatPrice(THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, 0), AValue);
}

QDate TCheckOutXX::AfterDate(int AColumn) const
{
    return DateOf(FAfter.value(AColumn));
}

QDate TCheckOutXX::BeforeDate(int AColumn) const
{
    return DateOf(FBefore.value(AColumn));
}

bool TCheckOutXX::InitSearch()
{
    // The rows are loaded once per object: a second call keeps the first copy and its FShownStay.
    // Anything another user changes after that first load therefore counts as a change when
    // Continue compares.
    FMessages.clear();
    if (FShown)
        return true;
    // The display's rows: read without a lock on the read-only state.
    auto shown = std::make_unique<TReservationMXT>(TXState::GetDefaultState());
    if (!shown->LoadDataNoLock(TXState::GetDefaultState(), ReferenceNumber, GuestNumber, sthNoLock)) {
        FMessages << BlockedText();
        return false;
    }
    // Kept only after a successful load, so a call that failed can simply be repeated.
    FShown = std::move(shown);
    // The baseline that Continue compares with the rows it reads again under locks.
    FShownStay = ReadStay(*FShown);
    return true;
}

// Gives 0 when nothing is loaded or the guest has no row.
int TCheckOutXX::ShownCurrencyNumber() const
{
    TReservationFX* persons = FShown ? FShown->ReservationDataSet() : nullptr;
    if (!persons || !persons->Client().Locate(QStringLiteral("GuestNumber"), {GuestNumber}))
        return 0;
    return persons->Client().FieldByName(QStringLiteral("Currency")).toInt();
}

// Used on the shown rows and again on the locked ones, so both sides of the comparison are built
// alike. Price, total and persons are summed over all room lines: lines with 2 adults and 1 child,
// and with 1 adult, give a Pax of 4. The walk leaves the line cursor at the end, so callers must
// position it again before reading a line.
TCheckOutXX::TShownStay TCheckOutXX::ReadStay(TReservationMXT& AManager) const
{
    TShownStay stay;
    TReservationFX* persons = AManager.ReservationDataSet();
    if (persons && persons->Client().Locate(QStringLiteral("GuestNumber"), {GuestNumber}))
        stay.Departure = persons->Periods().Departure;
    if (TReservationRoomLineFX* lines = AManager.ReservationRoomLineDataSet()) {
        TBasicClient& rows = lines->Client();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            stay.Price += TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("Price")), {});
            stay.Total += TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("TotalPrice")), {});
            stay.Pax += rows.FieldByName(QStringLiteral("Adults")).toInt()
                        + rows.FieldByName(QStringLiteral("Children1")).toInt()
                        + rows.FieldByName(QStringLiteral("Children2")).toInt();
        }
    }
    return stay;
}

// Needs a successful InitSearch first; without loaded rows it sets just the system date and an
// empty before row. It restarts both rows from the reservation, so choices made earlier in the
// after row are lost and must be computed again.
void TCheckOutXX::FillFromReservation()
{
    FSystemDate = THotelSetupTX::SystemDateGet();
    FBefore = QStringList(kcoColumnCount, QString());
    if (!FShown)
        return;
    // The guest's own address: the reservation's address list does not say whose
    // each address is.
    TReservationAddressFX guest(FXState);
    guest.SelectAddressesReferenceGuestNumber(ReferenceNumber, GuestNumber, atGuest);
    guest.Open();
    if (!guest.IsEmpty())
        FCustomerName = TString::FormatFullName(QStringLiteral("F L"),
                                                guest.GetAsString(QStringLiteral("FirstName")).trimmed(),
                                                guest.GetAsString(QStringLiteral("LastName")).trimmed(), QString());
    TReservationRoomLineFX* lines = FShown->ReservationRoomLineDataSet();
    TBasicClient& rows = lines->Client();
    FRoomLines = rows.RecordCount();
    FHallLines = FShown->HallLineDataset() ? FShown->HallLineDataset()->RecordCount() : 0;
    rows.First();
    // Remembers the first room line. The price calculation is later given this record number, and
    // the cursor is put back on it after the sums.
    FLineRecNo = FRoomLines > 0 ? rows.RecNo() : -1;
    FAllocatedTypeNumber = 0;
    FRoomNumberId = FRoomLines > 0 ? rows.FieldByName(QStringLiteral("RoomNumber")).toInt() : 0;
    // The shared room list keeps its rows in the query's result, not in a client.
    TRoomFX& rooms = TRoomFX::Shared();
    // Without an assigned room, or when the room is not in the list, the allocated type stays 0
    // and paying for the allocated type is not offered.
    if (FRoomNumberId > 0 && rooms.Locate(QStringLiteral("RoomNumber"), {FRoomNumberId})) {
        FAllocatedTypeNumber = rooms.Properties().RoomTypeNumber();
        FBefore[kcoRoom] = QString::number(rooms.Properties().Number());
        FBefore[kcoRoomKey] = QString::number(FRoomNumberId);
    }
    FBookedTypeNumber = FRoomLines > 0 ? rows.FieldByName(QStringLiteral("BookedTypeNumber")).toInt() : 0;
    FBefore[kcoBooked] = FBookedTypeNumber > 0 ? TRoomTypeFX::GetRoomType(FBookedTypeNumber) : QString();
    // PayForAllocatedVisible compares the booked with the allocated type, so both numbers must be
    // set before this point.
    if (PayForAllocatedVisible() && FAllocatedTypeNumber > 0)
        FBefore[kcoAllocated] = TRoomTypeFX::GetRoomType(FAllocatedTypeNumber);

    // The product of the guest's row, or of the line for the head.
    TReservationFX* persons = FShown->ReservationDataSet();
    const bool person = persons->Client().Locate(QStringLiteral("GuestNumber"), {GuestNumber});
    // A head without room lines has no row to take a product from, and its product cell stays
    // empty. The same happens for a guest whose row was not found.
    TBasicClient* productRow = GuestNumber != 0 ? &persons->Client() : (FRoomLines > 0 ? &rows : nullptr);
    // A non-zero Day2 shows "+" in place of a single product's name.
    if (productRow && (GuestNumber == 0 || person))
        FBefore[kcoProduct] = productRow->FieldByName(QStringLiteral("Day2")).toInt() != 0
                                  ? QStringLiteral("+")
                                  : TCheckOutFX::ProductName(
                                      productRow->FieldByName(QStringLiteral("ProductNumber")).toInt());
    if (person) {
        const TStayPeriods stay = persons->Periods();
        FBefore[kcoArrival] = DateText(stay.Arrival.date());
        FBefore[kcoArrivalTime] = stay.Arrival.time().toString(QStringLiteral("hh:mm"));
        // Calendar days, whatever the times: 3 June to 6 June gives 3.
        FBefore[kcoDays] = QString::number(stay.Arrival.date().daysTo(stay.Departure.date()));
        FBefore[kcoDeparture] = DateText(stay.Departure.date());
        FBefore[kcoDepartureTime] = stay.Departure.time().toString(QStringLiteral("hh:mm"));
        // The booked departure, which the after row does not influence. PayToDate starts from it,
        // the date choices are enabled by it, and Charge treats it specially.
        FOriginalDeparture = stay.Departure.date();
    }
    int adults = 0;
    int children1 = 0;
    int children2 = 0;
    TCurrency price;
    TCurrency total;
    // Sums from the last line to the first. The break at record 1 ends the loop before Prior is
    // asked to step past the first row.
    for (rows.Last(); !rows.Bof() && rows.RecordCount() > 0; rows.Prior()) {
        adults += rows.FieldByName(QStringLiteral("Adults")).toInt();
        children1 += rows.FieldByName(QStringLiteral("Children1")).toInt();
        children2 += rows.FieldByName(QStringLiteral("Children2")).toInt();
        price += TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("Price")), {});
        total += TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("TotalPrice")), {});
        if (rows.RecNo() <= 1)
            break;
    }
    // The loop has moved the cursor, so it goes back to the line remembered above.
    if (FLineRecNo >= 0)
        rows.LocateByRecNo(FLineRecNo, QStringLiteral("TCheckOutXX.FillFromReservation"));
    FBefore[kcoAdults] = QString::number(adults);
    FBefore[kcoChildren1] = QString::number(children1);
    FBefore[kcoChildren2] = QString::number(children2);
    FBefore[kcoFirstDay] = Price(price);
    FBefore[kcoTotal] = Price(total);
    // Both rows start out equal. From here on the buttons change the after row alone, which is why
    // the before row can serve as the booked stay.
    FAfter = FBefore;

    Note = Tr("No note");
    if (TReservationNoteFX* notes = FShown->ReservationNoteDataSet();
        notes && notes->Client().Locate(QStringLiteral("GuestNumber;NotePage"), {GuestNumber, 1}))
        Note = notes->Client().FieldByName(QStringLiteral("Text")).toString();
    FPax = adults + children1 + children2;
    // Combined with its own earlier value, so a LeaveDateEnabled that was already false stays
    // false, while PayDateEnabled is set afresh. Once the system date is past the booked
    // departure, both date choices are off.
    LeaveDateEnabled = LeaveDateEnabled && FSystemDate <= FOriginalDeparture;
    PayDateEnabled = FSystemDate <= FOriginalDeparture;
}

void TCheckOutXX::FormShow()
{
    FillFromReservation();
    // Must come before any computation, because GuestPaysComputation falls back on PayToDate when
    // "Until date" has no valid date yet.
    PayToDate = FOriginalDeparture;
    // In check-out use the buttons already down decide, and computing the departure computes the
    // prices as well. The GuestLeave and GuestPay presets are pressed only in the other use.
    if (UseFormAs == ufaCheckout) {
        GuestLeavesComputation();
        return;
    }
    if (GuestLeave != coNotDefined)
        PressLeave(GuestLeave);
    if (GuestPay != coNotDefined)
        PressPay(GuestPay);
    // A head with room lines but no halls, or one without room lines, can leave only as scheduled.
    // In the other cases LeaveDateEnabled keeps what FillFromReservation decided.
    const bool scheduledOnly = (IsMainReservation() && !HallsOnReservation()) || OnlyHallsOnReservation();
    if (scheduledOnly) {
        LeaveDateEnabled = false;
        TomorrowEnabled = false;
        TodayEnabled = false;
    } else {
        TomorrowEnabled = true;
        TodayEnabled = true;
    }
}

// Takes the same path as FormShow but leaves the enabling of "Today" and "Tomorrow" alone, since
// no dialog is shown.
void TCheckOutXX::InitPreChargeData()
{
    FillFromReservation();
    ChargeTablesDown = true;
    PayToDate = FOriginalDeparture;
    if (UseFormAs == ufaCheckout) {
        GuestLeavesComputation();
        return;
    }
    if (GuestLeave != coNotDefined)
        PressLeave(GuestLeave);
    if (GuestPay != coNotDefined)
        PressPay(GuestPay);
}

void TCheckOutXX::PressLeave(TCheckoutOptions AOption)
{
    if (AOption == coNotDefined)
        return;
    LeaveButton = AOption;
    // GuestLeavesComputation has no case for the whole stay and would keep the departure last
    // chosen; ScheduledClick puts the booked one back.
    if (AOption == coWholeStay)
        ScheduledClick();
    else
        GuestLeavesComputation();
}

void TCheckOutXX::PressPay(TCheckoutOptions AOption)
{
    if (AOption == coNotDefined)
        return;
    PayButton = AOption;
    GuestPaysComputation();
}

void TCheckOutXX::SetPayForAllocated(bool AValue)
{
    PayForAllocated = AValue;
    GuestPaysComputation();
}

// The departure and the number of days change together here so that they cannot disagree: an
// arrival on 3 June with a departure on 5 June gives 2 days.
void TCheckOutXX::SetAfterDeparture(const QDate& ADeparture)
{
    FAfter[kcoDeparture] = DateText(ADeparture);
    FAfter[kcoDays] = QString::number(AfterDate(kcoArrival).daysTo(ADeparture));
}

void TCheckOutXX::GuestLeavesComputation()
{
    LeavePickerVisible = false;
    const QDate arrival = AfterDate(kcoArrival);
    const QDate booked = BeforeDate(kcoDeparture);
    QDate departure = AfterDate(kcoDeparture);
    switch (LeaveButton) {
    case coToday:
        GuestLeave = coToday;
        // A guest who has not arrived yet cannot leave before arrival. With a system date of 3
        // June and an arrival on 5 June, "Today" gives 5 June.
        departure = FSystemDate >= arrival ? FSystemDate : arrival;
        break;
    case coTomorrow: {
        GuestLeave = coTomorrow;
        const QDate candidate = (FSystemDate >= arrival ? FSystemDate : arrival).addDays(1);
        // A day past the booked departure is not taken, and the after row keeps the departure it
        // had. With a booked departure of 10 June, "Tomorrow" is taken on 9 June but not on 10
        // June.
        if (candidate <= booked)
            departure = candidate;
        break;
    }
    case coUntildate:
        GuestLeave = coUntildate;
        LeavePickerVisible = true;
        // An unset date, or one past the booked departure, leaves the after row's departure as it
        // was.
        if (LeaveDate.isValid() && LeaveDate <= booked)
            departure = LeaveDate;
        break;
    default:
        break;
    }
    SetAfterDeparture(departure);
    // A guest leaving on the day of arrival pays for that night.
    if (LeaveButton == coToday && FAfter[kcoArrival] == FAfter[kcoDeparture]) {
        // With arrival and system date both on 3 June, the guest leaves on 3 June but the pay-to
        // date becomes 4 June. This applies in both uses, and the return keeps the prices from
        // being computed twice.
        PayButton = coTomorrow;
        GuestPaysComputation();
        return;
    }
    // In check-out use a new departure recomputes the prices at once. In pre-charge use they wait
    // for the pay button.
    if (UseFormAs == ufaCheckout)
        GuestPaysComputation();
}

void TCheckOutXX::ScheduledClick()
{
    GuestLeave = coWholeStay;
    LeaveButton = coWholeStay;
    LeavePickerVisible = false;
    SetAfterDeparture(BeforeDate(kcoDeparture));
    if (UseFormAs == ufaCheckout)
        GuestPaysComputation();
}

// Turns the pay button into PayToDate and then prices the stay up to it. PayToDate is stored
// before the early returns, because Charge uses it later even when the prices shown are zero or
// copied.
void TCheckOutXX::GuestPaysComputation()
{
    PayPickerVisible = PayButton == coUntildate;
    const QDate arrival = BeforeDate(kcoArrival);
    QDate payTo = PayToDate;
    switch (PayButton) {
    case coUntildate:
        // Without a valid picked date the earlier pay-to date stays.
        payTo = PayDate.isValid() ? PayDate : payTo;
        GuestPay = coUntildate;
        break;
    case coTomorrow:
        // The day after the first night still to be paid: on a system date of 5 June for a guest
        // who arrived on 3 June, this is 6 June.
        payTo = (FSystemDate >= arrival ? FSystemDate : arrival).addDays(1);
        GuestPay = coTomorrow;
        break;
    case coWholeStay:
        // The booked departure, not the after row's, so a guest may leave early and still pay for
        // everything booked.
        payTo = BeforeDate(kcoDeparture);
        GuestPay = coWholeStay;
        break;
    case coToday:
        payTo = FSystemDate >= arrival ? FSystemDate : arrival;
        GuestPay = coToday;
        break;
    default:
        break;
    }
    PayToDate = payTo;
    const int payType = PayForAllocated ? FAllocatedTypeNumber : FBookedTypeNumber;
    // Paying up to the day of arrival covers no night, so the prices are zero without asking the
    // manager.
    if (arrival == PayToDate) {
        FAfter[kcoFirstDay] = Price(TCurrency());
        FAfter[kcoTotal] = Price(TCurrency());
        return;
    }
    if (Twin && PayButton == coWholeStay) {
        FAfter[kcoFirstDay] = FBefore[kcoFirstDay];
        FAfter[kcoTotal] = FBefore[kcoTotal];
        return;
    }
    TCurrency first;
    TCurrency total;
    // Calculated on the shown copy, not on locked rows. When nothing is loaded or the calculation
    // fails, the cells show zero instead of keeping prices that belong to an earlier choice.
    if (FShown
        && FShown->PriceCalculatePreCharge(FLineRecNo, GuestNumber, PayToDate.startOfDay(), payType, first, total)) {
        FAfter[kcoFirstDay] = Price(first);
        FAfter[kcoTotal] = Price(total);
    } else {
        FAfter[kcoFirstDay] = Price(TCurrency());
        FAfter[kcoTotal] = Price(TCurrency());
    }
}

void TCheckOutXX::ApplyRestrictions(TValidateDataSet* AErrors)
{
    if (!AErrors)
        return;
    for (int i = 0; i < AErrors->Count(); ++i) {
        const QString text = RestrictionText(AErrors->Items(i).ErrorCode);
        // Both codes of a pair may be reported for one stay; the text is then added once.
        if (!text.isEmpty() && !FMessages.contains(text))
            FMessages << text;
    }
}

TCheckOutResult TCheckOutXX::Continue()
{
    FMessages.clear();
    // The prices are read back from the after row, so NewFirstPrice and NewTotalPrice match what
    // the row showed.
    FNewFirstPrice = TString::ToCurrDef(FAfter[kcoFirstDay], {});
    FNewTotalPrice = TString::ToCurrDef(FAfter[kcoTotal], {});
    FNewDeparture = AfterDate(kcoDeparture);
    const bool ignoreConditions = THotelSetupTX::SettingBool(hsIgnoreProductConditionsAtEarlyCheckout, 0);
    // The question comes before anything is read for writing.
    bool cancelTables = false;
    // Twin in pre-charge use does not ask. Without an OnAskCancelTables handler the answer counts
    // as no, and the tables stay booked.
    if ((!Twin || UseFormAs == ufaCheckout) && FNewDeparture.isValid()
        && THallBookings::Get()->TableExistsAfterDate(ReferenceNumber, GuestNumber, FNewDeparture))
        cancelTables = OnAskCancelTables && OnAskCancelTables();
    // A shortened stay brings new wanted deposits: proposed and answered here,
    // written with the new departure.
    TDepositRecalcRequest deposits;
    // True for a valid departure that differs from the booked one. A head without room lines is
    // left out, as it has no line to change.
    const bool shorten = !OnlyHallsOnReservation() && FNewDeparture.isValid()
                         && FNewDeparture != BeforeDate(kcoDeparture);
    if (shorten) {
        deposits.ReferenceNumber = ReferenceNumber;
        deposits.GuestNumber = GuestNumber;
        deposits.OldArrivalDate = BeforeDate(kcoArrival).startOfDay();
        deposits.OldDepartureDate = BeforeDate(kcoDeparture).startOfDay();
        deposits.NewArrivalDate = deposits.OldArrivalDate;
        deposits.NewDepartureDate = FNewDeparture.startOfDay();
        // Taken from the shown rows, because the rows for writing are not loaded yet.
        deposits.CurrencyNumber = ShownCurrencyNumber();
        TReservationFollowUps::Get()->PrepareDepositRecalc(deposits);
    }
    TCheckOutResult result = corDone;
    // Shown only once the unit of work that wrote the lines has ended well.
    QString arrangementWarnings;
    // Each refusal below adds its message, sets the result and then throws TNothingWritten.
    // Leaving by exception is what rolls the savepoint back; a plain return would let it end as a
    // success. Other exceptions are not caught here and reach the caller.
    try {
        InUnitOrSavepoint(*FXState, [&] {
            TReservationMXT manager(FXState);
            if (!manager.LoadDataNoLock(FXState, ReferenceNumber, GuestNumber, sthRowLock)) {
                FMessages << BlockedText();
                result = corChanged;
                throw TNothingWritten();
            }
            // Must come before ChangeDeparture, which alters the departure in this same manager.
            // One child added by another user, 2 persons becoming 3, is enough to refuse even if
            // the prices stayed equal.
            if (!(ReadStay(manager) == FShownStay)) {
                FMessages << ChangedText();
                result = corChanged;
                throw TNothingWritten();
            }
            // The shortened stay is validated before anything is charged.
            if (shorten) {
                // Changes the rows in memory only. ValidateData then judges the new stay, and
                // ApplyAndUpdate writes it further down.
                ChangeDeparture(manager);
                if (!manager.ValidateData(ignoreConditions)) {
                    ApplyRestrictions(&manager.ValidateDataSet());
                    // Covers validation codes that have no restriction text, so the person still
                    // sees a reason.
                    if (FMessages.isEmpty())
                        FMessages << Tr("The reservation could not be changed.");
                    result = corInvalid;
                    throw TNothingWritten();
                }
            }
            // Charged on the stay as booked when the guest pays past the new
            // departure, else on the shortened one.
            const bool chargeFirst = PayToDate > FNewDeparture;
            if (chargeFirst)
                Charge(manager);
            if (shorten) {
                QString reason;
                if (!ApplyAndUpdate(manager, ignoreConditions, reason)) {
                    // Rolled back with what was charged before it.
                    FMessages << Tr("The reservation could not be changed.");
                    if (!reason.isEmpty())
                        FMessages << reason;
                    result = corNotWritten;
                    throw TNothingWritten();
                }
                // Copied out because the manager is gone when the unit of work ends.
                arrangementWarnings = manager.ArrangementWarnings();
            }
            if (shorten) {
                QString error;
                // Runs after the new departure is written. A failure here also undoes that
                // departure and a charge made before it.
                if (!TReservationFollowUps::Get()->RecalcDepositRules(FXState, deposits, error)) {
                    FMessages << error;
                    result = corChanged;
                    throw TNothingWritten();
                }
            }
            if (!chargeFirst)
                Charge(manager);
            if (cancelTables)
                THallBookings::Get()->CancelTableBookings(FXState, ReferenceNumber, GuestNumber, FNewDeparture);
            // Last, so that the caller's rows go in with everything above, and a false answer
            // takes the charge, the new stay and the cancelled tables back too.
            if (OnWritten && !OnWritten(FXState)) {
                FMessages << Tr("The reservation could not be changed.");
                result = corChanged;
                throw TNothingWritten();
            }
        });
    } catch (const TNothingWritten&) {
        return result;
    }
    // Messages may be filled even on success, so callers must go by the result and not by an empty
    // list.
    if (!arrangementWarnings.isEmpty())
        FMessages << arrangementWarnings;
    return corDone;
}

void TCheckOutXX::ChangeDeparture(TReservationMXT& AManager)
{
    TReservationFX* persons = AManager.ReservationDataSet();
    TReservationRoomLineFX* lines = AManager.ReservationRoomLineDataSet();
    if (GuestNumber != 0) {
        if (!persons->Client().Locate(QStringLiteral("GuestNumber"), {GuestNumber}))
            return;
        const TStayPeriods stay = persons->Periods();
        // The old stay is recorded before SetDepartureDate overwrites it. ApplyAndUpdate needs it
        // to rebuild the arrangements and recount the room.
        FChange.Start = stay.Arrival;
        FChange.End = stay.Departure;
        FChange.Old = OldStay(persons->Client(), stay, 1);
        FChange.RecNo = persons->Client().RecNo();
        // The booked time of day is kept: 10 June 11:00 becomes 7 June 11:00.
        const QDateTime departure(FNewDeparture, stay.Departure.time());
        AManager.SetDepartureDate(FChange.RecNo, GuestNumber, departure);
        // A person's stay is the span of its lines when written: the line the guest
        // has alone leaves with the guest. A shared line keeps the others' stay.
        TBasicClient& line = lines->Client();
        if (line.RecordCount() == 1) {
            line.First();
            // A negative answer means no other guest is on the line. Guest number 0 then addresses
            // the line itself, as in the head's branch below.
            if (TReservationRoomLineXTabFX::GetAnotherGuestOnSameRoomLine(
                    line.FieldByName(QStringLiteral("LINENUMBER")).toInt(), GuestNumber)
                < 0)
                AManager.SetDepartureDate(line.RecNo(), 0, departure);
        }
    } else {
        if (lines->Client().RecordCount() == 0)
            return;
        lines->Client().First();
        const TStayPeriods stay = lines->Periods();
        FChange.Start = stay.Arrival;
        FChange.End = stay.Departure;
        // A line with 0 rooms counts as one; a single guest's branch passes 1 directly.
        FChange.Old = OldStay(lines->Client(), stay,
                              std::max(1, lines->Client().FieldByName(QStringLiteral("NumberOfRooms")).toInt()));
        FChange.RecNo = lines->Client().RecNo();
        AManager.SetDepartureDate(FChange.RecNo, 0, QDateTime(FNewDeparture, stay.Departure.time()));
    }
    TBasicClient& line = lines->Client();
    FChange.LineNumber = line.RecordCount() > 0 ? line.FieldByName(QStringLiteral("LINENUMBER")).toInt() : 0;
    FChange.RoomNumberId = line.RecordCount() > 0 ? line.FieldByName(QStringLiteral("RoomNumber")).toInt() : 0;
    FChange.Pending = true;
}

// Writes the stay first, then the arrangements, then the occupancy, since the later two follow
// from the new stay. It stops at the first failure and relies on Continue to roll back what was
// already written.
bool TCheckOutXX::ApplyAndUpdate(TReservationMXT& AManager, bool AIgnoreConditions, QString& AReason)
{
    if (!FChange.Pending)
        return true;
    // Cleared before the writing starts, so a change that failed is not applied again unless
    // ChangeDeparture prepares it anew.
    FChange.Pending = false;
    if (!AManager.ApplyData(AIgnoreConditions)) {
        AReason = AManager.ApplyError();
        return false;
    }
    TReservationMainFX* head = AManager.ReservationMainDataSet();
    const int hotel = head && head->Client().RecordCount() > 0
                          ? head->Client().FieldByName(QStringLiteral("HOTELNUMBER")).toInt()
                          : 0;
    TReservationRoomLineFX* lines = AManager.ReservationRoomLineDataSet();
    TBasicClient& row = GuestNumber != 0 ? AManager.ReservationDataSet()->Client() : lines->Client();
    // Goes back to the changed row by its record number, since the cursor may have moved while the
    // rows were written.
    row.LocateByRecNo(FChange.RecNo, QStringLiteral("TCheckOutXX.ApplyAndUpdate"));
    try {
        AManager.UpdateArrangement(ReferenceNumber, GuestNumber, FChange.Old,
                                   row.FieldByName(QStringLiteral("ProductNumber")).toInt(), FChange.Old.Adults,
                                   FChange.LineNumber, TCurrency(), hotel);
    } catch (const std::exception& e) {
        AReason = QString::fromUtf8(e.what());
        Log().Add(letError, QStringLiteral("TCheckOutXX.UpdateArrangement"), AReason);
        return false;
    }
    // The old span is recounted because the freed nights lie beyond the new departure: 3 to 10
    // June shortened to 7 June frees nights that a recount up to 7 June would miss.
    return RecalculateOccupancy(FChange.RoomNumberId, FChange.Start, FChange.End, AReason);
}

// The products and persons come from the row, the change days and dates from the periods, which
// must therefore be read from the same row.
TReservationMX::TOldStay TCheckOutXX::OldStay(TBasicClient& ARow, const TStayPeriods& AStay, int ANumberOfRooms)
{
    TReservationMX::TOldStay old;
    old.ProductNumber = ARow.FieldByName(QStringLiteral("ProductNumber")).toInt();
    old.ProductNumber2 = ARow.FieldByName(QStringLiteral("ProductNumber2")).toInt();
    old.ProductNumber3 = ARow.FieldByName(QStringLiteral("ProductNumber3")).toInt();
    old.ProductNumber4 = ARow.FieldByName(QStringLiteral("ProductNumber4")).toInt();
    old.Day2 = AStay.Day2;
    old.Day3 = AStay.Day3;
    old.Day4 = AStay.Day4;
    old.Adults = ARow.FieldByName(QStringLiteral("Adults")).toInt();
    old.Children1 = ARow.FieldByName(QStringLiteral("Children1")).toInt();
    old.Children2 = ARow.FieldByName(QStringLiteral("Children2")).toInt();
    old.NumberOfRooms = ANumberOfRooms;
    old.StartDate = AStay.Arrival;
    old.EndDate = AStay.Departure;
    return old;
}

bool TCheckOutXX::Charge(TReservationMXT&)
{
    // Department 0 is used as given; only a negative number falls back to the login's.
    const int department = TurnoverDepartment >= 0 ? TurnoverDepartment : GetLoginSMX()->PK_Department();
    if (PayToDate >= FSystemDate) {
        QDate payTo = PayToDate;
        // The booked departure is no night: any other pay-to date is the day after
        // the last night paid.
        if (payTo != FOriginalDeparture)
            payTo = payTo.addDays(-1);
        const QDate arrival = AfterDate(kcoArrival);
        // Days before the system date are not posted here: arrived on 3 June with a system date of
        // 5 June starts at 5 June. Paying until 5 June then ends at 4 June, which leaves no day in
        // the range.
        const QDate from = arrival > FSystemDate ? arrival : FSystemDate;
        // Tables are charged along only in pre-charge use, where the choice is visible; in
        // check-out use ChargeTablesDown has no effect.
        return TTransactionFX::PostDays(FXState, ReferenceNumber, GuestNumber, false, from, payTo,
                                        TPersonnelFX::UserIdNumberByType(utAutoDay), department, true, true,
                                        ChargeTablesVisible() && ChargeTablesDown);
    }
    // Reached when the pay-to date lies before the system date. It applies to a guest leaving
    // today whose arrival was not also the booked departure day.
    if (FNewDeparture == FSystemDate && AfterDate(kcoArrival) != FOriginalDeparture) {
        return TTransactionFX::ChargeDeparturePackageWhenErlyCheckout(FXState, ReferenceNumber, GuestNumber,
                                                                      department);
    }
    return false;
}

bool TCheckOutXX::RecalculateOccupancy(int ARoomNumberId, const QDateTime& AStart, const QDateTime& AEnd,
                                       QString& AReason)
{
    // Without an assigned room there is nothing to recount, which counts as success.
    if (ARoomNumberId <= 0)
        return true;
    auto occupied = TBaseNativeComponent::Create<TOccupiedCalculatedNative>();
    // Runs on the caller's state, so the recount belongs to the same unit of work as the shortened
    // stay and is rolled back with it.
    occupied->Connection = FXState;
    occupied->RoomNumberID = ARoomNumberId;
    occupied->StartDate = AStart;
    occupied->EndDate = AEnd;
    if (occupied->Execute())
        return true;
    AReason = occupied->ErrorMessage();
    Log().Add(letError, QStringLiteral("TCheckOutXX.RecalculateOccupancy"), AReason);
    return false;
}

} // namespace vendrix
