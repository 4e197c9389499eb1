// The search dialog's rules that need no database: typing empties the other
// criteria, the search string and customer kind the fields make, the start focus,
// when the search button is enabled, the bonus card of a swiped card and the
// status a new reservation starts with.

#include "core/CodeTexts.h"
#include "customers/lookup/CustomerSearchXX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(CustomerSearchDialogTyping, EmptiesTheOtherCriteriaButKeepsTheGuestName)
{
    struct Case {
        const char* Name;
        // Typed in this order; the order matters because each entry may empty what came before it.
        std::vector<std::pair<TSearchField, const char*>> Typed;
        std::vector<TSearchField> Filled;
    };
    // The two guest names tolerate each other but no other field. In the last row "x" as agent
    // name has already emptied the mail, and clearing the agent name then leaves every field
    // empty; the mail does not come back.
    const Case cases[] = {
        {"company after a last name empties both names",
         {{sfGuestLastName, "Hansen"}, {sfGuestFirstName, "Anna"}, {sfCompanyName, "Nordic"}},
         {sfCompanyName}},
        {"a first name keeps the last name",
         {{sfGuestLastName, "Hansen"}, {sfGuestFirstName, "Anna"}},
         {sfGuestLastName, sfGuestFirstName}},
        {"a customer number empties a phone", {{sfPhoneNumber, "1234"}, {sfCustomerNo, "20"}}, {sfCustomerNo}},
        {"a phone empties a first name", {{sfGuestFirstName, "Anna"}, {sfPhoneNumber, "1234"}}, {sfPhoneNumber}},
        {"emptying a field empties nothing else", {{sfEmail, "a@b"}, {sfAgentName, "x"}, {sfAgentName, ""}}, {}},
    };
    for (const Case& c : cases) {
        TCustomerSearchXX search;
        for (const auto& [field, text] : c.Typed)
            search.SetText(field, QString::fromUtf8(text));
        // All fields are walked, not just those typed, so a field that was filled or left filled
        // by mistake is caught too.
        for (int i = 0; i < kSearchFieldCount; ++i) {
            const auto field = static_cast<TSearchField>(i);
            const bool filled = std::find(c.Filled.begin(), c.Filled.end(), field) != c.Filled.end();
            EXPECT_EQ(!search.Text(field).isEmpty(), filled) << c.Name << ", field " << i;
        }
    }
}

TEST(CustomerSearchDialogCriteria, TagsEveryValueAndTakesTheFirstNameFieldAsLastName)
{
    TCustomerSearchXX search;
    search.SetText(sfGuestLastName, QStringLiteral(" Hansen "));
    search.SetText(sfGuestFirstName, QStringLiteral("Anna"));
    // The whole string is compared, so the order of the tags, their mixed case and the line break
    // after each are fixed. Tags without a value are still written, empty, and " Hansen " loses
    // its blanks.
    EXPECT_EQ(search.BuildCriteria(),
              QStringLiteral("<LASTNAME>Hansen</LASTNAME>\n<FIRSTNAME>Anna</FIRSTNAME>\n"
                             "<PHONENUMBER></PHONENUMBER>\n<CELLPHONENUMBER></CELLPHONENUMBER>\n"
                             "<MailAddress></MailAddress>\n<MemberCardNumber></MemberCardNumber>\n"
                             "<COMPANYNUMBER></COMPANYNUMBER>\n<IATANumber></IATANumber>\n"
                             "<EAN></EAN>\n<CardString></CardString>\n"
                             "<CustomerNumber></CustomerNumber>\n"
                             "<OwnerRoomNumber></OwnerRoomNumber>\n"));
    TCustomerSearchXX number;
    number.SetText(sfCustomerNo, QStringLiteral("20"));
    // The last name is the exception: without one its tag is left out altogether, not written
    // empty.
    EXPECT_FALSE(number.BuildCriteria().contains(QStringLiteral("<LASTNAME>")));
    EXPECT_TRUE(number.BuildCriteria().contains(QStringLiteral("<CustomerNumber>20</CustomerNumber>")));
}

TEST(CustomerSearchDialogCriteria, NamesTheKindOfTheFieldTyped)
{
    // Only the name fields tell a kind. Numbers, phone and the two general fields fit customers of
    // several kinds and give ctNotDefined, which leaves the search open to them.
    const std::pair<TSearchField, TChosenType> cases[] = {
        {sfCompanyName, ctCompany},
        {sfContactPerson, ctContactPerson},
        {sfAgencyName, ctAgency},
        {sfAgentName, ctAgent},
        {sfCompanyCorpName, ctCompanyCorp},
        {sfGuestLastName, ctGuest},
        {sfGuestFirstName, ctGuest},
        {sfAll, ctNotDefined},
        {sfMisc, ctNotDefined},
        {sfCustomerNo, ctNotDefined},
        {sfPhoneNumber, ctNotDefined},
    };
    for (const auto& [field, kind] : cases) {
        TCustomerSearchXX search;
        // The same text goes into each field, so the kind can only come from the field and not
        // from what was typed.
        search.SetText(field, QStringLiteral("7"));
        EXPECT_EQ(search.CriteriaCustomerType(), kind) << "field " << int(field);
    }
}

TEST(CustomerSearchDialogCriteria, StartsOnTheFieldOfTheSettingsTag)
{
    // The fields visible in the dialog; a start field has to be among them.
    const std::vector<TSearchField> shown{sfCompanyName, sfContactPerson, sfCard, sfGuestLastName,
                                          sfPhoneNumber, sfCustomerNo,    sfEmail};
    // The tag is not a position in the list: tag 4 gives the last name, although index 4 of the
    // list holds the phone number.
    EXPECT_EQ(TCustomerSearchXX::StartFocus(4, shown), sfGuestLastName);
    EXPECT_EQ(TCustomerSearchXX::StartFocus(8, shown), sfPhoneNumber);
    // The digit-only fields and hidden ones are never the start; the company is.
    EXPECT_EQ(TCustomerSearchXX::StartFocus(3, shown), sfCompanyName);
    EXPECT_EQ(TCustomerSearchXX::StartFocus(9, shown), sfCompanyName);
    EXPECT_EQ(TCustomerSearchXX::StartFocus(7, shown), sfCompanyName);
}

TEST(CustomerSearchDialogButtons, EnablesTheSearchByMode)
{
    // The four searches are declared before the table because its rows refer to them.
    TCustomerSearchXX none;
    TCustomerSearchXX mail;
    mail.SetText(sfEmail, QStringLiteral("a@b.dk"));
    TCustomerSearchXX name;
    name.SetText(sfGuestLastName, QStringLiteral("Hansen"));
    TCustomerSearchXX blank;
    blank.SetText(sfGuestLastName, QStringLiteral("   "));
    struct Case {
        const char* Name;
        // A reference, so the search must live as long as the table does.
        const TCustomerSearchXX& Search;
        TCustomerSearchMode Mode;
        bool Directory;
        bool Hostel;
        bool Enabled;
    };
    // Each mode has its own rule. The own register needs something typed and ignores both flags.
    // The directory needs its flag and a criterion it knows, which a mail is not. Loyalty is
    // enabled even with nothing typed. The hostel mode needs its own flag, whatever the directory
    // flag says.
    const Case cases[] = {
        {"own register, nothing typed", none, csmOrvanta, true, true, false},
        {"own register, blanks only", blank, csmOrvanta, true, true, false},
        {"own register, a mail", mail, csmOrvanta, false, false, true},
        {"directory, a mail is no directory criterion", mail, csmEniro, true, true, false},
        {"directory, a name", name, csmEniro, true, false, true},
        {"directory not enabled", name, csmEniro, false, false, false},
        {"loyalty, nothing typed", none, csmBWR, false, false, true},
        {"hostel, a mail", mail, csmRidIzavud, false, true, true},
        {"hostel, not a hostel hotel", mail, csmRidIzavud, true, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Search.SearchEnabled(c.Mode, c.Directory, c.Hostel), c.Enabled) << c.Name;
}

TEST(CustomerSearchDialogSwipe, TakesTheElevenCharactersBeforeTheLast)
{
    // The last character is dropped first, then up to eleven are taken from the end of the rest.
    // "123456789012" loses its 2 and gives all eleven left, "12345" gives only four, and a single
    // character or an empty code gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"ABCDEFGH12345678901Z", "12345678901"}, // 20 characters: 9 to 19
        {"123456789012", "12345678901"},
        {"12345", "1234"}, // a short code gives what it has
        {"7", ""},
        {"", ""},
    };
    for (const auto& [code, bonus] : cases)
        EXPECT_EQ(TCustomerSearchXX::SwipedBonusCard(QString::fromLatin1(code)), QString::fromLatin1(bonus)) << code;
}

TEST(CustomerSearchDialogStatus, MapsTheStatusOrTheHotelDefault)
{
    struct Case {
        int Status;
        int HotelDefault;
        TReservationStatus Expected;
    };
    // The hotel default counts only when the status is -1. With status 0 and default 1 the answer
    // is rsConfirmed, although 1 as a status gives rsProvisional. A default is mapped like a
    // status, so 4 gives rsTentative, and values outside the mapping, such as 5, 7 or 9, end as
    // rsConfirmed.
    const Case cases[] = {
        {0, 1, rsConfirmed},   {5, 1, rsConfirmed}, {9, 1, rsConfirmed},  {1, 0, rsProvisional}, {2, 0, rsGuaranteed},
        {3, 0, rsWaitinglist}, {4, 0, rsTentative}, {-1, 4, rsTentative}, {-1, 0, rsConfirmed},  {-1, 7, rsConfirmed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCustomerSearchXX::InitialStatus(c.Status, c.HotelDefault), int(c.Expected))
            << c.Status << "/" << c.HotelDefault;
}

} // namespace

} // namespace vendrix
