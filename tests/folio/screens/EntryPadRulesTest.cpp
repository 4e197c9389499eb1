// The entry pad's rules without a window and without a database: what each
// caller's use sets up, the typing filter under both decimal separators, Enter and
// the re-opening of an invalid entry, the arrow keys and the PLU look-up.

#include "EntryPadLookups.h"
#include "folio/screens/TransPcsRules.h"
#include "support/RecordingPrompter.h"
#include "wares/WareRecord.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using R = TTransPcsRules;

TWareRecord Ware(TPaymentType AType, double APrice, const QString& AText = QStringLiteral("Coffee"))
{
    TWareRecord ware;
    ware.Text = AText;
    ware.PaymentType = AType;
    ware.Price = TCurrency::FromDouble(APrice);
    return ware;
}

class EntryPad : public ::testing::Test {
protected:
    void SetUp() override { TDialog::SetPrompter(&prompter); }
    void TearDown() override { TDialog::SetPrompter(nullptr); }
    std::unique_ptr<R> Pad(QChar ASeparator = QLatin1Char(','))
    {
        return std::make_unique<R>(lookups, TTransPcsSettings(), ASeparator);
    }
    std::shared_ptr<TEntryPadLookups> lookups = std::make_shared<TEntryPadLookups>();
    TRecordingPrompter prompter;
};

} // namespace

TEST_F(EntryPad, EachCallersUseSetsItsPieceLimitsAndStart)
{
    struct TCase {
        const char* name;
        R::TFunctionModeSet modes;
        R::TWareType wareType;
        TPaymentType payment;
        double pieces, minPieces, maxPieces;
    };
    const TCase cases[] = {
        {"cash", {R::fmPayment}, R::wtWare, ptCash, 1, -1, 1},
        {"received deposit", {R::fmPayment}, R::wtWare, ptReceivedDeposit, 1, 1, 1},
        {"expense", {R::fmPayment}, R::wtWare, ptExpenses, -1, -1, 1},
        {"gift certificate issue", {R::fmPayment}, R::wtWare, ptGiftCertificateIssue, 1, -1, -1},
        {"currency at price 0", {R::fmPayment}, R::wtWare, ptCurrency, 1, -100, 100},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto pad = Pad();
        pad->SetupForWare(c.modes, 7, c.wareType, Ware(c.payment, 0), R::etNotDefined);
        EXPECT_DOUBLE_EQ(pad->Pieces(), c.pieces);
        EXPECT_DOUBLE_EQ(pad->MinPieces(), c.minPieces);
        EXPECT_DOUBLE_EQ(pad->MaxPieces(), c.maxPieces);
        EXPECT_EQ(pad->Caption, QStringLiteral(" Folio No : 7"));
        EXPECT_FALSE(pad->ShowRoomNumber);
        EXPECT_EQ(pad->PiecesDecimals(), c.payment == ptCurrency ? 2 : 0);
    }
}

TEST_F(EntryPad, TheSignKeyTurnsACashPaymentIntoARefundButADepositStaysPositive)
{
    auto cash = Pad();
    cash->SetupForWare({R::fmPayment}, 1, R::wtWare, Ware(ptCash, 0), R::etNotDefined);
    cash->SetEnterType(R::etPieces);
    cash->Sign();
    EXPECT_DOUBLE_EQ(cash->PiecesDisplay(), -1);

    auto deposit = Pad();
    deposit->SetupForWare({R::fmPayment}, 1, R::wtWare, Ware(ptReceivedDeposit, 0), R::etNotDefined);
    deposit->SetEnterType(R::etPieces);
    EXPECT_FALSE(deposit->SignEnabled());
    deposit->Sign();
    EXPECT_DOUBLE_EQ(deposit->PiecesDisplay(), 1);
}

TEST_F(EntryPad, ATransferShowsTheRoomRowAndTakesNoTypedPieces)
{
    auto pad = Pad();
    pad->SetupForWare({R::fmTransfer}, 3, R::wtTransfer, Ware(ptTransfer, 50), R::etNotDefined);
    EXPECT_TRUE(pad->ShowRoomNumber);
    EXPECT_EQ(pad->EnterType(), R::etRoom);
    EXPECT_TRUE(pad->DigitsEnabled());
    pad->SetEnterType(R::etPieces);
    EXPECT_FALSE(pad->DigitsEnabled());
    pad->Key(R::kNumPad0 + 5);
    EXPECT_DOUBLE_EQ(pad->PiecesDisplay(), 1);
}

TEST_F(EntryPad, AServiceDiscountInPercentAcceptsZeroAndAnyAmount)
{
    auto pad = Pad();
    pad->SetupForWare({R::fmService}, 0, R::wtDiscount, Ware(ptNotDefined, 10), R::etAmount);
    EXPECT_EQ(pad->AmountHeader, QStringLiteral(" Percent"));
    EXPECT_EQ(pad->EnterType(), R::etAmount);
    EXPECT_TRUE(pad->AcceptZeroPrice());
    EXPECT_EQ(pad->MinAmount(), TCurrency());
    EXPECT_EQ(pad->MaxAmount(), TCurrency::FromInt(99999999));
    EXPECT_DOUBLE_EQ(pad->MinPieces(), -1);
    EXPECT_DOUBLE_EQ(pad->MaxPieces(), 1);
    EXPECT_EQ(pad->Amount(), TCurrency::FromInt(10));
}

// Typing under the locale's separator: a comma and a point behave alike.
class EntryPadTyping : public EntryPad, public ::testing::WithParamInterface<char> {};

TEST_P(EntryPadTyping, KeepsTwoDecimalsAndTheMinimumRule)
{
    const QChar sep = QLatin1Char(GetParam());
    const auto amountPad = [&](double AStart) {
        auto pad = Pad(sep);
        pad->SetupForWare({R::fmPayment}, 1, R::wtWare, Ware(ptCash, AStart), R::etNotDefined);
        pad->SetEnterType(R::etAmount);
        pad->ShowForm(false, 0, {});
        pad->SetEnterType(R::etAmount);
        return pad;
    };
    {
        SCOPED_TRACE("1, separator, 5 three times");
        auto pad = amountPad(0);
        for (int key : {R::kNumPad0 + 1, int(R::kDecimal), R::kNumPad0 + 5, R::kNumPad0 + 5, R::kNumPad0 + 5})
            pad->Key(key);
        EXPECT_EQ(pad->AmountDisplay(), TCurrency::FromDouble(1.55));
        EXPECT_EQ(pad->Buffer(), QStringLiteral("1") + sep + QStringLiteral("55"));
    }
    {
        SCOPED_TRACE("0, separator, 5 under a minimum of 0.01");
        auto pad = amountPad(0);
        EXPECT_EQ(pad->MinAmount(), TCurrency::FromDouble(0.01));
        pad->Digit(0);
        pad->Separator();
        EXPECT_EQ(pad->Buffer(), QStringLiteral("0") + sep);
        pad->Digit(5);
        EXPECT_EQ(pad->AmountDisplay(), TCurrency::FromDouble(0.5));
    }
    {
        SCOPED_TRACE("a bare 0 is refused");
        auto pad = amountPad(7);
        pad->Digit(0);
        EXPECT_EQ(pad->AmountDisplay(), TCurrency::FromInt(7));
        EXPECT_EQ(pad->Buffer(), QStringLiteral("7"));
    }
    {
        SCOPED_TRACE("back after 1, 2 and the separator leaves 1");
        auto pad = amountPad(0);
        pad->Digit(1);
        pad->Digit(2);
        pad->Separator();
        pad->Back();
        EXPECT_EQ(pad->Buffer(), QStringLiteral("1"));
        EXPECT_EQ(pad->AmountDisplay(), TCurrency::FromInt(1));
        pad->Separator();
        pad->Digit(2);
        EXPECT_EQ(pad->AmountDisplay(), TCurrency::FromDouble(1.2));
    }
}

INSTANTIATE_TEST_SUITE_P(EntryPad, EntryPadTyping, ::testing::Values(',', '.'));

// Prices set up without decimals do not round money on the pad: what is due is
// shown and typed to the øre, a price per gram with all of its decimals.
TEST_F(EntryPad, AnAmountIsShownWithItsDecimalsWhenPricesHaveNone)
{
    TTransPcsSettings settings;
    settings.NumberOfDecimalsInPrices = 0;
    const struct {
        const char* Amount;
        int Decimals;
    } cases[] = {{"262.25", 2}, {"74.5", 2}, {"75", 2}, {"0.149", 3}, {"0.1234", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Amount);
        R pad(lookups, settings, QLatin1Char('.'));
        const TCurrency amount = *TCurrency::FromString(QString::fromLatin1(c.Amount));
        pad.SetupForWare({R::fmPayment}, 1, R::wtWare, Ware(ptCash, amount.ToDouble()), R::etNotDefined);
        pad.SetAmount(amount);
        pad.SetEnterType(R::etAmount);
        pad.ShowForm(false, 0, {});
        EXPECT_EQ(pad.AmountDecimals(), c.Decimals);
        EXPECT_EQ(pad.AmountDisplay(), amount);
    }
    // Typed: 74.50 keeps both decimals.
    R typed(lookups, settings, QLatin1Char('.'));
    typed.SetupForWare({R::fmPayment}, 1, R::wtWare, Ware(ptCash, 0), R::etNotDefined);
    typed.SetEnterType(R::etAmount);
    typed.ShowForm(false, 0, {});
    typed.SetEnterType(R::etAmount);
    for (int key : {R::kNumPad0 + 7, R::kNumPad0 + 4, int(R::kDecimal), R::kNumPad0 + 5, R::kNumPad0 + 0})
        typed.Key(key);
    EXPECT_EQ(typed.AmountDisplay(), *TCurrency::FromString(QStringLiteral("74.5")));
    EXPECT_EQ(typed.Buffer(), QStringLiteral("74.50"));
}

TEST_F(EntryPad, EnterWithZeroOnAWareWithoutZeroPriceOpensThePadAgain)
{
    auto pad = Pad();
    pad->SetupForWare({R::fmWare}, 1, R::wtWare, Ware(ptNotDefined, 10), R::etNotDefined);
    int rounds = 0;
    pad->ShowForm(true, 0, [&] {
        ++rounds;
        if (rounds == 1) {
            pad->SetEnterType(R::etAmount);
            pad->Clear();
            pad->Enter();
            EXPECT_TRUE(pad->CloseRequested()) << "the Enter range check lets 0 pass";
        } else {
            pad->Key(R::kEscape);
        }
    });
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(pad->ESCPressed());

    auto valid = Pad();
    valid->SetupForWare({R::fmWare}, 1, R::wtWare, Ware(ptNotDefined, 10), R::etNotDefined);
    rounds = 0;
    valid->ShowForm(true, 0, [&] {
        ++rounds;
        valid->SetEnterType(R::etAmount);
        valid->Enter();
    });
    EXPECT_EQ(rounds, 1);
    EXPECT_FALSE(valid->ESCPressed());
    EXPECT_EQ(valid->Amount(), TCurrency::FromInt(10));
}

TEST_F(EntryPad, ArrowKeysSkipHiddenRows)
{
    struct TCase {
        const char* name;
        bool plu, search, room;
        R::TEnterType from;
        int key;
        R::TEnterType to;
    };
    const TCase cases[] = {
        {"up from the ware text, no search row", false, false, true, R::etWareText, R::kUp, R::etRoom},
        {"up from the ware text to the search", false, true, true, R::etWareText, R::kUp, R::etSearch},
        {"up from the pieces, no PLU row", false, false, false, R::etPieces, R::kUp, R::etWareText},
        {"up from the pieces to the PLU", true, false, false, R::etPieces, R::kUp, R::etPLUNumber},
        {"down from the ware text, no PLU row", false, false, false, R::etWareText, R::kDown, R::etPieces},
        {"down from the room, no search row", false, false, true, R::etRoom, R::kDown, R::etWareText},
        {"down from the room to the search", false, true, true, R::etRoom, R::kDown, R::etSearch},
        {"up from the amount", false, false, false, R::etAmount, R::kUp, R::etPieces},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto pad = Pad();
        pad->SetWareType(R::wtWare);
        pad->ShowPLUNumber = c.plu;
        pad->ShowSearch = c.search;
        pad->ShowRoomNumber = c.room;
        pad->SetEnterType(c.from);
        pad->Key(c.key);
        EXPECT_EQ(pad->EnterType(), c.to);
    }
}

TEST_F(EntryPad, APluTakesTheWareOfTheDepartmentListOrSaysNoneWasFound)
{
    TTransPcsWare tea;
    tea.PLUNumber = QStringLiteral("12");
    tea.WareName = QStringLiteral("Tea");
    tea.Price = TCurrency::FromDouble(3.5);
    tea.WareNumber = 44;
    tea.WareGroupNumber = 4;
    tea.AllowZeroPrice = false;
    lookups->Plus[QStringLiteral("12")] = tea;

    auto pad = Pad();
    pad->SetupForWare({R::fmWareSearch}, 0, R::wtWare, Ware(ptNotDefined, 0), R::etNotDefined);
    pad->SetEnterType(R::etPLUNumber);
    pad->Digit(1);
    pad->Digit(2);
    EXPECT_EQ(pad->PLUNumber(), QStringLiteral("12"));
    pad->SetEnterType(R::etPieces);
    EXPECT_EQ(pad->WareText(), QStringLiteral("Tea"));
    EXPECT_EQ(pad->Amount(), TCurrency::FromDouble(3.5));
    EXPECT_EQ(pad->WareNumber, 44);
    EXPECT_FALSE(pad->AcceptZeroPrice());
    EXPECT_TRUE(prompter.Messages.isEmpty());

    pad->SetEnterType(R::etPLUNumber);
    pad->Clear();
    pad->Digit(9);
    pad->Digit(9);
    pad->SetEnterType(R::etPieces);
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No ware was found")});
    EXPECT_EQ(pad->WareNumber, 44);
}

TEST_F(EntryPad, APluTakesLettersOnlyWhenTheHotelAllowsThem)
{
    for (const bool letters : {false, true}) {
        SCOPED_TRACE(letters);
        TTransPcsSettings settings;
        settings.UsealphaNumericInPluNumber = letters;
        R pad(lookups, settings, QLatin1Char(','));
        pad.SetWareType(R::wtWare);
        pad.SetEnterType(R::etPLUNumber);
        for (int key : {int('A'), R::kNumPad0 + 7, int(R::kMinus), int('B')})
            pad.Key(key);
        EXPECT_EQ(pad.PLUNumber(), letters ? QStringLiteral("A7-B") : QStringLiteral("7"));
    }
}

TEST_F(EntryPad, AWareTextLeftBlankIsTheOneTheEntryStartedWith)
{
    auto pad = Pad();
    pad->SetupForWare({R::fmWare}, 1, R::wtWare, Ware(ptNotDefined, 10, QStringLiteral("Espresso")), R::etNotDefined);
    pad->ShowForm(true, 0, [&] {
        pad->SetEnterType(R::etWareText);
        pad->SetWareText(QStringLiteral("   "));
        pad->SetEnterType(R::etAmount);
        EXPECT_EQ(pad->WareText(), QStringLiteral("Espresso"));
        pad->SetEnterType(R::etWareText);
        pad->SetWareText(QStringLiteral("Double espresso"));
        pad->SetEnterType(R::etAmount);
        pad->Enter();
    });
    EXPECT_FALSE(pad->ESCPressed());
    EXPECT_EQ(pad->WareText(), QStringLiteral("Double espresso"));
}

TEST_F(EntryPad, ASearchTextIsKeptAsTyped)
{
    auto pad = Pad();
    pad->SetSearchText(QStringLiteral(" O'Hara \"50%\" "));
    EXPECT_EQ(pad->SearchText(), QStringLiteral("O'Hara \"50%\""));
}

} // namespace vendrix
