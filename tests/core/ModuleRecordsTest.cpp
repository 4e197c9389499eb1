/*
 * Pins the byte layout of the two records that modules exchange, by encoding filled records and
 * reading the bytes back at fixed offsets. Both are packed: little-endian 32-bit integers, 8-byte
 * floating-point dates and 256-byte short strings follow each other without padding. Moving,
 * resizing or reordering a field shifts the offsets after it, so literal positions are checked as
 * well as round trips. The last tests cover the day-number dates the records carry and the texts
 * that stand for program parts and request kinds.
 */
#include "core/ModuleRecords.h"

#include "support/QtPrinters.h"

#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Unpacks the integer from its bytes, so the check does not depend on the byte order or alignment
// rules of the machine running it.
qint32 Int32At(const QByteArray& AB, int AOffset)
{
    return qFromLittleEndian<qint32>(AB.constData() + AOffset);
}

// The bits are put in order as an integer first and then copied with memcpy, because reading a
// double through a cast pointer would break the aliasing rules.
double DoubleAt(const QByteArray& AB, int AOffset)
{
    const quint64 bits = qFromLittleEndian<quint64>(AB.constData() + AOffset);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

TEST(ModuleRecordsTest, CommunicationRecordHasThePackedLittleEndianLayout)
{
    TCommunicationRecord r;
    r.Action = caOpenReservation;
    // Four different bytes, so a swapped byte order shows up: little-endian puts 04 first.
    r.ReferenceNumber = 0x01020304;
    r.GuestNumber = -2;
    r.CustomerNumber = 77;
    r.StartDate = DateTimeToRecordDate(QDateTime(QDate(2024, 5, 17), QTime(12, 0)));
    r.EndDate = 0;
    r.ReferenceNumberStr = QStringLiteral("4711");
    r.GuestNumberCSV = QStringLiteral("1,2");
    const QByteArray b = r.Encode();

    // 1 action byte + 3 integers of 4 + 2 dates of 8 + 2 short strings of 256 = 541. The fields
    // therefore start at 0, 1, 5, 9, 13, 21, 29 and 285.
    ASSERT_EQ(b.size(), 541);
    EXPECT_EQ(b[0], char(2));
    EXPECT_EQ(b.mid(1, 4), QByteArray::fromHex("04030201"));
    EXPECT_EQ(Int32At(b, 5), -2);
    EXPECT_EQ(Int32At(b, 9), 77);
    // 45429 is the day number of 17 May 2024, and noon adds half a day.
    EXPECT_EQ(DoubleAt(b, 13), 45429.5);
    EXPECT_EQ(DoubleAt(b, 21), 0.0);
    // The literal is split after \x04 because a hex escape would otherwise swallow the digits that
    // follow it.
    EXPECT_EQ(b.mid(29, 5), QByteArray("\x04" "4711"));
    // The text ends at 29 + 1 + 4 = 34, and 251 zeros fill the field up to 285. Leftover memory
    // here would make equal records differ.
    EXPECT_EQ(b.mid(34, 251), QByteArray(251, '\0')) << "the rest of a short string is zero";
    EXPECT_EQ(b.mid(285, 4), QByteArray("\x03" "1,2"));
}

TEST(ModuleRecordsTest, ShortStringsAreWindows1252AndCutAt255)
{
    struct Case {
        QString text;
        QByteArray bytes; // length byte and characters
    };
    // The first byte counts encoded characters, not UTF-8 bytes: the euro text has 9 characters
    // and starts with 09. Characters that Windows-1252 lacks become "?" (3f), one for each.
    const Case cases[] = {
        {QString(), QByteArray(1, '\0')},
        {QStringLiteral("æøå ÆØÅ"), QByteArray::fromHex("07e6f8e520c6d8c5")},
        {QStringLiteral("€ 5 – „x“"), QByteArray::fromHex("09802035209620847893")},
        {QStringLiteral("日本"), QByteArray::fromHex("023f3f")},
    };
    for (const Case& c : cases) {
        const QByteArray s = ToShortString(c.text);
        ASSERT_EQ(s.size(), 256);
        EXPECT_EQ(s.left(c.bytes.size()), c.bytes) << c.text.toStdString();
    }
    EXPECT_EQ(FromShortString(ToShortString(QStringLiteral("€ 5 – „x“ æøå"))), QStringLiteral("€ 5 – „x“ æøå"));

    const QString longText(300, u'x');
    TCommunicationRecord r;
    r.ReferenceNumberStr = longText;
    const auto back = TCommunicationRecord::Decode(r.Encode());
    ASSERT_TRUE(back);
    // The cast is needed where char is signed, since the byte 255 would compare as -1 there.
    EXPECT_EQ(static_cast<unsigned char>(r.Encode()[29]), 255);
    EXPECT_EQ(back->ReferenceNumberStr, QString(255, u'x'));
}

TEST(ModuleRecordsTest, CommunicationRecordReadsBackAndRefusesWhatIsNotOne)
{
    TCommunicationRecord r;
    r.Action = caManagementChannel;
    r.ReferenceNumber = -1;
    r.GuestNumber = 2147483647;
    r.StartDate = 45000.25;
    r.EndDate = 45001.75;
    r.ReferenceNumberStr = QStringLiteral("R-1");
    r.GuestNumberCSV = QStringLiteral("5,6,7");
    const QByteArray bytes = r.Encode();
    const auto back = TCommunicationRecord::Decode(bytes);
    ASSERT_TRUE(back);
    // Comparing the encoded bytes covers the whole record at once, including fields not looked at
    // one by one.
    EXPECT_EQ(back->Encode(), bytes);
    EXPECT_EQ(back->GuestNumber, 2147483647);
    EXPECT_EQ(back->GuestNumberCSV, QStringLiteral("5,6,7"));

    // The length must be exactly 541: one byte less and one byte more are both refused.
    EXPECT_FALSE(TCommunicationRecord::Decode(bytes.left(540)));
    EXPECT_FALSE(TCommunicationRecord::Decode(bytes + '\0'));
    QByteArray unknownAction = bytes;
    // The count itself, used as an action, lies outside the known kinds, so a record of the right
    // length is still refused.
    unknownAction[0] = char(CommunicationActionCount);
    EXPECT_FALSE(TCommunicationRecord::Decode(unknownAction));
}

TEST(ModuleRecordsTest, MailRecordCarriesTheIdTwiceTheHotelAndOne)
{
    TMailCommunicationRecord r;
    r.MailXchangeID = 123456;
    r.LoginHotelCustomerNumber = -7;
    const QByteArray b = r.Encode();
    // 4 for the number, 256 for the same number as a short string, 4 for the hotel and 4 for the
    // closing 1 make 268.
    ASSERT_EQ(b.size(), 268);
    EXPECT_EQ(Int32At(b, 0), 123456);
    EXPECT_EQ(b.mid(4, 7), QByteArray("\x06" "123456"));
    EXPECT_EQ(b.mid(11, 249), QByteArray(249, '\0'));
    EXPECT_EQ(Int32At(b, 260), -7);
    EXPECT_EQ(Int32At(b, 264), 1);
    ASSERT_TRUE(TMailCommunicationRecord::Decode(b));
    EXPECT_EQ(TMailCommunicationRecord::Decode(b)->MailXchangeID, 123456);
    EXPECT_FALSE(TMailCommunicationRecord::Decode(b.left(267)));
}

TEST(ModuleRecordsTest, DatesCountDaysFromTheLastDaysOf1899)
{
    EXPECT_EQ(DateTimeToRecordDate(QDateTime()), 0.0);
    // 1 January 1900 is day 2, which puts day 0 on 30 December 1899; six hours add a quarter.
    EXPECT_EQ(DateTimeToRecordDate(QDateTime(QDate(1900, 1, 1), QTime(6, 0))), 2.25);
    EXPECT_EQ(RecordDateToDateTime(45429.5), QDateTime(QDate(2024, 5, 17), QTime(12, 0)));
    // Zero stands for "no date" in both directions, so it reads back as an invalid QDateTime and
    // not as a day in 1899.
    EXPECT_FALSE(RecordDateToDateTime(0).isValid());
}

TEST(ModuleRecordsTest, ModulesHaveTheirFixedNames)
{
    const std::pair<TProgramPart, const char*> names[] = {
        {ppReception, "Reception"}, {ppVendrix, "Vendrix"}, {ppHotelSetup, "Options"},
        {ppNightAuditStub, "OrvantaNALoader"}, {ppOrvantaMail, "OrvantaMail"}, {ppSQLMonitor, "SQLMonitor"}};
    for (const auto& [part, name] : names)
        EXPECT_EQ(ModuleName(part), QString::fromLatin1(name));
}

TEST(ModuleRecordsTest, ARequestKindIsLoggedByItsOwnName)
{
    EXPECT_EQ(CommunicationActionName(caPostStay), QStringLiteral("caPostStay"));
    EXPECT_EQ(CommunicationActionName(caOpenFolio), QStringLiteral("caOpenFolio"));
    EXPECT_EQ(CommunicationActionName(caManagementChannel), QStringLiteral("caManagementChannel"));
    EXPECT_EQ(CommunicationActionName(TCommunicationAction(CommunicationActionCount)),
              QString::number(CommunicationActionCount))
        << "a kind this program does not know is logged by its number";
}

} // namespace vendrix
