// The reservation manager's hall lines, their prices and the check-in of a
// restaurant table, each in the caller's unit of work.

#include "reservations/manager/ReservationMX.h"

#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "folio/manager/Charge.h"
#include "folio/manager/TransactionTX.h"
#include "folio/store/TransactionFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "numbers/IdentityFX.h"
#include "reservations/RatePricing.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "reservations/manager/ReservationHallLinesFX.h"
#include "reservations/model/HallBookings.h"
#include "reservations/model/ReservationFollowUps.h"
#include "reservations/model/ProductPriceRecords.h"
#include "schema/fx/BaseReservationConferenceLineFX.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The table status of a hall line uses the same number as the in-house reservation status.
// CheckInTable both tests and writes lines with this one value.
constexpr int kSeated = rsInhouse;
// QT_TRANSLATE_NOOP marks the text for extraction and leaves it in English; the lookup happens
// when CreateNewHallLine builds its exception. The context there has to stay "TReservationMX" as
// it is here, or the lookup misses its translation.
const char* const kTherapistBusy = QT_TRANSLATE_NOOP("TReservationMX",
                                                     "The therapist is not available at the specified time");
const char* const kHallBusy = QT_TRANSLATE_NOOP("TReservationMX", "The hall is not available at the specified time");

// A time of day written as "hh:mm" or "hh:mm:ss"; an empty or unreadable text is
// midnight, so that it never sorts before a day's start.
QTime TimeOf(const QString& AText)
{
    const QString text = AText.trimmed();
    // QTime::fromString has to match the whole text, so each spelling needs its own format:
    // "18:30:00" is taken by the first, "18:30" by the second and "9:30", without its leading
    // zero, by the third.
    for (const QString& format : {QStringLiteral("hh:mm:ss"), QStringLiteral("hh:mm"), QStringLiteral("h:mm")}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid())
            return time;
    }
    return QTime(0, 0);
}

// An empty or malformed text gives an invalid QDate rather than a default day. PriceHallLine tests
// for that before it counts days.
QDate DateOf(const QString& AText)
{
    return QDate::fromString(AText.trimmed(), QStringLiteral("yyyyMMdd"));
}

// 0 stands for nobody signed in, and also for a missing login object.
int SignedInUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

int LoginDepartment()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->PK_Department() : 0;
}

int LoginHotel()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return 0;
    // GetCurrentLoginInfo fills three values at once; user and department are receivers the call
    // needs, and their content is dropped.
    QString user;
    int department = 0;
    int hotel = 0;
    login->GetCurrentLoginInfo(user, department, hotel);
    return hotel;
}

// Deposit postings go under the first auto-day user found. Without one they fall back to the
// signed-in user, which may itself be 0.
int AutoDayUser()
{
    const QList<int> users = TPersonnelFX::SelectByPersonelTypeSet({utAutoDay});
    return users.isEmpty() ? SignedInUser() : users.first();
}

// A failed lookup becomes 0, and the callers pass that on untested: CreateNewHallLine as the scope
// of a setting, CheckInTable as the customer its deposits are charged to.
int HotelCustomerOf(int AHotelNumber)
{
    int customer = 0;
    if (!TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelNumber, customer))
        return 0;
    return customer;
}

// The payment ware of the check-in deposits; 0 when there is none.
int CheckInDepositWare()
{
    TWareFX wares;
    // Both filters have to be set before Open. When several wares match, the first row is taken.
    wares.SelectByWareGroupType({wgtpayment});
    wares.SearchByPaymentTypes({ptCheckInDeposit});
    wares.Client().Open();
    return wares.Client().IsEmpty() ? 0 : wares.Client().FieldByName(QStringLiteral("WareNumber")).toInt();
}

// Moves every received deposit of the selection to the reservation's folio as a
// check-in deposit; a refused posting raises AError.
void CheckinDeposits(TDbState* AState, TTransactionFX& ADeposits, int AReference, int AHotelCustomer,
                     const QString& AError)
{
    ADeposits.Open();
    // The rows are built by position in the loop below, so the order of these fields must follow
    // the order in which the columns are read there.
    struct TDeposit {
        int Folio = 0;
        TCurrency Price;
        QString Text;
        int FollowUp = 0;
    };
    // The rows are copied and the query is closed before the first posting, so no posting runs
    // while this selection is still being walked.
    QList<TDeposit> deposits;
    for (ADeposits.First(); !ADeposits.Eof(); ADeposits.Next())
        deposits << TDeposit{ADeposits.GetAsInteger(QStringLiteral("FolioNumber")),
                             ADeposits.GetAsCurrency(QStringLiteral("PriceOverwrite")),
                             ADeposits.GetAsString(QStringLiteral("TextOverwrite")),
                             ADeposits.GetAsInteger(QStringLiteral("DepositFollowupNumber"))};
    ADeposits.Close();
    // The ware is looked up once, and not at all for an empty selection. A result of 0 is not
    // refused here but goes into the charge, and a refused charge raises AError.
    const int ware = deposits.isEmpty() ? 0 : CheckInDepositWare();
    for (const TDeposit& deposit : deposits) {
        TCharge charge;
        charge.FK_Department = LoginDepartment();
        charge.UserIDNumber = AutoDayUser();
        charge.WareNumber = ware;
        charge.ChargeDepositType = dctDeposit;
        charge.AutoReceivedPayment = false;
        charge.PostOnReferenceNumber = AReference;
        charge.PostOnGuestNumber = 0;
        charge.FolioNumber = deposit.Folio;
        charge.Price = deposit.Price;
        charge.WareTextOverwrite = deposit.Text;
        charge.DepositFollowupNumber = deposit.FollowUp;
        // Each deposit gets a global transaction number of its own, drawn in the caller's unit of
        // work.
        charge.GlobalTransactionNumber = TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), AState);
        // The exception ends the loop at the first refusal. Deposits posted before it remain in
        // AState, so undoing them is up to the caller's rollback.
        if (!TTransactionTX::Charge(AHotelCustomer, charge, AState, false))
            throw EOrvantaException(QStringLiteral("TReservationMX"), QStringLiteral("CheckInTable"), AError);
    }
}

// The prices of one hall line from its product, the day's start deciding which
// day a time belongs to. False when the line keeps its prices.
bool PriceHallLine(TDbState* AState, TBaseReservationConferenceLineFX& ALines, const QTime& ADayStarts,
                   int AHotelNumber)
{
    TReservationConferenceLineAccess& line = ALines.Properties();
    IRatePricing& pricing = *TRatePricing::Get();
    const int product = line.ProductNumber();
    // A line without a product, with an overwritten price or with an unknown product keeps its
    // prices. These tests come before the dates are parsed and before the calculator is asked.
    if (product <= 0 || line.PriceOverWritten() != 0 || !pricing.ProductExists(product))
        return false;
    QDate start = DateOf(line.ArrivalDate());
    QDate end = DateOf(line.DepartureDate());
    if (!start.isValid() || !end.isValid())
        return false;
    // A time before the day's start belongs to the day before. With a start of 06:00, a line from
    // Monday 22:00 to Tuesday 02:00 has its end moved back to Monday, so both ends fall on one day
    // and NumberOfDays is 0. An empty start is midnight, below which no time lies, so nothing
    // moves.
    if (TimeOf(line.ArrivalTime()) < ADayStarts)
        start = start.addDays(-1);
    if (TimeOf(line.DepartureTime()) < ADayStarts)
        end = end.addDays(-1);
    TProductCalcPriceRecord record;
    record.Clear();
    record.ArrivalDate = start;
    record.NumberOfDays = int(start.daysTo(end));
    record.NumberOfRooms = line.NumberOfRooms();
    record.AdultPax = line.Adults();
    record.Child1Pax = line.Children1();
    record.Child2PAX = line.Children2();
    record.HotelNumber = AHotelNumber;
    record.ExternalProductNumber = product;
    TCurrency total;
    TCurrency first;
    bool force = false;
    if (!pricing.CalculatePrices(AState, record, total, first, force))
        return false;
    // The row is changed in the client only; RecalcHallPrices sends all changed rows to the
    // database together. Price takes the first day's price and TotalPrice the price of the whole
    // line.
    ALines.Client().Edit();
    ALines.Client().SetFieldByName(QStringLiteral("Price"), QVariant::fromValue(first));
    ALines.Client().SetFieldByName(QStringLiteral("TotalPrice"), QVariant::fromValue(total));
    ALines.Client().Post();
    return true;
}

} // namespace

int TReservationMX::CreateNewHallLine(TDbState* AXState, int AReferenceNumber, int AGuestNumber, int AScrHallNumber,
                                      int APax, const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                      const QString& AConferenceDayStarts, int AHallLineLinkNumber)
{
    IHallBookings& halls = *THallBookings::Get();
    const bool multiProperty = TCentralOfficeSMX::CentralBookingType() == cotMPMS;
    const QString screen = QString::number(AScrHallNumber);
    const int hotel = TReservationHallLinesFX::HotelNumber(AXState, AReferenceNumber);
    // With mixed resources enabled the screen number is first looked up with -1 in place of a
    // hotel. The reservation's own hotel is tried when that finds nothing or the setting is off.
    int hall = -1;
    if (THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0))
        hall = halls.FindHallByScreenNumber(screen, multiProperty, -1);
    if (hall < 0)
        hall = halls.FindHallByScreenNumber(screen, multiProperty, hotel);
    // A return of 0 means that no hall has this screen number and no line was written. An occupied
    // hall raises an exception instead, so callers have two outcomes to handle.
    if (hall < 0)
        return 0;
    const int hotelCustomer = HotelCustomerOf(hotel);

    const QTime dayStarts = TimeOf(AConferenceDayStarts);
    QDateTime start = AStartDateTime;
    QDateTime end = AEndDateTime;
    // The caller's dates are taken as booking days, so a time before the day's start lies on the
    // next calendar date. With a start of 06:00, Monday 01:00 is stored as Tuesday 01:00.
    // PriceHallLine takes the same step backwards, so the two must be changed together.
    if (start.time() < dayStarts)
        start = start.addDays(1);
    if (end.time() < dayStarts)
        end = end.addDays(1);

    THallAvailabilityRequest request;
    request.ReferenceNumber = AReferenceNumber;
    request.HallNumber = hall;
    request.HallLineID = 0;
    request.SystemDate = THotelSetupMX::SystemDate();
    request.Start = start;
    request.End = end;
    request.InternalCourseProduction = THotelSetupTX::SettingBool(hsInternalCourseProduction, hotelCustomer);
    request.ExtraMinutes = 0;
    request.CheckMainResStatus = true;
    request.UseBookTimes = true;
    // The facts are read before the availability test because they choose the error text,
    // therapist or hall. They also supply the type number for the new line.
    const THallFacts facts = TReservationHallLinesFX::Hall(AXState, hall);
    if (!halls.IsHallAvailable(request))
        throw EOrvantaException(
            QStringLiteral("TReservationMX"), QStringLiteral("CreateNewHallLine"),
            QCoreApplication::translate("TReservationMX", facts.IsStaff ? kTherapistBusy : kHallBusy));

    TBaseReservationConferenceLineFX line(AXState, QStringLiteral("THallLineFX"));
    // The line number is drawn before the insert, since it is both written into the row and
    // returned to the caller.
    const int number = TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime(), AXState);
    TReservationConferenceLineAccess& row = line.Properties();
    line.Insert();
    row.SetReservationConfLineNumber(number);
    row.SetReferenceNumber(AReferenceNumber);
    row.SetGuestNo(AGuestNumber);
    row.SetBookedConferenceRoomTypeNumber(facts.TypeNumber);
    row.SetConferenceRoomNumber(hall);
    row.SetArrivalDate(start.date().toString(QStringLiteral("yyyyMMdd")));
    row.SetArrivalTime(start.time().toString(QStringLiteral("hh:mm")));
    row.SetDepartureDate(end.date().toString(QStringLiteral("yyyyMMdd")));
    row.SetDepartureTime(end.time().toString(QStringLiteral("hh:mm")));
    row.SetAdults(APax);
    row.SetNumberOfRooms(1);
    // A link number of 0 or less leaves the column unset, so the line is stored unlinked.
    if (AHallLineLinkNumber > 0)
        row.SetFK_HallLineLinkNumber(AHallLineLinkNumber);
    line.ExecSQL();
    return number;
}

void TReservationMX::RecalcHallPrices(TDbState* AXState, int AReferenceNumber, const QString& AArrDayStarts)
{
    const int hotel = TReservationHallLinesFX::HotelNumber(AXState, AReferenceNumber);
    const QTime dayStarts = TimeOf(AArrDayStarts);
    TBaseReservationConferenceLineFX lines(AXState, QStringLiteral("THallLineFX"));
    // The reference number is set before Open to select the reservation's lines.
    lines.Properties().SetReferenceNumber(AReferenceNumber);
    lines.Client().Open();
    bool changed = false;
    // PriceHallLine must stand to the left of the "||". The other way round, the first changed
    // line would short-circuit the call and the lines after it would not be priced.
    for (lines.Client().First(); !lines.Client().Eof(); lines.Client().Next())
        changed = PriceHallLine(AXState, lines, dayStarts, hotel) || changed;
    // Nothing is sent when no line was repriced. A failed write raises, so the caller's unit of
    // work does not carry on with old prices unnoticed.
    if (changed && !lines.Client().ExtApplyUpdates())
        throw EOrvantaException(
            QStringLiteral("TReservationMX"), QStringLiteral("RecalcHallPrices"),
            QStringLiteral("The hall prices of reservation %1 could not be written").arg(AReferenceNumber));
}

void TReservationMX::HallPricesRecalc(TDbState* AXState, int AReferenceNumber, const QDateTime& AArrDayStarts)
{
    // A main reservation is left alone. For the others only the time of AArrDayStarts counts; its
    // date and seconds are dropped on the way to RecalcHallPrices.
    if (TReservationReservationXtabFX::IsMainReservation(AReferenceNumber))
        return;
    RecalcHallPrices(AXState, AReferenceNumber, AArrDayStarts.time().toString(QStringLiteral("hh:mm")));
}

bool TReservationMX::CheckInTable(TDbState* AState, int& AReference, int ALine, const QDateTime&, const QDateTime&)
{
    if (AReference < 0)
        return false;
    const int reference = AReference;
    const int headStatus = TReservationHallLinesFX::HeadStatus(AState, reference);
    // No head is no reservation to seat.
    if (headStatus < 0 || headStatus > rsInhouse)
        return false;

    // -1 means that no line was found. It differs from guest 0, so the deposits further down are
    // not moved for a line number that does not exist.
    int lineGuest = -1;
    {
        TBaseReservationConferenceLineFX line(AState, QStringLiteral("THallLineFX"));
        line.Properties().SetReservationConfLineNumber(ALine);
        line.Open();
        if (!line.Eof()) {
            TReservationConferenceLineAccess& row = line.Properties();
            // The values are copied out before Close, because the write and the bowling step below
            // still need them afterwards.
            lineGuest = row.GuestNo();
            const int hall = row.ConferenceRoomNumber();
            const int lineReference = row.ReferenceNumber();
            const bool seated = row.TableStatus() == kSeated;
            line.Close();
            // A line already seated is not written again, and its bowling resources are not
            // touched a second time.
            if (!seated) {
                TBaseReservationConferenceLineFX write(AState, QStringLiteral("THallLineFX"));
                write.Properties().SetReservationConfLineNumber(ALine);
                write.Edit();
                write.Properties().SetTableStatus(kSeated);
                write.ExecSQL();
                IHallBookings& halls = *THallBookings::Get();
                // For a table that is a bowling resource, the bowling lines of the line's own
                // reservation follow it in house.
                const TConferenceRoomDetails details = halls.GetConferenceRoomDetails(hall);
                if (details.WasFound && details.IsTable
                    && (details.ResourceType == htrtBowling || details.ResourceType == htrtBowlingSchedule))
                    halls.ChangeStatusForAll(AState, lineReference, true, {htrtBowling, htrtBowlingSchedule}, rsInhouse,
                                             THotelSetupMX::SystemDate(), false, 0);
            }
        }
    }

    // This part needs a head that was not yet in house when the method began and a reservation
    // that books nothing but tables. Otherwise just the line is seated and the head keeps its
    // status.
    if (headStatus < rsInhouse && TReservationHallLinesFX::BooksTablesOnly(AState, reference)) {
        TReservationFX::ChangeStatus(AState, reference, 0, rsInhouse);
        const int hotel = TReservationHallLinesFX::HotelNumber(AState, reference);
        if (lineGuest == 0) {
            const int hotelCustomer = HotelCustomerOf(hotel);
            TTransactionFX tableDeposits(AState);
            tableDeposits.SelectFolioByTableReferenceNumber(reference, 0, ptReceivedDeposit);
            CheckinDeposits(AState, tableDeposits, reference, hotelCustomer,
                            QStringLiteral("TReservationMX.CheckInTable.CheckinDeposit1: Error checkin deposit. Please "
                                           "make sure that a payment of the type 'Checkin Deposit' exists"));
            // This test runs after the table deposits were posted, so a check-in deposit they put
            // on the folio can be found here. The reservation's received deposits are moved only
            // when none is found.
            TTransactionFX checkedIn(AState);
            checkedIn.SelectFolioByReferenceNumber(reference, 0, ptCheckInDeposit, ynUndefined, ynYes);
            checkedIn.Open();
            const bool hasCheckinDeposit = !checkedIn.Eof();
            checkedIn.Close();
            if (!hasCheckinDeposit) {
                TTransactionFX received(AState);
                received.SelectFolioByReferenceNumber(reference, 0, ptReceivedDeposit, ynYes, ynYes);
                CheckinDeposits(AState, received, reference, hotelCustomer,
                                QStringLiteral("TReservationMX.CheckInTable2: Error checkin deposit. Please make sure "
                                               "that a payment of the type 'Checkin Deposit' exists"));
            }
        }
        // The deposits' own procedure cancels them where the database has it; else
        // the follow-up service cancels the open deposit follow-ups.
        if (TReservationHallLinesFX::HasOpenDepositFollowUps(AState, reference)) {
            if (TStoredProcRegistry::Find(QStringLiteral("CancelDepositOnReservation")))
                TReservationFX::CancelDepositOnReservation(AState, reference, 0, false, SignedInUser());
            else
                TReservationFollowUps::Get()->CancelActive(AState, reference, 0, TFollowUpTypeSet{futDeposit});
        }
        // The fee step does not depend on lineGuest. It comes last, after the head's status, the
        // deposits and the follow-ups have been dealt with in the same unit of work.
        TTransactionFX::ChargeAndCalcCancellationFee(AState, reference, 0, LoginDepartment(), SignedInUser(),
                                                     THotelSMX::CountryNumber(LoginHotel()), false, -1, false, false,
                                                     false);
    }
    return true;
}

} // namespace vendrix
