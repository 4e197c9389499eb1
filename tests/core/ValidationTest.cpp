/*
 * Runs the static TString checks on card numbers, article numbers, check digits, address lists,
 * GSM text and base64, along with Qt's own SHA-256. The table-driven tests feed every row through
 * one call and print the failing input, so a new case is a new row. Several helpers answer twice,
 * through the return value and through reference arguments, and the tests check both. The tests
 * share nothing but one constant text and can run in any order.
 */
#include "core/Validation.h"

#include "support/QtPrinters.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
// Opening of every refusal text in the card table; accepted numbers give the bare card type
// instead.
const QString Wrong = QStringLiteral("Wrong creditcard number:\r\r");
}

TEST(Validation, CreditCardsByPrefixLengthAndChecksum)
{
    // For an accepted number, message is the card type; for a refused one it is the full error
    // text.
    struct Case {
        const char* number;
        bool ok;
        QString message;
    };
    const Case cases[] = {
        {"", true, ""},
        {"4571 0000-0000 0001", true, "VISA/Dankort"},
        {"4571 0000-0000 0002", false, Wrong + "Bad checksum!"},
        {"4000000000006", true, "VISA"},
        {"340000000000009", true, "American Express"},
        {"5100000000000008", true, "Mastercard/Eurocard"},
        {"30000000000004", true, "Diners Club/Carte Blanche"},
        {"6304000000000000000", true, "Irish laser"},
        {"201400000000001", true, "enRoute"}, // enRoute numbers carry no check digit
        {"4571a", false, Wrong + "Invalid characters in cardnumber!"},
        {"9000000000000000", false, Wrong + "Unknown Card Type!"},
        {"510000000000", false, Wrong + "Length is incorrect!"},
        {"51000000000000000", false, Wrong + "Length is incorrect!"},
        {"51000000000", false, Wrong + "Length is incorrect!"},
        {"51000000000000000000000000000", false, Wrong + "Length is too long!"},
    };
    for (const Case& c : cases) {
        // The filler proves that the call overwrites message: the empty number is accepted and
        // must leave it empty, not "stale".
        QString message = "stale";
        EXPECT_EQ(TString::ValidCreditCard(c.number, message), c.ok) << c.number;
        EXPECT_EQ(message, c.message) << c.number;
    }
}

TEST(Validation, EanLengthsAndPrefixes)
{
    // The two numbers are inclusive length bounds: five digits pass at the minimum, nine exceed
    // the maximum of 8.
    EXPECT_TRUE(TString::ValidEANNumber("12345", 5, 8));
    EXPECT_FALSE(TString::ValidEANNumber("1234x", 5, 8));
    EXPECT_FALSE(TString::ValidEANNumber("123456789", 5, 8));

    // ValidateEAN edits its argument, and after is what must remain. A leading "00" is dropped,
    // with a dash behind it if there is one, so "00-12345" becomes "12345". A leading "99" is
    // dropped only with force; without it "9912345" is refused and left as it was.
    struct Case {
        const char* value;
        int min, max;
        bool force;
        bool ok;
        const char* after;
    };
    const Case cases[] = {
        {"0012345", 5, 5, false, true, "12345"}, {"9912345", 5, 5, false, false, "9912345"},
        {"9912345", 5, 5, true, true, "12345"},  {"12-34", 5, 5, false, true, "12-34"},
        {"123", 5, 5, false, false, "123"},       {"00-12345", 5, 5, false, true, "12345"},
    };
    for (const Case& c : cases) {
        QString value = c.value;
        EXPECT_EQ(TString::ValidateEAN(value, c.min, c.max, c.force), c.ok) << c.value;
        EXPECT_EQ(value, QString(c.after)) << c.value;
    }
}

TEST(Validation, Gtin13ReadsWeightArticles)
{
    int prefix = -1, artNo = -1, qty = -1;
    // The number splits as 20, 123456, 0789 and check digit 7. With weights 1 and 3 from the left
    // the first twelve digits sum to 19 + 3 * 28 = 103, and 7 more reaches 110.
    EXPECT_TRUE(TString::ModulusGtin13("2012345607897", prefix, artNo, qty));
    EXPECT_EQ(prefix, 20);
    EXPECT_EQ(artNo, 123456);
    EXPECT_EQ(qty, 789);
    EXPECT_TRUE(TString::ModulusGtin13("4006381333931", prefix, artNo, qty));

    // A wrong check digit, twelve digits and fourteen digits. A refusal resets artNo to 0, so the
    // -1 set before the call must not survive.
    for (const char* bad : {"2012345607898", "201234560789", "20123456078970"}) {
        artNo = -1;
        EXPECT_FALSE(TString::ModulusGtin13(bad, prefix, artNo, qty)) << bad;
        EXPECT_EQ(artNo, 0) << bad;
    }
    // Letters count as 0 in the check digit but never read as numbers.
    EXPECT_THROW(TString::ModulusGtin13("A000000000000", prefix, artNo, qty), Exception);
}

TEST(Validation, Modulus10And11CheckDigits)
{
    // For "123" the sum is 3 doubled, plus 2, plus 1 doubled, which is 10, so a 0 is appended. A
    // letter counts as 0 but still takes a place: in "1a" the 1 is not doubled, and the sum of 1
    // gives 9.
    const std::pair<const char*, const char*> luhn[] = {{"123", "1230"}, {"7992739871", "79927398713"}, {"", "0"}, {"1a", "1a9"}};
    for (const auto& [in, out] : luhn) {
        QString number = in;
        EXPECT_TRUE(TString::Modulus10(number));
        EXPECT_EQ(number, QString(out)) << in;
    }
    // The weights run 2 to 7 from the right and then start over. "12345678" sums to 138, which
    // leaves 6 after division by 11, so the digit is 11 - 6 = 5. "6" gives 12, leaves 1 and would
    // need 10, written as "-"; "14" gives 11, leaves 0 and gets 0.
    const std::pair<const char*, const char*> mod11[] = {{"12345678", "123456785"}, {"6", "6-"}, {"14", "140"}};
    for (const auto& [in, out] : mod11) {
        QString number = in;
        EXPECT_TRUE(TString::Modulus11(number));
        EXPECT_EQ(number, QString(out)) << in;
    }
}

TEST(Validation, EmailAddressLists)
{
    // Empty entries between or after addresses are skipped, yet a list of nothing but ";" is
    // refused while the empty text passes. One bad entry refuses the whole list.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"a@b.dk; c.d@e-f.com", true},
        {"a@b.dk ;; c@d.dk;", true},
        {"\"a b\"@x.dk", true},
        {"\"a\\\"b\"@x.dk", true},
        {"first.last+tag@mail.example.co.uk", true},
        {"a@bdk", false},
        {"a@-b.dk", false},
        {"a..b@c.dk", false},
        {"@c.dk", false},
        {"a b@c.dk", false},
        {";", false},
        {"a@b.dk;x", false},
        {"a@b.dk.", false},
        {"a@b_c.dk", false},
        {"a@b--c.dk", true},
    };
    for (const auto& [address, ok] : cases)
        EXPECT_EQ(TString::ValidEmailAddress(address), ok) << address;
}

TEST(Validation, Gsm7BitAlphabet)
{
    const QByteArray bytes = TString::ConvertTo7Bit(QString::fromUtf8("@£A[é€\n"));
    // The length is given because the first expected byte is zero, where a plain C string would
    // end.
    EXPECT_EQ(bytes, QByteArray("\x00\x01\x41\x5B\x05\xAC\x0A", 7));
    EXPECT_EQ(TString::ConvertTo7Bit(QString::fromUtf8("Åå_ÆØ")), QByteArray("\x0E\x0F\x11\x1C\x0B", 5));
}

TEST(Validation, Base64EncodeAndDecode)
{
    EXPECT_EQ(TString::MIMEEncode(QByteArray("abc")), QString("YWJj"));
    EXPECT_EQ(TString::MIMEEncode(QByteArray("a")), QString("YQ=="));
    EXPECT_EQ(TString::MIMEEncode("ab", 2), QString("YWI="));
    EXPECT_EQ(TString::MIMEEncode(nullptr, 0), QString());
    EXPECT_THROW(TString::MIMEEncode(nullptr, 3), EMimeError);

    int discard = -1;
    // Padding is decoded to zero bytes that stay in the result; discard says how many to cut from
    // the end. "YQ==" gives three bytes, of which two are to be dropped.
    EXPECT_EQ(TString::MIMEDeCode("YQ==", discard), QByteArray("a\0\0", 3));
    EXPECT_EQ(discard, 2);
    EXPECT_EQ(TString::MIMEDeCode("YW\r\nJj", discard), QByteArray("abc"));
    EXPECT_EQ(discard, 0);
    EXPECT_EQ(TString::MIMEDeCode("YWI=", discard), QByteArray("ab\0", 3));
    EXPECT_EQ(discard, 1);
    EXPECT_EQ(TString::MIMEDeCode("", discard), QByteArray());
    EXPECT_EQ(discard, 0);
    // A single character left over after the last group of four is dropped without an error,
    // whereas data after a padding sign raises one.
    EXPECT_EQ(TString::MIMEDeCode("YWJjZ", discard), QByteArray("abc"));
    EXPECT_THROW(TString::MIMEDeCode("YQ=A", discard), EMimeError);

    // A round trip over every byte value.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    // 256 bytes are 85 groups of three and one byte more, so decoding gives 258 bytes with discard
    // 2; the comparison must cut those first.
    const QByteArray back = TString::MIMEDeCode(TString::MIMEEncode(all), discard);
    EXPECT_EQ(back.left(back.size() - discard), all);
}

TEST(Validation, Sha256KnownAnswers)
{
    // The digest the password and cipher code rely on.
    EXPECT_EQ(QCryptographicHash::hash("abc", QCryptographicHash::Sha256).toHex(),
              QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(QCryptographicHash::hash("", QCryptographicHash::Sha256).toHex(),
              QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

} // namespace vendrix
