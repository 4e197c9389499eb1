// The column properties of TCustomer: one rule a column for what it reads while
// the component is closed (and for NULL while open), when its setter writes the
// row, what a written value becomes, and whether the value is kept as the next
// select's criterion.

#include "customers/CustomerComponent.h"

#include "data/sets/BasicClient.h"

#include <atomic>

namespace vendrix {

namespace {

// The kind decides twice: ZeroOf takes from it the value that stands for a missing one, and Value
// takes from it the conversion of what the row holds. Stored looks at it only to tell money from
// whole numbers.
enum class TKind { Text, Integer, Boolean, Money, Date };
// Closed: what the property reads while the component is closed.
enum class TClosed { Kept, Constant };
// What a written value becomes in the row.
enum class TWrite {
    // Nothing clears by itself here: an empty text or a 0 goes to the row as it was given.
    AsIs,
    // Only a text without characters clears. Blanks are not trimmed, so a text of one blank is
    // written as one blank.
    EmptyClears,
    // Negative numbers are written; only 0 clears.
    ZeroClears,
    // 0 and -1 both clear, and 1 is the lowest number that reaches the row.
    BelowOneClears,
    // 0 is written as a real value, so the row can tell it from NULL. With OnlineRates a stored 0
    // reads 0 and NULL reads -1, and writing -1 makes it NULL again.
    NegativeClears,
    Date,       // 'yyyymmdd', an invalid date clears
    ChosenType, // 1..8 written, 0 and 9 clear
    Smoker,     // ssUnknown clears
    // This one never clears: the row always gets the number 1 or 0.
    ZeroOrOne,
};
// When the setter writes: only while the row is inserted or edited, or whenever
// the component is open (the row refuses a write outside editing).
enum class TWhen { Editing, Open };
// Keeping is separate from the closed reading. FirstName is Always but TClosed::Constant: the
// value is kept as a criterion, yet the property goes on reading as empty while the component is
// closed. Never leaves the kept criterion as it was.
enum class TKeep { Always, Never, WhenNotWriting };

// One line of the table in Rules. The line is found by its position, not by Property, so Property
// has to name the enumeration value that equals the position.
struct TColumnRule {
    TCustomerColumn Property;
    // Two properties may share a column: ccCurrencyNumber and ccCurrency both use CurrencyNumber,
    // with different rules for writing.
    const char* Column;
    TKind Kind;
    TClosed Closed;
    // An invalid value here means the zero of the kind, which is how CreditMax and the dates get
    // theirs.
    QVariant ClosedValue; // with TClosed::Constant
    QVariant NullValue;   // read for NULL while open; invalid: the kind's zero
    TWrite Write;
    TWhen When;
    TKeep Keep;
};

// The system's active-border colour (RGB), the colour of a customer without one.
constexpr int kActiveBorderColour = 0xB4B4B4;

// The table is indexed directly with the enumeration value, so a new column has to be added to the
// enumeration and here at the same place. A line out of order would make each property after it
// read and write its neighbour's column. The array is built on the first call and only read after
// that.
const std::array<TColumnRule, CustomerColumnCount>& Rules()
{
    using K = TKind;
    using C = TClosed;
    using W = TWrite;
    using N = TWhen;
    using P = TKeep;
    // An invalid variant, which IsNull recognises. As closed or NULL value it makes Value fall
    // back on ZeroOf.
    const QVariant none;
    const QVariant empty = QString();
    const QVariant zero = 0;
    // Stands for "not set" where 0 has a meaning of its own. The two readings can differ:
    // HotelNumber reads 0 while closed and -1 for NULL while open.
    const QVariant minusOne = -1;
    const QVariant no = false;
    // clang-format off: one column a line, in the order of the enumeration.
    static const std::array<TColumnRule, CustomerColumnCount> rules{{
        {ccCustomerNumber, "CustomerNumber", K::Integer, C::Kept, none, none, W::ZeroClears, N::Editing, P::Always},
        {ccCustomerTypeNumber, "CustomerTypeNumber", K::Integer, C::Kept, none, none, W::ChosenType, N::Editing,
         P::WhenNotWriting},
        {ccFirstName, "FirstName", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccLastName, "LastName", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing, P::Always},
        {ccMiddleName, "MiddleName", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing, P::Always},
        {ccSuffix, "Suffix", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing, P::Always},
        {ccTitle, "Title", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccGenderTitle, "GenderTitle", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccAddress1, "Address1", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing, P::Always},
        {ccAddress2, "Address2", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing, P::Always},
        {ccAddress3, "Address3", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing, P::Always},
        {ccZipCodeOverwrite, "ZipCodeOverWrite", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing,
         P::Always},
        {ccCityOverwrite, "CityOverWrite", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccPhoneNumber, "PhoneNumber", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing, P::WhenNotWriting},
        {ccCellPhoneNumber, "CellPhoneNumber", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing, P::Always},
        {ccFaxNumber, "FaxNumber", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccTelexNumber, "TelexNumber", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccWWWAddress, "WWWAddress", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccCompanyNumber, "CompanyNumber", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccDigicode, "Digicode", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccKeyCode, "KeyCode", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing, P::Always},
        {ccIATANumber, "IATANumber", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing, P::WhenNotWriting},
        {ccMemberCardNumber, "MemberCardNumber", K::Text, C::Kept, none, none, W::EmptyClears, N::Editing,
         P::WhenNotWriting},
        {ccFlagA, "FlagA", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccFlagB, "FlagB", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccFlagC, "FlagC", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccFlagD, "FlagD", K::Text, C::Constant, empty, none, W::EmptyClears, N::Editing, P::Always},
        {ccPassPortNumber, "PassPortNumber", K::Text, C::Constant, empty, none, W::AsIs, N::Editing, P::Never},
        {ccWindaId, "WindaId", K::Text, C::Constant, empty, empty, W::EmptyClears, N::Editing, P::Never},
        {ccDebtorAccount, "DebtorAccount", K::Text, C::Constant, empty, none, W::AsIs, N::Open, P::Never},
        {ccNBDate, "NBdate", K::Text, C::Constant, empty, none, W::AsIs, N::Open, P::Never},
        {ccArchiveDate, "ArchiveDate", K::Date, C::Constant, none, none, W::Date, N::Editing, P::Always},
        {ccDeletedDate, "DeletedDate", K::Date, C::Constant, none, none, W::Date, N::Editing, P::Always},
        {ccEstablishDate, "EstablishDate", K::Date, C::Constant, none, none, W::Date, N::Editing, P::Always},
        {ccEmailAsked, "EmailAsked", K::Boolean, C::Kept, none, none, W::AsIs, N::Editing, P::Always},
        {ccPaymentAtCheckin, "PaymentAtCheckin", K::Boolean, C::Kept, none, none, W::AsIs, N::Editing, P::Always},
        {ccOnlineBookingAllowed, "OnlineBookingAllowed", K::Boolean, C::Kept, none, none, W::AsIs, N::Editing,
         P::Always},
        {ccAnonymized, "CustomerAnonymized", K::Boolean, C::Kept, none, none, W::AsIs, N::Editing, P::Always},
        {ccAddressHidden, "AddressHidden", K::Boolean, C::Kept, none, none, W::AsIs, N::Editing, P::Always},
        {ccGDPRMailBlocked, "GDPRMailBlocked", K::Boolean, C::Kept, none, none, W::AsIs, N::Editing, P::Always},
        {ccPDFConversion, "PDFConversion", K::Boolean, C::Kept, none, none, W::AsIs, N::Editing, P::Always},
        {ccForceAnonymization, "ForceAnonymization", K::Boolean, C::Kept, none, none, W::AsIs, N::Editing, P::Always},
        {ccNotWanted, "NotWanted", K::Boolean, C::Constant, no, no, W::AsIs, N::Editing, P::Never},
        {ccAllow3rdPartyReservations, "Accept3PartyReservations", K::Boolean, C::Constant, no, none, W::AsIs,
         N::Editing, P::Always},
        {ccOwnerCalcVATIncluded, "OwnerCalcVATIncluded", K::Boolean, C::Constant, no, none, W::AsIs, N::Editing,
         P::Always},
        {ccLocalHotel, "LocalHotel", K::Boolean, C::Constant, no, no, W::AsIs, N::Editing, P::WhenNotWriting},
        {ccMarkAsDeleted, "MarkAsDeleted", K::Boolean, C::Constant, no, none, W::ZeroOrOne, N::Editing, P::Always},
        {ccColourSetting, "ColourSetting", K::Integer, C::Constant, kActiveBorderColour, kActiveBorderColour,
         W::ZeroClears, N::Editing, P::Always},
        {ccCreditMax, "CreditMax", K::Money, C::Constant, none, none, W::ZeroClears, N::Editing, P::Always},
        {ccSalesmanNumber, "SalesmanNumber", K::Integer, C::Constant, zero, none, W::AsIs, N::Editing, P::Never},
        {ccPaymentAfterDays, "PaymentAfterDays", K::Integer, C::Constant, zero, zero, W::AsIs, N::Editing, P::Never},
        {ccPaymentAfterMonth, "PaymentAfterMonth", K::Integer, C::Constant, zero, zero, W::AsIs, N::Editing, P::Never},
        {ccPointOfSaleNumber, "PointOfSaleNumber", K::Integer, C::Constant, zero, zero, W::BelowOneClears, N::Editing,
         P::Never},
        {ccSegmentNumber, "SegmentNumber", K::Integer, C::Constant, zero, zero, W::BelowOneClears, N::Editing,
         P::Never},
        {ccYieldNumber, "YieldNumber", K::Integer, C::Constant, zero, zero, W::BelowOneClears, N::Editing, P::Never},
        {ccPurposeCodeNumber, "PurposeCodeNumber", K::Integer, C::Constant, zero, zero, W::BelowOneClears, N::Editing,
         P::Never},
        {ccGuestTypeNumber, "GuestTypeNumber", K::Integer, C::Constant, zero, zero, W::BelowOneClears, N::Editing,
         P::Never},
        {ccExternDebitorNumber, "ExternDebitorNumber", K::Integer, C::Constant, zero, zero, W::BelowOneClears,
         N::Editing, P::Never},
        {ccPaymentTypeWareNumber, "PaymentTypeWareNumber", K::Integer, C::Constant, zero, zero, W::BelowOneClears,
         N::Editing, P::Never},
        {ccBonusPaymentNumber, "BonusPaymentNumber", K::Integer, C::Constant, zero, zero, W::BelowOneClears, N::Editing,
         P::Never},
        {ccLedgerWareNumber, "LedgerWareNumber", K::Integer, C::Constant, zero, zero, W::BelowOneClears, N::Editing,
         P::Never},
        {ccDIBSHotelID, "DIBSHotelID", K::Integer, C::Constant, zero, zero, W::BelowOneClears, N::Editing, P::Never},
        {ccSplitBillNumber, "SplitBillNumber", K::Integer, C::Constant, zero, none, W::BelowOneClears, N::Open,
         P::Never},
        {ccCountryNumber, "CountryNumber", K::Integer, C::Constant, zero, none, W::BelowOneClears, N::Open, P::Never},
        {ccRegion, "RegionID", K::Integer, C::Constant, zero, none, W::BelowOneClears, N::Open, P::Never},
        {ccLanguage, "CustomerLanguage", K::Integer, C::Constant, zero, none, W::BelowOneClears, N::Open, P::Never},
        {ccBestWestern, "BestWestern", K::Integer, C::Constant, zero, none, W::BelowOneClears, N::Open, P::Never},
        {ccCurrencyNumber, "CurrencyNumber", K::Integer, C::Constant, zero, none, W::BelowOneClears, N::Open, P::Never},
        {ccCurrency, "CurrencyNumber", K::Integer, C::Constant, zero, none, W::AsIs, N::Editing, P::Never},
        {ccBillTypeNumber, "BillTypeNumber", K::Integer, C::Constant, minusOne, minusOne, W::BelowOneClears, N::Open,
         P::Never},
        {ccHotelNumber, "HotelNumber", K::Integer, C::Constant, zero, minusOne, W::NegativeClears, N::Editing,
         P::WhenNotWriting},
        {ccOnlineRates, "OnlineRates", K::Integer, C::Constant, minusOne, minusOne, W::NegativeClears, N::Editing,
         P::Never},
        {ccOnlineAvailability, "OnlineAvailability", K::Integer, C::Constant, minusOne, minusOne, W::NegativeClears,
         N::Editing, P::Never},
        {ccInvoiceFee, "InvoiceFee", K::Integer, C::Constant, zero, zero, W::NegativeClears, N::Open, P::Never},
        {ccInvoiceAutoSettingId, "FK_InvoiceAutoSettingId", K::Integer, C::Constant, zero, minusOne, W::NegativeClears,
         N::Open, P::Never},
        {ccMailRule, "MailRule", K::Integer, C::Constant, zero, none, W::NegativeClears, N::Open, P::Never},
        {ccMailRuleConfirmations, "MailRuleConfirmations", K::Integer, C::Constant, zero, none, W::NegativeClears,
         N::Open, P::Never},
        {ccDeviceType, "DeviceType", K::Integer, C::Constant, int(pdNone), int(pdNone), W::AsIs, N::Editing, P::Never},
        {ccIsSmoker, "IsSmoker", K::Integer, C::Constant, int(ssUnknown), int(ssUnknown), W::Smoker, N::Editing,
         P::Never},
        {ccEfMappingRule, "EfMappingRule", K::Text, C::Constant, empty, none, W::AsIs, N::Editing, P::Never},
    }};
    // clang-format on
    return rules;
}

// Gives a typed value, so that a property's getter can convert the result without first asking
// whether there was one. For dates this is an invalid QDate, which a caller tests with isValid.
QVariant ZeroOf(TKind AKind)
{
    switch (AKind) {
    case TKind::Text:
        return QString();
    case TKind::Integer:
        return 0;
    case TKind::Boolean:
        return false;
    case TKind::Money:
        return QVariant::fromValue(TCurrency());
    case TKind::Date:
        return QDate();
    }
    // Reached only by a number outside the enumeration.
    return QVariant();
}

// Two cases count as no value: a variant that holds nothing, and one that has a type but is null,
// as a database field can be.
bool IsNull(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

// The property's value as the row stores it; NULL (an invalid variant) clears.
QVariant Stored(const TColumnRule& ARule, const QVariant& AValue)
{
    switch (ARule.Write) {
    case TWrite::AsIs:
        return AValue;
    case TWrite::EmptyClears:
        return AValue.toString().isEmpty() ? QVariant() : AValue;
    case TWrite::ZeroClears:
        // Money is compared as TCurrency because the test below works on whole numbers, and an
        // amount of 0.40 must not be taken for 0.
        if (ARule.Kind == TKind::Money)
            return AValue.value<TCurrency>() == TCurrency() ? QVariant() : AValue;
        // A text that is no number converts to 0 and therefore clears as well.
        return AValue.toLongLong() == 0 ? QVariant() : AValue;
    case TWrite::BelowOneClears:
        return AValue.toLongLong() < 1 ? QVariant() : AValue;
    case TWrite::NegativeClears:
        return AValue.toLongLong() < 0 ? QVariant() : AValue;
    case TWrite::Date:
        // The row holds the date as eight digits, with month and day padded: the fifth day of the
        // third month ends in 0305. Value parses the same pattern, so the two have to change
        // together.
        return AValue.toDate().isValid() ? QVariant(AValue.toDate().toString(QStringLiteral("yyyyMMdd"))) : QVariant();
    case TWrite::ChosenType: {
        const int type = AValue.toInt();
        // The number is checked against both ends of the range and written as an int, whatever
        // type came in. A value that cannot be converted gives 0 and clears.
        return type >= ctGuest && type <= ctContactPerson ? QVariant(type) : QVariant();
    }
    case TWrite::Smoker:
        return AValue.toInt() == ssUnknown ? QVariant() : AValue;
    case TWrite::ZeroOrOne:
        // The result is an int and not a bool, so the column gets the numbers that the SQL
        // conditions on MarkAsDeleted compare with.
        return AValue.toBool() ? 1 : 0;
    }
    return AValue;
}

// The column names as texts, made once.
const QString& ColumnName(TCustomerColumn AColumn)
{
    // The lambda runs once, on the first call, and the language guards that run against other
    // threads. The references handed out stay valid until the program ends.
    static const std::array<QString, CustomerColumnCount> names = [] {
        std::array<QString, CustomerColumnCount> texts;
        for (int i = 0; i < CustomerColumnCount; ++i)
            texts[static_cast<size_t>(i)] = QLatin1String(Rules()[static_cast<size_t>(i)].Column);
        return texts;
    }();
    return names[static_cast<size_t>(AColumn)];
}

// The field of a column in the customer's row. The row is all of a table's
// columns, each name once, and every row read from the table has them in the
// same places: where the column was found last time is looked at first, and only
// a row of another shape is searched by name (raising as the search by name
// raises for a column it lacks).
int ColumnField(const TBasicClient& ARow, TCustomerColumn AColumn)
{
    // Shared by all customer rows of the process. A place that is out of date does no harm,
    // because each use compares the name found there before trusting it.
    static std::array<std::atomic<int>, CustomerColumnCount> places{}; // the field + 1; 0: not found yet
    const QString& column = ColumnName(AColumn);
    std::atomic<int>& place = places[static_cast<size_t>(AColumn)];
    // A stored 5 means field 4. A stored 0 gives -1, which fails the first test below and leads to
    // the search by name.
    const int last = place.load(std::memory_order_relaxed) - 1;
    // The range is tested before FieldDefs is asked, since a narrower row may have fewer fields
    // than the remembered place. The comparison is exact, so a name in other letter case goes
    // through the search each time.
    if (last >= 0 && last < ARow.FieldCount() && ARow.FieldDefs(last).Name == column)
        return last;
    const int field = ARow.FieldIndex(column);
    if (field < 0)
        ARow.FieldByName(column); // raises for the missing column
    // Relaxed order is enough because the number stands alone: no other data is published with it,
    // and a thread that misses the update merely searches again.
    place.store(field + 1, std::memory_order_relaxed);
    return field;
}

} // namespace

// There are three situations: closed, where the rule gives a constant or the kept criterion; open
// without a row, which reads like NULL; and open on a row, where the field is converted by kind.
QVariant TCustomer::Value(TCustomerColumn AColumn) const
{
    const TColumnRule& rule = Rules()[AColumn];
    if (!Open_()) {
        if (rule.Closed == TClosed::Constant)
            return IsNull(rule.ClosedValue) ? ZeroOf(rule.Kind) : rule.ClosedValue;
        // The kept value comes back in the type in which it was set; the conversion by kind below
        // is for values from the row only.
        return IsNull(FKept[AColumn]) ? ZeroOf(rule.Kind) : FKept[AColumn];
    }
    const TBasicClient& row = Client();
    // An insert in progress has values to read even when the set is still empty. Without this
    // exception, what was just set on the first new customer would read as NULL.
    if (row.IsEmpty() && row.State() != dsInsert)
        return IsNull(rule.NullValue) ? ZeroOf(rule.Kind) : rule.NullValue;
    const QString& column = ColumnName(AColumn);
    const QVariant v = row.FieldValue(ColumnField(row, AColumn));
    if (IsNull(v))
        return IsNull(rule.NullValue) ? ZeroOf(rule.Kind) : rule.NullValue;
    switch (rule.Kind) {
    case TKind::Text:
        return v.toString();
    case TKind::Integer:
        return v.toInt();
    case TKind::Boolean:
        // The column may hold a number or a text. 'true' converts to 0 as a number, so the text is
        // compared too; any other text that is no number reads as false.
        return v.toInt() != 0 || v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    case TKind::Money:
        // The amount is fetched again through the query as currency; the variant served only for
        // the NULL test.
        return QVariant::fromValue(FQuery->GetAsCurrency(column));
    case TKind::Date:
        // A text that does not fit the pattern gives an invalid date, the same as NULL does.
        return QDate::fromString(v.toString(), QStringLiteral("yyyyMMdd"));
    }
    return v;
}

// Writing the row and keeping the criterion are decided separately. LastName set while editing
// does both; PhoneNumber set while editing only writes the row, and set while closed is only kept;
// SalesmanNumber set while closed does neither.
void TCustomer::SetValue(TCustomerColumn AColumn, const QVariant& AValue)
{
    const TColumnRule& rule = Rules()[AColumn];
    // For TWhen::Editing columns an open component that is not editing skips the row without a
    // word. For TWhen::Open columns the write is still tried, so the row's refusal reaches the
    // caller.
    const bool writing = Open_() && (rule.When == TWhen::Open || Editing());
    if (writing) {
        // Comes before the row and the kept value are touched, so that if it raises, neither has
        // changed.
        RequireWritable("SetValue");
        TBasicClient& row = Client();
        row.SetFieldValue(ColumnField(row, AColumn), Stored(rule, AValue));
    }
    // The value is kept as given, not as Stored makes it: a 0 that clears the column in the row
    // remains 0 as a criterion.
    if (rule.Keep == TKeep::Always || (rule.Keep == TKeep::WhenNotWriting && !writing))
        FKept[AColumn] = AValue;
    // The flag follows the property only when the value is meant as a criterion. Editing a hotel's
    // LocalHotel must not change what the next select looks for.
    if (AColumn == ccLocalHotel && !writing)
        SearchByLocalHotel = AValue.toBool();
}

} // namespace vendrix
