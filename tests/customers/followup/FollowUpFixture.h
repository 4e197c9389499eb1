/*
 * Prepares a small database for the follow-up tests and gives them short ways to write and read
 * rows with plain SQL. SetUp lets the base fixture run first, creates the tables in a committed
 * unit, fills them and fixes the signed-in user. A test then writes follow-ups with Add, links the
 * returned number with LinkGuest or LinkUser, calls the engine through InWork and checks the
 * outcome with Rows or Ints. The helpers share the base fixture's db.
 */
#pragma once
// The follow-up tables with what the engine reaches besides: reservation rows
// (reservation 100 with a head and two persons on one room line, the person
// 2 also on a second line, reservation 200 with a head alone), a customer, three
// users (11, the one signed in, 12 and 13), the settings with the business date
// 2026-06-10. Follow-ups are written behind the engine's back with Add.

#include "SettingsFixture.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"

#include <QDateTime>

namespace vendrix {

class TFollowUpTest : public TSettingsTest {
protected:
    // SetUp makes the settings answer this user, so the engine's "current user" can be compared
    // with it.
    static constexpr int kSignedIn = 11;
    static constexpr int kCustomer = 500;
    // The business date at midnight.
    const QDateTime kDay{QDate(2026, 6, 10), QTime(0, 0)};

    // A derived fixture that overrides this must call it before it touches the reservation rows
    // written here.
    void SetUp() override
    {
        TSettingsTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("FollowUpTest.Create"));
            TDatabaseSchema::CreateTables(
                work.State(),
                {QStringLiteral("FollowUp"), QStringLiteral("ReservationFollowUpXTab"),
                 QStringLiteral("PersonalFollowUpXTab"), QStringLiteral("CustomerXTABFollowUP"),
                 QStringLiteral("FollowupRoomsXtab"), QStringLiteral("FollowupCategoryGroupXTab"),
                 QStringLiteral("FollowupCategoryXTab"), QStringLiteral("FollowupDepartmentXtab"),
                 QStringLiteral("FollowupFollowupXTab"), QStringLiteral("Image"), QStringLiteral("ImageXTab"),
                 QStringLiteral("Reservations"), QStringLiteral("ReservationRoomLineXTab")});
            // Without the commit the guard would undo the new tables at the end of the block.
            work.Commit();
        }
        db.Exec("UPDATE System SET SystemDate = '20260610'");
        for (const auto& [reference, guest, status] : {std::tuple{100, 0, 0}, {100, 1, 0}, {100, 2, 2}, {200, 0, 4}})
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status)"
                                   " VALUES (%1, %2, %3)")
                        .arg(reference)
                        .arg(guest)
                        .arg(status));
        for (const auto& [line, reference, guest] :
             {std::tuple{7, 100, 0}, {7, 100, 1}, {7, 100, 2}, {8, 100, 2}, {9, 200, 0}})
            db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber)"
                                   " VALUES (%1, %2, %3)")
                        .arg(line)
                        .arg(reference)
                        .arg(guest));
        // The business date was changed with plain SQL above, past the settings classes, so what
        // they may have cached is dropped before a test asks for the date.
        THotelSetupTX::CacheClear(true);
        THotelSetupMX::SetUserSource([] { return TSettingsUser{true, kSignedIn, {}}; });
    }

    // Tests fill this by position, as in {11, 1} for type and state, so a field inserted in the
    // middle would shift their values. What is left out keeps its default: an open reservation
    // to-do due on the business date.
    struct TRow {
        int Type = 1;
        int State = 1;
        QDateTime Due = QDateTime(QDate(2026, 6, 10), QTime(0, 0));
        int Hotel = 1;
        QString Note = QStringLiteral("Call the guest");
        QVariant Rule = QVariant();
        QVariant Deposit = QVariant();
        int SubType = 0;
        bool UserCreated = false;
    };

    // Writes a follow-up and answers its number.
    int Add(const TRow& ARow)
    {
        // Priority 5, creator 12 and completer 0 are fixed. The creator is deliberately not the
        // signed-in user 11, so the two can be told apart.
        db.Exec(
            "INSERT INTO FollowUp (Type, State, Date, HotelNumber, Note, RuleNumber, DepositAmount, SubType,"
            " Priority, UserCreated, CreatedBy, CompletedBy) VALUES (:t, :s, :d, :h, :n, :r, :a, :st, 5, :uc, 12, 0)",
            P({{"t", ARow.Type},
               {"s", ARow.State},
               {"d", db.Dialect().DateTimeParam(ARow.Due)},
               {"h", ARow.Hotel},
               {"n", ARow.Note},
               {"r", ARow.Rule},
               {"a", ARow.Deposit},
               {"st", ARow.SubType},
               {"uc", ARow.UserCreated ? 1 : 0}}));
        // The number just given out is taken to be the highest one, which holds as long as nothing
        // else writes follow-ups at the same time.
        return Scalar(QStringLiteral("SELECT MAX(FollowUpNumber) FROM FollowUp"));
    }
    void LinkGuest(int AFollowUp, int AReference, int AGuest)
    {
        db.Exec(QStringLiteral("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber)"
                               " VALUES (%1, %2, %3)")
                    .arg(AFollowUp)
                    .arg(AReference)
                    .arg(AGuest));
    }
    void LinkUser(int AFollowUp, int AUser)
    {
        db.Exec(QStringLiteral("INSERT INTO PersonalFollowUpXTab (FollowUpNumber, UserIDNumber) VALUES (%1, %2)")
                    .arg(AFollowUp)
                    .arg(AUser));
    }
    // Runs AWork in a unit of work that is committed.
    template <typename F>
    void InWork(F AWork)
    {
        // If AWork throws, Commit is not reached and the guard undoes the work.
        TXStateGuard work(QStringLiteral("FollowUpTest.Work"));
        AWork(work.State());
        work.Commit();
    }
    // The order is that of the statement, so a caller that compares lists needs an ORDER BY. A
    // null reads as 0.
    QList<int> Ints(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        QList<int> out;
        while (q.next())
            out << q.value(0).toInt();
        return out;
    }
    // AWhere is pasted behind WHERE and cannot be empty; pass "1 = 1" to count the whole table.
    int Rows(const QString& ATable, const QString& AWhere)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(ATable, AWhere));
    }
};

} // namespace vendrix
