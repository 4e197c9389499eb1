/*
 * Gathers the dates, addresses, texts and amounts of one reservation into the named datasets a
 * letter is merged from, all reached through the shared TLetterBase in FLetter. Fill drives the
 * work: FillMaster writes the Master row and its side tables, the caller's callback fills the
 * sections, InitTotals sums them, AddSubResRows adds the guests' rows and ExchangeToHotelCurrency
 * converts last. That order matters, because the totals read what the sections wrote and the
 * conversion works on sums that are already complete. The helpers at the top read a missing column
 * as null and pass over a field a dataset lacks, so the same address code can fill both the wide
 * Master row and the narrower SubRes rows.
 */
#include "documents/letters/LetterMaster.h"

#include "conference/halls/HallMeetingListMX.h"
#include "core/CodeTexts.h"
#include "core/Decimal.h"
#include "core/Folders.h"
#include "core/NumberDate.h"
#include "core/StringFormat.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "customers/notes/NoteStoresFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/followup/FollowUpLinksFX.h"
#include "customers/services/MailAddressService.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/DataSetHelpers.h"
#include "data/sets/StoredProc.h"
#include "documents/letters/LetterBase.h"
#include "documents/letters/LetterSectionValues.h"
#include "folio/store/CurrencyFX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "messaging/SMSCL.h"
#include "products/PointOfSalesFX.h"
#include "receipts/OcrId.h"
#include "reservations/ReservationFX.h"
#include "reservations/codes/GuestTypeFX.h"
#include "reservations/codes/PurposeCodeFX.h"
#include "reservations/codes/SegmentFX.h"
#include "reservations/roomlines/RoomLineFX.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"
#include "types/ReservationStatusName.h"

#include <QDir>
#include <QFileInfo>

namespace vendrix {

namespace {

// The position in this list is the address type's number for the types from atCompany to atAgent,
// since FillAddressBlocks uses at(type) as the field name prefix. Inserting or reordering a name
// would put one party's address into another party's fields.
const QStringList& AddressPrefixes()
{
    static const QStringList prefixes = {QStringLiteral("Chosen"), QStringLiteral("Guest"), QStringLiteral("Company"),
                                         QStringLiteral("Agency"), QStringLiteral("Agent")};
    return prefixes;
}

// A column the query did not select gives a null value, which later reads as 0, empty text or an
// invalid date. A misspelled column name therefore raises no error here; it shows up as a blank in
// the letter.
QVariant Value(const TDataSet& ARow, const QString& AName)
{
    return ARow.FieldExists(AName) ? ARow.FieldByName(AName) : QVariant();
}

QString Text(const TDataSet& ARow, const QString& AName)
{
    return Value(ARow, AName).toString();
}

// Null, a missing column and a value that gives no amount all come back as zero. Where an unknown
// amount must stay apart from a real zero, test Value for null first, as InitTotals does for the
// VAT fields.
TCurrency Amount(const TDataSet& ARow, const QString& AName)
{
    return TCurrency::VarToCurrencyDef(Value(ARow, AName), TCurrency());
}

// A value into a field the dataset has (the SubRes rows have fewer than Master).
void Put(TRowSet& ASet, const QString& AName, const QVariant& AValue)
{
    // The value is dropped without an error when the field is absent, so a new merge field must
    // exist in the dataset's definition before a Put to it has an effect.
    if (ASet.FieldExists(AName))
        ASet.SetFieldByName(AName, AValue);
}

void PutMoney(TRowSet& ASet, const QString& AName, TCurrency AValue)
{
    Put(ASet, AName, QVariant::fromValue(AValue));
}

// A stored day ('yyyymmdd'), or a date value.
QDate Day(const QVariant& AValue)
{
    if (AValue.metaType().id() == QMetaType::QDate)
        return AValue.toDate();
    if (AValue.metaType().id() == QMetaType::QDateTime)
        return AValue.toDateTime().date();
    // The text "20240305" gives 5 March 2024. Empty text or another layout gives an invalid QDate,
    // which the callers have to test before they store it or count with it.
    return QDate::fromString(AValue.toString().trimmed(), QStringLiteral("yyyyMMdd"));
}

// Makes sure there is a row to write to. A set that is already being edited or appended to is left
// alone, so the nested calls from FillMaster into FillStayDates and FillAddressBlocks go on
// writing the same open row.
void Edit(TRowSet& ASet)
{
    if (ASet.State() == dsBrowse) {
        // An empty set has no row to edit, so the first call creates it. Later calls reopen the
        // existing row, which keeps Master at a single row.
        if (ASet.IsEmpty())
            ASet.Append();
        else
            ASet.Edit();
    }
}

void PostIfEditing(TRowSet& ASet)
{
    if (ASet.State() != dsBrowse)
        ASet.Post();
}

// A lookup's text when the code is found.
QString CodeText(TDataSet& ACodes, const QString& AKey, const QVariant& ACode)
{
    // Locate moves the cursor of the lookup table, and the callers pass shared tables, so code
    // must not rely on such a table's position across this call. A null code is turned away first
    // because toInt would make it code 0.
    if (ACode.isNull() || !ACodes.Locate(AKey, {ACode.toInt()}))
        return {};
    return ACodes.FieldByName(QStringLiteral("Text")).toString();
}

// Decides by field name whether ExchangeToHotelCurrency may convert a currency field. The parts
// match anywhere in the name and in any case: "CancAmount" is converted, "CancPct" and
// "AmountEuro" are not. A new amount field whose name happens to contain "rate", even inside
// another word, would be left unconverted.
bool IsMoneyName(const QString& AName)
{
    // Rates, percentages and euro amounts are not amounts of the reservation's
    // currency; the phone discount is a rate.
    for (const char* part : {"Rate", "Percent", "Pct", "Euro", "PhoneDiscount"})
        if (AName.contains(QLatin1String(part), Qt::CaseInsensitive))
            return false;
    return true;
}

} // namespace

// Percentages and euro amounts are worked out in double and passed through here before they are
// stored or added, so binary noise does not build up in the sums. A tie goes to the even digit.
TCurrency TLetterMaster::Money(double AValue)
{
    // The double as the shortest decimal that gives it back, then rounded.
    return TCurrency::FromInt(1).Mul(TDecimal::FromDouble(AValue), rmHalfEven);
}

QString TLetterMaster::AttentionFirstLast(const QString& AText)
{
    // The first comma parts the surname from the rest: "Hansen,Ida" becomes "Ida Hansen". Text
    // without a comma keeps its order and gets one blank appended, and so does empty text.
    const qsizetype comma = AText.indexOf(QLatin1Char(','));
    if (comma < 0)
        return AText + QLatin1Char(' ');
    return AText.mid(comma + 1) + QLatin1Char(' ') + AText.left(comma).trimmed();
}

// Gives a stay one week number, the arrival's week or the one after it. When the stay crosses a
// Sunday, the week that holds more of its days wins.
int TLetterMaster::WeekNo(const QDate& AArrival, const QDate& ADeparture)
{
    const int a = AArrival.weekNumber();
    const int d = ADeparture.weekNumber();
    if (a == d)
        return a;
    // Qt counts Monday as 1 and Sunday as 7. A Friday arrival leaves 7 - 5 = 2 more days in its
    // week, so a departure on Tuesday (2) still gives the arrival's week, while one on Wednesday
    // (3) gives the next. A tie stays with the arrival.
    return 7 - AArrival.dayOfWeek() >= ADeparture.dayOfWeek() ? a : a + 1;
}

int TLetterMaster::MasterPaxCount(const TDataSet& AMaster)
{
    // Text that is not a whole number, empty text included, is reported as -1, so it can be told
    // from a real 0.
    const auto number = [&AMaster](const char* AName) {
        bool ok = false;
        const int n = Text(AMaster, QLatin1String(AName)).trimmed().toInt(&ok);
        return ok ? n : -1;
    };
    const int g = number("GuestCompanyForm");
    const int p = number("PassportNumber");
    if ((!Text(AMaster, QStringLiteral("ChosenCompanyForm")).isEmpty() && g < 0)
        || (!Text(AMaster, QStringLiteral("PassportNumber")).isEmpty() && p < 0))
        return 1;
    // The result is never below 1, and InitTotals depends on that when it divides the total price
    // by it.
    return std::max(1, g + p);
}

// Accepts a time, a date with time, or text in several notations. Whatever it cannot read gives an
// invalid QTime, so callers check isValid before storing it.
QTime TLetterMaster::FieldAsTime(const QVariant& AValue)
{
    const int type = AValue.metaType().id();
    if (type == QMetaType::QTime)
        return AValue.toTime();
    if (type == QMetaType::QDateTime)
        return AValue.toDateTime().time();
    const QString text = AValue.toString().trimmed();
    if (text.isEmpty())
        return {};
    // Each separator is tried without and then with seconds. "14.30" fails with the colon and
    // matches "h.mm"; "9:05:30" fails "h:mm" and matches "h:mm:ss". The single h also takes hours
    // without a leading zero.
    for (const QChar separator : {QLatin1Char(':'), QLatin1Char('.'), QLatin1Char('-'), QLatin1Char('/')}) {
        for (const QString& form : {QStringLiteral("h%1mm"), QStringLiteral("h%1mm%1ss")}) {
            const QTime time = QTime::fromString(text, form.arg(separator));
            if (time.isValid())
                return time;
        }
    }
    return {};
}

// Limits the Address lines to those of one guest and goes back to the first of them, so that a
// merge starts at the top. It works through the GuestNumber that FillAddressBlocks stores with
// each line.
void TLetterMaster::ShowAddressOf(TLetterBase& ALetter, const QVariant& AGuestNumber)
{
    TRowSet& lines = *ALetter.DataSet(QStringLiteral("Address"));
    LetterValues::ShowRowsOf(lines, QStringLiteral("GuestNumber"), AGuestNumber.toInt());
    lines.First();
}

bool TLetterMaster::CourseProduction() const
{
    return THotelSetupTX::SettingBool(hsInternalCourseProduction, FLetter.HotelCustomerNumber);
}

// Searches the datasets the letter already has, ignoring case, and gives null when the name is not
// there or its data is not a TRowSet. InitTotals uses it for section tables that may be absent, so
// every result needs a null check.
TRowSet* TLetterMaster::Made(const QString& AName) const
{
    for (const TMergeSource& source : FLetter.DataSetList())
        if (source.Name.compare(AName, Qt::CaseInsensitive) == 0)
            return dynamic_cast<TRowSet*>(source.Data);
    return nullptr;
}

QDateTime TLetterMaster::ReservationCreatedDate(int AReferenceNumber)
{
    // The first answer is kept for the life of this object, whatever number a later call passes,
    // so one TLetterMaster must serve one reservation. When no creation date is on record the
    // current time stands in, and keeping it means repeated calls agree with each other.
    if (!FCreated.isValid()) {
        FCreated = TReservationFollowUpXTabFX::ReservationCreatedDate(AReferenceNumber);
        if (!FCreated.isValid())
            FCreated = QDateTime::currentDateTime();
    }
    return FCreated;
}

// Returns true when the reservation has an address of the type the letter is meant for. False
// means either that no such address was found, with the datasets filled all the same, or that the
// reservation itself was not found and nothing was filled.
bool TLetterMaster::Fill(const std::function<void(TDataSet& AReservation)>& ASections)
{
    TReservationFX reservation;
    reservation.SelectLetterExtended(FLetter.HotelCustomerNumber, FLetter.TranslationCountryNumber(), ammNone, {}, {});
    reservation.ClearChosenReservations();
    reservation.AddChosenReservation(FLetter.ReferenceNumber, FLetter.GuestNumber);
    reservation.SelectChosenReservations();
    reservation.Open();
    // Leaving here keeps ArrangementReady and the datasets as they were before the call.
    if (reservation.Eof())
        return false;
    // While this flag is off, the scroll handler set further down does nothing. That matters when
    // a letter is filled again with a handler still in place, because the many cursor moves would
    // otherwise keep changing the Address selection.
    FLetter.ArrangementReady = false;
    const bool found = FillMaster(reservation);
    // The Address lines are written by FillMaster, so the selection can be made only after it.
    ShowAddressOf(FLetter, Value(reservation, QStringLiteral("GuestNumber")));
    // The sections have to be filled before InitTotals, which takes their discounts and result
    // prices into the totals. The callback may be empty, and then the totals build on what Master
    // already holds.
    if (ASections)
        ASections(reservation);
    InitTotals();
    AddSubResRows();
    ExchangeToHotelCurrency();
    // A guest's row shows the recipient lines of that guest.
    TLetterBase* letter = &FLetter;
    // The handler captures the letter and not this object, so it does not depend on the
    // TLetterMaster that set it. The letter itself must live as long as the dataset can be
    // scrolled.
    FLetter.DataSet(QStringLiteral("SubRes"))->AfterScroll = [letter](TLetterDataSet& ASubRes) {
        if (letter->ArrangementReady && !ASubRes.Eof())
            ShowAddressOf(*letter, ASubRes.FieldByName(QStringLiteral("GuestNumber")));
    };
    FLetter.ArrangementReady = true;
    return found;
}

// Writes the Master row and the tables beside it, and passes on whether the chosen address was
// found. The row stays open across the helper calls and is posted near the end, so a helper that
// posted it early would cut off the later writes.
bool TLetterMaster::FillMaster(TDataSet& AReservation)
{
    TRowSet& master = *FLetter.DataSet(QStringLiteral("Master"));
    for (const char* name : {"Address", "Deposit", "DiscountAll"})
        FLetter.DataSet(QLatin1String(name));
    const int reference = Value(AReservation, QStringLiteral("ReferenceNumber")).toInt();
    const int guest = Value(AReservation, QStringLiteral("GuestNumber")).toInt();
    const int status = Value(AReservation, QStringLiteral("Status")).toInt();
    // These two decide later whether amounts are converted and at what rate, so they must be set
    // before ExchangeToHotelCurrency runs. The currency is a country number, which is why it is
    // looked up by CountryNumber below.
    FLetter.CurrencyInt = Value(AReservation, QStringLiteral("Currency")).toInt();
    FLetter.CurrencyRate = Value(AReservation, QStringLiteral("LastCurrencyRate")).toDouble();
    Edit(master);
    Put(master, QStringLiteral("ReferenceNumber"), TString::FormatCompleteNumber(reference, guest, false));
    Put(master, QStringLiteral("RefID"), reference);
    Put(master, QStringLiteral("GstID"), guest);
    const QString resCode = Text(AReservation, QStringLiteral("ResCode"));
    Put(master, QStringLiteral("ResCode"), resCode);
    Put(master, QStringLiteral("OrderDate"), ReservationCreatedDate(reference));
    Put(master, QStringLiteral("SystemDate"), QDateTime(THotelSetupTX::SystemDateGet(), QTime(0, 0)));
    Put(master, QStringLiteral("ActualDate"), QDateTime::currentDateTime());
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login && login->SignedIn();
    if (signedIn)
        Put(master, QStringLiteral("UserName"), login->FullName());
    Put(master, QStringLiteral("AltResNo"), Text(AReservation, QStringLiteral("AltResNo")));
    Put(master, QStringLiteral("Voucher"), Text(AReservation, QStringLiteral("VOUCHER")));
    Put(master, QStringLiteral("PassportNumber"), Text(AReservation, QStringLiteral("PassPortNumber")));
    Put(master, QStringLiteral("Status"), ReservationStatusName(TReservationStatus(status)));
    Put(master, QStringLiteral("ActivityNote"), Text(AReservation, QStringLiteral("ActivityNote")));
    // A signature picture of the writer in the data folder's Signatures.
    if (signedIn) {
        // The user's code becomes part of a file name, hence SafeFileName. The field gets the path
        // relative to the data folder, and it is left unset when there is no such picture.
        const QString signature = QStringLiteral("Signatures/")
                                  + SafeFileName(TPersonnelFX::UserIDCodeById(login->UserIDNumber()).trimmed())
                                  + QStringLiteral(".jpg");
        if (QFileInfo::exists(VendrixDataFolder() + QLatin1Char('/') + signature))
            Put(master, QStringLiteral("Signature"), signature);
    }
    // English is the fallback for the link when the currency's country is not found; otherwise
    // that country's language code takes its place.
    QString linkLanguage = QStringLiteral("en");
    TCountryFX& countries = TCountryFX::Shared();
    if (countries.Locate(QStringLiteral("CountryNumber"), {FLetter.CurrencyInt})) {
        Put(master, QStringLiteral("CurrencyCode"), countries.FieldByName(QStringLiteral("CurrencyCode")).toString());
        linkLanguage = countries.FieldByName(QStringLiteral("LanguageCode")).toString();
    }
    Put(master, QStringLiteral("RegCardLink"),
        TSMSCL::FormatRegCardLink(reference, guest, FLetter.HotelCustomerNumber, linkLanguage, resCode));
    Put(master, QStringLiteral("PaymentNo"), Value(AReservation, QStringLiteral("WareNumber")));
    Put(master, QStringLiteral("PaymentText"), Text(AReservation, QStringLiteral("WareName")));
    Put(master, QStringLiteral("ProjectName"), Text(AReservation, QStringLiteral("Name")));
    PutMoney(master, QStringLiteral("CancPct"), Amount(AReservation, QStringLiteral("CancellationPercent")));
    FillUserFields(master);
    // This must come before InitTotals, which reads the stay dates back from Master to find the
    // week number.
    FillStayDates(AReservation);
    const bool result = FillAddressBlocks(AReservation, master);
    FillHotel(master);
    TReservationFollowUpXTabFX::ReservationDepositGet(reference, guest, FLetter.DataSet(QStringLiteral("Deposit")),
                                                      &master);
    // The payment identification is built from fields read back from Master. HotelCreditorNumber
    // comes from FillHotel, and the chosen customer's number and phone come from
    // FillAddressBlocks, so both calls have to stay above this block.
    TOcrInfo ocr;
    ocr.HotelCreditorNumber = Text(master, QStringLiteral("HotelCreditorNumber"));
    ocr.CustomerNumber = Text(master, QStringLiteral("ChosenCustomerNumber"));
    ocr.PhoneNumber = Text(master, QStringLiteral("ChosenPhone"));
    ocr.ReferenceNumber = reference;
    ocr.GuestNumber = guest;
    ocr.HotelNumber = FLetter.HotelNumber;
    const auto kind = TPaymentIdentificationType(
        THotelSetupTX::SettingInt(hsLetterPaymentIdentification, FLetter.HotelCustomerNumber));
    // When no identification can be formed for the configured kind, the field is left untouched.
    if (TOcrId::PaymentIdByType(ocr, kind, false))
        Put(master, QStringLiteral("InvoiceIdentificationNumber"), ocr.IdentificationNumber);
    FLetter.DataSet(QStringLiteral("cdRidIzavud"));
    TRowSet& vatSpec = *FLetter.DataSet(QStringLiteral("VATSpec"));
    // The check keeps a second fill of the same letter from adding the index twice.
    if (!vatSpec.IndexExists(QStringLiteral("SortOrder")))
        vatSpec.AddIndex(QStringLiteral("SortOrder"), QStringLiteral("SortOrder"));
    TTransactionFX payments;
    payments.GetTotalPaymentAmount(TWareGroupTypeSet{wgtpayment}, reference, guest);
    payments.Open();
    // The query's first column holds the sum paid. No row, or a null sum, counts as nothing paid.
    const TCurrency paid = payments.IsEmpty() ? TCurrency() : TCurrency::VarToCurrencyDef(payments.FieldValue(0), {});
    FillBalances(AReservation, master, paid);
    PutMoney(master, QStringLiteral("TotalPaymentAmount"), paid);
    Put(master, QStringLiteral("SMSNotPaidPaymentMethods"),
        THotelSetupTX::Setting(hsVeskNotPaidSMSPaymentMethods, FLetter.HotelCustomerNumber));
    Put(master, QStringLiteral("SMSCheckoutLink"), TSMSCL::CreateCheckoutLink(reference, guest, stCheckinNotPaid));
    PostIfEditing(master);
    // The VAT breakdown is made on request only, since it costs a stored procedure call.
    if (FLetter.VatGroups)
        FillVATSpec(reference, guest);
    InitPaymentData(reference, guest);
    return result;
}

// Fills in the signed-in user as the letter's writer. With nobody signed in, or no personnel
// record found, the fields stay as they are.
void TLetterMaster::FillUserFields(TRowSet& AMaster)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return;
    // The template's country goes into the lookup of the user; without a template it is 0.
    const int country = FLetter.Template ? Value(*FLetter.Template, QStringLiteral("CountryNumber")).toInt() : 0;
    const TPersonnelFX::TLetterUser user = TPersonnelFX::SelectUserForLetter(login->UserIDNumber(), country);
    if (!user.Found)
        return;
    Put(AMaster, QStringLiteral("UserFirstName"), user.FirstName);
    Put(AMaster, QStringLiteral("UserLastName"), user.LastName);
    Put(AMaster, QStringLiteral("UserPhoneHotel"), user.PhoneHotel);
    Put(AMaster, QStringLiteral("UserFaxHotel"), user.FaxNumberHotel);
    Put(AMaster, QStringLiteral("UserEMailHotel"), user.EMailHotel);
    Put(AMaster, QStringLiteral("UserTitle"), user.Title);
}

// Stores the stay in Master and also in FLetter as midnight date-times. An invalid date is
// skipped, so whatever value stood there before remains.
void TLetterMaster::FillStayDates(TDataSet& AReservation)
{
    TRowSet& master = *FLetter.DataSet(QStringLiteral("Master"));
    Edit(master);
    const QDate arrival = Day(Value(AReservation, QStringLiteral("ArrivalDate")));
    const QDate departure = Day(Value(AReservation, QStringLiteral("DepartureDate")));
    if (arrival.isValid()) {
        Put(master, QStringLiteral("ArrivalDate"), arrival);
        FLetter.ArrivalDate = QDateTime(arrival, QTime(0, 0));
    }
    const QTime arrivalTime = FieldAsTime(Value(AReservation, QStringLiteral("ArrivalTime")));
    if (arrivalTime.isValid())
        Put(master, QStringLiteral("ArrivalTime"), arrivalTime);
    const QTime departureTime = FieldAsTime(Value(AReservation, QStringLiteral("DepartureTime")));
    if (departure.isValid()) {
        // A departure before the hotel's day starts belongs to the day before.
        const QTime at = departureTime.isValid() ? departureTime : QTime(0, 0);
        // With ArrDayChange at 05:00, a departure on 4 March at 02:00 is shown as 3 March. A
        // missing departure time counts as midnight here, and a departure exactly at the change
        // still counts as early.
        const bool early = at <= FLetter.ArrDayChange;
        const QDate shown = early ? departure.addDays(-1) : departure;
        Put(master, QStringLiteral("DepartureDate"), shown);
        // The time is cleared when the date was moved back, because 02:00 next to 3 March would
        // name the wrong moment.
        Put(master, QStringLiteral("DepartureTime"), early || !departureTime.isValid() ? QVariant() : departureTime);
        FLetter.DepartureDate = QDateTime(shown, QTime(0, 0));
    }
    // The days are counted from the booked dates and not from the shown one: an arrival on 1 March
    // and a departure on 4 March at 02:00 give 3, although 3 March is shown.
    if (arrival.isValid() && departure.isValid())
        Put(master, QStringLiteral("NumberOfDays"), int(arrival.daysTo(departure)));
}

// Looks the hotel up by its number among the shared hotels and copies its address block. When it
// is not found, the hotel fields stay unset, and the payment identification then gets an empty
// creditor number.
void TLetterMaster::FillHotel(TRowSet& AMaster)
{
    TDataSet& hotels = TCustomerFX::SharedHotels().Client();
    if (!hotels.Locate(QStringLiteral("HotelNumber"), {FLetter.HotelNumber}))
        return;
    const int customer = hotels.FieldByName(QStringLiteral("CustomerNumber")).toInt();
    Put(AMaster, QStringLiteral("HotelName"), Text(hotels, QStringLiteral("LASTNAME")));
    Put(AMaster, QStringLiteral("HotelAddress"), Text(hotels, QStringLiteral("ADDRESS1")));
    Put(AMaster, QStringLiteral("HotelAddress2"), Text(hotels, QStringLiteral("ADDRESS2")));
    Put(AMaster, QStringLiteral("HotelAddress3"), Text(hotels, QStringLiteral("ADDRESS3")));
    Put(AMaster, QStringLiteral("HotelZipcode"), Text(hotels, QStringLiteral("ZipCodeOverwrite")));
    Put(AMaster, QStringLiteral("HotelCity"), Text(hotels, QStringLiteral("CityOverWrite")));
    Put(AMaster, QStringLiteral("HotelCountryCode"),
        TCountryFX::CountryCode(Value(hotels, QStringLiteral("CountryNumber")).toInt()));
    Put(AMaster, QStringLiteral("HotelPhone"), Text(hotels, QStringLiteral("PHONENUMBER")));
    Put(AMaster, QStringLiteral("HotelWeb"), Text(hotels, QStringLiteral("WWWADDRESS")));
    Put(AMaster, QStringLiteral("HotelMail"), TMailAddressService::Get()->GetMailAddress(customer, maDefaultMail));
    // A null number becomes empty text, because converting it directly would print "0" as the
    // creditor.
    const QVariant creditor = Value(hotels, QStringLiteral("ExternDebitorNumber"));
    Put(AMaster, QStringLiteral("HotelCreditorNumber"),
        creditor.isNull() ? QString() : QString::number(creditor.toLongLong()));
    Put(AMaster, QStringLiteral("HotelDigicode"), Text(hotels, QStringLiteral("Digicode")));
    for (int page = 1; page <= 3; ++page)
        Put(AMaster, QStringLiteral("HotelNote%1").arg(page), TNoteContentsFX::Get(customer, page));
}

// Sets FolioBalance and DepositBalance in one of two ways, depending on a hotel setting. With the
// setting on, both are worked out from prices and payments and the payment rows are listed too;
// otherwise they come from the folio and the deposit calculation.
void TLetterMaster::FillBalances(TDataSet& AReservation, TRowSet& AMaster, TCurrency APayments)
{
    const int reference = Value(AReservation, QStringLiteral("ReferenceNumber")).toInt();
    const int guest = Value(AReservation, QStringLiteral("GuestNumber")).toInt();
    if (THotelSetupTX::SettingBool(hsIsRidIzavud, FLetter.HotelCustomerNumber)) {
        // A hostel's balance: the stay and its extras less their discounts, the
        // agent's provision and what is paid.
        TReservationAddressFX addresses;
        addresses.SelectAddressesReferenceGuestNumber(reference, guest, atGuest);
        addresses.Open();
        // A guest without an address row has no discount on the extras.
        const double discountRate = addresses.IsEmpty() ? 0
                                                        : Value(addresses, QStringLiteral("DISCOUNTRATE")).toDouble();
        const int split = Value(AReservation, QStringLiteral("SPLITBILL")).toInt();
        const TCurrency total = TReservationFX::GetReservationTotalPrice(reference, guest);
        const TCurrency extras = TReservationFX::ExtrasCalculate(reference, guest);
        TAddressType type{};
        const double roomRate = TReservationFX::GetRoomDiscountRate(reference, guest, split, type).ToDouble();
        TLoginSMX* login = GetLoginSMX();
        const double provisionRate = TReservationFX::GetProvisionRate(reference, guest, split,
                                                                      login && login->SignedIn() ? login->UserIDNumber()
                                                                                                 : 0)
                                         .ToDouble();
        // With a stay of 1000, extras of 200, rates of 10 for the extras, 5 for the room and 10
        // for the provision, and 300 paid, the deductions are 20, 50 and 100. The balance is 1000
        // + 200 - 20 - 50 - 100 - 300 = 730. The provision is taken from the full stay price, not
        // from the discounted one.
        const TCurrency extrasDiscount = Money(extras.ToDouble() * discountRate / 100);
        const TCurrency roomDiscount = Money(total.ToDouble() * roomRate / 100);
        const TCurrency provision = Money(total.ToDouble() * provisionRate / 100);
        // In this branch the field carries the sum paid, and the folio itself is not read.
        PutMoney(AMaster, QStringLiteral("FolioBalance"), APayments);
        PutMoney(AMaster, QStringLiteral("DepositBalance"),
                 total + extras - extrasDiscount - roomDiscount - provision - APayments);
        FillRidIzavudPayments(reference, guest);
        return;
    }
    TCurrency balance;
    TFolioFX::GetBalance(balance, reference, guest);
    PutMoney(AMaster, QStringLiteral("FolioBalance"), balance);
    // A status above 4 gets a deposit balance of zero without asking for the difference.
    const int status = Value(AReservation, QStringLiteral("Status")).toInt();
    PutMoney(AMaster, QStringLiteral("DepositBalance"),
             status > 4 ? TCurrency() : TReservationFX::DepositumDiff(reference, guest));
}

// Copies the reservation's payments and fees into cdRidIzavud, one row each. Rows are appended
// without clearing the table first, so calling it twice for the same letter would list them twice.
void TLetterMaster::FillRidIzavudPayments(int AReferenceNumber, int AGuestNumber)
{
    TRowSet& rows = *FLetter.DataSet(QStringLiteral("cdRidIzavud"));
    TTransactionFX q;
    q.SelectByWareGroupTypeSet(TWareGroupTypeSet{wgtpayment, wgtFee}, AReferenceNumber, AGuestNumber,
                               FLetter.TranslationCountryNumber());
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        rows.Append();
        Put(rows, QStringLiteral("Date"), Value(q, QStringLiteral("DateStamp")));
        Put(rows, QStringLiteral("Text"), Text(q, QStringLiteral("TextOverwrite")));
        for (const char* name : {"WareGrpNo", "WareNo", "Pieces"})
            Put(rows, QLatin1String(name), Value(q, QLatin1String(name)));
        PutMoney(rows, QStringLiteral("Price"), Amount(q, QStringLiteral("Price")));
        PutMoney(rows, QStringLiteral("Vat"), Amount(q, QStringLiteral("VAT")));
        Put(rows, QStringLiteral("VatPercent"), Value(q, QStringLiteral("VATValue")).toDouble());
        rows.Post();
    }
}

// Fills VATSpec from a stored procedure that groups the reservation's prices. The table stays
// empty when the database does not have the procedure or when it returns no rows, and neither case
// is an error.
void TLetterMaster::FillVATSpec(int AReferenceNumber, int AGuestNumber)
{
    const QString procedure = QStringLiteral("GetPriceByAccountGroup4Reservation");
    if (!TStoredProcCL::StoredProcExists(nullptr, procedure))
        return;
    TExtStoredProc proc(procedure);
    proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
    proc.ParamByName(QStringLiteral("DiscountInc")).Value = false;
    proc.ExecProc();
    const std::shared_ptr<TRowSet>& result = proc.ResultRows();
    if (!result)
        return;
    TRowSet& spec = *FLetter.DataSet(QStringLiteral("VATSpec"));
    for (result->First(); !result->Eof(); result->Next()) {
        const TCurrency price = Amount(*result, QStringLiteral("Price"));
        const TCurrency tax = Amount(*result, QStringLiteral("Tax"));
        spec.Append();
        Put(spec, QStringLiteral("SortOrder"), Value(*result, QStringLiteral("OrderNumber")));
        Put(spec, QStringLiteral("Name"), Text(*result, QStringLiteral("Name")));
        Put(spec, QStringLiteral("Description"), Text(*result, QStringLiteral("Description")));
        PutMoney(spec, QStringLiteral("Amount"), price);
        PutMoney(spec, QStringLiteral("VAT"), tax);
        // The euro rate is per 100 euro.
        const double euro = FLetter.EuroRate;
        // At a rate of 745 per 100 euro, 1490 becomes 1490 / 745 * 100 = 200. A rate of zero or
        // less means there is none, and the check keeps the division from running with it.
        PutMoney(spec, QStringLiteral("AmountEuro"), euro > 0 ? Money(price.ToDouble() / euro * 100) : TCurrency());
        PutMoney(spec, QStringLiteral("VATEuro"), euro > 0 ? Money(tax.ToDouble() / euro * 100) : TCurrency());
        spec.Post();
    }
}

// Fills the notes, code texts and address fields for either the Master row or one SubRes row. The
// return value tells whether an address of the letter's type was met. For SubRes the caller must
// have appended the row already.
bool TLetterMaster::FillAddressBlocks(TDataSet& AReservation, TRowSet& ADataSet)
{
    TRowSet& master = *FLetter.DataSet(QStringLiteral("Master"));
    // Identity of the dataset decides the mode. Address lines, discount rates and the company,
    // agency and agent blocks are written for Master alone; a SubRes row gets just the chosen and
    // the guest block.
    const bool isMaster = &ADataSet == &master;
    const int reference = Value(AReservation, QStringLiteral("ReferenceNumber")).toInt();
    const int guest = Value(AReservation, QStringLiteral("GuestNumber")).toInt();
    Edit(ADataSet);
    TReservationAddressFX addresses;
    // IsBestWestern may be switched on by FillAddressFields while an earlier reservation is
    // handled, so the queries for the guests' rows can run with a different flag than the first
    // one did.
    addresses.SelectCityExtended(reference, guest, false, FLetter.IsBestWestern, false);
    addresses.Open();
    TReservationFX notes;
    notes.Properties().SetReferenceNumber(reference);
    notes.Properties().SetGuestNumber(guest);
    for (int page = 1; page <= 3; ++page)
        Put(ADataSet, QStringLiteral("Note%1").arg(page), notes.GetNotes(page));
    Put(ADataSet, QStringLiteral("IsMeeting"), Value(AReservation, QStringLiteral("IsMeeting")).toInt() != 0);
    // Writes a code's text when it is found and leaves the field untouched otherwise, so an
    // unknown code does not overwrite anything with a blank.
    const auto code = [&](const char* AField, TDataSet& ACodes, const char* AKey, const char* AColumn) {
        const QString text = CodeText(ACodes, QLatin1String(AKey), Value(AReservation, QLatin1String(AColumn)));
        if (!text.isEmpty())
            Put(ADataSet, QLatin1String(AField), text);
    };
    code("PurposeCode", TPurposeCodeFX::Shared(), "PurposeCodeNumber", "PURPOSECODE");
    code("GuestType", TGuestTypeFX::Shared(), "TypeNumber", "GUESTTYPE");
    code("Segment", TSegmentFX::Shared(), "Number", "MARKETSEGMENT");
    const QVariant pointOfSale = Value(AReservation, QStringLiteral("POINTOFSALE"));
    if (!pointOfSale.isNull())
        for (const auto& [number, text] : TPointOfSalesFX::LivePoints())
            if (number == pointOfSale.toInt())
                Put(ADataSet, QStringLiteral("PointOfSale"), text);
    const int chosen = int(FLetter.AddressType());
    const int discountType = Value(AReservation, QStringLiteral("DiscountCustomerType")).toInt();
    bool found = false;
    // One address row can serve twice. In a letter to the guest, the guest's row fills both the
    // Chosen and the Guest fields, which is why the tests below are separate and not one chain.
    for (addresses.First(); !addresses.Eof(); addresses.Next()) {
        const int type = Value(addresses, QStringLiteral("ADDRESSTYPE")).toInt();
        // When several linked addresses have a company number, the last one read stays in the
        // field.
        if (isMaster && !Value(addresses, QStringLiteral("LINK")).isNull()
            && !Value(addresses, QStringLiteral("COMPANYNUMBER")).isNull())
            Put(ADataSet, QStringLiteral("CompanyNumber"), Text(addresses, QStringLiteral("COMPANYNUMBER")));
        if (type == chosen) {
            if (isMaster) {
                TRowSet& lines = *FLetter.DataSet(QStringLiteral("Address"));
                // Empty lines are left out so that the printed address closes up: with ADDRESS2
                // empty, the first and third lines follow each other directly.
                for (const char* column : {"ADDRESS1", "ADDRESS2", "ADDRESS3"}) {
                    const QString line = Text(addresses, QLatin1String(column));
                    if (line.isEmpty())
                        continue;
                    lines.Append();
                    lines.SetFieldByName(QStringLiteral("GuestNumber"), guest);
                    lines.SetFieldByName(QStringLiteral("Address"), line);
                    lines.Post();
                }
                FLetter.AddressNumber = Value(addresses, QStringLiteral("AddressNumber")).toInt();
            }
            FillAddressFields(QStringLiteral("Chosen"), addresses, ADataSet, isMaster);
            // A course letter goes to the mail box of the linked customer.
            const QVariant link = Value(addresses, QStringLiteral("LINK"));
            if (CourseProduction() && !link.isNull())
                FLetter.MailBox = TMailAddressService::Get()->GetMailAddress(link.toInt(), maDefaultMail);
            found = true;
        }
        // The rates come from the party the discount belongs to, which need not be the party the
        // letter is addressed to, although the field names start with Chosen. InitTotals later
        // applies ChosenAllDiscountRate to the whole sum.
        if (isMaster && type == discountType) {
            PutMoney(ADataSet, QStringLiteral("ChosenAllDiscountRate"),
                     Amount(addresses, QStringLiteral("DISCOUNTRATE")));
            PutMoney(ADataSet, QStringLiteral("ChosenRoomDiscountRate"),
                     Amount(addresses, QStringLiteral("RoomDiscountRate")));
            PutMoney(ADataSet, QStringLiteral("ChosenMeetingDiscountRate"),
                     Amount(addresses, QStringLiteral("MeetingDiscountRate")));
            PutMoney(ADataSet, QStringLiteral("ChosenHallDiscountRate"),
                     Amount(addresses, QStringLiteral("HallDiscountRate")));
            PutMoney(ADataSet, QStringLiteral("ChosenPhoneDiscount"),
                     Amount(addresses, QStringLiteral("PHONEDISCOUNTRATE")));
        }
        // The letter's own title takes precedence, and the guest's last name fills in when there
        // is none. This Title field is separate from GuestTitle, which comes from the address
        // itself.
        if (type == int(atGuest)) {
            if (isMaster)
                Put(ADataSet, QStringLiteral("Title"),
                    !FLetter.Title.isEmpty() ? FLetter.Title : Text(addresses, QStringLiteral("LASTNAME")));
            FillAddressFields(QStringLiteral("Guest"), addresses, ADataSet, isMaster);
        } else if (isMaster && type >= int(atCompany) && type <= int(atAgent)) {
            FillAddressFields(AddressPrefixes().at(type), addresses, ADataSet, isMaster);
        }
    }
    return found;
}

// Copies one address into the fields that start with the given prefix, so "Guest" and "City" write
// GuestCity. Fields the target lacks are skipped by Put. It also updates FLetter, so it is more
// than a copy.
void TLetterMaster::FillAddressFields(const QString& APrefix, TDataSet& AAddress, TRowSet& ADataSet, bool AMaster)
{
    const auto put = [&](const char* ASuffix, const QVariant& AValue) {
        Put(ADataSet, APrefix + QLatin1String(ASuffix), AValue);
    };
    const auto column = [&AAddress](const char* AName) { return Text(AAddress, QLatin1String(AName)); };
    put("GenderTitle", column("INITIAL"));
    put("Title", column("TITLE"));
    put("Name", TString::FormatFullName(QStringLiteral("F L"), column("FIRSTNAME"), column("LASTNAME"), QString()));
    put("FirstName", column("FIRSTNAME"));
    put("LastName", column("LASTNAME"));
    put("Address1", column("ADDRESS1"));
    put("Address2", column("ADDRESS2"));
    put("Address3", column("ADDRESS3"));
    put("Region", column("RegionName"));
    put("CountryCode", column("Country_Code"));
    put("Country", column("CountryName"));
    if (APrefix == QLatin1String("Chosen") && CourseProduction())
        put("Language", THallMeetingListMX::GetCourseCountryCode(FLetter.ReferenceNumber));
    put("ZipCode", column("ZIPCODE"));
    put("City", column("CityOverwrite"));
    put("Phone", column("PHONE"));
    if (APrefix == QLatin1String("Chosen") || APrefix == QLatin1String("Guest"))
        put("Cell", column("Cell"));
    put("AttentionName", AttentionFirstLast(column("ATTENTIONNAME")));
    put("Fax", column("FAX"));
    put("EMail", column("EMAIL"));
    // A company's letter goes to its contact person's mail when there is one.
    if (APrefix == QLatin1String("Chosen") && FLetter.AddressType() != atGuest) {
        // This second write replaces the address's own mail set above, so it has to come after it.
        // Without a contact person, or with no mail found for that person, the first value stands.
        const int contact = Value(AAddress, QStringLiteral("ContactpersonCustomerNumber")).toInt();
        const QString mail = contact > 0 ? TMailAddressService::Get()->GetMailAddress(contact, maDefaultMail)
                                         : QString();
        if (!mail.isEmpty())
            put("EMail", mail);
    }
    const QVariant link = Value(AAddress, QStringLiteral("LINK"));
    // An unlinked address gets an empty customer number, since a null link would otherwise turn
    // into "0".
    put("CustomerNumber", link.isNull() ? QString() : QString::number(link.toInt()));
    if (AMaster) {
        put("CompanyForm", column("CompanyForm"));
        put("RequisitionNumber", column("BuyersOrderID"));
        put("BuyersAccount", column("BuyersAccount"));
        put("BuyersOrderId", column("BuyersOrderID"));
    }
    put("MemberCard", column("MemberCardNumber"));
    put("PaymentAfterMonth", Value(AAddress, QStringLiteral("PaymentAfterMonth")));
    put("PaymentAfterDays", Value(AAddress, QStringLiteral("PaymentAfterDays")));
    // The flag is switched on here and not switched off again in this code, so one such address
    // marks the whole letter.
    if (!Value(AAddress, QStringLiteral("FK_BestWestern")).isNull()) {
        FLetter.IsBestWestern = true;
        put("TierLevel", column("BWR_Tier"));
    }
    if (AMaster) {
        const TDataSet& master = ADataSet;
        // Names the letter after its file and recipient, as in "letter.pdf (Ida Hansen)". The name
        // is read back from the Chosen fields and rebuilt after each Master block, so it comes out
        // right whichever address row is read first.
        FLetter.CustomerName = QFileInfo(FLetter.OutFile).fileName() + QStringLiteral(" (")
                               + TString::FormatFullName(
                                   QStringLiteral("F L"), Text(master, QStringLiteral("ChosenFirstName")).trimmed(),
                                   Text(master, QStringLiteral("ChosenLastName")).trimmed(), QString())
                               + QLatin1Char(')');
    }
}

// Lists the reservation's payments in the Payment table, one row for each transaction. It runs
// after Master is posted and does not touch that row.
void TLetterMaster::InitPaymentData(int AReferenceNumber, int AGuestNumber)
{
    TRowSet& payments = *FLetter.DataSet(QStringLiteral("Payment"));
    TTransactionFX q;
    q.SelectPaymentsForLetter(AReferenceNumber, AGuestNumber, FLetter.TranslationCountryNumber());
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        payments.Insert();
        Put(payments, QStringLiteral("Date"), Day(Value(q, QStringLiteral("DateStamp"))));
        Put(payments, QStringLiteral("Text"), Text(q, QStringLiteral("TextOverwrite")));
        PutMoney(payments, QStringLiteral("Amount"), Amount(q, QStringLiteral("PriceOverwrite")));
        const int type = Value(q, QStringLiteral("Payment")).toInt();
        // The remaining amount and the gift card number are filled for payment type 15; in other
        // rows they stay unset, which differs from a stored zero.
        if (type == 15) {
            PutMoney(payments, QStringLiteral("AmountRemaining"), Amount(q, QStringLiteral("AmountRemaining")));
            Put(payments, QStringLiteral("GiftCardNumber"), Text(q, QStringLiteral("GiftTokenNumber")));
        }
        Put(payments, QStringLiteral("PaymentType"), type);
        payments.Post();
    }
}

// Turns the section results into the letter's grand total. It reads and rewrites the same Master
// fields, so it must run once per fill: a second run would add the section discounts and the room
// persons again.
void TLetterMaster::InitTotals()
{
    TRowSet& master = *FLetter.DataSet(QStringLiteral("Master"));
    Edit(master);
    const auto money = [&master](const char* AName) { return Amount(master, QLatin1String(AName)); };
    // The first row's discount of a section's discount dataset (0 when none).
    const auto discount = [this](const char* AName) {
        TRowSet* set = Made(QLatin1String(AName));
        if (!set || set->IsEmpty())
            return TCurrency();
        set->First();
        return Amount(*set, QStringLiteral("Discount"));
    };
    // The discount is added, so it has to be negative to lower the price, as it is in the
    // DiscountAll row made below. A section without a discount table or row adds zero.
    PutMoney(master, QStringLiteral("HallsResultPrice"), discount("HallDiscount") + money("HallsResultPrice"));
    PutMoney(master, QStringLiteral("MeetingsResultPrice"), discount("MeetingDiscount") + money("MeetingsResultPrice"));
    PutMoney(master, QStringLiteral("RoomResultPrice"), discount("RoomDiscount") + money("RoomResultPrice"));
    TCurrency result = money("RoomResultPrice") + money("HallsResultPrice") + money("MeetingsResultPrice")
                       + money("ExtrasResultPrice");
    if (FLetter.EuroRate > 0)
        PutMoney(master, QStringLiteral("ResultPriceEuro"), Money(result.ToDouble() / FLetter.EuroRate * 100));
    TCurrency cancellation;
    // The cancellation fee is looked up only when the reservation has a cancellation percentage.
    // It joins the sum before the overall discount, so that discount reduces the fee as well.
    if (money("CancPct") != TCurrency()) {
        // A read of its own, rolled back.
        TXStateGuard read(QStringLiteral("TLetterMaster.InitTotals"));
        cancellation = Money(TReservationFX::GetCancellationFeeFromReservation(read.State(), FLetter.ReferenceNumber,
                                                                               FLetter.GuestNumber, 0, 0));
        result += cancellation;
    }
    PutMoney(master, QStringLiteral("CancAmount"), cancellation);
    const TCurrency rate = money("ChosenAllDiscountRate");
    if (rate > TCurrency() && result > TCurrency()) {
        TRowSet& all = *FLetter.DataSet(QStringLiteral("DiscountAll"));
        // With prices of 1000, a fee of 100 and a rate of 10, this is -110 and the result drops
        // from 1100 to 990. VAT of 200 falls to 180 in the same proportion.
        const TCurrency off = -Money(result.ToDouble() * rate.ToDouble() / 100);
        all.Append();
        PutMoney(all, QStringLiteral("Percent"), rate);
        PutMoney(all, QStringLiteral("Discount"), off);
        all.Post();
        result += off;
        // A VAT sum no section knew stays empty.
        if (FLetter.VatSpecified)
            for (const char* name : {"Vat", "ResultPriceNoVat"})
                if (!Value(master, QLatin1String(name)).isNull())
                    PutMoney(master, QLatin1String(name),
                             money(name) - Money(money(name).ToDouble() * rate.ToDouble() / 100));
    }
    PutMoney(master, QStringLiteral("ResultPrice"), result);
    // DepartureDate is the shown date from FillStayDates, so an early morning departure counts for
    // the day before in the week number too.
    const QDate arrival = Value(master, QStringLiteral("ArrivalDate")).toDate();
    const QDate departure = Value(master, QStringLiteral("DepartureDate")).toDate();
    if (arrival.isValid() && departure.isValid())
        Put(master, QStringLiteral("WeekNo"), WeekNo(arrival, departure));
    if (TRowSet* rooms = Made(QStringLiteral("Room")); rooms && rooms->Active()) {
        // Starts from the persons Master already counts and adds pieces times persons for each
        // room row: two rooms for 2 and one room for 1 add 5. The table goes back to its first row
        // afterwards, since the loop leaves it at the end.
        int pax = Value(master, QStringLiteral("RoomsTotalPax")).toInt();
        for (rooms->First(); !rooms->Eof(); rooms->Next())
            pax += Value(*rooms, QStringLiteral("Pcs")).toInt() * Value(*rooms, QStringLiteral("Pax")).toInt();
        rooms->First();
        Put(master, QStringLiteral("RoomsTotalPax"), pax);
    }
    const int pax = MasterPaxCount(master);
    Put(master, QStringLiteral("Pax"), pax);
    PutMoney(master, QStringLiteral("TotalPricePerPax"), Money(result.ToDouble() / pax));
    PostIfEditing(master);
    master.First();
}

// Adds one SubRes row for each guest taking part: the letter's own guest when it has a guest
// number, otherwise guests 1 up to the reservation's guest count.
void TLetterMaster::AddSubResRows()
{
    TRowSet& subRes = *FLetter.DataSet(QStringLiteral("SubRes"));
    TReservationFX reservation;
    reservation.SelectLetterExtended(FLetter.HotelCustomerNumber, FLetter.TranslationCountryNumber(), ammNone, {}, {});
    reservation.ClearChosenReservations();
    // The persons are numbered from 1.
    const int last = FLetter.GuestNumber > 0 ? FLetter.GuestNumber
                                             : TReservationFX::GetGuestCount(nullptr, FLetter.ReferenceNumber);
    for (int guest = FLetter.GuestNumber > 0 ? FLetter.GuestNumber : 1; guest <= last; ++guest)
        reservation.AddChosenReservation(FLetter.ReferenceNumber, guest);
    // With nobody chosen there is nothing to select, so the query is not opened and SubRes stays
    // empty.
    if (reservation.ChosenResCountSubRes() == 0)
        return;
    reservation.SelectChosenReservations();
    reservation.Open();
    for (reservation.First(); !reservation.Eof(); reservation.Next()) {
        const int status = Value(reservation, QStringLiteral("Status")).toInt();
        const int guest = Value(reservation, QStringLiteral("GuestNumber")).toInt();
        // Cancelled guests and no-shows get no row, and neither does a record without a positive
        // guest number.
        if (status == int(rsCancelled) || status == int(rsNoShow) || guest <= 0)
            continue;
        subRes.Append();
        // The appended row is still open, so the address code writes into it and does not start
        // another. The remaining fields follow before the single Post.
        FillAddressBlocks(reservation, subRes);
        Put(subRes, QStringLiteral("GuestNumber"), guest);
        const QDate arrival = Day(Value(reservation, QStringLiteral("ArrivalDate")));
        const QDate departure = Day(Value(reservation, QStringLiteral("DepartureDate")));
        if (arrival.isValid())
            Put(subRes, QStringLiteral("ArrivalDate"), arrival);
        if (departure.isValid())
            Put(subRes, QStringLiteral("DepartureDate"), departure);
        for (const char* name : {"ArrivalTime", "DepartureTime"})
            if (const QTime time = FieldAsTime(Value(reservation, QLatin1String(name))); time.isValid())
                Put(subRes, QLatin1String(name), time);
        Put(subRes, QStringLiteral("AltResNo"), Text(reservation, QStringLiteral("AltResNo")));
        TRoomLineFX lines;
        lines.SelectLetterExtended(FLetter.ReferenceNumber, guest, FLetter.TranslationCountryNumber(), 0);
        lines.Open();
        // The room type and price come from the guest's first room line; further lines are not
        // read. Without a line, the fields stay unset.
        if (!lines.Eof()) {
            Put(subRes, QStringLiteral("TypeName"), Text(lines, QStringLiteral("BookedTypeName")));
            Put(subRes, QStringLiteral("RoomType"), Text(lines, QStringLiteral("BookedType")));
            PutMoney(subRes, QStringLiteral("TotalPrice"), Amount(lines, QStringLiteral("TotalPrice")));
        }
        subRes.Post();
    }
    subRes.First();
}

// Converts the amounts of the letter's datasets from the reservation's currency to the hotel's. It
// must run once and after all sums are made, because amounts added later would stay in the old
// currency and a second run would convert them again.
void TLetterMaster::ExchangeToHotelCurrency()
{
    if (FLetter.CurrencyInt == THotelSMX::Currency() || FLetter.CurrencyRate <= 0)
        return;
    // A missing rate has already ended the method above, so the amounts stay in the reservation's
    // currency and are not multiplied by zero.
    const TCurrency rate = Money(FLetter.CurrencyRate);
    for (const TMergeSource& source : FLetter.DataSetList()) {
        auto* set = dynamic_cast<TRowSet*>(source.Data);
        if (!set)
            continue;
        QStringList fields;
        // A field has to be of currency type and pass the name test. That leaves plain numbers
        // alone, as well as rates and euro amounts that share the currency type.
        for (int i = 0; i < set->FieldCount(); ++i)
            if (set->FieldDefs(i).DataType == ftCurrency && IsMoneyName(set->FieldDefs(i).Name))
                fields << set->FieldDefs(i).Name;
        TCurrencyFX::ExchangeDS(set, fields, rate);
    }
}

} // namespace vendrix
