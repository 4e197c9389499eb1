// The records the unit's library reads as bytes: texts as short strings cut at
// their size, money in ten-thousandths, the time stamp as a day count.

#include "cashbox/fiscal/FiscalRecords.h"

#include <QByteArray>
#include <cstring>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The copy holds the record's whole object representation, padding included, so a test can look at
// fixed offsets. It owns its bytes, and later changes to the record do not show in it.
template <typename T>
QByteArray Bytes(const T& ARecord)
{
    return QByteArray(reinterpret_cast<const char*>(&ARecord), sizeof(T));
}

} // namespace

TEST(FiscalUnitRecords, TheReceiptRecordLaysOutItsFieldsAtTheirOffsets)
{
    TFCUBillData bill{};
    // 1 January 1900 is two days after day 0 and noon adds half a day, which gives the 2.5
    // expected below.
    bill.SetTimeStamp(QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
    bill.OrgNo.Assign(QStringLiteral("12345678901234"));
    bill.Till_ID.Assign(QStringLiteral("5566778899000101"));
    bill.BillNo.Assign(QStringLiteral("1234"));
    bill.BillType = PROFORMA;
    TFCUBillData::SetMoney(bill.TotalSalesAmount, TCurrency::FromString(QStringLiteral("125.46")).value());
    TFCUBillData::SetMoney(bill.VAT4.Rate, TCurrency::FromInt(25));
    const QByteArray b = Bytes(bill);

    // The number is copied out with memcpy because a char buffer may not be read through a double
    // pointer.
    double days = 0;
    std::memcpy(&days, b.constData(), 8);
    EXPECT_DOUBLE_EQ(days, 2.5) << "30 December 1899 is day 0";
    // A short string is a length byte followed by its text. The length stands at 8 and the text at
    // 9 to 18, so the next field's length byte falls on 19.
    EXPECT_EQ(b.at(8), 10) << "the organisation number is cut at 10 characters";
    EXPECT_EQ(b.mid(9, 10), QByteArray("1234567890"));
    EXPECT_EQ(b.at(19), 16);
    EXPECT_EQ(b.mid(20, 16), QByteArray("5566778899000101"));
    EXPECT_EQ(b.at(36), 4);
    EXPECT_EQ(b.mid(37, 4), QByteArray("1234"));
    EXPECT_EQ(b.at(49), 3) << "PROFORMA";
    qint64 total = 0;
    std::memcpy(&total, b.constData() + 64, 8);
    // 125.46 times 10000 is 1254600; the rate of 25 becomes 250000 the same way.
    EXPECT_EQ(total, 1254600);
    qint64 rate = 0;
    std::memcpy(&rate, b.constData() + 120, 8);
    EXPECT_EQ(rate, 250000);
}

TEST(FiscalUnitRecords, TheAnswerReadsItsTextsWithinTheirLengths)
{
    QByteArray raw(sizeof(TFCUResponse), '\0');
    raw[0] = 1;
    raw[1] = 3;
    // The length byte says 3, so the three bytes after "bad" must not reach the text.
    std::memcpy(raw.data() + 2, "bad\xE6xx", 6); // text past the length byte does not count
    raw[257] = 5;
    std::memcpy(raw.data() + 258, "AB-12", 5);
    raw[290] = 4;
    std::memcpy(raw.data() + 291, "D\xF8M1", 4);
    raw[308] = 3;
    TFCUResponse answer;
    std::memcpy(&answer, raw.constData(), sizeof answer);
    EXPECT_TRUE(answer.Success);
    EXPECT_EQ(answer.ErrorText.Text(), QStringLiteral("bad"));
    EXPECT_EQ(answer.ControlCode.Text(), QStringLiteral("AB-12"));
    EXPECT_EQ(answer.DeviceManuFactureID.Text(), QStringLiteral("D\u00F8M1")) << "Windows-1252";
    EXPECT_EQ(answer.RetryOption, CallSupport);

    // 255 is the largest length one byte can hold.
    answer.ErrorText.Assign(QString(300, QLatin1Char('x')));
    EXPECT_EQ(answer.ErrorText.Text().size(), 255) << "longer texts are cut";
}

} // namespace vendrix
