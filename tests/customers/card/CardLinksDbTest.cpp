// The card's links and contact persons: what the grids show, the links made and
// removed while the card is open (written only by its save, with their log
// entries and the reception-link columns, all or nothing).

#include "support/ScriptedPrompter.h"
#include "CardPageFixture.h"
#include "CustomerDbFixture.h"
#include "controls/HeaderCL.h"
#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardLinks.h"
#include "session/LeaseService.h"

#include <QSqlQuery>
#include <memory>

namespace vendrix {

namespace {

// Builds a small world of guests, firms and contact persons. A test stores links with Link(),
// opens a card, puts a TCardLinks on it and loads the grid; changes stay pending on the card until
// Save(). StoredLinks(), Logged() and Column() then read what the save wrote, or show that it
// wrote nothing.
class CardLinksTest : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        TDialog::SetPrompter(&Prompter);
        Prompter.Unscripted = mrNo;
        // Guests 500 (the card), 501 and 502 of one family under 510; company 700,
        // agency 710, agent 720, company corp. 730; contact person 800.
        for (const char* row : {"500, 1, 'Berg', 'Anna'", "501, 1, 'Berg', 'Bo'", "502, 1, 'Berg', 'Cia'",
                                "510, 1, 'Berg', 'Dan'", "503, 1, 'Lind', 'Eva'", "700, 2, 'Nordic Steel', ''",
                                "701, 2, 'Fjord Fish', ''", "710, 3, 'Sun Travel', ''", "720, 6, 'Per Agent', ''",
                                "730, 4, 'Steel Group', ''", "800, 8, 'Holm', 'Ida'", "801, 8, 'Vik', 'Jon'"})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName,"
                                   " MarkAsDeleted) VALUES (%1, 0)")
                        .arg(QLatin1String(row)));
        // The family hangs together in steps: 510 links to 500 and to 501, and 501 links to 502.
        // From 500 the guest 502 is reached only by way of 510 and 501.
        Link(510, 500, clFamilyLink);
        Link(510, 501, clFamilyLink);
        Link(501, 502, clFamilyLink);
    }
    void TearDown() override
    {
        for (int customer : {500, 503, 700, 701, 710, 720, 800, 801})
            TLockedCustomersFX::Unlock(customer);
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // Stores the link directly, in the direction given and without a log entry. Tests use both
    // directions, as a link may stand as 503 to 700 or as 710 to 503.
    void Link(int AFrom, int ATo, TCustomerLinkType AType)
    {
        db.Exec(QStringLiteral("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber)"
                               " VALUES (%1, %2, %3)")
                    .arg(AFrom)
                    .arg(ATo)
                    .arg(int(AType)));
    }
    // AOpenFrom is the customer whose card opened this one, 0 for none; CanOpenLinked uses it to
    // refuse a circle.
    std::unique_ptr<TCustomerCardXX> Card(int ACustomer, TChosenType ANewType = ctGuest, int AOpenFrom = 0)
    {
        return OpenPageCard(ACustomer, ANewType, AOpenFrom);
    }
    bool Save(TCustomerCardXX& ACard) { return SavePageCard(ACard); }
    static QStringList Numbers(const QList<TCardLinkRow>& ARows)
    {
        QStringList numbers;
        for (const TCardLinkRow& row : ARows)
            numbers << TCardLinks::NumberText(row.CustomerNumber);
        return numbers;
    }
    // One character per grid row in the grid's order: "1.." means that only the first of three
    // rows has the reception mark.
    static QString Marks(const TCardLinks& ALinks)
    {
        QString marks;
        for (const TCardLinkRow& row : ALinks.Rows())
            marks += row.Mark ? QLatin1Char('1') : QLatin1Char('.');
        return marks;
    }
    // The links of the customer as stored: "from>to:type" in order.
    QString StoredLinks(int ACustomer)
    {
        // Finds the customer on either side of a link, so "503>700:0 710>503:0" can both belong to
        // 503. The types read 0 for a customer link, 1 for a contact person and 2 for family.
        // Without links the text is empty.
        QString text;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT CustomerNumber, CustomerLinkNumber, LinkTypeNumber FROM"
                                             " CustomerLinks WHERE CustomerNumber = %1 OR CustomerLinkNumber = %1"
                                             " ORDER BY CustomerNumber, CustomerLinkNumber")
                                  .arg(ACustomer));
        while (q.next())
            text += QStringLiteral("%1>%2:%3 ").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
        return text.trimmed();
    }
    // Compares the whole description, so "Customer linked" counts neither "Customer unlinked" nor
    // "Contact person linked".
    int Logged(const char* ADescription)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM UniversalLog WHERE Description = '%1'")
                          .arg(QLatin1String(ADescription)));
    }
    // Gives "NULL" for an empty column and an empty text for a customer that does not exist, so a
    // cleared link is not mistaken for a missing row.
    QString Column(const char* AColumn, int ACustomer)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM Customer WHERE CustomerNumber = %2")
                                  .arg(QLatin1String(AColumn))
                                  .arg(ACustomer));
        return q.next() ? (q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString()) : QString();
    }
    TScriptedPrompter Prompter;
};

using CardLinks = CardLinksTest;
using CardContactPersons = CardLinksTest;

} // namespace

// ---------------------------------------------------------------- texts

TEST_F(CardLinks, TheLinkTypeFollowsTheCardsTypeAndTheLinkedType)
{
    const QString contact = THeader::GetHeaderContactPerson();
    // The pairs have a direction: the first type is the card's, the second the linked customer's.
    // A contact person on either side decides the text, and the dummy card type has none.
    const struct {
        TChosenType Card;
        TChosenType Linked;
        QString Text;
    } cases[] = {
        {ctGuest, ctGuest, QStringLiteral("Family link")},
        {ctGuest, ctCompany, QStringLiteral("Uplink")},
        {ctGuest, ctContactPerson, contact},
        {ctCompany, ctAgency, QStringLiteral("Uplink")},
        {ctCompany, ctSalesChannel, QStringLiteral("Uplink")},
        {ctCompany, ctGuest, QStringLiteral("Downlink")},
        {ctAgency, ctAgent, QStringLiteral("Downlink")},
        {ctAgency, ctAgencyCorp, QStringLiteral("Uplink")},
        {ctCompanyCorp, ctCompany, QStringLiteral("Downlink")},
        {ctCompanyCorp, ctGuest, QStringLiteral("Uplink")},
        {ctAgencyCorp, ctAgency, QStringLiteral("Downlink")},
        {ctAgencyCorp, ctGuest, QStringLiteral("Uplink")},
        {ctAgent, ctGuest, QStringLiteral("Uplink")},
        {ctSalesChannel, ctGuest, QStringLiteral("Downlink")},
        {ctContactPerson, ctCompany, contact},
        {ctDummy, ctGuest, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCardLinks::LinkTypeText(c.Card, c.Linked), c.Text) << c.Card << " " << c.Linked;
}

TEST(CardLinksTexts, OnlyGuestsCompaniesAgenciesAgentsAndChannelsHaveAReceptionColumn)
{
    // An empty name means that customers of this type take no reception link.
    // BuildReceptionLinkStatements leaves them out for the same reason.
    const std::pair<TChosenType, const char*> cases[] = {{ctGuest, "AgencyLinkNumber"},
                                                         {ctCompany, "CompanyLinkNumber"},
                                                         {ctAgency, "AgencyLinkNumber"},
                                                         {ctCompanyCorp, ""},
                                                         {ctAgencyCorp, ""},
                                                         {ctAgent, "AgentLinkNumber"},
                                                         {ctSalesChannel, "AgencyLinkNumber"},
                                                         {ctContactPerson, ""}};
    for (const auto& [type, column] : cases)
        EXPECT_EQ(TCardLinks::ReceptionColumn(type), QLatin1String(column)) << type;
    // Numbers are filled up to six digits, and longer ones are not cut.
    EXPECT_EQ(TCardLinks::NumberText(42), QStringLiteral("000042"));
    EXPECT_EQ(TCardLinks::NumberText(1234567), QStringLiteral("1234567"));
}

// ---------------------------------------------------------------- the grid

TEST_F(CardLinks, AGuestsGridShowsItsWholeFamilyAndItsLinksInNumberOrder)
{
    // Stored from the company to the guest, and yet it has to show on the guest's card: the grid
    // reads links in both directions.
    Link(700, 500, clCustomerLink);
    auto card = Card(500);
    TCardLinks links(*card);
    links.LoadLinkGrid();
    // Guest 502 is listed although no link of 500 names it, because the family is followed from
    // member to member. The card's own number is left out.
    EXPECT_EQ(Numbers(links.Rows()), (QStringList{"000501", "000502", "000510", "000700"}));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(TCardLinks::CellText(links.Rows()[row], 3, ctGuest), QStringLiteral("Family link")) << row;
    EXPECT_EQ(TCardLinks::CellText(links.Rows()[3], 3, ctGuest), QStringLiteral("Uplink"));
    EXPECT_EQ(TCardLinks::CellText(links.Rows()[3], 2, ctGuest), QStringLiteral("Company"));
}

TEST_F(CardLinks, AContactPersonsGridListsItsFirmsAndAllowsOneWithoutMultipleLinks)
{
    Link(700, 800, clContactPerson);
    Link(710, 800, clContactPerson);
    auto card = Card(800, ctContactPerson);
    TCardLinks links(*card);
    links.LoadLinkGrid();
    EXPECT_EQ(Numbers(links.Rows()), (QStringList{"000700", "000710"}));
    EXPECT_EQ(TCardLinks::CellText(links.Rows()[0], 3, ctContactPerson), THeader::GetHeaderContactPerson());
    // Contact person 800 already has firms, so no further one may be added. The card of 801 below
    // has none and shows the opposite: adding allowed, nothing to remove.
    EXPECT_FALSE(links.Buttons().NewLink);
    EXPECT_TRUE(links.Buttons().RemoveLink);

    auto single = Card(801, ctContactPerson);
    TCardLinks firms(*single);
    firms.LoadLinkGrid();
    EXPECT_TRUE(firms.Buttons().NewLink);
    EXPECT_FALSE(firms.Buttons().RemoveLink);
}

TEST_F(CardLinks, HeaderClicksSortAscendingThenDescendingWithEmptyCellsLast)
{
    // Company 700 keeps an empty phone cell. The values 4 and 30 show that the column sorts by
    // number, since as text "30" would come before "4".
    db.Exec("UPDATE Customer SET PhoneNumber = '30' WHERE CustomerNumber = 710");
    db.Exec("UPDATE Customer SET PhoneNumber = '4' WHERE CustomerNumber = 720");
    auto card = Card(503);
    // The card is already open when these links are stored; LoadLinkGrid is what reads them.
    Link(503, 700, clCustomerLink);
    Link(503, 710, clCustomerLink);
    Link(503, 720, clCustomerLink);
    TCardLinks links(*card);
    links.LoadLinkGrid();
    links.SortByColumn(4);
    EXPECT_EQ(Numbers(links.Rows()), (QStringList{"000720", "000710", "000700"}));
    // The second click on the same column turns the whole order round, so 700 with its empty cell
    // now comes first.
    links.SortByColumn(4);
    EXPECT_EQ(Numbers(links.Rows()), (QStringList{"000700", "000710", "000720"}));
    // The loaded grid stands in rising number order, and a first click on this column gives
    // falling numbers.
    links.SortByColumn(0);
    EXPECT_EQ(Numbers(links.Rows()), (QStringList{"000720", "000710", "000700"}));
}

// ---------------------------------------------------------------- links made and removed

TEST_F(CardLinks, ANewLinkShowsAtOnceAndIsWrittenWithItsLogEntriesOnlyBySave)
{
    auto card = Card(503);
    TCardLinks links(*card);
    links.LoadLinkGrid();
    Prompter.Answers = {mrNo};
    links.LinkChosen(700, QStringLiteral("Nordic Steel"), ctCompany);
    EXPECT_EQ(Numbers(links.Rows()), QStringList{"000700"});
    EXPECT_TRUE(card->SomethingChange());
    // The link is in the grid and the card counts as changed, but neither the table nor the log
    // has it yet.
    EXPECT_EQ(StoredLinks(503), QString());
    EXPECT_EQ(Logged("Customer linked"), 0);
    // Linking the same customer again changes nothing.
    EXPECT_FALSE(links.LinkCustomer(700, QString(), clCustomerLink, ctCompany));

    ASSERT_TRUE(Save(*card));
    EXPECT_EQ(StoredLinks(503), QStringLiteral("503>700:0"));
    // One link between two customers makes two log entries.
    EXPECT_EQ(Logged("Customer linked"), 2);
    // A guest linked to a company is marked as its reception link.
    EXPECT_EQ(Column("CompanyLinkNumber", 503), QStringLiteral("700"));
    // Both sides are written. The column is chosen by the type of the customer it points to, so
    // the company holds the guest's number in AgencyLinkNumber, the column ReceptionColumn gives
    // for a guest.
    EXPECT_EQ(Column("AgencyLinkNumber", 700), QStringLiteral("503"));
}

TEST_F(CardLinks, AnExistingLinkIsNotStoredAgainNorLogged)
{
    Link(503, 700, clCustomerLink);
    auto card = Card(503);
    TCardLinks links(*card);
    links.LoadLinkGrid();
    // False means that nothing was added: the link is already there, the grid keeps one row, and
    // the card stays unchanged.
    EXPECT_FALSE(links.LinkCustomer(700, QString(), clCustomerLink, ctDummy));
    EXPECT_EQ(Numbers(links.Rows()), QStringList{"000700"});
    EXPECT_FALSE(card->SomethingChange());
}

TEST_F(CardLinks, AGuestChosenForAGuestBecomesAFamilyLinkAndBringsItsFamily)
{
    // An ordinary link beside the new one, to show that only guests become family.
    Link(503, 720, clCustomerLink);
    auto card = Card(503);
    TCardLinks links(*card);
    links.LoadLinkGrid();
    links.LinkChosen(510, QStringLiteral("Dan Berg"), ctGuest);
    ASSERT_TRUE(Save(*card));
    // LinkChosen is told only that 510 is a guest and makes the link type 2 from that. The other
    // members of the family get no link of their own to 503.
    EXPECT_EQ(StoredLinks(503), QStringLiteral("503>510:2 503>720:0"));
    // Loaded again after the save, the grid follows the new link to 510 and from there to 500, 501
    // and 502.
    links.LoadLinkGrid();
    EXPECT_EQ(Numbers(links.Rows()), (QStringList{"000500", "000501", "000502", "000510", "000720"}));
}

TEST_F(CardLinks, ThreeRemovalsAreWrittenAndLoggedOnceEachAndANeverStoredOneNotAtAll)
{
    Link(503, 700, clCustomerLink);
    // Stored the other way round than its neighbours, because a removal has to find the link in
    // either direction.
    Link(710, 503, clCustomerLink);
    Link(503, 720, clCustomerLink);
    // Marks 700 as the reception link of 503, so that removing the link must clear this column as
    // well.
    db.Exec("UPDATE Customer SET CompanyLinkNumber = 700 WHERE CustomerNumber = 503");
    auto card = Card(503);
    TCardLinks links(*card);
    links.LoadLinkGrid();
    ASSERT_EQ(Numbers(links.Rows()), (QStringList{"000700", "000710", "000720"}));
    // A link made now and removed again leaves nothing to write or log.
    links.LinkCustomer(730, QString(), clCustomerLink, ctDummy);
    // The new row 730 has the highest number and stands last, after 700, 710 and 720, so its index
    // is 3.
    links.RemoveLinks({3});
    // The three indexes all mean the grid as it stands before the call. Were each one looked up
    // after the row before it had gone, 1 and 2 would hit the wrong rows.
    links.RemoveLinks({0, 1, 2});
    EXPECT_TRUE(links.Rows().isEmpty());
    EXPECT_EQ(StoredLinks(503), QStringLiteral("503>700:0 503>720:0 710>503:0"));

    ASSERT_TRUE(Save(*card));
    EXPECT_EQ(StoredLinks(503), QString());
    // Two entries for each of the three stored links. The link to 730 was made and taken back
    // before the save and adds none.
    EXPECT_EQ(Logged("Customer unlinked"), 6);
    EXPECT_EQ(Logged("Customer linked"), 0);
    EXPECT_EQ(Column("CompanyLinkNumber", 503), QStringLiteral("NULL"));
}

TEST_F(CardLinks, RemovingAFamilyMemberReachedThroughAnotherLogsNothing)
{
    auto card = Card(500);
    TCardLinks links(*card);
    // The rows are 501, 502 and 510, so index 1 below is guest 502.
    links.LoadLinkGrid();
    // 502 hangs below 501: no link of 500 to remove.
    links.RemoveLinks({1});
    ASSERT_TRUE(Save(*card));
    EXPECT_EQ(Logged("Customer unlinked"), 0);
    EXPECT_EQ(StoredLinks(502), QStringLiteral("501>502:2"));
}

TEST_F(CardLinks, AFailingSaveWritesNoLinkNoLogAndNoReceptionColumn)
{
    Link(700, 500, clCustomerLink);
    auto card = Card(503);
    TCardLinks links(*card);
    links.LoadLinkGrid();
    links.LinkChosen(700, QStringLiteral("Nordic Steel"), ctCompany);
    links.LinkChosen(710, QStringLiteral("Sun Travel"), ctAgency);
    // Lets another part of the same save fail. The links have no fault of their own here, so their
    // absence afterwards shows that they share the save's unit of work.
    card->SetSaveWriter(cwsAllotments, [](TCardSaveContext&) {
        throw EOrvantaException(QStringLiteral("Test"), QStringLiteral("Writer"), QStringLiteral("disk full"));
    });
    // Other work may have left log entries already, so the number before the save is compared and
    // not zero.
    const int logs = Scalar("SELECT COUNT(*) FROM UniversalLog");
    EXPECT_FALSE(Save(*card));
    EXPECT_EQ(StoredLinks(503), QString());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM UniversalLog"), logs);
    EXPECT_EQ(Column("CompanyLinkNumber", 503), QStringLiteral("NULL"));
    EXPECT_EQ(Column("AgencyLinkNumber", 700), QStringLiteral("NULL"));
    // The card keeps its links for the next try.
    EXPECT_EQ(links.PendingLinks().size(), 2);
    // An empty writer takes the place of the failing one, and the second save then writes both
    // links without their being chosen again.
    card->SetSaveWriter(cwsAllotments, {});
    ASSERT_TRUE(Save(*card));
    EXPECT_EQ(StoredLinks(503), QStringLiteral("503>700:0 503>710:0"));
    // Two links with two entries each; the failed try has added nothing to the count.
    EXPECT_EQ(Logged("Customer linked"), 4);
}

TEST_F(CardLinks, AnAutomaticLinkAsksFirstAndDoNotLinkAtAllStoresNothing)
{
    // The question comes in every case. laNone stores and logs nothing, laLink stores the link,
    // and laAddress also hands firm 700 to CopyAddressFrom.
    const struct {
        TLinkAction Action;
        QString Stored;
        int Logged;
        int Copied;
    } cases[] = {{laNone, QString(), 0, 0},
                 {laLink, QStringLiteral("503>700:0"), 2, 0},
                 {laAddress, QStringLiteral("503>700:0"), 2, 700}};
    for (const auto& c : cases) {
        // A link left by the case before would count as already stored, and the next case would
        // neither write nor log it.
        db.Exec("DELETE FROM CustomerLinks WHERE CustomerNumber = 503");
        db.Exec("DELETE FROM UniversalLog");
        auto card = Card(503);
        TCardLinks links(*card);
        QList<std::pair<TChosenType, TChosenType>> asked;
        // Stands in the place of the dialog and notes which types it was asked about. It holds
        // references to locals of this loop pass, which live longer than links does.
        links.ChooseLinkAction = [&](TChosenType AFrom, TChosenType ATo) {
            asked << std::pair{AFrom, ATo};
            return c.Action;
        };
        int copied = 0;
        links.CopyAddressFrom = [&](int AFirm) { copied = AFirm; };
        links.AutomaticLinkNumber = 700;
        links.ForceAutomaticLink = true;
        links.ApplyAutomaticLink();
        // The number is used up whatever the answer was, so a second call would not ask again.
        EXPECT_EQ(links.AutomaticLinkNumber, 0);
        EXPECT_EQ(asked, (QList<std::pair<TChosenType, TChosenType>>{{ctGuest, ctCompany}})) << c.Action;
        EXPECT_EQ(copied, c.Copied) << c.Action;
        ASSERT_TRUE(Save(*card));
        EXPECT_EQ(StoredLinks(503), c.Stored) << c.Action;
        EXPECT_EQ(Logged("Customer linked"), c.Logged) << c.Action;
        card->Cancel();
    }
}

TEST_F(CardLinks, WithoutTheSettingOrTheForcingAnAutomaticLinkIsDropped)
{
    auto card = Card(503);
    TCardLinks links(*card);
    // ForceAutomaticLink is left alone here. The number is then put back to 0 without a link
    // waiting for the save.
    links.AutomaticLinkNumber = 700;
    links.ApplyAutomaticLink();
    EXPECT_EQ(links.AutomaticLinkNumber, 0);
    EXPECT_TRUE(links.PendingLinks().isEmpty());
}

TEST_F(CardLinks, ACyclicEditIsRefusedAndAGuestFromAGuestStartsWithItsAddress)
{
    auto card = Card(503, ctGuest, 700);
    TCardLinks links(*card);
    // The card was opened from 700, so opening 700 from it would close a circle. Agency 710 can be
    // opened, and number 0, no customer, gives nothing to open.
    EXPECT_EQ(links.CanOpenLinked(700), TCardLinks::olCyclic);
    EXPECT_EQ(links.CanOpenLinked(710), TCardLinks::olOpen);
    EXPECT_EQ(links.CanOpenLinked(0), TCardLinks::olNothing);

    TCardInput in = card->InputAsLoaded();
    in.LastName = QStringLiteral(" Lind ");
    in.Address1 = QStringLiteral("Harbour Road 2");
    in.ZipCode = QStringLiteral("8000");
    in.City = QStringLiteral("Aarhus");
    in.Phone = QStringLiteral("1234");
    // Name, address and phone go over only from guest to guest, with the name trimmed from " Lind
    // " to "Lind". A new company starts without a last name, as the check further down shows.
    const TCardPresets guest = links.NewLinkPresets(ctGuest, in);
    EXPECT_EQ(guest.LastName, QStringLiteral("Lind"));
    EXPECT_EQ(guest.Address1, QStringLiteral("Harbour Road 2"));
    EXPECT_EQ(guest.City, QStringLiteral("Aarhus"));
    EXPECT_EQ(guest.Phone, QStringLiteral("1234"));
    EXPECT_TRUE(links.NewLinkPresets(ctCompany, in).LastName.isEmpty());
    // The header text is matched without regard to upper and lower case, and a text that fits no
    // type gives ctNotDefined.
    EXPECT_EQ(TCardLinks::NewLinkType(THeader::GetHeaderAgency().toUpper()), ctAgency);
    EXPECT_EQ(TCardLinks::NewLinkType(QStringLiteral("Nobody")), ctNotDefined);
}

// ---------------------------------------------------------------- reception links

TEST_F(CardLinks, ACompanyCardMarksTheGuestsPointingAtItAndUnmarkingClearsOnlyItsOwn)
{
    Link(700, 500, clCustomerLink);
    Link(700, 503, clCustomerLink);
    Link(701, 501, clCustomerLink);
    db.Exec("UPDATE Customer SET CompanyLinkNumber = 700 WHERE CustomerNumber IN (500, 503)");
    // Guest 501 belongs to another company. Saving the card of 700 must leave this number alone,
    // which a clearing over all guests would not do.
    db.Exec("UPDATE Customer SET CompanyLinkNumber = 701 WHERE CustomerNumber = 501");
    auto card = Card(700, ctCompany);
    TCardLinks links(*card);
    links.LoadLinkGrid();
    ASSERT_EQ(Numbers(links.Rows()), (QStringList{"000500", "000503"}));
    // The marks on a company's card come from the guests' own CompanyLinkNumber, and several
    // guests can point at one company.
    EXPECT_EQ(Marks(links), QStringLiteral("11"));
    links.ToggleReceptionLink(0);
    EXPECT_EQ(Marks(links), QStringLiteral(".1"));
    ASSERT_TRUE(Save(*card));
    EXPECT_EQ(Column("CompanyLinkNumber", 500), QStringLiteral("NULL"));
    EXPECT_EQ(Column("CompanyLinkNumber", 503), QStringLiteral("700"));
    EXPECT_EQ(Column("CompanyLinkNumber", 501), QStringLiteral("701"));
    // The company itself has room for one guest only and takes 503, the one still marked.
    EXPECT_EQ(Column("AgencyLinkNumber", 700), QStringLiteral("503"));
}

TEST_F(CardLinks, ReceptionMarksFollowTheCardsAndTheRowsTypes)
{
    // Guest card: a second company takes the mark from the first; an agency has
    // its own slot. Company card: several guests may stand together.
    Link(503, 700, clCustomerLink);
    Link(503, 701, clCustomerLink);
    Link(503, 710, clCustomerLink);
    Link(503, 730, clCustomerLink);
    // A contact person of the guest does not appear among the rows expected below; the grid holds
    // the four customer links.
    Link(503, 800, clContactPerson);
    auto guest = Card(503);
    TCardLinks links(*guest);
    links.LoadLinkGrid();
    ASSERT_EQ(Numbers(links.Rows()), (QStringList{"000700", "000701", "000710", "000730"}));
    // The clicks build on one another, so each line gives the state after all the clicks before
    // it. Marking 701 takes the mark from 700, the agency 710 is added beside it, row 3 changes
    // nothing, and the second click on 701 clears the company slot but not the agency's.
    const struct {
        int Click;
        const char* Marks;
        int Company;
        int Agency;
    } clicks[] = {
        {0, "1...", 700, 0}, {1, ".1..", 701, 0}, {2, ".11.", 701, 710}, {3, ".11.", 701, 710}, {1, "..1.", 0, 710}};
    for (const auto& c : clicks) {
        links.ToggleReceptionLink(c.Click);
        EXPECT_EQ(Marks(links), QLatin1String(c.Marks)) << c.Click;
        EXPECT_EQ(links.CompanySlot(), c.Company) << c.Click;
        EXPECT_EQ(links.AgencySlot(), c.Agency) << c.Click;
    }
    EXPECT_FALSE(links.ReceptionEligible(3)) << "a company corp. takes no reception link";

    Link(700, 500, clCustomerLink);
    Link(700, 501, clCustomerLink);
    auto company = Card(700, ctCompany);
    TCardLinks firm(*company);
    firm.LoadLinkGrid();
    // Guest 503 is here through the link stored further up from its side, 503 to 700.
    ASSERT_EQ(Numbers(firm.Rows()), (QStringList{"000500", "000501", "000503"}));
    firm.ToggleReceptionLink(0);
    firm.ToggleReceptionLink(1);
    EXPECT_EQ(Marks(firm), QStringLiteral("11."));
    // Both guests keep their marks, but the single slot holds the one marked last.
    EXPECT_EQ(firm.AgencySlot(), 501);
}

TEST_F(CardLinks, TheStatementsClearBeforeTheySetAndSkipTypesWithoutAColumn)
{
    Link(503, 700, clCustomerLink);
    Link(503, 710, clCustomerLink);
    Link(503, 730, clCustomerLink);
    auto card = Card(503);
    TCardLinks links(*card);
    // Marks are known only from a loaded grid. If this gave statements, saving a card whose links
    // were not looked at would clear its reception links.
    EXPECT_TRUE(links.BuildReceptionLinkStatements(503).isEmpty()) << "grid not loaded: nothing to write";
    links.LoadLinkGrid();
    links.ToggleReceptionLink(0);
    const QList<TReceptionLinkStatement> statements = links.BuildReceptionLinkStatements(503);
    // A clearing statement has no value and names the other side's number last; a setting one has
    // the value and 0 there. Agency 710 is not marked, so both sides of that pair are cleared
    // first, then the marked 700 and the guest get each other's numbers. The company corp. 730 has
    // no column and gives no statement.
    const QList<TReceptionLinkStatement> expected{
        {QStringLiteral("AgencyLinkNumber"), 710, std::nullopt, 503},
        {QStringLiteral("AgencyLinkNumber"), 503, std::nullopt, 710},
        {QStringLiteral("AgencyLinkNumber"), 700, 503, 0},
        {QStringLiteral("CompanyLinkNumber"), 503, 700, 0},
    };
    EXPECT_EQ(statements, expected);
}

// ---------------------------------------------------------------- contact persons

TEST_F(CardContactPersons, AFirmWithoutContactPersonsShowsNoneAndCannotRemove)
{
    auto card = Card(701, ctCompany);
    TCardLinks links(*card);
    links.FillContactPersonGrid();
    EXPECT_TRUE(links.ContactPersons().isEmpty());
    EXPECT_FALSE(links.ContactRemoveEnabled());
}

TEST_F(CardContactPersons, AContactPersonIsLinkedOnceLoggedOnceAndRemovedWithoutItsRow)
{
    Link(700, 801, clContactPerson);
    // Fills the two columns checked below: 2 is the title and 4 the mobile number.
    db.Exec("UPDATE Customer SET Title = 'Buyer', CellPhoneNumber = '555' WHERE CustomerNumber = 801");
    auto card = Card(700, ctCompany);
    TCardLinks links(*card);
    links.FillContactPersonGrid();
    ASSERT_EQ(Numbers(links.ContactPersons()), QStringList{"000801"});
    EXPECT_EQ(TCardLinks::ContactCellText(links.ContactPersons()[0], 2), QStringLiteral("Buyer"));
    EXPECT_EQ(TCardLinks::ContactCellText(links.ContactPersons()[0], 4), QStringLiteral("555"));
    EXPECT_TRUE(links.AddContactPersonLink(800, QStringLiteral("Ida Holm")));
    // Refused although 800 is only pending, and 801 on the next line is refused as a stored one;
    // both kinds count as linked already.
    EXPECT_FALSE(links.AddContactPersonLink(800, QStringLiteral("Ida Holm")));
    EXPECT_FALSE(links.AddContactPersonLink(801, QStringLiteral("Jon Vik")));
    EXPECT_EQ(Numbers(links.ContactPersons()), (QStringList{"000800", "000801"}));
    ASSERT_TRUE(Save(*card));
    // The link runs from the firm to the person and has type 1.
    EXPECT_EQ(StoredLinks(800), QStringLiteral("700>800:1"));
    // A contact person's link also makes two entries, but with different descriptions: one for the
    // contact person and one as a customer link.
    EXPECT_EQ(Logged("Contact person linked"), 1);
    EXPECT_EQ(Logged("Customer linked"), 1);

    links.FillContactPersonGrid();
    links.RemoveContactPersons({0, 1});
    EXPECT_TRUE(links.ContactPersons().isEmpty());
    ASSERT_TRUE(Save(*card));
    EXPECT_EQ(StoredLinks(700), QString());
    EXPECT_EQ(Logged("Contact person unlinked"), 2);
    // Only the links go; the two persons remain as customers.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber IN (800, 801)"), 2);
}

TEST_F(CardContactPersons, ANewContactPersonsCardLinksItselfToTheFirmThatOpenedIt)
{
    auto card = Card(0, ctContactPerson);
    TCardLinks links(*card);
    QList<std::pair<TChosenType, TChosenType>> asked;
    links.ChooseLinkAction = [&](TChosenType AFrom, TChosenType ATo) {
        asked << std::pair{AFrom, ATo};
        return laLink;
    };
    links.AutomaticLinkNumber = 710;
    links.ForceAutomaticLink = true;
    links.ApplyAutomaticLink();
    // Only the number 710 was given, so the type of the firm, an agency, was looked up before the
    // question was asked.
    EXPECT_EQ(asked, (QList<std::pair<TChosenType, TChosenType>>{{ctContactPerson, ctAgency}}));
    EXPECT_EQ(Numbers(links.Rows()), QStringList{"000710"});
    ASSERT_TRUE(Save(*card));
    const int person = card->CustomerNumber;
    ASSERT_GT(person, 0);
    // Made from the person's card, the link is still stored from the firm to the person, just as
    // one made from the firm's card.
    EXPECT_EQ(StoredLinks(person), QStringLiteral("710>%1:1").arg(person));
    EXPECT_EQ(Logged("Contact person linked"), 1);
    EXPECT_EQ(Logged("Customer linked"), 1);
    // The number was given out by the save and is not in TearDown's list, so its lock has to be
    // released here.
    TLockedCustomersFX::Unlock(person);
}

TEST_F(CardContactPersons, AReadOnlyCardChangesNoLink)
{
    Link(700, 801, clContactPerson);
    // Built by hand, because Card() has no way to pass the read-only access, which must be set
    // before Open().
    auto card = std::make_unique<TCustomerCardXX>();
    card->CustomerNumber = 700;
    card->AccessLevel = alReadOnly;
    card->User = TCardUser{301, QStringLiteral("Clerk"), ugUser, false, 0};
    card->Settings = TCardSettings{};
    ASSERT_TRUE(card->Open());
    card->SetInitialized();
    TCardLinks links(*card);
    links.FillContactPersonGrid();
    // Contact person 801 is in the grid, so it is the access level and not an empty list that
    // blocks the removal.
    EXPECT_FALSE(links.ContactRemoveEnabled());
    links.LoadLinkGrid();
    EXPECT_FALSE(links.Buttons().NewLink);
    EXPECT_FALSE(links.AddContactPersonLink(800, QStringLiteral("Ida Holm")));
    // Calls the removal although its button is off: the method has to refuse by itself and leave
    // nothing pending.
    links.RemoveContactPersons({0});
    EXPECT_TRUE(links.PendingRemovals().isEmpty());
}

} // namespace vendrix
