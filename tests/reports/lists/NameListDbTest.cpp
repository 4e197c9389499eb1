// The name list of one or more reservations: the bill's list of a group (its
// persons only, a line's rooms counted on its first row, sorted by the name
// printed, the same again for the next receipt), which reservations a period
// lists with and without their name lists and per day, and the owners of the
// allocated rooms.

#include "ListFixture.h"
#include "receipts/ReceiptReadersFX.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/ProductExtendedDef.h"
#include "schema/defs/ReservationGroupDef.h"

#include <algorithm>

namespace vendrix {

namespace {

class NameList : public TListTest {};

const QStringList kKeys{QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber")};

} // namespace

TEST_F(NameList, TheBillsListOfAGroupIsItsPersonsByNameWithALinesRoomsCountedOnce)
{
    Group();
    ASSERT_TRUE(TReceiptNameLists::Installed()) << "the program fills the point itself";
    const std::shared_ptr<IReceiptNameLists> lists = TReceiptNameLists::Get();
    const QStringList fields{QStringLiteral("NameToPrint"), QStringLiteral("NumberOfRooms"),
                             QStringLiteral("RoomNumber"),  QStringLiteral("Pax"),
                             QStringLiteral("UnikArrName"), QStringLiteral("ArrivalDateTime")};
    // Statement order is by line and guest: Aas (the first row of line 1), Berg, Dahl.
    const QStringList expected{QStringLiteral("Aas, Bo/2/101/2/Hansen42/2024-06-10T14:00:00.000"),
                               QStringLiteral("Berg, Ada/0/101/2/Hansen42/2024-06-10T14:00:00.000"),
                               QStringLiteral("Dahl, Cy/1/102/1/Hansen42/2024-06-10T14:00:00.000")};
    std::shared_ptr<TRowSet> first = lists->RoomNameList(42, QDate(2024, 6, 10), QDate(2024, 6, 12));
    ASSERT_TRUE(first);
    EXPECT_EQ(Rows(*first, fields), expected);
    // The row of a person whose name is the last name alone comes first by name.
    Person(42, 4, 2, QString(), QStringLiteral("Aal"), QStringLiteral("20240610"));
    std::shared_ptr<TRowSet> again = lists->RoomNameList(42, QDate(2024, 6, 10), QDate(2024, 6, 12));
    EXPECT_EQ(again.get(), first.get()) << "the dataset is kept from receipt to receipt";
    EXPECT_EQ(Rows(*again, fields),
              QStringList{QStringLiteral("Aal/0/102/1/Hansen42/2024-06-10T14:00:00.000")} + expected);
}

TEST_F(NameList, TheBillsHallListIsTheMeetingsParticipantsByName)
{
    Group();
    const TOrvantaDef& c = OrvantaDef();
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&c.ProductExtended(), &c.ConferenceRooms(), &c.ReservationGroup()})
        db.CreateTable(*def);
    // Berg and Aas take part in the meeting of hall line 1; Dahl does not.
    HallLine(1, 42, 0, 0);
    for (int guest : {2, 1})
        Set(QStringLiteral(
                "INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber,"
                " Adults) VALUES (42, %1, 1, 1)")
                .arg(guest));
    const std::shared_ptr<TRowSet> halls = TReceiptNameLists::Get()->HallNameList(42, 101);
    ASSERT_TRUE(halls);
    EXPECT_EQ(Rows(*halls, {QStringLiteral("NameToPrint"), QStringLiteral("GuestNumber"), QStringLiteral("Pax")}),
              (QStringList{QStringLiteral("Aas, Bo/1/1"), QStringLiteral("Berg, Ada/2/1")}));
    EXPECT_EQ(halls->FieldCount(), 112) << "the hall layout with the office columns";
}

TEST_F(NameList, APeriodListsTheReservationsArrivingInItOrStayingPerDayAndThoseWithoutNamesWhenAsked)
{
    Group();
    // 43: a head alone arriving inside the period; 44: a stay begun before it.
    Head(43, QStringLiteral("Iversen"), QStringLiteral("20240611"), QStringLiteral("20240613"));
    Line({3, QStringLiteral("20240611"), QStringLiteral("20240613")});
    Link(43, 0, 3);
    Head(44, QStringLiteral("Jensen"), QStringLiteral("20240605"), QStringLiteral("20240612"));
    Line({4, QStringLiteral("20240605"), QStringLiteral("20240612")});
    Link(44, 0, 4);
    Person(44, 1, 4, QStringLiteral("Eva"), QStringLiteral("Holm"), QStringLiteral("20240605"));
    // 45: cancelled, arriving inside the period.
    Head(45, QStringLiteral("Krog"), QStringLiteral("20240610"), QStringLiteral("20240611"), 7);
    Line({5, QStringLiteral("20240610"), QStringLiteral("20240611")});
    Link(45, 0, 5);
    const QStringList group{QStringLiteral("42/0"), QStringLiteral("42/1"), QStringLiteral("42/2"),
                            QStringLiteral("42/3")};
    struct Case {
        const char* Why;
        bool WithoutNameList;
        bool PerDay;
        QStringList Rows;
    } const cases[] = {
        {"arrivals, with the reservation without names", true, false, group + QStringList{QStringLiteral("43/0")}},
        {"arrivals with names only", false, false, group},
        {"every stay of the days", true, true,
         group + QStringList{QStringLiteral("43/0"), QStringLiteral("44/0"), QStringLiteral("44/1")}},
    };
    TMemQueryTable list;
    AllKinds(list);
    list.FromDate = QDate(2024, 6, 10).startOfDay();
    list.ToDate = QDate(2024, 6, 11).startOfDay();
    QList<int> progress;
    list.Progress = [&](int APercent) { progress << APercent; };
    for (const Case& c : cases) {
        progress.clear();
        list.ShowWithOutNameList = c.WithoutNameList;
        list.PerDay = c.PerDay;
        list.DoIt();
        EXPECT_EQ(Rows(list, kKeys), c.Rows) << c.Why;
        EXPECT_TRUE(list.AnyData()) << c.Why;
        // Told once per staged row, rising to 100.
        ASSERT_FALSE(progress.isEmpty()) << c.Why;
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << c.Why;
        EXPECT_EQ(progress.last(), 100) << c.Why;
    }
}

TEST_F(NameList, TheOwnerOfTheAllocatedRoomIsListedAloneExcludedOrWithTheOthers)
{
    Group();
    // Bo Aas owns room 101 (customer 900).
    Set(QStringLiteral("UPDATE Rooms SET CustomerNumber = 900 WHERE RoomNumber = 1"));
    Set(QStringLiteral("UPDATE ReservationAddress SET LINK = 900 WHERE AddressNumber = 4201"));
    struct Case {
        TReportOwnerReservation Rule;
        QStringList Rows;
    } const cases[] = {
        {rorOnly, {QStringLiteral("42/1")}},
        {rorExcluded, {QStringLiteral("42/2"), QStringLiteral("42/3")}},
        {rorIncluded, {QStringLiteral("42/1"), QStringLiteral("42/2"), QStringLiteral("42/3")}},
    };
    TMemQueryTable list;
    AllKinds(list);
    list.ReferenceNumberStr = QStringLiteral("42");
    for (const Case& c : cases) {
        list.ReportOwnerReservation = c.Rule;
        list.DoIt();
        EXPECT_EQ(Rows(list, kKeys), c.Rows) << int(c.Rule);
    }
}

} // namespace vendrix
