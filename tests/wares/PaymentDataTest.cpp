// The payment entry: when an entry is complete or wants the number pad, how price
// and pieces are normalised, what Clear and Assign keep, and how a swiped card is
// resolved through the installed registry and room lookups.

#include "wares/PaymentData.h"
#include "wares/RoomLookups.h"
#include "wares/SwipeCardManager.h"

#include <QHash>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Exercises the payment entry in memory, without a database: amounts go in through qualifying,
// user input or FinalPrepare, and the tests read back price, pieces, change, completion and the
// events raised. Price and pieces have a fixed form, a price without sign and pieces that carry
// the direction, and much of the rest builds on it. The card tests replace the registry and the
// room lookups with fakes, which are installed through static setters and so outlive a single
// entry.
TCurrency Money(const char* AText)
{
    // The parsed value is dereferenced directly, so the text has to be a valid amount.
    return *TCurrency::FromString(QLatin1String(AText));
}

// Halves round away from zero: 2.345 becomes 2.35 and 0.005 becomes 0.01. Pieces shrink to their
// sign, with 0 counting as 1, so 2.5 gives 1 and -3 gives -1.
TEST(PaymentEntry, QualifyingKeepsAPositiveTwoDecimalPriceAndTheSignInThePieces)
{
    // A rate other than zero makes the price a total of price times pieces; the rate's own value
    // is not multiplied in. 10.125 x 4 with rate 2 gives 40.50, not 81, and with rate 0 the pieces
    // are left out: -50 x 2.5 stays 50.00.
    const struct {
        const char* Price;
        const char* Pieces;
        const char* Rate;
        const char* ExpectedPrice;
        int ExpectedPieces;
    } cases[] = {
        {"12.344", "-3", "0", "12.34", -1},
        {"12.344", "-3", "1.5", "37.03", -1}, // |12.344 x -3| = 37.032
        {"2.345", "1", "0", "2.35", 1},
        {"-2.345", "0", "0", "2.35", 1},
        {"0.005", "-1", "0", "0.01", -1},
        {"-0.0049", "1", "0", "0.00", 1},
        {"-50", "2.5", "0", "50.00", 1},
        {"10.125", "4", "2", "40.50", 1},
    };
    for (const auto& c : cases) {
        TPaymentData entry;
        // The rate must be set before qualifying, which uses it and resets it to zero.
        entry.Rate = Money(c.Rate);
        entry.QualifyPriceAndPieces(Money(c.Price), Money(c.Pieces));
        EXPECT_EQ(entry.Price(), Money(c.ExpectedPrice)) << c.Price << " x " << c.Pieces << " rate " << c.Rate;
        EXPECT_EQ(entry.Pieces(), c.ExpectedPieces) << c.Price << " x " << c.Pieces;
        EXPECT_EQ(entry.Rate, TCurrency()) << "a rate is used once";
    }
}

// One row of the user input table: the state of the entry before the call, then what it must hold
// afterwards. PadRaised and PadOn are separate because the pad can be marked as on without its
// event being raised, as in "cash with change".
struct TUserInputCase {
    const char* Name;
    TPaymentType WareType;
    const char* WarePrice;
    const char* Total;
    int PiecesBefore; // set through a first qualification; 0 leaves the cleared entry
    bool ShowPad;
    // Whether OnNumberPad is installed. Without a handler nobody can ask for an amount, so a
    // transfer without a folio completes instead of waiting.
    bool PadHandler;
    int FolioDest;
    // A number other than 0 marks the change of an existing payment. The pad event is then raised
    // only if the entry also has a payment type, and the entry is complete all the same.
    int TransactionNumber;
    TPaymentType EntryType;
    // Expected
    const char* Price;
    int Pieces;
    // What goes back to the guest: a 500 note for a total of 420 gives 80. A total above the note
    // gives 0, never a negative change.
    const char* Change;
    bool Complete;
    bool PadRaised;
    bool PadOn;
};

TEST(PaymentEntry, UserInputCompletesTheEntryOrAsksForTheNumberPad)
{
    // Note the signs of negative totals: with the pad off, -50 becomes price 50 with pieces -1,
    // while the voucher with the pad on turns -20 into 20 with pieces 1.
    const TUserInputCase cases[] = {
        {"negative amount, pad off", ptCreditCard, "0", "-50", 1, false, true, 0, 0, ptNotDefined, "50", -1, "0", true, false, false},
        {"negative amount, cleared pieces", ptCreditCard, "0", "-50", 0, false, false, 0, 0, ptNotDefined, "50", -1, "0", true, false, false},
        {"cash with change", ptCash, "500", "420", 0, true, true, 0, 0, ptNotDefined, "420", 1, "80", true, false, true},
        {"exact cash, one click", ptCash, "500", "500", 0, false, false, 0, 0, ptNotDefined, "500", 1, "0", true, false, false},
        {"exact cash, pad on", ptCash, "500", "500", 0, true, true, 0, 0, ptNotDefined, "500", 1, "0", true, false, true},
        {"cash above the note, pad off", ptCash, "500", "520", 0, false, true, 0, 0, ptNotDefined, "520", 1, "0", true, false, false},
        {"cash above the note, pad on", ptCash, "500", "520", 0, true, true, 0, 0, ptNotDefined, "520", 1, "0", false, true, true},
        {"cash ware without price", ptCash, "0", "300", 0, true, false, 0, 0, ptNotDefined, "300", 1, "0", true, false, true},
        {"transfer to a folio", ptTransfer, "0", "75", 0, false, true, 9, 0, ptNotDefined, "75", 1, "0", true, false, true},
        {"transfer without a folio", ptTransfer, "0", "75", 0, false, true, 0, 0, ptNotDefined, "75", 1, "0", false, true, true},
        {"transfer without a folio or pad", ptTransfer, "0", "75", 0, false, false, 0, 0, ptNotDefined, "75", 1, "0", true, false, true},
        {"changing a payment", ptCreditCard, "0", "30", 0, false, true, 0, 44, ptCreditCard, "30", 1, "0", true, true, false},
        {"changing, no entry type", ptCreditCard, "0", "30", 0, false, true, 0, 44, ptNotDefined, "30", 1, "0", true, false, false},
        {"voucher with pad", ptVoucher, "0", "-20", 0, true, true, 0, 0, ptNotDefined, "20", 1, "0", false, true, true},
    };
    for (const auto& c : cases) {
        TPaymentData entry;
        // Pieces have no setter in use here, so a qualification with price zero brings them to 1
        // first; the skipped call leaves the 0 of a new entry.
        if (c.PiecesBefore != 0)
            entry.QualifyPriceAndPieces(TCurrency(), TCurrency::FromInt(c.PiecesBefore));
        entry.Ware.PaymentType = c.WareType;
        entry.Ware.Price = Money(c.WarePrice);
        entry.Total = Money(c.Total);
        entry.FolioNumberDest = c.FolioDest;
        entry.TransactionNumber = c.TransactionNumber;
        entry.PaymentType = c.EntryType;
        // The handler counts and changes nothing, so the checked values are those ProcessUserInput
        // leaves by itself.
        int padRaised = 0;
        if (c.PadHandler)
            entry.OnNumberPad = [&](TPaymentData* ASender) {
                EXPECT_EQ(ASender, &entry);
                ++padRaised;
            };
        entry.ProcessUserInput(c.ShowPad);
        EXPECT_EQ(entry.Price(), Money(c.Price)) << c.Name;
        EXPECT_EQ(entry.Pieces(), c.Pieces) << c.Name;
        EXPECT_EQ(entry.Change, Money(c.Change)) << c.Name;
        EXPECT_EQ(entry.PaymentDataResult, c.Complete) << c.Name;
        // Comparing with exactly 1 also catches an event raised twice.
        EXPECT_EQ(padRaised, c.PadRaised ? 1 : 0) << c.Name;
        EXPECT_EQ(entry.NumberPadOn, c.PadOn) << c.Name;
    }
}

TEST(PaymentEntry, CurrencyAndGiftCertificatePaymentsRaiseTheirEvents)
{
    TPaymentData currency;
    currency.Ware.PaymentType = ptCurrency;
    currency.Ware.Text = QStringLiteral("SEK");
    currency.Total = Money("250.555");
    currency.Rate = Money("1.5");
    int currencyRaised = 0;
    currency.OnCurrency = [&](TPaymentData* ASender) {
        // The currency event passes no sender, unlike the number pad and gift events, so a handler
        // has to know its entry in another way.
        EXPECT_EQ(ASender, nullptr);
        ++currencyRaised;
    };
    currency.ProcessUserInput(false);
    EXPECT_EQ(currencyRaised, 1);
    EXPECT_TRUE(currency.PaymentDataResult);
    // 250.555 is just rounded; multiplied by 1.5 it would have been 375.83.
    EXPECT_EQ(currency.Price(), Money("250.56")) << "the rate is dropped, not multiplied";
    EXPECT_EQ(currency.Rate, TCurrency());
    EXPECT_EQ(currency.Text, QStringLiteral("SEK")) << "an empty text becomes the ware's";

    TPaymentData gift;
    gift.Ware.PaymentType = ptGiftCertificateRedeem;
    gift.Text = QStringLiteral("Certificate 12");
    gift.Total = Money("100");
    // Keeps the sender, so one check proves both that the event was raised and that it carried
    // this entry.
    TPaymentData* redeemed = nullptr;
    gift.OnRedeamGiftCert = [&](TPaymentData* ASender) { redeemed = ASender; };
    gift.ProcessUserInput(true);
    EXPECT_EQ(redeemed, &gift);
    // The entry stays incomplete after the event; a handler that redeems the certificate has to
    // set the result itself.
    EXPECT_FALSE(gift.PaymentDataResult) << "the redemption decides";
    EXPECT_EQ(gift.Text, QStringLiteral("Certificate 12"));
}

TEST(PaymentEntry, FinalPrepareAndTheChangeEvent)
{
    TPaymentData entry;
    entry.Ware.Text = QStringLiteral("Cash");
    // FinalPrepare takes pieces before price, the reverse of QualifyPriceAndPieces. With an empty
    // text the ware's text is used.
    entry.FinalPrepare(TCurrency(), Money("-12.345"), QString());
    EXPECT_EQ(entry.Pieces(), 1) << "no pieces count as one";
    EXPECT_EQ(entry.Price(), Money("12.35"));
    EXPECT_EQ(entry.Text, QStringLiteral("Cash"));
    // Text still holds "Cash" from the first call; emptied, it shows that "Refund" comes from the
    // argument.
    entry.Text.clear();
    entry.FinalPrepare(Money("-2"), Money("5"), QStringLiteral("Refund"));
    EXPECT_EQ(entry.Pieces(), -1);
    EXPECT_EQ(entry.Text, QStringLiteral("Refund"));

    // Three calls follow, with the change untouched, then -1, then 0.01, and a single raise is
    // expected.
    int changes = 0;
    entry.OnChange = [&](TPaymentData* ASender) {
        EXPECT_EQ(ASender, &entry);
        ++changes;
    };
    entry.FireChangeEvent();
    entry.Change = Money("-1");
    entry.FireChangeEvent();
    entry.Change = Money("0.01");
    entry.FireChangeEvent();
    EXPECT_EQ(changes, 1);
}

TEST(PaymentEntry, ClearKeepsTheCustomerLoyaltyAnswerAndEventsAssignLeavesTheCardAndTheTransaction)
{
    TPaymentData source;
    source.Ware.WareNumber = 5;
    source.Ware.Text = QStringLiteral("Visa");
    source.Ware.Pcs = 3;
    source.QualifyPriceAndPieces(Money("-40"), Money("1"));
    source.Fee = Money("2.5");
    source.Total = Money("-40");
    // Set after qualifying, which would have reset it, so the source still carries rate 3 when it
    // is assigned.
    source.Rate = Money("3");
    source.GuestNumber = 2;
    source.ReferenceNumber = 900;
    source.FolioNumberDest = 12;
    source.AddressType = atCompany;
    source.Text = QStringLiteral("Visa 1234");
    source.PaymentDataResult = true;
    source.PaymentType = ptCreditCard;
    // From here on the source gets values that Assign must not carry over, such as the follow-up
    // number, the customer, the transaction and the card.
    source.DepositFollowupNumber = 77;
    source.CustomerNumber = 31;
    source.TransactionNumber = 8;
    source.RefundTmp = true;
    source.SetCardType(ctChargeCard);
    source.GiftCertSwipeCard = QStringLiteral("track");

    TPaymentData target;
    // Own values of the target that have to survive Assign, apart from the rate, which is used up
    // and replaced.
    target.CustomerNumber = 4;
    target.TransactionNumber = 9;
    target.Rate = Money("2");
    target.Assign(source);
    EXPECT_EQ(target.Ware.WareNumber, 5);
    EXPECT_EQ(target.Ware.Pcs, 3);
    EXPECT_EQ(target.Price(), Money("40")) << "40 x 1 with the target's own rate";
    EXPECT_EQ(target.Pieces(), 1);
    EXPECT_EQ(target.Fee, Money("2.5"));
    // The order inside Assign matters: a rate copied before qualifying would be reset to zero and
    // lost.
    EXPECT_EQ(target.Rate, Money("3")) << "copied after qualifying";
    EXPECT_EQ(target.FolioNumberDest, 12);
    EXPECT_EQ(target.AddressType, atCompany);
    EXPECT_EQ(target.Text, QStringLiteral("Visa 1234"));
    EXPECT_TRUE(target.PaymentDataResult);
    EXPECT_EQ(target.PaymentType, ptCreditCard);
    // The target still has its initial values here, although the source had 77, a refund mark, a
    // card type and a track.
    EXPECT_EQ(target.DepositFollowupNumber, 0);
    EXPECT_EQ(target.CustomerNumber, 4);
    EXPECT_EQ(target.TransactionNumber, 9);
    EXPECT_FALSE(target.RefundTmp);
    EXPECT_EQ(target.CardType(), ctUnknown);
    EXPECT_EQ(target.GiftCertSwipeCard, QString());

    int raised = 0;
    source.OnNumberPad = [&](TPaymentData*) { ++raised; };
    source.LoyaltyCardInfo.AResultCode = 3;
    source.Clear();
    EXPECT_EQ(source.CustomerNumber, 31);
    EXPECT_EQ(source.LoyaltyCardInfo.AResultCode, 3);
    // Clear must keep installed handlers, or an entry that is used again would no longer reach its
    // screen.
    ASSERT_TRUE(source.OnNumberPad);
    EXPECT_EQ(source.GuestNumber, -1);
    // The cleared ware counts one piece while the entry's own pieces go to 0, the state that
    // qualifying later turns into 1.
    EXPECT_EQ(source.Ware.Pcs, 1);
    EXPECT_EQ(source.Ware.WareNumber, 0);
    EXPECT_EQ(source.Ware.Text, QString());
    EXPECT_EQ(source.Pieces(), 0);
    EXPECT_EQ(source.Price(), TCurrency());
    EXPECT_EQ(source.AddressType, atNone);
    EXPECT_EQ(source.CardType(), ctUnknown);
    EXPECT_EQ(source.TransactionNumber, 0);
    EXPECT_FALSE(source.RefundTmp);
    EXPECT_FALSE(source.PaymentDataResult);
    EXPECT_EQ(source.DepositFollowupNumber, 0);
}

// A card with fixed answers. The meaning of its two keys depends on the member: reference and
// guest number for a reservation, the folio number and an unused -1 for a folio.
class TFakeCard : public ISwipeCardMX {
public:
    TFakeCard(TSwipeCardMember AMember, int AFirst, int ASecond, TCardType AType)
        : FMember(AMember), FFirst(AFirst), FSecond(ASecond), FType(AType) {}
    TSwipeCardMember MemberOf() const override { return FMember; }
    // Every index other than pkFirst gives the second key.
    int GetPrimaryKey(TPrimaryKey AIndex) const override { return AIndex == pkFirst ? FFirst : FSecond; }
    TCardType Type() const override { return FType; }

private:
    TSwipeCardMember FMember;
    int FFirst, FSecond;
    TCardType FType;
};

class TFakeRegistry : public ISwipeCardRegistry {
public:
    // QHash::value gives a null pointer for a missing key, which is how an unknown card is
    // reported.
    std::shared_ptr<ISwipeCardMX> Find(const QString& ACardString) override { return Cards.value(ACardString); }
    QHash<QString, std::shared_ptr<ISwipeCardMX>> Cards;
};

// Serves both room lookups, from stay to room id and from room id to visible number. The offset of
// 100 keeps the two apart: the stay 900/2 has id 7 and shows as 107.
class TFakeRooms : public IRoomNumbers, public IStayRooms {
public:
    int GetRoomNumberFromRoomID(int ARoomId) override { return ARoomId + 100; }
    int StayRoomId(int AReferenceNumber, int AGuestNumber) override
    {
        // 0 means that the stay has no room.
        return AReferenceNumber == 900 && AGuestNumber == 2 ? 7 : 0;
    }
};

// The hooks the cases install are put back after each test by the test main.
class SwipedCards : public ::testing::Test {};

TEST_F(SwipedCards, ACardNamesItsReservationGuestAndRoomOrItsFolio)
{
    // Held by its own type, since Cards is not part of the registry interface.
    auto registry = std::make_shared<TFakeRegistry>();
    registry->Cards.insert(QStringLiteral("GUEST"), std::make_shared<TFakeCard>(scmReservation, 900, 2, ctVing));
    registry->Cards.insert(QStringLiteral("NOROOM"), std::make_shared<TFakeCard>(scmReservation, 901, 0, ctVing));
    registry->Cards.insert(QStringLiteral("FOLIO"), std::make_shared<TFakeCard>(scmFolio, 4711, -1, ctChargeCard));
    TSwipeCardManager::SetRegistry(registry);
    auto rooms = std::make_shared<TFakeRooms>();
    // The same object is installed twice, once for each interface it implements.
    TRoomLookups::SetRoomNumbers(rooms);
    TRoomLookups::SetStayRooms(rooms);

    TPaymentData entry;
    entry.SetSwipedCardCode(QStringLiteral("GUEST"));
    EXPECT_EQ(entry.SwipedCardCode(), QStringLiteral("GUEST"));
    EXPECT_EQ(entry.ReferenceNumber, 900);
    EXPECT_EQ(entry.GuestNumber, 2);
    EXPECT_EQ(entry.RoomNumber, 107) << "the visible number of the stay's room";
    EXPECT_EQ(entry.CardType(), ctVing);

    entry.SetSwipedCardCode(QString());
    EXPECT_EQ(entry.SwipedCardCode(), QStringLiteral("GUEST")) << "an empty code changes nothing";
    EXPECT_EQ(entry.ReferenceNumber, 900);

    // A new card replaces what the last one named: the folio is set and the reservation falls back
    // to 0 and guest -1.
    entry.SetSwipedCardCode(QStringLiteral("FOLIO"));
    EXPECT_EQ(entry.FolioNumberDest, 4711);
    EXPECT_EQ(entry.ReferenceNumber, 0);
    EXPECT_EQ(entry.GuestNumber, -1);
    EXPECT_EQ(entry.CardType(), ctChargeCard);

    // The stay 901/0 has no room, so the room number must be 0; translating id 0 would have given
    // 100.
    entry.SetSwipedCardCode(QStringLiteral("NOROOM"));
    EXPECT_EQ(entry.FolioNumberDest, 0);
    EXPECT_EQ(entry.ReferenceNumber, 901);
    EXPECT_EQ(entry.RoomNumber, 0);

    // The code is kept although no card is found, while the numbers taken from the card before are
    // reset.
    entry.SetSwipedCardCode(QStringLiteral("UNKNOWN"));
    EXPECT_EQ(entry.SwipedCardCode(), QStringLiteral("UNKNOWN"));
    EXPECT_EQ(entry.ReferenceNumber, 0);
    EXPECT_EQ(entry.GuestNumber, -1);
    EXPECT_EQ(entry.CardType(), ctVing) << "an unknown card keeps the last type";
}

TEST_F(SwipedCards, WithoutARegistryNoCardIsKnown)
{
    TPaymentData entry;
    // Filled beforehand, so the zeros below show a reset and not just initial values.
    entry.ReferenceNumber = 5;
    entry.FolioNumberDest = 6;
    entry.SetSwipedCardCode(QStringLiteral("GUEST"));
    EXPECT_EQ(entry.SwipedCardCode(), QStringLiteral("GUEST"));
    EXPECT_EQ(entry.ReferenceNumber, 0);
    EXPECT_EQ(entry.FolioNumberDest, 0);
    EXPECT_EQ(entry.CardType(), ctUnknown);
    // The same stay that gives room 107 with the fakes gives 0 when no lookup is installed.
    EXPECT_EQ(TRoomLookups::GuestRoomNumber(900, 2), 0);
}

} // namespace

} // namespace vendrix
