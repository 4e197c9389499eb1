// Payment wares on the engine under test: which wares the payment lists offer, the
// ware record of a payment, the card-type lookup with bookkeeping per hotel on and
// off, the card check of a payment entry, and the fee, provision, gift-certificate,
// tax-group and bonus wares.

#include "PaymentWaresFixture.h"
#include "data/sets/BasicClient.h"
#include "support/RecordingLog.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QSet>

namespace vendrix {

namespace {

// Checks the payment, fee, provision and bonus selections of TWareFX, and the card check of
// TPaymentData, against rows that each test inserts itself. The fixture helpers insert groups,
// wares and department links and give back ware numbers; a list is then opened, or a shared one
// fetched, and its rows are compared by those numbers. Wares() reduces a list to a set, so row
// order and repeated rows do not count; tests where these matter read Column() instead. Shared
// lists last for the process, so the rows belong in the database before the first fetch, and later
// changes need FreshLists(). Hotel settings are switched between calls without that step, except
// where an answer is itself kept.
QSet<int> Wares(TDataSet& AData)
{
    const QList<int> list = Column(AData, QStringLiteral("WareNumber"));
    // Both iterators have to come from the same container, which is why the column is held in a
    // local first. A ware listed for two departments or hotels collapses to one entry.
    return QSet<int>(list.begin(), list.end());
}

// Hotels() is not part of SetUp(): a test that links wares to departments calls it before the list
// is opened, and tests that need no hotel leave it out.
class PaymentWares : public TPaymentWaresTest {
protected:
    // Hotel 10 (customer 1001) with departments 1 and 2, hotel 20 (customer 1002)
    // with department 3.
    void Hotels()
    {
        // A hotel goes by two numbers, and the calls differ in which one they take:
        // PaymentInclDeleted() is given the hotel number 10, while FindByHcn() and
        // LocateCreditCardExt() are given the customer number 1001.
        Hotel(10, 1001, QStringLiteral("North"));
        Hotel(20, 1002, QStringLiteral("South"));
        Department(1, 10, QStringLiteral("A"));
        Department(2, 10, QStringLiteral("B"));
        Department(3, 20, QStringLiteral("C"));
        // A third department of hotel 10. In the card lookup it has only a deleted ware, so a
        // search there has to fall back to the rest of the hotel.
        Department(4, 10, QStringLiteral("D"));
    }
};

TEST_F(PaymentWares, ADepartmentsPaymentListOffersPaymentTransferAndDiscountButtonWaresOnly)
{
    Hotels();
    // The third argument is the sort number of the group. Payments get 2 and Sales 1, so the wares
    // of group 2 come first in the list although their own sort numbers, 5 and 6, are higher than
    // the 2 of Cash.
    Group(1, wgtpayment, 2, QStringLiteral("Payments"));
    Group(2, wgtware, 1, QStringLiteral("Sales"));
    const int cash = PaymentWare(1, 2, QStringLiteral("Cash"), ptCash);
    // Transfer and the discount button have no payment type and sit in a sales group; their ware
    // type alone brings them into the payment lists. Beer below has the same group and payment
    // type but the plain ware type, and stays out.
    const int transfer = PaymentWare(2, 5, QStringLiteral("Transfer"), ptNotDefined, wtTransfer);
    const int discountButton = PaymentWare(2, 6, QStringLiteral("Discount"), ptNotDefined, wtDiscountBtn);
    const int sale = PaymentWare(2, 1, QStringLiteral("Beer"), ptNotDefined);
    // These three are in the payment group and sold at department 1 like Cash, so only their
    // payment type can keep them out of the department's list. The shared list further down does
    // hold them.
    const int checkIn = PaymentWare(1, 3, QStringLiteral("Check-in deposit"), ptCheckInDeposit);
    const int wanted = PaymentWare(1, 4, QStringLiteral("Wanted deposit"), ptWantedDeposit);
    const int noCredit = PaymentWare(1, 5, QStringLiteral("No credit"), ptNoCredit);
    const int deleted = PaymentWare(1, 6, QStringLiteral("Old cash"), ptCash);
    MarkDeleted(deleted);
    const int card = PaymentWare(1, 1, QStringLiteral("Card"), ptCreditCard);
    // The last argument is the kind of link, 1 for sold and 2 for served. With every ware here
    // sold at department 1, one that is missing from the result was left out for its kind or its
    // deletion, not for want of a link.
    for (int ware : {cash, transfer, discountButton, sale, checkIn, wanted, noCredit, deleted})
        WareLink(ware, 1, 1);
    WareLink(card, 3, 1);
    WareLink(cash, 2, 2); // served, not sold at department 2

    TWareFX& list = TWareFX::DepartmentPaymentList();
    EXPECT_FALSE(list.Client().Active()) << "the caller opens it";
    list.SetAsInteger(QStringLiteral("PK_Department"), 1);
    list.Client().Open();
    EXPECT_EQ(Column(list.Client(), QStringLiteral("WareNumber")), (QList<int>{transfer, discountButton, cash}))
        << "group order, then ware order";
    EXPECT_EQ(list.LastDepartmentId(), 1);

    // Client and list are both closed before the department is changed, so that the next opening
    // selects for the new parameter and does not show the rows of department 1.
    list.Client().Close();
    list.Close();
    list.SetAsInteger(QStringLiteral("PK_Department"), 3);
    list.Client().Open();
    EXPECT_EQ(Wares(list.Client()), QSet<int>{card});
    EXPECT_EQ(list.LastDepartmentId(), 3);
    list.Client().Close();
    list.Close();
    list.SetAsInteger(QStringLiteral("PK_Department"), 2);
    list.Client().Open();
    EXPECT_TRUE(list.Client().IsEmpty()) << "a ware served at a department is not sold there";

    // No department limits this list: it holds Card, which is sold only at department 3, next to
    // the wares of department 1.
    EXPECT_EQ(Wares(TWareFX::SharedPayment().Client()),
              (QSet<int>{cash, transfer, discountButton, checkIn, wanted, noCredit, card}));
    EXPECT_EQ(Wares(TWareFX::SharedPaymentInclDeleted().Client()),
              (QSet<int>{cash, transfer, discountButton, checkIn, wanted, noCredit, card, deleted}));
    // By hotel: payment and transfer wares sold in one of the hotels.
    EXPECT_EQ(Wares(TWareFX::PaymentInclDeleted(QStringLiteral("20")).Client()), QSet<int>{card});
    // The discount button is sold in hotel 10 but is not in this selection, unlike in the two
    // lists above. The deleted cash ware is.
    EXPECT_EQ(Wares(TWareFX::PaymentInclDeleted(QStringLiteral("10")).Client()),
              (QSet<int>{cash, transfer, checkIn, wanted, noCredit, deleted}))
        << "selected again for another hotel list";
    EXPECT_EQ(TWareFX::PaymentInclDeleted(QStringLiteral("10")).LastHotelCSV, QStringLiteral("10"));

    EXPECT_EQ(TWareFX::GetPaymentType(deleted), ptCash) << "a deleted payment ware keeps its type";
    EXPECT_EQ(TWareFX::GetPaymentType(sale), ptNotDefined);
    // An unknown number and an existing ware that is no payment give the same answer, so a caller
    // cannot tell the two apart by the payment type.
    EXPECT_EQ(TWareFX::GetPaymentType(9999), ptNotDefined);
}

TEST_F(PaymentWares, ThePaymentRecordTakesTheWaresRowCurrencyWaresPriced100)
{
    Group(1, wgtpayment, 4, QStringLiteral("Payments"));
    Country(45, QStringLiteral("Sweden"), false);
    const int cash = PaymentWare(1, 2, QStringLiteral("Cash"), ptCash);
    SetWare(cash, "Price", 500);
    // The numbers are read as entries led by a semicolon: ";0;2" gives the two folio types ftSales
    // and ftRoom, while "02" on the next ware gives an empty set.
    SetWare(cash, "AutoCheckout", QStringLiteral(";0;2"));
    SetWare(cash, "Note", QStringLiteral("Count the drawer"));
    SetWare(cash, "AllowZeroPrice", 1);
    const int sek = PaymentWare(1, 3, QStringLiteral("SEK"), ptCurrency);
    // The stored 7.5 must not reach the record: for a currency ware the price there reads 100,
    // whatever the row holds. Cash keeps its own 500.
    SetWare(sek, "Price", 7.5);
    SetWare(sek, "CountryNumber", 45);
    SetWare(sek, "AutoCheckout", QStringLiteral("02"));
    const int noCountry = PaymentWare(1, 4, QStringLiteral("Foreign"), ptCurrency);
    // A country number of 0 counts as no country and comes out as -1, the same as for Cash, where
    // the test sets none.
    SetWare(noCountry, "CountryNumber", 0);
    SetWare(noCountry, "PriceInPercent", 1);

    TWareFX& list = TWareFX::SharedPayment();
    const struct {
        int Ware;
        TCurrency Price;
        int Country;
        TFolioTypeSet AutoCheckout;
        QString Note;
    } cases[] = {
        {cash, TCurrency::FromInt(500), -1, {ftSales, ftRoom}, QStringLiteral("Count the drawer")},
        {sek, TCurrency::FromInt(100), 45, {}, QString()}, // digits without ";" check nothing out
        {noCountry, TCurrency::FromInt(100), -1, {}, QString()},
    };
    for (const auto& c : cases) {
        TWareRecord record;
        // The index is preset to a value no ware row supplies, and the note to a text that has to
        // be replaced even when the ware's note is empty. Together they show which parts the call
        // writes and which it leaves alone.
        record.IndexNumber = 12;
        QString note = QStringLiteral("stale");
        ASSERT_TRUE(list.GetPaymentInfo(c.Ware, record, note)) << c.Ware;
        EXPECT_EQ(record.WareNumber, c.Ware);
        EXPECT_EQ(record.Price, c.Price) << c.Ware;
        EXPECT_EQ(record.CountryNumber, c.Country) << c.Ware;
        EXPECT_EQ(record.AutoCheckoutFtSet, c.AutoCheckout) << c.Ware;
        EXPECT_EQ(note, c.Note);
        EXPECT_EQ(record.WareGroupNumber, 1);
        EXPECT_EQ(record.WareGroupSortNumber, 4);
        EXPECT_EQ(record.IndexNumber, 12) << "fields the list does not give keep their values";
    }
    TWareRecord record;
    QString note;
    ASSERT_TRUE(list.GetPaymentInfo(cash, record, note));
    EXPECT_EQ(record.Text, QStringLiteral("Cash"));
    EXPECT_EQ(record.PaymentType, ptCash);
    EXPECT_EQ(record.WareSortNumber, 2);
    EXPECT_TRUE(record.AllowZeroPrice);
    // This call also prepares the failing one below: the record now holds the data of Foreign, and
    // that is what must still be there afterwards.
    ASSERT_TRUE(list.GetPaymentInfo(noCountry, record, note));
    EXPECT_TRUE(record.PriceInPercent);

    // A ware the list does not hold changes only the record's number.
    note = QStringLiteral("stale");
    // The number drops to 0 while the text still reads Foreign from the call before. A caller has
    // to go by the result or the number, since the other fields may describe the previous ware.
    EXPECT_FALSE(list.GetPaymentInfo(9999, record, note));
    EXPECT_EQ(record.WareNumber, 0);
    EXPECT_EQ(record.Text, QStringLiteral("Foreign"));
    EXPECT_EQ(note, QString());

    // A filter of the list is set aside for the search and kept.
    list.Client().SetFilter([](const QVariantList&) { return false; });
    // The filter rejects each row, so the search can succeed only by switching it off for its
    // duration. Afterwards the list must look empty again to whoever set the filter.
    list.Client().SetFiltered(true);
    EXPECT_TRUE(list.GetPaymentInfo(sek, record, note));
    EXPECT_TRUE(list.Client().Filtered());
    EXPECT_TRUE(list.Client().IsEmpty());
    list.Client().SetFiltered(false);
    EXPECT_FALSE(list.Client().Filtered());
    EXPECT_TRUE(list.GetPaymentInfo(sek, record, note));
    EXPECT_FALSE(list.Client().Filtered()) << "an unfiltered list stays unfiltered";
}

TEST_F(PaymentWares, TheCardTypeLookupPrefersTheDepartmentThenTheHotelThenTheGenericCard)
{
    Hotels();
    Group(1, wgtpayment, 1, QStringLiteral("Cards"));
    const int visa1 = PaymentWare(1, 1, QStringLiteral("Visa A"), ptCreditCard);
    const int visa2 = PaymentWare(1, 2, QStringLiteral("Visa B"), ptCreditCard);
    const int amex3 = PaymentWare(1, 3, QStringLiteral("Amex C"), ptCreditCard);
    const int generic2 = PaymentWare(1, 4, QStringLiteral("Cards B"), ptCreditCard);
    const int deleted = PaymentWare(1, 5, QStringLiteral("Old Visa"), ptCreditCard);
    MarkDeleted(deleted);
    const int visa = CardType(1, 1);
    const int amex = CardType(2, 2);
    CardType(3, 3); // no ware of its own
    // The generic card is recognised by its number 99, not by its key 4. The lookup results below
    // compare the number, while the DELETE further down goes by the key.
    const int generic = CardType(4, 99);
    CardWare(visa, visa1);
    CardWare(visa, visa2);
    CardWare(visa, deleted);
    CardWare(amex, amex3);
    CardWare(generic, generic2);
    WareLink(visa1, 1, 1);
    WareLink(visa2, 2, 1);
    WareLink(amex3, 3, 1);
    WareLink(generic2, 2, 1);
    WareLink(deleted, 4, 1);
    WareLink(visa1, 3, 2); // served only

    TWareFX& cards = TWareFX::SharedCreditCard();
    // The four rows are Visa A at department 1, Visa B at 2, Amex C at 3 and Cards B at 2. The
    // deleted Visa and the link of Visa A to department 3, which is served only, add none.
    EXPECT_EQ(cards.Client().RecordCount(), 4) << "one row per card type, ware and selling department";
    // Card 1 has two wares in hotel 1001, Visa A and Visa B. Where neither is at the asked
    // department, the test does not fix which of them is found, only the card number and, per
    // hotel, the hotel.
    const int any = -1;
    // The generic card stands in only for a card type without rows of its own. Card 2 has a row,
    // at hotel 1002, so asking for it per hotel at department 1 of hotel 1001 finds nothing,
    // although the generic card is sold at department 2 of that hotel. Card 3 has no row, and in
    // the same hotel it does get the generic card.
    const struct {
        int Card, PaymentWare, Department, Hotel;
        bool PerHotel;
        int Found; // 0: none; any: a row of the card type
        int FoundCard;
    } cases[] = {
        {1, visa2, 1, 1001, false, visa1, 1},    // the card type's ware at the department
        {1, visa2, 1, 1001, true, visa1, 1},
        {1, amex3, 2, 1001, true, visa2, 1},     // the card type at the department, another ware
        {1, amex3, 4, 1001, true, any, 1},       // the card type at the hotel
        {1, amex3, 3, 1002, false, any, 1},      // the card type anywhere
        {1, amex3, 3, 1002, true, amex3, 2},     // per hotel: straight to the payment ware
        {3, visa1, 2, 1001, true, generic2, 99}, // the generic card of the department
        {3, visa1, 4, 1001, true, generic2, 99}, // the generic card of the hotel
        {3, amex3, 3, 1002, false, generic2, 99}, // the generic card anywhere before the payment ware
        {3, amex3, 3, 1002, true, amex3, 2},     // per hotel: the payment ware at the department
        {3, visa1, 3, 1002, true, 0, 0},         // per hotel: no payment ware elsewhere
        {2, visa2, 1, 1001, true, 0, 0},         // known only at another hotel, payment ware not sold here
        {2, visa2, 1, 1001, false, amex3, 2},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookkeepingPerHotel, c.PerHotel, 0));
        const bool found = cards.LocateCreditCardExt(c.Card, c.PaymentWare, c.Department, c.Hotel);
        const QString at = QStringLiteral("card %1 ware %2 department %3 hotel %4 per hotel %5")
                               .arg(c.Card).arg(c.PaymentWare).arg(c.Department).arg(c.Hotel).arg(c.PerHotel);
        // The marker for any row is -1 and so counts as found; only 0 expects a miss. The test
        // stops here on a mismatch because the checks below read the row the lookup stopped at.
        ASSERT_EQ(found, c.Found != 0) << at.toStdString();
        if (!found)
            continue;
        if (c.Found != any) {
            EXPECT_EQ(cards.GetAsInteger(QStringLiteral("WareNumber")), c.Found) << at.toStdString();
        }
        EXPECT_EQ(cards.GetAsInteger(QStringLiteral("Number")), c.FoundCard) << at.toStdString();
        // Without bookkeeping per hotel the row may belong to any hotel, so the customer number is
        // compared only when the setting is on.
        if (c.Found == any && c.PerHotel) {
            EXPECT_EQ(cards.GetAsInteger(QStringLiteral("CustomerNumber")), c.Hotel) << at.toStdString();
        }
    }

    // Without any generic card the payment ware is found anywhere, unless per hotel.
    db.Exec(QStringLiteral("DELETE FROM CreditCardTypeWareXTab WHERE CreditCardTypeID = 4"));
    // The shared card list was filled before the DELETE and would still offer the generic card, so
    // the lists are made afresh and the reference is fetched again.
    FreshLists();
    TWareFX& fresh = TWareFX::SharedCreditCard();
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookkeepingPerHotel, false, 0));
    EXPECT_TRUE(fresh.LocateCreditCardExt(3, visa2, 1, 1001));
    EXPECT_EQ(fresh.GetAsInteger(QStringLiteral("WareNumber")), visa2);
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookkeepingPerHotel, true, 0));
    // Visa B is sold at department 2 of this very hotel, yet the lookup fails: per hotel the
    // payment ware counts only at the asked department, here 1. With the setting off the same call
    // found it.
    EXPECT_FALSE(fresh.LocateCreditCardExt(3, visa2, 1, 1001));
}

TEST_F(PaymentWares, ACardPaymentPassesOnlyForACreditCardWareOfTheCardListAndANewPayment)
{
    Hotels();
    Group(1, wgtpayment, 1, QStringLiteral("Payments"));
    const int listed = PaymentWare(1, 1, QStringLiteral("Visa"), ptCreditCard);
    const int unlisted = PaymentWare(1, 2, QStringLiteral("Other card"), ptCreditCard);
    const int cash = PaymentWare(1, 3, QStringLiteral("Cash"), ptCash);
    // A ware enters the card list only through both a card type and a department that sells it, so
    // Visa gets both. The other card ware gets neither and stands for one the list does not know.
    CardWare(CardType(1, 1), listed);
    WareLink(listed, 1, 1);

    TRecordingLog log;
    SetGlobalLog(&log);
    // The card list matters only while CciActive is true: the unlisted card passes without it. A
    // transaction number other than 0 fails in either case. A failure is logged only for a credit
    // card ware with CciActive true; cash fails silently.
    const struct {
        int Ware;
        TPaymentType Type;
        bool CciActive;
        int TransactionNumber;
        bool Passes;
        bool Logged;
    } cases[] = {
        {listed, ptCreditCard, true, 0, true, false},
        {unlisted, ptCreditCard, true, 0, false, true},
        {unlisted, ptCreditCard, false, 0, true, false},
        {listed, ptCreditCard, true, 55, false, true}, // changes an existing payment
        {listed, ptCreditCard, false, 55, false, false},
        {cash, ptCash, true, 0, false, false},
        {cash, ptCash, false, 0, false, false},
    };
    for (const auto& c : cases) {
        log.Posted.clear();
        TPaymentData entry;
        entry.Ware.WareNumber = c.Ware;
        entry.Ware.PaymentType = c.Type;
        entry.TransactionNumber = c.TransactionNumber;
        entry.FolioNumberSource = 17;
        EXPECT_EQ(entry.VerifiedCreditCard(c.CciActive), c.Passes) << c.Ware << " " << c.CciActive;
        // Posted is emptied for each case, so the size counts the entries of this call alone. The
        // test stops on a wrong count because the first entry is read next.
        ASSERT_EQ(log.Posted.size(), c.Logged ? 1u : 0u) << c.Ware << " " << c.CciActive;
        if (!c.Logged)
            continue;
        const TParameterList& entryLog = log.Values(0);
        EXPECT_EQ(entryLog.EntryType, letError);
        EXPECT_EQ(entryLog.MethodName, QStringLiteral("TPaymentData.VerifiedCreditCard"));
        EXPECT_EQ(entryLog.ParamNameArray,
                  (QStringList{"Result", "FolioId", "WareId", "WarePaymentType", "CciActive"}));
        // The values are joined and searched as text, so their order is not checked here, only
        // that folio 17, the ware and the payment type, written as a name and not as a number, are
        // among them.
        const QString values = entryLog.ParseConstArray().join(QLatin1Char('|'));
        EXPECT_TRUE(values.contains(QStringLiteral("17"))) << values.toStdString();
        EXPECT_TRUE(values.contains(QString::number(c.Ware))) << values.toStdString();
        EXPECT_TRUE(values.contains(QStringLiteral("CreditCard"))) << values.toStdString();
    }
    SetGlobalLog(nullptr);

    // A refund in progress ends with the check, whatever its outcome.
    TPaymentData refund;
    refund.Ware.WareNumber = cash;
    refund.Ware.PaymentType = ptCash;
    refund.TransactionNumber = 55;
    // A cash ware makes the check fail, and still the transaction number goes from 55 to 0 and the
    // flag is cleared. Code that needs the number of the refunded payment has to read it before
    // calling the check.
    refund.RefundTmp = true;
    EXPECT_FALSE(refund.VerifiedCreditCard(false));
    EXPECT_EQ(refund.TransactionNumber, 0);
    EXPECT_FALSE(refund.RefundTmp);
}

TEST_F(PaymentWares, TheOtherPaymentSelectionsPickTheirRows)
{
    Hotels();
    Country(1, QStringLiteral("Denmark"), false);
    Country(2, QStringLiteral("Germany"), true);
    Group(1, wgtpayment, 1, QStringLiteral("Payments"));
    Group(2, wgtware, 2, QStringLiteral("Sales"));
    const int cash = PaymentWare(1, 1, QStringLiteral("Cash"), ptCash);
    SetWare(cash, "CountryNumber", 1);
    const int euro = PaymentWare(1, 2, QStringLiteral("Euro"), ptCurrency);
    // Euro belongs to the country that is a member of the EU currency, Cash to one that is not.
    // The group and name selections below leave Euro out even when no payment type is excluded.
    SetWare(euro, "CountryNumber", 2);
    const int deposit = PaymentWare(1, 3, QStringLiteral("Deposit"), ptCheckInDeposit);
    const int transfer = PaymentWare(2, 1, QStringLiteral("Transfer"), ptNotDefined, wtTransfer);
    const int transferType = PaymentWare(1, 4, QStringLiteral("Move"), ptTransfer);
    const int receivable = PaymentWare(1, 5, QStringLiteral("Debtor"), ptAccountReceivable);
    const int sale = PaymentWare(2, 2, QStringLiteral("Beer"), ptNotDefined);
    const int deleted = PaymentWare(1, 6, QStringLiteral("Old"), ptCash);
    MarkDeleted(deleted);
    for (int ware : {cash, euro, deposit, transfer, sale, deleted})
        WareLink(ware, 1, 1);
    // Cash is now sold in both hotels and gives one row for each where a list goes by hotel or
    // department. Move is only served, which keeps it out of the lists that ask for sold wares.
    WareLink(cash, 3, 1);
    WareLink(transferType, 3, 2);
    WareLink(receivable, 2, 1);

    TWareFX byDepartment;
    byDepartment.SelectPaymentForDepartments();
    byDepartment.Open();
    // The six rows are Cash at departments 1 and 3, Euro, Deposit and Transfer at 1, and Debtor at
    // 2. Move is served only, Beer is no payment and Old is deleted.
    EXPECT_EQ(Column(byDepartment, QStringLiteral("WareNumber")).size(), 6) << "cash twice";
    EXPECT_EQ(Column(byDepartment, QStringLiteral("WareNumber")).first(), transfer) << "transfer wares first";

    TWareFX groups;
    // The set names the payment types to leave out. Transfer stays although its type ptNotDefined
    // is in the set, because it is chosen by its ware type.
    groups.SelectAllPaymentWareGroups({ptNotDefined, ptCheckInDeposit});
    groups.Open();
    EXPECT_EQ(Column(groups, QStringLiteral("WareNumber")), (QList<int>{transfer, cash, cash, receivable}))
        << "not the euro, not the excluded type, once per hotel";
    // The cursor is put back on the first row, the transfer ware of hotel North, wherever reading
    // the column left it. LastName carries the hotel's name because hotels are stored as
    // customers.
    groups.First();
    EXPECT_EQ(groups.FieldByName(QStringLiteral("LastName")).toString(), QStringLiteral("North"));

    TWareFX names;
    names.SelectForNameHotelSetup(1, {ptNotDefined, ptCheckInDeposit});
    names.Open();
    EXPECT_EQ(Column(names, QStringLiteral("WareNumber")), (QList<int>{transfer, cash}));
    TWareFX allNames;
    // With -1 the limit of the call above falls away and the empty set excludes no type, so
    // Debtor, Deposit and Move come in. Move shows that a served ware is enough here.
    allNames.SelectForNameHotelSetup(-1, {});
    allNames.Open();
    EXPECT_EQ(Wares(allNames), (QSet<int>{transfer, cash, deposit, transferType, receivable}));

    TWareFX hcn;
    hcn.SelectWithHcn();
    hcn.Open();
    EXPECT_EQ(Column(hcn, QStringLiteral("WareNumber")).size(), 8) << "per hotel, any link type";
    EXPECT_TRUE(hcn.FindByHcn(1002));
    // The search goes by the customer number of a hotel. 3 is a department of hotel South and must
    // not match.
    EXPECT_FALSE(hcn.FindByHcn(3));

    TWareFX transfers;
    transfers.SelectWareWithTransferTypes(3);
    transfers.Open();
    // Either mark makes a transfer ware: Transfer has the ware type wtTransfer, Move has the
    // payment type ptTransfer.
    EXPECT_EQ(Wares(transfers), (QSet<int>{transfer, transferType}));

    EXPECT_EQ(Wares(TWareFX::SharedAccountReceivable().Client()), QSet<int>{receivable});
}

TEST_F(PaymentWares, AMissingFeeOrProvisionReadsAsTheNullWare)
{
    Hotels();
    Group(5, wgtFee, 1, QStringLiteral("Fees"));
    const int service = Ware(5, 7, QStringLiteral("Service charge"));
    SetWare(service, "Price", 12.5);
    const int oldCancellation = Ware(5, 1, QStringLiteral("Old cancellation fee"));
    MarkDeleted(oldCancellation);

    TWareFX fee;
    // The argument is the sort number of the fee, not its ware number. No fee has 6, so the list
    // stays closed, yet Properties() can still be read and gives -1 for the numbers and a zero
    // price.
    fee.OpenFee(6);
    EXPECT_FALSE(fee.Active());
    EXPECT_EQ(fee.Properties().WareNumber(), -1);
    EXPECT_EQ(fee.Properties().Price(), TCurrency());
    EXPECT_EQ(fee.Properties().WareGroupNumber(), -1);
    fee.OpenFee(7);
    ASSERT_TRUE(fee.Active()) << "a null ware does not stay behind as a criterion";
    EXPECT_EQ(fee.Properties().WareNumber(), service);
    EXPECT_EQ(fee.Properties().Price(), TCurrency::FromDouble(12.5));
    // The way back is checked too: after a fee that was found, a missing one must not go on
    // showing the service charge.
    fee.OpenFee(6);
    EXPECT_EQ(fee.Properties().WareNumber(), -1);

    TWareFX& fees = TWareFX::SharedFee();
    EXPECT_TRUE(fees.Client().Locate(QStringLiteral("SortNumber"), {7}));
    EXPECT_FALSE(fees.Client().Locate(QStringLiteral("SortNumber"), {1})) << "deleted";
    // The only fee with sort number 1 is the deleted one, so the list has no row. The test with a
    // live cancellation fee of that sort number finds it in the same list.
    EXPECT_TRUE(TWareFX::SharedCancellationFee().Client().IsEmpty());

    // No discount ware: the provision null ware, and discounts are illegal while they
    // are posted as net prices.
    TWareFX& provision = TWareFX::SharedProvision();
    EXPECT_EQ(provision.GetAsInteger(QStringLiteral("WareNumber")), -1);
    EXPECT_EQ(provision.GetAsInteger(QStringLiteral("WareGroupNumber")), -1);
    EXPECT_EQ(provision.GetAsInteger(QStringLiteral("SortNumber")), -1);
    EXPECT_EQ(provision.GetAsInteger(QStringLiteral("WaregroupsSortNumber")), -1);
    EXPECT_EQ(provision.GetAsString(QStringLiteral("WareName")), QString());
    EXPECT_EQ(provision.GetAsCurrency(QStringLiteral("Price")), TCurrency());
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDiscountAsNettoPrice, true, 0));
    // Without a discount ware the setting decides the status: illegal while it is on, disabled
    // once it is off. The changed setting takes effect at the next call, with no fresh lists.
    EXPECT_EQ(TWareFX::WareDiscountStatus(), wdsIllegal);
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDiscountAsNettoPrice, false, 0));
    EXPECT_EQ(TWareFX::WareDiscountStatus(), wdsDisabled);
}

TEST_F(PaymentWares, DiscountWaresAreListedPerHotel)
{
    Hotels();
    Group(6, wgtProvision, 3, QStringLiteral("Provisions"));
    Group(5, wgtFee, 1, QStringLiteral("Fees"));
    // The ware type separates the two provision lists. The agency provision shares the group with
    // the discounts but has another type, so only the list of all provisions holds it.
    const int discountNorth = Ware(6, 1, QStringLiteral("Discount North"), QVariant(), QVariant(), 0, wtDiscount);
    const int discountSouth = Ware(6, 2, QStringLiteral("Discount South"), QVariant(), QVariant(), 0, wtDiscount);
    const int provision = Ware(6, 3, QStringLiteral("Agency provision"), QVariant(), QVariant(), 0, wtProvisionOnBillDK);
    const int cancellation = Ware(5, 1, QStringLiteral("Cancellation fee"));
    WareLink(discountNorth, 1, 1);
    WareLink(discountSouth, 3, 1);
    WareLink(provision, 2, 1);
    WareLink(cancellation, 1, 1);

    TWareFX& discounts = TWareFX::SharedProvision();
    EXPECT_EQ(Wares(discounts.Client()), (QSet<int>{discountNorth, discountSouth}));
    // FindByHcn() moves the list to the row of hotel South, and the reads below take their values
    // from that row.
    ASSERT_TRUE(discounts.FindByHcn(1002));
    EXPECT_EQ(discounts.GetAsInteger(QStringLiteral("WareNumber")), discountSouth);
    EXPECT_EQ(discounts.GetAsString(QStringLiteral("LastName")), QStringLiteral("South"));
    // This is the sort number of the group, 3, and not that of the ware, which is 2.
    EXPECT_EQ(discounts.GetAsInteger(QStringLiteral("WaregroupsSortNumber")), 3);
    EXPECT_EQ(Wares(TWareFX::SharedProvisionAll().Client()), (QSet<int>{discountNorth, discountSouth, provision}));
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDiscountAsNettoPrice, true, 0));
    // Same setting as in the test without discount wares, but now the list has rows, and the
    // status is enabled instead of illegal.
    EXPECT_EQ(TWareFX::WareDiscountStatus(), wdsEnabled);

    TWareFX& cancellations = TWareFX::SharedCancellationFee();
    EXPECT_EQ(Wares(cancellations.Client()), QSet<int>{cancellation});
}

TEST_F(PaymentWares, GiftCertificateAndTaxGroupListsKeepDeletedWares)
{
    Group(1, wgtware, 1, QStringLiteral("Sales"));
    db.Exec(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountText, FkAccountVatGroup) VALUES (3000, 'Sales', 2)"));
    const int certificate = Ware(1, 1, QStringLiteral("Gift certificate"));
    const int oldCertificate = Ware(1, 2, QStringLiteral("Old gift certificate"));
    const int plain = Ware(1, 3, QStringLiteral("Beer"));
    SetWare(certificate, "FK_GiftTokenTypeId", 1);
    SetWare(oldCertificate, "FK_GiftTokenTypeId", 2);
    MarkDeleted(oldCertificate);
    // A gift token type of 0 means no gift certificate. Beer also gets no result account, so it is
    // missing from both lists.
    SetWare(plain, "FK_GiftTokenTypeId", 0);
    SetWare(certificate, "ResultAccountNumber", 3000);
    SetWare(oldCertificate, "ResultAccountNumber", 3000);

    TWareFX& certificates = TWareFX::SharedGiftCertificate();
    EXPECT_EQ(Wares(certificates.Client()), (QSet<int>{certificate, oldCertificate}));
    certificates.Client().Close();
    EXPECT_TRUE(TWareFX::SharedGiftCertificate().Client().Active()) << "opened again when closed";

    TWareFX& taxGroups = TWareFX::SharedTaxGroup();
    EXPECT_EQ(Wares(taxGroups.Client()), (QSet<int>{certificate, oldCertificate})) << "a ware without account is missing";
    ASSERT_TRUE(taxGroups.Client().Locate(QStringLiteral("WareNumber"), {oldCertificate}));
    // The tax group is not stored on the ware: result account 3000 leads to the Accounts row, and
    // the 2 comes from there.
    EXPECT_EQ(taxGroups.GetAsInteger(QStringLiteral("FkAccountVatGroup")), 2);
}

TEST_F(PaymentWares, BonusPointsOfAWareAndWaresUsedOnFoliosWithACard)
{
    Group(1, wgtware, 1, QStringLiteral("Sales"));
    Group(2, wgtware, 2, QStringLiteral("Bar"));
    const int room = Ware(1, 1, QStringLiteral("Room"));
    SetWare(room, "Price", 100);
    const int spa = Ware(1, 2, QStringLiteral("Spa"));
    SetWare(spa, "Price", 100);
    SetWare(spa, "BonusPointsPlus", 5);
    SetWare(spa, "BonusPointsMinus", 3);
    const int minusNegative = Ware(1, 3, QStringLiteral("Voucher"));
    SetWare(minusNegative, "BonusPointsMinus", -4);
    const int beer = Ware(2, 1, QStringLiteral("Beer"));

    TWareFX& wares = TWareFX::SharedActive();
    const TCurrency tenth = TCurrency::FromDouble(0.1);
    ASSERT_TRUE(wares.Find(room));
    // Room has no points of its own, so they follow from count, price and factor: 2 times 100
    // times 0.1 gives 20. Spa has 5 of its own, which replace that sum and give 2 times 5, or 10.
    EXPECT_EQ(wares.GetBonusPointsPlusTotal(2, tenth), TCurrency::FromInt(20));
    EXPECT_EQ(wares.GetBonusPointsMinusTotal(2), TCurrency());
    ASSERT_TRUE(wares.Find(spa));
    EXPECT_EQ(wares.GetBonusPointsPlusTotal(2, tenth), TCurrency::FromInt(10)) << "the ware's own points";
    EXPECT_EQ(wares.GetBonusPointsMinusTotal(2), TCurrency::FromInt(6));
    ASSERT_TRUE(wares.Find(minusNegative));
    // A negative value counts as none: the result is 0, not 2 times -4. The totals refer to the
    // ware last found, so Find() has to come before them.
    EXPECT_EQ(wares.GetBonusPointsMinusTotal(2), TCurrency());

    // Each call of Folio() makes a new folio, so the three wares do not share one and the card of
    // one folio cannot count for another's ware.
    Line(Folio(true), room);
    Line(Folio(false), spa);
    Line(Folio(true), beer);
    EXPECT_TRUE(TWareFX::GetUsedInBonusSystem(1, room));
    EXPECT_FALSE(TWareFX::GetUsedInBonusSystem(1, spa)) << "posted only on a folio without a card";
    EXPECT_FALSE(TWareFX::GetUsedInBonusSystem(1, beer)) << "another group";
    EXPECT_TRUE(TWareFX::GetUsedInBonusSystem(2, beer));
    EXPECT_FALSE(TWareFX::GetUsedInBonusSystem(2, room));

    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsBonusSystemPaymentId, 42, 0));
    EXPECT_EQ(TWareFX::GetBonusSystemPaymentId(), 42);
}

TEST_F(PaymentWares, BonusWithDiscountNeedsAllThreeSwitchesAndIsReadOnce)
{
    const struct {
        bool System, CardSystem, WithDiscount, Expected;
    } cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    for (const auto& c : cases) {
        // The answer is read once and then kept, so each case needs fresh lists before its
        // settings, or every case would repeat the answer of the first.
        FreshLists();
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBonusSystemEnabled, c.System, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseBonusCardSystem, c.CardSystem, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBonusWihtDiscount, c.WithDiscount, 0));
        EXPECT_EQ(IsBonusWithDiscount(), c.Expected);
    }
    // The last case left the other two switches on, so all three are on now. The answer can be
    // false only because it was kept from that case.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBonusWihtDiscount, true, 0));
    EXPECT_FALSE(IsBonusWithDiscount()) << "kept for the process";
}

} // namespace

} // namespace vendrix
