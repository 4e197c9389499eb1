// The management statistics' selections and report procedures on both engines,
// over MISTable rows seeded here: a small period in March 2024 for hotels 10 and
// 20 (hotel numbers 1 and 2) and a row without a hotel, the same days a year
// earlier, and a few reservations for the product turnover. Sums are recounted
// from the seeded figures.

#include "reports/MISTableFX.h"
#include "data/DbState.h"
#include "reports/procedures/MISProcedures.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/FollowUpDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/MISTableDef.h"
#include "schema/defs/PacketDef.h"
#include "schema/defs/PacketItem_NewDef.h"
#include "schema/defs/PensionTypesDef.h"
#include "schema/defs/ProductPricePacketDef.h"
#include "schema/defs/ProductWareXtabDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationFollowUpXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsFixture.h"
#include "support/GoldenFile.h"

#include <cmath>
#include <functional>

namespace vendrix {

namespace {

// A seeded row; Tag goes into Text.
struct TMisRow {
    // The rows of kRows are written as positional lists, so the order of these members is part of
    // the data: a member inserted in the middle shifts the figures behind it. Members left off at
    // the end of a row keep the defaults given here.
    const char* Tag;
    // An eight-digit day such as 20240301, the form in which DateStamp is stored and read back in
    // these tests.
    const char* Day;
    // A QVariant rather than an int, so that a row can be seeded without a hotel: the empty
    // QVariant() of r6 is bound as NULL.
    QVariant Hotel;
    // The tests reach value type 1 through mvtRooms (r1, r2, r6) and value type 2 through mvtHalls
    // (r3).
    int ValueType = 1;
    int RoomType = 5;
    bool Owner = false;
    // Ware type 12 makes a row a provision for these tests: r4 shows up just where provisions are
    // asked for.
    int WareType = 0;
    // Price and Package contain their VAT, so the figure without VAT is Price + Package - Vat -
    // PackageVat. For r1 that is 100 + 10 - 20 - 2 = 88.
    double Price = 0, Vat = 0, Package = 0, PackageVat = 0;
    int Rooms = 0, Adults = 0;
    double BookedPrice = 0;
    int BookedRooms = 0, BookedAdults = 0;
    // Seed() turns a Product of 0 into NULL, while the other three are stored as plain zeros.
    int Reference = 0, Guest = 0, Product = 0, Link = 0;
    bool IsPackage = false;
    int Segment = 1;
};

// The days are chosen around the edges of the periods asked for. With 1 to 4 March, r5 lies one
// day before the start, r6 on the last day and r7 one day after it. For the year before, y2 and y3
// lie on the ends of 28 February to 31 March, y1 and y4 one day outside. Changing a day here
// changes the expected lists of several tests.
const QList<TMisRow> kRows = {
    {"r1", "20240301", 10, 1, 5, false, 0, 100, 20, 10, 2, 1, 2, 0, 0, 0},
    {"r2", "20240301", 10, 1, 5, true, 0, 50, 10, 0, 0, 1, 1},
    {"r3", "20240302", 20, 2, 9, false, 0, 30, 6, 0, 0, 0, 4},
    {"r4", "20240303", 10, 5, 5, false, 12, 7, 0},
    {"r5", "20240229", 10, 1, 5, false, 0, 1, 0},
    {"r6", "20240304", QVariant(), 1, 5, false, 0, 20, 4},
    {"r7", "20240305", 10, 1, 5, false, 0, 1, 0},
    // The year before.
    {"y1", "20230227", 10, 1, 5, false, 0, 1, 0},
    {"y2", "20230228", 10, 1, 5, false, 0, 1, 0},
    {"y3", "20230331", 10, 1, 5, false, 0, 1, 0},
    {"y4", "20230401", 10, 1, 5, false, 0, 1, 0},
    // Booked days from the system date (20240105) on.
    {"b1", "20240105", 10, 1, 5, false, 0, 0, 0, 0, 0, 0, 0, 200, 1, 2},
    {"b2", "20240210", 20, 1, 7, false, 0, 0, 0, 0, 0, 0, 0, 150, 2, 3},
};

// Fixture that creates the tables, the MIS views and two accounts, and offers helpers to fill
// them. Tests either put finished rows into MISTable with Seed(), or enter reservations and
// transactions and let GenerateTurnoverMIS write the rows.
class MisQueriesDb : public TSettingsTest {
protected:
    void SetUp() override
    {
        // Has to come first, as the statements below go through the inherited db.
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // Besides MISTable these are the tables the views, the report procedures and the
        // generation of the figures work with. A selection that starts to read another table needs
        // it in this list too.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&c.MISTable(),
                                                                            &c.Accounts(),
                                                                            &c.Reservations(),
                                                                            &c.ReservationAddressXTab(),
                                                                            &c.ReservationAddress(),
                                                                            &c.FollowUp(),
                                                                            &c.ReservationFollowUpXTab(),
                                                                            &c.Products(),
                                                                            &c.PensionTypes(),
                                                                            &c.ReservationRoomLineXTab(),
                                                                            &c.ReservationRoomline(),
                                                                            &c.Transactions(),
                                                                            &c.Folios(),
                                                                            &c.Ware(),
                                                                            &c.Waregroups(),
                                                                            &c.ReservationMain(),
                                                                            &c.ProductWareXtab(),
                                                                            &c.Rooms(),
                                                                            &c.Packet(),
                                                                            &c.PacketItem_New(),
                                                                            &c.ProductPricePacket()})
            db.CreateTable(*def);
        // The database objects are created in one unit of work, committed before the accounts are
        // inserted.
        TXStateGuard work(QStringLiteral("MisQueriesDb.Objects"));
        if (TTestDatabase::UsePostgres())
            work.State()->Execute(IsDayRoomFunction().PostgreSQLCreate);
        // PostgreSQL resolves the functions a view calls when the view is created, which is why
        // the day-room function goes in ahead of the views.
        CreateMISViews(*work.State());
        work.Commit();
        // Two accounts in two turnover groups. Seed() books on 3000 alone, so group 1 receives its
        // rows and group 2 stays empty unless a test adds to it.
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountText, TurnOverGroupNumber) VALUES (3000, 'Rooms', 1),"
                " (3100, 'Food', 2)");
    }

    // Writes the rows straight into MISTable, bypassing the generation. Account 3000 and point of
    // sale 1 are fixed; the flags go in as 0 or 1 so that the same statement suits both engines.
    void Seed(const QList<TMisRow>& ARows)
    {
        for (const TMisRow& r : ARows)
            db.Exec("INSERT INTO MISTable (Text, DateStamp, HotelCustomerNumber, ValueType, RoomTypeNumber,"
                    " OwnerReservation, WareType, ActualPrice, ActualVatOfPrice, ActualPackage, ActualVatOfPackage,"
                    " ActualNumberOfRooms, ActualAdult, BookedPrice, BookedNumberOfRooms, BookedAdult, AccountNumber,"
                    " ReferenceNumber, GuestNumber, ProductNumber, ProductWareLinkNumber, IsPackage, SegmentNumber,"
                    " PointOfSaleNumber) VALUES (:t, :d, :h, :v, :rt, :o, :w, :p, :pv, :k, :kv, :r, :a, :bp, :br,"
                    " :ba, 3000, :ref, :g, :prod, :link, :pk, :seg, 1)",
                    P({{"t", r.Tag},
                       {"d", r.Day},
                       {"h", r.Hotel},
                       {"v", r.ValueType},
                       {"rt", r.RoomType},
                       {"o", r.Owner ? 1 : 0},
                       {"w", r.WareType},
                       {"p", r.Price},
                       {"pv", r.Vat},
                       {"k", r.Package},
                       {"kv", r.PackageVat},
                       {"r", r.Rooms},
                       {"a", r.Adults},
                       {"bp", r.BookedPrice},
                       {"br", r.BookedRooms},
                       {"ba", r.BookedAdults},
                       {"ref", r.Reference},
                       {"g", r.Guest},
                       {"prod", r.Product ? QVariant(r.Product) : QVariant()},
                       {"link", r.Link},
                       {"pk", r.IsPackage ? 1 : 0},
                       {"seg", r.Segment}}));
    }

    // Builds named parameters from a braced list, so that a statement and its values can stand
    // together in one call. The names are given without the colon they have in the SQL text.
    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }

    // Reads the Text column of an opened query and sorts it, which makes the comparison
    // independent of the row order. Expected lists must therefore be written in sorted order
    // themselves.
    static QStringList Tags(TMISTableFX& AQuery)
    {
        QStringList tags;
        // First() rewinds, so the whole result is read wherever the query stood before.
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            tags << AQuery.GetAsString(QStringLiteral("Text"));
        tags.sort();
        return tags;
    }

    // The rows of an opened query as comma-separated lines under their header
    // (a text with a comma quoted), money and decimals with two decimals.
    static QByteArray Csv(TDataSet& ARows)
    {
        QStringList lines;
        QStringList header;
        // The header comes from the field definitions and not from a row, so a result without rows
        // still gives its column names.
        for (int i = 0; i < ARows.FieldCount(); ++i)
            header << ARows.FieldDefs(i).Name;
        lines << header.join(QLatin1Char(','));
        for (ARows.First(); !ARows.Eof(); ARows.Next()) {
            QStringList values;
            for (int i = 0; i < ARows.FieldCount(); ++i) {
                // The value's own type decides first; the field's type catches decimals that
                // arrive in another form, for instance as text. Both ways end in two decimals, so
                // 7, 7.0 and 7.00 give the same cell. Other values are trimmed, which drops the
                // padding of fixed-width text.
                const QVariant v = ARows.FieldValue(i);
                if (v.metaType() == QMetaType::fromType<TCurrency>())
                    values << QString::number(v.value<TCurrency>().ToDouble(), 'f', 2);
                else if (v.metaType().id() == QMetaType::Double || ARows.FieldDefs(i).DataType == ftBCD)
                    values << QString::number(v.toDouble(), 'f', 2);
                else
                    values << v.toString().trimmed();
                // Checked after the conversion, as the test is on the text that goes into the
                // line.
                if (values.last().contains(QLatin1Char(',')))
                    values.last() = QLatin1Char('"') + values.last() + QLatin1Char('"');
            }
            lines << values.join(QLatin1Char(','));
        }
        // The last line ends with a line break as well, which the stored files have to match.
        return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    }

    // A stay of product 7 for each status: its nights' price, persons and
    // arrival, all in hotel 10 with one room of type 5.
    struct TBookedStay {
        // Reference also yields the line and folio number in AddStays(), so two stays of one test
        // need different references.
        int Reference, Status;
        const char* Arrival;
        const char* Departure;
        // The price of the whole stay for all its persons, not of a night: 600 for three nights is
        // 200.00 per night.
        double Total;
        int Adults;
    };

    // The system date 20240105 and the products the stays book; Generate()
    // writes the figures of the 5th to the 7th. Product 7 is sold with ware 1
    // (lodging, 25 % VAT); its arrival packet 40 holds a dinner (ware 3, 30.00), its
    // stay packet 41 a breakfast (ware 2, 15.00) and a coffee (ware 2, 5.00), its
    // departure packet 42 a breakfast; wares 2 and 3 sell on food (12 % VAT). A
    // stay without a packet for its product (8) keeps its whole price.
    void SeedProducts()
    {
        // The two rates are stored for hotel 10. An account points to one of them by its
        // VATValueNumber, 1 for 25 % and 2 for 12 %. A failed ASSERT leaves this helper but not
        // the test that called it.
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue1, 25, 10));
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue2, 12, 10));
        // Any existing row is removed first, so that exactly one system date is in force. It parts
        // the days whose booked figures are written from the days before them.
        db.Exec("DELETE FROM System");
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20240105')");
        // Both sales accounts name 2700 as their VAT account. The numbers must differ from 3000
        // and 3100, which SetUp() has already inserted.
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountText, TurnOverGroupNumber, VatAccountNumber,"
                " VATValueNumber) VALUES (3010, 'Lodging', 1, 2700, 1), (3110, 'Food', 2, 2700, 2),"
                " (2700, 'VAT', 0, 0, 0)");
        db.Exec("INSERT INTO WareGroups (WareGroupNumber, Text, Payment, SortNumber) VALUES (1, 'Rooms', 0, 1)");
        // ResultAccountNumber is the link from a ware to its turnover group and VAT rate: ware 1
        // leads to 3010 (group 1, 25 %), wares 2 and 3 to 3110 (group 2, 12 %).
        db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, Type, Arrangement, Payment, SortNumber,"
                " ResultAccountNumber) VALUES (1, 'Night', 1, 0, 0, 0, 1, 3010), (2, 'Breakfast', 1, 0, 0, 0, 2, 3110),"
                " (3, 'Dinner', 1, 0, 0, 0, 3, 3110)");
        // Both products get the same ware, so the night rows of 7 and 8 differ just by the packets
        // that product 7 has.
        db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (7, 1), (8, 1)");
        db.Exec("INSERT INTO Packet (PacketNumber, Text) VALUES (40, 'Arrival'), (41, 'Stay'), (42, 'Departure')");
        // PriceOverwrite is the price of one piece. Packet 41 holds ware 2 twice on purpose: the
        // two items have to give two package rows, not one merged row.
        db.Exec("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, PriceOverwrite, SortNumber)"
                " VALUES (1, 40, 3, 30, 1), (2, 41, 2, 15, 1), (3, 41, 2, 5, 2), (4, 42, 2, 15, 1)");
        // The packet type tells the part of the stay: 0 for the arrival, 1 for the nights after
        // it, 2 for the departure. The validity spans 2024 and so covers the days the stays use.
        for (const auto& [packet, type] : {std::pair{40, 0}, std::pair{41, 1}, std::pair{42, 2}})
            db.Exec("INSERT INTO ProductPricePacket (FK_PacketNumber, FK_ProductNumber, PacketType, StartDate,"
                    " EndDate) VALUES (:p, 7, :t, :s, :e)",
                    P({{"p", packet},
                       {"t", type},
                       {"s", QDateTime(QDate(2024, 1, 1), QTime(0, 0))},
                       {"e", QDateTime(QDate(2024, 12, 31), QTime(0, 0))}}));
    }

    // The stays, each with its room line and folio; those of APostedOnFolioOf
    // with a sale posted on the folio: 40.00 of breakfast on the 5th.
    void AddStays(const QList<TBookedStay>& AStays, const QList<int>& APostedOnFolioOf = {})
    {
        for (const TBookedStay& r : AStays) {
            // One number serves as room line, folio and transaction number: 400 gives 80, 401
            // gives 81, 403 gives 83. The references must be above 320 to keep it positive.
            // Because it is derived, the helper can be called again with other references without
            // a clash.
            const int line = r.Reference - 320;
            // Both ways of naming the hotel are stored: hotel number 1 and hotel customer 10.
            db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType, HOTELNUMBER, FkCustomerHotel)"
                    " VALUES (:r, 0, 1, 10)",
                    P({{"r", r.Reference}}));
            // Market segment 3 and point of sale 4 are fixed. The product hangs on the reference:
            // 403 books product 8, which has no packet, the others product 7.
            db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, DepartureDate,"
                    " ProductNumber, TotalPrice, Adults, MARKETSEGMENT, POINTOFSALE) VALUES (:r, 1, :s, :a, :d, :p,"
                    " :t, :ad, 3, 4)",
                    P({{"r", r.Reference},
                       {"s", r.Status},
                       {"a", r.Arrival},
                       {"d", r.Departure},
                       {"p", r.Reference == 403 ? 8 : 7},
                       {"t", r.Total},
                       {"ad", r.Adults}}));
            // The room line covers the whole stay, so one room counts on each of its nights.
            db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, BookedTypeNumber, NumberOfRooms, ArrivalDate,"
                    " DepartureDate) VALUES (:l, 5, 1, :a, :d)",
                    P({{"l", line}, {"a", r.Arrival}, {"d", r.Departure}}));
            db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (:r, 1,"
                    " :l)",
                    P({{"r", r.Reference}, {"l", line}}));
            // The folio is what leads from a posted transaction to its reservation guest, so the
            // stay gets one even if nothing is posted on it.
            db.Exec("INSERT INTO Folios (FolioNumber, ReferenceNumber, GuestNumber, HotelCustomerNumber) VALUES (:f,"
                    " :r, 1, 10)",
                    P({{"f", line}, {"r", r.Reference}}));
            // The sale is entered without a VAT line of its own, and later checks rely on that:
            // its 40.00 count in full as turnover without VAT. The dialect converts the time, as
            // the two engines take a date and time differently.
            if (APostedOnFolioOf.contains(r.Reference))
                db.Exec(
                    "INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                    " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                    " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite,"
                    " UserIDNumber, WareNumber, HotelCustomerNumber) VALUES (3110, 1, :d, 1, 1, :f, :f, 0, :f, 0,"
                    " 1, 40, :d, 1, 'Breakfast', 7, 2, 10)",
                    P({{"d", db.Dialect().DateTimeParam(QDate(2024, 1, 5).startOfDay().addSecs(3600 * 9))},
                       {"f", line}}));
        }
    }

    // Writes the figures for 5 to 7 January from what is entered at that moment, so the stays must
    // be added before the call. It may run again after more stays are added: the waiting-list test
    // does so and finds the figures of the first stay unchanged, not doubled.
    static void Generate()
    {
        TXStateGuard work(QStringLiteral("MisQueriesDb.GenerateBookedPackages"));
        ASSERT_TRUE(TMISTableFX::GenerateTurnoverMIS(work.State(), false, false, 0, QDate(2024, 1, 5), false, false,
                                                     QDate(2024, 1, 7)));
        // Committed here, so the statements that follow read the finished figures.
        work.Commit();
    }

    // The VAT contained in a gross amount, rounded to whole cents. 140 at 25 % gives 140 * 25 /
    // 125 = 28.00; 60 at 12 % gives 60 * 12 / 112 = 6.428..., so 6.43. A rate of 0 gives 0. Parts
    // are rounded one by one, so the VAT of a sum can differ by a cent from the sum of the VATs.
    static double VatOf(double AGross, double ARate) { return std::round(AGross * ARate / (100 + ARate) * 100) / 100; }

    // The period for the tests over kRows. Both ends belong to it: r1 lies on the first day and r6
    // on the last.
    const QDate from{2024, 3, 1};
    const QDate to{2024, 3, 4};
};

} // namespace

// Runs OpenBetweenDates through its filters one at a time, over the same rows, and tells the rows
// found by their tags.
TEST_F(MisQueriesDb, ThePeriodsRowsKeepToProvisionsOwnersValueTypesHotelsAndRoomTypes)
{
    Seed(kRows);
    struct TCase {
        const char* Name;
        std::function<void(TMISTableFX&)> Open;
        QStringList Expected;
    };
    // Makes the opening call of a case from the filters, so that the table below shows just what
    // differs between the cases.
    const auto open = [&](bool AProvision, TMISValueTypes ATypes, const QString& AHotels,
                          TReportOwnerReservation AOwner, const QString& ARoomTypes) {
        // The arguments are captured by copy because the returned function runs after open() has
        // ended; references to its parameters would dangle. The period comes through this.
        return [=, this](TMISTableFX& AQuery) {
            AQuery.OpenBetweenDates(from, to, AProvision, ATypes, AHotels, AOwner, ARoomTypes);
        };
    };
    // r5 and r7 appear in no case, being a day outside the period. r4 needs the provision flag, r2
    // is the one owner row, and r6 has no hotel: it belongs to the lists for -1 but not to those
    // for a single hotel. The hotel is given as customer number, 10 or 20. The last two cases pass
    // it as a number instead of text and must give the same rows.
    const QList<TCase> cases = {
        {"every row of the period, its ends included, provisions left out",
         open(false, {}, QString(), rorIncluded, QString()),
         {"r1", "r2", "r3", "r6"}},
        {"with provisions", open(true, {}, QString(), rorIncluded, QString()), {"r1", "r2", "r3", "r4", "r6"}},
        {"owner reservations left out", open(false, {}, QString(), rorExcluded, QString()), {"r1", "r3", "r6"}},
        {"owner reservations alone", open(false, {}, QString(), rorOnly, QString()), {"r2"}},
        {"rooms only", open(false, {mvtRooms}, QString(), rorIncluded, QString()), {"r1", "r2", "r6"}},
        {"hotel -1 is every hotel",
         open(false, {}, QStringLiteral("-1"), rorIncluded, QString()),
         {"r1", "r2", "r3", "r6"}},
        {"one hotel", open(false, {}, QStringLiteral("20"), rorIncluded, QString()), {"r3"}},
        {"a room type", open(false, {}, QString(), rorIncluded, QStringLiteral("9")), {"r3"}},
        {"the number -1 as the list -1",
         [&](TMISTableFX& AQuery) { AQuery.OpenBetweenDates(from, to, false, {}, -1, rorIncluded, QString()); },
         {"r1", "r2", "r3", "r6"}},
        {"the number of one hotel",
         [&](TMISTableFX& AQuery) { AQuery.OpenBetweenDates(from, to, false, {}, 10, rorIncluded, QString()); },
         {"r1", "r2"}},
    };
    // A fresh query per case keeps the filters of one case from reaching the next.
    for (const TCase& c : cases) {
        TMISTableFX query;
        c.Open(query);
        EXPECT_EQ(Tags(query), c.Expected) << c.Name;
    }
    // A list that is no list of numbers never reaches the statement.
    TMISTableFX query;
    // The text is refused as a whole although it starts with a valid number, and the refusal comes
    // from the opening call itself.
    EXPECT_THROW(query.OpenBetweenDates(from, to, false, {}, QStringLiteral("10) OR (1=1"), rorIncluded, QString()),
                 EOrvantaException);
}

// Checks the summing functions and the report selections built on the same rows. The point to
// watch is what -1 and an empty list mean, since this differs from function to function.
TEST_F(MisQueriesDb, TurnoverSumsAreRecountedAndHotelMinusOneIsTheRowsWithoutAHotel)
{
    Seed(kRows);
    // Recounts of the seeded figures.
    const auto sum = [](std::initializer_list<const char*> ATags, bool AExVat) {
        // With VAT, r1 and r2 make 110 + 50 = 160. Without it they make 88 + 40 = 128, and r4 adds
        // 7 for 135. Package and booked price are part of the sum, so a row counts with whatever
        // kind of figure it holds.
        double total = 0;
        for (const TMisRow& r : kRows)
            for (const char* tag : ATags)
                if (QLatin1String(r.Tag) == QLatin1String(tag))
                    total += r.Price + r.Package + r.BookedPrice - (AExVat ? r.Vat + r.PackageVat : 0);
        return total;
    };
    EXPECT_DOUBLE_EQ(TMISTableFX::GetLogiTurnover(QStringLiteral("5"), from, to, 10).ToDouble(),
                     sum({"r1", "r2"}, false));
    // Here -1 picks r6, the row without a hotel, for 20.00. In OpenBetweenDates the same number
    // stands for every hotel.
    EXPECT_DOUBLE_EQ(TMISTableFX::GetLogiTurnover(QStringLiteral("5"), from, to, -1).ToDouble(), sum({"r6"}, false));
    // An empty list of room types gives nothing, rather than lifting the restriction.
    EXPECT_DOUBLE_EQ(TMISTableFX::GetLogiTurnover(QString(), from, to, 10).ToDouble(), 0);
    // Turnover groups: the provision row is left out, and a row without a hotel
    // never joins a hotel.
    EXPECT_DOUBLE_EQ(TMISTableFX::GetTurnoverGroupTurnover(QStringLiteral("1"), 10, from, to, false).ToDouble(),
                     sum({"r1", "r2"}, true));
    // Same call with provisions let in: r4 raises the sum from 128 to 135.
    EXPECT_DOUBLE_EQ(TMISTableFX::GetTurnoverGroupTurnover(QStringLiteral("1"), 10, from, to, true).ToDouble(),
                     sum({"r1", "r2", "r4"}, true));
    // Unlike GetLogiTurnover, the turnover group sum does not find r6 under -1.
    EXPECT_DOUBLE_EQ(TMISTableFX::GetTurnoverGroupTurnover(QStringLiteral("1"), -1, from, to, false).ToDouble(), 0);
    // No group named, no turnover: the empty list is not taken as all groups.
    EXPECT_DOUBLE_EQ(TMISTableFX::GetTurnoverGroupTurnover(QString(), 10, from, to, false).ToDouble(), 0);
    // Group 2 exists through account 3100, but no seeded row is booked on it.
    EXPECT_DOUBLE_EQ(TMISTableFX::GetTurnoverGroupTurnover(QStringLiteral("2"), 10, from, to, false).ToDouble(), 0);

    // The Horesta sums per day, and RevPAR per hotel and day.
    TMISTableFX horesta;
    // The selection sets up the statement and its parameters; Open() then runs it. Grouped by day,
    // hotel 10 has a single line, as r4 on the 3rd is a provision and stays out.
    horesta.SelectForHoresta(QStringLiteral("1"), 10, from, to, gbtDay, false, false);
    horesta.Open();
    QStringList days;
    for (horesta.First(); !horesta.Eof(); horesta.Next())
        days << horesta.GetAsString(QStringLiteral("GroupKey")) + QLatin1Char('=')
                    + QString::number(horesta.GetAsFloat(QStringLiteral("Turnover")), 'f', 2);
    // Gives 20240301=128.00, the sum of r1 and r2 without VAT.
    EXPECT_EQ(days, QStringList{QStringLiteral("20240301=%1").arg(sum({"r1", "r2"}, true), 0, 'f', 2)});
    TMISTableFX revpar;
    // An empty hotel list means every hotel here, yet r6 has none and gives no line.
    revpar.SelectForRevParReport(QStringLiteral("1"), QString(), from, to, false);
    revpar.Open();
    QStringList hotels;
    for (revpar.First(); !revpar.Eof(); revpar.Next())
        hotels << revpar.GetAsString(QStringLiteral("HotelNumber")) + QLatin1Char('/')
                      + revpar.GetAsString(QStringLiteral("DateStamp"));
    // The report names hotels by their hotel number, 1 and 2, and not by the customer numbers 10
    // and 20 stored in MISTable.
    EXPECT_EQ(hotels, (QStringList{"1/20240301", "2/20240302"}));
    // Hall persons need both lists: without a hall type there are no rows.
    TMISTableFX halls;
    // The fourth argument, the list of room types, stays empty; the hall type 9 alone has to find
    // r3.
    halls.SelectForHallPaxReport(from, to, {mvtHalls}, QString(), QStringLiteral("9"));
    halls.Open();
    ASSERT_FALSE(halls.Eof());
    // Month and day come as separate numbers: r3 lies on 2 March and has four adults.
    EXPECT_EQ(halls.GetAsInteger(QStringLiteral("MonthIdx")), 3);
    EXPECT_EQ(halls.GetAsInteger(QStringLiteral("DayIdx")), 2);
    EXPECT_EQ(halls.GetAsInteger(QStringLiteral("Adult")), 4);
    // The same object is given a new selection, so the earlier one must be replaced completely for
    // the result to be empty.
    halls.SelectForHallPaxReport(from, to, {mvtHalls}, QString(), QString());
    halls.Open();
    EXPECT_TRUE(halls.Eof());
    // The Tarnix day amounts, one reservation guest after the other.
    db.Exec("UPDATE MISTable SET ReferenceNumber = 300, GuestNumber = 1 WHERE Text IN ('r1', 'r2')");
    TMISTableFX tarnix;
    // Selected once for hotel and period; the guest is set separately, which lets the loop below
    // open the same statement again for another guest.
    tarnix.SelectForTarnixReport(10, from, to, false);
    // Reservation 300 owns r1 and r2 after the update, 128 without VAT. No row carries 301, so its
    // sum must be 0 and must not keep anything of the guest before.
    for (const auto& [reference, expected] : {std::pair{300, sum({"r1", "r2"}, true)}, std::pair{301, 0.0}}) {
        tarnix.SetTarnixGuest(reference, 1);
        tarnix.Open();
        // Added up over the rows, so the check holds whether a guest's day comes in one row or in
        // several.
        double amount = 0;
        for (tarnix.First(); !tarnix.Eof(); tarnix.Next())
            amount += tarnix.GetAsFloat(QStringLiteral("AmountExVAT"));
        EXPECT_DOUBLE_EQ(amount, expected) << reference;
    }
}

// Checks which rows the cross table reads for a pair of axes, and that the comparison with the
// year before copes with a leap day.
TEST_F(MisQueriesDb, TheCrossTableReadsRoomsOrHallsAndTheYearBeforeClampedToTheMonthsEnd)
{
    Seed(kRows);
    struct TCase {
        const char* Name;
        QDate From, To;
        // The kinds of the two axes and of the grouping. HorzSel and VertSel below narrow an axis
        // to certain types, and an empty text leaves it open.
        TSelectValueType Horz, Vert, Group;
        QString HorzSel, VertSel;
        QStringList Expected;
    };
    // The first two cases expect no rows at all. With rooms on one axis and halls on the other, a
    // row needs to fit one of them: r1, r2 and r6 as rooms of type 5, r3 as hall of type 9. 1 to 4
    // March 2023 holds no seeded row, so the year before shows up just in the last case. There 29
    // February 2024 has no counterpart in 2023 and becomes the 28th, which brings in y2 but not
    // y1, while y4 on 1 April stays out.
    const QList<TCase> cases = {
        {"two axes of no kind", from, to, svtNone, svtNone, svtSegments, {}, {}, {}},
        {"two axes of one kind", from, to, svtSegments, svtRooms, svtSegments, {}, {}, {}},
        {"rooms of type 5 or halls of type 9",
         from,
         to,
         svtRooms,
         svtHalls,
         svtNone,
         QStringLiteral("5"),
         QStringLiteral("9"),
         {"r1", "r2", "r3", "r6"}},
        {"halls of type 9 alone", from, to, svtSegments, svtHalls, svtNone, {}, QStringLiteral("9"), {"r3"}},
        {"29 February to 31 March and 28 February to 31 March a year earlier",
         QDate(2024, 2, 29),
         QDate(2024, 3, 31),
         svtSegments,
         svtStatus,
         svtNone,
         {},
         {},
         {"r1", "r2", "r3", "r5", "r6", "r7", "y2", "y3"}},
    };
    for (const TCase& c : cases) {
        TMISTableFX query;
        // The final argument leaves provisions out, which is why r4 is missing even from the long
        // period.
        query.SelectMISReportData(c.From, c.To, c.Horz, c.Vert, c.Group, c.HorzSel, c.VertSel, QString(), tttMisPeriode,
                                  QString(), rorIncluded, false);
        query.Open();
        QStringList found;
        // The rows carry no tag: they are told by day and figure.
        for (query.First(); !query.Eof(); query.Next())
            found << query.GetAsString(QStringLiteral("DateStamp")) + QLatin1Char('/')
                         + QString::number(query.GetAsFloat(QStringLiteral("ActualPrice")), 'f', 2);
        // The ActualPrice of this selection includes the package: r1 is expected as
        // 20240301/110.00, from 100 + 10. A row of the year before is expected under its own day
        // of 2023.
        QStringList expected;
        for (const TMisRow& r : kRows)
            if (c.Expected.contains(QLatin1String(r.Tag)))
                expected << QLatin1String(r.Day) + QLatin1Char('/') + QString::number(r.Price + r.Package, 'f', 2);
        // Both lists are sorted the same way, as the selection's row order is not what is tested.
        found.sort();
        expected.sort();
        EXPECT_EQ(found, expected) << c.Name;
    }
}

// Two things are checked: the price a row contributes before and from the system date, and the day
// on which a cancelled reservation counts.
TEST_F(MisQueriesDb, ProductTurnoverTakesTheBookedPriceFromTheSystemDateAndCountsCancellationsByTheirFollowUp)
{
    // The product is linked to pension type 4, whose text None is what the report shows later as
    // GroupProductName.
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, Description, PensionTypeNumber, DayProduct, FixedPrice,"
            " MarkAsDeleted, PriceOverWrite) VALUES (1, 'Room only', 'Room', 4, 0, 0, 0, 0)");
    db.Exec("INSERT INTO PensionTypes (PensionTypeNumber, Text, SortNumber) VALUES (4, 'None', 1)");
    // Reservation 100 in house; 200, 300 cancelled; 400 confirmed.
    for (const auto& [ref, status] : {std::pair{100, 5}, {200, 7}, {300, 7}, {400, 0}}) {
        // Guest 0 is the head of the reservation and guest 1 the guest in it. Both exist, since a
        // follow-up can hang on either.
        for (int guest : {0, 1}) {
            // Arrival on the 4th and departure on the 6th, so the stay is no day room and
            // IsDayRoom is expected as 0.
            db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, DepartureDate,"
                    " ReservationCreateDate) VALUES (:r, :g, :s, '20240104', '20240106', :c)",
                    P({{"r", ref},
                       {"g", guest},
                       {"s", status},
                       {"c", db.Dialect().DateTimeParam(QDateTime(QDate(2023, 12, 1), QTime(10, 0)))}}));
            // A distinct address for each reservation guest: 100 with guest 1 gives 1001, 200 with
            // guest 0 gives 2000.
            const int address = ref * 10 + guest;
            db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME) VALUES (:a, 1, 'Guest')",
                    P({{"a", address}}));
            db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER,"
                    " AddressTypeNumber) VALUES (:r, :g, :a, 1)",
                    P({{"r", ref}, {"g", guest}, {"a", address}}));
        }
    }
    // Cancellation follow-ups (type 5, sub-type 3): the guest's own and the head's.
    int number = 0;
    // Reservation 200 has its own follow-up and one on the head, 300 just the head's. Reservation
    // 400 has one too but is not cancelled, so it must not turn up although its day is the same as
    // that of 200.
    for (const auto& [ref, guest, day] : {std::tuple{200, 1, QDate(2024, 1, 10)},
                                          {200, 0, QDate(2024, 1, 20)},
                                          {300, 0, QDate(2024, 1, 25)},
                                          {400, 1, QDate(2024, 1, 10)}}) {
        ++number;
        // The time of 15:30 makes sure that a selection for one day takes in the whole day and not
        // just midnight.
        db.Exec("INSERT INTO FollowUp (FollowUpNumber, Date, Type, SubType) VALUES (:n, :d, 5, 3)",
                P({{"n", number}, {"d", db.Dialect().DateTimeParam(QDateTime(day, QTime(15, 30)))}}));
        db.Exec(
            "INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber) VALUES (:n, :r, :g)",
            P({{"n", number}, {"r", ref}, {"g", guest}}));
    }
    // The day before the system date: the posted 80 has to be taken, and the booked 999 is there
    // to show up if the wrong column is read.
    TMisRow day1{"p1", "20240104", 10};
    day1.Price = 80;
    day1.BookedPrice = 999;
    day1.Reference = 100;
    day1.Guest = 1;
    day1.Product = 1;
    // The link number 55 is shared with the package row below, which is how the report finds the
    // package of this row.
    day1.Link = 55;
    // Carries no product of its own. Its 15 can reach the report just through the link with the
    // row above.
    TMisRow package{"pk", "20240104", 10};
    package.Price = 15;
    package.Reference = 100;
    package.Guest = 1;
    package.Link = 55;
    package.IsPackage = true;
    // The system date itself, with the roles swapped: the booked 90 counts and the posted 777 must
    // not.
    TMisRow day2{"p2", "20240105", 10};
    day2.Price = 777;
    day2.BookedPrice = 90;
    day2.Reference = 100;
    day2.Guest = 1;
    day2.Product = 1;
    QList<TMisRow> rows{day1, package, day2};
    // One posted row for each of the other reservations, with its reference as the price. All lie
    // on 4 January, which is outside the cancellation days asked for further down.
    for (int ref : {200, 300, 400}) {
        TMisRow cancelled{"c", "20240104", 10};
        cancelled.Price = ref;
        cancelled.Reference = ref;
        cancelled.Guest = 1;
        cancelled.Product = 1;
        rows << cancelled;
    }
    Seed(rows);

    TMISTableFX::TProductTurnoverArgs args;
    args.FromDate = QDate(2024, 1, 4);
    args.ToDate = QDate(2024, 1, 5);
    args.ValueTypeSet = {mvtRooms};
    // Selects by the day of the stay's figures; the status set limits the result to reservation
    // 100, the one in house.
    args.PerArrivalDate = true;
    args.StatusSet = {rsInhouse};
    TMISTableFX query;
    query.SelectForProductTurnoverReport(args);
    query.Open();
    QStringList found;
    for (query.First(); !query.Eof(); query.Next())
        found << query.GetAsString(QStringLiteral("DateStamp")) + QLatin1Char(' ')
                     + query.GetAsString(QStringLiteral("GroupProductName")) + QLatin1Char(' ')
                     + QString::number(query.GetAsFloat(QStringLiteral("Price")), 'f', 2) + QLatin1Char(' ')
                     + query.GetAsString(QStringLiteral("IsDayRoom"));
    // Before the system date the posted price with its package's sum; from it on
    // the booked one.
    EXPECT_EQ(found, (QStringList{QStringLiteral("20240104 None %1 0").arg(80.0 + 15.0, 0, 'f', 2),
                                  QStringLiteral("20240105 None %1 0").arg(90.0, 0, 'f', 2)}));

    struct TCase {
        QDate Day;
        QList<int> References;
    };
    // On the 10th reservation 200 counts by the guest's own follow-up. On the 20th nothing is
    // found, because the head's follow-up gives way to the guest's own. On the 25th reservation
    // 300 counts by the head's, having no other.
    for (const TCase& c :
         {TCase{QDate(2024, 1, 10), {200}}, TCase{QDate(2024, 1, 20), {}}, TCase{QDate(2024, 1, 25), {300}}}) {
        // Works on a copy, so the value types stay those of the first query while the period, the
        // way of selecting and the statuses change.
        TMISTableFX::TProductTurnoverArgs cancel = args;
        cancel.PerArrivalDate = false;
        cancel.PerCancelDate = true;
        // No status is asked for any more, so it is the selection by cancellation day itself that
        // has to keep reservation 400 out.
        cancel.StatusSet = {};
        // The period now applies to the day of cancellation. The rows of MISTable lie on 4 January
        // and are found all the same.
        cancel.FromDate = cancel.ToDate = c.Day;
        TMISTableFX perCancel;
        perCancel.SelectForProductTurnoverReport(cancel);
        perCancel.Open();
        QList<int> references;
        for (perCancel.First(); !perCancel.Eof(); perCancel.Next())
            references << perCancel.GetAsInteger(QStringLiteral("ReferenceNumber"));
        EXPECT_EQ(references, c.References) << c.Day.toString(Qt::ISODate).toStdString();
    }
}

// Compares columns and rows of the export selections with stored files, so a renamed or moved
// column is noticed as well as a changed figure.
TEST_F(MisQueriesDb, TheExportProceduresGiveTheirColumnsAndRows)
{
    Seed(kRows);
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("mis"));
    struct TCase {
        const char* File;
        std::function<void(TMISTableFX&)> Select;
    };
    // These functions run in the loop further down, after the address data and the update of b1
    // are in place. The two selections of sold rooms differ in their last argument alone, and each
    // has a file of its own.
    const QList<TCase> cases = {
        {"Revenue.csv", [&](TMISTableFX& AQuery) { AQuery.SelectRevenue(QString(), from, to); }},
        {"SoldRoom.csv", [&](TMISTableFX& AQuery) { AQuery.SelectSoldRoom(QStringLiteral("1"), from, to, false); }},
        {"SoldRoomHQPlus.csv",
         [&](TMISTableFX& AQuery) { AQuery.SelectSoldRoom(QStringLiteral("1"), from, to, true); }},
        {"MISBookedPerDay.csv",
         [&](TMISTableFX& AQuery) { AQuery.SelectMISPerDay(QString(), QDate(2024, 1, 5), QDate(2024, 1, 5)); }},
        {"OTAInsight.csv",
         [&](TMISTableFX& AQuery) {
             // The hotels are given by hotel number, both of them. The period starts in January to
             // take in the booked rows b1 and b2 along with those of March.
             AQuery.SelectForOTAInsight(QStringLiteral("1,2"), QString(), QDate(2024, 1, 1), to);
         }},
        {"OrderBookSaleReport.csv", [&](TMISTableFX& AQuery) { AQuery.SelectOrderBookSale(); }},
        {"OrderBookCompanyReport.csv", [&](TMISTableFX& AQuery) { AQuery.SelectOrderBookCompany(); }},
        {"OrderBookContactReport.csv", [&](TMISTableFX& AQuery) { AQuery.SelectOrderBookContact(); }},
    };
    // The reservation guests of the booked rows: a company on the head, the guest
    // as the contact.
    db.Exec("UPDATE MISTable SET ReferenceNumber = 500, GuestNumber = 1 WHERE Text = 'b1'");
    // Address 1 is the company and address 2 the person. LINK 900 and 901 are their links to a
    // customer, told apart so that a mix-up shows in the files.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME, LINK) VALUES"
            " (1, 2, 'Nordic Travel', '', 900), (2, 1, 'Berg', 'Anna', 901)");
    // The company hangs on guest 0, the head, and the contact on guest 1, so the order book has to
    // look at both to fill its columns.
    db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER, AddressTypeNumber)"
            " VALUES (500, 0, 1, 2), (500, 1, 2, 1)");
    for (const TCase& c : cases) {
        TMISTableFX query;
        c.Select(query);
        query.Open();
        // An EXPECT and not an ASSERT: if one file differs, the remaining ones are still compared,
        // and the message names the file.
        EXPECT_TRUE(golden.Matches(Csv(query), QLatin1String(c.File))) << c.File;
    }
    // SelectMISPerDay sends the day after the end at 00:00.
    TMISTableFX perDay;
    perDay.SelectMISPerDay(QString(), QDate(2024, 1, 5), QDate(2024, 1, 5));
    // The end is meant as an excluded bound: asked for 5 January alone, the selection sends the
    // 5th and the 6th at midnight. The query is not opened, as the parameters are set by the
    // selection.
    EXPECT_EQ(perDay.Params().Value(QStringLiteral("AToDate")).toDateTime(), QDate(2024, 1, 6).startOfDay());
    EXPECT_EQ(perDay.Params().Value(QStringLiteral("AFromDate")).toDateTime(), QDate(2024, 1, 5).startOfDay());
}

// Looks at the parameters a selection leaves behind. The same day goes out as text in one report
// and as a date with time in another, and a procedure given the wrong form would find other rows
// or none.
TEST_F(MisQueriesDb, TheReportSelectionsSendTheirDaysAsTheirProceduresTakeThem)
{
    const QDate day(2024, 3, 1);
    // The expected value for procedures that take a date and time but no hour.
    const QDateTime midnight = day.startOfDay();
    struct TCase {
        const char* Name;
        std::function<void(TMISTableFX&)> Select;
        QList<QPair<QString, QVariant>> Params;
    };
    // Periods run to their last day without a shift here: the end of the OTA Insight period is 2
    // March at midnight, whereas SelectMISPerDay adds a day. The flags listed check that an
    // argument arrives under the name the procedure uses.
    const QList<TCase> cases = {
        {"revenue: eight-digit days",
         [&](TMISTableFX& q) { q.SelectRevenue(QStringLiteral("1"), day, day.addDays(2)); },
         {{"AStartDate", QStringLiteral("20240301")}, {"AEndDate", QStringLiteral("20240303")}}},
        {"sold rooms: eight-digit days",
         [&](TMISTableFX& q) { q.SelectSoldRoom({}, day, day, true); },
         {{"AStartDate", QStringLiteral("20240301")}, {"AAsHQPlus", true}}},
        {"OTA Insight: days without time",
         [&](TMISTableFX& q) { q.SelectForOTAInsight({}, {}, day, day.addDays(1)); },
         {{"AFromDate", midnight}, {"AToDate", midnight.addDays(1)}}},
        {"the month report: days without time",
         [&](TMISTableFX& q) { q.SelectForMISMonthReport({}, {}, {}, day, day, true, true, {}, false); },
         {{"AFromDate", midnight}, {"AToDate", midnight}}},
        {"the key figures: eight-digit days, corrections as AInclCorrection",
         [&](TMISTableFX& q) { q.SelectForWeeklyReport(day, day, {}, true, true, true, true, false); },
         {{"AFromDate", QStringLiteral("20240301")}, {"AInclCorrection", true}}},
        {"the deleted report: an empty status set as empty text",
         [&](TMISTableFX& q) {
             q.SelectForMISDeletedReport({}, {}, {}, {}, {}, day, day, true, true, true, true, true, false);
         },
         {{"AResStatusCSV", QString()}}},
    };
    for (const TCase& c : cases) {
        // The selection is called but not opened. Several of these procedures refuse to open, as
        // the next test shows, yet their parameters can be checked.
        TMISTableFX query;
        c.Select(query);
        for (const auto& [name, value] : c.Params)
            EXPECT_EQ(query.Params().Value(name), value) << c.Name << ": " << name.toStdString();
    }
}

// For these procedures a selection can be made, but opening it must end in an error that says so,
// and not in an empty report that would look like a period without turnover.
TEST_F(MisQueriesDb, TheReportProceduresWithoutAReportHereSaySo)
{
    const QDate day(2024, 3, 1);
    // The arguments hardly matter, as the refusal does not depend on them. What is tested is one
    // call of each selection.
    const QList<std::function<void(TMISTableFX&)>> selections = {
        [&](TMISTableFX& q) {
            q.SelectForMISDeletedReport({}, {}, {}, {}, {}, day, day, true, true, true, true, true, false);
        },
        [&](TMISTableFX& q) { q.SelectForMISMonthReport({}, {}, {}, day, day, true, true, QStringLiteral("1"), true); },
        [&](TMISTableFX& q) {
            q.SelectForMISMonthReportHistory({}, {}, {}, day, day, day, true, true, QStringLiteral("1"), true);
        },
        [&](TMISTableFX& q) { q.SelectForWeeklyReport(day, day, {}, true, true, true, true, true); },
        [&](TMISTableFX& q) {
            q.SelectHotelManagerSegments(QStringLiteral("20240301"), QStringLiteral("1"), true, true, true, true, true,
                                         rorIncluded, true, true, true);
        },
        [&](TMISTableFX& q) { q.SelectOfficeHotelManager(2024, QStringLiteral("1"), true, true, true, {}, true); },
    };
    for (const auto& select : selections) {
        TMISTableFX query;
        // Outside the try block: the selection itself has to succeed, and the error is expected
        // from Open() alone.
        select(query);
        try {
            query.Open();
            // Reached when Open() raised nothing, which is a failure of its own.
            ADD_FAILURE() << "opened";
        } catch (const std::exception& e) {
            // The text is checked too, since any other database error would also land in this
            // handler.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("not available in this module")))
                << e.what();
        }
    }
}

// Enters transactions on a folio and recounts what the generation makes of them: which lines
// count, with which sign, and on which days.
TEST_F(MisQueriesDb, GenerateTurnoverMISWritesThePostedFiguresPerDayAndGuest)
{
    // Ware group 9 is marked as payment. Money received through ware 2 settles a bill and must not
    // count as turnover.
    db.Exec("INSERT INTO WareGroups (WareGroupNumber, Text, Payment, SortNumber) VALUES (1, 'Rooms', 0, 1),"
            " (9, 'Payments', 1, 2)");
    db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, Type, Arrangement, Payment, SortNumber) VALUES"
            " (1, 'Night', 1, 0, 0, 0, 1), (2, 'Cash', 9, 0, 0, 3, 2)");
    // Folio 1 belongs to guest 1 of reservation 100, and the generated rows are expected to carry
    // these two numbers.
    db.Exec("INSERT INTO Folios (FolioNumber, ReferenceNumber, GuestNumber, HotelCustomerNumber) VALUES (1, 100, 1,"
            " 10)");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, MARKETSEGMENT, POINTOFSALE) VALUES (100,"
            " 1, 5, 3, 4)");
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, BookedTypeNumber, NumberOfRooms, ArrivalDate, DepartureDate)"
            " VALUES (41, 6, 1, '20240104', '20240107'), (40, 5, 1, '20240104', '20240107')");
    db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (100, 1, 41),"
            " (100, 1, 40)");
    struct TLine {
        QDate Day;
        int Ware;
        bool Debit;
        int Price;
        int Product;
        bool Moved;
    };
    // On the 4th a sale of 100 and a credit of 30 count, for 70. The 55 is moved and the cash of
    // 70 is a payment, so both drop out. The 5th has 120, and the 999 of the 6th lies after the
    // end of the period.
    const QList<TLine> lines = {
        {QDate(2024, 1, 4), 1, true, 100, 1, false}, {QDate(2024, 1, 4), 1, false, 30, 1, false},
        {QDate(2024, 1, 4), 1, true, 55, 1, true},   {QDate(2024, 1, 4), 2, false, 70, 0, false},
        {QDate(2024, 1, 5), 1, true, 120, 1, false}, {QDate(2024, 1, 6), 1, true, 999, 1, false},
    };
    // Raised before each use, so the lines get the numbers 1 to 6. The same number goes in as the
    // original transaction, marking each line as its own origin.
    int global = 0;
    for (const TLine& l : lines)
        db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                " WareNumber, HotelCustomerNumber, ProductNumber, PAXadult) VALUES (3000, 1, :d, :debit, 1, 1, :g, :m,"
                " :g, 0, 1, :p, :d, 1, 'Line', 7, :w, 10, :prod, 2)",
                P({{"d", db.Dialect().DateTimeParam(l.Day.startOfDay().addSecs(3600 * 10))},
                   {"debit", l.Debit ? 1 : 0},
                   {"g", ++global},
                   {"m", l.Moved ? 1 : 0},
                   {"p", l.Price},
                   {"w", l.Ware},
                   {"prod", l.Product}}));
    {
        TXStateGuard work(QStringLiteral("MisQueriesDb.Generate"));
        // Without a unit of work the generation gives false and does not raise an error. Called
        // first, so that anything it wrote would disturb the figures checked below.
        EXPECT_FALSE(TMISTableFX::GenerateTurnoverMIS(nullptr, false, false, 0, QDate(2024, 1, 4), false, false,
                                                      QDate(2024, 1, 5)));
        // The end day is included: the sale of 5 January at ten o'clock is part of the expected
        // result.
        EXPECT_TRUE(TMISTableFX::GenerateTurnoverMIS(work.State(), false, false, 0, QDate(2024, 1, 4), false, false,
                                                     QDate(2024, 1, 5)));
        work.Commit();
    }
    // The recount: the live sale lines of each day of the period, a debit positive.
    QMap<QString, double> expected;
    // Worked out from the entered lines independently of the generation: 20240104 with 70 and
    // 20240105 with 120.
    for (const TLine& l : lines)
        if (!l.Moved && l.Ware == 1 && l.Day <= QDate(2024, 1, 5))
            expected[l.Day.toString(QStringLiteral("yyyyMMdd"))] += l.Debit ? l.Price : -l.Price;
    QMap<QString, double> found;
    QSqlQuery q = db.Exec("SELECT DateStamp, ActualPrice, ReferenceNumber, GuestNumber, SegmentNumber, ValueType,"
                          " RoomTypeNumber FROM MISTable ORDER BY DateStamp");
    while (q.next()) {
        // Added up per day, so the check does not depend on how many rows the generation uses for
        // a day.
        found[q.value(0).toString()] += q.value(1).toDouble();
        EXPECT_EQ(q.value(2).toInt(), 100);
        EXPECT_EQ(q.value(3).toInt(), 1);
        // Segment 3 is the market segment of the reservation; the transaction lines carry none.
        EXPECT_EQ(q.value(4).toInt(), 3);
        EXPECT_EQ(q.value(5).toInt(), 1);
        EXPECT_EQ(q.value(6).toInt(), 5); // the first room line's
    }
    // Comparing the whole maps also catches a day too many, such as a row for the 6th.
    EXPECT_EQ(found, expected);
}

// Nothing is posted here. The generated rows come from the reservations alone: price per night,
// VAT, persons and rooms of the nights from the system date on.
TEST_F(MisQueriesDb, GenerateTurnoverMISWritesTheBookedNightsFromTheSystemDateWithTheirVat)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue1, 25, 10));
    db.Exec("DELETE FROM System");
    db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20240105')");
    // Account 3010 names rate 1, so the 25 % set above reaches a night by way of product, ware and
    // result account. Each link of that chain is needed for the VAT.
    db.Exec("INSERT INTO Accounts (AccountNumber, AccountText, TurnOverGroupNumber, VatAccountNumber, VATValueNumber)"
            " VALUES (3010, 'Lodging', 1, 2700, 1), (2700, 'VAT', 0, 0, 0)");
    db.Exec("INSERT INTO WareGroups (WareGroupNumber, Text, Payment, SortNumber) VALUES (1, 'Rooms', 0, 1)");
    db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, Type, Arrangement, Payment, SortNumber,"
            " ResultAccountNumber) VALUES (1, 'Night', 1, 0, 0, 0, 1, 3010)");
    // Products 7 and 8 are sold with ware 1; product 9 has no ware.
    db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (7, 1), (8, 1)");
    db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType, HOTELNUMBER, FkCustomerHotel) VALUES"
            " (200, 0, 1, 10), (201, 0, 1, 10)");
    // Day2 is the day of the stay on which the second product starts, counted from 1: with an
    // arrival on the 3rd, a value of 3 is the 5th. A Day2 of 0 means one product for the whole
    // stay.
    struct TStay {
        int Reference, Guest, Status;
        const char* Arrival;
        const char* Departure;
        int Day2, Product, Product2;
        // QVariant allows a period total to be NULL. Stay 201/1 has both of them empty, so its
        // price has to be taken from TotalPrice.
        QVariant Total1, Total2, Total;
        int Adults, Children1;
    };
    // 200/1: two nights of product 7 for 201.00, then three of product 8 for
    // 100.00; 200/2 cancelled; 201/1 tentative, one period kept in TotalPrice.
    const QList<TStay> stays = {
        {200, 1, 0, "20240103", "20240108", 3, 7, 8, 201, 100, 301, 2, 1},
        {200, 2, 7, "20240103", "20240108", 0, 7, 0, 500, QVariant(), 500, 1, 0},
        {201, 1, 4, "20240104", "20240106", 0, 9, 0, QVariant(), QVariant(), 90, 1, 0},
    };
    for (const TStay& r : stays)
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, DepartureDate, Day2,"
                " ProductNumber, ProductNumber2, TotalPrice1, TotalPrice2, TotalPrice, Adults, Children1,"
                " MARKETSEGMENT, POINTOFSALE) VALUES (:r, :g, :s, :a, :d, :d2, :p1, :p2, :t1, :t2, :t, :ad, :c1, 3, 4)",
                P({{"r", r.Reference},
                   {"g", r.Guest},
                   {"s", r.Status},
                   {"a", r.Arrival},
                   {"d", r.Departure},
                   {"d2", r.Day2},
                   {"p1", r.Product},
                   {"p2", r.Product2},
                   {"t1", r.Total1},
                   {"t2", r.Total2},
                   {"t", r.Total},
                   {"ad", r.Adults},
                   {"c1", r.Children1}}));
    // 200/1 has one room the whole stay and two more from the 6th.
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, BookedTypeNumber, NumberOfRooms, ArrivalDate, DepartureDate)"
            " VALUES (50, 4, 1, '20240103', '20240108'), (51, 9, 2, '20240106', '20240108')");
    // The room lines belong to 200/1 alone. Stay 201/1 has none and is expected with 0 rooms and
    // room type 0.
    db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (200, 1, 50),"
            " (200, 1, 51)");
    {
        TXStateGuard work(QStringLiteral("MisQueriesDb.GenerateBooked"));
        // The period starts on the 4th, one day before the system date, to show that no booked
        // night is written for that day.
        ASSERT_TRUE(TMISTableFX::GenerateTurnoverMIS(work.State(), false, false, 0, QDate(2024, 1, 4), false, false,
                                                     QDate(2024, 1, 7)));
        work.Commit();
    }
    // The recount: each period's total over its nights, the last night taking the
    // rest; the 4th lies before the system date; VAT 25 % of product 7's and 8's
    // ware's account, none for product 9.
    const auto vat = [](double AGross) { return std::round(AGross * 25 / 125 * 100) / 100; };
    // 100 over three nights gives 33.33 after rounding. The last night takes 100 - 2 * 33.33 =
    // 33.34, so the nights add up to the total again. The VAT is 6.67 in both cases.
    const double night8 = std::round(100.0 / 3 * 100) / 100;
    // The cells are day, reference and guest, product, price, VAT, rooms, adults, children and
    // room type. Rooms rise from 1 to 3 on the 6th, when the second line starts, while the type
    // stays 4, that of the first line. Stay 201/1 has its 90 spread over the 4th and 5th, leaving
    // one night of 45.00. Cancelled 200/2 gives no row.
    const QStringList expected = {
        QStringLiteral("20240105 200/1 8 %1 %2 1 2 1 4").arg(night8, 0, 'f', 2).arg(vat(night8), 0, 'f', 2),
        QStringLiteral("20240105 201/1 9 45.00 0.00 0 1 0 0"),
        QStringLiteral("20240106 200/1 8 %1 %2 3 2 1 4").arg(night8, 0, 'f', 2).arg(vat(night8), 0, 'f', 2),
        QStringLiteral("20240107 200/1 8 %1 %2 3 2 1 4")
            .arg(100 - 2 * night8, 0, 'f', 2)
            .arg(vat(100 - 2 * night8), 0, 'f', 2),
    };
    QStringList found;
    // Sorted by day and reference, so the rows can be compared with the expected list in place.
    QSqlQuery q = db.Exec("SELECT DateStamp, ReferenceNumber, GuestNumber, ProductNumber, BookedPrice,"
                          " BookedVatOfPrice, BookedNumberOfRooms, BookedAdult, BookedChildren1, RoomTypeNumber,"
                          " HotelCustomerNumber, SegmentNumber, PointOfSaleNumber, BookedWareCount, ActualPrice"
                          " FROM MISTable ORDER BY DateStamp, ReferenceNumber");
    while (q.next()) {
        found << QStringLiteral("%1 %2/%3 %4 %5 %6 %7 %8 %9 %10")
                     .arg(q.value(0).toString().trimmed(), q.value(1).toString(), q.value(2).toString(),
                          q.value(3).toString(), QString::number(q.value(4).toDouble(), 'f', 2),
                          QString::number(q.value(5).toDouble(), 'f', 2), q.value(6).toString(), q.value(7).toString(),
                          q.value(8).toString())
                     .arg(q.value(9).toInt());
        // The remaining columns are the same on every row expected here: hotel, segment and point
        // of sale from the reservation, one booked ware, and no posted price.
        EXPECT_EQ(q.value(10).toInt(), 10);
        EXPECT_EQ(q.value(11).toInt(), 3);
        EXPECT_EQ(q.value(12).toInt(), 4);
        EXPECT_EQ(q.value(13).toInt(), 1);
        EXPECT_EQ(q.value(14).toDouble(), 0.0);
    }
    EXPECT_EQ(found, expected);
}

// An owner's stay in his own room is marked on its booked and its posted rows:
// the guest's main address linked to the customer owning a room his lines allocate.
TEST_F(MisQueriesDb, GenerateTurnoverMISMarksAnOwnersStayInHisOwnRoom)
{
    // The system date is the day of the stays, so the generation writes a booked row for it as
    // well as a posted one.
    db.Exec("DELETE FROM System");
    db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20240105')");
    db.Exec("INSERT INTO WareGroups (WareGroupNumber, Text, Payment, SortNumber) VALUES (1, 'Rooms', 0, 1)");
    db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, Type, Arrangement, Payment, SortNumber) VALUES"
            " (1, 'Night', 1, 0, 0, 0, 1)");
    db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType, HOTELNUMBER, FkCustomerHotel) VALUES"
            " (300, 0, 1, 10), (301, 0, 1, 10)");
    // Room 12 is owned by customer 77, room 13 by 79.
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, CustomerNumber) VALUES (12, 112, 77), (13, 113, 79)");
    // One case fulfils the condition and four miss it by a single detail each, so that a check on
    // the address alone or on the room alone would be noticed. A Link or Room of 0 stands for
    // none.
    const struct {
        int Reference, Guest, Link, Room;
        bool Owner;
        const char* Why;
    } stays[] = {
        {300, 1, 77, 12, true, "the owner in his own room"},
        {300, 2, 78, 12, false, "another guest in the owner's room"},
        {301, 1, 77, 13, false, "the owner in a room of another owner"},
        {301, 2, 77, 0, false, "no room allocated yet"},
        {301, 3, 0, 13, false, "a guest linked to no customer"},
    };
    // One number per stay serves as address, room line, folio and transaction number, and keeps
    // the stays apart.
    int line = 60;
    for (const auto& r : stays) {
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, DepartureDate,"
                " ProductNumber, TotalPrice, Adults) VALUES (:r, :g, 0, '20240105', '20240106', 7, 100, 1)",
                P({{"r", r.Reference}, {"g", r.Guest}}));
        // Link 0 is stored as NULL, the way an address without a customer looks.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, LINK) VALUES (:a, 1, 'G', :l)",
                P({{"a", line}, {"l", r.Link > 0 ? QVariant(r.Link) : QVariant()}}));
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER, AddressTypeNumber)"
                " VALUES (:r, :g, :a, 1)",
                P({{"r", r.Reference}, {"g", r.Guest}, {"a", line}}));
        // The allocated room stands on the room line. Without one the column is NULL, and no owner
        // can be found for it.
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, BookedTypeNumber, NumberOfRooms, ArrivalDate,"
                " DepartureDate, RoomNumber) VALUES (:l, 4, 1, '20240105', '20240106', :room)",
                P({{"l", line}, {"room", r.Room > 0 ? QVariant(r.Room) : QVariant()}}));
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (:r, :g, :l)",
                P({{"r", r.Reference}, {"g", r.Guest}, {"l", line}}));
        db.Exec("INSERT INTO Folios (FolioNumber, ReferenceNumber, GuestNumber, HotelCustomerNumber) VALUES (:f, :r,"
                " :g, 10)",
                P({{"f", line}, {"r", r.Reference}, {"g", r.Guest}}));
        // The night is posted as well as booked, on the same day, because the mark is needed on
        // both kinds of row.
        db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                " WareNumber, HotelCustomerNumber, ProductNumber, PAXadult) VALUES (3000, 1, :d, 1, 1, :f, :f, 0,"
                " :f, 0, 1, 100, :d, 1, 'Night', 7, 1, 10, 7, 1)",
                P({{"d", db.Dialect().DateTimeParam(QDate(2024, 1, 5).startOfDay().addSecs(3600 * 10))}, {"f", line}}));
        ++line;
    }
    {
        TXStateGuard work(QStringLiteral("MisQueriesDb.GenerateOwners"));
        ASSERT_TRUE(TMISTableFX::GenerateTurnoverMIS(work.State(), false, false, 0, QDate(2024, 1, 5), false, false,
                                                     QDate(2024, 1, 5)));
        work.Commit();
    }
    for (const auto& r : stays)
        for (const char* figure : {"BookedWareCount", "ActualWareCount"}) {
            // The column name is put into the text, as a bound parameter can stand for a value but
            // not for a column. It picks the booked row in one round and the posted row in the
            // other.
            QSqlQuery q = db.Exec(QStringLiteral("SELECT COUNT(*), SUM(OwnerReservation) FROM MISTable WHERE"
                                                 " ReferenceNumber = :r AND GuestNumber = :g AND %1 <> 0")
                                      .arg(QLatin1String(figure)),
                                  P({{"r", r.Reference}, {"g", r.Guest}}));
            ASSERT_TRUE(q.next());
            // With exactly one row found, the sum of OwnerReservation read next is the mark of
            // that row. The message names the case and the figure.
            EXPECT_EQ(q.value(0).toInt(), 1) << r.Why << " " << figure;
            EXPECT_EQ(q.value(1).toInt(), r.Owner ? 1 : 0) << r.Why << " " << figure;
        }
}

// A booked night's package share: the packet its product names for that part of
// the stay, one piece of each item per person, on a package row of the item's
// ware and account; the night row keeps the rest. Recounted from the seeded
// prices, persons and rates.
TEST_F(MisQueriesDb, GenerateTurnoverMISSplitsABookedNightsPackageShareOffOntoItsItemsWares)
{
    SeedProducts();
    // 400: three nights of 200.00 for two; 403: two nights of product 8, which has
    // no packet, for 150.00 each.
    AddStays({{400, rsConfirmed, "20240105", "20240108", 600, 2}, {403, rsConfirmed, "20240105", "20240107", 300, 1}});
    // The figures are written after both stays are entered, as the generation reads the
    // reservations at the time of the call.
    Generate();
    // Composes one expected line in the column order of the query below. Price and package get
    // their VAT worked out separately, each with its own rate, since lodging and food are taxed
    // differently.
    const auto row = [](const char* ADay, int ARef, int AWare, int AAccount, double APrice, double APriceRate,
                        double APackage, double APackageRate, int ARooms, int AAdults) {
        return QStringList{QLatin1String(ADay),
                           QString::number(ARef),
                           QString::number(AWare),
                           QString::number(AAccount),
                           QString::number(APrice, 'f', 2),
                           QString::number(VatOf(APrice, APriceRate), 'f', 2),
                           QString::number(APackage, 'f', 2),
                           QString::number(VatOf(APackage, APackageRate), 'f', 2),
                           QString::number(ARooms),
                           QString::number(AAdults)}
            .join(QLatin1Char(' '));
    };
    // The arrival night carries the dinner, the others the breakfast and the
    // coffee; the departure packet is no night's.
    const QStringList expected = {
        row("20240105", 400, 0, 3010, 200 - 2 * 30, 25, 0, 0, 1, 2),
        row("20240105", 400, 3, 3110, 0, 0, 2 * 30, 12, 0, 0),
        row("20240105", 403, 0, 3010, 150, 25, 0, 0, 1, 1),
        row("20240106", 400, 0, 3010, 200 - 2 * (15 + 5), 25, 0, 0, 1, 2),
        row("20240106", 400, 2, 3110, 0, 0, 2 * 5, 12, 0, 0),
        row("20240106", 400, 2, 3110, 0, 0, 2 * 15, 12, 0, 0),
        row("20240106", 403, 0, 3010, 150, 25, 0, 0, 1, 1),
        row("20240107", 400, 0, 3010, 200 - 2 * (15 + 5), 25, 0, 0, 1, 2),
        row("20240107", 400, 2, 3110, 0, 0, 2 * 5, 12, 0, 0),
        row("20240107", 400, 2, 3110, 0, 0, 2 * 15, 12, 0, 0),
    };
    QStringList found;
    // Within a night the row of the stay comes first and its package rows follow by amount, so the
    // coffee of 10.00 stands before the breakfast of 30.00. The night row has no ware and is read
    // as 0.
    QSqlQuery q = db.Exec("SELECT DateStamp, ReferenceNumber, COALESCE(WareNumber, 0), AccountNumber, BookedPrice,"
                          " BookedVatOfPrice, BookedPackage, BookedVatOfPackage, BookedNumberOfRooms, BookedAdult,"
                          " IsPackage, ProductNumber, ValueType, RoomTypeNumber FROM MISTable"
                          " ORDER BY DateStamp, ReferenceNumber, IsPackage, BookedPackage");
    while (q.next()) {
        QStringList cells;
        // Columns 4 to 7 are the amounts and get two decimals; the others are compared as they are
        // stored.
        for (int i = 0; i < 10; ++i)
            cells << (i >= 4 && i <= 7 ? QString::number(q.value(i).toDouble(), 'f', 2)
                                       : q.value(i).toString().trimmed());
        found << cells.join(QLatin1Char(' '));
        // A row is marked as package exactly when it names a ware.
        EXPECT_EQ(q.value(10).toInt() == 1, q.value(2).toInt() > 0) << found.last().toStdString();
        // Package rows carry the product of the stay too, which allows them to be selected
        // together with it.
        EXPECT_EQ(q.value(11).toInt(), q.value(1).toInt() == 403 ? 8 : 7);
        EXPECT_EQ(q.value(12).toInt(), 1);
        EXPECT_EQ(q.value(13).toInt(), 5);
    }
    // Joined into one text, so a failed comparison shows both tables line by line.
    EXPECT_EQ(found.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
    // Each night with its package is what it is sold at.
    q = db.Exec("SELECT DateStamp, ReferenceNumber, SUM(BookedPriceInclPackage), SUM(BookedOnlyPackage) FROM"
                " MISTableView GROUP BY DateStamp, ReferenceNumber ORDER BY DateStamp, ReferenceNumber");
    int nights = 0;
    while (q.next()) {
        ++nights;
        // Splitting must not change the total: 140 + 60 on the arrival night and 160 + 10 + 30 on
        // the others make 200 again.
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), q.value(1).toInt() == 400 ? 200.0 : 150.0);
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), q.value(1).toInt() == 403                       ? 0.0
                                                : q.value(0).toString().trimmed() == "20240105" ? 60.0
                                                                                                : 40.0);
    }
    // Three nights of 400 and two of 403. The count also keeps the loop above from passing on an
    // empty result.
    EXPECT_EQ(nights, 5);
    // The product turnover takes a booked night whole, its package share with it.
    for (bool inclVat : {true, false}) {
        TMISTableFX::TProductTurnoverArgs args;
        args.FromDate = QDate(2024, 1, 5);
        args.ToDate = QDate(2024, 1, 7);
        args.ValueTypeSet = {mvtRooms};
        args.InclVat = inclVat;
        // Limited to product 7, so the nights of 403 do not enter the sums.
        args.ProductNumberCSV = QStringLiteral("7");
        args.PerArrivalDate = true;
        args.IncludeAllFolios = true;
        TMISTableFX turnover;
        turnover.SelectForProductTurnoverReport(args);
        turnover.Open();
        QStringList days;
        for (turnover.First(); !turnover.Eof(); turnover.Next())
            days << turnover.GetAsString(QStringLiteral("DateStamp")).trimmed() + QLatin1Char('=')
                        + QString::number(turnover.GetAsFloat(QStringLiteral("Price")), 'f', 2);
        days.sort();
        // The VAT of a night after the arrival is 32.00 on the lodging, 3.21 on the breakfast and
        // 1.07 on the coffee, 36.28 in all. With the three parts rounded one by one, 163.72 remain
        // of the 200.
        const double stayVat = inclVat ? 0 : VatOf(160, 25) + VatOf(30, 12) + VatOf(10, 12);
        // The arrival night differs by its dinner: 200 - 28.00 - 6.43 = 165.57 without VAT.
        const QStringList expectedDays = {
            QStringLiteral("20240105=%1").arg(200 - (inclVat ? 0 : VatOf(140, 25) + VatOf(60, 12)), 0, 'f', 2),
            QStringLiteral("20240106=%1").arg(200 - stayVat, 0, 'f', 2),
            QStringLiteral("20240107=%1").arg(200 - stayVat, 0, 'f', 2)};
        EXPECT_EQ(days.join(QLatin1Char(' ')), expectedDays.join(QLatin1Char(' '))) << inclVat;
    }
}

// A waiting-list booking is written with its status, but holds no room and sells
// nothing: the accommodation, turnover-group, Horesta and RevPAR sums and the sold
// rooms are those of the confirmed stay alone, recounted from what it booked; a
// sale posted on the waiting guest's folio counts.
TEST_F(MisQueriesDb, AWaitingListBookingIsWrittenUnderItsStatusAndLeftOutOfTheSoldSums)
{
    // Provides the products with their packets and sets the system date to 5 January, the first
    // day of the period used here.
    SeedProducts();
    const QDate first(2024, 1, 5), last(2024, 1, 7);
    // The results of the different reports for one state of the data, taken together so that the
    // state before and after the waiting-list booking can be compared figure by figure.
    struct TFigures {
        double Logi = 0, Rooms = 0, Food = 0, HorestaRooms = 0, HorestaTurnover = 0;
        QStringList RevPar, SoldRooms;
    };
    const auto figures = [&] {
        TFigures f;
        // By room type 5, the type of the room line that AddStays() gives a stay, with the amounts
        // including VAT.
        f.Logi = TMISTableFX::GetLogiTurnover(QStringLiteral("5"), first, last, 10).ToDouble();
        f.Rooms = TMISTableFX::GetTurnoverGroupTurnover(QStringLiteral("1"), 10, first, last, false).ToDouble();
        f.Food = TMISTableFX::GetTurnoverGroupTurnover(QStringLiteral("2"), 10, first, last, false).ToDouble();
        TMISTableFX horesta;
        // The sum selection is read right after opening, without a loop, as it is used for its one
        // total line.
        horesta.SelectForHorestaSum(QStringLiteral("1,2"), 10, first, last, false);
        horesta.Open();
        f.HorestaRooms = horesta.GetAsFloat(QStringLiteral("NoOfRooms"));
        f.HorestaTurnover = horesta.GetAsFloat(QStringLiteral("Turnover"));
        TMISTableFX revpar;
        // Here the hotel is given by its customer number 10, while the sold rooms further down
        // take hotel number 1 for the same hotel.
        revpar.SelectForRevParReport(QStringLiteral("1,2"), QStringLiteral("10"), first, last, false);
        revpar.Open();
        for (revpar.First(); !revpar.Eof(); revpar.Next())
            f.RevPar << revpar.GetAsString(QStringLiteral("DateStamp")) + QLatin1Char('=')
                            + QString::number(revpar.GetAsFloat(QStringLiteral("Turnover")), 'f', 2);
        TMISTableFX sold;
        sold.SelectSoldRoom(QStringLiteral("1"), first, last, false);
        sold.Open();
        for (sold.First(); !sold.Eof(); sold.Next())
            f.SoldRooms << sold.GetAsString(QStringLiteral("DateStamp")) + QLatin1Char('=')
                               + sold.GetAsString(QStringLiteral("RoomsSold"));
        return f;
    };

    // 400: three confirmed nights of 200.00 for two.
    AddStays({{400, rsConfirmed, "20240105", "20240108", 600, 2}});
    Generate();
    // Kept as the yardstick for the second round. It is itself checked against a recount first, so
    // that two equally wrong results cannot pass as equal.
    const TFigures confirmed = figures();
    // The recount of what 400 booked: per night the lodging part at 25 % and the
    // packet's food at 12 %.
    const auto exVat = [](double AGross, double ARate) { return AGross - VatOf(AGross, ARate); };
    // The arrival night leaves 140 - 28 = 112 for the lodging and the two others 160 - 32 = 128
    // each, which makes 368.
    const double rooms = exVat(200 - 60, 25) + 2 * exVat(200 - 40, 25);
    // The dinner gives 60 - 6.43 = 53.57. Breakfast and coffee give 26.79 and 8.93 for each of the
    // two other nights, so the food comes to 125.01.
    const double food = exVat(60, 12) + 2 * (exVat(30, 12) + exVat(10, 12));
    // The accommodation turnover counts the packages and the VAT in, hence the full three nights
    // of 200.
    EXPECT_DOUBLE_EQ(confirmed.Logi, 600.0);
    // Compared with a small tolerance, because the amounts are sums of several differences and
    // need not match to the last bit.
    EXPECT_NEAR(confirmed.Rooms, rooms, 0.00001);
    EXPECT_NEAR(confirmed.Food, food, 0.00001);
    EXPECT_DOUBLE_EQ(confirmed.HorestaRooms, 3.0);
    EXPECT_NEAR(confirmed.HorestaTurnover, rooms + food, 0.00001);
    // RevPAR per day: the night with its package, without VAT, the package once.
    const double stay = exVat(200 - 40, 25) + exVat(30, 12) + exVat(10, 12);
    // The 5th gives 112 + 53.57 = 165.57, the other two days 128 + 26.79 + 8.93 = 163.72 each.
    EXPECT_EQ(confirmed.RevPar.join(QLatin1Char(' ')), QStringLiteral("20240105=%1 20240106=%2 20240107=%2")
                                                           .arg(exVat(200 - 60, 25) + exVat(60, 12), 0, 'f', 2)
                                                           .arg(stay, 0, 'f', 2));
    EXPECT_EQ(confirmed.SoldRooms.join(QLatin1Char(' ')), QStringLiteral("20240105=1 20240106=1 20240107=1"));

    // 401: two nights of 250.00 on the waiting list, with a sale on its folio.
    AddStays({{401, rsWaitinglist, "20240105", "20240107", 500, 1}}, {401});
    // The same period is generated again, now with both stays. The rows of 400 have to come out as
    // before for the comparisons below to hold.
    Generate();
    // The lowest and the highest status are read together: if both are the waiting list, every row
    // of the booking carries it, the posted one included.
    QSqlQuery q = db.Exec("SELECT COUNT(*), MIN(ReservationStatus), MAX(ReservationStatus),"
                          " SUM(BookedPriceInclPackage), SUM(BookedNumberOfRooms), SUM(ActualPriceInclPackage)"
                          " FROM MISTableView WHERE ReferenceNumber = 401");
    ASSERT_TRUE(q.next());
    // Two nights, the arrival's dinner, the stay night's breakfast and coffee, and
    // the posted sale.
    EXPECT_EQ(q.value(0).toInt(), 2 + 1 + 2 + 1);
    EXPECT_EQ(q.value(1).toInt(), int(rsWaitinglist));
    EXPECT_EQ(q.value(2).toInt(), int(rsWaitinglist));
    // The booking is not written with zeros: its two nights of 250.00 and its rooms stand in the
    // table, and it is up to the sums to pass over them.
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 500.0);
    EXPECT_EQ(q.value(4).toInt(), 2);
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 40.0);

    const TFigures withWaiting = figures();
    // Neither the 500.00 on the waiting list nor the posted breakfast enters the accommodation
    // turnover.
    EXPECT_DOUBLE_EQ(withWaiting.Logi, confirmed.Logi);
    EXPECT_NEAR(withWaiting.Rooms, confirmed.Rooms, 0.00001);
    // The posted breakfast has no VAT line, so all of it is turnover.
    EXPECT_NEAR(withWaiting.Food, food + 40, 0.00001);
    // Rooms stay at three, although the waiting booking has a room on two of the same nights.
    EXPECT_DOUBLE_EQ(withWaiting.HorestaRooms, confirmed.HorestaRooms);
    EXPECT_NEAR(withWaiting.HorestaTurnover, rooms + food + 40, 0.00001);
    // The expected days are those of the first round with just the 5th changed, the day of the
    // posted sale.
    QStringList revpar = confirmed.RevPar;
    // The amount is taken from behind the equals sign and raised by the 40.00 posted, so 165.57
    // becomes 205.57.
    const double day5 = revpar.at(0).section(QLatin1Char('='), 1).toDouble() + 40;
    revpar[0] = QStringLiteral("20240105=%1").arg(day5, 0, 'f', 2);
    EXPECT_EQ(withWaiting.RevPar.join(QLatin1Char(' ')), revpar.join(QLatin1Char(' ')));
    EXPECT_EQ(withWaiting.SoldRooms.join(QLatin1Char(' ')), confirmed.SoldRooms.join(QLatin1Char(' ')));
}

} // namespace vendrix
