// Card numbers (issuer by prefix, length, check digit, expiry, the two masks), the
// card kind table of the terminal interfaces, the card payment value object and the
// card record's layout, and the barcode line buffer.

#include "cashbox/cards/CreditCard.h"
#include "cashbox/cards/KeyboardReader.h"
#include "types/CreditCardVO.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace vendrix {

using namespace CreditCard;

// The issuer and the verdict on the number are separate answers. A number can have a known issuer
// and still fail, as 4000000000000003 does: it is a ccVisa whose digits, every second one doubled
// from the right, add up to 8 + 3 = 11, which is no multiple of ten. With a last digit of 2 the
// sum is 10 and it passes.
TEST(PaymentCardNumber, TheIssuerIsFoundByItsLongestPrefixAndTheNumberIsChecked)
{
    struct Case {
        const char* Number;
        TCreditCardType Type;
        TCreditCardError Check;
        const char* Why;
    };
    const Case cases[] = {
        {"4571 0000 0000 0001", ccVisaDK, cceNone, "blanks between groups are dropped"},
        {"4175000000006", ccVisaElectronDK, cceNone, "13 digits beginning 417500"},
        {"374700000000003", ccAmericanExpress2, cceNone, "3747 before 37"},
        {"370000000000002", ccAmericanExpress3, cceNone, "37 otherwise"},
        {"340000000000009", ccAmericanExpress1, cceNone, "34"},
        {"36148000000005", ccDinersDK, cceNone, "361480 before 36"},
        {"4000000000000002", ccVisa, cceNone, "a right check digit"},
        {"4000000000000003", ccVisa, cceInvalidCardNumber, "a wrong check digit"},
        {"400000000000002", ccVisa, cceInvalidCardNumber, "VISA has no 15-digit numbers"},
        {"4000000000006", ccVisa, cceNone, "VISA has 13-digit numbers"},
        {"5500000000000004", ccMasterCard5, cceNone, "55"},
        {"6011000000000004", ccDiscover, cceNone, "6011"},
        {"2221000000000009", ccMasterCard2Series, cceNone, "the 2-series starts at 222100"},
        {"2720990000000007", ccMasterCard2Series, cceNone, "and ends at 272099"},
        {"2721000000000006", ccInvalid, cceInvalidCardNumber, "272100 is past the 2-series"},
        {"2220990000000002", ccInvalid, cceInvalidCardNumber, "222099 is before it"},
        {"9000000000000", ccInvalid, cceInvalidCardNumber, "no issuer begins with 9"},
        {"", ccInvalid, cceNone, "no number counts as valid"},
        {"40000000006", ccVisa, cceInvalidCardNumber, "fewer than 12 digits"},
        {"201400000000009", ccEnRoute1, cceInvalidCardNumber, "enRoute has no accepted length"},
    };
    // Both functions get the text as it stands in the table, blanks included, so they must drop
    // the blanks themselves. The row 201400000000009 has a right check digit (2 + 0 + 1 + 8 + 9 =
    // 20), so only its length can reject it.
    for (const Case& c : cases) {
        const QString number = QString::fromLatin1(c.Number);
        EXPECT_EQ(TCreditCard::GetCreditCardType(number), c.Type) << c.Why;
        // An empty number gives cceNone although its type is ccInvalid, so cceNone alone does not
        // tell that a card number is present.
        EXPECT_EQ(TCreditCard::ValidCardNumber(number), c.Check) << c.Why;
    }
    TCreditCard card;
    card.SetNumber(QStringLiteral("9000 0000 0000 0"));
    EXPECT_EQ(card.Number(), QStringLiteral("9000000000000")) << "the number keeps its digits only";
    EXPECT_EQ(card.CardName(), QStringLiteral("Invalid"));
    // The type number is a grouping of its own, taken from the card number: 0 when no issuer
    // matches, and 2 for a 2-series number.
    EXPECT_EQ(TCreditCard::GetCreditCardTypeNumber(card.Number()), 0);
    EXPECT_EQ(TCreditCard::GetCreditCardTypeNumber(QStringLiteral("2221000000000009")), 2) << "a Mastercard";
}

TEST(PaymentCardNumber, AnExpiryDateBeforeTodayHasExpired)
{
    const QDate today = QDate::currentDate();
    EXPECT_EQ(TCreditCard::ValidExpireDate(QDate()), cceNone) << "no date";
    EXPECT_EQ(TCreditCard::ValidExpireDate(today), cceNone);
    // A card is still good on its expiry date itself and expired from the day after.
    EXPECT_EQ(TCreditCard::ValidExpireDate(today.addDays(-1)), cceCardExpired);
    // Both checks report even when one fails, and a check that passes reports cceNone. The result
    // is therefore not empty for a good card and has to be compared by its values.
    EXPECT_EQ(TCreditCard::ValidCard(QStringLiteral("4000000000000002"), today.addDays(-1)),
              (TCreditCardErrors{cceNone, cceCardExpired}));
    TCreditCard card;
    card.SetNumber(QStringLiteral("4000000000000003"));
    card.SetExpireDate(today);
    EXPECT_EQ(card.ValidCard(), (TCreditCardErrors{cceInvalidCardNumber, cceNone}));
}

TEST(PaymentCardNumber, BlurringHidesTheLastFourDigitsAndMaskingKeepsTheFirstSixAndLastFour)
{
    struct Case {
        const char* Number;
        const char* Blurred;
        const char* Masked;
    };
    // Blurring first reduces the text to its digits, then replaces the last four by X if there are
    // at least 12. So 457100******1234 shrinks to the ten digits 4571001234 and is not blurred.
    // Masking keeps blanks in place and needs more than ten digits to hide anything: 11 digits
    // leave 11 - 6 - 4 = 1 star.
    const Case cases[] = {
        {"12345678901", "12345678901", "123456*8901"},
        {"123456789012", "12345678XXXX", "123456**9012"},
        {"4571000000001234", "457100000000XXXX", "457100******1234"},
        {"4571 0000 0000 1234", "457100000000XXXX", "4571 00** **** 1234"},
        {"457100******1234", "4571001234", "457100******1234"},
        {"************1234", "1234", "************1234"},
        {"1234567890", "1234567890", "1234567890"},
    };
    for (const Case& c : cases) {
        const QString number = QString::fromLatin1(c.Number);
        EXPECT_EQ(TCreditCard::BlurCardNumber(number), QString::fromLatin1(c.Blurred)) << c.Number;
        EXPECT_EQ(TCreditCard::MaskCardNumber(number), QString::fromLatin1(c.Masked)) << c.Number;
        // A number that was stored masked may be masked again, because its stars still hold the
        // places of the hidden digits.
        EXPECT_EQ(TCreditCard::MaskCardNumber(TCreditCard::MaskCardNumber(number)), QString::fromLatin1(c.Masked))
            << "masking twice changes nothing: " << c.Number;
    }
}

TEST(PaymentCardKinds, AnInterfaceCodeGivesTheLastKindOfThatCode)
{
    // The result 0 is shared by "00", "42" and an empty code, so a caller can't tell these apart
    // by the kind.
    for (const auto& [code, kind] : std::initializer_list<std::pair<const char*, int>>{
             {"99", 18}, {"13", 10}, {"42", 0}, {"00", 0}, {"10", 16}, {"58", 21}, {"", 0}})
        EXPECT_EQ(TCreditCardVO::CardKindConvert(QString::fromLatin1(code)), kind) << code;
}

TEST(PaymentCardValueObject, ClearResetsThePaymentButNotTheCardRecord)
{
    // The fields are first given values that differ from their cleared state, so that one missed
    // by Clear shows up below.
    TCreditCardVO vo;
    vo.Result = true;
    vo.Price = TCurrency::FromDouble(12.5);
    vo.FeeCC = TCurrency::FromInt(1);
    vo.Tips = TCurrency::FromInt(3);
    vo.WareText = QStringLiteral("Card");
    vo.OTN = QStringLiteral("X");
    vo.GTN = 4;
    vo.TransactionNumber = 5;
    vo.ReferenceNumber = 6;
    vo.GuestNumber = 7;
    vo.FolioNumber = 8;
    vo.CardInfo.CardTypeText.Assign(QStringLiteral("VISA"));
    vo.PreformattedBillCustCopy = "receipt";
    vo.Clear();
    EXPECT_FALSE(vo.Result);
    EXPECT_EQ(vo.Price, TCurrency());
    EXPECT_EQ(vo.FeeCC, TCurrency());
    EXPECT_EQ(vo.Tips, TCurrency());
    EXPECT_TRUE(vo.WareText.isEmpty() && vo.OTN.isEmpty());
    // The four numbers were set to positive values, so one that was kept would show in the sum:
    // GTN alone would leave 4.
    EXPECT_EQ(vo.GTN + vo.TransactionNumber + vo.ReferenceNumber + vo.FolioNumber, 0);
    // GuestNumber is left out of the sum because it is cleared to -1, not to 0.
    EXPECT_EQ(vo.GuestNumber, -1);
    EXPECT_EQ(vo.CardInfo.CardTypeText.Text(), QStringLiteral("VISA")) << "the card record is kept";
    // A cleared receipt text is 1200 blanks, not an empty array, so isEmpty() does not tell
    // whether there is a receipt.
    EXPECT_EQ(vo.PreformattedBillCustCopy, QByteArray(1200, ' '));
    EXPECT_EQ(vo.PreformattedBillHotCopy, QByteArray(1200, ' '));
}

TEST(PaymentCardRecord, TextsAreLengthPrefixedAndCutAtTheirCapacity)
{
    TBillCardInfo card;
    // The 30 characters that fit end in the middle of "more": 16 digits, "-01", "-and", "-much"
    // and "-m" make 16 + 3 + 4 + 5 + 2.
    card.Card_Number_HotCopy.Assign(QStringLiteral("4571000000001234-01-and-much-more-than-thirty"));
    EXPECT_EQ(card.Card_Number_HotCopy.Length, 30);
    EXPECT_EQ(card.Card_Number_HotCopy.Text(), QStringLiteral("4571000000001234-01-and-much-m"));
    // The record is looked at as raw bytes because its layout matters, not only its values.
    // Inserting or resizing a field before offset 40 would move the length byte and the text that
    // follows it directly.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&card);
    EXPECT_EQ(bytes[40], 30) << "the hotel copy's length byte stands at offset 40";
    EXPECT_EQ(bytes[41], '4');
}

TEST(PaymentCardBarcode, EnterCompletesANonBlankCode)
{
    // AddChar returns 0 for a character it takes, 1 when Enter completes a code and -1 when Enter
    // finds nothing but blanks.
    TBarcodeReader reader;
    EXPECT_EQ(reader.AddChar(QChar(13)), -1) << "nothing typed";
    EXPECT_EQ(reader.AddChar(QLatin1Char(' ')), 0);
    EXPECT_EQ(reader.AddChar(QChar(13)), -1) << "only a blank typed";
    EXPECT_TRUE(reader.Buffer().isEmpty());
    EXPECT_EQ(reader.AddChar(QLatin1Char('7')), 0);
    EXPECT_EQ(reader.AddChar(QChar(13)), 1);
    // The blank typed before the refused Enter is still there: that Enter did not discard it, and
    // completing the code does not trim it.
    EXPECT_EQ(reader.Buffer(), QStringLiteral(" 7"));
    // If the typed text outlived this call, the next Enter would complete " 7" again and return 1.
    reader.SetBuffer(QString());
    EXPECT_EQ(reader.AddChar(QChar(13)), -1) << "writing empty clears the code being typed too";
}

// The keys a cashier moves around with never reach the code a scanner types.
TEST(PaymentCardBarcode, KeysThatMoveOrPressAreNoPartOfACode)
{
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Text;
        // Whether the key arrives while a button has the focus. In these rows it matters for the
        // space only, which presses a button there but is a character of the code elsewhere.
        // Return counts in both places, since it ends the code.
        bool OnButton;
        // A null QChar means that the key adds nothing. Having text is not enough to count: Tab,
        // Escape, Backspace and Delete carry a control character and are still left out.
        QChar Expected;
    } cases[] = {
        {Qt::Key_5, Qt::NoModifier, "5", false, QLatin1Char('5')},
        {Qt::Key_5, Qt::KeypadModifier, "5", true, QLatin1Char('5')},
        {Qt::Key_A, Qt::ShiftModifier, "A", true, QLatin1Char('A')},
        {Qt::Key_Minus, Qt::NoModifier, "-", false, QLatin1Char('-')},
        {Qt::Key_Return, Qt::NoModifier, "\r", true, QChar(13)},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", false, QChar(13)},
        {Qt::Key_Space, Qt::NoModifier, " ", false, QLatin1Char(' ')},
        {Qt::Key_Space, Qt::NoModifier, " ", true, QChar()},
        {Qt::Key_Tab, Qt::NoModifier, "\t", false, QChar()},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", true, QChar()},
        {Qt::Key_Backtab, Qt::ShiftModifier, "\t", false, QChar()},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", false, QChar()},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", false, QChar()},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", false, QChar()},
        {Qt::Key_Down, Qt::NoModifier, "", true, QChar()},
    };
    for (const auto& c : cases) {
        // The event is only built and handed to CodeChar, never sent, so no widget or focus is
        // needed.
        const QKeyEvent key(QEvent::KeyPress, c.Key, c.Modifiers, QString::fromLatin1(c.Text));
        EXPECT_EQ(TBarcodeReader::CodeChar(key, c.OnButton), c.Expected)
            << "key " << c.Key << " on a button " << c.OnButton;
    }

    // Tab around on the buttons, then the scanner's code: the code alone is read.
    TBarcodeReader reader;
    // A key that is left out must not reach AddChar, so the null character is caught here. The 0
    // returned then looks the same as that of a character taken, and only the buffer at the end
    // tells them apart.
    const auto type = [&reader](Qt::Key key, const QString& text, bool onButton) {
        const QChar typed = TBarcodeReader::CodeChar(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text), onButton);
        return typed.isNull() ? 0 : reader.AddChar(typed);
    };
    for (int i = 0; i < 4; ++i)
        type(Qt::Key_Tab, QStringLiteral("\t"), true);
    // Since AddChar keeps blanks, a space let through here would make the code " 5790000000234".
    type(Qt::Key_Space, QStringLiteral(" "), true);
    // Qt numbers the digit keys consecutively, so the digit's value added to Key_0 gives its key:
    // '5' becomes Key_5.
    for (const QChar digit : QStringLiteral("5790000000234"))
        type(static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue()), QString(digit), true);
    EXPECT_EQ(type(Qt::Key_Return, QStringLiteral("\r"), true), 1);
    EXPECT_EQ(reader.Buffer(), QStringLiteral("5790000000234"));
}

} // namespace vendrix
