/*
 * Runs a customer search and keeps its hits as plain rows for a grid. UpdateSearch turns the
 * search text and search type into criteria on one reused query, opens it, copies the records into
 * FRows and closes it again. For an "all" search the text carries tagged values, which Read
 * extracts while it also builds the list of criteria to show. Choose takes an index into the
 * sorted rows and stores the selection, which OwnerHouseNumberSelected later uses to find the
 * room. A separate function turns a mail or home page cell into a link that may be opened.
 */
#include "customers/lookup/CustomerSearchResultXX.h"

#include "core/StringFormat.h"
#include "core/StringTokens.h"
#include "core/TextCipher.h"
#include "customers/CustomerFXComponents.h"
#include "customers/lookup/CustomerSearchXX.h"
#include "recent/RecentlyUsedObjectTX.h"
#include "rooms/RoomFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

// Returns an empty URL for a cell that gives no usable link, so the caller has to test the result
// before opening it.
QUrl CustomerSearchLink(bool AMail, const QString& ACell)
{
    const QString prefix = AMail ? QStringLiteral("mailto:") : QStringLiteral("http://");
    QString address = ACell.trimmed();
    // A home page stored with "https://" opens as it is.
    if (!AMail && address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        const QUrl secure(address, QUrl::StrictMode);
        return secure.isValid() && !secure.host().isEmpty() && !address.contains(QLatin1Char(' ')) ? secure : QUrl();
    }
    // A prefix typed in the cell is taken off before the "://" test, which would otherwise refuse
    // it, and is put back below. Text with and without the prefix thus gives the same link.
    if (address.startsWith(prefix, Qt::CaseInsensitive))
        address = address.mid(prefix.size()).trimmed();
    // Another kind of address ("file://", "https://") is not this cell's.
    if (address.isEmpty() || address.contains(QLatin1Char(' ')) || address.contains(QLatin1String("://")))
        return {};
    // The scheme is compared again after parsing, so the result is known to be the kind asked for;
    // a home page needs a host as well.
    const QUrl url(prefix + address, QUrl::StrictMode);
    // Only these two kinds ever leave the grid: never a file or a program.
    if (!url.isValid() || url.scheme() != prefix.left(prefix.indexOf(QLatin1Char(':')))
        || (!AMail && url.host().isEmpty()))
        return {};
    return url;
}

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCustomerSearchResultXX", AText);
}

int LoginHotelCustomerNumber()
{
    TLoginSMX* login = GetLoginSMX();
    // 0 stands for no signed-in user and is passed on as such to the settings look-ups.
    return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

QString Cut(const QString& AText, int ASize)
{
    return AText.left(ASize);
}

} // namespace

TCustomerSearchResultXX::TCustomerSearchResultXX(const TCustomerSearchXX* AOwner)
    : FOwner(AOwner), FQuery(std::make_unique<CustomerFXComponents::TCustomerFX>())
{
    FQuery->SetIncludeNotes(false);
    FQuery->SetIncludeSalesman(false);
    // With more than one hotel in the list the rows also carry the hotel's name; FillRows reads
    // that column under the same flag.
    FIsRozude = THotelList::Hotels().size() > 1;
    FQuery->SetIsKolvane(FIsRozude);
}

TCustomerSearchResultXX::~TCustomerSearchResultXX() = default;

void TCustomerSearchResultXX::SetSearchString(const QString& AValue)
{
    // Held in upper case, so the criteria taken from it are upper case too; UpdateSearch restores
    // a readable form of the names.
    FSearchString = AValue.toUpper();
}

// The type number is the index into the table, so a new kind needs its text at that position and a
// wider range check. The texts are returned untranslated, and a caller translates them in the
// context named in the table.
QString TCustomerSearchResultXX::CustomerTypeText(int ACustomerTypeNumber)
{
    // Translated where the grid shows them.
    static const char* const kTexts[] = {"",
                                         QT_TRANSLATE_NOOP("vendrix::TBaseCustomerSearchResultForm", "Guest"),
                                         QT_TRANSLATE_NOOP("vendrix::TBaseCustomerSearchResultForm", "Company"),
                                         QT_TRANSLATE_NOOP("vendrix::TBaseCustomerSearchResultForm", "Agency"),
                                         QT_TRANSLATE_NOOP("vendrix::TBaseCustomerSearchResultForm", "Company Corp."),
                                         QT_TRANSLATE_NOOP("vendrix::TBaseCustomerSearchResultForm", "Agency Corp."),
                                         QT_TRANSLATE_NOOP("vendrix::TBaseCustomerSearchResultForm", "Agent"),
                                         QT_TRANSLATE_NOOP("vendrix::TBaseCustomerSearchResultForm", "Sales Channel"),
                                         QT_TRANSLATE_NOOP("vendrix::TBaseCustomerSearchResultForm", "Contact Person")};
    if (ACustomerTypeNumber < 1 || ACustomerTypeNumber > 8)
        return QString();
    return QLatin1String(kTexts[ACustomerTypeNumber]);
}

QString TCustomerSearchResultXX::HitLabel() const
{
    const int count = static_cast<int>(FRows.size());
    // One hit takes the singular; 0 takes the plural like any other count.
    return QString::number(count) + (count == 1 ? Tr(" hit") : Tr(" hits"));
}

// Has two effects: it returns the tag's value from the search text and appends an entry to the
// criteria list. With the value "HANSEN" the tag "LASTNAME" gives a ticked "LASTNAME LIKE
// 'HANSEN*'"; without a value the entry is the bare name, unticked. The order of the calls is
// therefore the order of the list.
QString TCustomerSearchResultXX::Read(const char* ATag)
{
    const QString tag = QLatin1String(ATag);
    const QString value = TString::ExtractData(tag, FSearchString, true);
    QString name = tag;
    // Makes a label-like tag presentable: a closing colon becomes a space and "&" is dropped.
    if (name.endsWith(QLatin1Char(':')))
        name[name.size() - 1] = QLatin1Char(' ');
    name.remove(QLatin1Char('&'));
    TSearchCriterionItem item;
    item.Text = name;
    if (!value.isEmpty()) {
        item.Text = name + QStringLiteral(" LIKE '") + value + QStringLiteral("*'");
        item.Checked = true;
    }
    FCriteriaItems.push_back(item);
    return value;
}

void TCustomerSearchResultXX::ApplyAll(CustomerFXComponents::TCustomerFX& AQuery)
{
    // Only a search dialog's fields say what an "all" search looks for.
    if (!FOwner)
        return;
    AQuery.SetLastName(QString());
    AQuery.SetFirstName(QString());
    AQuery.SetPhoneNumber(QString());
    AQuery.SetCustomerNumber(0);
    AQuery.SetCompanyNumber(QString());
    AQuery.SetIATANumber(QString());
    AQuery.SetMemberCardNumber(QString());
    AQuery.SetMailAddress(QString());
    AQuery.SetCellPhoneNumber(QString());
    struct TNameField {
        TSearchField Field;
        TChosenType Type;
    };
    // The order is the priority: the first field with text decides the customer kind. A company
    // name is thus taken before a contact person's, and a guest's last name comes last.
    static const TNameField kNames[] = {{sfCompanyName, ctCompany},
                                        {sfContactPerson, ctContactPerson},
                                        {sfAgencyName, ctAgency},
                                        {sfAgentName, ctAgent},
                                        {sfAll, ctNotDefined},
                                        {sfMisc, ctNotDefined},
                                        {sfCompanyCorpName, ctCompanyCorp},
                                        {sfGuestLastName, ctGuest}};
    for (const TNameField& name : kNames) {
        // When all these fields are blank, the kind stays the one ApplyCriteria set and no last
        // name is read.
        if (FOwner->Text(name.Field).trimmed().isEmpty())
            continue;
        AQuery.SetCustomerTypeNumber(name.Type);
        AQuery.SetLastName(Read("LASTNAME"));
        // The misc field finds persons, companies and agencies only.
        FKinds = name.Field == sfMisc ? TChosenTypeSet{ctGuest, ctCompany, ctContactPerson, ctAgency, ctAgent}
                                      : TChosenTypeSet{};
        // Stops at the first match, so LASTNAME is read and listed once.
        break;
    }
    AQuery.SetFirstName(Read("FIRSTNAME"));
    AQuery.SetPhoneNumber(Read("PHONENUMBER"));
    AQuery.SetCellPhoneNumber(Read("CELLPHONENUMBER"));
    AQuery.SetMailAddress(Read("MailAddress"));
    bool number = false;
    const int customer = Read("CustomerNumber").toInt(&number);
    // Text that is no number gives 0, the same value the field was reset to above.
    AQuery.SetCustomerNumber(number ? customer : 0);
    AQuery.SetMemberCardNumber(Read("MemberCardNumber"));
    AQuery.SetCompanyNumber(Read("COMPANYNUMBER"));
    AQuery.SetIATANumber(Read("IATANumber"));
    AQuery.SetEAN(Read("EAN"));
    AQuery.SetCardString(Read("CardString"));
    AQuery.SetRoomNumber(Read("OwnerRoomNumber"));
}

// Translates the search text into query criteria according to SearchTypeCustomer. The name and
// number cases first empty the criteria that a different case would fill, then set their own.
void TCustomerSearchResultXX::ApplyCriteria(CustomerFXComponents::TCustomerFX& AQuery)
{
    QString text = FSearchString;
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    // Normalises the number, so " 0042 " becomes "42"; text that is no number becomes "0", and
    // UpdateSearch then stops before the query is opened.
    if (SearchTypeCustomer == stCustomerNumberAndType)
        text = QString::number(isNumber ? number : 0);
    // Resets the number criteria together; a case has to call this before it sets its own number,
    // or that would be wiped again.
    const auto clearNumbers = [&AQuery] {
        AQuery.SetPhoneNumber(QString());
        AQuery.SetMemberCardNumber(QString());
        AQuery.SetCustomerNumber(0);
        AQuery.SetCompanyNumber(QString());
        AQuery.SetIATANumber(QString());
    };
    // Set before the switch, because ApplyAll may replace it with the kind of the field that was
    // filled.
    AQuery.SetCustomerTypeNumber(SearchType);
    switch (SearchTypeCustomer) {
    case stNameAndType:
    case stLastNameAndType:
    case stFirstNameAndType: {
        // A "#" separates last name from first name in all three name searches: "HANSEN#OLE" looks
        // for last name HANSEN and first name OLE. Without it the whole text goes into one of the
        // two names.
        const int hash = text.indexOf(QLatin1Char('#'));
        if (hash >= 0) {
            AQuery.SetLastName(text.left(hash));
            AQuery.SetFirstName(text.mid(hash + 1, 100));
        } else if (SearchTypeCustomer == stFirstNameAndType) {
            AQuery.SetLastName(QString());
            AQuery.SetFirstName(text);
        } else {
            AQuery.SetLastName(text);
            AQuery.SetFirstName(QString());
        }
        clearNumbers();
        break;
    }
    case stPhoneNumberAndType:
        AQuery.SetLastName(QString());
        clearNumbers();
        AQuery.SetPhoneNumber(text);
        break;
    case stCustomerNumberAndType:
        AQuery.SetLastName(QString());
        clearNumbers();
        AQuery.SetCustomerNumber(text.toInt());
        // The search text is replaced by the formatted number. UpdateSearch converts it to an
        // integer again afterwards, so the format must stay readable by toInt.
        if (isNumber)
            FSearchString = TString::FormatReferenceNumber(text.toInt());
        break;
    case stIATANumberAndType:
        AQuery.SetLastName(QString());
        clearNumbers();
        // A guest's IATA number is a member card; any kind searches both.
        if (SearchType == ctNotDefined || SearchType == ctGuest) {
            AQuery.SetMemberCardNumber(text);
            // For a guest search the IATA criterion stays empty; with both set for any kind, the
            // text is handed over in both roles.
            AQuery.SetIATANumber(SearchType == ctNotDefined ? text : QString());
        } else {
            AQuery.SetIATANumber(text);
        }
        break;
    case stCompanyNumberAndType:
        AQuery.SetLastName(QString());
        clearNumbers();
        AQuery.SetCompanyNumber(text);
        break;
    case stMailAddress:
        AQuery.SetMailAddress(text);
        break;
    case stAll:
    case stCustomerLinks:
        ApplyAll(AQuery);
        break;
    }
}

// The order matters: the old criteria go first, then the search mode, then the criteria from the
// text, and only then is the query opened. Returns whether at least one row was kept after
// filtering.
bool TCustomerSearchResultXX::UpdateSearch()
{
    CustomerFXComponents::TCustomerFX& query = *FQuery;
    query.Close();
    query.ClearCriteria();
    query.SetExcludeSalesChannels(SearchMode != stCustomerLinks);
    // Read and ApplyAll add to these, so they start empty for each search.
    FCriteriaItems.clear();
    FKinds = {};
    if (SearchMode == stCustomerLinks) {
        query.SetCustomerSearchType(csLinks);
        query.SetBaseLink(SelectedCustomerNumber);
    } else {
        query.SetCustomerSearchType(csCustomer);
    }
    // Comes after the mode was set and so overrides it: a contact person search uses its own
    // search type in either mode.
    if (SearchType == ctContactPerson)
        query.SetCustomerSearchType(csContactPerson);
    query.SetIncludeLinkColumn(FIncludeLink);
    ApplyCriteria(query);
    // A customer number that is no number names nobody (the query would take it
    // as no criterion and list the whole register).
    bool isNumber = false;
    (void)FSearchString.trimmed().toInt(&isNumber);
    if (SearchTypeCustomer == stCustomerNumberAndType && !isNumber) {
        // Removes the hits of the former search, which would otherwise still be there to choose
        // from.
        FRows.clear();
        return false;
    }

    // Read back from the query, as a "#" or a tag may have split the text; "HANSEN" becomes
    // "Hansen".
    FSearchFirstName = TString::UpcaseFirstChar(query.SearchFirstName().toLower());
    FSearchLastName = TString::UpcaseFirstChar(query.SearchLastName().toLower());
    FSearchPhone = query.SearchPhoneNumber();
    FSearchCellPhone = query.SearchCellPhoneNumber();

    query.Open();
    FillRows(query);
    // The rows are copies, so the grid and Choose work without an open query.
    query.Close();
    return !FRows.empty();
}

void TCustomerSearchResultXX::FillRows(CustomerFXComponents::TCustomerFX& AQuery)
{
    FRows.clear();
    // Read once before the loop, as the setting holds for the whole result. When it is on, the
    // card column is passed through as stored; when off, a card number is stored encrypted and
    // gets decrypted for display.
    const bool keepCard = THotelSetupTX::SettingBool(hsMapMemberCardToAltResNo, LoginHotelCustomerNumber());
    const QString key = TCipherKeys::Installed().Current;
    const auto text = [&AQuery](const char* AName) { return AQuery.FieldByName(QLatin1String(AName)).toString(); };
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
        TCustomerSearchRow row;
        row.CustomerTypeNumber = AQuery.FieldByName(QStringLiteral("CustomerTypeNumber")).toInt();
        // An empty set lets every kind through; a search in the misc field fills it, and rows of
        // other kinds are dropped here, so they do not count as hits.
        if (!FKinds.IsEmpty() && !FKinds.Contains(static_cast<TChosenType>(row.CustomerTypeNumber)))
            continue;
        row.Title = Cut(text("TITLE"), 40);
        row.FirstName = Cut(text("FIRSTNAME"), 40);
        row.LastName = Cut(text("LASTNAME"), 40);
        row.FullName = Cut(text("FullName"), 100);
        row.Address = Cut(text("ADDRESS1"), 20);
        row.ZipCode = Cut(text("ZipCodeOverwrite"), 20);
        row.City = Cut(text("CityOverWrite"), 20);
        row.Phone = Cut(text("PHONENUMBER"), 20);
        row.Mobile = Cut(text("CELLPHONENUMBER"), 20);
        const QString card = text("MemberCardNumber");
        // Decrypted first and cut afterwards, because a shortened cipher text could not be
        // decrypted properly. An empty card number skips the decryption.
        row.MemberCardNumber = Cut(keepCard || card.isEmpty() ? card : DecryptText(card, key), 20);
        row.CompanyNumber = Cut(text("COMPANYNUMBER"), 20);
        row.IATANumber = Cut(text("IATANumber"), 20);
        row.EAN = Cut(text("EAN"), 30);
        row.CustomerNumber = TString::FormatReferenceNumber(
            AQuery.FieldByName(QStringLiteral("CustomerNumber")).toInt());
        row.CustomerType = CustomerTypeText(row.CustomerTypeNumber);
        row.Country = Cut(text("CountryCode"), 6);
        row.MailAddress = Cut(text("MailAddress"), 100);
        row.WWWAddress = Cut(text("WWWADDRESS"), 50);
        // The column is read under the same flag that UpdateSearch passes to the query. A link of
        // 0 becomes an empty text, which Choose takes as "not linked".
        if (FIncludeLink) {
            const int link = AQuery.FieldByName(QStringLiteral("CustomerNumber_CLs")).toInt();
            row.CustomerLinkNumber = link > 0 ? QString::number(link) : QString();
        }
        row.OwnerRoomNumber = AQuery.FieldByName(QStringLiteral("OwnerRoomNumber")).toInt();
        if (FIsRozude)
            row.HotelName = Cut(text("HotelName"), 50);
        FRows.push_back(row);
    }
    // Orders by last name, then first name, ignoring case, so "hansen" and "HANSEN" stand
    // together. Rows equal in both keep the order the query gave them.
    std::stable_sort(FRows.begin(), FRows.end(), [](const TCustomerSearchRow& ALeft, const TCustomerSearchRow& ARight) {
        const int last = ALeft.LastName.compare(ARight.LastName, Qt::CaseInsensitive);
        return last != 0 ? last < 0 : ALeft.FirstName.compare(ARight.FirstName, Qt::CaseInsensitive) < 0;
    });
}

// ARow counts in the sorted FRows, so it is valid until the next UpdateSearch. A false result with
// an empty ARefusal means no such row; with a text it means the choice was refused, and the former
// selection stays in both cases.
bool TCustomerSearchResultXX::Choose(int ARow, QString& ARefusal)
{
    ARefusal.clear();
    if (ARow < 0 || ARow >= static_cast<int>(FRows.size()))
        return false;
    const TCustomerSearchRow& row = FRows[static_cast<size_t>(ARow)];
    // A refusal needs all three: several links are not allowed, the search included the link
    // column, and this row has a link.
    if (!THotelSetupTX::SettingBool(hsAllowMultipleLinks, LoginHotelCustomerNumber()) && FIncludeLink
        && !row.CustomerLinkNumber.isEmpty()) {
        ARefusal = Tr("This Contact Person is already linked to Customer no. %1").arg(row.CustomerLinkNumber);
        return false;
    }
    // Converts the formatted number back, so the reference format has to remain a plain integer to
    // toInt.
    SelectedCustomerNumber = row.CustomerNumber.toInt();
    SelectedCustomerType = static_cast<TChosenType>(row.CustomerTypeNumber);
    SelectedCustomerName = row.FullName;
    FOwnerRoom = row.OwnerRoomNumber;
    // Recorded after the choice, in a unit of its own; a chosen row only.
    TLoginSMX* login = GetLoginSMX();
    if (login && login->SignedIn())
        TRecentlyUsedObjectTX::Add(recentCustomers, login->UserIDNumber(), THotelSetupTX::SystemDateTimeGet(),
                                   row.FullName, SelectedCustomerNumber, QString::number(row.CustomerTypeNumber), 0);
    return true;
}

// Translates the selected customer's room from its internal number to the room number users know,
// within the signed-in hotel.
int TCustomerSearchResultXX::OwnerHouseNumberSelected() const
{
    // The grid shows no room as 0; the caller is told "none" as -1.
    if (FOwnerRoom <= 0)
        return -1;
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login && login->SignedIn() ? login->HotelNumber() : 0;
    TRoomFX& rooms = TRoomFX::Shared();
    // This walks the shared room list and leaves it on the room found or at its end, so a caller
    // must not count on its former position.
    for (rooms.First(); !rooms.Eof(); rooms.Next())
        if (rooms.FieldByName(QStringLiteral("Number")).toInt() == FOwnerRoom
            && rooms.FieldByName(QStringLiteral("HotelNumber")).toInt() == hotel)
            return rooms.FieldByName(QStringLiteral("RoomNumber")).toInt();
    // The room is not in the signed-in hotel's list, which is reported like having no room.
    return -1;
}

} // namespace vendrix
