// The manager's operations on stored reservations that do not load them, on both
// engines: new reservation numbers by a copy on the server (CopyReservation and
// CopyReservationGroup), the hotel, product and room mates' lookups, the update
// stamps of a product's bookings, and the tablet and registration-card tasks.

#include "ReservationUpdatesFixture.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "numbers/IdentityFX.h"
#include "reservations/manager/ReservationMX.h"
#include "reservations/procedures/ReservationStays.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/ReservationTabletDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "support/RecordingLog.h"

#include <QSqlRecord>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Each test gets reservation 7 afresh. Its helpers give it a new number, read a reservation back
// as comparable text and wait for the tasks running on the thread pool.
class StoredReservation : public TReservationUpdatesTest {
protected:
    void SetUp() override
    {
        TReservationUpdatesTest::SetUp();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &OrvantaDef().RoomTypes(), &OrvantaDef().Customer(), &OrvantaDef().ReservationTablet()})
            db.CreateTable(*def);
        // Reservation 7 of hotel 2: the head and guest 1 with an address each and
        // guest 2 without one; line 30 is the head's, line 31 the head's and guest
        // 1's, both of room type 5 of hotel 3 (customer 903); hall line 60 is the
        // head's.
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, ReservationType) VALUES (7, 2, 0)");
        AddRow({7, 0, "20260610", "14:00", "20260612", "11:00"});
        AddRow({7, 1, "20260610", "15:00", "20260613", "10:00"});
        AddRow({7, 2, "20260610", "16:00", "20260613", "10:00"});
        // Reservation 7 is the only one stored so far, so the guest number is enough to find the
        // row.
        db.Exec("UPDATE Reservations SET ProductNumber = 11 WHERE GuestNumber = 1");
        db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber, Text)"
                " VALUES (7, 1, 1, 1, 'late arrival')");
        // The second mail address holds a space on purpose: the list of room mates' addresses has
        // to put it in quotes.
        for (const auto& [address, guest, mail] :
             {std::tuple{40, 0, "berg@example.dk"}, std::tuple{41, 1, "dahl x@example.dk"}}) {
            db.Exec("INSERT INTO ReservationAddress (AddressNumber, LastName, EMAIL) VALUES (:a, :n, :m)",
                    P({{"a", address}, {"n", QStringLiteral("G%1").arg(guest)}, {"m", QLatin1String(mail)}}));
            db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                    " REFERENCENUMBER) VALUES (:a, 1, :g, 7)",
                    P({{"a", address}, {"g", guest}}));
        }
        AddLine(30, 11, "20260610", "20260612", {{7, 0}});
        AddLine(31, 12, "20260610", "20260613", {{7, 0}, {7, 1}});
        // Without a condition, both lines just added get the booked type.
        db.Exec("UPDATE ReservationRoomline SET BookedTypeNumber = 5");
        // The type's hotel is 3 while the reservation's is 2, so a lookup's answer tells which way
        // it went.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber) VALUES (5, 3)");
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber) VALUES (903, 3)");
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " ConferenceRoomNumber, ArrivalDate) VALUES (60, 7, 0, 601, '20260610')");
        // The series start above every number in use.
        TIdentityFX::CreateOrUpdateIdentity(idtAddress, 1000, -1, nullptr);
        TIdentityFX::CreateOrUpdateIdentity(idtRoomline, 2000, -1, nullptr);
    }
    void TearDown() override
    {
        // A task still running would otherwise work on a database that the base class is taking
        // down.
        QThreadPool::globalInstance()->waitForDone();
        TReservationUpdatesTest::TearDown();
    }

    struct TCopy {
        QString Result;
        int Reference = 0;
        // No copy answers guest -5, so the value shows when a call has left the guest alone.
        int Guest = -5;
    };
    // AFixed is the number the copy shall get; with 0 one is drawn. The reference goes in and
    // comes out through the same field, and it comes back negative when the copy is refused.
    TCopy GiveNewNumber(int AGuest, bool AWholeGroup, int AFixed = 0)
    {
        TCopy copy;
        copy.Reference = AFixed;
        TXStateGuard unit(QStringLiteral("StoredReservationTest"));
        copy.Result = TReservationMX::GiveResNewNumber(unit.State(), 7, AGuest, copy.Reference, copy.Guest, AWholeGroup,
                                                       -1);
        // Committed whatever the result says, so a test that finds no new rows after a refusal
        // knows that none were written, not that they were rolled back.
        unit.Commit();
        return copy;
    }
    // The rows of a reservation as "guest arrival-time", its addresses as "guest
    // name mail", its room lines as "guests room", its notes and hall lines.
    QStringList Contents(int AReference)
    {
        const QString r = QString::number(AReference);
        QStringList out;
        // Each statement starts with a literal word that tells the kinds of rows apart in the
        // joined list. The reservation number replaces %1.
        const auto rows = [&](const QString& ASql) {
            for (QSqlQuery q = db.Exec(ASql.arg(r)); q.next();) {
                QStringList values;
                for (int i = 0; i < q.record().count(); ++i)
                    values << q.value(i).toString();
                out << values.join(QLatin1Char(' '));
            }
        };
        // The reservation, address and line numbers are left out of the texts, because a copy has
        // its own. What remains must be equal, so a copy can be compared with its original
        // directly.
        rows(QStringLiteral("SELECT 'row', GuestNumber, ArrivalTime FROM Reservations WHERE ReferenceNumber = %1"
                            " ORDER BY GuestNumber"));
        rows(QStringLiteral("SELECT 'address', X.GUESTNUMBER, A.LastName, A.EMAIL FROM ReservationAddressXTab X"
                            " JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER"
                            " WHERE X.REFERENCENUMBER = %1 ORDER BY X.GUESTNUMBER"));
        rows(QStringLiteral("SELECT 'line', X.GuestNumber, L.RoomNumber FROM ReservationRoomLineXTab X"
                            " JOIN ReservationRoomline L ON L.LINENUMBER = X.LINENUMBER WHERE X.ReferenceNumber = %1"
                            " ORDER BY L.RoomNumber, X.GuestNumber"));
        // Notes and hall lines are read without an order, which is enough for the one of each that
        // SetUp stores.
        rows(QStringLiteral("SELECT 'note', GuestNumber, Text FROM ReservationNotes WHERE ReferenceNumber = %1"));
        rows(QStringLiteral("SELECT 'hall', GuestNo, ConferenceRoomNumber FROM ReservationConferenceLine"
                            " WHERE ReferenceNumber = %1"));
        rows(QStringLiteral("SELECT 'head', HOTELNUMBER FROM ReservationMain WHERE REFERENCENUMBER = %1"));
        return out;
    }
    // ASql holds %1 where the reservation number goes.
    QList<int> NumbersOf(const char* ASql, int AReference) { return Ints(QString::fromLatin1(ASql).arg(AReference)); }
    static void WaitForTasks() { QThreadPool::globalInstance()->waitForDone(); }
    void DigitalCheckIn(bool AOn, bool ATablet, bool AAutoSend, const QString& AOnlineUrl = QString())
    {
        // All four settings are written on each call, so a case inherits nothing from the one
        // before it.
        THotelSetupTX::SetSettingBool(hsEnableDigitalCheckInOut, AOn, 0);
        THotelSetupTX::SetSettingBool(hsVeskRegistrationCardOnTablet, ATablet, 0);
        THotelSetupTX::SetSettingBool(hsVeskRegistrationCardAutoSendToTabletOnCheckin, AAutoSend, 0);
        THotelSetupTX::SetSetting(hsOnlineURL_RegCard, AOnlineUrl, 0);
    }
};

// Keeps the log entries of its life.
class TLogKept {
public:
    // The previous global log is remembered before this one takes its place. Two such objects must
    // end in the reverse order of their start, or the wrong log is put back.
    TLogKept() : FPrevious(GetGlobalLog()) { SetGlobalLog(&Log); }
    ~TLogKept() { SetGlobalLog(FPrevious); }
    // The error entries as "method: names values".
    QStringList Errors() const
    {
        QStringList out;
        // Only error entries that carry parameters are listed; messages of other kinds and levels
        // are passed over.
        for (const auto& entry : Log.Posted)
            if (const auto* values = dynamic_cast<const TParameterList*>(entry.get());
                values && entry->EntryType == letError)
                out << entry->MethodName + QStringLiteral(": ") + values->ParamNameArray.join(QLatin1Char(';'))
                           + QLatin1Char(' ') + values->ParseConstArray().join(QLatin1Char(' '));
        return out;
    }
    TRecordingLog Log;

private:
    // Not owned. It must outlive this object, since the destructor makes it the global log again.
    TAbstractLogBase* FPrevious;
};

} // namespace

TEST_F(StoredReservation, AFixedNewNumberIsTheOverwriteAndNoReservationNumberIsDrawn)
{
    for (const bool wholeGroup : {false, true}) {
        // The first copy is still stored when the second is made, so each pass needs a number of
        // its own.
        const int fixed = wholeGroup ? 4343 : 4242;
        // The series is read under 2, the number of reservation 7's hotel, and under 0, so a draw
        // from either would show as a changed value.
        const int before2 = TIdentityFX::GetIdentity(idtReservation, 2, nullptr);
        const int before0 = TIdentityFX::GetIdentity(idtReservation, 0, nullptr);
        const TCopy copy = GiveNewNumber(0, wholeGroup, fixed);
        EXPECT_EQ(copy.Result, QString()) << wholeGroup;
        EXPECT_EQ(copy.Reference, fixed);
        EXPECT_EQ(copy.Guest, wholeGroup ? -5 : 0) << "only the copy of a reservation answers a guest";
        EXPECT_EQ(TIdentityFX::GetIdentity(idtReservation, 2, nullptr), before2);
        EXPECT_EQ(TIdentityFX::GetIdentity(idtReservation, 0, nullptr), before0);
        EXPECT_EQ(Contents(fixed), Contents(7)) << "the copy holds every row of the original";
    }
}

TEST_F(StoredReservation, ACopyOfOneGuestIsTheFirstRowOfANewReservation)
{
    const TCopy copy = GiveNewNumber(1, false, 5151);
    ASSERT_EQ(copy.Result, QString());
    EXPECT_EQ(copy.Guest, 0);
    EXPECT_EQ(Contents(5151), (QStringList{"row 0 15:00", "address 0 G1 dahl x@example.dk", "line 0 12",
                                           "note 0 late arrival", "head 2"}));
}

TEST_F(StoredReservation, AMainReservationWhoseStatusForbidsItIsNotCopied)
{
    for (const int status : {int(rsCancelled), int(rsNoShow)}) {
        // Only the main row changes; guests 1 and 2 keep their status, so the refusal rests on the
        // main reservation alone.
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE GuestNumber = 0").arg(status));
        const int rows = Int("SELECT COUNT(*) FROM Reservations");
        for (const bool wholeGroup : {false, true}) {
            const TCopy copy = GiveNewNumber(0, wholeGroup, 6000);
            EXPECT_EQ(copy.Result, QStringLiteral("Reservation cannot be booked because of mainreservation's status!"));
            // The call was given 6000, so a negative number shows that the refusal overwrote it.
            EXPECT_LT(copy.Reference, 0);
            EXPECT_EQ(Int("SELECT COUNT(*) FROM Reservations"), rows) << "nothing copied";
        }
    }
}

TEST_F(StoredReservation, TwoCopiesInARowGetDisjointNumbers)
{
    // No number is given, so the reservation numbers are drawn as well.
    const TCopy first = GiveNewNumber(0, true);
    const TCopy second = GiveNewNumber(0, true);
    ASSERT_EQ(first.Result, QString());
    ASSERT_EQ(second.Result, QString());
    EXPECT_GT(first.Reference, 0);
    EXPECT_NE(first.Reference, second.Reference);
    EXPECT_EQ(Contents(first.Reference), Contents(7));
    EXPECT_EQ(Contents(second.Reference), Contents(7));
    const char* addresses = "SELECT ADDRESSNUMBER FROM ReservationAddressXTab WHERE REFERENCENUMBER = %1";
    const char* lines = "SELECT DISTINCT LINENUMBER FROM ReservationRoomLineXTab WHERE ReferenceNumber = %1";
    const char* halls = "SELECT ReservationConfLineNumber FROM ReservationConferenceLine WHERE ReferenceNumber = %1";
    QList<int> usedAddresses, usedLines;
    // The original is included, so a copy that reused one of its numbers is found too.
    for (const int reference : {7, first.Reference, second.Reference}) {
        usedAddresses << NumbersOf(addresses, reference);
        usedLines << NumbersOf(lines, reference) << NumbersOf(halls, reference);
    }
    // A repeated number makes the set smaller than the list. With two addresses each, the three
    // reservations should give six different ones.
    EXPECT_EQ(QSet<int>(usedAddresses.begin(), usedAddresses.end()).size(), usedAddresses.size());
    EXPECT_EQ(QSet<int>(usedLines.begin(), usedLines.end()).size(), usedLines.size());
    // The next block starts after every number the copies took.
    const int nextAddress = TIdentityFX::GetNext(idtAddress, 1, -1, -1, QDateTime::currentDateTime(), nullptr);
    // The hall lines' numbers are in the list as well, so the series must have moved past those
    // too.
    const int nextLine = TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime::currentDateTime(), nullptr);
    EXPECT_GT(nextAddress, *std::max_element(usedAddresses.begin(), usedAddresses.end()));
    EXPECT_GT(nextLine, *std::max_element(usedLines.begin(), usedLines.end()));
    // With no address found, value(0) gives 0 and the check fails instead of reading past the
    // list.
    EXPECT_GE(NumbersOf(addresses, first.Reference).value(0), 1000) << "numbers of the series, after those in use";
}

TEST_F(StoredReservation, HotelProductAndRoomMatesLookups)
{
    // Starts as true, so the false after the first lookup must have been written by it.
    bool any = true;
    EXPECT_EQ(TReservationMX::GetHotelNumberFromRoom(7, 2, any), 0) << "guest 2 has no line";
    EXPECT_FALSE(any);
    EXPECT_EQ(TReservationMX::GetHotelCustomerNumberFromRoom(7, 2, any), 0);
    EXPECT_FALSE(any);
    EXPECT_EQ(TReservationMX::GetHotelNumberFromRoom(7, 1, any), 3);
    EXPECT_TRUE(any);
    EXPECT_EQ(TReservationMX::GetHotelCustomerNumberFromRoom(7, 1, any), 903);
    EXPECT_TRUE(any);

    // Asked before mixed resources are switched on below; the same call then answers 3 instead of
    // 2.
    EXPECT_EQ(TReservationMX::GetHotelNumber(7, 1), 2) << "the reservation's hotel";
    THotelSetupTX::SetSettingBool(hsBookMixedResourcesEnabled, true, 0);
    EXPECT_EQ(TReservationMX::GetHotelNumber(7, 1), 3) << "mixed resources: the booked room type's";
    EXPECT_EQ(TReservationMX::GetHotelCustomerNumber(7, 1), 903);

    EXPECT_EQ(TReservationMX::GetFirstProductNumber(7, 1), 11);
    EXPECT_EQ(TReservationMX::GetMailAddressesForAllGuestInSameRoom(31),
              QStringLiteral("berg@example.dk;\"dahl x@example.dk\""));
    EXPECT_EQ(TReservationMX::GetMailAddressesForAllGuestInSameRoom(30), QStringLiteral("berg@example.dk"));
    EXPECT_EQ(TReservationMX::GetNumberOfSubResWithRoomType(7, 5), 1)
        << "guest 1 only: the head is no name-list person";
    // Status 5 takes guest 1 out of the count, and nobody else was in it.
    db.Exec("UPDATE Reservations SET Status = 5 WHERE GuestNumber = 1");
    EXPECT_EQ(TReservationMX::GetNumberOfSubResWithRoomType(7, 5), 0) << "in house";
    EXPECT_EQ(TReservationMX::GetNumberOfSubResWithRoomType(7, 6), 0);
}

TEST_F(StoredReservation, SetLastUpdateDateTouchesTheProductsBookingsOrMarksTheTotals)
{
    const auto run = [](const QString& ACsv) {
        TXStateGuard unit(QStringLiteral("StoredReservationTest"));
        // The count is read again before the commit, so only statements run by the call itself are
        // measured.
        const quint64 before = TBaseQuery::StatementsRunOnThisThread();
        TReservationMX::SetLastUpdateDate(unit.State(), ACsv, false);
        const quint64 statements = TBaseQuery::StatementsRunOnThisThread() - before;
        unit.Commit();
        return statements;
    };
    EXPECT_EQ(run(QString()), 0u) << "an empty list writes nothing";
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsMISTotalCalcNeeded, 0));
    // Product 11 is guest 1's and 12 is nobody's; the space after the comma is accepted. As both
    // are numbers, the mark for the totals stays off.
    EXPECT_GE(run(QStringLiteral("11, 12")), 3u) << "two selections and guest 1's row";
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsMISTotalCalcNeeded, 0));
    // "x" is no product number. The call doesn't fail on it but sets the mark, which is read after
    // the commit.
    run(QStringLiteral("11,x"));
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsMISTotalCalcNeeded, 0)) << "what could not be touched is recalculated";
}

TEST_F(StoredReservation, TheTabletGetsTheGuestOnlyForASignedUserWithDigitalCheckIn)
{
    // The first case meets all the conditions and each later one breaks a single condition, so an
    // unexpected row points to the one that was ignored. A row reads reservation, guest, user.
    const struct {
        const char* What;
        bool On, Tablet, AutoSend;
        int User;
        QStringList Rows;
    } cases[] = {
        {"all on", true, true, true, 5, {"7 1 5"}},         {"user 0", true, true, true, 0, {}},
        {"digital check-in off", false, true, true, 5, {}}, {"cards not on a tablet", true, false, true, 5, {}},
        {"not sent at check-in", true, true, false, 5, {}},
    };
    for (const auto& c : cases) {
        // A row left by the case before would otherwise be taken for this one's.
        db.Exec("DELETE FROM ReservationTablet");
        DigitalCheckIn(c.On, c.Tablet, c.AutoSend);
        // The call returns before its row is sure to be there, so the tasks are waited for before
        // the table is read.
        TReservationMX::SendToTabletAsync(nullptr, 7, 1, 0, c.User);
        WaitForTasks();
        QStringList rows;
        for (QSqlQuery q = db.Exec("SELECT ReferenceNumber, GuestNumber, UserIDNumber FROM ReservationTablet");
             q.next();)
            rows << QStringLiteral("%1 %2 %3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
        EXPECT_EQ(rows, c.Rows) << c.What;
    }
}

TEST_F(StoredReservation, ATaskUsesAStateOfItsOwnAndAFailureIsLoggedWithItsNumbers)
{
    DigitalCheckIn(true, true, true);
    {
        // Nothing runs on the caller's thread or state: its state stays out of
        // any unit of work and the row is written all the same.
        TXStateGuard caller(QStringLiteral("StoredReservationTest"), false, false);
        // The counter belongs to this thread, so statements run by a pool thread don't raise it.
        // An unchanged value shows that the work wasn't done here.
        const quint64 before = TBaseQuery::StatementsRunOnThisThread();
        TReservationMX::SendToTabletAsync(caller.State(), 7, 1, 0, 5);
        WaitForTasks();
        EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), before);
        EXPECT_FALSE(caller.State()->InTransaction());
    }
    // The caller committed nothing, so the row was committed by the task's own unit.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM ReservationTablet"), 1);

    // Set up after the first task has ended, so only the failing one can leave entries in it.
    TLogKept log;
    // The settings still allow the sending, so the task starts and then fails on the missing
    // table.
    db.Exec("DROP TABLE ReservationTablet");
    TReservationMX::SendToTabletAsync(nullptr, 7, 1, 0, 5);
    WaitForTasks();
    const QStringList errors = log.Errors();
    // The first entry is read next, so an empty list has to end the test here.
    ASSERT_EQ(errors.size(), 1) << errors.join(u'|').toStdString();
    EXPECT_EQ(errors.first(), QStringLiteral("TReservationMX.SendToTabletAsync: ReferenceNumber;GuestNumber (7; 1);"))
        << "the reservation and guest numbers";
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = 7"), 3) << "the caller goes on";
}

TEST_F(StoredReservation, TheRegistrationCardTaskStartsOnlyForATabletOrAnOnlineCard)
{
    // A card update that fails shows that its task ran.
    TStoredProcRegistry::Unregister(QStringLiteral("UpdateReservationRegistrationCardFromTemporary"));
    // Started is the number of errors expected: a task that starts logs one, and a call that
    // starts none leaves the log empty.
    const struct {
        const char* What;
        bool On, Tablet;
        const char* Url;
        int Reference;
        int Started;
    } cases[] = {
        {"tablet cards", true, true, "", 7, 1},   {"online cards", true, false, "https://card.example", 7, 1},
        {"neither", true, false, "", 7, 0},       {"digital check-in off", false, true, "", 7, 0},
        {"no reservation", true, true, "", 0, 0},
    };
    for (const auto& c : cases) {
        // A new log for each case, which ends only after the tasks have been waited for, so one
        // case's errors are not counted in the next.
        TLogKept log;
        // Sending at check-in is off in all cases, which shows that this task doesn't depend on
        // it.
        DigitalCheckIn(c.On, c.Tablet, false, QLatin1String(c.Url));
        TReservationMX::UpdateFromRegistrationCardAsync(nullptr, c.Reference, 1, 0);
        WaitForTasks();
        EXPECT_EQ(log.Errors().size(), c.Started) << c.What;
    }
    // The registry outlives the test, so the removed procedure is registered again for those that
    // run later. The checks above don't stop the test, so a wrong count still gets here.
    RegisterReservationStays();
}

} // namespace vendrix
