// The card's agreements and products rules (percentages by the user's format,
// product texts, change dates, the arrow keys, the credit maximum, bill type and
// currency) and its allotments: ticks wait for the card's save, which replaces
// the customer's rows of the hotel.

#include "CardPageFixture.h"
#include "CustomerDbFixture.h"
#include "customers/geography/CountryFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardAgreements.h"
#include "customers/card/CardAllotments.h"
#include "products/ProductFX.h"
#include "settings/HotelSetupTX.h"
#include "data/sets/BasicClient.h"
#include "wares/WareFX.h"
#include "session/LeaseService.h"

#include "core/Dialog.h"
#include "support/ScriptedPrompter.h"

#include <QSqlQuery>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vendrix {

namespace {

// Checks the agreement rules and the allotment ticks of a customer card, partly as plain function
// calls and partly against a test database. The rule tests pass typed text and a format built here
// to static functions and compare what comes back. The database tests work on customer 700 and
// three products, which the fixture inserts before each test. Allotment ticks go from the page
// object to the open card, and reach the table only when the card is saved. The tests therefore
// read the table directly before and after a save, and open a second card where the stored value
// has to come back.
TFormatSettings Format(char ADecimal)
{
    TFormatSettings fs;
    fs.DecimalSeparator = QLatin1Char(ADecimal);
    // The two separators always differ. With Format(',') the point becomes the thousand separator,
    // so "12.5" holds no decimal sign there, and the percentage test expects it to be refused.
    fs.ThousandSeparator = QLatin1Char(ADecimal == ',' ? '.' : ',');
    fs.DateSeparator = QLatin1Char('-');
    fs.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
    return fs;
}

class CardAgreementsTest : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, MarkAsDeleted)"
                " VALUES (700, 2, 'Nordic Steel', 0)");
        // Each string fills the first three columns through one placeholder. "2, 'Day Meeting', 1"
        // becomes product 2 with DayProduct 1, the only day product of the three.
        for (const char* row : {"1, 'Single Room', 0", "2, 'Day Meeting', 1", "3, 'Spa', 0"})
            db.Exec(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice,"
                                   " MarkAsDeleted, PriceOverWrite) VALUES (%1, 0, 0, 0)")
                        .arg(QLatin1String(row)));
        // Has to follow the inserts, since a refresh before them could not pick up the three
        // products that the lookups by name and number expect.
        TProductFX::RefreshShared();
    }
    void TearDown() override
    {
        // Some tests end without cancelling their card, so a lock still held on customer 700 is
        // released here, before the base class takes its own part down.
        TLockedCustomersFX::Unlock(700);
        TCustomerDbTest::TearDown();
    }
    std::unique_ptr<TCustomerCardXX> Card(int ACustomer) { return OpenPageCard(ACustomer, ctCompany); }
    bool Save(TCustomerCardXX& ACard) { return SavePageCard(ACard); }
    // A null AEnd is written as SQL NULL, an allotment without an end. A given date gets its
    // quotes here, so 29991231 arrives as '29991231'. ADeleted stores a timestamp in MarkAsDeleted
    // rather than a flag, and a live row holds NULL there.
    void AddAllotment(int ANumber, const char* AName, const char* AEnd, bool ADeleted = false)
    {
        db.Exec(QStringLiteral("INSERT INTO Allotments (AllotmentNumber, Name, Description, StartDate, EndDate, Active,"
                               " MarkAsDeleted) VALUES (%1, '%2', '%2', '20000101', %3, 1, %4)")
                    .arg(ANumber)
                    .arg(QLatin1String(AName))
                    .arg(AEnd ? QStringLiteral("'%1'").arg(QLatin1String(AEnd)) : QStringLiteral("NULL"))
                    .arg(ADeleted ? QStringLiteral("CURRENT_TIMESTAMP") : QStringLiteral("NULL")));
        // Links the allotment to hotel 1, the hotel whose rows and ticks the tests ask for.
        db.Exec(QStringLiteral("INSERT INTO AllotmentHotelXTAB (AllotmentNumber, HotelCustomerNumber) VALUES (%1, 1)")
                    .arg(ANumber));
    }
    // Writes the stored tick straight to the table, past the card. Nothing here checks whether the
    // allotment can still be offered, which lets a test start with a tick on an ended one.
    void Tick(int AAllotment)
    {
        db.Exec(QStringLiteral("INSERT INTO CustomerAllotmentsXTab (CustomerNumber, HotelNumber, AllotmentNumber)"
                               " VALUES (700, 1, %1)")
                    .arg(AAllotment));
    }
    // Reads what is really in the table, not what the card is holding. Sorting by number keeps the
    // comparison independent of the order in which a save inserts the rows.
    QList<int> Stored()
    {
        QList<int> ticks;
        QSqlQuery q = db.Exec("SELECT AllotmentNumber FROM CustomerAllotmentsXTab WHERE CustomerNumber = 700"
                              " AND HotelNumber = 1 ORDER BY AllotmentNumber");
        while (q.next())
            ticks << q.value(0).toInt();
        return ticks;
    }
    // Turns the rows into one line in their own order, with a star after each ticked name.
    // "Congress Fair*" therefore checks the selection, the order and the ticks in a single
    // comparison.
    static QString Offered(const QList<TCardAllotmentRow>& ARows)
    {
        QString text;
        for (const TCardAllotmentRow& row : ARows)
            text += QStringLiteral("%1%2 ").arg(row.Name, row.Chosen ? QStringLiteral("*") : QString());
        return text.trimmed();
    }
};

using CardAgreements = CardAgreementsTest;
using CardAllotments = CardAgreementsTest;

} // namespace

// ---------------------------------------------------------------- agreements

TEST(CardAgreementsRules, APercentageIsReadInTheUsersFormatAndAnythingElseGetsTheRangeMessage)
{
    const QString range = QStringLiteral("Only numbers between 0 and 100 are valid");
    // Shown is the field's text after the check. Accepted input is tidied: " 7.5 % " loses its
    // blanks and its sign, and an empty or blank field becomes "0". Refused input stays as typed,
    // so the user can correct it. Both ends of the range are valid, so 0 and 100 pass while -1 and
    // 150 do not.
    const struct {
        char Decimal;
        const char* Typed;
        const char* Shown;
        bool Refused;
    } cases[] = {
        {',', "12,5%", "12,5", false},  {',', "12,5", "12,5", false},  {'.', "12.5", "12.5", false},
        {'.', " 7.5 % ", "7.5", false}, {',', "12.5", "12.5", true},   {'.', "12,5", "12,5", true},
        {'.', "150", "150", true},      {'.', "-1", "-1", true},       {'.', "abc", "abc", true},
        {'.', "", "0", false},          {'.', "  ", "0", false},       {'.', "100", "100", false},
        {'.', "0", "0", false},         {',', "1,2,3", "1,2,3", true},
    };
    for (const auto& c : cases) {
        // The check rewrites the text it is given, so each case needs its own variable, and the
        // text is compared as well as the message.
        QString text = QString::fromLatin1(c.Typed);
        const QString message = TCardAgreements::CheckPercentField(text, Format(c.Decimal));
        EXPECT_EQ(text, QLatin1String(c.Shown)) << c.Typed << " with " << c.Decimal;
        // An empty message means the value was accepted.
        EXPECT_EQ(message, c.Refused ? range : QString()) << c.Typed << " with " << c.Decimal;
    }
    // 12.5 has an exact binary form, so plain equality on the double holds.
    EXPECT_EQ(TCardAgreements::PercentValue(QStringLiteral("12,5"), Format(',')).ToDouble(), 12.5);
    EXPECT_EQ(TCardAgreements::PercentText(TCurrency::FromString(QStringLiteral("12.5")).value(), Format(',')),
              QStringLiteral("12,5"));
    // A default amount gives "0", the same text an empty field is completed to.
    EXPECT_EQ(TCardAgreements::PercentText(TCurrency(), Format('.')), QStringLiteral("0"));
}

TEST(CardAgreementsRules, TheArrowKeysWrapAroundThePlaces)
{
    // The first number of a place is the row, 0 to 7, and the second the column, 0 to 14. A step
    // past the edge stays in its own row or column: right from {3, 14} gives {3, 0}, not the start
    // of row 4. A key that is no arrow, such as Tab, returns the place unchanged.
    const struct {
        TCardPlace From;
        int Key;
        TCardPlace To;
    } cases[] = {
        {{3, 14}, Qt::Key_Right, {3, 0}}, {{3, 0}, Qt::Key_Left, {3, 14}}, {{7, 2}, Qt::Key_Down, {0, 2}},
        {{0, 2}, Qt::Key_Up, {7, 2}},     {{4, 5}, Qt::Key_Right, {4, 6}}, {{4, 5}, Qt::Key_Tab, {4, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCardAgreements::NextPlace(c.From, c.Key), c.To) << c.Key;
}

TEST(CardAgreementsRules, TheBillTypeIsTheLastItemCarryingItOrTheFirst)
{
    // Bill type 4 stands at positions 1 and 3, so the expected 3 shows that the last match wins.
    // An unknown type falls back to position 0, which makes the first item the one for no bill
    // type.
    const QList<int> items{0, 4, 7, 4};
    EXPECT_EQ(TCardAgreements::BillTypeIndex(items, 4, false), 3);
    EXPECT_EQ(TCardAgreements::BillTypeIndex(items, 7, false), 2);
    EXPECT_EQ(TCardAgreements::BillTypeIndex(items, 9, false), 0) << "an unknown bill type selects <None>";
}

TEST_F(CardAgreements, AProductTextTakesTheRegistersFormAndIsStoredIgnoringCase)
{
    // Shown has three outcomes: the register's spelling, an empty text for an empty field, and
    // nullopt for a text that is refused. "day meeting" is refused when Day is false because
    // product 2 is a day product, yet its number is still 2, as the number lookup takes no day
    // flag.
    const struct {
        const char* Typed;
        bool Day;
        std::optional<QString> Shown;
        int Number;
    } cases[] = {
        {"single room", false, QStringLiteral("Single Room"), 1},
        {"SPA", false, QStringLiteral("Spa"), 3},
        {"day meeting", true, QStringLiteral("Day Meeting"), 2},
        {"day meeting", false, std::nullopt, 2},
        {"Sauna", false, std::nullopt, 0},
        {"", false, QString(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TCardAgreements::RegisterProductName(QLatin1String(c.Typed), c.Day), c.Shown) << c.Typed;
        EXPECT_EQ(TCardAgreements::ProductNumberOf(QLatin1String(c.Typed)), c.Number) << c.Typed;
    }
    EXPECT_EQ(TCardAgreements::ProductNameOf(3), QStringLiteral("Spa"));
    // No product and an unknown number both give an empty text, so a caller cannot tell them apart
    // by the name.
    EXPECT_EQ(TCardAgreements::ProductNameOf(0), QString());
    EXPECT_EQ(TCardAgreements::ProductNameOf(99), QString());
}

TEST_F(CardAgreements, ChangeDatesAreCompletedAgainstTheSystemDate)
{
    // A fixed date keeps the result the same on every run. "5" takes its month and year from 17
    // May 2026 and becomes 05-05-2026, although that day has already passed.
    const QDate today(2026, 5, 17);
    const TFormatSettings fs = Format(',');
    EXPECT_EQ(TCardAgreements::CompleteDate(QStringLiteral("5"), today, fs), QStringLiteral("05-05-2026"));
    EXPECT_EQ(TCardAgreements::CompleteDate(QStringLiteral(""), today, fs), QString());
    // Unreadable text gives nullopt, while the empty field above gives an empty text and counts as
    // valid.
    EXPECT_EQ(TCardAgreements::CompleteDate(QStringLiteral("next week"), today, fs), std::nullopt);
    // The date becomes a number built as year, month, day: 05-05-2026 gives 20260505. Text that is
    // no date gives 0.
    EXPECT_EQ(TCardAgreements::DateValue(QStringLiteral("05-05-2026"), fs), 20260505);
    EXPECT_EQ(TCardAgreements::DateValue(QStringLiteral("next week"), fs), 0);
}

TEST_F(CardAgreements, TheCreditMaximumAndTheCaptionsFollowTheSettings)
{
    // Read before the test writes the setting, so money is what applies by default.
    EXPECT_EQ(TCardAgreements::CreditMaxType(), cmtMoney);
    THotelSetupTX::SetSetting(hsCreditMaxType, QStringLiteral("1"), 0);
    THotelSetupTX::SetSetting(hsChoseNameOfOtherProduct1, QStringLiteral("Parking"), 0);
    // Comes after both writes and before the next reads, so that no value cached earlier, such as
    // the credit type read above, answers for the new settings.
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(TCardAgreements::CreditMaxType(), cmtBool);
    EXPECT_EQ(TCardAgreements::CreditMaxLabel(cmtBool), QStringLiteral("Has credit:"));
    // The box shares the amount field with the money form of the credit maximum: ticked is the
    // amount 1, unticked the amount 0.
    EXPECT_EQ(TCardAgreements::CreditFromBox(true).ToDouble(), 1.0);
    EXPECT_EQ(TCardAgreements::CreditFromBox(false).ToDouble(), 0.0);
    // The setting holds the bare name, and the caption adds the colon.
    EXPECT_EQ(TCardAgreements::OtherProductCaption(1), QStringLiteral("Parking:"));
    EXPECT_EQ(TCardAgreements::TotalTabCaption(), QStringLiteral("Total all segments"));
}

TEST_F(CardAgreements, TheCurrencyListHoldsTheCountriesWithACurrency)
{
    // Empties the currency of every country already in the database, so that the single row
    // inserted below is the only one that can qualify.
    db.Exec("UPDATE Countries SET CurrencyName = NULL");
    // Number 45 may already exist, and the insert needs it free.
    db.Exec("DELETE FROM Countries WHERE CountryNumber = 45");
    db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CurrencyName, SortNumber,"
            " CountryGroupNumber)"
            " VALUES (45, 'DK', 'Denmark', 'Danish krone', 1, 1)");
    TCountryFX& countries = TCountryFX::Shared();
    // The shared register is closed and opened again so that it reads the rows just changed by
    // SQL.
    countries.Close();
    countries.Open();
    const QList<TCardCurrencyItem> items = TCardAgreements::CurrencyItems();
    // Stops the test on a wrong size, because the next line reads the first item.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].Name, QStringLiteral("Danish krone"));
    EXPECT_EQ(TCardAgreements::CurrencyIndexOfNumber(items, 45), 0);
    // A number without an item gives -1, unlike the bill type, which falls back to the first item.
    EXPECT_EQ(TCardAgreements::CurrencyIndexOfNumber(items, 46), -1);
    EXPECT_EQ(TCardAgreements::CurrencyIndexOfCode(items, QStringLiteral("DK")), 0);
}

// ---------------------------------------------------------------- allotments

TEST_F(CardAllotments, OnlyCurrentAllotmentsAreOfferedAndTicksWaitForTheSave)
{
    // The four rows cover a far end date, no end date, an end in the past and a deleted row whose
    // period still runs. Only the first two may be offered.
    AddAllotment(1, "Fair", "29991231");
    AddAllotment(2, "Congress", nullptr);
    AddAllotment(3, "Old fair", "20000131");
    AddAllotment(4, "Gone", "29991231", true);
    Tick(1);
    // This tick belongs to an ended allotment: it is stored but does not show in the list.
    Tick(3);
    auto card = Card(700);
    // Built on the card and declared after it, so it is destroyed first and its card outlives it.
    TCardAllotments allotments(*card);
    // Congress has number 2 but comes before Fair with number 1, so the list goes by name.
    EXPECT_EQ(Offered(allotments.Rows(1)), QStringLiteral("Congress Fair*"));
    // The set is the complete new choice for hotel 1, not an addition: {2} ticks Congress and
    // unticks Fair.
    allotments.SetTicks(1, {2});
    EXPECT_TRUE(card->SomethingChange());
    EXPECT_EQ(Offered(allotments.Rows(1)), QStringLiteral("Congress* Fair"));
    // The page already shows the new choice while the table still holds 1 and 3.
    EXPECT_EQ(Stored(), (QList<int>{1, 3}));
    ASSERT_TRUE(Save(*card));
    EXPECT_EQ(Stored(), QList<int>{2}) << "the ended allotment's tick goes with the rewrite";
}

TEST_F(CardAllotments, ClosingWithoutSaveOrACancelledCardWritesNothing)
{
    AddAllotment(1, "Fair", "29991231");
    Tick(1);
    {
        auto card = Card(700);
        TCardAllotments allotments(*card);
        ASSERT_TRUE(allotments.Open());
        EXPECT_FALSE(allotments.Open()) << "one allotments window at a time";
        // Has to be reported when the window closes, as a second opening is refused until then.
        allotments.Closed();
        // Opening and closing the window alone does not count as a change.
        EXPECT_FALSE(card->SomethingChange());
        // An empty set is a choice too, to untick everything. Cancelling the card drops it, so the
        // stored tick on 1 survives.
        allotments.SetTicks(1, {});
        card->Cancel();
    }
    EXPECT_EQ(Stored(), QList<int>{1});
}

TEST_F(CardAllotments, ReTickingTheSameAllotmentStillRewritesTheRows)
{
    AddAllotment(1, "Fair", "29991231");
    AddAllotment(3, "Old fair", "20000131");
    Tick(1);
    Tick(3);
    auto card = Card(700);
    TCardAllotments allotments(*card);
    // The list already shows 1 as ticked, yet setting the same choice is pending. It is not
    // weighed against the stored rows, and the save therefore also removes the row of ended
    // allotment 3.
    allotments.SetTicks(1, {1});
    EXPECT_TRUE(allotments.Pending(1));
    EXPECT_TRUE(card->SomethingChange());
    ASSERT_TRUE(Save(*card));
    EXPECT_EQ(Stored(), QList<int>{1});
    EXPECT_FALSE(allotments.Pending(1)) << "the save took the ticks";
}

TEST_F(CardAgreements, EachEInvoiceLayoutItemGoesToTheRuleAndComesBackOnTheNextOpening)
{
    const QList<TCardEfMappingItem> items = TCardAgreements::EfMappingItems();
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[0].Abbreviation, "Buyer.Id_Account");
    EXPECT_EQ(items[6].Text, "Transport.Papper");
    const struct {
        QList<int> Checked;
        const char* Stored;
    } cases[] = {{{0}, "0"}, {{1}, "1"}, {{2}, "2"},
                 {{3}, "3"}, {{4}, "4"}, {{5}, "5"},
                 {{6}, "6"}, {{}, ""},   {{0, 1, 2, 3, 4, 5, 6}, "0,1,2,3,4,5,6"}};
    // Every case saves over what the one before it left. The empty list follows {6}, so it also
    // shows that clearing all items clears the column.
    for (const auto& c : cases) {
        auto card = Card(700);
        // Starts from the loaded values so that the other fields keep theirs. The fixture's
        // customer row has no country or salesman, so both are filled in here.
        TCardInput in = card->InputAsLoaded();
        in.LastName = QStringLiteral("Nordic Steel");
        in.CountryText = QStringLiteral("DK");
        in.CountryNumber = 45;
        in.Salesman = 301;
        in.EfMappingRule = TCardAgreements::EfMappingRuleFromList(c.Checked, true);
        ASSERT_TRUE(card->Save(in, cscOkSave));
        card->Cancel();
        QSqlQuery q = db.Exec("SELECT EfMappingRule FROM Customer WHERE CustomerNumber = 700");
        ASSERT_TRUE(q.next());
        // The checked items are stored as numbers joined by commas. A NULL column would also read
        // as an empty text here.
        EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(c.Stored));
        auto again = Card(700);
        QList<int> shown;
        // Tags are tried in rising order, so the lists in Checked have to be written in rising
        // order as well.
        for (int tag = 0; tag < 7; ++tag)
            if (again->InputAsLoaded().EfMappingRule.Contains(TEfMappingRule(tag)))
                shown << tag;
        EXPECT_EQ(shown, c.Checked) << c.Stored;
        again->Cancel();
    }
    EXPECT_TRUE(TCardAgreements::EfMappingRuleFromList({0, 4}, false).IsEmpty()) << "a disabled list gives none";
}

TEST_F(CardAgreements, ThePaymentListsTakeThePaymentWaresByTheirKind)
{
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (61, 1, 1, 'Payments')");
    // Payment holds the kind of the ware: 19, 1, 2 and 9. Tips, of kind 9, must stay out of the
    // payment types but may be used for a bonus.
    db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement) VALUES"
            " (31, 'Invoice', 19, 1, 61, 0), (32, 'Ledger', 1, 2, 61, 0), (33, 'Voucher', 2, 3, 61, 0),"
            " (34, 'Tips', 9, 4, 61, 0)");
    // The same kind as Ledger, but deleted. It shows which lists keep deleted wares: payment types
    // and debtor accounts do, ledgers and bonus do not.
    db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement,"
            " MarkAsDeleted) VALUES (35, 'Old ledger', 1, 5, 61, 0, '2023-01-01 00:00:00')");
    // "None" and the wares of the test (the database may hold others).
    const auto values = [](const QList<TCardListItem>& AItems) {
        QList<int> numbers;
        for (const TCardListItem& item : AItems)
            if (item.Value == 0 || (item.Value >= 31 && item.Value <= 35))
                numbers << item.Value;
        return numbers;
    };
    for (const bool bonus : {false, true}) {
        // The shared register and its client are closed and reopened in each round, so the lists
        // are built from a fresh reading that includes the wares inserted above.
        TWareFX::SharedPaymentInclDeleted().Client().Close();
        TWareFX::SharedPaymentInclDeleted().Close();
        TWareFX::SharedPaymentInclDeleted().Open();
        const TCardPaymentLists lists = TCardAgreements::PaymentLists(bonus);
        // The leading 0 for "None" is cut off and checked by itself. The rest is sorted because
        // the order of the payment types is not under test.
        QList<int> payment = values(lists.PaymentTypes).mid(1);
        std::sort(payment.begin(), payment.end());
        EXPECT_EQ(values(lists.PaymentTypes).value(0), 0) << "\"None\" first";
        EXPECT_EQ(payment, (QList<int>{31, 32, 33, 35})) << "kinds 1 to 7 and the account receivable";
        EXPECT_EQ(values(lists.Ledgers), (QList<int>{0, 32})) << "active ledger wares";
        QList<int> debtor;
        // These are bare ware numbers, not list items, so the range filter is repeated here.
        for (const int ware : lists.RequiringDebtorAccount)
            if (ware >= 31 && ware <= 35)
                debtor << ware;
        std::sort(debtor.begin(), debtor.end());
        EXPECT_EQ(debtor, (QList<int>{32, 33, 35})) << "ledger and voucher wares, deleted ones too";
        QList<int> bonusWares = values(lists.Bonus);
        std::sort(bonusWares.begin(), bonusWares.end());
        // Without bonus the list is empty, and not even "None" is in it.
        EXPECT_EQ(bonusWares, bonus ? (QList<int>{0, 31, 32, 33, 34}) : QList<int>{}) << bonus;
    }
}

TEST_F(CardAgreements, EveryAgreementColumnIsWrittenInTheSavesUnitAndAFailureWritesNone)
{
    // The order here fixes the order of the expected text at the end of the test, and the loop in
    // stored counts these 18 columns. A new column has to be added in all three places.
    const char* const columns = "PaymentAfterDays, PaymentAfterMonth, SplitBillNumber, PaymentTypeWareNumber,"
                                " BonusPaymentNumber, LedgerWareNumber, BillTypeNumber, DebtorAccount, InvoiceFee,"
                                " EfMappingRule, Accept3PartyReservations, OwnerCalcVATIncluded, CustomerLanguage,"
                                " FlagA, FlagB, FlagC, FlagD, RegionID";
    const auto stored = [&] {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT %1 FROM Customer WHERE CustomerNumber = 700").arg(QLatin1String(columns)));
        QStringList values;
        if (q.next())
            for (int i = 0; i < 18; ++i) {
                const QVariant value = q.value(i);
                // NULL is spelled out so that it differs from an empty text, and booleans become 1
                // or 0 instead of true or false.
                values << (value.isNull()                      ? QStringLiteral("NULL")
                           : value.typeId() == QMetaType::Bool ? QString::number(value.toInt())
                                                               : value.toString());
            }
        return values.join(QLatin1Char('|'));
    };
    const auto typed = [](TCustomerCardXX& ACard) {
        TCardInput in = ACard.InputAsLoaded();
        in.LastName = QStringLiteral("Nordic Steel");
        in.CountryText = QStringLiteral("DK");
        in.CountryNumber = 45;
        in.Salesman = 301;
        // More than a signed 16-bit number can hold. The save is expected to store the largest
        // such value, 32767.
        in.PaymentDays = QStringLiteral("40000");
        in.PaymentMonth = QStringLiteral("2");
        in.SplitBill = 3;
        // The ware and type numbers all differ, so a value written to the wrong column shows in
        // the result.
        in.PaymentType = 21;
        in.BonusPayment = 22;
        in.LedgerType = 23;
        in.BillType = 5;
        // Blanks inside the number go as well as those around it, giving 1234. Flag " a " below
        // likewise becomes "a".
        in.DebtorAccount = QStringLiteral(" 12 34 ");
        in.InvoiceFee = true;
        in.EfMappingRule = TCardAgreements::EfMappingRuleFromList({1, 5}, true);
        in.Allow3rdPartyReservations = true;
        in.OwnerCalcInclVAT = true;
        in.Language = 81;
        in.Flags[0] = QStringLiteral(" a ");
        in.Flags[1] = QStringLiteral("b");
        in.Flags[2] = QStringLiteral("c");
        in.Flags[3] = QStringLiteral("d");
        in.Region = 72;
        return in;
    };
    TScriptedPrompter prompter;
    // Messages raised during the saves are collected here, and the last check prints them if it
    // fails.
    TDialog::SetPrompter(&prompter);
    const QString before = stored();
    {
        auto card = Card(700);
        // Makes one step of the save throw. The save has to turn that into a false result and
        // leave all the columns as they were.
        card->SetSaveWriter(cwsCategories, [](TCardSaveContext&) { throw std::runtime_error("categories failed"); });
        EXPECT_FALSE(card->Save(typed(*card), cscOkSave));
        EXPECT_EQ(stored(), before) << "a failed save writes none of them";
        card->Cancel();
    }
    // A new card, which does not carry the failing writer.
    auto card = Card(700);
    ASSERT_TRUE(card->Save(typed(*card), cscOkSave));
    EXPECT_EQ(stored(), QStringLiteral("32767|2|3|21|22|23|5|1234|1|1,5|1|1|81|a|b|c|d|72"))
        << prompter.Messages.join(QLatin1Char(';')).toStdString();
    card->Cancel();
    // The prompter is local to this test, so its address is taken back before it goes out of
    // scope.
    TDialog::SetPrompter(nullptr);
}

} // namespace vendrix
