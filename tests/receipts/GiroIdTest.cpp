// The payment identification lines: every kind against a line worked out by hand,
// and every check character computed again here, independently of the library.

#include "receipts/OcrId.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Builds payment lines with TOcrId::PaymentIdByType and compares them with lines written out by
// hand. Info() fills a TOcrInfo, a table row names a kind and what it should give, and the call
// writes the line into IdentificationNumber while its return value is checked apart. LuhnCheck
// recomputes the check character except for the mod-11 kind, which goes to Mod11Check; both read
// characters through DigitValue, where anything but a digit weighs 0. Later tests cover lines left
// untouched, the creditor prefix and the label lists.
int DigitValue(QChar AC) { return AC.isDigit() ? AC.digitValue() : 0; }

// Luhn over the body: doubling every second digit from the right.
QChar LuhnCheck(const QString& ABody)
{
    // Body 12345 from the right: 5 doubles to 10 and becomes 1, 4 stays, 3 becomes 6, 2 stays, 1
    // becomes 2. The sum 15 gives check digit 5.
    int sum = 0;
    for (qsizetype i = 0; i < ABody.size(); ++i) {
        int d = DigitValue(ABody[ABody.size() - 1 - i]);
        // The check digit will stand to the right of the body, so the rightmost body digit is the
        // first one doubled, whatever the length.
        if (i % 2 == 0) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    // A sum ending in 0 gives 10 - 0; the outer remainder turns that into the digit 0 instead of
    // the character after '9'.
    return QChar(u'0' + (10 - sum % 10) % 10);
}

// Weights run 2 to 7 from the right and start over after six digits. For 100004200000001 the
// products are 1*2, 2*4, 4*5 and 1*4, together 34; 34 % 11 is 1, which leaves 10. No single digit
// can show 10, so a hyphen stands for it.
QChar Mod11Check(const QString& ABody)
{
    static const int weights[] = {2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (qsizetype i = 0; i < ABody.size(); ++i)
        sum += DigitValue(ABody[ABody.size() - 1 - i]) * weights[i % 6];
    const int check = (11 - sum % 11) % 11;
    return check == 10 ? QChar(u'-') : QChar(u'0' + check);
}

TOcrInfo Info()
{
    TOcrInfo info;
    info.BillNumber = 12345;
    // With invoice number 0 the lines show the bill number. The worked examples set both in two
    // rows, and there the invoice number wins.
    info.InvoiceNumber = 0;
    info.ReferenceNumber = 4711;
    info.GuestNumber = 2;
    info.HotelNumber = 5;
    // The inner blank comes out as a zero: kind 1 expects 000402 here, not 000042. The blanks of
    // the phone number are dropped instead, as kind 5 shows.
    info.CustomerNumber = QStringLiteral(" 4 2");
    info.PhoneNumber = QStringLiteral("12 34 56 78");
    info.HotelCreditorNumber = QStringLiteral("123456");
    info.DebitorNumber = QStringLiteral("777");
    info.DebtorAccount = QStringLiteral("42");
    return info;
}

// Kind is cast to the enum and also indexes the seen array, so it must stay below
// PaymentIdentificationTypeCount. Answer is the expected return value.
struct TGiroCase {
    int Kind;
    const char* Body; // the line without its check character
    bool Long;        // a seven-character creditor number, no e-invoice
    bool Answer = true;
};

} // namespace

TEST(GiroId, EveryKindBuildsItsLineWithACorrectCheckCharacter)
{
    // Bill 12345, reference 4711, guest 2, hotel 5, customer " 4 2", phone
    // "12 34 56 78", debtor 777, debtor account 42; creditor 123456 or 1234567.
    const TGiroCase cases[] = {
        {1, "12345605000402012345", false},  {2, "12345605000402012345", false},
        {3, "12345605000402004711", false},  {4, "00000042012345", false},
        {4, "000000420012345", true},        {5, "12345678012345", false},
        {5, "123456780012345", true},        {6, "05000004711002", false},
        {6, "050000004711002", true},        {7, "12345605012345000402", false},
        {8, "12345605012345000402", false},  {9, "12345605004711000402", false},
        {10, "000012345000402456", false},   {11, "00000123450000000402", false},
        {12, "00123450000402", false},      {13, "9345600012345" "00", false},
        {13, "9456700012345" "00", true},    {14, "00000000123450", false},
        {14, "000000000123450", true},       {15, "00000420012345", false},
        {15, "000004200012345", true},        {16, "00004711012345", false},
        {16, "000047110012345", true},       {17, "00012345004711", false},
        {17, "000123450004711", true},       {18, "00007770012345", false},
        {18, "000077700012345", true},       {19, "00123450000402", false},       {19, "000123450000402", true},
        {20, "00004020012345", false},       {20, "000040200012345", true},
        {21, "0012345", false},              {21, "00012345", true},
        {22, "00000000012345", false},       {22, "000000000012345", true},
        {23, "00000042012345", false},       {23, "000000042012345", true},
        {24, "012345", false},               {25, "000012345", false},
        {26, "000000012345", false},         {27, "0000040212345", false},
        {28, "0004020012345", false},        {29, "00000402012345", false},
        {29, "000004020012345", true},        {30, "100004200012345", false},
        {31, "00500004711002", false},       {31, "005000004711002", true},
        {32, "00000004711002", false},       {32, "000000004711002", true},
        {33, "0000012345", false},           {34, "0040212345", false},
    };
    bool seen[PaymentIdentificationTypeCount] = {};
    for (const TGiroCase& c : cases) {
        TOcrInfo info = Info();
        if (c.Long)
            info.HotelCreditorNumber = QStringLiteral("1234567");
        const auto kind = static_cast<TPaymentIdentificationType>(c.Kind);
        seen[c.Kind] = true;
        EXPECT_EQ(TOcrId::PaymentIdByType(info, kind, false), c.Answer) << c.Kind;
        const QString body = QString::fromLatin1(c.Body);
        const QChar check = kind == pitDebtorAccountInvoiceMod11L16 ? Mod11Check(body) : LuhnCheck(body);
        EXPECT_EQ(info.IdentificationNumber, body + check) << "kind " << c.Kind << (c.Long ? " long" : " short");
        // An electronic invoice takes the short form: the line of an eight-character
        // creditor number that trims to the same seven.
        if (c.Long) {
            // Seven characters without an e-invoice gave the long line above. Seven with one, and
            // eight that trim to seven without one, must both give the short line, so the choice
            // hangs on the untrimmed length and the flag.
            TOcrInfo eInvoice = Info();
            eInvoice.HotelCreditorNumber = QStringLiteral("1234567");
            TOcrInfo shortForm = Info();
            shortForm.HotelCreditorNumber = QStringLiteral(" 1234567");
            TOcrId::PaymentIdByType(eInvoice, kind, true);
            TOcrId::PaymentIdByType(shortForm, kind, false);
            EXPECT_EQ(eInvoice.IdentificationNumber, shortForm.IdentificationNumber) << c.Kind;
            // The short line must be strictly shorter, except for one kind whose two forms are
            // equally long; adding 1 lets equality pass there.
            EXPECT_LT(eInvoice.IdentificationNumber.size(), info.IdentificationNumber.size() + (kind == pitCreditorInvoiceL16 ? 1 : 0))
                << c.Kind;
        }
    }
    for (int kind = 1; kind < PaymentIdentificationTypeCount; ++kind)
        EXPECT_TRUE(seen[kind]) << "kind " << kind << " has no case";
}

// Lines here include their check character, which is cut off again and recomputed from the rest.
// Bill 3 with invoice 7 gives 123456, 05, 000042, 000007 and check 2. The nine-character creditor
// number leaves no room for the hotel and makes 9 + 6 + 6 + 1 = 22 characters, one more than the
// other row of that kind.
TEST(GiroId, TheWorkedExamplesGiveTheirLines)
{
    struct {
        TPaymentIdentificationType Kind;
        int Bill, Invoice, Guest;
        const char* Creditor;
        const char* Customer;
        const char* DebtorAccount;
        const char* Line;
        bool Answer;
    } const cases[] = {
        {pitInvoiceL1516, 12345, 0, 0, "", "", "", "000000000123455", true},
        {pitDebtorAccountInvoiceMod11L16, 99, 1, 0, "", "", "42", "100004200000001-", true},
        {pitCustomerBillL21, 3, 7, 0, "123456", "42", "", "123456050000420000072", true},
        // A creditor number of nine characters still builds, but answers false.
        {pitCustomerBillL21, 0, 7, 0, "123456789", "42", "", "1234567890000420000074", false},
        // No guest: "1" after the two hotel digits, then the reference alone.
        {pitHotel2ReferenceL1516, 1, 0, -1, "", "", "", "051000000047116", true},
        {pitInvoiceNumber11L12, 0, 12345, 0, "", "", "", "00000123455", true},
        {pitInvoiceNumber11L12, 0, 123456, 0, "", "", "", "000001234566", true},
    };
    for (const auto& c : cases) {
        TOcrInfo info;
        info.BillNumber = c.Bill;
        info.InvoiceNumber = c.Invoice;
        info.GuestNumber = c.Guest;
        info.ReferenceNumber = 4711;
        info.HotelNumber = 5;
        info.HotelCreditorNumber = QString::fromLatin1(c.Creditor);
        info.CustomerNumber = QString::fromLatin1(c.Customer);
        info.DebtorAccount = QString::fromLatin1(c.DebtorAccount);
        EXPECT_EQ(TOcrId::PaymentIdByType(info, c.Kind, false), c.Answer) << c.Line;
        EXPECT_EQ(info.IdentificationNumber, QString::fromLatin1(c.Line));
        const QString body = info.IdentificationNumber.chopped(1);
        const QChar check = c.Kind == pitDebtorAccountInvoiceMod11L16 ? Mod11Check(body) : LuhnCheck(body);
        EXPECT_EQ(info.IdentificationNumber.back(), check) << c.Line;
    }
}

// The test sets no bill, reference or customer, only a creditor number. Five kinds still answer
// true, while no kind and a value one past the last answer false. The old text survives either
// way, so an answer of true does not prove that a new line was built.
TEST(GiroId, KindsWithoutANumberKeepThePreviousLine)
{
    struct {
        TPaymentIdentificationType Kind;
        bool Answer;
    } const cases[] = {
        {pitNone, false},           {pitCustomerBillL21, true},       {pitCustomerReferenceL21, true},
        {pitCustomerBillL1516, true}, {pitCustomerPhoneBillL1516, true}, {pitCustomerBillL1516I, true},
        {static_cast<TPaymentIdentificationType>(PaymentIdentificationTypeCount), false},
    };
    for (const auto& c : cases) {
        TOcrInfo info;
        info.HotelCreditorNumber = QStringLiteral("123456");
        info.IdentificationNumber = QStringLiteral("previous");
        EXPECT_EQ(TOcrId::PaymentIdByType(info, c.Kind, false), c.Answer) << c.Kind;
        EXPECT_EQ(info.IdentificationNumber, QStringLiteral("previous")) << c.Kind;
    }
}

// The prefix is eight characters wide. Up to six creditor characters are padded to six and take
// two hotel digits, so 1234 and 12 give 00123412. Seven leave room for one digit, hotel 3 but not
// 12. Where the hotel does not fit, the creditor number alone is padded to eight.
TEST(GiroId, TheCreditorPrefixFitsTheHotelOnlyWhereThereIsRoom)
{
    struct {
        const char* Creditor;
        int Hotel;
        const char* Prefix;
    } const cases[] = {
        {"123456", 5, "12345605"},  {"1234", 12, "00123412"}, {"1234567", 3, "12345673"},
        {"1234567", 12, "01234567"}, {"12345", 123, "00012345"}, {" 12345678 ", 5, "12345678"},
    };
    for (const auto& c : cases) {
        TOcrInfo info;
        info.InvoiceNumber = 7;
        info.HotelNumber = c.Hotel;
        info.CustomerNumber = QStringLiteral("42");
        info.HotelCreditorNumber = QString::fromLatin1(c.Creditor);
        EXPECT_TRUE(TOcrId::PaymentIdByType(info, pitCustomerInvoiceL21, true)) << c.Creditor;
        EXPECT_EQ(info.IdentificationNumber.left(8), QString::fromLatin1(c.Prefix)) << c.Creditor;
        EXPECT_EQ(info.IdentificationNumber.size(), 21) << c.Creditor;
    }
}

// Both lists are indexed by kind, so the reference list keeps an empty text at the other kinds
// rather than closing up.
TEST(GiroId, TheLabelListsHoldEveryKindAndTheReferenceKinds)
{
    const QStringList all = TOcrId::PaymentIdentificationLabels();
    const QStringList reference = TOcrId::ReferencePaymentIdentificationLabels();
    ASSERT_EQ(all.size(), PaymentIdentificationTypeCount);
    ASSERT_EQ(reference.size(), PaymentIdentificationTypeCount);
    EXPECT_EQ(all[pitNone], QStringLiteral("<None>"));
    EXPECT_EQ(reference[pitNone], QStringLiteral("<None>"));
    for (int kind = 1; kind < PaymentIdentificationTypeCount; ++kind)
        EXPECT_TRUE(all[kind].startsWith(QStringLiteral("%1.").arg(kind, 2, 10, QLatin1Char('0')))) << kind;
    QList<int> set;
    for (int kind = 0; kind < PaymentIdentificationTypeCount; ++kind)
        if (!reference[kind].isEmpty())
            set << kind;
    // The loop collects kinds in rising order and QList compares in order, so the constants must
    // be listed by rising value.
    EXPECT_EQ(set, (QList<int>{pitNone, pitCustomerReferenceL21, pitHotel2ReferenceL1516, pitReferenceCustomerL21,
                              pitHotel3ReferenceL1516, pitReferenceL1516}));
}

} // namespace vendrix
