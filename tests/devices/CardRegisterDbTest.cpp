// The card register on both engines: cards and their kinds written in the
// writer's unit of work, a card string found whatever its letter case, the links
// of cards to guests, folios, customers and users opened and closed through their
// change-log rows (the rows stay; closing twice writes nothing), the guest's card
// list with the card string's digits, a gift certificate's card registered from
// the gift area's own road and the reservation search by a card's number.

#include "ReservationSearchFixture.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/procedures/StripCharacters.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "gift/GiftCertificateMX.h"
#include "reservations/selections/CardLocator.h"
#include "reservations/selections/ReservationSearchFX.h"
#include "schema/defs/AllotmentsDef.h"
#include "schema/defs/CardDef.h"
#include "schema/defs/CardTemplateDef.h"
#include "schema/defs/CardTypeDef.h"
#include "schema/defs/CardTypeExtDef.h"
#include "schema/defs/CardTypeTemplateXTabDef.h"
#include "schema/defs/CardTypeXTabDef.h"
#include "schema/defs/CustomerCardXTabDef.h"
#include "schema/defs/FolioCardXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/GiftTokenCardXtabDef.h"
#include "schema/defs/PersonnelCardXTabDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/SegmentsDef.h"

namespace vendrix {

namespace {

// Every registration and link change made with an explicit user and time uses these two fixed
// values, so no expectation depends on the clock.
const QDateTime kMoment(QDate(2024, 6, 10), QTime(9, 30));
constexpr int kUser = 7;

// Adds the card tables to the reservation search fixture, so one test can register cards, link
// them to owners and then search reservations. Card writes go through Work or a TXStateGuard of
// the test's own, while plain db.Exec calls set up or alter rows directly.
class CardRegister : public TReservationSearchTest {
protected:
    void SetUp() override
    {
        TReservationSearchTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // These tables come on top of those from the base SetUp and must exist before the indexes
        // and card kinds are written below.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Card(), &c.CardType(), &c.CardTypeXTab(), &c.CardTypeExt(), &c.CardTemplate(),
                 &c.CardTypeTemplateXTab(), &c.FolioCardXTab(), &c.Folios(), &c.CustomerCardXTab(),
                 &c.PersonnelCardXTab(), &c.GiftTokenCardXtab(), &c.Segments(), &c.Allotments(), &c.PointOfSales()})
            db.CreateTable(*def);
        // The create statement is PostgreSQL's own text, so it runs only when that engine is under
        // test.
        if (TTestDatabase::UsePostgres())
            db.Exec(StripCharactersFunction().PostgreSQLCreate);
        // The template tables have just been made anew without TCardTemplateFX taking part, so it
        // is told here. TearDown tells it again before the test's tables are given up.
        TCardTemplateFX::TemplatesChanged();
        Work([](TDbState* AState) {
            TCardFX::CreateIndexes(*AState);
            TCardTypeFX::AddMissingTypes(AState);
        });
        // This has to follow AddMissingTypes, since it only updates existing rows. Kinds 2
        // (bonus), 8 (gift certificate) and 13 (Roger) are among those enabled; ctLogin stays
        // disabled, and the first test relies on that.
        db.Exec("UPDATE CardType SET Enabled = 1 WHERE Type IN (2, 8, 12, 13)");
    }
    void TearDown() override
    {
        TCardTemplateFX::TemplatesChanged();
        TReservationSearchTest::TearDown();
    }

    // Runs AWork in one unit of work and commits when it returns. An exception from AWork goes on
    // to the caller and Commit is not reached, so writes that must stand or fall together belong
    // in a single call.
    static void Work(const std::function<void(TDbState*)>& AWork)
    {
        TXStateGuard unit(QStringLiteral("CardRegister"));
        AWork(unit.State());
        unit.Commit();
    }
    // Returns the card's key, which is the existing key when the string is already registered. The
    // kind must have its row in CardType, otherwise the call throws EOrvantaException.
    static int Register(const QString& ACardString, TCardType AKind)
    {
        int card = 0;
        Work([&](TDbState* AState) {
            card = TCardTypeXTabFX::RegisterCard(AState, ACardString, AKind, kUser, kMoment);
        });
        return card;
    }
    // Tests compare this count before and after a step, so rows already in the log do not matter.
    int LogRows() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM LogOrvanta")); }
    // Gives the hits as "reference/guest" keys with repeats removed, for example 1101/0 for the
    // head of reservation 1101.
    static QStringList Search(TSearchReservationCriteria& ACriteria)
    {
        TReservationFX q;
        q.SelectSearchResult(ACriteria, QString());
        q.Open();
        return Distinct(Rows(q));
    }
};

} // namespace

// Follows one card through repeated registration, then checks the two ways a registration can fail
// to last: a rollback and a missing kind.
TEST_F(CardRegister, CardsAndTheirKindsAreWrittenInTheWritersUnitOfWork)
{
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CardType")), 23);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CardType WHERE Type = 0")), 0) << "no row for no kind";
    // The two escapes are the UTF-8 bytes of the letter Æ. The l after them is no hex digit, so
    // the second escape ends where it should.
    EXPECT_EQ(TCardTypeFX::GetCardName(ctAeldreSagen), QString::fromUtf8("\xc3\x86ldresagen medlemskort"));
    // Starts as true so that the false expected below can only come from the call, which finds
    // every kind already present.
    bool addedAgain = true;
    Work([&](TDbState* AState) { addedAgain = TCardTypeFX::AddMissingTypes(AState); });
    EXPECT_FALSE(addedAgain);
    int login = 0;
    EXPECT_TRUE(TCardTypeFX::GetPK_CardType(ctLogin, login)) << "a disabled kind has its row";
    EXPECT_FALSE(TCardTypeFX::Enabled(ctLogin));
    EXPECT_TRUE(TCardTypeFX::Enabled(ctBonus));

    // A new card writes exactly one change-log row, and the card's LogNumber points at it, here
    // the highest number in the log.
    const int logs = LogRows();
    const int card = Register(QStringLiteral(";ab1234567?"), ctBonus);
    EXPECT_EQ(LogRows(), logs + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LogNumber FROM Card WHERE PK_Card = %1").arg(card)),
              Scalar(QStringLiteral("SELECT MAX(LogNumber) FROM LogOrvanta")));
    // The string is known but the kind is new, so only a kind link is added. Repeating the bonus
    // registration then adds nothing, which leaves one card, one log row and two kind links.
    EXPECT_EQ(Register(QStringLiteral(";AB1234567?"), ctRidizavud), card) << "the same card, letter case aside";
    EXPECT_EQ(Register(QStringLiteral(";ab1234567?"), ctBonus), card);
    EXPECT_EQ(LogRows(), logs + 1) << "a known card writes no creation again";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CardTypeXTab WHERE FK_Card = %1").arg(card)), 2);

    // A unit of work that does not commit leaves no card behind.
    {
        // The guard is used directly because Work would commit. After the rollback both the card
        // and its kind link are gone, so the total of kind links is still the two of the first
        // card.
        TXStateGuard unit(QStringLiteral("CardRegister.Rollback"));
        TCardTypeXTabFX::RegisterCard(unit.State(), QStringLiteral(";999?"), ctBonus, kUser, kMoment);
        unit.Rollback();
    }
    // Starts at -1 to show that CardExist sets the key to 0 when it finds nothing, rather than
    // leaving it untouched.
    int none = -1;
    EXPECT_FALSE(TCardFX::CardExist(QStringLiteral(";999?"), none));
    EXPECT_EQ(none, 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CardTypeXTab")), 2);
    // Type 4 is the row of ctLogin. Without it the registration has no kind to link to and throws,
    // and the card "x" must not remain either.
    db.Exec("DELETE FROM CardType WHERE Type = 4");
    EXPECT_THROW(Register(QStringLiteral("x"), ctLogin), EOrvantaException) << "a kind without its row";
    EXPECT_FALSE(TCardFX::CardExist(QStringLiteral("x"), none));
}

TEST_F(CardRegister, ACardStringIsFoundWhateverItsLetterCaseTheNewestFirst)
{
    int first = 0;
    int second = 0;
    // The two strings differ only in letter case, Ø included, and CardAdd still makes two cards of
    // them. It does not look for an existing card as RegisterCard does.
    Work([&](TDbState* AState) {
        first = TCardFX::CardAdd(AState, QStringLiteral("%Card^Ørn?"), 1);
        second = TCardFX::CardAdd(AState, QStringLiteral("%CARD^ØRN?"), 2, QStringLiteral("C-7"));
    });
    struct Case {
        const char* Typed;
        int Found;
    };
    // Both spellings give the newer card. An o does not match ø, and a string without its closing
    // question mark is not found, so the whole string has to agree apart from case.
    const Case cases[] = {{"%card^ørn?", second}, {"%CARD^ØRN?", second}, {"%card^orn?", 0}, {"%card^ørn", 0}};
    for (const Case& c : cases) {
        int found = -1;
        EXPECT_EQ(TCardFX::CardExist(QString::fromUtf8(c.Typed), found), c.Found > 0) << c.Typed;
        EXPECT_EQ(found, c.Found) << c.Typed;
    }
    // The string comes back in the case it was stored in. For an unknown key the text is emptied,
    // so the earlier card's string cannot linger in it.
    QString text;
    EXPECT_TRUE(TCardFX::GetCardString(first, text));
    EXPECT_EQ(text, QString::fromUtf8("%Card^Ørn?"));
    EXPECT_FALSE(TCardFX::GetCardString(999, text));
    EXPECT_EQ(text, QString());
    Work([&](TDbState* AState) { TCardFX::CardUpdate(AState, first, QStringLiteral("%NEW?")); });
    EXPECT_TRUE(TCardFX::GetCardString(first, text));
    EXPECT_EQ(text, QStringLiteral("%NEW?"));

    // Typed hostel and dummy cards: an existing bonus-format card of the number wins.
    EXPECT_EQ(TCardFX::HostelCardGenerate(QStringLiteral("123")),
              QLatin1Char(';') + QString(34, QLatin1Char('0')) + QStringLiteral("123?"));
    // The dummy form puts the number between the marks without padding, and an empty number gives
    // an empty string instead of bare marks.
    EXPECT_EQ(TCardFX::DummyCardGenerate(QStringLiteral("123")), QStringLiteral(";123?"));
    EXPECT_EQ(TCardFX::DummyCardGenerate(QString()), QString());
    // Padding fills the number to 37 characters: 34 zeros and 123, or 35 zeros and 12. A longer
    // number is not cut, so 38 digits and the two marks make 40.
    EXPECT_EQ(TCardFX::HostelCardGenerate(QString(38, QLatin1Char('1'))).size(), 40);
    // The number in this string is followed by blanks, and the lookup for 123 must still find it
    // and return the stored string as it stands.
    Work([](TDbState* AState) { TCardFX::CardAdd(AState, QStringLiteral("%ZRMK^Hotel Nord^123  ?"), 3); });
    EXPECT_EQ(TCardFX::HostelCardGenerate(QStringLiteral("123")), QStringLiteral("%ZRMK^Hotel Nord^123  ?"));
    // 12 is only the beginning of the stored 123, so it must not match and the padded form is
    // built.
    EXPECT_EQ(TCardFX::HostelCardGenerate(QStringLiteral("12")),
              QLatin1Char(';') + QString(35, QLatin1Char('0')) + QStringLiteral("12?"));
    // Read as a pattern, 1% would match the stored 123 and return the wrong card.
    EXPECT_EQ(TCardFX::HostelCardGenerate(QStringLiteral("1%")),
              QLatin1Char(';') + QString(35, QLatin1Char('0')) + QStringLiteral("1%?"))
        << "a wildcard in the number is no pattern";
}

// Takes one card through open, find, close and close again for each of the four owner kinds, with
// the same expectations for all.
TEST_F(CardRegister, ALinkIsClosedByItsChangeLogRowAndStays)
{
    const int card = Register(QStringLiteral(";5550001?"), ctRoger);
    Head(1001);
    db.Exec("INSERT INTO Folios (FolioNumber, OpenFolio, ReferenceNumber, GuestNumber) VALUES (77, 1, 1001, 0)");
    struct Case {
        const char* Table;
        const char* Owner;
        TCardXTab Kind;
        TCardXTabPrimaryKey Key;
    };
    // Only a reservation needs both key parts. The other owners carry -1 as the second part, and
    // FindByCardString hands back the same -1.
    const Case cases[] = {
        {"ReservationCardXTab", "ReferenceNumber = 1001 AND GuestNumber = 0", cxReservation, {1001, 0}},
        {"FolioCardXTab", "FolioNumber = 77", cxFolio, {77, -1}},
        {"CustomerCardXTab", "CustomerNumber = 500", cxCustomer, {500, -1}},
        {"PersonnelCardXTab", "UserIDNumber = 9", cxPersonnel, {9, -1}},
    };
    for (const Case& c : cases) {
        const QString rows =
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND FK_Card = %3").arg(c.Table, c.Owner).arg(card);
        // A link counts as open when LogNumberDelete is NULL or 0; the COALESCE covers both.
        const QString active = rows + QStringLiteral(" AND COALESCE(LogNumberDelete, 0) = 0");
        TCardLinkChange change{c.Kind, c.Key, card, kUser, kMoment, QStringLiteral("Card assigned")};
        int opened = 0;
        Work([&](TDbState* AState) { opened = TCardLinks::Open(AState, change); });
        EXPECT_GT(opened, 0) << c.Table;
        EXPECT_EQ(Scalar(active), 1) << c.Table;
        // The lookup goes from the card string to its owner and fills in both key parts and the
        // card's kind. Once the link is closed it returns false and sets the first part to -1.
        int p1 = 0;
        int p2 = 0;
        TCardType kind = ctUnknown;
        EXPECT_TRUE(TCardLinks::FindByCardString(c.Kind, QStringLiteral(";5550001?"), p1, p2, kind)) << c.Table;
        EXPECT_EQ(p1, c.Key.PrimaryKey1) << c.Table;
        EXPECT_EQ(p2, c.Key.PrimaryKey2) << c.Table;
        EXPECT_EQ(kind, ctRoger) << c.Table;

        change.Text = QStringLiteral("Card removed");
        // Close returns the number of the change-log row it wrote and stores the same number in
        // LogNumberDelete. It is higher than the number from Open because it was logged later.
        int closed = 0;
        Work([&](TDbState* AState) { closed = TCardLinks::Close(AState, change); });
        EXPECT_GT(closed, opened) << c.Table;
        EXPECT_EQ(Scalar(rows), 1) << c.Table << ": the row stays";
        EXPECT_EQ(Scalar(active), 0) << c.Table;
        EXPECT_EQ(Scalar(rows + QStringLiteral(" AND LogNumberDelete = %1").arg(closed)), 1) << c.Table;
        EXPECT_FALSE(TCardLinks::FindByCardString(c.Kind, QStringLiteral(";5550001?"), p1, p2, kind)) << c.Table;
        EXPECT_EQ(p1, -1) << c.Table;

        const int logs = LogRows();
        // The second Close returns 0, adds no log row and leaves the first closing number in
        // place, so the record of when the link ended is not overwritten.
        int again = -1;
        Work([&](TDbState* AState) { again = TCardLinks::Close(AState, change); });
        EXPECT_EQ(again, 0) << c.Table << ": closing a closed link changes nothing";
        EXPECT_EQ(LogRows(), logs) << c.Table;
        EXPECT_EQ(Scalar(rows + QStringLiteral(" AND LogNumberDelete = %1").arg(closed)), 1) << c.Table;
    }
}

// Here the link classes are called directly with made-up log numbers from 10 to 25, which makes it
// easy to see which call left its number on a row.
TEST_F(CardRegister, CustomerAndFolioLinksOpenAgainInsteadOfGrowing)
{
    const int card = Register(QStringLiteral(";1?"), ctBonus);
    const int other = Register(QStringLiteral(";2?"), ctGiftCertificate);
    Work([&](TDbState* AState) {
        TCustomerCardXTabFX::CustomerCardAdd(AState, 500, card, 10);
        TCustomerCardXTabFX::CustomerCardAdd(AState, 600, card, 11);
        TCustomerCardXTabFX::CustomerCardDelete(AState, 600, card, 12);
    });
    // Customer 500 still has an open link from log number 10, but the later link to 600 was closed
    // with 12. Only the newest link decides, so the card counts as unassigned and the customer is
    // set to 0.
    int customer = -1;
    EXPECT_FALSE(TCustomerCardXTabFX::CustomerCardAssigned(card, customer))
        << "the newest link is closed, though an older one is active";
    EXPECT_EQ(customer, 0);
    // Adding the closed pair again reuses its row, so customer 600 still has one row for this card
    // and is its holder once more.
    Work([&](TDbState* AState) { TCustomerCardXTabFX::CustomerCardAdd(AState, 600, card, 13); });
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerCardXTab WHERE CustomerNumber = 600")), 1);
    EXPECT_TRUE(TCustomerCardXTabFX::CustomerCardAssigned(card, customer));
    EXPECT_EQ(customer, 600);
    Work([&](TDbState* AState) { TCustomerCardXTabFX::CustomerCardAdd(AState, 600, other, 14); });
    int found = 0;
    // An empty list of kinds accepts every kind and yields the bonus card here. A filled list
    // narrows the choice, and when no card fits, both the result and the card key are 0.
    EXPECT_EQ(TCustomerCardXTabFX::GetCustomerCardType(found, 600, {}), int(ctBonus));
    EXPECT_EQ(found, card);
    EXPECT_EQ(TCustomerCardXTabFX::GetCustomerCardType(found, 600, {ctGiftCertificate, ctRoger}),
              int(ctGiftCertificate));
    EXPECT_EQ(found, other);
    EXPECT_EQ(TCustomerCardXTabFX::GetCustomerCardType(found, 600, {ctLogin}), 0);
    EXPECT_EQ(found, 0);
    db.Exec("INSERT INTO Customer (CustomerNumber, LASTNAME) VALUES (600, 'Holm')");
    // The kind's key is looked up by Type because it is assigned by the database. Only bonus gets
    // an external id, so the gift card shows that a kind without one stays in the list with a
    // null.
    db.Exec("INSERT INTO CardTypeExt (FK_CardTypeId, ExternalCardId) SELECT PK_CardType, 31 FROM CardType"
            " WHERE Type = 2");
    const QList<TCustomerCardListRow> list = TCustomerCardXTabFX::SelectByCustomerNumber(600, {});
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].LastName, QStringLiteral("Holm"));
    EXPECT_EQ(list[0].CardString, QStringLiteral(";1?"));
    EXPECT_EQ(list[0].CardTypeName, QStringLiteral("Bonus"));
    EXPECT_EQ(list[0].ExternalCardId.toInt(), 31);
    EXPECT_TRUE(list[1].ExternalCardId.isNull());
    const QList<TCustomerCardListRow> gifts = TCustomerCardXTabFX::SelectByCustomerNumber(600, {ctGiftCertificate});
    ASSERT_EQ(gifts.size(), 1);
    EXPECT_EQ(gifts[0].FK_Card, other);

    // The second add finds the link already open and must not create another row.
    Work([&](TDbState* AState) {
        TFolioCardXTabFX::FolioCardAdd(AState, 77, card, 20);
        TFolioCardXTabFX::FolioCardAdd(AState, 77, card, 21);
    });
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM FolioCardXTab WHERE FolioNumber = 77")), 1);
    // The return value tells whether an open link was closed: true the first time, false once
    // nothing is open.
    Work([&](TDbState* AState) {
        EXPECT_TRUE(TFolioCardXTabFX::FolioCardDelete(AState, 77, card, 22));
        EXPECT_FALSE(TFolioCardXTabFX::FolioCardDelete(AState, 77, card, 23));
    });
    int folioCard = -1;
    EXPECT_FALSE(TFolioCardXTabFX::FolioCardExists(77, folioCard));
    EXPECT_TRUE(TFolioCardXTabFX::FolioCardExistsIncludeDeleted(77, folioCard));
    EXPECT_EQ(folioCard, card);
    // The link is open again and carries the new creation number 24, not one from its earlier
    // period.
    Work([&](TDbState* AState) { TFolioCardXTabFX::FolioCardAdd(AState, 77, card, 24); });
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LogNumberCreate FROM FolioCardXTab WHERE FolioNumber = 77"
                                    " AND COALESCE(LogNumberDelete, 0) = 0")),
              24);
    Work([&](TDbState* AState) { TFolioCardXTabFX::FolioCardAdd(AState, 77, other, 25); });
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM FolioCardXTab WHERE FolioNumber = 77"
                                    " AND COALESCE(LogNumberDelete, 0) = 0")),
              2)
        << "another card is a second link";
    // Three things are set up for one query: a closed folio, a disabled gift kind and folio 78
    // without links. What remains is the bonus link of folio 77, so a closed folio does not hide
    // its links.
    db.Exec("INSERT INTO Folios (FolioNumber, OpenFolio) VALUES (77, 0)");
    db.Exec("UPDATE CardType SET Enabled = 0 WHERE Type = 8");
    const QList<TFolioLinkRow> links = TFolioCardXTabFX::OpenByPrimaryKey({{77, -1}, {78, -1}});
    ASSERT_EQ(links.size(), 1) << "a card without an enabled kind is left out";
    EXPECT_EQ(links[0].FK_Card, card);
    EXPECT_EQ(links[0].LogNumberCreate, 24);
    EXPECT_FALSE(links[0].OpenFolio);
    EXPECT_EQ(links[0].Type, ctBonus);
    // With no keys asked for, the result is empty rather than the links of every folio.
    EXPECT_TRUE(TFolioCardXTabFX::OpenByPrimaryKey({}).isEmpty());
}

// Guest 0 has a room line and three links, one of them closed. Guest 1 shares the Roger card but
// has no room line, which separates the card list from the removal lists.
TEST_F(CardRegister, TheGuestsCardListShowsTheCardStringsDigits)
{
    Head(1001);
    Res({1001, 1});
    Room(5, 101);
    db.Exec("UPDATE ReservationRoomline SET RoomNumber = 5 WHERE LINENUMBER = 1001");
    db.Exec("INSERT INTO CardTypeExt (FK_CardTypeId, ExternalCardId) SELECT PK_CardType, 4711 FROM CardType"
            " WHERE Type = 13");
    // The strings mix letters, signs and blanks with the digits: this one becomes 001234, leading
    // zeros kept, and the bonus string becomes 998. RealCardString keeps the full text.
    const int roger = Register(QStringLiteral("R-00:12 34?"), ctRoger);
    const int bonus = Register(QStringLiteral("%B99x8?"), ctBonus);
    const int closed = Register(QStringLiteral(";31?"), ctRoger);
    Work([&](TDbState* AState) {
        TReservationCardXTabFX::CardAdd(AState, 1001, 0, roger, 1);
        TReservationCardXTabFX::CardAdd(AState, 1001, 0, bonus, 2);
        TReservationCardXTabFX::CardAdd(AState, 1001, 0, closed, 3);
        TReservationCardXTabFX::CardDelete(AState, 1001, 0, closed, 4);
        TReservationCardXTabFX::CardAdd(AState, 1001, 1, roger, 5);
    });
    // An empty list of kinds means all kinds. The card whose link was closed is missing, so two of
    // the guest's three cards remain.
    const QList<TReservationCardListRow> all = TReservationCardXTabFX::SelectForCardList(1001, 0, {});
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].CardString, QStringLiteral("001234"));
    EXPECT_EQ(all[0].RealCardString, QStringLiteral("R-00:12 34?"));
    EXPECT_EQ(all[0].RoomNumber, 101);
    EXPECT_EQ(all[0].CardTypeName, QStringLiteral("Roger"));
    EXPECT_EQ(all[0].ExternalCardId.toInt(), 4711);
    EXPECT_EQ(all[1].CardString, QStringLiteral("998"));
    EXPECT_TRUE(all[1].ExternalCardId.isNull());
    const QList<TReservationCardListRow> rogers = TReservationCardXTabFX::SelectForCardList(1001, 0, {ctRoger});
    ASSERT_EQ(rogers.size(), 1);
    EXPECT_EQ(rogers[0].PK_Card, roger);
    EXPECT_TRUE(TReservationCardXTabFX::SelectForCardList(1001, 1, {}).isEmpty())
        << "a guest without a room line of its own has no list";
    EXPECT_TRUE(TReservationCardXTabFX::CardExist(1001, 0, ctRoger));
    // The keys are left in the order of the query, so the comparisons below check the order of the
    // rows as well as their content.
    const auto keys = [](const QList<TReservationRemoveRow>& ARows) {
        QStringList out;
        for (const TReservationRemoveRow& row : ARows)
            out << QStringLiteral("%1@%2/%3").arg(row.PK_Card).arg(row.ReferenceNumber).arg(row.GuestNumber);
        return out;
    };
    const QString r = QString::number(roger);
    const QString b = QString::number(bonus);
    const QString c = QString::number(closed);
    // The last argument limits the rows to open links: with false the closed card is listed too,
    // with true it is dropped.
    EXPECT_EQ(keys(TReservationCardXTabFX::SelectForRemove(1001, 0, false)),
              (QStringList{r + "@1001/0", b + "@1001/0", c + "@1001/0"}));
    EXPECT_EQ(keys(TReservationCardXTabFX::SelectForRemove(1001, 0, true)),
              (QStringList{r + "@1001/0", b + "@1001/0"}));
    // Asked by card instead of by guest, the list names both holders, including guest 1 whose own
    // card list is empty.
    EXPECT_EQ(keys(TReservationCardXTabFX::SelectForRemove(roger, true)), (QStringList{r + "@1001/0", r + "@1001/1"}));
    EXPECT_FALSE(TReservationCardXTabFX::CardExist(1001, 0, ctLogin));

    Head(1002);
    // Three rows come back: one for 1002 with empty link columns and one for each of the two open
    // links of 1001. The closed link adds none.
    const QList<TReservationLinkRow> owners = TReservationCardXTabFX::OpenByPrimaryKey({{1002, 0}, {1001, 0}});
    ASSERT_EQ(owners.size(), 3);
    EXPECT_EQ(owners[0].ReferenceNumber, 1002);
    EXPECT_TRUE(owners[0].FK_Card.isNull()) << "a reservation without a card has empty link columns";
    EXPECT_EQ(owners[1].FK_Card.toInt(), roger);
    EXPECT_EQ(owners[1].Type.toInt(), int(ctRoger));
    EXPECT_TRUE(TReservationCardXTabFX::OpenByPrimaryKey({}).isEmpty());
}

// Starts from the gift area's AssignCard and checks what the register holds afterwards: a card,
// its link to gift token 7 and a single new log row.
TEST_F(CardRegister, AGiftCertificatesCardIsRegisteredFromTheGiftAreasRoad)
{
    // The test stops here if the service point is empty, since AssignCard would then have nothing
    // to register the card with.
    ASSERT_TRUE(TGiftServices::CardAdd.Installed()) << "the devices area fills the point";
    const int logs = LogRows();
    Work([](TDbState* AState) { TGiftCertificateMX::AssignCard(AState, QStringLiteral(";8001?"), 7); });
    int card = 0;
    ASSERT_TRUE(TCardFX::CardExist(QStringLiteral(";8001?"), card));
    EXPECT_EQ(LogRows(), logs + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FK_GiftTokenId FROM GiftTokenCardXtab WHERE FK_Card = %1").arg(card)), 7);
    // An empty Inactive counts as active, just like 0.
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Card WHERE CardString = ';8001?' AND COALESCE(Inactive, 0) = 0")),
        1);
}

// Each of three reservations gets one card, and only the first should be found: the second card
// has a longer number and the third is inactive.
TEST_F(CardRegister, TheReservationSearchFindsTheGuestsOfTheCardsCarryingTheNumber)
{
    Head(1101);
    Head(1102);
    Head(1103);
    Work([](TDbState* AState) {
        int bonus = 0;
        TCardTypeFX::GetPK_CardType(ctBonus, bonus, AState);
        // The template takes the digits after any leading zeros as the card number, so
        // ;0001234567? carries 1234567.
        const int key = TCardTemplateFX::AddTemplate(AState, QStringLiteral("<<template>>;0*<<CardNumber>>(\\d+)\\?"),
                                                     {});
        TCardTemplateFX::AttachTemplate(AState, key, bonus, 20);
        const int swiped = TCardFX::CardAdd(AState, QStringLiteral(";0001234567?"), 1);
        // 912345678 contains 1234567, so this card would be a false hit if the search accepted
        // part of a number.
        const int longer = TCardFX::CardAdd(AState, QStringLiteral(";912345678?"), 1);
        const int inactive = TCardFX::CardAdd(AState, QStringLiteral(";1234567?"), 1);
        TReservationCardXTabFX::CardAdd(AState, 1101, 0, swiped, 1);
        TReservationCardXTabFX::CardAdd(AState, 1102, 0, longer, 1);
        TReservationCardXTabFX::CardAdd(AState, 1103, 0, inactive, 1);
    });
    // This card carries exactly the number searched for, so being inactive is all that keeps
    // reservation 1103 out of the result.
    db.Exec("UPDATE Card SET Inactive = 1 WHERE CardString = ';1234567?'");
    // The typed text has blanks in front and two leading zeros where the card has three. Both come
    // down to 1234567, so the card is found.
    EXPECT_EQ(CardLocator().Get()(QStringLiteral("  001234567")).size(), 1);
    EXPECT_TRUE(CardLocator().Get()(QStringLiteral("abc")).isEmpty()) << "no digits, no card";
    // The same number now goes through the full reservation search, which must lead from the card
    // by its link to the head of reservation 1101.
    TSearchReservationCriteria criteria;
    criteria.CardNumber = QStringLiteral("001234567");
    EXPECT_EQ(Search(criteria), QStringList{"1101/0"});
}

} // namespace vendrix
