// The person fields of the in-memory reservation that the channel link, the
// pricing and the check-in read: their defaults while closed, which writers need
// the edit state, and the tell-tale of a channel booking.

#include "MainReservationFixture.h"
#include "data/XState.h"
#include "reservations/model/MainReservation.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

// Takes the person fields through three states: a set never opened, a loaded row outside the edit
// state, and a row edited, posted and saved, whose columns are then read from the table and
// through a newly opened set. The second test checks the channel mark, which depends on the user
// named on the row and on a user table that the test creates and fills itself.
class MainReservationPersonFields : public TMainReservationTest {};

TEST_F(MainReservationPersonFields, ClosedDefaultsAndWhichWritersNeedTheEditState)
{
    TReservationPerson closed;
    EXPECT_FALSE(closed.CancelByDate().isValid());
    EXPECT_FALSE(closed.ExpireDate().isValid());
    EXPECT_EQ(closed.PassPortNumber(), QString());
    EXPECT_EQ(closed.PaysChildren1() + closed.PaysChildren2() + closed.InvoiceAutoSettingID(), 0);
    EXPECT_FALSE(closed.SideHouse() || closed.SendToOTA() || closed.EmailRequired() || closed.ExcludeAutoProfile()
                 || closed.LockedForExternalUpdate() || closed.AriadneDoNotShowOnInfo()
                 || closed.AriadneShowArrAsOccupied() || closed.IsCreatedByChannel());
    EXPECT_EQ(closed.LastCurrencyRate(), TCurrency());

    TReservationPerson& set = OpenPersons();
    ASSERT_TRUE(set.GotoGuest(2));
    // Outside the edit state the edit-state writers are ignored.
    set.SetPassPortNumber(QStringLiteral("X1"));
    set.SetSideHouse(true);
    EXPECT_EQ(set.PassPortNumber(), QString());
    EXPECT_FALSE(set.SideHouse());
    set.Edit();
    set.SetPaysChildren1(2);
    const QDateTime cancelBy(QDate(2024, 4, 28), QTime(18, 0));
    // Not in the column list below: the date is read back through a new set at the end, so both
    // its day and its time must survive the round trip.
    set.SetCancelByDate(cancelBy);
    set.SetPassPortNumber(QStringLiteral("X1"));
    set.SetPaysChildren2(1);
    set.SetExcludeAutoProfile(true);
    set.SetEmailRequired(true);
    set.SetSideHouse(true);
    set.SetLockedForExternalUpdate(true);
    set.SetInvoiceAutoSettingID(4);
    set.SetAriadneDoNotShowOnInfo(true);
    set.SetAriadneShowArrAsOccupied(true);
    set.SetLastCurrencyRate(TCurrency::FromDouble(1.25));
    set.Post();
    SavePersons();
    // Both sides are compared as text, so the type the driver returns for a number or a flag makes
    // no difference.
    const struct {
        const char* Column;
        QVariant Value;
    } stored[] = {{"PassPortNumber", "X1"},       {"PaysChildren1", 2},           {"PaysChildren2", 1},
                  {"ExcludeAutoProfile", 1},      {"EmailRequired", 1},           {"SideHouse", 1},
                  {"LockedForExternalUpdate", 1}, {"FK_InvoiceAutoSettingId", 4}, {"AriadneDoNotShowOnInfo", 1},
                  {"AriadneShowArrAsOccupied", 1}};
    for (const auto& s : stored)
        EXPECT_EQ(StoredRow(2, QLatin1String(s.Column)).toString(), s.Value.toString()) << s.Column;
    // The rate is compared as a currency value, since its text would depend on how many decimals
    // the engine returns.
    EXPECT_EQ(TCurrency::VarToCurrencyDef(StoredRow(2, QStringLiteral("LastCurrencyRate")), {}),
              TCurrency::FromDouble(1.25));
    TReservationPerson& again = OpenPersons();
    ASSERT_TRUE(again.GotoGuest(2));
    EXPECT_EQ(again.CancelByDate(), cancelBy);
}

TEST_F(MainReservationPersonFields, AChannelUsersRowWasCreatedByTheChannel)
{
    {
        // The table is created and committed in a unit of work of its own, which ends with this
        // block, before db inserts into the table.
        TXStateGuard work(QStringLiteral("PersonFields.Personel"));
        TDatabaseSchema::CreateTables(work.State(), {QStringLiteral("Personel")});
        work.Commit();
    }
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, UserTypeNumber, FirstName, LastName,"
            " PasswordHash) VALUES"
            " (40, 'BOOKING', 8, 'Channel', 'Booking', ''), (41, 'ANNA', 1, 'Anna', 'Berg', '')");
    // The row says booking where the user table says BOOKING, so guest 1 is found only if the case
    // of the letters is ignored.
    db.Exec("UPDATE Reservations SET USERID = 'booking' WHERE GuestNumber = 1");
    db.Exec("UPDATE Reservations SET USERID = 'Anna' WHERE GuestNumber = 2");
    TReservationPerson& set = OpenPersons();
    // Guest 3 keeps the user of the seeded row and must not count as made by the channel either.
    for (auto [guest, channel] : {std::pair{1, true}, {2, false}, {3, false}}) {
        ASSERT_TRUE(set.GotoGuest(guest));
        EXPECT_EQ(set.IsCreatedByChannel(), channel) << guest;
    }
}

} // namespace vendrix
