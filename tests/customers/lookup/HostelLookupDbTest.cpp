// The hostel-member search: the members the channel finds become rows, a failure
// is told the user unless the service found no data, and a search that finds
// nobody asks the licensed telephone directories (started here) when allowed. The
// result window's pre-fill of the customer card from a row or the search's words.

#include "support/MiniHttpServer.h"
#include "support/RecordingPrompter.h"
#include "CustomerDbFixture.h"
#include "core/Dialog.h"
#include "customers/lookup/HostelSearch.h"
#include "customers/services/ChannelProfiles.h"

#include <QUrl>

namespace vendrix {

namespace {

// The channel service as the channel link would answer: a fixed answer.
class TAnsweringChannel : public TNoCardChannelProfiles {
public:
    // The tests set these between calls. Found is handed over whatever Ok says, so a case that
    // should fail without members has to empty it.
    bool Ok = true;
    int Code = 0;
    QString Text;
    QList<TProfileInfo> Found;
    bool Raise = false;
    bool Lookup(const TProfileQuery&, QList<TProfileInfo>& AProfiles, int& AErrorCode, QString& AErrorText) override
    {
        // Thrown before the outputs are written, so the caller is left with its own values and the
        // exception.
        if (Raise)
            throw std::runtime_error("the line to the channel broke");
        AProfiles = Found;
        AErrorCode = Code;
        AErrorText = Text;
        return Ok;
    }
};

// Only name, country and number vary. Names are read as UTF-8 because one of them holds an æ. The
// country name becomes the row's nationality, the external customer number its hostel id and the
// site id its hostel site.
TProfileInfo Member(const char* AFirst, const char* ALast, const char* ACountry, const char* AId)
{
    TProfileInfo p;
    p.FirstName = QString::fromUtf8(AFirst);
    p.LastName = QString::fromUtf8(ALast);
    p.Address1 = QStringLiteral("Vandrevej 1");
    p.ZipCode = QStringLiteral("8000");
    p.CityName = QStringLiteral("Aarhus");
    p.CountryName = QString::fromLatin1(ACountry);
    p.ExternalCustomerNumber = QString::fromLatin1(AId);
    p.SiteId = QStringLiteral("DK-07");
    p.MobileNumber = QStringLiteral("20304050");
    return p;
}

class HostelLookup : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TDialog::SetPrompter(&Prompter);
    }
    void TearDown() override
    {
        // The dialog holds a pointer to this fixture's prompter, which must be gone before the
        // fixture is.
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    static void Set(TSetting ASetting, const QString& AValue)
    {
        THotelSetupTX::SetSetting(ASetting, AValue, 0);
        THotelSetupTX::CacheClear(true);
    }
    // The same guest each time, with a name, a phone and a card number; only the permission to ask
    // the directories changes, so a difference between two loads comes from that flag.
    static THostelSearch Search(bool ACheckEniro)
    {
        return THostelSearch(ctGuest, -1, QStringLiteral("Anna"), QStringLiteral("Hansen"),
                             QStringLiteral("Anna Hansen"), QString(), QStringLiteral("33 12 34 56"), QString(),
                             QString(), QStringLiteral("77001"), QString(), ctRidizavud, 0, ACheckEniro,
                             TCardTypeSet{ctRidizavud});
    }
    TRecordingPrompter Prompter;
};

} // namespace

TEST_F(HostelLookup, NoDataFoundIsSilentAndFallsBackToTheDirectoriesWhenAllowed)
{
    TMiniHttpServer directory(
        200, "<search><result><hit><listing><duplicates><duplicate><listing><virkkode>P</virkkode><fornavn>Anna"
             "</fornavn><etternavn>Hansen</etternavn><tlfnr>33123456</tlfnr></listing></duplicate></duplicates>"
             "</listing></hit></result></search>");
    // The base address has no slash at its end here, while the directory tests set one; both must
    // lead to /tk/search.php.
    Set(hsEniroSearch_BaseURL, QStringLiteral("http://127.0.0.1:%1").arg(QUrl(directory.Address()).port()));
    // Denmark is the one directory switched on here, so the fall-back is expected to make a single
    // request.
    Set(hsEniroDenmark, QStringLiteral("1"));
    // The channel link is not there: its stand-in finds no data.
    const THostelSearch::TLoad none = Search(false).LoadHostelItems();
    EXPECT_TRUE(none.Rows.isEmpty());
    EXPECT_FALSE(none.FromDirectories);
    // Without the permission an empty result stays empty, and the directory is not contacted at
    // all.
    EXPECT_TRUE(directory.Requests().isEmpty());
    const THostelSearch::TLoad fallBack = Search(true).LoadHostelItems();
    EXPECT_TRUE(fallBack.FromDirectories);
    ASSERT_EQ(fallBack.Rows.size(), 1);
    EXPECT_EQ(fallBack.Rows.first().Name, QStringLiteral("Anna Hansen"));
    EXPECT_EQ(fallBack.Rows.first().Nationality, QStringLiteral("DK"));
    ASSERT_EQ(directory.Requests().size(), 1);
    // The fall-back searches by the phone, not the name: "33 12 34 56" loses its spaces and gets
    // 0045 in front. Only the start is compared, as this fixture sets no account name or password.
    EXPECT_TRUE(directory.Request().startsWith("GET /tk/search.php?qry=004533123456&maxpass=1&"));
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(HostelLookup, TheMembersFoundBecomeRowsAndAFailureIsTold)
{
    // The test keeps its own pointer to the installed channel, so each case can change the answers
    // of the very object that the search calls.
    auto channel = std::make_shared<TAnsweringChannel>();
    // Has to stay in scope for all the cases, although nothing uses the variable again.
    TServiceInstall<TCardChannelProfiles, ICardChannelProfiles> installed(channel);
    struct TCase {
        const char* Name;
        bool Raise;
        bool Ok;
        int Code;
        const char* Text;
        int Rows;
        const char* Message;
    };
    // A refused search and one that succeeds with an error code get different messages, and
    // neither gives rows. The no-data case is silent although its text has more around the words
    // and its code is not zero. When the register throws, the exception's text is shown even
    // though Ok is true.
    const TCase cases[] = {
        {"found", false, true, 0, "", 3, ""},
        {"failed", false, false, 5, "Service down", 0,
         "Ridizavud search failed\r\nError code: 5, Error text: Service down"},
        {"no data", false, false, 7, "ORA: No data found", 0, ""},
        {"answered with an error", false, true, 3, "Bad segment", 0,
         "Ridizavud search result could not be used\r\nError code: 3, Error text: Bad segment"},
        {"the register raised", true, true, 0, "", 0,
         "The member register could not be read\r\nthe line to the channel broke"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Prompter.Messages.clear();
        channel->Raise = c.Raise;
        channel->Ok = c.Ok;
        channel->Code = c.Code;
        channel->Text = QString::fromLatin1(c.Text);
        // Handed over in the reverse of the expected order, with N first and Aakjær last, so that
        // rows left unsorted would fail.
        channel->Found = c.Ok && c.Code == 0 ? QList<TProfileInfo>{Member("Ole", "Berg", "N", "91"),
                                                                   Member("Anna", "Hansen", "DK", "17"),
                                                                   Member("", "Aakjær", "DK", "18")}
                                             : QList<TProfileInfo>{};
        // The directories are not allowed, so the cases without members cannot start a telephone
        // search.
        const THostelSearch::TLoad load = Search(false).LoadHostelItems();
        ASSERT_EQ(load.Rows.size(), c.Rows);
        // Joined, a second message would show up behind a bar, and a silent case must give an
        // empty string.
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')), QString::fromLatin1(c.Message));
        if (c.Rows == 3) {
            // By nationality, then name.
            EXPECT_EQ(load.Rows[0].Name, QString::fromUtf8("Aakjær"));
            // Both are DK, so the name decides. Aakjær has no first name and is expected without a
            // leading space.
            EXPECT_EQ(load.Rows[1].Name, QStringLiteral("Anna Hansen"));
            EXPECT_EQ(load.Rows[1].HostelId, QStringLiteral("17"));
            EXPECT_EQ(load.Rows[1].HostelSite, QStringLiteral("DK-07"));
            EXPECT_EQ(load.Rows[1].Mobile, QStringLiteral("20304050"));
            EXPECT_EQ(load.Rows[2].Nationality, QStringLiteral("N"));
        }
    }
}

TEST_F(HostelLookup, TheCardIsFilledFromTheRowOrTheSearch)
{
    // Holds a whole name as well as a first and a last name, so that the test can tell which of
    // them a card takes.
    TLookupRow row;
    row.Name = QStringLiteral("Hansen Foods");
    row.FirstName = QStringLiteral("Anna");
    row.LastName = QStringLiteral("Hansen");
    row.CVR = QStringLiteral("12345678");
    row.Nationality = QStringLiteral("DK");
    // A guest's card takes the last name as its name and keeps the first name apart. A company's
    // card takes the whole name and leaves the first name empty.
    const TNewCustomerCard guest = TLookupResultCreate::CardFor(ctGuest, &row, nullptr, nullptr);
    EXPECT_EQ(guest.Name, QStringLiteral("Hansen"));
    EXPECT_EQ(guest.FirstName, QStringLiteral("Anna"));
    EXPECT_EQ(guest.CountryCode, QStringLiteral("DK"));
    const TNewCustomerCard company = TLookupResultCreate::CardFor(ctCompany, &row, nullptr, nullptr);
    EXPECT_EQ(company.Name, QStringLiteral("Hansen Foods"));
    EXPECT_TRUE(company.FirstName.isEmpty());
    EXPECT_EQ(company.SENo, QStringLiteral("12345678"));
    THostelSearch hostel = Search(false);
    hostel.SwipeCard = QStringLiteral(";77001=2401?");
    // With neither a row nor directory words, the card is filled from what the hostel search was
    // given.
    const TNewCustomerCard member = TLookupResultCreate::CardFor(ctGuest, nullptr, nullptr, &hostel);
    EXPECT_EQ(member.Name, QStringLiteral("Hansen"));
    EXPECT_EQ(member.Phone, QStringLiteral("33 12 34 56"));
    EXPECT_EQ(member.CustomerCard, QStringLiteral("77001")) << "a hostel card searched for is the family card";
    EXPECT_EQ(member.SwipeCard, QStringLiteral(";77001=2401?"));
    EXPECT_TRUE(member.RewardCard.isEmpty());
    // The same number 77001 now moves to the reward card; the set of card types searched for
    // decides the field, not the number.
    hostel.CardTypeSet = TCardTypeSet{ctRidizavudReward};
    const TNewCustomerCard rewarded = TLookupResultCreate::CardFor(ctGuest, nullptr, nullptr, &hostel);
    EXPECT_EQ(rewarded.RewardCard, QStringLiteral("77001"));
    EXPECT_TRUE(rewarded.CustomerCard.isEmpty());

    // A hostel member's row carries his site, id and cards into the card, chosen
    // ("Create") or by "New" of the hostel search; a company is named whole only
    // when chosen.
    row.HostelSite = QStringLiteral("DK-07");
    row.HostelId = QStringLiteral("17");
    row.Card = QStringLiteral("4711");
    row.RewardCard = QStringLiteral("8800");
    struct TCase {
        const char* Name;
        TChosenType Type;
        bool FromSearch;
        const char* CardName;
        // Expected in the card's SENo; empty means that the row's number must not be taken over.
        const char* CVR;
    } const cases[] = {
        {"guest chosen", ctGuest, false, "Hansen", "12345678"},
        {"company chosen", ctCompany, false, "Hansen Foods", "12345678"},
        {"company by New", ctCompany, true, "Hansen", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The search still carries 77001 as a reward card, so the 8800 expected below shows that
        // the row's cards go before the search's. The calls above leave the last argument out and
        // get the company's whole name, as with false here.
        const TNewCustomerCard card = TLookupResultCreate::CardFor(c.Type, &row, nullptr, &hostel, c.FromSearch);
        EXPECT_EQ(card.Name, QString::fromUtf8(c.CardName));
        EXPECT_EQ(card.SENo, QString::fromLatin1(c.CVR));
        EXPECT_EQ(card.HostelSite, QStringLiteral("DK-07"));
        EXPECT_EQ(card.HostelID, QStringLiteral("17"));
        EXPECT_EQ(card.CustomerCard, QStringLiteral("4711"));
        EXPECT_EQ(card.RewardCard, QStringLiteral("8800"));
        EXPECT_TRUE(card.MemberCardNumber.isEmpty()) << "a hostel card is not the member card";
    }
    // With only the directory search's words at hand, the last name and the mobile number typed
    // there go into the card.
    const TEniroSearch words(ctGuest, QStringLiteral("Bo"), QStringLiteral("Berg"), QString(), QStringLiteral("2020"));
    const TNewCustomerCard typed = TLookupResultCreate::CardFor(ctGuest, nullptr, &words, nullptr);
    EXPECT_EQ(typed.Name, QStringLiteral("Berg"));
    EXPECT_EQ(typed.Mobile, QStringLiteral("2020"));
}

} // namespace vendrix
