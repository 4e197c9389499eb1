// A customer's instructor hall on a database: the links by customer and by hall,
// the list of instructor halls opening on the customer's one, and the save of
// the controller, which links only a hall the user picked, once per customer.

#include "CourseFixture.h"
#include "conference/halls/CustomerConferenceRoomXtabFX.h"
#include "conference/halls/CustomerInstructorHallsMX.h"
#include "data/sets/BasicClient.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks the links between customers and instructor halls at two levels: the static calls of
// TCustomerConferenceRoomXtabFX, and the controller TCustomerInstructorHallsXX with its load, pick
// and save. After each step the link table is read back with plain SQL, so the expected rows do
// not rest on the code under test. Both levels keep one rule: a customer has at most one hall,
// while a hall may be linked to several customers.
class InstructorHalls : public TCourseTest {
protected:
    QStringList Links()
    {
        QSqlQuery q = db.Exec("SELECT FK_CustomerNumber, FK_ConferenceRoomNumber FROM CustomerConferenceRoomXtab"
                              " ORDER BY FK_CustomerNumber, FK_ConferenceRoomNumber");
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
        return out;
    }
};

TEST_F(InstructorHalls, TheLinksByCustomerAndHall)
{
    EXPECT_FALSE(TCustomerConferenceRoomXtabFX::IsUsed());
    db.Exec("INSERT INTO Customer (CustomerNumber, FIRSTNAME, LASTNAME, CustomerTypeNumber)"
            " VALUES (70, 'Ida', 'Holm', 1), (71, 'Jon', 'Dahl', 1)");
    InWork([&](TDbState* AState) {
        TCustomerConferenceRoomXtabFX::Add(AState, 70, 30);
        TCustomerConferenceRoomXtabFX::Add(AState, 71, 30);
        // The second Add for customer 70 replaces hall 30 with 31 instead of adding a row. Hall 30
        // is then left to customer 71 alone, which makes the lookup by hall below unambiguous.
        TCustomerConferenceRoomXtabFX::Add(AState, 70, 31);
        EXPECT_EQ(TCustomerConferenceRoomXtabFX::GetConferenceRoomNumber(AState, 70), 31);
        EXPECT_EQ(TCustomerConferenceRoomXtabFX::GetCustomerNumber(AState, 30), 71);
        EXPECT_EQ(TCustomerConferenceRoomXtabFX::GetConferenceRoomNumber(AState, 72), 0);
    });
    EXPECT_EQ(Links(), (QStringList{QStringLiteral("70:31"), QStringLiteral("71:30")}));
    EXPECT_EQ(TCustomerConferenceRoomXtabFX::GetCustomerFullName(30), QStringLiteral("Jon Dahl"));
    EXPECT_EQ(TCustomerConferenceRoomXtabFX::GetCustomerFullName(1), QString());
    EXPECT_TRUE(TCustomerConferenceRoomXtabFX::IsUsed());
    InWork([&](TDbState* AState) { TCustomerConferenceRoomXtabFX::Remove(AState, 71); });
    EXPECT_EQ(Links(), QStringList{QStringLiteral("70:31")});
}

TEST_F(InstructorHalls, SavingLinksOnlyAPickedHallOncePerCustomer)
{
    // Another customer's link to the same hall; it has to survive each save below unchanged.
    db.Exec("INSERT INTO CustomerConferenceRoomXtab (FK_CustomerNumber, FK_ConferenceRoomNumber) VALUES (71, 30)");
    TCustomerInstructorHallsXX halls;
    halls.SetCustomerNumber(kInstructor);
    // With no link for this customer LoadData returns false, yet the dataset is filled with both
    // halls and stands on the first, 30.
    EXPECT_FALSE(halls.LoadData());
    TBasicClient* rows = halls.MX()->GetMasterDataset();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt(), 30);
    // Without a pick nothing is saved, and a check refuses.
    EXPECT_FALSE(halls.Modified());
    EXPECT_FALSE(halls.ValidateData());
    EXPECT_TRUE(halls.SaveData());
    EXPECT_EQ(Links(), QStringList{QStringLiteral("71:30")});
    const struct {
        int Hall;
        // Picking 30 twice counts as a change again but leaves one row; picking 31 then moves the
        // customer's link.
        const char* Links;
    } picks[] = {{30, "70:30 71:30"}, {30, "70:30 71:30"}, {31, "70:31 71:30"}};
    for (const auto& pick : picks) {
        halls.MX()->SetPickedHall(pick.Hall);
        EXPECT_TRUE(halls.Modified());
        EXPECT_TRUE(halls.SaveData());
        EXPECT_FALSE(halls.Modified());
        EXPECT_EQ(Links().join(QLatin1Char(' ')), QString::fromLatin1(pick.Links));
    }
    // Now that a link is stored, the list opens on hall 31 instead of the first row.
    EXPECT_TRUE(halls.RefreshData());
    EXPECT_EQ(halls.MX()->GetMasterDataset()->FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt(), 31);
}

} // namespace

} // namespace vendrix
