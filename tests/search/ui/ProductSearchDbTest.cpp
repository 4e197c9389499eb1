// The product search: the cleared product kind by the day-product setting, the
// criteria an open result keeps, the chosen rows' name and number lists, and the
// price recalculation of the stays still to arrive with its right, its question,
// its unit of work and its log.

#include "data/PoolFixture.h"
#include "support/GoldenFile.h"
#include "support/ScriptedPrompter.h"

#include "controls/ui/SlideToggle.h"
#include "core/Passwords.h"
#include "reservations/RatePricing.h"
#include "schema/DatabaseSchema.h"
#include "search/RecalcProducts.h"
#include "search/ui/SearchCriteriaProductForm.h"
#include "search/ui/SearchResultProduct.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"
#include "uisettings/IniText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace vendrix {

namespace {

// Every night at 80; with FailOnLine set the pricing of that many lines succeeds,
// the next one raises.
class TEightyANight : public TNoRatePricing {
public:
    // The first price is one night, the total is that times nights and rooms: two nights in one
    // room give 80 * 2 * 1 = 160. The flag parameter is left as the caller set it.
    bool CalculatePrices(TDbState*, const TProductCalcPriceRecord& AR, TCurrency& ATotal, TCurrency& AFirst,
                         bool&) override
    {
        // A negative FailAfter switches the failure off, and Priced is then not counted, since the
        // second half of the condition is skipped. With FailAfter 1 the first call compares 0 and
        // passes, the second compares 1 and raises.
        if (FailAfter >= 0 && Priced++ >= FailAfter)
            throw std::runtime_error("no price grid for the product");
        AFirst = TCurrency::FromDouble(80);
        ATotal = AFirst * AR.NumberOfDays * AR.NumberOfRooms;
        return true;
    }
    int FailAfter = -1;
    int Priced = 0;
};

// Counts from the hotel's system date, so arrivals and price dates stay ahead of or behind it
// whatever day the tests run. A negative number gives a past date.
QString Day(int AFromToday)
{
    return THotelSetupTX::SystemDateGet().addDays(AFromToday).toString(QStringLiteral("yyyyMMdd"));
}

class ProductSearch : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (300, 'CLERK', 'A',"
                               " 'B', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (300, %1)")
                    .arg(department));
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "CLERK", "Secret-1", department, 1), erNone);
        // Three products still sold and one sold out.
        for (const auto& [number, name, last] : {std::tuple{11, "Alpha", 30}, std::tuple{12, "Alpine", 30},
                                                 std::tuple{13, "Altitude", 30}, std::tuple{14, "Alder", -30}}) {
            // The four names share the beginning "Al", so one search text fits them all and a
            // missing row has another cause than its name. DayProduct 0 makes them overnight
            // products.
            db.Exec(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, Description, DayProduct,"
                                   " FixedPrice, MarkAsDeleted, PriceOverWrite) VALUES (%1, '%2', 'Room', 0, 0, 0,"
                                   " 0)")
                        .arg(number)
                        .arg(QLatin1String(name)));
            // The date of this single price row is what tells the products apart: 30 days ahead
            // for 11 to 13, 30 days back for 14, which the search then leaves out.
            db.Exec(QStringLiteral("INSERT INTO ProductPrice (ProductNumber, RoomTypeNumber, DateStamp, AdultPrice1)"
                                   " VALUES (%1, 0, '%2', 80)")
                        .arg(number)
                        .arg(Day(last)));
        }
        // The dialogs now get their answers from the prompter, which also collects their messages.
        // It is a member of the fixture, so TearDown has to take it out again before the fixture
        // is destroyed.
        TDialog::SetPrompter(&prompter);
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // The clerk's bulk price right set to ALevel.
    void BulkPriceRight(TAccessLevel ALevel)
    {
        // Adds a row and does not change an existing one. A test that wants a second level deletes
        // the clerk's row first.
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (300, %1, %2, %3)")
                    .arg(int(ppReception))
                    .arg(TRecalcProducts::kMassPriceChangeFunction)
                    .arg(int(ALevel)));
        // The rights are held in a shared object; without this call a level read earlier could
        // still be in use.
        TPersonelAccessFX::Shared().Invalidate();
    }

    // A stay arriving in AArrival days for ANights nights under product 11 at
    // 100 a night, its line ALine of reservation AReference.
    void AddStay(int AReference, int ALine, int AArrival, int ANights, int AStatus = rsConfirmed)
    {
        // A stay needs four rows: the reservation, its guest 0, the room line with the prices, and
        // the link between guest and line. Reference and line numbers are used as given, so a test
        // has to pick new ones for each stay.
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER,"
                               " FkCustomerHotel, CancellationNumber) VALUES (%1, 0, 1, 101, 0)")
                    .arg(AReference));
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                               " DepartureDate, Adults, Children1, Children2) VALUES (%1, 0, %2, '%3', '%4', 1, 0,"
                               " 0)")
                    .arg(AReference)
                    .arg(AStatus)
                    .arg(Day(AArrival), Day(AArrival + ANights)));
        // Starts at 100 a night with the total to match, so two nights read "100/200" in
        // LinePrices. The line is not marked as overwritten by hand.
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate,"
                               " BookedTypeNumber, NumberOfRooms, Adults, Children1, Children2, ProductNumber,"
                               " Price, TotalPrice, PriceOverwritten) VALUES (%1, '%2', '%3', 1, 1, 1, 0, 0, 11,"
                               " 100, %4, 0)")
                    .arg(ALine)
                    .arg(Day(AArrival), Day(AArrival + ANights))
                    .arg(100 * ANights));
        // The room line is inserted without a reservation number; this row is what ties it to the
        // reservation.
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                               " VALUES (%1, 0, %2)")
                    .arg(AReference)
                    .arg(ALine));
    }
    // Gives price and total as "100/200", without trailing zeros because the values pass through
    // double. A line that does not exist gives an empty text, which matches no expected pair.
    QString LinePrices(int ALine)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT Price, TotalPrice FROM ReservationRoomline WHERE LINENUMBER = %1").arg(ALine));
        return q.next() ? QStringLiteral("%1/%2").arg(q.value(0).toDouble()).arg(q.value(1).toDouble()) : QString();
    }
    QString LogFile() const { return QDir(folder.path()).filePath(QStringLiteral("RecalcProducts.LOG")); }
    // A missing file gives an empty ini, so reads return their defaults. That is why the tests ask
    // for Entries with -1, which differs from a logged 0.
    TIniText Log() const
    {
        QFile file(LogFile());
        return file.open(QIODevice::ReadOnly) ? TIniText(QString::fromUtf8(file.readAll())) : TIniText();
    }

    // Fixed, because the log's section names contain the stamp and one test compares the whole
    // file with a stored copy.
    const QDateTime stamp{QDate(2026, 3, 4), QTime(5, 6, 7)};
    TScriptedPrompter prompter;
    QTemporaryDir folder;
};

} // namespace

TEST_F(ProductSearch, TheClearedKindFollowsTheDayProductSettingAndSelectAllLeavesDayProductsOff)
{
    const struct {
        const char* RoomDisabling;
        bool Day;
    } cases[] = {{"0", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.RoomDisabling);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRoomDisabling, QLatin1String(c.RoomDisabling), 0));
        // The setting was just changed, so the cached value has to go before the form is built and
        // chooses its product kind from it.
        THotelSetupTX::CacheClear(true);
        TfrmSearchCriteriaProduct form(nullptr);
        EXPECT_EQ(form.cbDayProduct()->Checked(), c.Day);
        EXPECT_EQ(form.cbOvernightProduct()->Checked(), !c.Day);
        EXPECT_TRUE(form.cbProductName()->Checked());
        EXPECT_EQ(form.ProductIncludes(), (TSearchCriteriaProductIncludes{scpiOrvanta, scpiOnline}));
        // Switching the chosen kind off chooses the other.
        form.show();
        // The click lands 10 pixels from the right edge at half height. The form is shown
        // beforehand so that the toggle has its real size when the point is worked out.
        TSlideToggle* chosen = c.Day ? form.cbDayProduct() : form.cbOvernightProduct();
        QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(chosen->width() - 10, chosen->height() / 2));
        EXPECT_EQ(form.cbDayProduct()->Checked(), !c.Day);
        EXPECT_EQ(form.cbOvernightProduct()->Checked(), c.Day);
        // Only the overnight case goes on: its second click switches overnight products back on,
        // and Select All then has to leave day products off.
        if (!c.Day) {
            QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(chosen->width() - 10, chosen->height() / 2));
            EXPECT_TRUE(form.cbOvernightProduct()->Checked());
            form.findChild<QPushButton*>(QStringLiteral("sbSelectAllSimple"))->click();
            EXPECT_FALSE(form.cbDayProduct()->Checked()) << "Select All switched day products on";
            EXPECT_TRUE(form.cbOvernightProduct()->Checked());
        }
    }
}

TEST_F(ProductSearch, AnOpenResultKeepsItsCriteriaAndThreeChosenRowsGoOutAsLists)
{
    // Overnight products.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsRoomDisabling, QStringLiteral("0"), 0));
    THotelSetupTX::CacheClear(true);
    TfrmSearchCriteriaProduct form(nullptr);
    form.show();
    QString names;
    QString numbers;
    // Takes the place of opening the objects one by one: the chosen rows arrive as two comma lists
    // in the same order.
    form.OpenMultiSelEvent = [&](const QString& ANames, const QString& ANumbers) {
        names = ANames;
        numbers = ANumbers;
    };
    form.edSearchValue()->setText(QStringLiteral("Al"));
    form.actSearchExecute();
    TformSearchResultProduct* result = form.ResultForm();
    ASSERT_TRUE(result) << prompter.Messages.join(u'|').toStdString() << " "
                        << form.ProductXX()->MX()->Criteria()->ProductName.toStdString();
    QTableView* grid = result->cxGridResult();
    ASSERT_EQ(grid->model()->rowCount(), 3) << "the sold-out product is left out";

    // Another text while the result is open: the refresh searches as before.
    form.edSearchValue()->setText(QStringLiteral("Zebra"));
    TCriteriaProduct* criteria = form.ProductXX()->MX()->Criteria();
    // The form is asked to fill the criteria while its result is open, and the new text must not
    // get in. No product is called Zebra, so the three rows after the refresh also show that the
    // old text was used.
    form.FillCriteria(criteria);
    EXPECT_EQ(criteria->ProductName, QStringLiteral("Al"));
    EXPECT_TRUE(result->RefreshData(true));
    EXPECT_EQ(grid->model()->rowCount(), 3);

    // "Show deleted" changes only the criteria: the next refresh shows the sold-out one.
    result->cxShowDeleted()->setChecked(true);
    EXPECT_TRUE(criteria->ProductIncludes.Contains(scpiExpired));
    EXPECT_EQ(grid->model()->rowCount(), 3);

    // No refresh has run since "Show deleted" was ticked, so the selection is still products 11 to
    // 13, without 14.
    grid->selectAll();
    result->OpenFocusedObject();
    EXPECT_EQ(names, QStringLiteral("Alpha,Alpine,Altitude"));
    EXPECT_EQ(numbers, QStringLiteral("11,12,13"));
    // Two commas for three rows: no separator is left at the end of either list.
    EXPECT_EQ(names.count(u','), 2);
    EXPECT_EQ(numbers.count(u','), 2);
}

TEST_F(ProductSearch, TheGridShowsTheBoardTypeAndSubTypeNamesOfEachRow)
{
    db.Exec("INSERT INTO PensionTypes (PensionTypeNumber, Text, SortNumber) VALUES (71, 'Half board', 1), (72,"
            " 'Full board', 2)");
    db.Exec("INSERT INTO ProductTypes (ProductTypeNumber, Text) VALUES (71, 'Leisure'), (72, 'Business')");
    db.Exec("INSERT INTO ProductSubTypes (ProductSubTypeNumber, Text) VALUES (71, 'Weekend'), (72, 'Midweek')");
    // The codes are crossed on purpose. All three tables use 71 and 72, so a name looked up in the
    // wrong table or by the wrong code gives another text than Full board/Leisure/Midweek.
    db.Exec("UPDATE Products SET PensionTypeNumber = 72, ProductTypeNumber = 71, ProductSubtypeNumber = 72 WHERE"
            " ProductNumber = 11");
    // Product 13 gets no sub type and product 12 no code at all, so they end as "Half
    // board/Business/" and "//".
    db.Exec("UPDATE Products SET PensionTypeNumber = 71, ProductTypeNumber = 72 WHERE ProductNumber = 13");
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsRoomDisabling, QStringLiteral("0"), 0));
    THotelSetupTX::CacheClear(true);
    TfrmSearchCriteriaProduct form(nullptr);
    form.show();
    form.edSearchValue()->setText(QStringLiteral("Al"));
    form.actSearchExecute();
    TformSearchResultProduct* result = form.ResultForm();
    ASSERT_TRUE(result) << prompter.Messages.join(u'|').toStdString();
    // Switched on by name, so the test does not depend on which columns the grid shows at first.
    for (const char* field : {"PensionType", "ProductType", "ProductSubType"})
        result->ShowColumn(QLatin1String(field), true);
    QTableView* grid = result->cxGridResult();
    ASSERT_EQ(grid->model()->rowCount(), 3);
    // A missing column gives a text of its own, because an empty cell is a valid result here and
    // would hide the mistake.
    const auto cell = [&](int ARow, const char* AField) {
        const int column = result->GridColumnOf(QLatin1String(AField));
        return column < 0 ? QStringLiteral("<no column>") : grid->model()->index(ARow, column).data().toString();
    };
    QStringList rows;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        rows << QStringLiteral("%1: %2/%3/%4")
                    .arg(cell(row, "ProductName"), cell(row, "PensionType"), cell(row, "ProductType"),
                         cell(row, "ProductSubType"));
    // Sorted by the product name at the front, since the order of the grid is not tested here.
    rows.sort();
    // A product without a code shows an empty cell and stays listed.
    result->resize(1000, 300);
    // Lets the new size take effect before the window is drawn into the picture.
    QApplication::processEvents();
    // Hides the fixture's temporary folder of the same name, as these pictures are meant to stay.
    // Each database engine has its own subfolder, so one run does not overwrite the other's
    // picture.
    const QString folder = QStringLiteral(SEARCH_PICTURES_DIR "/")
                           + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    QDir().mkpath(folder);
    result->grab().save(folder + QStringLiteral("/TformSearchResultProduct.png"));
    EXPECT_EQ(rows.join(QStringLiteral(" | ")).toStdString(),
              "Alpha: Full board/Leisure/Midweek | Alpine: // | Altitude: Half board/Business/");
}

TEST_F(ProductSearch, ARecalculationNeedsTheBulkPriceRightAndTheYes)
{
    AddStay(500, 1, 3, 2);
    // Points into the object that the installed service shares, so it may be used only while
    // install is in scope.
    TEightyANight* pricing = nullptr;
    TServiceInstall<TRatePricing, IRatePricing> install([&] {
        auto p = std::make_shared<TEightyANight>();
        pricing = p.get();
        return p;
    }());
    // With read-only access the refusal is checked at three places: the disabled button, the
    // form's action and the direct call of Run. None of them may ask, write a log or touch a
    // price.
    BulkPriceRight(alReadOnly);
    {
        TfrmSearchCriteriaProduct form(nullptr);
        EXPECT_FALSE(form.sbRecalcProducts()->isEnabled());
        EXPECT_FALSE(form.actRecalcProductsExecute());
        EXPECT_FALSE(TRecalcProducts::Run(stamp, LogFile()).Done);
        EXPECT_TRUE(prompter.Messages.isEmpty()) << "no question without the right";
    }
    EXPECT_FALSE(QFile::exists(LogFile()));
    EXPECT_EQ(LinePrices(1), QStringLiteral("100/200"));

    // BulkPriceRight inserts, so the read-only row has to go before the clerk gets the higher
    // level.
    db.Exec("DELETE FROM PersonelAccess WHERE UserIdNumber = 300");
    BulkPriceRight(alReadWrite);
    TfrmSearchCriteriaProduct form(nullptr);
    EXPECT_TRUE(form.sbRecalcProducts()->isEnabled());
    // The right is there now, so the question is asked once, and the No leaves the line at 100 a
    // night.
    prompter.Answers = {mrNo};
    EXPECT_FALSE(form.actRecalcProductsExecute());
    EXPECT_EQ(prompter.Messages.size(), 1);
    EXPECT_EQ(pricing->Priced, 0);
    EXPECT_EQ(LinePrices(1), QStringLiteral("100/200"));
}

TEST_F(ProductSearch, ARecalculationPricesTheStaysStillToArriveAndLogsEachChangedLine)
{
    BulkPriceRight(alReadWrite);
    AddStay(500, 1, 3, 2);              // to arrive: 2 nights
    AddStay(600, 2, 0, 3);              // arriving today: 3 nights
    AddStay(700, 3, -2, 4, rsInhouse);  // in house: left alone
    AddStay(800, 4, 5, 1, rsCancelled); // cancelled: left alone
    AddStay(900, 5, 4, 1);              // already at the new price
    // One night at 80 is already what the pricing returns, so this line is priced without a change
    // and must not be counted as an entry.
    db.Exec("UPDATE ReservationRoomline SET Price = 80, TotalPrice = 80 WHERE LINENUMBER = 5");
    TServiceInstall<TRatePricing, IRatePricing> install(std::make_shared<TEightyANight>());

    // Called directly with its own stamp and file, so no answer to a question is prepared here.
    const TRecalcProducts::TResult result = TRecalcProducts::Run(stamp, LogFile());
    EXPECT_TRUE(result.Done) << result.Error.toStdString();
    EXPECT_EQ(result.Entries, 2);
    // The test's own count: 80 a night.
    EXPECT_EQ(LinePrices(1), QStringLiteral("80/%1").arg(80 * 2));
    EXPECT_EQ(LinePrices(2), QStringLiteral("80/%1").arg(80 * 3));
    EXPECT_EQ(LinePrices(3), QStringLiteral("100/400"));
    EXPECT_EQ(LinePrices(4), QStringLiteral("100/100"));
    EXPECT_EQ(LinePrices(5), QStringLiteral("80/80"));

    const TIniText log = Log();
    const QString run = QStringLiteral("LogEntry ") + TRecalcProducts::StampText(stamp);
    EXPECT_EQ(log.ReadString(run, QStringLiteral("ProductNumber")), QStringLiteral("All (-1)"));
    EXPECT_EQ(log.ReadInteger(run, QStringLiteral("Entries"), -1), 2);
    // Entries count from 0. The reference is filled with zeros to six digits and followed by four
    // spaces, which have to survive the reading. The totals are nights times price: three nights
    // go from 300.00 to 240.00.
    const struct {
        int Entry;
        const char* Reference;
        const char* OldTotal;
        const char* NewTotal;
    } entries[] = {{0, "000500    ", "200.00", "160.00"}, {1, "000600    ", "300.00", "240.00"}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.Entry);
        const QString section = QStringLiteral("Entry %1 %2").arg(e.Entry).arg(TRecalcProducts::StampText(stamp));
        EXPECT_EQ(log.ReadString(section, QStringLiteral("ReferenceNumber")), QLatin1String(e.Reference));
        EXPECT_EQ(log.ReadString(section, QStringLiteral("OldArrivalPrice")), QStringLiteral("100.00"));
        EXPECT_EQ(log.ReadString(section, QStringLiteral("OldTotalPrice")), QLatin1String(e.OldTotal));
        EXPECT_EQ(log.ReadString(section, QStringLiteral("NewArrivalPrice")), QStringLiteral("80.00"));
        EXPECT_EQ(log.ReadString(section, QStringLiteral("NewTotalPrice")), QLatin1String(e.NewTotal));
        EXPECT_EQ(log.ReadString(section, QStringLiteral("Description")), QStringLiteral("Alpha"));
    }
}

TEST_F(ProductSearch, ARecalculationWithoutRowsLogsOnlyNoEntriesAndAFailingOneRollsBack)
{
    BulkPriceRight(alReadWrite);
    TServiceInstall<TRatePricing, IRatePricing> install(std::make_shared<TEightyANight>());
    // Nothing to arrive: only the run's count.
    {
        // A run that finds nothing to price is still done, and it writes its log.
        const TRecalcProducts::TResult result = TRecalcProducts::Run(stamp, LogFile());
        EXPECT_TRUE(result.Done);
        QFile file(LogFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(TGoldenCase(QStringLiteral("search"), QString())
                        .Matches(file.readAll(), QStringLiteral("RecalcProducts.LOG")));
    }
    // The next run uses the same stamp, so sections left from this one would mix with those read
    // below.
    QFile::remove(LogFile());
    // The second line's pricing fails: the first line's new price goes too, and
    // the log tells why.
    AddStay(500, 1, 3, 2);
    AddStay(600, 2, 4, 2);
    auto failing = std::make_shared<TEightyANight>();
    // The first line is priced at 80 and the second raises, so there is a new price that has to be
    // taken back.
    failing->FailAfter = 1;
    // Replaces the working pricing installed above until the end of the test.
    TServiceInstall<TRatePricing, IRatePricing> broken(failing);
    const TRecalcProducts::TResult result = TRecalcProducts::Run(stamp, LogFile());
    EXPECT_FALSE(result.Done);
    EXPECT_TRUE(result.Error.contains(QStringLiteral("no price grid for the product"))) << result.Error.toStdString();
    EXPECT_EQ(LinePrices(1), QStringLiteral("100/200"));
    EXPECT_EQ(LinePrices(2), QStringLiteral("100/200"));
    const TIniText log = Log();
    const QString stampText = TRecalcProducts::StampText(stamp);
    // The count is logged as 0 although one line had been priced, since none of its changes was
    // kept.
    EXPECT_EQ(log.ReadInteger(QStringLiteral("LogEntry ") + stampText, QStringLiteral("Entries"), -1), 0);
    EXPECT_TRUE(log.ReadString(QStringLiteral("EXCEPTION: ") + stampText, QStringLiteral("Errortext"))
                    .contains(QStringLiteral("no price grid for the product")));
    // From the window, Yes: the failure is shown and the window stays usable.
    failing->Priced = 0;
    TfrmSearchCriteriaProduct form(nullptr);
    prompter.Answers = {mrYes};
    EXPECT_FALSE(form.actRecalcProductsExecute());
    EXPECT_TRUE(prompter.Messages.join(u'|').contains(QStringLiteral("no price grid for the product")))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(LinePrices(1), QStringLiteral("100/200"));
    EXPECT_TRUE(form.sbRecalcProducts()->isEnabled());
}

} // namespace vendrix
