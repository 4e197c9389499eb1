// The booking and arrangement exports of the outside revenue services on both
// engines: Xelo's nights (price periods, the day price through the products'
// procedure, hand-set prices times rooms, the extras per day), Tarnix's days (the
// rate names, the management statistics amounts by kind and guest), version 2
// as its procedure gives it, and the arrangement list by a user's saved filters;
// each export's file against its golden file, also as a run of an automation
// writes it, and an earlier file of a run replaced only when that is allowed;
// the other digital exports as runs write them, each in its own formats and
// under its own name, the stock export's pieces against a recount of the sale.

#include "ReportAutomationFixture.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "products/ProductFX.h"
#include "reports/BookingExports.h"
#include "reports/automation/DigitalExport.h"
#include "reports/automation/ReportAutomationFX.h"
#include "reports/automation/ReportGenerator.h"
#include "reports/lists/ArrangementQuery.h"
#include "reports/lists/ArrangementReportAsEMS.h"
#include "reports/engine/ListFieldDefs.h"
#include "reservations/ReservationFX.h"
#include "support/GoldenFile.h"
#include "uisettings/IniText.h"
#include "uisettings/UISettingFX.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Both ends count. SetUp prices each day from the 1st to the 30th, so a booking that reaches
// outside June finds no price row.
const QDate kFrom(2024, 6, 1);
const QDate kTo(2024, 6, 30);

// Seeds bookings by plain SQL and holds the checks the tests share. The aliases below make each
// suite the same class under its own name, so a helper added or changed here reaches all of them.
class BookingExport : public TReportAutomationTest {
protected:
    void SetUp() override
    {
        // Must come first, since everything after it writes to db.
        TReportAutomationTest::SetUp();
        // The names come back as Tarnix rate codes. Product 9 is left out on purpose: one stay
        // books it to show what an unknown product yields.
        db.Exec("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted,"
                " PriceOverWrite) VALUES (7, 'Room only', 0, 0, 0, 0), (8, 'Half board', 0, 0, 0, 0)");
        // Product 7 costs 80 a night for two adults, 8 costs 90.
        for (int day = 1; day <= 30; ++day)
            for (const auto& [product, price] : {std::pair{7, 80}, std::pair{8, 90}})
                db.Exec(QStringLiteral("INSERT INTO ProductPrice (ProductNumber, RoomTypeNumber, DateStamp,"
                                       " AdultPrice1, AdultPrice2) VALUES (%1, 1, '%2', %3, %3)")
                            .arg(product)
                            .arg(QDate(2024, 6, day).toString(QStringLiteral("yyyyMMdd")))
                            .arg(price));
        // The products went in by SQL, past TProductFX, so its shared state has to be refreshed
        // before an export looks a product up.
        TProductFX::RefreshShared();
    }

    // A reservation guest of hotel customer 1 on a line of its own (the line's
    // number is reference * 10 + guest).
    struct TStay {
        // Guests with the same Reference belong to one reservation; Stay adds its main row with
        // the first of them.
        int Reference;
        // Keep it below 10, or line numbers collide: reference 1 with guest 11 and reference 2
        // with guest 1 both give 21.
        int Guest;
        const char* Arrival;
        // Xelo counts nights and leaves this day out; Tarnix counts days and includes it. From the
        // 12th to the 13th is one Xelo night but two Tarnix days.
        const char* Departure;
        int Product = 7;
        // Takes over from Product at Day2; 0 means the stay has a single price period.
        int Product2 = 0;
        // Day of the stay, counted from 1, on which Product2 starts. With arrival on the 12th and
        // Day2 = 3, the 12th and 13th cost 80 and the 14th is the first night at 90.
        int Day2 = 0;
        // Multiplies a hand-set price: 100 for 2 rooms is 200 a night.
        int Rooms = 1;
        // Marks the first period's price as overwritten. The export then takes Price and does not
        // ask the day price procedure.
        bool HandSet = false;
        // Text that goes into the SQL unquoted, so it has to be a valid number literal.
        const char* Price = "0";
    };
    // Writes the four rows an export joins: the reservation, its guest, the room line and the link
    // between guest and line. Call it once per guest, as the last three are inserted without a
    // check.
    void Stay(const TStay& AStay)
    {
        // A second guest must not insert the reservation again; reservation 6 has two guests and
        // gets one main row.
        if (Scalar(
                QStringLiteral("SELECT COUNT(*) FROM ReservationMain WHERE REFERENCENUMBER = %1").arg(AStay.Reference))
            == 0)
            db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER,"
                                   " FkCustomerHotel) VALUES (%1, 0, 1, 1)")
                        .arg(AStay.Reference));
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, DepartureDate,"
                               " Status) VALUES (%1, %2, '%3', '%4', 0)")
                    .arg(AStay.Reference)
                    .arg(AStay.Guest)
                    .arg(QLatin1String(AStay.Arrival), QLatin1String(AStay.Departure)));
        const int line = AStay.Reference * 10 + AStay.Guest;
        // Two adults and room type 1 match the price rows of SetUp, which fill AdultPrice2 for
        // that type. TotalPrice stays 0, so the revenue in an export has to be worked out from the
        // periods and not read from the line. Each arg call fills the lowest marker left, so the
        // calls must keep the order of the markers.
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate,"
                               " NumberOfRooms, Adults, Children1, Children2, BookedTypeNumber, ProductNumber,"
                               " ProductNumber2, ProductNumber3, ProductNumber4, Day2, Day3, Day4, Price, FirstPrice2,"
                               " FirstPrice3, FirstPrice4, PriceOverwritten, PriceOverwritten2, PriceOverwritten3,"
                               " PriceOverwritten4, TotalPrice) VALUES (%1, '%2', '%3', %4, 2, 0, 0, 1, %5, %6, 0, 0,"
                               " %7, 0, 0, %8, 0, 0, 0, %9, 0, 0, 0, 0)")
                    .arg(line)
                    .arg(QLatin1String(AStay.Arrival), QLatin1String(AStay.Departure))
                    .arg(AStay.Rooms)
                    .arg(AStay.Product)
                    .arg(AStay.Product2)
                    .arg(AStay.Day2)
                    .arg(QLatin1String(AStay.Price))
                    .arg(AStay.HandSet ? 1 : 0));
        // Ties the guest to the line; the guest row itself holds no line number.
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                               " VALUES (%1, %2, %3)")
                    .arg(AStay.Reference)
                    .arg(AStay.Guest)
                    .arg(line));
    }

    // A paid extra of the guest on that day.
    void Extra(int ALine, int AReference, int AGuest, const char* ADay, const char* ATotal)
    {
        // One piece, so the same amount serves as price and total. ALine has to be unique across
        // all arrangement lines, including 911 and 912 of ArrangementLines.
        db.Exec(QStringLiteral("INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Pieces, Price, TotalPrice,"
                               " FK_ExDepartment) VALUES (%1, '%2', 1, %3, %3, 1)")
                    .arg(ALine)
                    .arg(QLatin1String(ADay), QLatin1String(ATotal)));
        // The line itself names no guest; this link is what lets the export credit the extra to
        // the right stay.
        db.Exec(QStringLiteral("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber,"
                               " GuestNumber, PlusProductLineNumber) VALUES (%1, %2, %3, 0)")
                    .arg(ALine)
                    .arg(AReference)
                    .arg(AGuest));
    }

    // A management statistics row of the guest: the actual price and package,
    // each with its VAT.
    void Mis(int AReference, int AGuest, const char* ADay, int AValueType, int APrice, int AVat, int APackage,
             int APackageVat)
    {
        // Tarnix reports net amounts, price less VAT: 100 with 20 VAT gives 80. For value type 2
        // the package is also added in a column of its own: 50 - 10 = 40 for the halls, and 40 +
        // (20 - 4) = 56 including the package. The values 1 to 5 of AValueType end up under room,
        // halls, day meeting, restaurant and other.
        db.Exec(QStringLiteral("INSERT INTO MISTable (Text, DateStamp, HotelCustomerNumber, ValueType, RoomTypeNumber,"
                               " OwnerReservation, WareType, ActualPrice, ActualVatOfPrice, ActualPackage,"
                               " ActualVatOfPackage, ActualNumberOfRooms, ActualAdult, AccountNumber,"
                               " ReferenceNumber, GuestNumber, ProductNumber, ProductWareLinkNumber, IsPackage,"
                               " SegmentNumber, PointOfSaleNumber) VALUES ('m', '%1', 1, %2, 1, 0, 1, %3, %4, %5, %6,"
                               " 1, 2, 3000, %7, %8, 7, 0, 0, 1, 1)")
                    .arg(QLatin1String(ADay))
                    .arg(AValueType)
                    .arg(APrice)
                    .arg(AVat)
                    .arg(APackage)
                    .arg(APackageVat)
                    .arg(AReference)
                    .arg(AGuest));
    }

    // One stay for each way a night can be priced, plus extras. The expected figures and the
    // procedure call count in the Xelo test depend on exactly these rows.
    void XeloBookings()
    {
        Stay({1, 1, "20240612", "20240613"});
        // Arrival equals departure, so the stay has no night but must still get its row.
        Stay({2, 1, "20240612", "20240612"});
        // Four nights, the longest stay here, which fixes how many night columns the export has.
        Stay({3, 1, "20240612", "20240616", 7, 8, 3});
        Stay({4, 1, "20240620", "20240622", 7, 0, 0, 2, true, "100"});
        Extra(901, 1, 1, "20240612", "25");
        // Together with the next line this makes two extras on one day, which must be summed: 40 +
        // 2.5 = 42.5.
        Extra(902, 3, 1, "20240613", "40");
        Extra(903, 3, 1, "20240613", "2.5");
    }
    // One stay for each way a rate code is found, and statistics rows for two guests of one
    // reservation, so that amounts credited to the wrong guest would show.
    void TarnixBookings()
    {
        Stay({1, 1, "20240612", "20240613"});
        // Product 0 means no product, so there is no name to show as the rate code.
        Stay({5, 1, "20240614", "20240615", 0});
        Stay({6, 1, "20240612", "20240614", 7, 8, 2});
        // A product number without a product row; the number itself is expected as the rate code.
        Stay({6, 2, "20240612", "20240614", 9});
        Mis(1, 1, "20240612", 1, 100, 20, 30, 5);
        Mis(1, 1, "20240612", 2, 50, 10, 20, 4);
        // Value type 9 belongs to no revenue column. The amount is large so that it would stand
        // out in any total it slipped into.
        Mis(1, 1, "20240612", 9, 999, 0, 0, 0);
        Mis(6, 1, "20240613", 3, 60, 12, 0, 0);
        Mis(6, 2, "20240613", 4, 70, 14, 0, 0);
        // Falls on the day of departure, which Tarnix reports as a day of the stay.
        Mis(6, 2, "20240614", 5, 10, 2, 0, 0);
    }
    // Two lines of a stay and the supervisor's saved filters (cancelled left out).
    void ArrangementLines()
    {
        // The stay must exist before its arrangement lines are linked to it. Reference 8 is used
        // by no other helper, so this can be combined with XeloBookings.
        Stay({8, 1, "20240612", "20240614"});
        // The comma and the double quotes in the texts are there for the CSV writer, which has to
        // keep each text in one field.
        db.Exec("INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Time, Pieces, Price, TotalPrice, WareText,"
                " FK_ExDepartment) VALUES (911, '20240612', '12:00', 2, 45, 90, 'Lunch, buffet', 1), (912,"
                " '20240613', '19:00', 2, 120, 240, 'Dinner \"de luxe\"', 1)");
        db.Exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
                " PlusProductLineNumber) VALUES (911, 8, 1, 0), (912, 8, 1, 0)");
        TIniText saved;
        // The section names the check box and the key its state. Boxes that are not saved count as
        // checked, so this single entry drops one status and keeps the rest.
        saved.WriteString(QStringLiteral("ArrangementReports.cbXCancelled"), QStringLiteral("State"),
                          QStringLiteral("0"));
        // The setting is written under the guard's state and committed below, before an export
        // reads it.
        TXStateGuard work(QStringLiteral("ArrangementExport.Settings"));
        TUISettingFX::WriteSetting(work.State(), QStringLiteral("ReportsArrangementArrTime"), kBoss,
                                   saved.Text().toUtf8(), uistRosiIniFile);
        work.Commit();
    }

    // The row of the reference (and guest) in the export's rows.
    static bool Find(TDataSet& ARows, int AReference, int AGuest, const char* AGuestColumn)
    {
        // Leaves the rows standing on the match, and the callers read their fields from that
        // current row. Moving the cursor after this call changes what they read.
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            if (ARows.FieldByName(QStringLiteral("BookingCode")).toInt() == AReference
                && ARows.FieldByName(QLatin1String(AGuestColumn)).toInt() == AGuest)
                return true;
        // The rows now stand past the end, so callers assert on the result before reading a field.
        return false;
    }
    static double Money(const TDataSet& ARows, const QString& AName)
    {
        // A value that cannot be turned into money reads as 0, so a night that must be empty is
        // checked with isNull instead.
        return TCurrency::VarToCurrencyDef(ARows.FieldByName(AName), TCurrency()).ToDouble();
    }

    // The file the export writes, matched against its golden file.
    static void ExpectGolden(TDataSet& ARows, const QString& AFields, const QString& AGolden)
    {
        // Removed with all its content when the check returns, so the file has to be read before
        // that.
        QTemporaryDir dir;
        // A fatal assertion leaves this helper but not the test that called it; the helper returns
        // void because gtest requires that.
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.filePath(AGolden);
        // AFields sets which columns are written and in what order; an empty list stands for every
        // column.
        WriteDigitalExportCsv(ARows, AFields, BookingExportFormat(), file);
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(
            TGoldenCase(QStringLiteral("reports"), QStringLiteral("exports")).Matches(written.readAll(), AGolden));
    }
};

using XeloExport = BookingExport;
using TarnixExport = BookingExport;
using ArrangementExport = BookingExport;

// Checks the prices row by row first and the file last, so a wrong amount is reported with its
// stay and not just as a differing file.
TEST_F(XeloExport, NightsArePricedByTheirPeriodAndGetTheirExtras)
{
    XeloBookings();

    // The products' own day price, called through a stand-in that counts.
    const TStoredProcRegistry::Entry real = *TStoredProcRegistry::Find(QStringLiteral("ProductPricesDay"));
    int calls = 0;
    TStoredProcRegistry::Register(
        real.Name, real.Params,
        [&calls, body = real.Body](TDbState& AState, TProcParams& AParams) {
            ++calls;
            return body(AState, AParams);
        },
        real.Atomic);

    TReservationFX q;
    TXelo xelo;
    // Fills q's client and also sets the field list that FieldsListCSV returns, so it must run
    // before either is read.
    xelo.GetXeloDataSet(q, 1, kFrom, kTo);
    TBasicClient& rows = q.Client();
    // One call for reservation 1 and four for reservation 3. Reservation 2 has no night, and the
    // two nights of reservation 4 are hand-set.
    EXPECT_EQ(calls, 1 + 4) << "one call per night that is not hand-set";
    EXPECT_FALSE(rows.FieldExists(QStringLiteral("StayDate5"))) << "the longest stay has four nights";

    struct TCase {
        const char* What;
        int Reference;
        QStringList Nights; // date=room revenue/additional revenue
        double TotalRoom;
        double TotalAdditional;
    };
    // The four nights of reservation 3 add up to 80 + 80 + 90 + 90 = 340. A night without extras
    // is 0, not empty.
    const QList<TCase> cases = {
        {"one night", 1, {"2024-06-12=80/25"}, 80, 25},
        {"arrival equal to departure", 2, {}, 0, 0},
        {"Day2 = 3, no later periods; a night without extras",
         3,
         {"2024-06-12=80/0", "2024-06-13=80/42.5", "2024-06-14=90/0", "2024-06-15=90/0"},
         340,
         42.5},
        {"a hand-set 100 for 2 rooms", 4, {"2024-06-20=200/0", "2024-06-21=200/0"}, 400, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(Find(rows, c.Reference, 1, "GuestNumber"));
        QStringList nights;
        // Four is the longest stay of XeloBookings; a longer one added there needs a higher limit
        // here.
        for (int n = 1; n <= 4; ++n) {
            const QDate day = rows.FieldByName(QStringLiteral("StayDate%1").arg(n)).toDate();
            if (!day.isValid()) {
                // Columns past the end of a shorter stay must be empty, as a 0 would look like a
                // free night.
                EXPECT_TRUE(rows.FieldByName(QStringLiteral("RoomRevenue%1").arg(n)).isNull());
                continue;
            }
            nights << day.toString(Qt::ISODate) + QLatin1Char('=')
                          + QString::number(Money(rows, QStringLiteral("RoomRevenue%1").arg(n))) + QLatin1Char('/')
                          + QString::number(Money(rows, QStringLiteral("AdditionalRevenue%1").arg(n)));
        }
        // Compared as standard strings so that gtest prints readable text when they differ.
        EXPECT_EQ(nights.join(QLatin1Char(' ')).toStdString(), c.Nights.join(QLatin1Char(' ')).toStdString());
        EXPECT_DOUBLE_EQ(Money(rows, QStringLiteral("TotalRoomRevenue")), c.TotalRoom);
        EXPECT_DOUBLE_EQ(Money(rows, QStringLiteral("TotalAdditionalRevenue")), c.TotalAdditional);
    }
    // The column num is for internal use and must not be exported. The search respects case, so
    // GuestNumber does not trip it.
    EXPECT_FALSE(xelo.FieldsListCSV().contains(QLatin1String("num")));
    EXPECT_TRUE(xelo.FieldsListCSV().startsWith(QLatin1String("BookingCode,GuestNumber,ArrivalDate,")));
    EXPECT_TRUE(xelo.FieldsListCSV().endsWith(QLatin1String("StayDate4,RoomRevenue4,AdditionalRevenue4")));
    ExpectGolden(rows, xelo.FieldsListCSV(), QStringLiteral("xelo.csv"));
}

// Follows the Xelo test but by day, with the day of departure included, and then runs version 2 on
// the same bookings.
TEST_F(TarnixExport, DaysGetTheirRateNameAndTheGuestsOwnAmountsByKind)
{
    TarnixBookings();

    TReservationFX q;
    TTarnix tarnix;
    tarnix.GetTarnixDataSet(q, 1, kFrom, kTo);
    TBasicClient& rows = q.Client();
    // The longest stays run from the 12th to the 14th, which gives columns for the 12th, 13th and
    // 14th and no fourth set.
    EXPECT_TRUE(rows.FieldExists(QStringLiteral("StayDate3")) && !rows.FieldExists(QStringLiteral("StayDate4")))
        << "two nights have three days";

    // Per day: date, rate code, then room/day meeting/halls/halls incl. package/restaurant/other.
    struct TCase {
        const char* What;
        int Reference;
        int Guest;
        QStringList Days;
        QString Totals;
    };
    // All amounts are net of VAT. For reservation 1 the room is 100 - 20 = 80 and the halls 50 -
    // 10 = 40, or 56 with the package net of 16. The room row's own package, 30 less 5, shows up
    // in no column.
    const QList<TCase> cases = {
        {"one night fills days 1 and 2; a day without rows is 0",
         1,
         1,
         {"2024-06-12 Room only 80/0/40/56/0/0", "2024-06-13 Room only 0/0/0/0/0/0"},
         "80/0/40/56/0/0"},
        {"product 0 leaves the procedure's rate code",
         5,
         1,
         {"2024-06-14 0 0/0/0/0/0/0", "2024-06-15 0 0/0/0/0/0/0"},
         "0/0/0/0/0/0"},
        {"guest 1 of two",
         6,
         1,
         {"2024-06-12 Room only 0/0/0/0/0/0", "2024-06-13 Half board 0/48/0/0/0/0",
          "2024-06-14 Half board 0/0/0/0/0/0"},
         "0/48/0/0/0/0"},
        {"guest 2 of two; product 9 is no product",
         6,
         2,
         {"2024-06-12 9 0/0/0/0/0/0", "2024-06-13 9 0/0/0/0/56/0", "2024-06-14 9 0/0/0/0/0/8"},
         "0/0/0/0/56/8"},
    };
    // The order here is the order of the amounts in the expected strings. Each name serves twice:
    // with the day's number behind it for a day, and with Total before it for the sum.
    const QStringList kinds = {"RevenueRoom",       "RevenueDaymeeting", "RevenueHalls", "RevenueHallsInclPackage",
                               "RevenueRestaurant", "RevenueOther"};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Tarnix keeps the guest number in BookingCode2, where Xelo has a GuestNumber column.
        ASSERT_TRUE(Find(rows, c.Reference, c.Guest, "BookingCode2"));
        QStringList days;
        for (int n = 1; n <= 3; ++n) {
            const QDate day = rows.FieldByName(QStringLiteral("StayDate%1").arg(n)).toDate();
            // A stay shorter than three days has no date in its last columns, and the day is left
            // out of the string.
            if (!day.isValid())
                continue;
            QStringList amounts;
            for (const QString& kind : kinds)
                amounts << QString::number(Money(rows, kind + QString::number(n)));
            days << day.toString(Qt::ISODate) + QLatin1Char(' ')
                        + rows.FieldByName(QStringLiteral("RateCode%1").arg(n)).toString() + QLatin1Char(' ')
                        + amounts.join(QLatin1Char('/'));
        }
        EXPECT_EQ(days.join(QLatin1Char(' ')).toStdString(), c.Days.join(QLatin1Char(' ')).toStdString());
        QStringList totals;
        for (const QString& kind : kinds)
            totals << QString::number(Money(rows, QStringLiteral("Total") + kind));
        EXPECT_EQ(totals.join(QLatin1Char('/')).toStdString(), c.Totals.toStdString());
    }
    EXPECT_TRUE(tarnix.FieldsListCSV().contains(QLatin1String("RevenueHallsInclPackage3")));
    // Split into whole names, so that a column merely containing these letters would not count.
    EXPECT_FALSE(tarnix.FieldsListCSV().split(QLatin1Char(',')).contains(QStringLiteral("num")));
    ExpectGolden(rows, tarnix.FieldsListCSV(), QStringLiteral("tarnix.csv"));

    // A separate query object, because rows still refers to the client inside q.
    TReservationFX second;
    // The same exporter is used again, and its field list now describes this call. The list of the
    // first version therefore had to be used before this line.
    tarnix.GetTarnixDataSet2(second, 1, kFrom, kTo);
    EXPECT_TRUE(tarnix.FieldsListCSV().isEmpty()) << "version 2 exports every column";
    ExpectGolden(second.Client(), tarnix.FieldsListCSV(), QStringLiteral("tarnix2.csv"));
}

// First checks how settings become list filters, without reading any rows, and then exports real
// rows through the settings saved for the user.
TEST_F(ArrangementExport, TheUsersSavedFiltersSetUpTheList)
{
    // Builds settings from section, key and value; an empty list gives settings in which nothing
    // was saved.
    const auto ini = [](std::initializer_list<std::tuple<const char*, const char*, const char*>> AValues) {
        TIniText text;
        for (const auto& [section, key, value] : AValues)
            text.WriteString(QLatin1String(section), QLatin1String(key), QLatin1String(value));
        return text;
    };
    TArrangementReportAsEMS ems;
    const QDateTime from(kFrom, QTime(0, 0));
    const QDateTime to(kTo, QTime(0, 0));
    struct TCase {
        const char* What;
        TIniText Ini;
        // A percentage kept as text: 125 becomes a factor of 1.25, and 0 means no factor, which is
        // 1.
        const char* VATFactor; // hsVATFactor
        bool DepartureTimes;   // hsUseDepTimeInArrangement
        QString Statuses;
        // Expected multiplier. It differs from 1 when both the check box is on and the setting is
        // not 0.
        double Factor;
        QString FromTime, ToTime;
    };
    TIniText none = ini({});
    const char* kStatusBoxes[] = {"cbConfirmed", "cbTentativ",   "cbProvisional", "cbGuaranteed", "cbWaitingList",
                                  "cbInHouse",   "cbOutOfHouse", "cbXCancelled",  "cbNoShow"};
    // Every status box is saved as off. What remains of the status list is -1, which is present in
    // all cases, so the list is not empty even then.
    TIniText unchecked;
    for (const char* box : kStatusBoxes)
        unchecked.WriteString(QStringLiteral("ArrangementReports.") + QLatin1String(box), QStringLiteral("State"),
                              QStringLiteral("0"));
    // Boxes that are not saved count as checked, as the first case shows. The third case turns off
    // cbTentativ and loses status 4. The first has 125 set up but keeps factor 1, because the box
    // for the VAT factor is not saved as on. The default times 00:00 and 23:59 appear when
    // departure times are in use; without them both stay empty.
    const QList<TCase> cases = {
        {"defaults", none, "125", true, "-1, 0,4,1,2,3,5,6,7,8", 1, "00:00", "23:59"},
        {"no status checked; no departure times", unchecked, "125", false, "-1", 1, "", ""},
        {"VAT factor 125",
         ini({{"ArrangementReports.cbCalcWithVATFactor", "State", "1"},
              {"ArrangementReports.cbTentativ", "State", "0"},
              {"ArrangementReports", "FromTime", "08:00"},
              {"ArrangementReports", "ToTime", "17:30"}}),
         "125", true, "-1, 0,1,2,3,5,6,7,8", 1.25, "08:00", "17:30"},
        {"VAT factor 0", ini({{"ArrangementReports.cbCalcWithVATFactor", "State", "1"}}), "0", false,
         "-1, 0,4,1,2,3,5,6,7,8", 1, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Both hotel settings are written in every case, since they outlive the loop's turn and
        // would carry over into the next one.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsVATFactor, QLatin1String(c.VATFactor), 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseDepTimeInArrangement, c.DepartureTimes, 0));
        // A fresh list each time, so no filter of the previous case is left in it.
        TArrangementQuery list;
        ems.ConfigureList(list, c.Ini, QStringLiteral("1"), from, to);
        EXPECT_EQ(list.IncludeReservationStatusCSV.toStdString(), c.Statuses.toStdString());
        EXPECT_DOUBLE_EQ(list.VATFactor.ToDouble(), c.Factor);
        EXPECT_EQ(list.FromTime.toStdString(), c.FromTime.toStdString());
        EXPECT_EQ(list.ToTime().toStdString(), c.ToTime.toStdString());
        // This and the checks below hold in every case: no saved setting changes the report type,
        // the hotel or these switches.
        EXPECT_EQ(list.ReportType, artArr_Time);
        EXPECT_EQ(list.HotelNumbers, QStringLiteral("1"));
        EXPECT_TRUE(list.IncludeLinesWithOutDepartment && list.LimitBetweenDays && list.IncludeNotes);
    }

    // The export: nothing without saved settings, the list's rows with them.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsVATFactor, QStringLiteral("0"), 0));
    QList<TFieldDef> defs;
    // The row set needs its columns before the export fills it.
    DefineArrangementListFields(defs);
    TRowSet rows;
    rows.SetFields(defs);
    ems.GetArrangementDataSet(rows, QStringLiteral("1"), from, to, kBoss);
    EXPECT_EQ(rows.RecordCount(), 0) << "no saved settings: an empty export";

    // Adds the two lines and the saved filters together; both are needed for the rows expected
    // next.
    ArrangementLines();
    // Fills the same row set again. The count of 2 also shows that nothing was left over from the
    // first call.
    ems.GetArrangementDataSet(rows, QStringLiteral("1"), from, to, kBoss);
    EXPECT_EQ(rows.RecordCount(), 2);
    ExpectGolden(rows, ems.FieldsListCSV(), QStringLiteral("arrangement.csv"));
}

using ReportGeneratorExport = BookingExport;

// An automation of the supervisor writing a CSV file into AFolder.
int SaveExport(TReportAutomationReportType AType, const QString& AFolder, bool AOverwrite)
{
    // Written through TReportAutomationFX and not by SQL, so a run starts from a record as the
    // program saves it.
    TReportAutomationRecord r;
    // Most exports name their file after this, giving Partner export.csv; some build a name of
    // their own.
    r.Name = QStringLiteral("Partner export");
    r.BasedOnReport = AType;
    r.UserIdNumber = 300;
    r.ExportType = raetFile;
    // For an export to a file this holds the target folder, not a file name.
    r.ExportName = AFolder;
    r.MailType = ramtTxt;
    // Custom dates, so the period comes from SetFromDate and SetToDate. A caller must set both
    // before it generates the report.
    r.DateType = radtCustom;
    // Decides whether a run may replace a file of the same name that is already in the folder.
    r.AllowOverwriteExisting = AOverwrite;
    r.ReportAutomationType = kDigitalExport;
    TXStateGuard work(QStringLiteral("ReportGeneratorExport.Save"));
    TReportAutomationFX::Save(work.State(), r);
    // The generator gets nothing but the Id, so the record has to be stored before a run is
    // created.
    work.Commit();
    return r.Id;
}

// Runs the whole way from a saved automation to a file on disk, where the tests above call the
// exporters directly. All bookings are seeded at once, so these golden files differ from theirs.
TEST_F(ReportGeneratorExport, EachBookingExportRunWritesItsGoldenFile)
{
    XeloBookings();
    // Gives the Tarnix runs a stay without a product, with a net room revenue of 100 - 20 = 80 on
    // its first day.
    Stay({5, 1, "20240614", "20240615", 0});
    Mis(5, 1, "20240614", 1, 100, 20, 0, 0);
    ArrangementLines();
    // The day of the run, not of the bookings; the Xelo export puts it into its file name.
    const QString day = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    const struct {
        TReportAutomationReportType Type;
        QString File;
        const char* Golden;
    } cases[] = {{rartXeloBookings, QStringLiteral("Partner export_") + day + QStringLiteral(".csv"), "run-xelo.csv"},
                 {rartTarnix, QStringLiteral("Partner export.csv"), "run-tarnix.csv"},
                 {rartTarnix2, QStringLiteral("Partner export.csv"), "run-tarnix2.csv"},
                 {rartArrangementList, QStringLiteral("Partner export.csv"), "run-arrangement.csv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Golden);
        // A new folder for each case: three of them write Partner export.csv, and with overwriting
        // off a second one in the same folder would get another name.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        TReportGenerator run(SaveExport(c.Type, folder.path(), false), QStringLiteral("1"), QStringLiteral("1"));
        run.SetFromDate(kFrom);
        run.SetToDate(kTo);
        ASSERT_TRUE(run.GenerateTheReport()) << run.ErrMsg().toStdString();
        // The path the run reports must be the one the file was written to, as the next lines open
        // it by the expected name.
        EXPECT_EQ(run.DeliveredFile(), folder.filePath(c.File));
        QFile written(folder.filePath(c.File));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(TGoldenCase(QStringLiteral("reports"), QStringLiteral("exports"))
                        .Matches(written.readAll(), QLatin1String(c.Golden)));
    }
}

// Puts a file where the run wants to write and looks at both the old and the delivered file
// afterwards.
TEST_F(ReportGeneratorExport, AnEarlierFileIsReplacedOnlyWhenTheAutomationAllowsIt)
{
    Stay({5, 1, "20240614", "20240615", 0});
    const struct {
        bool Overwrite;
        bool SameFile;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Overwrite);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // Exactly the name a Tarnix run picks in an empty folder; with any other name the two
        // would not collide.
        const QString earlier = folder.filePath(QStringLiteral("Partner export.csv"));
        QFile old(earlier);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // A text no export produces, so it shows later whether the file was touched.
        old.write("earlier run");
        // Closed before the run, so the text is on disk and the file is not held open while the
        // run may replace it.
        old.close();
        TReportGenerator run(SaveExport(rartTarnix, folder.path(), c.Overwrite), QStringLiteral("1"),
                             QStringLiteral("1"));
        run.SetFromDate(kFrom);
        run.SetToDate(kTo);
        ASSERT_TRUE(run.GenerateTheReport()) << run.ErrMsg().toStdString();
        // Without permission the run still succeeds but delivers under another name; with it, the
        // earlier path is used again.
        EXPECT_EQ(run.DeliveredFile() == earlier, c.SameFile) << run.DeliveredFile().toStdString();
        EXPECT_TRUE(run.DeliveredFile().endsWith(QLatin1String(".csv")));
        QFile kept(earlier);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The old content survives exactly when another name was chosen.
        EXPECT_EQ(kept.readAll() == "earlier run", !c.SameFile);
        QFile delivered(run.DeliveredFile());
        ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
        // Holds in both cases, so the delivered file is a complete new export and not the earlier
        // text with something added.
        EXPECT_TRUE(delivered.readAll().startsWith("BookingCode;BookingCode2;"));
    }
}

// Each digital export of the management statistics, the order books, the stock,
// the guest surveys and the ware statistics as a run writes it: its own date,
// thousand and decimal forms, ";" between fields, its own file name.
TEST_F(ReportGeneratorExport, EachDigitalExportRunWritesItsFileInItsOwnFormats)
{
    // A copy of the current default, taken before it is changed, for the guard below.
    const QLocale locale;
    // Danish writes a decimal comma and a point between thousands, so a number formatted through
    // the default locale by mistake would differ from the golden file.
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    // Runs on every way out, including the early return of a failed assertion; otherwise later
    // tests would run with Danish formats.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(locale); });
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsHotelName2, QStringLiteral("Fjord"), 1));
    TarnixBookings();
    // The stock: wine is kept in stock, the coffee is not; a credited bottle
    // counts back, a deleted line and a payment not at all.
    db.Exec("INSERT INTO WareGroups (WareGroupNumber, Text, Payment, SortNumber) VALUES (41, 'Bar', 0, 1),"
            " (49, 'Payments', 1, 2)");
    // The wine's name holds a semicolon and double quotes, so its field has to be quoted. Cash is
    // marked for the stock export as well, which shows that being a payment keeps it out despite
    // the mark.
    db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, Type, Arrangement, Payment, SortNumber,"
            " UseInStockExport) VALUES (410, 'Wine; red \"house\"', 41, 0, 0, 0, 1, 1), (411, 'Coffee', 41, 0, 0, 0,"
            " 2, 0), (490, 'Cash', 49, 0, 0, 3, 3, 1)");
    // One transaction of June 2024. Debit is a sale; without it the pieces are given back.
    struct TSold {
        int Day;
        int Ware;
        int Pieces;
        bool Debit;
        bool Deleted;
    };
    // For the wine this leaves 3 - 1 = 2 on the 12th, with the deleted 5 ignored, then 2 on the
    // 13th and 4 on the 29th. The coffee and the cash must not appear.
    const TSold sold[] = {{12, 410, 3, true, false}, {12, 410, 1, false, false}, {12, 410, 5, true, true},
                          {12, 411, 2, true, false}, {12, 490, 1, false, false}, {13, 410, 2, true, false},
                          {29, 410, 4, true, false}};
    // Turns name and value pairs into bound parameters, so the insert below needs no quoting of
    // its own.
    const auto P = [](std::initializer_list<std::pair<QString, QVariant>> AValues) {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    };
    // Counted up for each line, as every transaction needs its own global number; the same number
    // is stored as its original.
    int global = 0;
    for (const TSold& l : sold)
        db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                " WareNumber, HotelCustomerNumber) VALUES (3000, 1, :d, :debit, 1, 1, :g, :m, :g, 0, :n, 10, :d, 1,"
                " 'Line', 300, :w, 1)",
                P({{"d", db.Dialect().DateTimeParam(QDate(2024, 6, l.Day).startOfDay().addSecs(3600 * 20))},
                   {"debit", l.Debit ? 1 : 0},
                   {"g", ++global},
                   {"m", l.Deleted ? 1 : 0},
                   {"n", l.Pieces},
                   {"w", l.Ware}}));
    // The day of the run, as the order book and stock exports write it in their file names, with
    // the year first.
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // Order book names end in the time of the run, which cannot be foreseen, so for these Name
    // stops at the underscore before it. The other names are complete.
    const struct {
        TReportAutomationReportType Type;
        const char* Golden;
        // The file's name, or its start when the run's time is in it.
        QString Name;
    } cases[] = {
        {rartRevenue, "run-revenue.csv", QStringLiteral("Partner export.csv")},
        {rartSoldRooms, "run-soldrooms.csv", QStringLiteral("Partner export.csv")},
        {rartHQPlus, "run-hqplus.csv", QStringLiteral("Partner export.csv")},
        {rartMISPerDay, "run-misperday.csv", QStringLiteral("Partner export.csv")},
        {rartOTAInsight, "run-otainsight.csv", QStringLiteral("Partner export.csv")},
        {rartOrderBookCompany, "run-orderbookcompany.csv", QStringLiteral("Comp_Fjord_") + day + u'_'},
        {rartOrderBookContact, "run-orderbookcontact.csv", QStringLiteral("Pers_Fjord_") + day + u'_'},
        {rartOrderBookSale, "run-orderbooksale.csv", QStringLiteral("Sale_Fjord_") + day + u'_'},
        {rartStockExport, "run-stock.csv", QStringLiteral("LagerReg_") + day + QStringLiteral(".csv")},
        {rartGuestReviewPro, "run-guestreviewpro.csv", QStringLiteral("Partner export.csv")},
        {rartLoyaltyInsight, "run-loyaltyinsight.csv", QStringLiteral("Partner export.csv")},
        {rartWareStat, "run-warestat.csv", QStringLiteral("Partner export.csv")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Golden);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        TReportGenerator run(SaveExport(c.Type, folder.path(), false), QStringLiteral("1"), QStringLiteral("1"));
        run.SetFromDate(kFrom);
        run.SetToDate(kTo);
        ASSERT_TRUE(run.GenerateTheReport()) << run.ErrMsg().toStdString();
        // The folder is listed because the full name is not known beforehand for every export.
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        // Must stop here on a failure: the lines below take the first entry, and an empty list has
        // none. A second file would mean the run left something behind.
        ASSERT_EQ(files.size(), 1) << files.join(u' ').toStdString();
        EXPECT_TRUE(files.first().startsWith(c.Name)) << files.first().toStdString();
        EXPECT_TRUE(files.first().endsWith(QLatin1String(".csv"))) << files.first().toStdString();
        EXPECT_EQ(run.DeliveredFile(), folder.filePath(files.first()));
        QFile written(folder.filePath(files.first()));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Read once and kept, because the stock case below needs the same bytes for its recount.
        const QByteArray text = written.readAll();
        EXPECT_TRUE(
            TGoldenCase(QStringLiteral("reports"), QStringLiteral("exports")).Matches(text, QLatin1String(c.Golden)));
        if (c.Type != rartStockExport)
            continue;
        // The recount: per day the live sold pieces of the wine, a credit back.
        QMap<QString, int> pieces;
        for (const TSold& l : sold)
            if (l.Ware == 410 && !l.Deleted)
                pieces[QDate(2024, 6, l.Day).toString(QStringLiteral("yyyyMMdd"))] += l.Debit ? l.Pieces : -l.Pieces;
        // Lines end in a carriage return and line feed. Skipping empty parts drops the piece
        // behind the last line end.
        QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Guards takeFirst, which must not be called on an empty list.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.takeFirst(), QStringLiteral("DateStamp;WareNumber;WareName;Pieces"));
        // Built from the table of sales and not from the golden file, so a golden file renewed
        // with wrong pieces would still be noticed here.
        QStringList expected;
        // A quote inside a quoted field is doubled, so the 12th reads 20240612;410;"Wine; red
        // ""house""";2.
        for (auto it = pieces.cbegin(); it != pieces.cend(); ++it)
            expected << QStringLiteral("%1;410;\"Wine; red \"\"house\"\"\";%2").arg(it.key()).arg(it.value());
        EXPECT_EQ(lines, expected);
    }
}

} // namespace

} // namespace vendrix
