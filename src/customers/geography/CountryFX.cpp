/*
 * Selects rows of the Countries table and answers lookups on them: codes, names, currencies,
 * languages, translations and the country behind a phone number. Data reaches callers by two
 * routes: a fresh query per call, which puts one criterion on itself and reads the first row, or a
 * shared open list whose cursor is moved to the wanted row. The selection methods only compose SQL
 * text, so they come before Open, and a method that adds a condition presumes a select that reads
 * from Countries under that name. A lookup that finds nothing answers with a fixed fallback, and
 * that fallback differs between methods.
 */
#include "customers/geography/CountryFX.h"

#include "core/NumberList.h"
#include "data/sets/SharedQuery.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <exception>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCountryFX");
const QString fCountryNumber = QStringLiteral("CountryNumber");
const QString fCountryCode = QStringLiteral("CountryCode");
const QString fCurrencyCode = QStringLiteral("CurrencyCode");
const QString fCurrencyProduct = QStringLiteral("CurrencyProduct");

// Starts with AND because it is appended to a where clause, and counts a null mark as active. It
// names the table in full, so it fits only selects that read Countries without an alias; the
// statements below that call it C write the condition out themselves.
const QString kActive = QStringLiteral("AND COALESCE(Countries.MarkAsDeleted, 0) = 0");

// Returns the country's own row only if none of the listed tables refers to it. Every COALESCE
// matters: a single null inside NOT IN makes the comparison unknown, and the query would then
// return no row for any country. A new table that refers to countries has to be added to this
// union.
const QString kCanBeDeleted = QStringLiteral(
    "/*TCountryFX.CanBeDeleted*/SELECT CountryNumber FROM Countries WHERE CountryNumber = :CountryNumber"
    " AND CountryNumber NOT IN ("
    "SELECT COALESCE(FK_CurrencyCountryNumber, 0) FROM ArrangementLines"
    " UNION SELECT COALESCE(CountryNumber, 0) FROM Customer"
    " UNION SELECT COALESCE(CountryNumber, 0) FROM Geographic"
    " UNION SELECT COALESCE(CountryNumber, 0) FROM OnlineRoomTypesTranslated"
    " UNION SELECT COALESCE(FK_CountryNumber, 0) FROM ProductDescription"
    " UNION SELECT COALESCE(CountryNumber, 0) FROM ReservationAddress"
    " UNION SELECT COALESCE(FK_CurrencyCountryNumber, 0) FROM ReservationConferenceLine"
    " UNION SELECT COALESCE(FK_CurrencyCountryNumber, 0) FROM ReservationRoomLine"
    " UNION SELECT COALESCE(FK_CurrencyCountryNumber, 0) FROM Reservations"
    " UNION SELECT COALESCE(CountryNumber, 0) FROM Templates"
    " UNION SELECT COALESCE(CountryNumber, 0) FROM Titles"
    " UNION SELECT COALESCE(CountryNumber, 0) FROM Translation"
    " UNION SELECT COALESCE(CountryNumber, 0) FROM Ware"
    " UNION SELECT COALESCE(CountryNumber, 0) FROM ZipCodes)");

// DISTINCT is needed because a country has one translation row per ware, so a country with five
// translated wares in the group would otherwise be listed five times.
const QString kCSVKeysForWareGroup = QStringLiteral(
    "/*TCountryFX.GetCSVKeysForWareGroup*/SELECT DISTINCT C.CountryNumber FROM Countries C"
    " JOIN Translation T ON T.CountryNumber = C.CountryNumber AND T.Type = :Type"
    " JOIN Ware W ON W.WareNumber = T.ObjectNumber AND W.WareGroupNumber = :WareGroupNumber"
    " AND W.AllowFilterOrvantaOnline = 1"
    " WHERE COALESCE(C.MarkAsDeleted, 0) = 0 ORDER BY C.CountryNumber");

const QString kCSVKeysForAnyWare = QStringLiteral(
    "/*TCountryFX.GetCSVKeysForWareGroup*/SELECT DISTINCT C.CountryNumber FROM Countries C"
    " JOIN Translation T ON T.CountryNumber = C.CountryNumber AND T.Type = :Type ORDER BY C.CountryNumber");

// Joins the first column of an open query, so the statement must select the country number first.
// Rows 3, 7 and 12 give "3,7,12"; no rows give an empty text.
QString JoinedNumbers(TBaseQuery& AQuery)
{
    QStringList numbers;
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
        numbers << QString::number(AQuery.FieldValue(0).toInt());
    return numbers.join(QLatin1Char(','));
}

// The active countries with a translation of the type for a row of the table.
QString CSVKeysFor(TDbState* AState, const char* ATable, const char* AKey, int AType)
{
    TBaseQuery q(AState);
    // The table and key names go into the statement as text, since SQL cannot bind identifiers, so
    // callers must pass constants and never input. With "Products" and "ProductNumber" the join
    // reads JOIN Products O ON O.ProductNumber = T.ObjectNumber.
    q.SetCommand(QStringLiteral("/*TCountryFX.GetCSVKeysFor%1*/SELECT DISTINCT C.CountryNumber FROM Countries C"
                                " JOIN Translation T ON T.CountryNumber = C.CountryNumber AND T.Type = :Type"
                                " JOIN %1 O ON O.%2 = T.ObjectNumber"
                                " WHERE COALESCE(C.MarkAsDeleted, 0) = 0 ORDER BY C.CountryNumber")
                     .arg(QLatin1String(ATable), QLatin1String(AKey)));
    // The type keeps the tables apart: ObjectNumber alone could equal the key of a row in some
    // other translated table.
    q.CommandParams().Set(QStringLiteral("Type"), AType);
    q.Open();
    return JoinedNumbers(q);
}

// The first row of a lookup whose criterion ASet puts on a fresh query.
template <class R>
R Lookup(const std::function<void(TCountryFX&)>& ASet, const std::function<R(TCountryFX&)>& AGet, R ANotFound)
{
    // The query lives only for this call, so AGet has to return a value of its own and not a
    // reference into the row. No active condition is added here, so a country marked as deleted is
    // not filtered out by this code.
    TCountryFX q;
    ASet(q);
    q.Open();
    if (q.IsEmpty())
        return ANotFound;
    q.First();
    return AGet(q);
}

// An empty answer can mean either that no country matched or that the column has no text; callers
// cannot tell the two apart.
QString TextOf(const char* AField, const std::function<void(TCountryFX&)>& ASet)
{
    // The result type is spelled out because the compiler cannot deduce it from a lambda passed
    // where a std::function is expected.
    return Lookup<QString>(
        ASet, [&](TCountryFX& q) { return q.GetAsString(QLatin1String(AField)); }, QString());
}

// Uses 0 for "no such country", which IsISO2 relies on.
int NumberOf(const std::function<void(TCountryFX&)>& ASet)
{
    return Lookup<int>(
        ASet, [](TCountryFX& q) { return q.GetAsInteger(fCountryNumber); }, 0);
}

// The first row of a shared list with the text in the column, compared without case.
bool FindInList(TCountryFX& AList, const QString& AField, const QString& AText)
{
    // Success leaves the cursor on the matching row, and the callers read their field from there.
    // When several countries share a text, such as one currency code, the list's sort order
    // decides which of them is found.
    for (AList.First(); !AList.Eof(); AList.Next())
        if (AList.GetAsString(AField).compare(AText, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsDigit(QChar AC)
{
    // Narrower than QChar::isDigit, which also accepts the digits of other scripts.
    return AC >= QLatin1Char('0') && AC <= QLatin1Char('9');
}

TCountryFX& SharedList(const QString& AName, const std::function<void(TCountryFX&)>& ASelect, const QString& AOrder)
{
    // The lambda holds ASelect and AOrder by reference, so it may only be run during this call.
    // The order is set after ASelect and is therefore the last word on sorting.
    return SharedOpenQuery<TCountryFX>(QStringLiteral("TCountryFX.") + AName, [&](TCountryFX& q) {
        ASelect(q);
        q.SetOrderBySQL(AOrder);
    });
}

// The columns are unqualified, so each select used with this order has to deliver both of them.
const QString kSortThenName = QStringLiteral("ORDER BY SortNumber, CountryName");

} // namespace

TCountryFX::TCountryFX(TDbState* AState) : TBaseCountriesFX(AState, kClass) {}

// ---------------------------------------------------------------- selections

void TCountryFX::SelectActive()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectDefaultCountries"), QStringLiteral("SELECT * FROM Countries"));
    // Drops conditions added earlier, so this call must come first and the narrowing ones, such as
    // SelectOnlyWithCurrencyCode, after it.
    WhereSQL().Clear();
    SelectOnlyActive();
}

void TCountryFX::SelectOnlyActive()
{
    WhereSQL().Add(kActive);
}

void TCountryFX::SelectUsed()
{
    // The inner DISTINCT reduces the addresses to one row per country before the join. SortNumber
    // and CountryName are selected because SharedUsed sorts by them, and a SELECT DISTINCT can
    // only be ordered by columns it returns.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectUsedCountries"),
                    QStringLiteral("SELECT DISTINCT Countries.CountryCode, Countries.CountryName,"
                                   " Countries.CountryNumber, Countries.SortNumber FROM Countries"
                                   " JOIN (SELECT DISTINCT CountryNumber FROM ReservationAddress) RA"
                                   " ON RA.CountryNumber = Countries.CountryNumber"));
    SelectOnlyActive();
}

void TCountryFX::SelectAllCountries()
{
    // Adds no active condition, so countries marked as deleted are included.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAllCountries"),
                    QStringLiteral("SELECT CountryName, CountryNumber FROM Countries"));
}

void TCountryFX::SelectDefaultCountries()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectDefaultCountries"),
                    QStringLiteral("SELECT CountryNumber, CountryName FROM Countries"
                                   " WHERE CountryCode IN ('GB', 'D', 'I')"));
    SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY CountryName"));
}

void TCountryFX::SelectWithCSV(const QString& ACountryNumberCSV)
{
    QString numbers = CheckedNumberList(ACountryNumberCSV, kClass, QStringLiteral("SelectWithCSV"), true);
    // IN () is not valid SQL. With -1 in the brackets an empty list gives a working statement that
    // finds no country, as long as no country has that number.
    if (numbers.isEmpty())
        numbers = QStringLiteral("-1");
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithCSV"),
        QStringLiteral("SELECT CountryNumber, CountryName FROM Countries WHERE CountryNumber IN (%1)").arg(numbers));
    SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY CountryName"));
}

void TCountryFX::SelectOnlyWithCurrencyProduct()
{
    // A null counts as 0 here, so countries without a value drop out.
    WhereSQL().Add(QStringLiteral("AND COALESCE(Countries.CurrencyProduct, 0) > 0"));
}

void TCountryFX::SelectOnlyWithCurrencyCode()
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(Countries.CurrencyCode, '') <> ''"));
}

void TCountryFX::SelectWithoutMemberOfEUMoney()
{
    // Here a null counts as not being a member, so such countries stay in.
    WhereSQL().Add(QStringLiteral("AND COALESCE(Countries.MemberOfEUMoney, 0) = 0"));
}

void TCountryFX::SelectOrderBySortNumber()
{
    SetOrderBySQL(QStringLiteral("ORDER BY SortNumber ASC"));
}

void TCountryFX::SelectPayments()
{
    // The IN test returns a country once, however many payment wares it has; a plain join would
    // repeat it per ware.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectPayments"),
                    QStringLiteral("SELECT Countries.* FROM Countries WHERE Countries.CountryNumber IN"
                                   " (SELECT W.CountryNumber FROM Ware W JOIN Waregroups G"
                                   " ON G.WareGroupNumber = W.WareGroupNumber"
                                   " WHERE W.CountryNumber > 0 AND G.Payment = 1)"));
}

void TCountryFX::SelectTemplateRel()
{
    // Counting in a subselect keeps countries without templates in the result, with a count of 0.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectTemplateRel"),
                    QStringLiteral("SELECT Countries.*, (SELECT COUNT(*) FROM Templates T"
                                   " WHERE T.CountryNumber = Countries.CountryNumber) AS TemplateRelCount"
                                   " FROM Countries"));
}

bool TCountryFX::Find(int ACountryPk)
{
    // Moves the cursor of the open query to the row, which is how CountryCode can read its field
    // straight afterwards.
    return Locate(fCountryNumber, {ACountryPk});
}

QString TCountryFX::GetCSVKeys()
{
    // Walks the whole query and leaves it at the end, so a caller that still needs its current row
    // must locate it again.
    QStringList numbers;
    for (First(); !Eof(); Next())
        numbers << QString::number(GetAsInteger(fCountryNumber));
    return numbers.join(QLatin1Char(','));
}

// ---------------------------------------------------------------- lookups

QString TCountryFX::CountryCode(int ACountryNumber)
{
    // Reads the active list, so a country marked as deleted gives an empty code here, while
    // CountryName below asks the table without that condition.
    TCountryFX& list = SharedActive();
    return list.Find(ACountryNumber) ? list.GetAsString(fCountryCode) : QString();
}

QString TCountryFX::HotelCountryCode()
{
    try {
        TLoginSMX* login = GetLoginSMX();
        // With nobody signed in the setting is read for hotel 0.
        const int hotel = login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
        // The setting holds a country number, not a code, hence the extra step through
        // CountryCode.
        const QString code = CountryCode(THotelSetupTX::SettingInt(hsCountryCode, hotel)).toUpper();
        return code.isEmpty() ? QStringLiteral("UK") : code;
    } catch (const std::exception&) {
        // A setting or country list that cannot be read gives the same answer as an empty code, so
        // callers get a usable code and no standard exception.
        return QStringLiteral("UK");
    }
}

QString TCountryFX::PageCountryGroup(const QString& ACountryCode)
{
    // Trimming and upper case come first because the comparisons below are exact: " se" becomes
    // "SE", "gl" falls under "DK", and "GB" matches nothing and gives "*".
    const QString code = ACountryCode.trimmed().toUpper();
    if (code == QLatin1String("DK") || code == QLatin1String("GL"))
        return QStringLiteral("DK");
    if (code == QLatin1String("S") || code == QLatin1String("SE"))
        return QStringLiteral("SE");
    if (code == QLatin1String("NO") || code == QLatin1String("N"))
        return QStringLiteral("NO");
    return QStringLiteral("*");
}

QString TCountryFX::CountryName(int ACountryNumber)
{
    return TextOf("CountryName", [&](TCountryFX& q) { q.Properties().SetCountryNumber(ACountryNumber); });
}

int TCountryFX::CountryNumber(const QString& ACountryCode)
{
    return NumberOf([&](TCountryFX& q) { q.SetAsString(fCountryCode, ACountryCode); });
}

QString TCountryFX::CurrencyCode(int ACountryNumber)
{
    return TextOf("CurrencyCode", [&](TCountryFX& q) { q.Properties().SetCountryNumber(ACountryNumber); });
}

QString TCountryFX::GetCurrencyCodeById(int ACountryNumber)
{
    return CurrencyCode(ACountryNumber);
}

TCurrency TCountryFX::GetCurrencyLatest(int ACountryNumber)
{
    // The 100 stands in only when no country row is found; for a row that exists, the column's own
    // value is returned.
    return Lookup<TCurrency>([&](TCountryFX& q) { q.Properties().SetCountryNumber(ACountryNumber); },
                             [](TCountryFX& q) { return q.GetAsCurrency(fCurrencyProduct); }, TCurrency::FromInt(100));
}

TCurrency TCountryFX::GetCurrencySettlement(int ACountryNumber)
{
    return Lookup<TCurrency>([&](TCountryFX& q) { q.Properties().SetCountryNumber(ACountryNumber); },
                             [](TCountryFX& q) { return q.GetAsCurrency(QStringLiteral("CurrencySettlement")); },
                             TCurrency::FromInt(100));
}

TCurrency TCountryFX::GetCurrencyFromCurrencyCode(const QString& ACurrencyCode)
{
    return Lookup<TCurrency>([&](TCountryFX& q) { q.SetAsString(fCurrencyCode, ACurrencyCode); },
                             [](TCountryFX& q) { return q.GetAsCurrency(fCurrencyProduct); }, TCurrency::FromInt(100));
}

TCurrency TCountryFX::GetEURORate()
{
    // The rate is kept on the row whose country code is EMU. Without that row the answer is a
    // default TCurrency, not the 100 the other rate lookups fall back on.
    TCountryFX& list = Shared();
    return FindInList(list, fCountryCode, QStringLiteral("EMU")) ? list.GetAsCurrency(fCurrencyProduct) : TCurrency();
}

int TCountryFX::GetCountryIDFromCurrencyCode(const QString& ACurrencyCode)
{
    TCountryFX& list = Shared();
    // Not found is -1 here, whereas CountryNumber and its relatives answer 0, so the results need
    // different tests.
    return FindInList(list, fCurrencyCode, ACurrencyCode) ? list.GetAsInteger(fCountryNumber) : -1;
}

QString TCountryFX::GetLanguageCode(int ACountryNumber)
{
    return TextOf("LanguageCode", [&](TCountryFX& q) { q.Properties().SetCountryNumber(ACountryNumber); });
}

namespace {
// Separates two kinds of missing: an existing country with a null language gives "en", an unknown
// country gives an empty text. GetLanguageCode does not make this substitution.
QString LanguageOf(const std::function<void(TCountryFX&)>& ASet)
{
    return Lookup<QString>(
        ASet,
        [](TCountryFX& q) {
            return q.GetIsNull(QStringLiteral("LanguageCode")) ? QStringLiteral("en")
                                                               : q.GetAsString(QStringLiteral("LanguageCode"));
        },
        QString());
}
} // namespace

QString TCountryFX::GetLanguage(int ACountryNumber)
{
    return LanguageOf([&](TCountryFX& q) { q.Properties().SetCountryNumber(ACountryNumber); });
}

QString TCountryFX::GetLanguage(const QString& ACountryCode)
{
    return LanguageOf([&](TCountryFX& q) { q.SetAsString(fCountryCode, ACountryCode); });
}

QString TCountryFX::CountryCodeFromISO3(const QString& AISO3)
{
    return TextOf("CountryCode", [&](TCountryFX& q) { q.SetAsString(QStringLiteral("ISO_3166_A3"), AISO3); });
}

bool TCountryFX::IsISO2(const QString& AISO2)
{
    return NumberOf([&](TCountryFX& q) { q.SetAsString(QStringLiteral("ISO_3166_A2"), AISO2); }) != 0;
}

QString TCountryFX::ISO2FromCountryCode(const QString& ACountryCode)
{
    return TextOf("ISO_3166_A2", [&](TCountryFX& q) { q.SetAsString(fCountryCode, ACountryCode); });
}

QString TCountryFX::ISO2FromCountryName(const QString& ACountryName)
{
    return TextOf("ISO_3166_A2", [&](TCountryFX& q) { q.SetAsString(QStringLiteral("CountryName"), ACountryName); });
}

QString TCountryFX::ISO2FromCountryNumber(int ACountryNumber)
{
    return TextOf("ISO_3166_A2", [&](TCountryFX& q) { q.Properties().SetCountryNumber(ACountryNumber); });
}

QString TCountryFX::ISO3FromCountryNumber(int ACountryNumber)
{
    return TextOf("ISO_3166_A3", [&](TCountryFX& q) { q.Properties().SetCountryNumber(ACountryNumber); });
}

int TCountryFX::CountryNumberFromISO2(const QString& AISO2)
{
    return NumberOf([&](TCountryFX& q) { q.SetAsString(QStringLiteral("ISO_3166_A2"), AISO2); });
}

int TCountryFX::CountryNumberFromISO3(const QString& AISO3)
{
    return NumberOf([&](TCountryFX& q) { q.SetAsString(QStringLiteral("ISO_3166_A3"), AISO3); });
}

int TCountryFX::CountryNumberFromContryName(const QString& ACountryName)
{
    return NumberOf([&](TCountryFX& q) { q.SetAsString(QStringLiteral("CountryName"), ACountryName); });
}

bool TCountryFX::CanBeDeleted(int ACountryNumber)
{
    // True needs a row back, so a number that does not exist in Countries also answers false.
    TBaseQuery q;
    q.SetCommand(kCanBeDeleted);
    q.CommandParams().Set(fCountryNumber, ACountryNumber);
    q.Open();
    return !q.IsEmpty();
}

// ---------------------------------------------------------------- phone numbers

bool TCountryFX::PhoneFormatMatches(const QString& AFormat, const QString& APhone)
{
    // A country without a format must never match, or it would claim numbers meant for countries
    // later in the order.
    if (AFormat.isEmpty())
        return false;
    qsizetype i = 0; // position in the format
    qsizetype a = 0; // position in the number
    // Only the first five characters of the number are compared. The format \+\4\50000 against
    // "+4512345678" matches +, 4 and 5 exactly, lets two zeros take 1 and 2, and stops there with
    // a match.
    while (i < AFormat.size() && a < 5) {
        if (a >= APhone.size())
            return false;
        const QChar f = AFormat.at(i);
        // A 0 demands a digit.
        if (f == QLatin1Char('0')) {
            if (!IsDigit(APhone.at(a)))
                return false;
            ++i;
            ++a;
        } else if (f == QLatin1Char('9')) {
            // A 9 takes a digit if there is one and is otherwise skipped without using up a
            // character. It never gives a digit back: with \+9\5 and "+5" the 9 takes the 5, and
            // the number has run out when \5 is reached.
            if (IsDigit(APhone.at(a)))
                ++a;
            ++i;
        } else if (f == QLatin1Char('\\')) {
            // A backslash makes the next format character literal, compared without case; one at
            // the very end of the format fails the match. The pair takes two places in the format
            // but one in the number.
            if (i + 1 >= AFormat.size() || AFormat.at(i + 1).toLower() != APhone.at(a).toLower())
                return false;
            i += 2;
            ++a;
        } else if (f == QLatin1Char('_')) {
            // An underscore only spaces out the format and uses no character of the number.
            ++i;
        } else {
            // Any other character is a wildcard for one position: an unescaped 4 accepts whatever
            // stands there.
            ++i;
            ++a;
        }
    }
    // If the format ends early, the number has to be used up as well: \+\4\5 fits "+45" but not
    // "+4512", where two characters are left over.
    return a == APhone.size() || a == 5;
}

TCountryData TCountryFX::PhoneToCountry(const QString& APhoneNumber)
{
    TCountryData result;
    // The caller gets the number back as entered; the reduced form below serves only the matching.
    result.PhoneNumber = APhoneNumber;
    if (APhoneNumber.isEmpty())
        return result;
    // Formats are written without separators in mind, so everything but digits and plus signs
    // goes: "0045 12-34" becomes "00451234" and then "+451234". A text with no such characters
    // becomes empty and matches no country.
    QString phone;
    for (QChar c : APhoneNumber)
        if (c == QLatin1Char('+') || IsDigit(c))
            phone += c;
    if (phone.startsWith(QLatin1String("00")))
        phone.replace(0, 2, QLatin1Char('+'));
    TCountryFX q;
    q.SelectActive();
    // The first fitting country wins, so SortNumber ranks countries whose formats overlap;
    // CountryNumber makes the choice repeatable when the sort numbers are equal.
    q.SetOrderBySQL(QStringLiteral("ORDER BY SortNumber, CountryNumber"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        if (!PhoneFormatMatches(q.GetAsString(QStringLiteral("PhoneFormat")), phone))
            continue;
        result.Found = true;
        result.CountryNumber = q.GetAsInteger(fCountryNumber);
        result.CurrencyCode = q.GetAsString(fCurrencyCode);
        result.CurrencyName = q.GetAsString(QStringLiteral("CurrencyName"));
        result.CountryCode = q.GetAsString(fCountryCode);
        result.CountryName = q.GetAsString(QStringLiteral("CountryName"));
        break;
    }
    return result;
}

// ---------------------------------------------------------------- countries with translations

QString TCountryFX::GetCSVKeysForWare(TDbState* AState, int ATranslationType, int AWareGroupNumber)
{
    TBaseQuery q(AState);
    // A group number of 0 or less means wares of any group.
    q.SetCommand(AWareGroupNumber > 0 ? kCSVKeysForWareGroup : kCSVKeysForAnyWare);
    q.CommandParams().Set(QStringLiteral("Type"), ATranslationType);
    // Bound only for the statement that contains this parameter.
    if (AWareGroupNumber > 0)
        q.CommandParams().Set(QStringLiteral("WareGroupNumber"), AWareGroupNumber);
    q.Open();
    return JoinedNumbers(q);
}

QString TCountryFX::GetCSVKeysForProducts(TDbState* AS)
{
    // Here and in the methods below, the last argument is the Translation.Type stored for that
    // table and the one before it the column that ObjectNumber refers to. The three belong
    // together: a wrong type would join the translations of other objects by accidental equality
    // of their numbers.
    return CSVKeysFor(AS, "Products", "ProductNumber", 2);
}
QString TCountryFX::GetCSVKeysForRoomSubTypes(TDbState* AS)
{
    return CSVKeysFor(AS, "RoomSubTypes", "RoomSubTypeNumber", 3);
}
QString TCountryFX::GetCSVKeysForHalls(TDbState* AS)
{
    return CSVKeysFor(AS, "ConferenceRooms", "ConferenceRoomNumber", 4);
}
QString TCountryFX::GetCSVKeysForTableSetups(TDbState* AS)
{
    return CSVKeysFor(AS, "ConferenceroomTables", "ConferenceRoomTableNumber", 5);
}
QString TCountryFX::GetCSVKeysForHallTypes(TDbState* AS)
{
    return CSVKeysFor(AS, "ConferenceRoomTypes", "ConferenceRoomTypeNumber", 6);
}
QString TCountryFX::GetCSVKeysForProductGroup(TDbState* AS)
{
    return CSVKeysFor(AS, "ProductGroup", "ProductGroupID", 9);
}
QString TCountryFX::GetCSVKeysForRoomTypes(TDbState* AS)
{
    return CSVKeysFor(AS, "RoomTypes", "RoomTypeNumber", 10);
}
QString TCountryFX::GetCSVKeysForColors(TDbState* AS)
{
    return CSVKeysFor(AS, "ColorHotelXTAB", "ColorHotelXTABID", 12);
}
QString TCountryFX::GetCSVKeysForGDPR(TDbState* AS)
{
    return CSVKeysFor(AS, "GDPRApprove", "Id", 13);
}
QString TCountryFX::GetCSVKeysForImageSelector(TDbState* AS)
{
    return CSVKeysFor(AS, "OnlineImageURL", "ID", 14);
}
QString TCountryFX::GetCSVKeysForWareGroups(TDbState* AS)
{
    return CSVKeysFor(AS, "Waregroups", "WareGroupNumber", 15);
}
QString TCountryFX::GetCSVKeysForReceiptLayoutWaregroup(TDbState* AS)
{
    return CSVKeysFor(AS, "WareGroupBillSortTypesXTab", "ItemId", 17);
}
QString TCountryFX::GetCSVKeysForFacilityGroup(TDbState* AS)
{
    return CSVKeysFor(AS, "FacilityGroup", "Id", 18);
}
QString TCountryFX::GetCSVKeysForFacilityItem(TDbState* AS)
{
    return CSVKeysFor(AS, "FacilityItem", "Id", 19);
}

// ---------------------------------------------------------------- shared lists

TCountryFX& TCountryFX::Shared()
{
    // No condition is added, so countries marked as deleted are included; the currency lookups
    // above search this list.
    return SharedList(
        QStringLiteral("Shared"), [](TCountryFX&) {}, kSortThenName);
}

TCountryFX& TCountryFX::SharedActive()
{
    // The source for CountryCode, whose results follow this list's active condition.
    return SharedList(
        QStringLiteral("SharedActive"), [](TCountryFX& q) { q.SelectActive(); }, kSortThenName);
}

TCountryFX& TCountryFX::SharedUsed()
{
    return SharedList(
        QStringLiteral("SharedUsed"), [](TCountryFX& q) { q.SelectUsed(); }, kSortThenName);
}

TCountryFX& TCountryFX::SharedByCode()
{
    // Like Shared without a condition, but ordered by code. It goes under its own name because the
    // order is part of what the list is.
    return SharedList(
        QStringLiteral("SharedByCode"), [](TCountryFX&) {}, QStringLiteral("ORDER BY CountryCode"));
}

} // namespace vendrix
