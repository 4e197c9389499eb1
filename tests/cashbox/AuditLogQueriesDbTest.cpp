// The audit trail's other reads and its upkeep on both engines: the audit log
// view holds its end day whole, the recent status and hotel changes of a
// reservation, the channel's count changes newest first, the status change log,
// and the switch and the deletes, which leave the fiscal trail (X/Z series,
// receipt copies, the till's events) while a hotel has a fiscal mode.

#include "CashJournalFixture.h"
#include "support/RecordingLog.h"
#include "cashbox/fiscal/AuditLogFX.h"
#include "cashbox/fiscal/CashBoxEventFX.h"
#include "data/SqlFunctions.h"
#include "cashbox/procedures/AuditLogProcedures.h"
#include "data/DbState.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/WaregroupsDef.h"

#include <functional>

namespace vendrix {

namespace {

// Fixture for the tests below: most write their audit rows by hand through Audit(), with chosen
// times, users and keys, and then read or delete them through TAuditLogFX. The switch test instead
// changes a ware price and looks whether a row appears.
class AuditLogQueriesDb : public TCashJournalTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the tables, the functions and the rows below all go into
        // the database it prepares.
        TCashJournalTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&c.Personel(), &c.ReservationMain(), &c.Waregroups()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
        // These functions are created only on PostgreSQL. It undoes a CREATE FUNCTION together
        // with its transaction, so the commit is needed for later connections and queries to find
        // them.
        TXStateGuard work(QStringLiteral("AuditLogQueriesDb.Functions"));
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction* function : {&IsReallyNumericFunction(), &GetFieldValueByDataTypeFunction()})
                work.State()->Execute(function->PostgreSQLCreate);
        work.Commit();
        // User 7 is the default author in Audit(); user 8 lets a test tell a filter by user from
        // no filter.
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash) VALUES"
                " (7, 'ANNA', 'Anna', 'Berg', ''), (8, 'BO', 'Bo', 'Lund', '')");
        db.Exec("INSERT INTO WareGroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (1, 'Drinks', 1, 0)");
        // Beer's price of 45 is the starting point of the price updates in the switch test.
        db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Price, Arrangement, Payment)"
                " VALUES (1, 'Beer', 1, 1, 45, 0, 0), (2, 'Wine', 1, 2, 60, 0, 0)");
        // Audit() writes this number into each row, so it can be used only after this line has
        // run.
        box = AddBox("Front", 10, "", 1);
    }

    // One audited change of a column; its id.
    int Audit(const QString& ATable, const QString& AColumn, const QDateTime& AWhen, const QString& AKey1,
              const QVariant& AOld, const QVariant& ANew, int AUser = 7, const QString& AKey2 = QString(),
              const QString& AKey3 = QString(), int AAction = 2)
    {
        // The head row of a change. The given time goes into both date columns, so a test can
        // place a change on either side of a period's edge, and the dialect converts it for the
        // engine in use.
        db.Exec("INSERT INTO Audit_Log_Transactions (Affected_Rows, App_Name, Audit_Action_Id, FK_CashBox,"
                " FK_UserIdNumber, Host_Name, Modified_By, Modified_Date, ProgramPart, RealDateTime, Table_Name,"
                " Table_Schema, TerminalName) VALUES (1, 'Vendrix', :a, :b, :u, '', '', :w, 0, :w, :t, 'dbo', 'T1')",
                P({{"a", AAction}, {"b", box}, {"u", AUser}, {"w", db.Dialect().DateTimeParam(AWhen)}, {"t", ATable}}));
        // The highest id is the row just inserted as long as ids grow and nothing else writes in
        // between.
        const int id = Scalar("SELECT MAX(Audit_Log_Transaction_Id) FROM Audit_Log_Transactions");
        // The column row that belongs to the head. Old and new value go into both the short and
        // the long columns, because the reads under test use either. Empty second and third keys
        // are stored as NULL, not as empty text, and so is a value passed as {}.
        db.Exec("INSERT INTO Audit_Log_Data (Audit_Log_Transaction_Id, Col_Name, Key1, Key2, Key3, Old_Value,"
                " New_Value, Old_Value_Long, New_Value_Long, Primary_Key, Primary_Key_Data) VALUES (:i, :c, :k1, :k2,"
                " :k3, :o, :n, :o, :n, 'Key', :k1)",
                P({{"i", id},
                   {"c", AColumn},
                   {"k1", AKey1},
                   {"k2", AKey2.isEmpty() ? QVariant() : QVariant(AKey2)},
                   {"k3", AKey3.isEmpty() ? QVariant() : QVariant(AKey3)},
                   {"o", AOld},
                   {"n", ANew}}));
        return id;
    }

    // Switches one fiscal setting, which the delete and switch tests use as their fiscal mode. The
    // cache is cleared so that the next read takes the stored value and not that of the previous
    // case.
    void SetFiscal(bool AOn)
    {
        THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, AOn, 0);
        THotelSetupTX::CacheClear(true);
    }

    // Counts head rows only; the switch test uses the difference between two counts, so rows
    // already present do not matter.
    int Changes() { return Scalar("SELECT COUNT(*) FROM Audit_Log_Transactions"); }

    int box = 0;
    // Both days belong to the period: it runs from 10 May at midnight up to, but not including, 13
    // May at midnight.
    const QDate start{2026, 5, 10};
    const QDate end{2026, 5, 12};
};

} // namespace

TEST_F(AuditLogQueriesDb, TheAuditLogViewHoldsItsEndDayWholeAndItsFilters)
{
    // The new values double as the names of the changes: the cases below expect exactly these
    // texts back.
    const QString early = QStringLiteral("45"), late = QStringLiteral("60.25"), drawer = QStringLiteral("4");
    // The first moment of the period, which must be included. The second row lies in the evening
    // of the end day and would be lost if the end were taken as midnight on 12 May.
    Audit("Ware", "Price", start.startOfDay(), "1", "40.5", early);
    Audit("Ware", "Price", QDateTime(end, QTime(18, 30)), "2", "55", late, 8);
    // The first moment after the period; this row and the next, one minute before the start, must
    // not appear in any case.
    Audit("Ware", "Price", end.addDays(1).startOfDay(), "1", "45", "47");
    Audit("Ware", "Price", QDateTime(start.addDays(-1), QTime(23, 59)), "1", "39", "40.5");
    Audit("CashBox", "OpenCount", QDateTime(end, QTime(9, 0)), QString::number(box), "3", drawer);
    struct TCase {
        const char* Name;
        QString Users, Keys;
        TAuditLogType Type;
        QStringList Expected;
    };
    // Empty users and keys mean no filter. The last case also checks the order: the drawer row was
    // written last but is dated 12 May 9:00, so it must come between the price of 10 May and that
    // of 12 May 18:30.
    const QList<TCase> cases = {
        {"ware prices of the period, the end day's evening too", {}, {}, altWarePrice, {early, late}},
        {"of one user", QStringLiteral("8"), {}, altWarePrice, {late}},
        {"of one ware", {}, QStringLiteral("1"), altWarePrice, {early}},
        {"drawer openings", {}, {}, altCashBoxOpening, {drawer}},
        {"every change", {}, {}, altUnknown, {early, drawer, late}},
    };
    for (const TCase& c : cases) {
        TAuditLogFX view;
        view.SelectForAuditLogView(start, end, c.Users, c.Keys, c.Type);
        // Each change is told by its new value.
        QStringList found;
        for (view.Open(); !view.Eof(); view.Next())
            found << view.FieldByName(QStringLiteral("Conv_New_Value")).toString();
        EXPECT_EQ(found, c.Expected) << c.Name;
    }
    // The values as the log shows them, with the ware's name and the user.
    TAuditLogFX view;
    // Key 2 leaves only the evening change by user 8, so each joined name below can have just one
    // right value.
    view.SelectForAuditLogView(start, end, {}, QStringLiteral("2"), altWarePrice);
    view.Open();
    ASSERT_FALSE(view.Eof());
    EXPECT_EQ(view.FieldByName(QStringLiteral("WareName")).toString(), QStringLiteral("Wine"));
    EXPECT_EQ(view.FieldByName(QStringLiteral("UserIdCode")).toString(), QStringLiteral("BO"));
    EXPECT_EQ(view.FieldByName(QStringLiteral("Conv_Old_Value")).toString(), QStringLiteral("55"));
    EXPECT_EQ(view.FieldByName(QStringLiteral("Conv_New_Value")).toString(), QStringLiteral("60.25"));
    EXPECT_EQ(view.FieldByName(QStringLiteral("CashBoxName")).toString(), QStringLiteral("Front"));
    // A user list that is not made of numbers is refused by the select call itself, before the
    // view is opened.
    EXPECT_THROW(view.SelectForAuditLogView(start, end, QStringLiteral("7 OR 1=1"), {}, altWarePrice),
                 EOrvantaException);
}

TEST_F(AuditLogQueriesDb, RecentReservationChangesAndTheChannelsCountChanges)
{
    // The rows are dated from the program's own clock, since the look-back calls get only a length
    // of time and no moment to count from.
    const QDateTime now = THotelSetupTX::SystemDateTimeGet();
    // A duration written as a time of day: one hour back. Changes 600 seconds old fall inside it,
    // the one 7200 seconds old outside.
    const QTime hour(1, 0);
    // The first key is the reference, and the second matches the 1 passed to InhouseStatusChanged
    // below.
    Audit("Reservations", "Status", now.addSecs(-600), "100", "5", "7", 7, "1");
    Audit("Reservations", "Status", now.addSecs(-300), "200", "5", "6", 7, "1");
    Audit("Reservations", "Status", now.addSecs(-7200), "300", "5", "7", 7, "1");
    Audit("ReservationMain", "HOTELNUMBER", now.addSecs(-600), "100", "1", "2");
    Audit("ReservationMain", "FkCustomerHotel", now.addSecs(-500), "100", "10", "20");
    // The old hotel is empty here, so there is nothing to have changed from, though the row is
    // recent enough.
    Audit("ReservationMain", "HOTELNUMBER", now.addSecs(-400), "400", "", "2");
    struct TStatusCase {
        int Reference;
        bool Changed;
        TReservationStatus Status;
    };
    // Only 100 went from 5 to 7 within the hour. 200 went to 6, which does not count, and 300 made
    // the right change too long ago.
    for (const TStatusCase& c : {TStatusCase{100, true, rsCancelled}, TStatusCase{200, false, rsOutOfHouse},
                                 TStatusCase{300, false, rsOutOfHouse}}) {
        // Set anew for each case, as the two false answers are expected to leave rsOutOfHouse in
        // it.
        TReservationStatus status = rsOutOfHouse;
        EXPECT_EQ(TAuditLogFX::InhouseStatusChanged(c.Reference, 1, hour, status), c.Changed) << c.Reference;
        EXPECT_EQ(status, c.Status) << c.Reference;
    }
    int oldHotel = 0, oldCustomer = 0, newHotel = 0, newCustomer = 0;
    // Hotel and customer were audited as two separate changes, 100 seconds apart; the call must
    // bring them together in one answer.
    EXPECT_TRUE(TAuditLogFX::HotelChanged(100, hour, oldHotel, oldCustomer, newHotel, newCustomer));
    EXPECT_EQ(QList<int>({oldHotel, oldCustomer, newHotel, newCustomer}), QList<int>({1, 10, 2, 20}));
    // No old value: no change; nothing at all: the four outs are -1.
    for (int reference : {400, 500}) {
        EXPECT_FALSE(TAuditLogFX::HotelChanged(reference, hour, oldHotel, oldCustomer, newHotel, newCustomer));
        EXPECT_EQ(QList<int>({oldHotel, oldCustomer, newHotel, newCustomer}), QList<int>({-1, -1, -1, -1}));
    }

    const QDate day(2026, 6, 1);
    // The day is stored in the first key as text down to the milliseconds, so the query has to
    // form the same text from its date.
    const QString key = QStringLiteral("2026-06-01 00:00:00.000");
    Audit("OTAInvCountNotifLog", "NumberOfRooms", QDateTime(day, QTime(8, 0)), key, "4", "3", 7, {}, "5");
    Audit("OTAInvCountNotifLog", "NumberOfRooms", QDateTime(day, QTime(9, 0)), key, "3", "2", 7, {}, "5");
    // The third key is 6 here, so this latest change must not appear when 5 is asked for.
    Audit("OTAInvCountNotifLog", "NumberOfRooms", QDateTime(day, QTime(9, 30)), key, "9", "8", 7, {}, "6");
    TAuditLogFX ota;
    ota.SelectForOTAOverbook(day, 5);
    QStringList counts;
    for (ota.Open(); !ota.Eof(); ota.Next())
        counts << ota.FieldByName(QStringLiteral("Old_Value_Long")).toString() + QLatin1Char('>')
                      + ota.FieldByName(QStringLiteral("New_Value_Long")).toString();
    // Newest first: the 9:00 change from 3 to 2 precedes the 8:00 change from 4 to 3.
    EXPECT_EQ(counts, (QStringList{"3>2", "4>3"}));

    // The status change log of the period, its end day whole.
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, ReservationType) VALUES (700, 1, 0),"
            " (701, 2, 1)");
    Audit("Reservations", "Status", QDateTime(end, QTime(22, 0)), "700", "0", "5", 7, "1");
    Audit("Reservations", "Status", QDateTime(end, QTime(23, 0)), "701", "0", "7", 7, "1");
    // Midnight after the end day, so outside the period. It is the only change of these three that
    // starts from 5.
    Audit("Reservations", "Status", end.addDays(1).startOfDay(), "700", "5", "6", 7, "1");
    struct TLogCase {
        QString Hotels;
        TReservationStatusSet From, To;
        TReservationTypeSet Types;
        QStringList Expected;
    };
    // Empty sets and an empty hotel list filter nothing. Both changes inside the period start from
    // 0, so asking for changes from rsInhouse finds none; it would find the row of the next
    // midnight if the period ran too long. Reservation 701 is the one in hotel 2 and the one of
    // type 1, so the hotel and group cases both give it.
    for (const TLogCase& c :
         {TLogCase{{}, {}, {}, {}, {"700:0>5", "701:0>7"}}, TLogCase{QStringLiteral("2"), {}, {}, {}, {"701:0>7"}},
          TLogCase{{}, {}, {rsInhouse}, {}, {"700:0>5"}}, TLogCase{{}, {rsInhouse}, {}, {}, {}},
          TLogCase{{}, {}, {}, {rtGroup}, {"701:0>7"}}}) {
        TAuditLogFX log;
        log.SelectForReservationStatusChangeReport(c.Hotels, c.From, c.To, start, end, c.Types);
        QStringList rows;
        for (log.Open(); !log.Eof(); log.Next())
            rows << log.FieldByName(QStringLiteral("ReferenceNumber")).toString() + QLatin1Char(':')
                        + log.FieldByName(QStringLiteral("OldStatus")).toString() + QLatin1Char('>')
                        + log.FieldByName(QStringLiteral("NewStatus")).toString();
        EXPECT_EQ(rows, c.Expected) << c.Hotels.toStdString();
    }
}

TEST_F(AuditLogQueriesDb, TheDeletesLeaveTheFiscalTrailWhileAHotelHasAFiscalMode)
{
    const QDateTime when(QDate(2026, 5, 1), QTime(10, 0));
    // Brings back the same six changes before each case, since every case deletes some. The column
    // rows are removed before the heads they refer to.
    const auto seed = [&] {
        db.Exec("DELETE FROM Audit_Log_Data");
        db.Exec("DELETE FROM Audit_Log_Transactions");
        Audit("Ware", "Price", when, "1", "40", "45");
        Audit("IdentityFields", "IdentityField", when, "CASHBOXREPORTPRINTIDENTITY", "1", "2");
        Audit("Invoice", "CopyPrinted", when, "77", "0", "1");
        Audit(TCashBoxEventFX::TableName, "Event", when, "77", {}, "13");
        // Action 3 marks a deleted price, unlike the default 2 used for a changed value; this is
        // the row that the product price clean-up finds.
        Audit("ProductPrice", "AdultPrice1", when, "1", "500", {}, 7, "20260501", "5", 3);
        Audit("ReceiptFiscal", "ControlCode", when, "77", {}, "ABC");
    };
    // The guards before the database.
    EXPECT_EQ(TAuditLogFX::DeleteOther(nullptr, 10), -1);
    {
        TXStateGuard work(QStringLiteral("AuditLogQueriesDb.Delete"));
        // A limit of zero is refused with -1 here, while the product price call on the next line
        // answers it with true.
        EXPECT_EQ(TAuditLogFX::DeleteOther(work.State(), 0), -1);
        EXPECT_TRUE(TAuditLogFX::DeleteProductPriceAudit(work.State(), 0));
    }
    struct TCase {
        const char* Name;
        bool Fiscal;
        std::function<int(TDbState*)> Delete;
        // The expected return value, which for the first four cases is the number of deleted
        // changes.
        int Deleted;
        QStringList Left;
    };
    const QStringList all{"CashBoxEvent", "IdentityFields", "Invoice", "ProductPrice", "ReceiptFiscal", "Ware"};
    // Of six changes, DeleteOther takes four without a fiscal mode, but only the ware price with
    // one. ProductPrice and ReceiptFiscal stay in both cases, as they have deletes of their own.
    // With a limit of 2 the ware price and the identity change go, the two seeded first. The last
    // call answers with a bool, turned into 1 or -1 to fit the common signature.
    const QList<TCase> cases = {
        {"other changes without a fiscal mode",
         false,
         [](TDbState* s) { return TAuditLogFX::DeleteOther(s, 100); },
         4,
         {"ProductPrice", "ReceiptFiscal"}},
        {"other changes with a fiscal mode",
         true,
         [](TDbState* s) { return TAuditLogFX::DeleteOther(s, 100); },
         1,
         {"CashBoxEvent", "IdentityFields", "Invoice", "ProductPrice", "ReceiptFiscal"}},
        {"at most the number asked",
         false,
         [](TDbState* s) { return TAuditLogFX::DeleteOther(s, 2); },
         2,
         {"CashBoxEvent", "Invoice", "ProductPrice", "ReceiptFiscal"}},
        {"the Swedish unit's rows",
         true,
         [](TDbState* s) { return TAuditLogFX::DeleteFiscalSweden(s, 100); },
         1,
         {"CashBoxEvent", "IdentityFields", "Invoice", "ProductPrice", "Ware"}},
        {"deleted product prices",
         true,
         [](TDbState* s) { return TAuditLogFX::DeleteProductPriceAudit(s, 100) ? 1 : -1; },
         1,
         {"CashBoxEvent", "IdentityFields", "Invoice", "ReceiptFiscal", "Ware"}},
    };
    for (const TCase& c : cases) {
        seed();
        SetFiscal(c.Fiscal);
        EXPECT_EQ(TAuditLogFX::AnyProductPricesAuditToDelete(), 1) << c.Name;
        {
            // The inner block ends the unit of work after its commit, before the remaining rows
            // are counted through the test's own connection.
            TXStateGuard work(QStringLiteral("AuditLogQueriesDb.Delete"));
            EXPECT_EQ(c.Delete(work.State()), c.Deleted) << c.Name;
            work.Commit();
        }
        QStringList left;
        // Sorted by table name, so the expected lists are written in alphabetical order.
        QSqlQuery q = db.Exec("SELECT Table_Name FROM Audit_Log_Transactions ORDER BY Table_Name");
        while (q.next())
            left << q.value(0).toString();
        EXPECT_EQ(left, c.Left) << c.Name;
        // Each seeded change has exactly one column row, so equal counts show that the deletes
        // removed both halves and left no column row without its head.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Audit_Log_Data"), int(c.Left.size())) << c.Name;
    }
}

TEST_F(AuditLogQueriesDb, TheTrailIsSwitchedOffOnlyWithoutAFiscalMode)
{
    EXPECT_TRUE(TAuditLogFX::EnableAuditLog(nullptr, false));
    struct TCase {
        const char* Name;
        bool Fiscal;
        bool Enable;
        bool Answer;
        bool Audited; // a ware price change is written to the trail afterwards
    };
    // The cases build on each other and must keep this order: the refusal leaves the trail on, the
    // second case switches it off, and the third starts from that state.
    const QList<TCase> cases = {
        {"off with a fiscal mode is refused", true, false, false, true},
        {"off without one", false, false, true, false},
        {"on again", false, true, true, true},
    };
    // Raised before each update, giving 46, 47 and 48, so that every update is a real change of
    // price and a missing audit row can't come from an unchanged value.
    int price = 45;
    for (const TCase& c : cases) {
        SetFiscal(c.Fiscal);
        TRecordingLog log;
        // The recording log lives only for this pass of the loop, so the previous global log is
        // put back before the pass ends; otherwise the global pointer would outlive the object.
        TAbstractLogBase* previous = GetGlobalLog();
        SetGlobalLog(&log);
        {
            TXStateGuard work(QStringLiteral("AuditLogQueriesDb.Enable"));
            EXPECT_EQ(TAuditLogFX::EnableAuditLog(work.State(), c.Enable), c.Answer) << c.Name;
            work.Commit();
        }
        SetGlobalLog(previous);
        // A refusal says why in the log.
        bool told = false;
        // Other kinds of entries are skipped, and the lines of an entry are joined before the
        // search, so it does not matter which line holds the words.
        for (const auto& entry : log.Posted)
            if (const auto* lines = dynamic_cast<const TStringListLog*>(entry.get()))
                told = told || lines->StringList.join(QLatin1Char(' ')).contains(QLatin1String("fiscal mode"));
        // Checked both ways: a refusal must be explained, and a switch that succeeds must not
        // claim a fiscal mode.
        EXPECT_EQ(told, !c.Answer) << c.Name;
        // Counted after the switch, so that only the price update can add to the difference.
        const int before = Changes();
        Change(QStringLiteral("UPDATE Ware SET Price = %1 WHERE WareNumber = 1").arg(++price));
        EXPECT_EQ(Changes() - before, c.Audited ? 1 : 0) << c.Name;
    }
}

TEST_F(AuditLogQueriesDb, NumbersAreTextsOfDigits)
{
    struct TCase {
        QVariant Value;
        int Numeric;
    };
    // A sign, decimals and surrounding spaces are accepted; an exponent, a trailing letter, an
    // empty text and NULL are not. NULL must give 0 as well, not NULL.
    for (const TCase& c :
         {TCase{QStringLiteral("12"), 1}, TCase{QStringLiteral(" -3.50 "), 1}, TCase{QStringLiteral("1e5"), 0},
          TCase{QStringLiteral("12a"), 0}, TCase{QStringLiteral(""), 0}, TCase{QVariant(), 0}}) {
        TBaseQuery q;
        q.SetCommand(QStringLiteral("SELECT IsReallyNumeric(:v)"));
        // An invalid variant carries no type, so NULL is passed as a typed null string and the
        // parameter stays a text for the driver.
        q.CommandParams().Set(QStringLiteral("v"),
                              c.Value.isValid() ? c.Value : QVariant(QMetaType(QMetaType::QString)));
        q.Open();
        EXPECT_EQ(q.FieldValue(0).toInt(), c.Numeric) << c.Value.toString().toStdString();
    }
}

} // namespace vendrix
