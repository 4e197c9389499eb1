// The cancellation codes on a database: which codes each shared list holds.

#include "data/PoolFixture.h"
#include "reservations/codes/CancellationCodeFX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CancellationCodesDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Fills a fresh CancellationCodes table with live and retired rows of three types, then checks
// which numbers each shared list yields. The list functions are called from the test body, so the
// rows are already in place by then.
class ReservationCodesCancellation : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        // Code 1 has NULL as its mark and code 5 has 0; both count as in use, so a filter on
        // MarkAsDeleted = 0 alone would lose code 1.
        db.CreateTable(OrvantaDef().CancellationCodes());
        // Number, type, retired.
        db.Exec("INSERT INTO CancellationCodes (Number, CancellationCodeType, MarkAsDeleted, Text) VALUES"
                " (1, 1, NULL, 'Illness'), (2, 1, 1, 'Old reason'), (3, 2, 0, 'Wrong posting'),"
                " (4, 3, 0, 'Channel'), (5, 1, 0, 'Weather'), (6, 2, 1, 'Old posting'), (7, 3, 1, 'Old channel')");
    }

    static QList<int> Numbers(TCancellationCodeFX& ACodes)
    {
        QList<int> out;
        for (ACodes.First(); !ACodes.Eof(); ACodes.Next())
            out << ACodes.Properties().Number();
        // Sorting keeps list order out of the comparison, while a code listed twice would still
        // fail it.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ReservationCodesCancellation, EachSharedListHoldsItsTypesAndLeavesRetiredCodesOutWhereAsked)
{
    struct Case {
        const char* Name;
        TCancellationCodeFX& (*List)();
        QList<int> Codes;
    };
    // Types 1 and 3 together give 1, 2, 4, 5 and 7; dropping retired 2 and 7 leaves 1, 4 and 5.
    const Case cases[] = {
        {"reservation codes", &TCancellationCodeFX::Shared, {1, 2, 5}},
        {"reservation codes in use", &TCancellationCodeFX::SharedActive, {1, 5}},
        {"transaction reasons", &TCancellationCodeFX::SharedTransactions, {3, 6}},
        {"reservation and channel codes in use", &TCancellationCodeFX::SharedActiveInclOTA, {1, 4, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbers(c.List()), c.Codes) << c.Name;
}

} // namespace

} // namespace vendrix
