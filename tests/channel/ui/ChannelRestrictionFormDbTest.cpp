// The window "Channel restrictions" on both engines: opened from the registry as
// the main window's Channel menu opens it, it shows a channel's level links a
// day per row; a person sets "Closed" on a chosen day, which the grid shows and
// the availability count marks as closed for the channel; every button answers,
// with a message for no chosen day, a stay without length and a user without the
// hotel set-up right.

#include "channel/RegisterChannel.h"
#include "channel/ui/ChannelRestrictionForm.h"
#include "channel/ui/RegisterChannelForms.h"
#include "channel/ui/RestrictionSetupModel.h"
#include "core/Dialog.h"
#include "core/Passwords.h"
#include "core/ui/FormRegistry.h"
#include "products/ProductMX.h"
#include "rooms/availability/AvailabilityComponent.h"
#include "rooms/availability/AvailabilityServices.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/ScriptedPrompter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace vendrix {

namespace {

// Drives the channel restriction window through its own controls against a real test database and
// reads the outcome back from the grid model, the sales channel service and the availability
// count. SetUp builds one hotel with channel 9 linked to a rate level and channel 10 without
// links; Open then makes the form from the registry, picks channel 9 and loads seven days. Each
// test chooses rows, clicks Set and compares the cells and the messages kept by the scripted
// prompter. Caches, services and the prompter are shared by the process, so SetUp and TearDown
// reset them around the database. The clerk signs in after the writes that must succeed.
class ChannelRestrictionWindow : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        // The base comes first because it provides the database that the rest of the set-up reads
        // and writes. The caches are cleared next, so that settings and rights read for an earlier
        // test do not answer for this one.
        TChainDatabaseTest::SetUp();
        THotelSetupTX::CacheClear(true);
        TPersonelAccessFX::Shared().Invalidate();
        TDialog::SetPrompter(&Answering);
        RegisterAvailabilityProcedures();
        RegisterChannel();
        RegisterChannelForms();
        hotel = Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1");
        db.Exec(
            QStringLiteral("INSERT INTO RoomTypes (Type, Text, HotelNumber) VALUES ('DBL', 'Double', %1)").arg(hotel));
        // The new type takes its number from the database, so it is read back as the highest one;
        // this works because the DBL row was inserted just before.
        type = Scalar("SELECT MAX(RoomTypeNumber) FROM RoomTypes");
        db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber)"
                               " VALUES (101, 101, %1, %2)")
                    .arg(hotel)
                    .arg(type));
        // The shared room types are held in memory, so they are loaded again once DBL and its room
        // exist. Reloading before the inserts would leave the new type out.
        TRoomTypeFX::ReloadShared();
        db.Exec("INSERT INTO RateLevel (RateLevelId, Name) VALUES (1, 'Web rate')");
        // Two channels on purpose: 9 gets a customer, a rate level and restrictions below, while
        // 10 gets none of them and serves as the empty case.
        db.Exec("INSERT INTO RateLevelChannel (RateLevelChannelId, Name, ChannelType) VALUES (9, 'Web', 1),"
                " (10, 'Quiet', 1)");
        db.Exec("INSERT INTO RateLevelChannelCustomerXTab (FKCustomerNumber, FKRateLevelChannelId) VALUES (1, 9)");
        db.Exec("INSERT INTO RateLevelChannelRateLevelXTab (FKRateLevelChannelId, FKRateLevelId, SortNumber,"
                " StartDate, EndDate) VALUES (9, 1, 1, '2024-01-01 00:00:00', '2030-01-01 00:00:00')");
        // Two links of the same rate level give the grid its two columns: the link with a NULL
        // room type is headed "Web rate", the one with the new type "Web rate DBL".
        db.Exec(QStringLiteral("INSERT INTO RateLevelRoomTypeXtab (FKRateLevelId, FKRoomTypeNumber) VALUES (1, NULL),"
                               " (1, %1)")
                    .arg(type));
        db.Exec("INSERT INTO RateLevelRestriction (Name, RestrictionType) VALUES ('Closed', 1), ('Min stay', 4)");
        // Both restrictions are offered on channel 9. Each row's Id also serves as its priority,
        // so the two priorities differ without fixed numbers.
        db.Exec("INSERT INTO RateLevelRestrictionRateChannelXtab (FKRateLevelChannelId, FKRateLevelRestrictionId,"
                " Priority, Exclusive) SELECT 9, Id, Id, 0 FROM RateLevelRestriction");
    }

    // Undoes SetUp while the database is still there: the log-out and the reloads run before the
    // base class tears it down. The prompter is a member of this fixture, so the dialog must let
    // go of its address before the fixture is destroyed.
    void TearDown() override
    {
        GetLoginSMX()->Logout(false, false);
        TSalesChannelService::Install(nullptr);
        TRateLevelAllocation::Install(nullptr);
        TDialog::SetPrompter(nullptr);
        TPersonelAccessFX::Shared().Invalidate();
        THotelSetupTX::CacheClear(true);
        TRoomTypeFX::ReloadShared();
        TChainDatabaseTest::TearDown();
    }

    // Returns the form already filled. The first and last day both count: 1 March plus 6 days is 7
    // March, which makes seven rows. The caller owns the form through the returned pointer.
    std::unique_ptr<TChannelRestrictionForm> Open()
    {
        QWidget* made = TFormRegistry::Create(QStringLiteral("TChannelRestrictionForm"));
        auto* form = qobject_cast<TChannelRestrictionForm*>(made);
        EXPECT_NE(form, nullptr);
        form->cbChannel->setCurrentIndex(form->cbChannel->findText(QStringLiteral("Web")));
        form->edFrom->setDate(First);
        form->edTo->setDate(First.addDays(6));
        QTest::mouseClick(form->btnShow, Qt::LeftButton);
        return std::unique_ptr<TChannelRestrictionForm>(form);
    }

    // Replaces the selection with one whole row. Because the row flag widens it to all columns, a
    // following Set reaches every level link of that day, not just column 0.
    static void Choose(TChannelRestrictionForm& AForm, int ARow)
    {
        AForm.Grid->selectionModel()->select(AForm.Model()->index(ARow, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // A clerk who may see the channels' availability, but not set up the hotel.
    void SignInClerk()
    {
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted)"
                               " VALUES (41, 'CLERK', 'F', 'CLERK', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (41, %1)")
                    .arg(department));
        db.Exec("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) VALUES (41, 1)");
        // The refusal is stored for this one function, the hotel set-up. It has to be in the table
        // before the log-in below, so that the rights read for the clerk contain it.
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (41, %1, %2, %3)")
                    .arg(int(ppSelector))
                    .arg(int(afExecHotelSetUp))
                    .arg(int(alNoAccess)));
        // Rights cached before these inserts know nothing of user 41, so they are dropped before
        // the log-in.
        TPersonelAccessFX::Shared().Invalidate();
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, QStringLiteral("CLERK"), QStringLiteral("Secret-1"), department, hotel),
            erNone);
    }

    TScriptedPrompter Answering;
    int hotel = 0;
    int type = 0;
    const QDate First{2026, 3, 1};
};

} // namespace

TEST_F(ChannelRestrictionWindow, ClosedSetOnADayShowsInTheGridAndInTheAvailability)
{
    auto form = Open();
    ASSERT_EQ(form->Model()->rowCount(), 7);
    ASSERT_EQ(form->Model()->columnCount(), 2);
    EXPECT_EQ(form->Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Web rate"));
    EXPECT_EQ(form->Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Web rate DBL"));
    EXPECT_EQ(form->cbRestriction->count(), 2);
    form->cbRestriction->setCurrentIndex(form->cbRestriction->findText(QStringLiteral("Closed")));
    const QDate closed = First.addDays(2);
    // Row 2 is the third day, 3 March 2026, counting from row 0 on 1 March.
    Choose(*form, 2);
    QTest::mouseClick(form->btnSet, Qt::LeftButton);
    EXPECT_EQ(Answering.Messages, QStringList());
    // Both columns of the chosen row must read "Closed", while row 3, the day after, stays empty;
    // this catches a write that spills over to a neighbouring day.
    for (int column : {0, 1}) {
        EXPECT_EQ(form->Model()->index(2, column).data().toString(), QStringLiteral("Closed"));
        EXPECT_EQ(form->Model()->index(3, column).data().toString(), QString());
    }
    EXPECT_EQ(TSalesChannelService::Get()->ClosedDates(hotel, 9, First, First.addDays(6)), QList<QDate>{closed});

    // The availability count of the days marks the channel closed on that one.
    SignInClerk();
    TAvailabilityComponent component(cfRoomtype);
    ASSERT_TRUE(component.HasChannels());
    TCalculateAvailabilityRec r;
    r.HotelNumberCSV = QString::number(hotel);
    r.StartDate = QDateTime(First, QTime(0, 0));
    r.EndDate = QDateTime(First.addDays(6), QTime(0, 0));
    r.PopulateExtendedData = edRoomType;
    ASSERT_TRUE(component.CalculateAvailability(r, false));
    ASSERT_EQ(component.RateLevelChannelId(), QList<int>{9});
    TOccupancyTotalClient& totals = component.OccupancyTotal();
    // Days are located by a number built as year, month and day, so 3 March 2026 is 20260303. The
    // day after is looked up as well, to show that the mark does not spread.
    ASSERT_TRUE(totals.Locate(QStringLiteral("Number"), {20260303}));
    // Channel 9 is the sole entry of the channel list checked above, so index 0 refers to it.
    EXPECT_TRUE(totals.IsClosed(0));
    ASSERT_TRUE(totals.Locate(QStringLiteral("Number"), {20260304}));
    EXPECT_FALSE(totals.IsClosed(0));
}

TEST_F(ChannelRestrictionWindow, EveryButtonAnswers)
{
    auto form = Open();
    struct TCase {
        const char* Name;
        const char* Restriction;
        int Length;
        bool Choose;
        const char* Message; // its start, or "" for none
        const char* Cell;
    };
    // The order matters, since all cases share one form and one database: the two refused ones
    // must leave the cell empty before the third writes "Min stay 2".
    const TCase cases[] = {
        {"no day chosen", "Closed", 0, false, "Choose one or more days in the grid.", ""},
        {"a minimum stay of no night", "Min stay", 0, true,
         "A soft close, a minimum stay and a maximum stay need a length of at least one night.", ""},
        {"a minimum stay of two nights", "Min stay", 2, true, "", "Min stay 2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Answering.Messages.clear();
        form->cbRestriction->setCurrentIndex(form->cbRestriction->findText(QLatin1String(c.Restriction)));
        form->edLength->setValue(c.Length);
        if (c.Choose)
            Choose(*form, 0);
        else
            form->Grid->clearSelection();
        QTest::mouseClick(form->btnSet, Qt::LeftButton);
        // The complete list is compared, so a refused case must give exactly one message with
        // exactly this text, and an empty Message expects none at all.
        EXPECT_EQ(Answering.Messages, *c.Message ? QStringList{QString::fromUtf8(c.Message)} : QStringList());
        EXPECT_EQ(form->Model()->index(0, 1).data().toString(), QString::fromLatin1(c.Cell));
    }
    // Show reads the rows written meanwhile; another channel has neither links nor offers.
    db.Exec("UPDATE RateLevelRoomTypeRestrictionXtab SET RestrictionLength = 5");
    QTest::mouseClick(form->btnShow, Qt::LeftButton);
    EXPECT_EQ(form->Model()->index(0, 1).data().toString(), QStringLiteral("Min stay 5"));
    // Changing the channel is enough to empty the grid; Show is not clicked in between. Without
    // columns there is nothing to set, hence the disabled button.
    form->cbChannel->setCurrentIndex(form->cbChannel->findText(QStringLiteral("Quiet")));
    EXPECT_EQ(form->Model()->columnCount(), 0);
    EXPECT_FALSE(form->btnSet->isEnabled());

    // A clerk without the hotel set-up right is told so and writes nothing.
    form->cbChannel->setCurrentIndex(form->cbChannel->findText(QStringLiteral("Web")));
    SignInClerk();
    Answering.Messages.clear();
    form->cbRestriction->setCurrentIndex(form->cbRestriction->findText(QStringLiteral("Closed")));
    // Row 1 had nothing written so far, so a write that slipped through would show up in the row
    // count below.
    Choose(*form, 1);
    QTest::mouseClick(form->btnSet, Qt::LeftButton);
    ASSERT_EQ(Answering.Messages.size(), 1);
    EXPECT_TRUE(Answering.Messages.first().endsWith(QLatin1String("Missing right: Hotel Setup")));
    // The two rows come from the "Min stay 2" case, one for each column of its day.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RateLevelRoomTypeRestrictionXtab"), 2);
}

} // namespace vendrix
