// The persons a rate product still takes in the halls over a span (the procedure
// GetUsedPaxOnHallProduct) on the engine under test: the open hall lines holding
// the product that overlap the span take their persons from the product's
// capacity. The expected figures are recounted here from the lines the test
// writes, with a line ending at the minute the span begins not overlapping.

#include "HallsFixture.h"
#include "conference/procedures/HallProcedures.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "products/ProductFX.h"
#include "schema/defs/ProductsDef.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// One hall line as the test states it. The same rows are written to the database by SetUp and
// summed by Recount, so a change to a row moves both sides, and the hand counts in the test must
// follow.
struct TProductLine {
    int Number;
    int Product;
    int Reference; // 100 confirmed, 200 cancelled
    const char* From;
    const char* To;
    int Adults;
    QVariant Rooms;
    QVariant TableStatus;
};

const TProductLine kLines[] = {
    {1, 7, 100, "202401101000", "202401101200", 10, QVariant(), QVariant()},
    {2, 7, 100, "202401101200", "202401101400", 5, QVariant(), QVariant()},
    {3, 7, 200, "202401101000", "202401101200", 8, QVariant(), QVariant()},
    {4, 8, 100, "202401101000", "202401101200", 4, QVariant(), QVariant()},
    {5, 7, 100, "202401101000", "202401101200", 3, QVariant(), 7},
    {6, 7, 100, "202401090900", "202401111700", 2, 2, QVariant()},
};

QDateTime Moment(const char* AText)
{
    return QDateTime::fromString(QString::fromLatin1(AText), QStringLiteral("yyyyMMddHHmm"));
}

class ProductValidityHallCapacity : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        db.CreateTable(OrvantaDef().Products());
        RegisterHallProcedures();
        db.Exec("INSERT INTO Products (ProductNumber, ProductName, MaxPax, DayProduct, FixedPrice, MarkAsDeleted,"
                " PriceOverWrite) VALUES (7, 'Meeting', 30, 1, 0, 0, 0), (8, 'Other', 30, 1, 0, 0, 0)");
        AddType(1, QStringLiteral("M"), 1, 0);
        AddHall(1, 1);
        AddReservation(100, 0);
        AddReservation(200, 7);
        for (const TProductLine& l : kLines) {
            const QDateTime from = Moment(l.From);
            const QDateTime to = Moment(l.To);
            TLine line{l.Number, 1, l.Reference};
            // The line keeps date and time in separate fields, so each moment is split here.
            line.ArrivalDate = from.toString(QStringLiteral("yyyyMMdd"));
            line.ArrivalTime = from.toString(QStringLiteral("HH:mm"));
            line.DepartureDate = to.toString(QStringLiteral("yyyyMMdd"));
            line.DepartureTime = to.toString(QStringLiteral("HH:mm"));
            line.TableStatus = l.TableStatus;
            AddLine(line);
            // Product, adults and rooms are set by an update after AddLine has made the row. An
            // invalid QVariant binds as NULL, which leaves the room count unset.
            db.Exec("UPDATE ReservationConferenceLine SET ProductNumber = :p, Adults = :a, NumberOfRooms = :r"
                    " WHERE ReservationConfLineNumber = :n",
                    P({{"p", l.Product}, {"a", l.Adults}, {"r", l.Rooms}, {"n", l.Number}}));
        }
    }

    // Asks the stored procedure in a unit of its own. The two results are output parameters, so
    // they can be read only after ExecProc. The pair holds the persons still available first and
    // the product's maximum second.
    std::pair<int, int> Ask(int AProduct, const QDateTime& AFrom, const QDateTime& ATo)
    {
        TXStateGuard unit(QStringLiteral("ProductValidityHallCapacity.Ask"));
        TExtStoredProc proc(QStringLiteral("GetUsedPaxOnHallProduct"), unit.State());
        proc.ParamByName(QStringLiteral("ProductNumber")).Value = AProduct;
        proc.ParamByName(QStringLiteral("AArrivalDatetime")).Value = AFrom;
        proc.ParamByName(QStringLiteral("ADepartureDatetime")).Value = ATo;
        proc.ExecProc();
        return {proc.ParamByName(QStringLiteral("AvailablePax")).AsInteger(),
                proc.ParamByName(QStringLiteral("MaxPax")).AsInteger()};
    }

    // Product 7's open lines overlapping [from, to): 30 less their persons.
    static int Recount(const QDateTime& AFrom, const QDateTime& ATo)
    {
        int persons = 0;
        for (const TProductLine& l : kLines)
            if (l.Product == 7 && l.Reference == 100 && !l.TableStatus.isValid() && Moment(l.From) < ATo
                && Moment(l.To) > AFrom)
                persons += l.Adults * (l.Rooms.isValid() ? l.Rooms.toInt() : 1);
        return 30 - persons;
    }
};

TEST_F(ProductValidityHallCapacity, TheOpenHallLinesOverlappingTheSpanTakeTheirPersons)
{
    struct Case {
        const char* From;
        const char* To;
        int AvailablePax; // as counted by hand
    } const cases[] = {
        {"202401101000", "202401101200", 16}, {"202401101200", "202401101400", 21},
        {"202401101100", "202401101300", 11}, {"202401111600", "202401111800", 26},
        {"202401120900", "202401121200", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + "-" + c.To);
        // The recount is held against the hand count before the engine is asked, so a wrong
        // expectation stops the test here and is not taken for a fault of the procedure.
        ASSERT_EQ(Recount(Moment(c.From), Moment(c.To)), c.AvailablePax) << "the hand count";
        const auto [available, maxPax] = Ask(7, Moment(c.From), Moment(c.To));
        EXPECT_EQ(available, c.AvailablePax);
        EXPECT_EQ(maxPax, 30);
    }
    {
        // The same span as the third case, asked through TProductFX, must give the same 11 of 30.
        TXStateGuard unit(QStringLiteral("ProductValidityHallCapacity.Product"));
        const TProductFX::TProductCapacity c = TProductFX::GetUsedPaxOnHallProduct(
            unit.State(), 7, Moment("202401101100"), Moment("202401101300"));
        EXPECT_EQ(c.AvailablePax, 11) << "the rate products' call";
        EXPECT_EQ(c.MaxPax, 30);
    }
    // Product 99 is in neither Products nor the lines. The procedure must still answer, with zeros
    // in both parameters.
    const auto [available, maxPax] = Ask(99, Moment("202401101000"), Moment("202401101200"));
    EXPECT_EQ(available, 0) << "an unknown product has no capacity and no lines";
    EXPECT_EQ(maxPax, 0);
}

} // namespace

} // namespace vendrix
