// The fixed rules of the number series: the series names of the identity types
// and where the per-hotel series lie in the number space.

#include "numbers/IdentityType.h"
#include "numbers/SeriesLayout.h"
#include "numbers/SeriesRowsFX.h"

#include <gtest/gtest.h>

namespace vendrix {

// Pins the ordinals, names and tables of selected types, so that moving or renaming an enumerator
// shows up here. The table does not follow from the way of drawing: idtPrebill is drawn by
// procedure but lies in IdentityFields, while idtBill, also drawn by procedure, lies in
// IdentityInvoice.
TEST(SeriesRules, EveryIdentityTypeHasItsSeriesNameAndTable)
{
    struct Case {
        TIdentityType Type;
        int Ordinal;
        const char* Name;
        bool Procedure;
        const char* Table;
    };
    const Case cases[] = {
        {idtAllotment, 0, "ALLOTMENTIDENTITY", false, "IdentityFields"},
        {idtBill, 1, "BILLIDENTITY", true, "IdentityInvoice"},
        {idtInvoice, 8, "INVOICEIDENTITY", true, "IdentityInvoice"},
        {idtReservation, 15, "RESERVATIONIDENTITY", false, "IdentityFields"},
        {idtCreditCard, 23, "Interface.CreditCard.SeqNo", false, "IdentityFields"},
        {idtRoomTypeDifferentialItem, 39, "ROOMTYPEDIFFEITEMIDENTITY", false, "IdentityFields"},
        {idtRoomTypeDifferentialUpdateLog, 41, "ROOMTYPEDIFUPDATELOGIDENTITY", false, "IdentityFields"},
        {idtOTAEchoToken, 42, "OTAECHOTOKENIDENTITY", false, "IdentityFields"},
        {idtPrebill, 43, "PREBILLIDENTITY", true, "IdentityFields"},
        {idtCash, 44, "CASHIDENTITY", true, "IdentityInvoice"},
        {idtContactPerson, 46, "CONTACTPERSONIDENTITY", false, "IdentityFields"},
        {idtCategory, 47, "CATEGORYIDENTITY", false, "IdentityFields"},
        {idtCategoryGroup, 48, "CATEGORYGROUPIDENTITY", false, "IdentityFields"},
        {idtCategoryCollection, 49, "CATEGORYCOLLECTIONIDENTITY", false, "IdentityFields"},
    };
    EXPECT_EQ(IdentityTypeCount, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(int(c.Type), c.Ordinal);
        EXPECT_EQ(TIdentityTypes::SeriesName(c.Type), QString::fromLatin1(c.Name));
        EXPECT_EQ(TIdentityTypes::DrawnByProcedure(c.Type), c.Procedure);
        EXPECT_EQ(TIdentityTypes::SeriesTable(c.Type), QString::fromLatin1(c.Table));
    }
    QStringList names;
    // Runs over every ordinal, including those not listed above. Names are looked up without
    // regard to case, so two that differed only in case would lead to the same type; the
    // distinctness check therefore ignores case as well.
    for (int i = 0; i < IdentityTypeCount; ++i) {
        const QString name = TIdentityTypes::SeriesName(TIdentityType(i));
        EXPECT_FALSE(names.contains(name, Qt::CaseInsensitive)) << name.toStdString();
        EXPECT_EQ(TIdentityTypes::FromSeriesName(name.toLower()), TIdentityType(i));
        names << name;
    }
    // An unknown name gives an empty result, not some default type.
    EXPECT_FALSE(TIdentityTypes::FromSeriesName("NOSUCHIDENTITY").has_value());
    TIdentityTypeSet set{idtAllotment, idtContactPerson};
    EXPECT_TRUE(set.Contains(idtContactPerson));
    EXPECT_FALSE(set.Contains(idtCash));
}

// A draw whose block holds a power of two from 64 to 2^20 has a server's
// statistics catch up after its unit.
TEST(SeriesRules, ASeriesDoublesWhereItsBlockHoldsAPowerOfTwoFrom64ToAMillion)
{
    struct Case {
        int First;
        int Increase;
        bool Doubles;
    };
    // The block runs from First to First + Increase - 1: 60 with 4 ends at 63 and misses 64, while
    // 60 with 5 reaches it. An increase of 0 counts as one number, so 128 with 0 still doubles.
    // The powers above 2^20 no longer count, and the last case lies close to the top of the int
    // range.
    const Case cases[] = {
        {32, 1, false},      {63, 1, false},           {64, 1, true},  {65, 1, false},     {60, 4, false},
        {60, 5, true},       {1, 100, true},           {128, 0, true}, {1 << 20, 1, true}, {(1 << 20) + 1, 1, false},
        {1 << 21, 1, false}, {2147483000, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.First << " + " << c.Increase);
        EXPECT_EQ(TSeriesRowsFX::SeriesDoubles(c.First, c.Increase), c.Doubles);
    }
}

// The block of hotel n runs from n * 1,000,000 + 1 to n * 1,000,000 + 999,999, and the chain (-1)
// has the block that hotel 0 would have. An exact million belongs to no block; its last six digits
// would be 0.
TEST(SeriesRules, BillCountersStayInsideTheirHotelsBlock)
{
    EXPECT_EQ(TSeriesLayout::BlockStart(-1), 1);
    EXPECT_EQ(TSeriesLayout::BlockEnd(-1), 999'999);
    EXPECT_EQ(TSeriesLayout::BlockStart(1), 1'000'001);
    EXPECT_EQ(TSeriesLayout::BlockEnd(1), 1'999'999);
    EXPECT_EQ(TSeriesLayout::BlockStart(12), 12'000'001);
    // Within a block the payment line's six digits tell every number apart.
    EXPECT_EQ(TSeriesLayout::PaymentLineNumber(TSeriesLayout::BlockStart(3)), 1);
    EXPECT_EQ(TSeriesLayout::PaymentLineNumber(TSeriesLayout::BlockEnd(3)), 999'999);
    // The last number of a block, here 7,999,999, keeps all six digits on the payment line.
    EXPECT_EQ(QString::number(TSeriesLayout::PaymentLineNumber(TSeriesLayout::BlockEnd(7))).size(),
              TSeriesLayout::PaymentLineDigits);

    const QString notValid = QStringLiteral("The value %1 is not valid. Lowest possible is %2.");
    const QString tooLong = QStringLiteral(
        "The value %1 is to long for PaymentIdentificationLine on Bills (is limited to 6 digits).");
    struct Case {
        TIdentityType Type;
        int HotelNumber;
        int Lowest;
        int Value;
        QString Message;
    };
    // An empty message means that the counter is accepted. A value under the lowest is refused for
    // being too low, even when it lies in another hotel's block, as 1,500,000 does for hotel 2.
    // Bills and invoices are also held to the end of their block, so 2,999,999 passes and
    // 3,000,001 does not. Reservations have no such upper limit: 9,000,000 is accepted for hotel
    // 2.
    const Case cases[] = {
        {idtBill, -1, 101, 5, notValid.arg(5).arg(101)},
        {idtBill, -1, 101, 1'000'000, tooLong.arg(1'000'000)},
        {idtBill, -1, 101, 999'999, {}},
        {idtInvoice, 2, 2'000'001, 2'999'999, {}},
        {idtInvoice, 2, 2'000'001, 3'000'001, tooLong.arg(3'000'001)},
        {idtBill, 2, 2'000'001, 1'500'000, notValid.arg(1'500'000).arg(2'000'001)},
        {idtReservation, 2, 2'000'451, 9'000'000, {}},
        {idtGiftCertificate, -1, 1, 0, notValid.arg(0).arg(1)},
        // A row of no known series accepts anything from 0 upwards.
        {idtAllotment, -1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(TSeriesLayout::CheckCounter(c.Type, c.HotelNumber, c.Lowest, c.Value), c.Message);
    }
}

} // namespace vendrix
