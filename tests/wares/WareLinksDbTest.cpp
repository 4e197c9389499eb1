// Ware links on the engine under test: the hall and weekday rules, the link-text
// functions, menus and kitchen notes, the recurrence calls, packets and
// consumption wares, the searches and the report lists.

#include "WareLinksFixture.h"
#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"
#include "wares/MenuWareXTabFX.h"
#include "wares/WareFX.h"
#include "wares/WareHallXtabFX.h"
#include "wares/WareWeekDayXTabFX.h"

#include <sqlite3.h>

namespace vendrix {

namespace {

class WareLinks : public TWareLinksTest {};

TEST_F(WareLinks, AWareWithoutHallLinksIsAllowedInEveryHallAndALinkedOneOnlyInItsHalls)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int free = Ware(1, 1, QStringLiteral("Free"));
    const int limited = Ware(1, 2, QStringLiteral("Hall 2 only"));
    // Only the limited ware gets a hall row. A ware with no rows at all is open to every hall; the
    // first row turns its list into a restriction.
    Exec(QStringLiteral("INSERT INTO WareHallXTab (FK_HallNumber, FK_WareNumber) VALUES (2, %1)").arg(limited));
    const struct {
        int Hall, Ware;
        bool Allowed;
    } cases[] = {{3, free, true}, {2, free, true}, {2, limited, true}, {3, limited, false}};
    for (const auto& c : cases)
        EXPECT_EQ(TWareHallXtabFX::Exists(c.Hall, c.Ware), c.Allowed) << c.Hall << " " << c.Ware;
    EXPECT_FALSE(TWareHallXtabFX::WareHasHalls(free));
    EXPECT_TRUE(TWareHallXtabFX::WareHasHalls(limited));

    TXStateGuard work(QStringLiteral("Test.DeleteByHallId"));
    // Deleting a hall's links can widen what is allowed: the limited ware loses its only row and
    // so falls under the rule for wares without halls.
    TWareHallXtabFX::DeleteByHallId(work.State(), 2);
    work.Commit();
    EXPECT_FALSE(TWareHallXtabFX::WareHasHalls(limited));
}

TEST_F(WareLinks, AWareWithoutWeekdayRowsIsAllowedEveryDayAndWithRowZeroOnlyOnDayOne)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int free = Ware(1, 1, QStringLiteral("Free"));
    const int monday = Ware(1, 2, QStringLiteral("Day 0"));
    // Rows count weekdays from 0, while WareAllowedOnDay takes 1 to 7, so row 0 answers for day 1
    // and for no other day.
    Exec(QStringLiteral("INSERT INTO wareweekdayxtab (FK_WareNumber, WeekDayNumber) VALUES (%1, 0)").arg(monday));
    for (int day = 1; day <= 7; ++day) {
        EXPECT_TRUE(TWareWeekDayXTabFX::WareAllowedOnDay(day, free)) << day;
        EXPECT_EQ(TWareWeekDayXTabFX::WareAllowedOnDay(day, monday), day == 1) << day;
    }
}

TEST_F(WareLinks, TheLinkTextFunctionsGiveNamesOrKeysInKeyOrder)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int ware = Ware(1, 1, QStringLiteral("Linked"));
    const int bare = Ware(1, 2, QStringLiteral("Bare"));
    // Red has the lower key but the higher Number and is inserted last, so the expected "Red,Blue"
    // can come only from key order.
    Exec(QStringLiteral("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Name, Number, HotelNumber) VALUES"
                        " (5, 'Blue', 1, 1), (3, 'Red', 2, 1)"));
    Exec(QStringLiteral("INSERT INTO WareHallXTab (FK_HallNumber, FK_WareNumber) VALUES (5, %1), (3, %1)").arg(ware));
    // The days are inserted as 6, 0, 5 and must come back as 056, sorted and without separators.
    Exec(QStringLiteral("INSERT INTO wareweekdayxtab (FK_WareNumber, WeekDayNumber) VALUES (%1, 6), (%1, 0), (%1, 5)")
             .arg(ware));
    Exec(QStringLiteral("INSERT INTO OnlineBookType (OnLineBookTypeNumber, Name, Number) VALUES (7, 'Web', 1)"));
    Exec(QStringLiteral("INSERT INTO OnlineBookTypeWareXTab (OnlineBookTypeNumber, WareNumber) VALUES (7, %1)")
             .arg(ware));
    Department(11, 1, QStringLiteral("A"));
    Department(12, 2, QStringLiteral("B"));
    // Department 12 is linked before 11, so the expected order is again that of the keys and not
    // of insertion.
    WareLink(ware, 12, 3);
    WareLink(ware, 11, 3);
    // After the ware, GetWareDepartmentString takes the link kind, keys (1) or names (0), comma
    // (1) or none (0), and a hotel, with -1 for all. So 3, 1, 0, -1 joins keys 11 and 12 to 1112,
    // and hotel 2 leaves 12.
    const struct {
        QString Call, Expected;
    } cases[] = {
        {QStringLiteral("GetWareHallString(%1, 0)"), QStringLiteral("Red,Blue")},
        {QStringLiteral("GetWareHallString(%1, 1)"), QStringLiteral("3,5")},
        {QStringLiteral("GetWareWeekDayString(%1)"), QStringLiteral("056")},
        {QStringLiteral("GetOnlineBookTypesForWare(%1)"), QStringLiteral("Web")},
        {QStringLiteral("GetOnlineBookTypeKeysForWare(%1)"), QStringLiteral("7")},
        {QStringLiteral("GetWareDepartmentString(%1, 3, 0, 1, -1)"), QStringLiteral("A,B")},
        {QStringLiteral("GetWareDepartmentString(%1, 3, 1, 0, -1)"), QStringLiteral("1112")},
        {QStringLiteral("GetWareDepartmentString(%1, 3, 1, 1, 2)"), QStringLiteral("12")},
        {QStringLiteral("GetWareDepartmentString(%1, 1, 0, 1, -1)"), QString()},
        {QStringLiteral("GetWareRoomString(%1, 1)"), QString()},
        {QStringLiteral("GetWareKeycardAddonString(%1)"), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(QStringLiteral("SELECT ") + c.Call.arg(ware)), c.Expected) << c.Call.toStdString();
        // The unlinked ware must give an empty text. The condition skips three of the four
        // department calls for it; the remaining eight calls are checked.
        if (!c.Call.contains(QLatin1String("1, -1")) && !c.Call.contains(QLatin1String(", 2)"))) {
            EXPECT_EQ(Text(QStringLiteral("SELECT ") + c.Call.arg(bare)), QString()) << c.Call.toStdString();
        }
    }
}

TEST_F(WareLinks, TheVatPercentIsTheStoredRateOfTheValueElseItsDefaultAndZeroOutsideOneToFive)
{
    // The rate is stored with a decimal comma and must still be read as 12.5. It belongs to value
    // 2 only, so value 1 shows the default of 25.
    Exec(QStringLiteral(
        "INSERT INTO HotelSetup (HotelSetUpNumber, SearchKey, KeyValue) VALUES (1, 'VATValue2', '12,5')"));
    const struct {
        int Value;
        double Percent;
    } cases[] = {{0, 0}, {1, 25}, {2, 12.5}, {6, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Text(QStringLiteral("SELECT GetVatPercent(%1)").arg(c.Value)).toDouble(), c.Percent)
            << c.Value;
}

TEST_F(WareLinks, AWareInNoMenuListsEveryActiveMenuOnceUnassignedWithZeros)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int menuA = Ware(1, 1, QStringLiteral("Menu A"));
    const int menuB = Ware(1, 2, QStringLiteral("Menu B"));
    const int deletedMenu = Ware(1, 3, QStringLiteral("Old menu"), QVariant(),
                                 QStringLiteral("2024-01-01 00:00:00.000"));
    const int soup = Ware(1, 4, QStringLiteral("Soup"));
    const int bread = Ware(1, 5, QStringLiteral("Bread"));
    // All three are menu wares, but the one with a deletion mark must not appear in any list
    // below.
    Exec(QStringLiteral("UPDATE Ware SET IsMenuWare = 1 WHERE WareNumber IN (%1, %2, %3)")
             .arg(menuA)
             .arg(menuB)
             .arg(deletedMenu));
    // Soup is in both menus with different addons, 2.5 in A and 3 in B, so the addon tells which
    // menu row was read.
    Exec(QStringLiteral("INSERT INTO MenuWareXtab (MenuNumber, WareNumber, Addon, Discount) VALUES"
                        " (%1, %2, 2.5, 1), (%3, %2, 3, 0)")
             .arg(menuA)
             .arg(soup)
             .arg(menuB));
    // Gives the menu numbers, their assignment flags and one addon for a ware. The addon is read
    // where Texts leaves the query: for soup the expected 3 is that of menu B, the last row.
    const auto assignment = [&](int AWare) {
        TWareFX q;
        q.Properties().SetWareNumber(AWare);
        q.SetupForSelectByMenuWare(true, true);
        // The ware is needed while the statement is set up and is then taken back, because the
        // rows wanted are the menus, whose WareNumber is not AWare.
        q.Properties().SetWareNumber(-1);
        q.TableDef()->GetItem(QStringLiteral("WareNumber")).FieldValue = QVariant();
        q.SetOrderBySQL(QStringLiteral("ORDER BY Ware.WareNumber"));
        q.Open();
        return QStringList{Texts(q, QStringLiteral("WareNumber")).join(QLatin1Char(',')),
                           Texts(q, QStringLiteral("AssignToMenu")).join(QLatin1Char(',')),
                           QString::number(q.GetAsCurrency(QStringLiteral("Addon")).ToDouble())};
    };
    const QString menus = QStringLiteral("%1,%2").arg(menuA).arg(menuB);
    // Bread is in no menu, yet both active menus are listed, once each, with flag 0 and addon 0
    // instead of being left out.
    EXPECT_EQ(assignment(bread), (QStringList{menus, QStringLiteral("0,0"), QStringLiteral("0")}));
    EXPECT_EQ(assignment(soup), (QStringList{menus, QStringLiteral("1,1"), QStringLiteral("3")}));

    TWareFX content;
    content.SetupForMenu(bread);
    content.Open();
    EXPECT_TRUE(content.IsEmpty()) << "a menu without content";
    TWareFX menu;
    menu.SetupForMenu(menuA);
    menu.Open();
    EXPECT_EQ(Column(menu, QStringLiteral("WareNumber")), QList<int>{soup});
    EXPECT_EQ(Column(TWareFX::SharedMenuWare(), QStringLiteral("WareNumber")), (QList<int>{menuA, menuB}));

    TMenuWareXTabFX rows;
    rows.Open();
    // Menu 0 matches any menu that holds the ware. With a menu given both keys must match, and the
    // data set then stands on the row found, as the properties show.
    EXPECT_TRUE(rows.FindMenuAndMenuItem(0, soup));
    EXPECT_EQ(rows.Properties().WareNumber(), soup);
    EXPECT_TRUE(rows.FindMenuAndMenuItem(menuB, soup));
    EXPECT_EQ(rows.Properties().MenuNumber(), menuB);
    EXPECT_FALSE(rows.FindMenuAndMenuItem(menuB, bread));
}

TEST_F(WareLinks, AKitchenNoteThatNoWareCarriesCountsZero)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    Exec(QStringLiteral("INSERT INTO KitchenNote (KitchenNoteNumber, SortNumber, Text, Type) VALUES"
                        " (1, 1, 'Allergy', 1), (2, 2, 'Unused', 1), (3, 3, 'Other type', 2)"));
    // Wares 1 and 3 carry note 1 and ware 2 carries note 3, so note 2 is left without a ware.
    for (int i = 1; i <= 3; ++i) {
        const int ware = Ware(1, i, QStringLiteral("W%1").arg(i));
        Exec(QStringLiteral("UPDATE Ware SET FkKitchenNote = %1 WHERE WareNumber = %2").arg(i == 2 ? 3 : 1).arg(ware));
    }
    TWareFX counts;
    counts.SelectCountGroupByKithenNote();
    counts.Open();
    EXPECT_EQ(counts.GetKitchenNoteIdCount(1), 2);
    // A note without wares must give 0 rather than an error or the count of another note.
    EXPECT_EQ(counts.GetKitchenNoteIdCount(2), 0);
    EXPECT_EQ(counts.GetKitchenNoteIdCount(3), 0) << "only notes of type 1";

    TXStateGuard work(QStringLiteral("Test.RemoveAllKitchenNotes"));
    TWareFX remove(work.State());
    // Preparing the statement and running it are separate steps. The change goes through the
    // guard's state and is committed before the count below.
    remove.RemoveAllKitchenNotes();
    remove.ExecSQL();
    work.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Ware WHERE FkKitchenNote IS NOT NULL")), 0);
}

// A rule value installed in place of the arrangements area's: 99.5 for ware 1,
// none for others.
void FakeRuleValue(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    // The value is text with a decimal comma, as the price code must be able to read it.
    // SQLITE_STATIC tells SQLite that the literal stays valid, so no copy is made.
    if (sqlite3_value_int(AArgv[0]) == 1)
        sqlite3_result_text(AContext, "99,5", -1, SQLITE_STATIC);
    else
        sqlite3_result_null(AContext);
}

TEST_F(WareLinks, ThePriceOfAPatternFallsBackOnTheWaresPrice)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    // This ware has to get key 1, the only key for which the fake function has a value, so it must
    // be the first one inserted.
    Ware(1, 1, QStringLiteral("Ruled"));
    const int plain = Ware(1, 2, QStringLiteral("Plain"));
    // A common price of 40 keeps the fallback apart from the rule value 99.5.
    Exec(QStringLiteral("UPDATE Ware SET Price = 40"));
    const QDateTime when(QDate(2025, 5, 1), QTime(12, 0));
    // Without the rule function every ware has its own price; an unknown ware 0.
    EXPECT_EQ(TWareFX::GetPriceFromPattern(1, when), TCurrency::FromInt(40));
    EXPECT_EQ(TWareFX::GetPriceFromPattern(999, when), TCurrency());

    // The same rule is given twice, as a callback for SQLite and as a CREATE statement for
    // PostgreSQL. Keep both alike: 99,5 for ware 1, null for the others.
    const TSqlFunction fake{QStringLiteral("RecurringPatternGetWareRuleValue"), 3, &FakeRuleValue,
                            QStringLiteral("CREATE OR REPLACE FUNCTION RecurringPatternGetWareRuleValue(AWare INTEGER,"
                                           " AWhen TIMESTAMP, AKind INTEGER) RETURNS VARCHAR LANGUAGE sql AS $body$"
                                           " SELECT CASE WHEN $1 = 1 THEN '99,5' END $body$")};
    TSqlFunctionRegistry::Register(fake);
    // In PostgreSQL the function lives in the database and must be created there; for SQLite,
    // registering it for new connections is enough.
    if (TTestDatabase::UsePostgres())
        Exec(fake.PostgreSQLCreate);
    RestartNexusForTests(); // new connections get the function
    // After the restart the pool is fetched and initialised again before the next price query
    // needs a connection.
    pool = GetStateCollection();
    pool->Init(ptNormal, db.ConnectionString());
    EXPECT_EQ(TWareFX::GetPriceFromPattern(1, when), TCurrency::FromString(QStringLiteral("99.5")).value());
    // The function now exists but gives null for this ware, which leads to the ware's own price
    // just as a missing function does.
    EXPECT_EQ(TWareFX::GetPriceFromPattern(plain, when), TCurrency::FromInt(40));
}

TEST_F(WareLinks, AvailabilityAsksTheRecurrenceProceduresOnlyForARealWare)
{
    const QDateTime from(QDate(2025, 5, 1), QTime(8, 0));
    const QDateTime to(QDate(2025, 5, 1), QTime(10, 0));
    // Starts at a value that is no valid count, so the 3 checked below must have been written by
    // the call.
    int available = -1;
    EXPECT_FALSE(TWareFX::GetWareAvailability(nullptr, 0, from, to, 0, available)) << "no call for ware 0";
    try {
        // The procedure is not registered yet, so a real ware must raise an error naming it. Ware
        // 0 above passes only because it is turned away before the procedure is looked up.
        TWareFX::GetWareAvailability(nullptr, 5, from, to, 0, available);
        FAIL() << "no error without the procedure";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("RecurringPatternGetWare is not installed")))
            << e.Message().toStdString();
    }

    int calls = 0;
    // Stands in for the recurrence procedure. It counts its calls and gives one row with 3 pieces
    // available, or no rows at all for ware 6.
    TStoredProcRegistry::Register(
        QStringLiteral("RecurringPatternGetWare"),
        {{QStringLiteral("AStartDate"), ftDateTime, ptInput, QVariant()},
         {QStringLiteral("AEndDate"), ftDateTime, ptInput, QVariant()},
         {QStringLiteral("AWareNumberCSV"), ftString, ptInput, QVariant()},
         {QStringLiteral("AArrangementLineNumber"), ftInteger, ptInput, QVariant()},
         {QStringLiteral("AUseCache"), ftBoolean, ptInput, QVariant()}},
        [&](TDbState&, TProcParams& AParams) {
            ++calls;
            // The ware arrives as comma-list text, so it is compared with the text 6 and not with
            // a number.
            if (AParams.ParamByName(QStringLiteral("AWareNumberCSV")).AsString() == QLatin1String("6"))
                return 0; // no row
            AParams.ResultRows = std::make_shared<TRowSet>(QList<TFieldDef>{{QStringLiteral("Available"), ftInteger}});
            AParams.ResultRows->Append();
            AParams.ResultRows->SetFieldValue(0, 3);
            AParams.ResultRows->Post();
            return 0;
        });
    // A negative ware is turned away like ware 0, and the counter proves that the procedure was
    // not reached.
    EXPECT_FALSE(TWareFX::GetWareAvailability(nullptr, -3, from, to, 0, available));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(TWareFX::GetWareAvailability(nullptr, 5, from, to, 0, available));
    EXPECT_EQ(available, 3) << "the pieces still free";
    EXPECT_FALSE(TWareFX::GetWareAvailability(nullptr, 6, from, to, 0, available)) << "an empty answer";
    // One call each for wares 5 and 6; an empty answer still costs a call.
    EXPECT_EQ(calls, 2);
}

TEST_F(WareLinks, OnePowerWareServesEveryRoomTypeAndWithTwoOnlyTheLinkedOne)
{
    Group(1, wgtware, 1, QStringLiteral("Meters"));
    const int first = Ware(1, 1, QStringLiteral("Power A"), QVariant(), QVariant(), 0, wtPower);
    Ware(1, 2, QStringLiteral("Water"), QVariant(), QVariant(), 0, wtWater);
    // Gives the consumption wares of kind wtPower for a room type. The water ware above must never
    // be among them.
    const auto selected = [](int ARoomType) {
        TWareFX q;
        q.SelectConsumptionWare(ARoomType, wtPower);
        q.Open();
        return Column(q, QStringLiteral("WareNumber"));
    };
    // While there is just one ware of the kind, it serves room type 4 although no link row exists.
    EXPECT_EQ(selected(4), QList<int>{first}) << "no room-type link needed";
    EXPECT_EQ(TWareFX::GetNumberOfConsumptionWare(-1, wtPower), 1);

    const int second = Ware(1, 3, QStringLiteral("Power B"), QVariant(), QVariant(), 0, wtPower);
    // A second power ware ends that rule: from here on the links decide, and the first ware,
    // having none, is found neither for room type 4 nor for 5.
    Exec(QStringLiteral("INSERT INTO WareRoomTypeXTab (FK_RoomTypeNumber, FK_WareNumber) VALUES (4, %1)").arg(second));
    EXPECT_EQ(selected(4), QList<int>{second});
    EXPECT_TRUE(selected(5).isEmpty());
    EXPECT_EQ(TWareFX::GetNumberOfConsumptionWare(4, wtPower), 1);
    // Room type 0 counts without looking at links and so finds both wares, where room type 4 finds
    // only the linked one.
    EXPECT_EQ(TWareFX::GetNumberOfConsumptionWare(0, wtPower), 2);
}

TEST_F(WareLinks, APacketMarkedDeletedDoesNotCountAsUsingTheWare)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int ware = Ware(1, 1, QStringLiteral("Coffee"));
    Exec(QStringLiteral("INSERT INTO Packet (PacketNumber, Text, MarkAsdeleted) VALUES (1, 'Day', NULL),"
                        " (2, 'Old', '2024-01-01 00:00:00'), (3, 'Evening', NULL)"));
    // The ware is twice in packet 3 and once in the deleted packet 2. The expected "Day,Evening"
    // therefore needs each packet named once and the deleted one left out.
    Exec(QStringLiteral("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, SortNumber) VALUES"
                        " (1, 1, %1, 1), (2, 2, %1, 1), (3, 3, %1, 1), (4, 3, %1, 2)")
             .arg(ware));
    QString packets;
    EXPECT_TRUE(TWareFX::WareUsedInPacket(ware, packets));
    EXPECT_EQ(packets, QStringLiteral("Day,Evening"));
    // The text still holds the packets of the call before, so it must be cleared when nothing is
    // found.
    EXPECT_FALSE(TWareFX::WareUsedInPacket(ware + 1, packets));
    EXPECT_EQ(packets, QString());
}

TEST_F(WareLinks, APluSearchTakesTheTextLiterallyAndFindsWaresWhosePluBeginsWithIt)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int quoted = PluWare(QStringLiteral("1'2"), QStringLiteral("Quoted"));
    const int quotedLonger = PluWare(QStringLiteral("1'23"), QStringLiteral("Quoted longer"));
    // Matches 1_2 if the underscore is taken as a wildcard, as 55 below matches 5% if the percent
    // sign is.
    PluWare(QStringLiteral("1x2"), QStringLiteral("Wildcard bait"));
    PluWare(QStringLiteral("12"), QStringLiteral("Plain"));
    const int percent = PluWare(QStringLiteral("5%"), QStringLiteral("Percent"));
    PluWare(QStringLiteral("55"), QStringLiteral("Percent bait"));
    // This ware and the next share the searched PLU but are a payment and a transfer, which the
    // search leaves out.
    PluWare(QStringLiteral("1'2"), QStringLiteral("Payment"), 1);
    PluWare(QStringLiteral("1'2"), QStringLiteral("Transfer"), 0, wtTransfer);
    const int lower = PluWare(QStringLiteral("ab1"), QStringLiteral("Letters"));
    // The text has to match the start of the PLU, so 1'2 also finds 1'23. Case does not matter: AB
    // finds ab1.
    const struct {
        QString Text;
        QList<int> Wares;
    } cases[] = {
        {QStringLiteral("1'2"), {quoted, quotedLonger}},
        {QStringLiteral("5%"), {percent}},
        {QStringLiteral("1_2"), {}},
        {QStringLiteral("AB"), {lower}},
        {QStringLiteral("9"), {}},
    };
    for (const auto& c : cases) {
        TWareFX q;
        q.OpenWaresByPLUSearchStr(c.Text);
        q.Open();
        QList<int> found = Column(q, QStringLiteral("WareNumber"));
        // The order of the hits is not part of this test, so they are sorted before comparing.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.Wares) << c.Text.toStdString();
        if (c.Text.contains(QLatin1Char('\''))) {
            EXPECT_FALSE(q.SQLText().contains(c.Text)) << "the text is bound, not written";
        }
    }
    TWareFX all;
    all.OpenWaresByPLUSearchStr(QString());
    all.Open();
    // An empty search text does not restrict: of the nine wares only the payment and the transfer
    // are missing.
    EXPECT_EQ(all.RecordCount(), 7);
}

TEST_F(WareLinks, TheQuickWareWindowStepsToTheNextPluAnywhereAndTreatsPercentAsNoName)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    Department(1, 1, QStringLiteral("A"));
    const int p10 = PluWare(QStringLiteral("10"), QStringLiteral("Bread"));
    const int p20 = PluWare(QStringLiteral("20"), QStringLiteral("Butter"));
    const int p30 = PluWare(QStringLiteral("30"), QStringLiteral("Beer"));
    // Only 10 and 30 are linked to department 1. Ware 20 stays without a link to show where the
    // department matters and where it does not.
    WareLink(p10, 1, 1);
    WareLink(p30, 1, 1);
    const auto list = [](const QString& APlu, const QString& AName) {
        TWareFX q;
        q.SelectForWareXPUnit(1, APlu, AName);
        q.Open();
        return Column(q, QStringLiteral("WareNumber"));
    };
    // With a PLU given, the answer is the single ware with the next higher one, never the ware
    // itself: 10 and 15 both lead to 20, and after 30 nothing follows.
    EXPECT_EQ(list(QStringLiteral("10"), QString()), QList<int>{p20}) << "not sold at the department, still next";
    EXPECT_EQ(list(QStringLiteral("15"), QString()), QList<int>{p20});
    EXPECT_TRUE(list(QStringLiteral("30"), QString()).isEmpty());
    // Without a PLU the list holds the department's wares. A lone percent sign counts as an empty
    // name and gives the same list.
    EXPECT_EQ(list(QString(), QStringLiteral("%")), (QList<int>{p10, p30}));
    EXPECT_EQ(list(QString(), QString()), (QList<int>{p10, p30}));
    EXPECT_EQ(list(QString(), QStringLiteral("be")), QList<int>{p30});
}

TEST_F(WareLinks, TheBanquetSearchIgnoresTheGroupListWhenSearchingByName)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    Group(2, wgtware, 2, QStringLiteral("Drinks"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"));
    const int sake = Ware(2, 1, QStringLiteral("Sake"));
    Ware(2, 2, QStringLiteral("Tea"));
    const auto list = [](const QString& AGroups, const QString& ASearch) {
        TWareFX q;
        q.SetupForBanketForm(AGroups, wtWare, ASearch);
        q.Open();
        return Column(q, QStringLiteral("WareNumber"));
    };
    // Sake is in group 2 and is found although only group 1 is asked for. It also comes before
    // soup despite its higher key, so the list is in name order.
    EXPECT_EQ(list(QStringLiteral("1"), QStringLiteral("s")), (QList<int>{sake, soup}));
    // Without a search text the group list applies again, and only soup is left.
    EXPECT_EQ(list(QStringLiteral("1"), QString()), QList<int>{soup});
}

TEST_F(WareLinks, TheSetupGridHasStockUnitColumnsOnlyWhereTheTableExists)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int ware = Ware(1, 1, QStringLiteral("Linked"));
    Exec(QStringLiteral("INSERT INTO wareweekdayxtab (FK_WareNumber, WeekDayNumber) VALUES (%1, 1)").arg(ware));
    // Tells whether the stock unit column is there, and gives the weekday text of the first row to
    // show that the query works in both cases.
    const auto grid = [] {
        TWareFX q;
        q.SetupForAdvancedFields(1, true, false);
        q.Open();
        return std::pair{q.FieldIndex(QStringLiteral("StockUnitId")) >= 0,
                         q.GetAsString(QStringLiteral("SaveWeekDays"))};
    };
    EXPECT_EQ(grid(), std::pair(false, QStringLiteral("1")));
    // The same setup must gain the column once the table exists, so the answer may not be
    // remembered from the call before.
    db.CreateTable(*OrvantaDef().GetTableByName(QStringLiteral("StockUnit")));
    EXPECT_EQ(grid(), std::pair(true, QStringLiteral("1")));
}

TEST_F(WareLinks, TheWareReportRestrictsByHotelsAndSoldDepartmentsAndListsPaymentWares)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    // Departments 1, 2 and 3 lie in hotels 1, 2 and 3, one each, so every result shows which hotel
    // or department let a ware through.
    Department(1, 1, QStringLiteral("A"));
    Department(2, 2, QStringLiteral("B"));
    Department(3, 3, QStringLiteral("C"));
    const int inOne = Ware(1, 1, QStringLiteral("In 1"));
    const int inTwo = Ware(1, 2, QStringLiteral("In 2"));
    const int inThree = Ware(1, 3, QStringLiteral("In 3"));
    // A ware with payment type 3, linked to department 1 like a normal one, so it also appears in
    // the lists that are not limited to payment wares.
    const int card = Ware(1, 4, QStringLiteral("Card"), QVariant(), QVariant(), 3);
    WareLink(inOne, 1, 1);
    WareLink(inTwo, 2, 1);
    WareLink(inThree, 3, 1);
    WareLink(card, 1, 1);
    const auto report = [](const QString& ADepartments, bool AAll, bool APayment, const QString& AHotels) {
        TWareFX q;
        q.SelectForWareReport(ADepartments, QString(), AAll, APayment, false,
                              QStringLiteral("ORDER BY Ware.WareNumber"), AHotels);
        q.Open();
        return Column(q, QStringLiteral("WareNumber"));
    };
    // The hotels work through the departments a ware is linked to: hotels 1 and 2 leave out the
    // ware sold in department 3.
    EXPECT_EQ(report(QString(), true, false, QStringLiteral("1,2")), (QList<int>{inOne, inTwo, card}));
    // A department list of -1 does not restrict, just like an empty one in the call above.
    EXPECT_EQ(report(QStringLiteral("-1"), true, false, QString()), (QList<int>{inOne, inTwo, inThree, card}));
    EXPECT_EQ(report(QStringLiteral("2,3"), true, false, QString()), (QList<int>{inTwo, inThree}));
    // With AAll false and APayment true only payment wares remain; the payment type itself, 3
    // here, is not asked.
    EXPECT_EQ(report(QString(), false, true, QString()), QList<int>{card}) << "payment wares of any payment type";

    TWareFX q;
    q.SelectForWareReport(QString(), QString(), true, false, false, QStringLiteral("ORDER BY Ware.WareNumber"),
                          QStringLiteral("1,2"));
    q.Open();
    // The first row is the ware of department 1, so its department column must read A even though
    // two hotels are reported together.
    EXPECT_EQ(q.GetAsString(QStringLiteral("Department")), QStringLiteral("A")) << "columns of every hotel";
    TWareFX single;
    single.SelectForWareReport(QString(), QString(), true, false, false, QStringLiteral("ORDER BY Ware.WareNumber"),
                               QStringLiteral("2"));
    single.Open();
    EXPECT_EQ(Column(single, QStringLiteral("WareNumber")), QList<int>{inTwo});
}

TEST_F(WareLinks, TheMisListLeavesOutPaymentGroupsAndRightAlignsTheGroupNumber)
{
    Group(1, wgtware, 7, QStringLiteral("Food"));
    Group(2, wgtpayment, 8, QStringLiteral("Payments"));
    // Four digits fill the number column. Group 7 is padded with three blanks to the same width,
    // so the names line up.
    Group(3, wgtware, 1234, QStringLiteral("Big"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"));
    Ware(2, 1, QStringLiteral("Cash"), QVariant(), QVariant(), 1);
    Ware(3, 1, QStringLiteral("Wide"));
    TWareFX q;
    q.SelectWaresForMIS(QString());
    q.Open();
    EXPECT_EQ(Texts(q, QStringLiteral("WareName")),
              (QStringList{QStringLiteral("   7 Soup"), QStringLiteral("1234 Wide")}));
    EXPECT_EQ(TWareFX::GetWareNameForMIS(soup), QStringLiteral("   7 Soup"));
    // An unknown ware gives an empty name and no error.
    EXPECT_EQ(TWareFX::GetWareNameForMIS(999), QString());

    TWareFX trans;
    // Group 2 holds the payment ware that the list above leaves out; here it counts, which makes
    // two wares.
    trans.SelectForTransReport(QStringLiteral("1,2"), false, false, false, false);
    trans.Open();
    EXPECT_EQ(trans.RecordCount(), 2) << "neither settlement nor turnover: every ware of the groups";
}

TEST_F(WareLinks, TheDetailReportKeepsDeletedWaresOfLiveGroupsAndTheArrangementListOnlyActiveSaleWaresOfTheKinds)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    // The deleted group separates the two lists: the detail report drops its wares, while the
    // arrangement list keeps them.
    Group(2, wgtware, 2, QStringLiteral("Old"), QStringLiteral("2024-01-01 00:00:00.000"));
    Department(1, 1, QStringLiteral("A"));
    Department(2, 1, QStringLiteral("B"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"));
    // Both deleted and of type 3, so asking the arrangement list for type 3 alone must find
    // nothing.
    const int stew = Ware(1, 2, QStringLiteral("Stew"), QVariant(), QStringLiteral("2024-01-01 00:00:00.000"), 0, 3);
    const int card = Ware(1, 3, QStringLiteral("Card"), QVariant(), QVariant(), 3);
    const int relic = Ware(2, 1, QStringLiteral("Relic"));
    // Link kind 1 means sold at the department and kind 2 served there. Soup is sold at A but
    // served at B.
    WareLink(soup, 1, 1);
    WareLink(soup, 2, 2);
    WareLink(stew, 1, 1);
    WareLink(relic, 2, 2);
    const auto detail = [](const QString& AServing, const QString& ASold) {
        TWareFX q;
        q.SelectForWareDetailReport(AServing, ASold, QString(), true, false, false,
                                    QStringLiteral("ORDER BY Ware.WareNumber"), QString());
        q.Open();
        return Column(q, QStringLiteral("WareNumber"));
    };
    EXPECT_EQ(detail(QString(), QString()), (QList<int>{soup, stew, card})) << "a deleted ware of a live group stays";
    // Relic is served at B as well, but its group is deleted, so only soup is left.
    EXPECT_EQ(detail(QStringLiteral("2"), QString()), QList<int>{soup}) << "served at B";
    EXPECT_EQ(detail(QStringLiteral("2"), QStringLiteral("1")), QList<int>{soup}) << "served at B and sold at A";
    EXPECT_EQ(detail(QString(), QStringLiteral("1")), (QList<int>{soup, stew}));
    {
        TWareFX q;
        q.SelectForWareDetailReport(QString(), QStringLiteral("1"), QString(), true, false, false,
                                    QStringLiteral("ORDER BY Ware.WareNumber"), QString());
        q.Open();
        // The filter is on where the ware is sold, yet the column must still show where it is
        // served, which is another department.
        EXPECT_EQ(q.GetAsString(QStringLiteral("DepartmentService")), QStringLiteral("B"));
        EXPECT_EQ(q.GetAsString(QStringLiteral("WareGroupText")), QStringLiteral("Food"));
    }

    // An empty text does not restrict. For kind 0 in group 1 soup remains: stew is deleted and of
    // another kind, and the card is a payment ware.
    const struct {
        const char* Kinds;
        const char* Groups;
        QList<int> Expected;
    } cases[] = {
        {"", "", {soup, relic}}, // no payment ware, no deleted ware; the group's own mark is not asked
        {"3", "", {}},
        {"0", "1", {soup}},
        {"0,3", "2", {relic}},
    };
    for (const auto& c : cases) {
        TWareFX q;
        q.SelectForArrangementReportsListBox(QLatin1String(c.Kinds), QLatin1String(c.Groups));
        q.Open();
        EXPECT_EQ(Column(q, QStringLiteral("WareNumber")), c.Expected) << c.Kinds << " / " << c.Groups;
    }
}

} // namespace

} // namespace vendrix
