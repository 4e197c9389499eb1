/*
 * Turns a tagged text into one message per receiver, with the tags answered from that receiver's
 * reservation data. For each entry of DataList, GenerateSMS has LoadData fill FLoaded, picks the
 * phone number, adds a result and calls Parse with it. TagValue maps a tag's number to a value,
 * mostly from FLoaded, so it gives meaningful answers only after a successful LoadData. FLoaded,
 * FCountryCode and FPhoneNumber are overwritten for each receiver that loads, so afterwards they
 * describe the last one. The lookups in shared hotel and room sets move the cursors of those sets.
 */
#include "messaging/SMSTagResolver.h"

#include "core/StringFormat.h"
#include "customers/addresses/ContactCollectors.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "messaging/PhoneNumbers.h"
#include "messaging/SMSCL.h"
#include "products/ProductFX.h"
#include "receipts/ReceiptFX.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/codes/ReservationExternalRefXtabMX.h"
#include "reservations/manager/ReservationMXT.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "rooms/RoomFX.h"
#include "schema/fx/BaseReservationConferenceLineFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/AddressType.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vendrix {

namespace {

// Qt looks translations up by this context, so it must match the one in the translation files;
// otherwise the source text is returned.
const char* const kContext = "vendrix::TUniversalSMSTagResolver";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// The row's value as text; empty without a row.
QString Text(const QVariantMap& ARow, const char* AColumn)
{
    // Map keys are case sensitive, so AColumn has to be spelled as the dataset reports it in
    // FieldNames. A wrong spelling gives an empty text, not an error.
    return ARow.value(QString::fromLatin1(AColumn)).toString();
}

// Gives 0 for a missing row, a missing column and a text that is not a number alike. Callers that
// must tell "no row" from a real 0 test the map first.
int Number(const QVariantMap& ARow, const char* AColumn)
{
    return ARow.value(QString::fromLatin1(AColumn)).toInt();
}

// The current row of a dataset as a map of its columns.
QVariantMap Row(TDataSet& ASet)
{
    // The values are copied, so the map stays valid after the cursor moves on or the set is
    // closed. Without a current row it stays empty, which callers take as "not found".
    QVariantMap row;
    if (ASet.Active() && !ASet.IsEmpty() && !ASet.Eof())
        for (const QString& name : ASet.FieldNames())
            row.insert(name, ASet.FieldByName(name));
    return row;
}

// The first row of the set for which AWanted holds; empty when none.
template <typename F>
QVariantMap FirstRow(TDataSet& ASet, F AWanted)
{
    if (!ASet.Active())
        return {};
    // Moves the set's cursor: it stops on the match, or at the end when nothing fits.
    for (ASet.First(); !ASet.Eof(); ASet.Next())
        if (AWanted(ASet))
            return Row(ASet);
    return {};
}

// Every row of the set.
QList<QVariantMap> Rows(TDataSet& ASet)
{
    QList<QVariantMap> rows;
    if (ASet.Active())
        for (ASet.First(); !ASet.Eof(); ASet.Next())
            rows << Row(ASet);
    return rows;
}

// The first address of the kind; empty when none.
QVariantMap AddressOf(const QList<QVariantMap>& AAddresses, int AType)
{
    // The order of the list is the order of preference, which LoadData relies on when it appends
    // addresses.
    for (const QVariantMap& row : AAddresses)
        if (Number(row, "ADDRESSTYPE") == AType)
            return row;
    return {};
}

} // namespace

// What one receiver's tags are answered from: the rows of the loaded reservation
// guest, read once per receiver.
struct TUniversalSMSTagResolver::TLoaded {
    // The zeros and empty maps mean that nothing is loaded; LoadData returns to this state before
    // each read.
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int FolioNumber = 0;
    int PkInvoice = 0;
    QVariantMap Person;
    QVariantMap Line;
    QVariantMap Guest;            // the guest address
    QVariantMap Company;          // the guest's company address
    QList<QVariantMap> Addresses; // the guest's own, then the other loaded ones
    QVariantMap Hall;             // the plenum hall line
    QVariantMap Table;            // the table booking
};

QString TSMSTagHelper::HotelNameByHotelNumber(int AHotelNumber)
{
    TBasicClient& hotels = TCustomerFX::SharedHotels().Client();
    QString name;
    // Locate moves the cursor of the shared hotel set, so the name is read at once.
    if (hotels.Active() && !hotels.IsEmpty() && hotels.Locate(QStringLiteral("HotelNumber"), {AHotelNumber}))
        name = hotels.FieldByName(QStringLiteral("LASTNAME")).toString();
    // An unknown hotel, or one without a name, falls back to the hotel of the signed-in user. With
    // nobody signed in the name stays empty.
    if (name.isEmpty() && GetLoginSMX()->SignedIn())
        name = GetLoginSMX()->HotelName();
    return name;
}

QString TSMSTagHelper::HotelNameByReferenceNumber(int AReferenceNumber)
{
    return HotelNameByHotelNumber(TReservationMainFX::GetHotelNumberFromReferenceNumber(AReferenceNumber));
}

// The state and the reservation manager are made once per resolver and serve each LoadData call;
// only the loaded rows are replaced between receivers.
TUniversalSMSTagResolver::TUniversalSMSTagResolver(const TCustomSMSTags& ATags)
    : TCustomSMSTagResolver(ATags), FState(std::make_unique<TXStateGuard>(QStringLiteral("SendSMS"), false, false)),
      FData(std::make_unique<TReservationMX>()), FLoaded(std::make_unique<TLoaded>())
{
}

// The reservation manager goes before the state it reads on; the state was never
// in a unit of work, so nothing is committed.
TUniversalSMSTagResolver::~TUniversalSMSTagResolver()
{
    FData.reset();
    FState.reset();
}

// A resolver without a list counts as having no receivers, so GenerateSMS then returns an empty
// result.
int TUniversalSMSTagResolver::GenerateCount() const
{
    return DataList ? int(DataList->Items.size()) : 0;
}

// Clears the previous receiver's rows before anything can fail, so after a false return no tag can
// be answered with another guest's data.
bool TUniversalSMSTagResolver::LoadData(int AIndex)
{
    *FLoaded = TLoaded();
    if (!DataList || AIndex < 0 || AIndex >= DataList->Items.size())
        return false;
    const TSMSResolverData& data = DataList->Items.at(AIndex);
    if (!FData->LoadDataNoLock(FState->State(), data.ReferenceNumber, data.GuestNumber, sthNoLock))
        return false;
    TDataSet& persons = FData->ReservationDataSet()->Client();
    // The loaded set can hold several guests, so the row is picked by guest number. Without one
    // the load fails and FLoaded stays empty.
    QVariantMap person = FirstRow(persons, [&](TDataSet& ARow) {
        return ARow.FieldByName(QStringLiteral("GuestNumber")).toInt() == data.GuestNumber;
    });
    if (person.isEmpty())
        return false;
    TLoaded& loaded = *FLoaded;
    loaded.ReferenceNumber = data.ReferenceNumber;
    loaded.GuestNumber = data.GuestNumber;
    loaded.FolioNumber = data.FolioNumber;
    loaded.PkInvoice = data.PkInvoice;
    loaded.Person = person;
    // The guest's room line: its link, else the first line (the head of several).
    TDataSet& links = FData->ReservationRoomLineXTabDataSet()->Client();
    const QVariantMap link = FirstRow(links, [&](TDataSet& ARow) {
        return ARow.FieldByName(QStringLiteral("GuestNumber")).toInt() == data.GuestNumber;
    });
    const int line = Number(link, "LINENUMBER");
    TDataSet& lines = FData->ReservationRoomLineDataSet()->Client();
    loaded.Line = FirstRow(lines, [&](TDataSet& ARow) {
        return line <= 0 || ARow.FieldByName(QStringLiteral("LINENUMBER")).toInt() == line;
    });
    // The guest's own addresses first: the loaded ones are those of everybody on the line.
    TReservationAddressFX own(FState->State());
    own.SelectAddressesReferenceGuestNumber(data.ReferenceNumber, data.GuestNumber, atNone);
    own.Client().Open();
    loaded.Addresses = Rows(own.Client());
    // Only the guest's own company has a contact person for the guest.
    loaded.Company = AddressOf(loaded.Addresses, atCompany);
    // Appended after the guest's own rows, and the head's rows come after these. As AddressOf
    // takes the first match, an agency address of the guest's own wins over one from the line, and
    // that over the head's.
    loaded.Addresses << Rows(FData->ReservationAddressDataSet()->Client());
    // A sub-reservation's agency and agent are the head's.
    if (data.GuestNumber > 0) {
        TReservationAddressFX head(FState->State());
        head.SelectAddressesReferenceGuestNumber(data.ReferenceNumber, 0, atNone);
        head.Client().Open();
        loaded.Addresses << Rows(head.Client());
    }
    // Searched only now, over the whole list, whereas Company was taken from the guest's own rows
    // alone.
    loaded.Guest = AddressOf(loaded.Addresses, atGuest);
    TDataSet& halls = FData->HallLineDataset()->Client();
    // Hall and Table exclude each other: a row with Plenum 1 and TableBooking 1 is skipped here
    // and taken as the table booking below.
    loaded.Hall = FirstRow(halls, [](TDataSet& ARow) {
        return ARow.FieldByName(QStringLiteral("Plenum")).toInt() > 0
               && ARow.FieldByName(QStringLiteral("TableBooking")).toInt() <= 0;
    });
    loaded.Table = FirstRow(
        halls, [](TDataSet& ARow) { return ARow.FieldByName(QStringLiteral("TableBooking")).toInt() > 0; });
    return true;
}

void TUniversalSMSTagResolver::GenerateSMS(const QString& ATagedSMSText, TCustomSMSTagResolverResults& AResults)
{
    AResults.Clear();
    for (int i = 0; i < GenerateCount(); ++i) {
        // A receiver that cannot be loaded gets no result, so there may be fewer results than
        // receivers and their indexes need not match. SendTemplate reads a count of 0 as a guest
        // that could not be read.
        if (!LoadData(i))
            continue;
        // The phone of the receiver's kind of address, else of the guest address.
        const int type = DataList->Items.at(i).AddressType;
        QVariantMap address = AddressOf(FLoaded->Addresses, type);
        if (address.isEmpty())
            address = FLoaded->Guest;
        // The cell number is preferred; the landline is used only when no cell number is stored.
        const QString cell = Text(address, "Cell");
        SplitPhoneNumber(cell.isEmpty() ? Text(address, "PHONE") : cell, Text(address, "COUNTRYCODE"), FCountryCode,
                         FPhoneNumber);
        // Parse gets this item by pointer, so it is added first. The two phone members must
        // already hold this receiver's number.
        TCustomSMSTagResolverResultItem& item = AResults.Add(FLoaded->ReferenceNumber, FLoaded->GuestNumber,
                                                             FCountryCode, FPhoneNumber, QString(), {});
        Parse(ATagedSMSText, &item);
    }
}

// Answers three tags from the room of the guest's line: 27 its name, 28 its description, and
// otherwise its number. No room, or an unknown one, gives an empty text.
QString TUniversalSMSTagResolver::RoomValue(int AUniqueID)
{
    const int room = Number(FLoaded->Line, "RoomNumber");
    TRoomFX& rooms = TRoomFX::Shared();
    if (room <= 0 || !rooms.Active() || !rooms.Locate(QStringLiteral("RoomNumber"), {room}))
        return {};
    if (AUniqueID == 27)
        return rooms.FieldByName(QStringLiteral("Name")).toString();
    if (AUniqueID == 28)
        return rooms.FieldByName(QStringLiteral("Description")).toString();
    // Taken before the loop below, which moves the shared room set to the child rooms.
    const QString number = rooms.FieldByName(QStringLiteral("Number")).toString();
    int hotelCustomer = 0;
    // The setting is kept per hotel customer, so the room's hotel number is translated first.
    TCustomerFX::GetCustomerNumberFromHotelNumber(rooms.FieldByName(QStringLiteral("HotelNumber")).toInt(),
                                                  hotelCustomer);
    if (!THotelSetupTX::SettingBool(hsSendSubRoomsToKeyInterface, hotelCustomer))
        return number;
    // With the setting on, a room made up of others is given by its children: 101 and 102 become
    // "101+102". Children that cannot be located are left out, and with none left the room's own
    // number is used.
    QStringList children;
    for (int child : TRoomFX::GetChildRoomNumber(room))
        if (rooms.Locate(QStringLiteral("RoomNumber"), {child}))
            children << rooms.FieldByName(QStringLiteral("Number")).toString();
    return children.isEmpty() ? number : children.join(QLatin1Char('+'));
}

QString TUniversalSMSTagResolver::LedgerNotPaidLink() const
{
    // SendTextMessage passes -1 when there is no invoice, which ends here with an empty link.
    if (FLoaded->PkInvoice <= 0)
        return {};
    TReceiptFX receipt;
    receipt.SelectHotelAndCountry();
    receipt.Params().Set(QStringLiteral("PkInvoice"), FLoaded->PkInvoice);
    receipt.Open();
    if (receipt.IsEmpty())
        return {};
    // The hotel and the language come from the invoice, not from the reservation.
    return TSMSCL::LedgerNotPaidLink(
        FLoaded->FolioNumber, FLoaded->PkInvoice, receipt.FieldByName(QStringLiteral("FkCustomerHotel")).toInt(),
        TCountryFX::GetLanguageCode(receipt.FieldByName(QStringLiteral("CountryNumber")).toInt()));
}

QString TUniversalSMSTagResolver::TagValue(const TSMSTagItem& AItem)
{
    const TLoaded& d = *FLoaded;
    const int reference = d.ReferenceNumber;
    const int guest = d.GuestNumber;
    // The room line's value, else the reservation guest's.
    const auto stay = [&](const char* AColumn) {
        const QString line = Text(d.Line, AColumn);
        return line.isEmpty() ? Text(d.Person, AColumn) : line;
    };
    // A hall or table line's arrival and departure dates (completed, in the short
    // date format), then its times as stored.
    const auto period = [](const QVariantMap& ARow, int AWhich) {
        // The order must match the tag numbers, which callers turn into an index: tag 34 minus 32
        // is 2, the arrival time. Dates come before times because an index of 2 or more is
        // returned unformatted.
        static const char* const columns[] = {"ArrivalDate", "DepartureDate", "ArrivalTime", "DepartureTime"};
        const QString stored = Text(ARow, columns[AWhich]);
        return AWhich >= 2 || stored.isEmpty() ? stored : TString::QualifyDate(THotelSetupMX::SystemDate(), stored);
    };
    // Gives an empty text when nobody is signed in.
    const auto signedIn = [](bool AFirst) {
        TLoginSMX* login = GetLoginSMX();
        if (!login->SignedIn())
            return QString();
        return AFirst ? login->Firstname() : login->Lastname();
    };
    // The numbers are the link to the tag definitions, so a case may not be renumbered on its own.
    // An unknown number gives an empty text.
    switch (AItem.UniqueID) {
    case 0:
        // A guest number above 0 is added after a slash, so guest 2 ends in "/2"; the head, guest
        // 0, gets the reference number alone.
        return TString::FormatReferenceNumber(reference)
               + (guest > 0 ? QLatin1Char('/') + QString::number(guest) : QString());
    case 1:
        return Text(d.Person, "AltResNo");
    case 2:
        return Text(d.Guest, "FIRSTNAME");
    case 3:
        return Text(d.Guest, "LASTNAME");
    case 4:
        return Text(d.Guest, "EMAIL");
    case 5:
        return Number(d.Person, "GuestIsSmoker") > 0 ? Tr("Yes") : Tr("No");
    case 6:
        return TSMSTagHelper::HotelNameByReferenceNumber(reference);
    case 7:
    case 27:
    case 28:
        return RoomValue(AItem.UniqueID);
    case 8:
        return stay("ArrivalDate");
    case 9:
        return stay("ArrivalTime");
    case 10:
        return stay("DepartureDate");
    case 11:
        return stay("DepartureTime");
    case 12:
        // Takes the first company among all loaded addresses, while tag 36 reads the contact
        // person from the guest's own company only.
        return Text(AddressOf(d.Addresses, atCompany), "LASTNAME");
    case 13:
        return Text(AddressOf(d.Addresses, atAgency), "LASTNAME");
    case 14:
        return Text(AddressOf(d.Addresses, atAgent), "LASTNAME");
    case 15:
        return signedIn(true);
    case 16:
        return signedIn(false);
    case 17:
        // The function is installed from elsewhere; until that has happened the tag is empty, and
        // Get is not called.
        return SMSCardCodePoint().Installed() ? SMSCardCodePoint().Get()(reference, guest) : QString();
    case 18:
        // No room line gives an empty text instead of a misleading "0". The tags for children and
        // for the hall's adults follow the same rule.
        return d.Line.isEmpty() ? QString() : QString::number(Number(d.Line, "Adults"));
    case 19:
        return d.Line.isEmpty() ? QString() : QString::number(Number(d.Line, "Children1"));
    case 20:
        return d.Line.isEmpty() ? QString() : QString::number(Number(d.Line, "Children2"));
    case 21:
        return TString::FormatPrice(THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, 0),
                                    TReservationMXT::GetReservationTotalPrice(reference, guest, true));
    case 22:
        return TSMSCL::CreateCheckoutLink(reference, guest, stCheckout);
    case 23: {
        // Digits only: "+45 20 30 56 78" ends in 5678.
        QString digits = TCustomerFX::GetCellOrLandlinePhoneNumber(reference, guest);
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        // A number with fewer than four digits is returned whole, and no number gives an empty
        // text.
        return digits.right(4);
    }
    case 24:
        return Text(d.Line, "KeyPinCode");
    case 25:
        return TSMSCL::CreateCheckoutLink(reference, guest, stCheckinNotPaid);
    case 26:
        return TSMSCL::CreateCheckoutLink(reference, guest, stCheckoutNotPaid);
    case 29:
        return TReservationExternalRefXtabMX::GetExternalRefID(reference, guest, QStringLiteral("ReservationCode"));
    case 30:
        // Both 0 and the default of -1 mean no invoice and give an empty text.
        return d.PkInvoice > 0 ? QString::number(d.PkInvoice) : QString();
    case 31:
        return LedgerNotPaidLink();
    case 32:
    case 33:
    case 34:
    case 35:
        return period(d.Hall, AItem.UniqueID - 32);
    case 36:
        return Text(d.Company, "ATTENTIONNAME");
    case 37:
        return d.Hall.isEmpty() ? QString() : QString::number(Number(d.Hall, "Adults"));
    case 38:
        return TSMSCL::RegCardLink(reference, guest);
    case 39:
    case 40:
    case 41:
    case 42:
        // Tags 39 to 42 repeat the order of 32 to 35 for the table booking: 40 minus 39 is 1, the
        // departure date.
        return period(d.Table, AItem.UniqueID - 39);
    case 43:
        return d.Line.isEmpty() ? QString() : TProductFX::GetProductDescription(Number(d.Line, "ProductNumber"));
    default:
        return {};
    }
}

} // namespace vendrix
