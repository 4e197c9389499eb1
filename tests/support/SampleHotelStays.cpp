// The guests of the sample hotel: the meeting rooms with their set-ups through the
// halls' query classes, a meeting booked through the reservation manager's hall
// lines, the room ware and the gift certificate through
// the wares' query classes, the company, guests and bonus-points customer through
// the customer register's, the stays through the reservation rows', addresses'
// and room lines' query classes with their numbers drawn from the series, each
// room folio found or made by the folios' placement rule and its room charges
// posted by the transaction manager, the follow-ups through the follow-up box's
// writer, the guests' interests through the category set-up's writer and the
// calendar notes through their own. Each step is a unit of work
// of its own; the bonus points and the calendar notes write theirs.

#include "support/SampleHotel.h"
#include "support/SampleHotelRows.h"

#include "conference/arrangements/ArrangementLineLogFX.h"
#include "conference/arrangements/ArrangementTL.h"
#include "conference/arrangements/ArrangementUtilsFX.h"
#include "conference/halls/HallFX.h"
#include "conference/halls/HallTableSetupFX.h"
#include "conference/halls/HallTypeFX.h"
#include "customers/calendar/CalendarNoteFX.h"
#include "customers/categories/CategoryDialogsFX.h"
#include "customers/categories/CategoryFX.h"
#include "customers/categories/CategoryGroupFX.h"
#include "customers/categories/CategoryLinksFX.h"
#include "customers/CustomerFX.h"
#include "customers/profile/CustomerFieldsPerHotelFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "customers/followup/FollowUpBoxFX.h"
#include "customers/followup/FollowUpLinksFX.h"
#include "data/XState.h"
#include "devices/cards/CardRegisterFX.h"
#include "folio/manager/Charge.h"
#include "folio/manager/TransactionMX.h"
#include "folio/store/AccountFX.h"
#include "folio/store/FolioFX.h"
#include "gift/BonusPointsManualMX.h"
#include "gift/GiftTokenTypeFX.h"
#include "numbers/IdentityFX.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/manager/ReservationMX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "schema/fx/BaseConferenceroomSetupFX.h"
#include "schema/fx/BasePersonalFollowUpXTabFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"
#include "types/ChosenType.h"
#include "types/FollowUpTypes.h"
#include "types/HallTypeResourceType.h"
#include "wares/WareGroupFX.h"

#include <QDateTime>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TSampleHotel");

using sample::NextNumber;
// The screen number of the meeting hall and the start of a conference day.
constexpr int kMeetingHall = 11;
const QString kDayStarts = QStringLiteral("06:00");

[[noreturn]] void Fail(const QString& AWhat)
{
    throw EOrvantaException(kClass, QStringLiteral("WriteStays"), AWhat);
}

// The room ware in a group of the room kind, and the gift certificate: a type
// printed on the certificate's own layout, its number series, a ware of 500 that
// sells one, the payment button that sells one of the value typed, and the
// payment that redeems it, all in the bar.
void WriteWares(const TSampleHotel::TWritten& ABar, TSampleHotel::TStaysWritten& AWritten)
{
    using namespace sample;
    TXStateGuard work(QStringLiteral("TSampleHotel.HotelWares"));
    TDbState* state = work.State();
    const int firstAccount = NextNumber<TAccountFX>(state, QStringLiteral("AccountNumber"), 1000);
    const int rooms = AddAccount(state, firstAccount, QStringLiteral("Room sales"), atWare, ABar.VatAccountNumber, 2,
                                 ABar.ReducedVatGroup);
    // A certificate is sold without VAT; the VAT falls due when it pays a sale.
    const int certificates = AddAccount(state, firstAccount + 1, QStringLiteral("Gift certificates sold"), atWare);
    const int redeemed = AddAccount(state, firstAccount + 2, QStringLiteral("Gift certificates"), atPayment);
    const int activities = AddAccount(state, firstAccount + 3, QStringLiteral("Spa and activities"), atWare,
                                      ABar.VatAccountNumber, 2, ABar.ReducedVatGroup);

    int group = NextNumber<TWareGroupFX>(state, QStringLiteral("WareGroupNumber"), 1);
    const int roomGroup = AddWareGroup(state, group++, QStringLiteral("Rooms"), 2, RGBColor(112, 96, 176),
                                       ABar.PK_Department);
    const int giftGroup = AddWareGroup(state, group++, QStringLiteral("Gift certificates"), 0, RGBColor(208, 64, 112),
                                       ABar.PK_Department);
    const int activityGroup = AddWareGroup(state, group, QStringLiteral("Spa and activities"), 0,
                                           RGBColor(64, 160, 144), ABar.PK_Department);

    TGiftTokenTypeFX type(state);
    type.Insert();
    type.Properties().SetText(QStringLiteral("Gift certificate"));
    type.Properties().SetSortNumber(1);
    type.Properties().SetOnline(false);
    type.Properties().SetFK_TemplateNumberPrint(TSampleHotel::AddGiftCertificatePrinting(state, ABar));
    type.ExecSQL();
    AWritten.GiftTokenType = IdentityOf(type, "gift-certificate type");
    // The chain numbers its certificates from FirstGiftCertificate on.
    TIdentityFX::CreateIdentity(idtGiftCertificate, -1, TSampleHotel::FirstGiftCertificate, state);

    int sort = 100;
    AWritten.NightPrice = TCurrency::FromString(QStringLiteral("1290.00")).value();
    TWareRow night;
    night.Group = roomGroup;
    night.Name = QStringLiteral("Overnight stay");
    night.Price = AWritten.NightPrice;
    night.Account = rooms;
    night.Color = RGBColor(112, 96, 176);
    night.SortNumber = ++sort;
    AWritten.RoomWare = AddWare(state, night);
    LinkToDepartment(state, AWritten.RoomWare, ABar.PK_Department, sort);

    // The gift certificate's wares, each sold by the bar: the group's ware, the
    // payment button that sells one and the payment that redeems one.
    const auto addGiftWare = [&](int AGroup, const char* AName, int APayment, int AAccount, TColor AColor) {
        TWareRow row;
        row.Group = AGroup;
        row.Name = QString::fromLatin1(AName);
        row.Payment = APayment;
        row.Account = AAccount;
        row.Color = AColor;
        row.SortNumber = ++sort;
        row.GiftTokenType = AWritten.GiftTokenType;
        if (APayment == ptNotDefined)
            row.Price = TCurrency::FromString(QStringLiteral("500.00")).value();
        const int ware = AddWare(state, row);
        LinkToDepartment(state, ware, ABar.PK_Department, sort);
        return ware;
    };
    const TColor giftColour = RGBColor(208, 64, 112);
    AWritten.GiftWare = addGiftWare(giftGroup, "Gift certificate", ptNotDefined, certificates, giftColour);
    AWritten.GiftSaleWare = addGiftWare(ABar.PaymentGroupNumber, "Gift certificate sale", ptGiftCertificateIssue,
                                        certificates, giftColour);
    AWritten.RedeemWare = addGiftWare(ABar.PaymentGroupNumber, "Gift certificate redeem", ptGiftCertificateRedeem,
                                      redeemed, RGBColor(128, 128, 128));

    // The spa's entry, booked on a guest's arrangement, prints a ticket for
    // each day's visit.
    TWareRow spa;
    spa.Group = activityGroup;
    spa.Name = TSampleHotel::TicketWareName();
    spa.Price = TCurrency::FromString(QStringLiteral("250.00")).value();
    spa.Account = activities;
    spa.Color = RGBColor(64, 160, 144);
    spa.SortNumber = ++sort;
    spa.TicketKind = TSampleHotel::AddTicketPrinting(state, ABar);
    AWritten.TicketWare = AddWare(state, spa);
    LinkToDepartment(state, AWritten.TicketWare, ABar.PK_Department, sort);
    work.Commit();
    TGiftTokenTypeFX::ReloadShared();
    // A certificate pays what the cashier types of it and keeps the rest.
    if (!THotelSetupTX::SetSettingBool(hsGiftCertificateAllowPartlyRedeem, true, 0))
        Fail(QStringLiteral("Partial redemption of gift certificates was not turned on"));
}

struct TSampleCustomer {
    TChosenType Kind;
    const char* FirstName;
    const char* LastName;
    const char* City;
};

int AddCustomer(TDbState* AState, const TSampleCustomer& ACustomer, int AHotelNumber)
{
    const int number = TIdentityFX::GetNext(idtCustomer, 1, -1, -1, QDateTime(), AState);
    TCustomerFX customer(AState);
    customer.Insert();
    customer.Properties().SetCustomerNumber(number);
    customer.Properties().SetCustomerTypeNumber(ACustomer.Kind);
    customer.Properties().SetFIRSTNAME(QString::fromUtf8(ACustomer.FirstName));
    customer.Properties().SetLASTNAME(QString::fromUtf8(ACustomer.LastName));
    customer.Properties().SetADDRESS3(QString::fromUtf8(ACustomer.City));
    customer.Properties().SetHotelNumber(AHotelNumber);
    customer.Properties().SetMARKASDELETED(false);
    customer.ExecSQL();
    return number;
}

// The company with its agreement at the hotel: invoices due in 30 days, a credit
// limit and 10 % off the rooms; three guests and the bonus-points customer.
void WriteCustomers(const TSampleHotel::TWritten& ABar, TSampleHotel::TStaysWritten& AWritten)
{
    TXStateGuard work(QStringLiteral("TSampleHotel.Customers"));
    TDbState* state = work.State();
    AWritten.Company = AddCustomer(state, {ctCompany, "", "Nordlys Consulting AS", "Oslo"}, ABar.HotelNumber);
    {
        TCustomerFX company(state);
        company.Properties().SetCustomerNumber(AWritten.Company);
        company.Edit();
        company.Properties().SetCOMPANYNUMBER(QStringLiteral("987654321"));
        company.Properties().SetPaymentAfterDays(30);
        company.Properties().SetCREDITMAX(TCurrency::FromString(QStringLiteral("50000.00")).value());
        if (company.ExecSQL() <= 0)
            Fail(QStringLiteral("The company was not saved"));
    }
    TCustomerFieldsPerHotelFX::SaveFieldValue(state, ABar.HotelNumber, AWritten.Company,
                                              QStringLiteral("DiscountRooms"),
                                              TCurrency::FromString(QStringLiteral("10")).value());
    const TSampleCustomer guests[] = {{ctGuest, "Ingrid", "Berg", "Bergen"},
                                      {ctGuest, "Lars", "Hansen", "Trondheim"},
                                      {ctGuest, "Emma", "Nilsen", "Stavanger"}};
    // The guests are the customers the cashier looked up last, which the customer
    // search lists first, the last guest first.
    const QDateTime now = QDateTime::currentDateTime();
    // Before them the hotel's own card, which the cashier opened to set up its sales
    // channels (the list is in the order of writing).
    TRecentlyUsedObjectFX::Add(state, recentCustomers, ABar.UserIDNumber, now, QStringLiteral("Hotel"),
                               ABar.HotelCustomerNumber, QString::number(ctHotelKind), 0);
    for (const TSampleCustomer& guest : guests) {
        AWritten.Guests << AddCustomer(state, guest, ABar.HotelNumber);
        TRecentlyUsedObjectFX::Add(
            state, recentCustomers, ABar.UserIDNumber, now.addSecs(AWritten.Guests.size()),
            QStringLiteral("%1, %2").arg(QString::fromUtf8(guest.LastName), QString::fromUtf8(guest.FirstName)),
            AWritten.Guests.last(), QString::number(ctGuest), 0);
    }
    AWritten.BonusCustomer = AddCustomer(state, {ctGuest, "Ola", "Nordmann", "Oslo"}, ABar.HotelNumber);
    work.Commit();
    // The points are given as the customer card gives them, in a unit of their own.
    AWritten.BonusPoints = TCurrency::FromString(QStringLiteral("1200")).value();
    if (!TBonusPointsManualMX::Add(AWritten.BonusCustomer, ABar.HotelCustomerNumber, AWritten.BonusPoints,
                                   QStringLiteral("Welcome points")))
        Fail(QStringLiteral("The bonus points were not given"));
}

struct TSampleStay {
    TReservationType Type;
    int Room; // the visible number; 0 for a booking without a room
    const char* RoomType;
    int ArrivalDay; // days from the business date
    int Nights;
    TReservationStatus Status;
    int Guest;   // customer number
    int Company; // customer number, 0 for none
    const char* FirstName;
    const char* LastName;
    // The guest's mobile, where text messages go; none for a company's booking.
    const char* Mobile;
};

int AddAddress(TDbState* AState, int AReference, TAddressType AType, int ACustomer, const QString& AFirstName,
               const QString& ALastName, const QString& AMobile = QString())
{
    const int number = TIdentityFX::GetNext(idtAddress, 1, -1, -1, QDateTime(), AState);
    TReservationAddressFX address(AState);
    address.Insert();
    address.Properties().SetAddressNumber(number);
    address.Properties().SetADDRESSTYPE(AType);
    address.Properties().SetFIRSTNAME(AFirstName);
    address.Properties().SetLASTNAME(ALastName);
    address.Properties().SetLINK(ACustomer);
    if (!AMobile.isEmpty())
        address.Properties().SetCell(AMobile);
    address.Properties().SetAddressAnonymized(false);
    address.Properties().SetCountryNumber(0);
    address.ExecSQL();
    TReservationAddressXTabFX link(AState);
    link.Insert();
    link.Properties().SetADDRESSNUMBER(number);
    link.Properties().SetAddressTypeNumber(AType);
    link.Properties().SetGUESTNUMBER(0);
    link.Properties().SetREFERENCENUMBER(AReference);
    link.ExecSQL();
    return number;
}

// One reservation: its head, its person row, its room line in the room (none for
// a booking of a hall or table alone) and the guest's (and the company's)
// address; gives the reference and the guest's address number.
int WriteStay(TDbState* AState, const TSampleHotel::TWritten& ABar, const TSampleHotel::THotelWritten& AHotel,
              const TSampleStay& AStay, const QDate& ABusinessDate, int& AGuestAddress)
{
    const QDate arrival = ABusinessDate.addDays(AStay.ArrivalDay);
    const QDate departure = arrival.addDays(AStay.Nights);
    const QString arrivalDate = arrival.toString(QStringLiteral("yyyyMMdd"));
    const QString departureDate = departure.toString(QStringLiteral("yyyyMMdd"));
    const QString arrivalTime = QStringLiteral("15:00");
    const QString departureTime = QStringLiteral("11:00");
    const int adults = AStay.Room == 0 || QLatin1String(AStay.RoomType) == QLatin1String("SGL") ? 1 : 2;
    const int reference = TIdentityFX::GetNext(idtReservation, 1, ABar.HotelNumber, -1, QDateTime(), AState);

    TReservationMainFX head(AState);
    head.Insert();
    head.Properties().SetREFERENCENUMBER(reference);
    head.Properties().SetReservationType(AStay.Type);
    head.Properties().SetHOTELNUMBER(ABar.HotelNumber);
    head.Properties().SetFkCustomerHotel(ABar.HotelCustomerNumber);
    head.Properties().SetCancellationNumber(0);
    head.ExecSQL();

    TReservationFX person(AState);
    person.Insert();
    person.Properties().SetReferenceNumber(reference);
    person.Properties().SetGuestNumber(0);
    person.Properties().SetStatus(AStay.Status);
    person.Properties().SetArrivalDate(arrivalDate);
    person.Properties().SetArrivalTime(arrivalTime);
    person.Properties().SetDepartureDate(departureDate);
    person.Properties().SetDepartureTime(departureTime);
    person.Properties().SetAdults(adults);
    person.Properties().SetChildren1(0);
    person.Properties().SetChildren2(0);
    person.Properties().SetCREDITMAX(TCurrency());
    person.Properties().SetReservationCreateDate(QDateTime(ABusinessDate.addDays(-14), QTime(10, 0)));
    if (AStay.Status == rsInhouse)
        person.Properties().SetStatusBeforeCheckin(rsConfirmed);
    person.ExecSQL();

    if (AStay.Room > 0) {
        const int line = TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime(), AState);
        TReservationRoomLineFX roomLine(AState);
        roomLine.Insert();
        roomLine.Properties().SetLINENUMBER(line);
        roomLine.Properties().SetArrivalDate(arrivalDate);
        roomLine.Properties().SetArrivalTime(arrivalTime);
        roomLine.Properties().SetDepartureDate(departureDate);
        roomLine.Properties().SetDepartureTime(departureTime);
        roomLine.Properties().SetRoomNumber(AHotel.RoomIds.value(AStay.Room));
        roomLine.Properties().SetBookedTypeNumber(AHotel.RoomTypeIds.value(QLatin1String(AStay.RoomType)));
        roomLine.Properties().SetNumberOfRooms(1);
        roomLine.Properties().SetInitialNumberOfRooms(1);
        roomLine.Properties().SetAdults(adults);
        roomLine.Properties().SetChildren1(0);
        roomLine.Properties().SetChildren2(0);
        roomLine.Properties().SetStatusRL(AStay.Status);
        roomLine.Properties().SetScreenLine(1);
        roomLine.ExecSQL();
        TReservationRoomLineXTabFX link(AState);
        link.Insert();
        link.Properties().SetLINENUMBER(line);
        link.Properties().SetReferenceNumber(reference);
        link.Properties().SetGuestNumber(0);
        link.ExecSQL();
    }

    AGuestAddress = AddAddress(AState, reference, atGuest, AStay.Guest, QString::fromUtf8(AStay.FirstName),
                               QString::fromUtf8(AStay.LastName), QString::fromLatin1(AStay.Mobile));
    if (AStay.Company > 0)
        AddAddress(AState, reference, atCompany, AStay.Company, QString(), QStringLiteral("Nordlys Consulting AS"));
    return reference;
}

// The nights already spent, posted on the guest's room folio in the
// supervisor's name as the night audit posts them; gives the folio.
int ChargeNights(TDbState* AState, const TSampleHotel::TWritten& ABar, const TSampleHotel::TStaysWritten& AWritten,
                 int AReference, int AGuestAddress, int ARoomId, const QDate& AArrival, int ANights)
{
    const int folio = TFolioFX::FindFolioNumberSP(AState, AReference, 0, ABar.SupervisorUserIDNumber, AWritten.RoomWare,
                                                  0, true, AGuestAddress, 0);
    if (folio <= 0)
        Fail(QStringLiteral("The reservation %1 got no room folio").arg(AReference));
    TTransactionMX manager(AState);
    manager.SetFailureUndoneByCaller(true);
    for (int night = 0; night < ANights; ++night) {
        TCharge charge;
        charge.FolioNumber = folio;
        charge.WareNumber = AWritten.RoomWare;
        charge.Pieces = 1;
        charge.Price = AWritten.NightPrice;
        charge.UserIDNumber = ABar.SupervisorUserIDNumber;
        charge.PostOnReferenceNumber = AReference;
        charge.PostOnGuestNumber = 0;
        charge.RoomNumber = ARoomId;
        charge.PaxAdult = 1;
        charge.PostForDatetime = QDateTime(AArrival.addDays(night), QTime(23, 59));
        if (!manager.DoCharge(ABar.HotelCustomerNumber, charge, false))
            Fail(QStringLiteral("The night of the reservation %1 was not posted: %2")
                     .arg(AReference)
                     .arg(manager.ErrorMsg));
    }
    manager.SetState(nullptr);
    return folio;
}

// The spa's entry on the guest's arrangement from 10:00 to 11:00 today and the
// two days after, one line a day for two, written as the arrangement's editing
// face writes a line and its person, each with its booking in the lines' log.
QList<int> WriteTicketLines(TDbState* AState, const TSampleHotel::TStaysWritten& AWritten, int AReference,
                            const QDate& AToday)
{
    QList<int> lines;
    int log = NextNumber<TArrangementLineLogFX>(AState, QStringLiteral("ArrangementLineLogPk"), 1);
    for (int day = 0; day < TSampleHotel::TicketDays; ++day) {
        TArrangementLineParams line;
        line.State = AState;
        line.ReferenceNumber = AReference;
        line.Date = AToday.addDays(day).toString(QStringLiteral("yyyyMMdd"));
        line.Time = QStringLiteral("10:00");
        line.DepartureTime = QStringLiteral("11:00");
        line.Pieces = 2;
        line.WareNumber = AWritten.TicketWare;
        line.WareText = TSampleHotel::TicketWareName();
        line.Price = 250.0;
        const int number = TArrangementUtilsFX::InsertEditedLine(AState, line, true);
        if (number <= 0)
            Fail(QStringLiteral("The spa's entry of the reservation %1 was not booked").arg(AReference));
        TArrangementUtilsFX::AddPersonLink(AState, number, AReference, 0, 0);
        // The booking's entry in the lines' log, which a printed ticket refers to.
        TArrangementLineLogFX booked(AState);
        booked.Insert();
        booked.Properties().SetArrangementLineLogPk(log++);
        booked.Properties().SetArrangementLineFk(number);
        booked.Properties().SetWareFk(AWritten.TicketWare);
        booked.Properties().SetDateStamp(QDateTime(AToday.addDays(-14), QTime(10, 0)));
        booked.Properties().SetPcs(line.Pieces);
        booked.Properties().SetText(QStringLiteral("Booked"));
        booked.ExecSQL();
        lines << number;
    }
    return lines;
}

void WriteReservations(const TSampleHotel::TWritten& ABar, const TSampleHotel::THotelWritten& AHotel,
                       TSampleHotel::TStaysWritten& AWritten)
{
    // The room charges are posted as the unattended service posts them, at no
    // till, in the supervisor's name.
    TLoginSMX* login = GetLoginSMX();
    const bool signedInBefore = login->SignedIn();
    if (!signedInBefore)
        login->SystemLoginAutoService();
    try {
        TXStateGuard work(QStringLiteral("TSampleHotel.Stays"));
        TDbState* state = work.State();
        const QDate today = THotelSetupFX::ReadSystemDate(state);
        const TSampleStay stays[] = {
            {rtSingle, 101, "SGL", 0, 2, rsConfirmed, AWritten.Guests.at(0), 0, "Ingrid", "Berg", "+4791234501"},
            {rtSingle, 107, "DBL", -1, 3, rsInhouse, AWritten.Guests.at(1), AWritten.Company, "Lars", "Hansen",
             "+4791234502"},
            {rtSingle, 108, "DBL", -2, 2, rsInhouse, AWritten.Guests.at(2), 0, "Emma", "Nilsen", "+4791234503"},
            {rtConference, 0, "", 0, 0, rsConfirmed, AWritten.Company, AWritten.Company, "", "Nordlys Consulting AS",
             ""},
        };
        int address = 0;
        AWritten.Arriving = WriteStay(state, ABar, AHotel, stays[0], today, address);
        AWritten.InHouse = WriteStay(state, ABar, AHotel, stays[1], today, address);
        AWritten.InHouseFolio = ChargeNights(state, ABar, AWritten, AWritten.InHouse, address,
                                             AHotel.RoomIds.value(107), today.addDays(-1), 1);
        AWritten.TicketLines = WriteTicketLines(state, AWritten, AWritten.InHouse, today);
        AWritten.Departing = WriteStay(state, ABar, AHotel, stays[2], today, address);
        AWritten.DepartingFolio = ChargeNights(state, ABar, AWritten, AWritten.Departing, address,
                                               AHotel.RoomIds.value(108), today.addDays(-2), 2);
        // The company's meeting in the hall Fjord from nine to four.
        AWritten.Meeting = WriteStay(state, ABar, AHotel, stays[3], today, address);
        AWritten.MeetingLine = TReservationMX::CreateNewHallLine(state, AWritten.Meeting, 0, kMeetingHall, 12,
                                                                 QDateTime(today, QTime(9, 0)),
                                                                 QDateTime(today, QTime(16, 0)), kDayStarts, 0);
        if (AWritten.MeetingLine <= 0)
            Fail(QStringLiteral("The meeting was not booked"));
        work.Commit();
    } catch (...) {
        if (!signedInBefore)
            login->Logout(false, false);
        throw;
    }
    if (!signedInBefore)
        login->Logout(false, false);
}

// The meeting rooms: the set-ups theatre and U-shape, and the halls Fjord (up to
// 40, in rows or 16 at a U) and Fjell (12 at a U).
void WriteHalls(const TSampleHotel::TWritten& ABar, TSampleHotel::TStaysWritten& AWritten)
{
    TXStateGuard work(QStringLiteral("TSampleHotel.Halls"));
    TDbState* state = work.State();
    int kind = NextNumber<THallTableSetupFX>(state, QStringLiteral("ConferenceRoomTableNumber"), 1);
    const int theatre = kind;
    const int ushape = kind + 1;
    for (const auto& [number, text] : {std::pair{theatre, "Theatre"}, std::pair{ushape, "U-shape"}}) {
        THallTableSetupFX setup(state);
        setup.Insert();
        setup.Properties().SetConferenceRoomTableNumber(number);
        setup.Properties().SetText(QString::fromLatin1(text));
        setup.Properties().SetSortNumber(number);
        setup.ExecSQL();
    }
    const int type = NextNumber<THallTypeFX>(state, QStringLiteral("ConferenceRoomTypeNumber"), 1);
    THallTypeFX halls(state);
    halls.Insert();
    halls.Properties().SetConferenceRoomTypeNumber(type);
    halls.Properties().SetType_(QStringLiteral("MTG"));
    halls.Properties().SetText(QStringLiteral("Meeting rooms"));
    halls.Properties().SetHotelNumber(ABar.HotelNumber);
    halls.Properties().SetResourceType(htrtHall);
    halls.Properties().SetSortNumber(2);
    halls.Properties().SetDefaultPax(12);
    halls.Properties().SetMaxPax(40);
    halls.Properties().SetIsPlenum(0);
    halls.ExecSQL();
    AWritten.HallType = type;

    const struct {
        int Screen;
        const char* Name;
        int Pax;
        std::initializer_list<std::pair<int, int>> SetUps; // kind, persons; the first the default
    } rooms[] = {{kMeetingHall, "Fjord", 40, {{ushape, 16}, {theatre, 40}}},
                 {kMeetingHall + 1, "Fjell", 12, {{ushape, 12}}}};
    for (const auto& room : rooms) {
        // The halls' numbers come from their series, as a hall the register makes.
        const int number = TIdentityFX::GetNext(idtHall, 1, -1, -1, QDateTime(), state);
        THallFX hall(state);
        hall.Insert();
        hall.Properties().SetConferenceRoomNumber(number);
        hall.Properties().SetConferenceRoomTypeNumber(type);
        hall.Properties().SetNumber(room.Screen);
        hall.Properties().SetName(QString::fromLatin1(room.Name));
        hall.Properties().SetHotelNumber(ABar.HotelNumber);
        hall.Properties().SetIstable(0);
        hall.Properties().SetPax(room.Pax);
        hall.Properties().SetMarkAsDeleted(false);
        hall.Properties().SetIsVirtual(false);
        hall.ExecSQL();
        bool first = true;
        for (const auto& [setupKind, persons] : room.SetUps) {
            TBaseConferenceroomSetupFX setup(state, kClass);
            setup.Insert();
            setup.Properties().SetConferenceRoomNumber(number);
            setup.Properties().SetConferenceRoomTableNumber(setupKind);
            setup.Properties().SetMaxPax(persons);
            setup.Properties().SetDefaultPax(persons);
            setup.Properties().SetIsDefaultSetupForHall(first);
            setup.ExecSQL();
            first = false;
        }
        AWritten.Halls << number;
    }
    work.Commit();
    THallFX::Written();
}

// Two open follow-ups for the supervisor and the cashier: a call to the company
// today and the welcome of tomorrow's arrivals.
int WriteFollowUps(const TSampleHotel::TWritten& ABar, const TSampleHotel::TStaysWritten& AWritten)
{
    TXStateGuard work(QStringLiteral("TSampleHotel.FollowUps"));
    TDbState* state = work.State();
    const QDate today = THotelSetupFX::ReadSystemDate(state);
    const QDateTime now(today, QTime(8, 0));
    const struct {
        TFollowUpType Type;
        int Day;
        const char* Note;
        int Customer;
    } rows[] = {{futCustomer, 0, "Call Nordlys Consulting about the autumn conference", AWritten.Company},
                {futInternal, 1, "Fresh flowers in the lobby before the guests arrive", 0}};
    int written = 0;
    for (const auto& row : rows) {
        TFollowUpBoxWrite values;
        values.Type = row.Type;
        values.HotelNumber = ABar.HotelNumber;
        values.Date = QDateTime(today.addDays(row.Day), QTime(10, 0));
        values.Priority = 1;
        values.Note = QString::fromLatin1(row.Note);
        values.State = fusNew;
        const int number = TFollowUpBoxFX::Insert(state, values, ABar.SupervisorUserIDNumber, now);
        if (row.Customer > 0)
            TCustomerXTABFollowUpFX::Add(state, row.Customer, number);
        for (const int user : {ABar.SupervisorUserIDNumber, ABar.UserIDNumber}) {
            TBasePersonalFollowUpXTabFX link(state, kClass);
            link.Insert();
            link.Properties().SetFollowUpNumber(number);
            link.Properties().SetUserIDNumber(user);
            link.ExecSQL();
        }
        ++written;
    }
    work.Commit();
    return written;
}

// A group of the guests' interests with its categories, in the common order, so
// that staff can mark a customer's interests on the card.
int WriteCategories()
{
    TXStateGuard work(QStringLiteral("TSampleHotel.Categories"));
    TDbState* state = work.State();
    const int group = TCategoryGroupFX::NewNumber(state);
    TCategoryDialogsFX::NewItem(state, 1, group, QStringLiteral("Guest interests"),
                                QStringLiteral("What a guest likes to be offered"), cgtSales);
    TCategoryDialogsFX::AddCommonPosition(state, 1, group, 0);
    int written = 0;
    for (const char* name : {"Spa", "Golf", "Wine tasting"}) {
        const int category = TCategoryNumbers::NewCategoryNumber(state);
        TCategoryDialogsFX::NewItem(state, 0, category, QString::fromLatin1(name), QString(), cgtUnknown);
        TCategoryDialogsFX::AddCommonPosition(state, 0, category, written);
        TCategoryDialogsFX::AddMember(state, 1, group, kCommonCategoryCustomer, category, written);
        ++written;
    }
    work.Commit();
    return written;
}

// What the till offers besides sales: the currency calculator on the top bar
// (the hotel takes euros), the follow-up of invoices sent on account (the company
// is invoiced), and the guests' payment cards with their codes, which go to the
// guests by text message.
void WriteFrontDeskTools(const TSampleHotel::TWritten& ABar)
{
    for (const TSetting setting : {hsShowExchangeBtnInTopbar, hsEnableAccountsReceivable})
        if (!THotelSetupTX::SetSettingBool(setting, true, 0))
            Fail(QStringLiteral("The setting %1 was not turned on").arg(TSettingsTable::Name(setting)));
    for (const int customer : {0, ABar.HotelCustomerNumber})
        if (!THotelSetupTX::SetSettingBool(hsShortMessageServicesEnabled, true, customer))
            Fail(QStringLiteral("Text messages were not turned on"));
    TXStateGuard work(QStringLiteral("TSampleHotel.FrontDeskTools"));
    TDbState* state = work.State();
    TCardTypeFX::AddMissingTypes(state);
    int paymentCards = 0;
    if (!TCardTypeFX::GetPK_CardType(ctVIApaymentAdult, paymentCards, state))
        Fail(QStringLiteral("The payment cards have no card type"));
    TCardTypeFX type(state);
    type.Properties().SetPK_CardType(paymentCards);
    type.Edit();
    type.Properties().SetEnabled(true);
    if (type.ExecSQL() <= 0)
        Fail(QStringLiteral("The payment cards were not turned on"));
    work.Commit();
}

} // namespace

TSampleHotel::TStaysWritten TSampleHotel::WriteStays(const TWritten& ABar, const THotelWritten& AHotel)
{
    TStaysWritten written;
    WriteWares(ABar, written);
    WriteCustomers(ABar, written);
    WriteHalls(ABar, written);
    WriteReservations(ABar, AHotel, written);
    written.FollowUps = WriteFollowUps(ABar, written);
    written.Categories = WriteCategories();
    WriteGuestRecords(written);
    // The guests' room bills go to PDF files at the bar's till, as its sales do:
    // a guest checked out there gets a bill.
    {
        TXStateGuard work(QStringLiteral("TSampleHotel.RoomBills"));
        AddFileBills(work.State(), dtRoom, ABar);
        work.Commit();
    }
    // The calendar notes every module shares, each written in a unit of its own.
    const QDate today = THotelSetupTX::SystemDateGet();
    TCalendarNoteFX::SetNote(0, QDateTime(today, QTime(0, 0)), QStringLiteral("Wine tasting in the bar at 19:00"));
    TCalendarNoteFX::SetNote(0, QDateTime(today.addDays(1), QTime(0, 0)),
                             QStringLiteral("Nordlys Consulting: 12 guests for the conference"));
    written.CalendarNotes = {today, today.addDays(1)};
    // A guest's tickets are printed from the ticket dialog, which shows them first.
    if (!THotelSetupTX::SetSettingBool(hsShowTicketPrintDialog, true, 0))
        Fail(QStringLiteral("The ticket dialog was not turned on"));
    WriteFrontDeskTools(ABar);
    return written;
}

} // namespace vendrix
