// The bank deposit file's reader: the fixed positions, the sign rule of the
// amount, the lines that are skipped and why, the converted-file mark, the lines
// between header and trailer, Windows-1252, and the hotel code's fall-backs.

#include "folio/controller/BankDepositFile.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Builds bank deposit text in memory and checks what TBankDepositFile makes of it, with no file on
// disk. Line() puts together one fixed-width payment line, which goes to ReadLine on its own or,
// framed by header and trailer lines, to Read as bytes. Character decoding and hotel code
// resolution are called directly, without a line around them. Reading gets the same fixed day
// throughout, so no result depends on when the tests run.
const QDate kToday(2026, 5, 17);

// A payment line: the fields at their positions, blanks between them.
QString Line(const QString& AHotel, const QString& AReference, const QString& AGuest, const QString& AAmount,
             const QString& ADate = QStringLiteral("17052026"))
{
    // The widths set the positions: the date starts at offset 5, the hotel at 19, the reference at
    // 21 and the guest at 30, ending at 33. A test value of another width shifts every field after
    // it.
    QString line = QStringLiteral("00001") + ADate + QStringLiteral("000000") + AHotel + AReference + AGuest;
    // Blanks fill up to offset 64, where the amount begins. leftJustified does not cut a longer
    // line, so oversized fields would push the amount to the right.
    line = line.leftJustified(64, u' ');
    return line + AAmount;
}

} // namespace

TEST(DepositImportFile, ReadsTheFieldsOfALine)
{
    // For a case with a fault only Fault is compared; its -1 and empty amount are fillers.
    struct Case {
        const char* Name;
        QString Line;
        TBankLineFault Fault;
        int Hotel, Reference, Guest;
        TCurrency Amount;
    };
    // The last two digits of the amount are decimals: 000000000050000 reads as 500, and
    // -00000012345 as -123.45, which is 1234500 in currency units of a ten-thousandth. An
    // unreadable hotel gives -1 and an unreadable guest 0, and the line still counts; an
    // unreadable reference or amount rejects it.
    const Case cases[] = {
        {"plain", Line("01", "000001234", "002", "000000000050000"), blfNone, 1, 1234, 2, TCurrency::FromInt(500)},
        {"blanks, a minus and leading zeros", Line("01", "000001234", "000", "   -00000012345"), blfNone, 1, 1234, 0,
         -TCurrency::FromUnits(1234500)},
        {"characters before the minus are dropped", Line("01", "000000007", "000", "AB 1-0000000100"), blfNone, 1, 7, 0,
         -TCurrency::FromInt(1)},
        {"hotel code no number", Line("  ", "000001234", "000", "000000000000100"), blfNone, -1, 1234, 0,
         TCurrency::FromInt(1)},
        {"guest no number", Line("01", "000001234", "ab ", "000000000000100"), blfNone, 1, 1234, 0,
         TCurrency::FromInt(1)},
        {"reference no number", Line("01", "0000ABCDE", "000", "000000000000100"), blfNoReference, -1, -1, 0, {}},
        {"amount no number", Line("01", "000001234", "000", "000000000ABC100"), blfNoAmount, -1, -1, 0, {}},
        {"amount blank", Line("01", "000001234", "000", "               "), blfNoAmount, -1, -1, 0, {}},
        {"short: the amount cut off", Line("01", "000001234", "000", "00000000010"), blfShort, -1, -1, 0, {}},
    };
    for (const Case& c : cases) {
        TBankDepositLine payment;
        EXPECT_EQ(TBankDepositFile::ReadLine(c.Line, kToday, payment), c.Fault) << c.Name;
        // A rejected line ends its case here, so nothing is claimed about what ReadLine leaves in
        // payment.
        if (c.Fault != blfNone)
            continue;
        EXPECT_EQ(payment.HotelCode, c.Hotel) << c.Name;
        EXPECT_EQ(payment.ReferenceNumber, c.Reference) << c.Name;
        EXPECT_EQ(payment.GuestNumber, c.Guest) << c.Name;
        EXPECT_EQ(payment.Amount, c.Amount) << c.Name << " " << payment.Amount.ToString().toStdString();
        EXPECT_EQ(payment.DateText, QStringLiteral("17052026")) << c.Name;
    }
}

TEST(DepositImportFile, ReadsThePaymentLinesBetweenHeaderAndTrailer)
{
    const QString pay = Line("01", "000001234", "000", "000000000050000");
    struct Case {
        const char* Name;
        QStringList Lines;
        const char* Ending;
        bool Converted;
        QList<int> Payments, Skipped;
    };
    const Case cases[] = {
        {"four lines hold no payment", {"XX", "H2", "T1", "T2"}, "\r\n", true, {}, {}},
        {"three lines", {"H1", "H2", "T1"}, "\n", false, {}, {}},
        {"one payment, lower-case mark", {"xx header", "H2", pay, "T1", "T2"}, "\r\n", true, {3}, {}},
        {"a short line keeps its number", {"H1", "H2", pay, "short", pay, "T1", "T2"}, "\n", false, {3, 5}, {4}},
        {"X alone is no mark", {"X", "H2", pay, "T1", "T2"}, "\n", false, {3}, {}},
    };
    for (const Case& c : cases) {
        // The last line gets an ending too, and LineCount must still equal the number of lines
        // listed: the final break opens no further line.
        const QByteArray bytes = (c.Lines.join(QString::fromLatin1(c.Ending)) + QString::fromLatin1(c.Ending))
                                     .toLatin1();
        const TBankDepositFile file = TBankDepositFile::Read(bytes, kToday);
        EXPECT_EQ(file.LineCount, c.Lines.size()) << c.Name;
        EXPECT_EQ(file.Converted, c.Converted) << c.Name;
        QList<int> payments, skipped;
        for (const TBankDepositLine& p : file.Payments)
            payments << p.LineNumber;
        for (const TBankSkippedLine& s : file.Skipped)
            skipped << s.LineNumber;
        EXPECT_EQ(payments, c.Payments) << c.Name;
        EXPECT_EQ(skipped, c.Skipped) << c.Name;
        for (const TBankDepositLine& p : file.Payments)
            EXPECT_EQ(p.Amount, TCurrency::FromInt(500)) << c.Name; // no "\r" reached the amount
    }
}

TEST(DepositImportFile, ReadsWindows1252)
{
    // The bytes 80 and 9F tell the two encodings apart: Windows-1252 has the euro sign and Ÿ
    // there, Latin-1 only control characters.
    EXPECT_EQ(TBankDepositFile::DecodeWindows1252(QByteArray("\x80 \xE6\xF8\xE5 \x9F")), QString::fromUtf8("€ æøå Ÿ"));
}

TEST(DepositImportFile, ResolvesTheHotelCode)
{
    const QSet<int> chain{1, 2, 45};
    struct Case {
        int Code;
        QSet<int> Hotels;
        int Hotel;
    };
    // A code in the set stays as it is. Otherwise 7 becomes 70, and 45 and 10 lose their last
    // digit to give 4 and 1. The result need not be in the set: neither 70 nor 4 is. Zero and
    // negative codes come back unchanged, even with an empty set.
    for (const Case& c : {Case{7, chain, 70}, Case{45, {1, 2}, 4}, Case{45, chain, 45}, Case{1, chain, 1},
                          Case{10, chain, 1}, Case{0, chain, 0}, Case{-1, chain, -1}, Case{-5, {}, -5}})
        EXPECT_EQ(TBankDepositFile::ResolveHotel(c.Code, c.Hotels), c.Hotel) << c.Code;
}

} // namespace vendrix
