// The till's operations on its rooms list (both engines), with the folio's side
// recorded: the folio items of a payment, "Total=0" taking the closed rows out,
// and Roger cards taken back at the till.

#include "MultiPurposeBatchFixture.h"

#include "data/framework/RoomInterfaces.h"
#include "frontdesk/multipurpose/MultiPurposeTill.h"
#include "types/KeyCards.h"

namespace vendrix {

namespace {

// Roger cards: every card is one of 200/0's.
class TRogerRoom : public TNoRoomInterfaces {
public:
    bool IsRogerCard(const QString& ACode) override { return ACode.startsWith(QLatin1String("R")); }
    bool RogerCardAssigned(const QString& ACode, int& AReference, int& AGuest, QString& AKey) override
    {
        AReference = 200;
        AGuest = 0;
        AKey = ACode + QStringLiteral("-key");
        return true;
    }
    bool RemoveSingleRogerCard(TDbState*, const QString& ACard, const QString&, const TRogerKey& AKey, bool) override
    {
        Removed << QStringLiteral("%1 of %2/%3 room %4")
                       .arg(ACard)
                       .arg(AKey.ReferenceNumber)
                       .arg(AKey.GuestNumber)
                       .arg(AKey.RoomNumber);
        return true;
    }
    QStringList Removed;
};

class MultiPurposeTill : public TMultiPurposeBatchTest {
protected:
    // 100/1 on lines 1 and 4 (two rows), 200/0 on line 2 (room 6), 300/0 on line 3.
    void Stays()
    {
        Room(5, 105);
        Room(6, 106);
        Row(100, 1, QStringLiteral("20240608"), QStringLiteral("20240610"), 5);
        Main(100);
        Line({1, QStringLiteral("20240608"), QStringLiteral("20240610"), 5});
        Link(100, 1, 1);
        Line({4, QStringLiteral("20240608"), QStringLiteral("20240610"), 0});
        Link(100, 1, 4);
        Row(200, 0, QStringLiteral("20240608"), QStringLiteral("20240610"), 5);
        Line({2, QStringLiteral("20240608"), QStringLiteral("20240610"), 6});
        Link(200, 0, 2);
        Row(300, 0, QStringLiteral("20240608"), QStringLiteral("20240610"), 5);
        Line({3, QStringLiteral("20240608"), QStringLiteral("20240610"), 0});
        Link(300, 0, 3);
        ASSERT_EQ(LoadLeavingOnThe10th(list, mpfmCheckOut), 4);
    }
    QList<TSelectedNode> All() const { return EveryRow(list); }
    QStringList Persons()
    {
        QStringList persons;
        for (int row = 0; row < list.Rows().RecordCount(); ++row) {
            list.Rows().SetRecNo(row);
            persons << QStringLiteral("%1/%2")
                           .arg(list.Rows().FieldByName(QStringLiteral("ReferenceNumber")).toInt())
                           .arg(list.Rows().FieldByName(QStringLiteral("GuestNumber")).toInt());
        }
        return persons;
    }
    void Record(TMultiPurposeTillBatch& ABatch)
    {
        ABatch.Commands.Ask = [this](const QString& AQuestion) {
            asked << AQuestion;
            return true;
        };
        ABatch.Commands.Inform = [this](const QString& AText) { shown << AText; };
        ABatch.Commands.RoomNumberOf = [](int ARoomId) { return ARoomId == 5 || ARoomId == 6 ? 100 + ARoomId : 0; };
        ABatch.Commands.SystemDate = [] { return QDate(2024, 6, 10); };
        ABatch.Commands.LoginHotelNumber = [] { return 1; };
        ABatch.Refresh = [this] { ++refreshed; };
        ABatch.OpenProcedure = [this] { ++opened; };
        ABatch.DepartureOf = [](int, int) { return QDate(2024, 6, 10); };
    }
    TMultiPurposeXX list;
    QStringList asked;
    QStringList shown;
    int refreshed = 0;
    int opened = 0;
};

} // namespace

TEST_F(MultiPurposeTill, APaymentTakesOneFolioItemPerSelectedRow)
{
    Stays();
    TMultiPurposeTillBatch till(list, nullptr);
    Record(till);
    till.FolioNumberOf = [](int AReference, int AGuest) { return AReference == 100 && AGuest == 1 ? 77 : 0; };
    QList<TSelectedNode> selected;
    for (int row = 0; row < list.Rows().RecordCount(); ++row)
        if (Persons().at(row) != QLatin1String("300/0"))
            selected << TSelectedNode{row, {}};
    ASSERT_EQ(selected.size(), 3);
    const TFolioItemArray items = till.GetSelectedFolioItemArray(selected);
    ASSERT_EQ(items.size(), 3u);
    QStringList got;
    for (const TFolioItem& item : items)
        got << QStringLiteral("%1/%2 folio %3 type %4")
                   .arg(item.ReferenceNumber)
                   .arg(item.GuestNumber)
                   .arg(item.FolioNumber)
                   .arg(int(item.FolioType));
    got.sort();
    EXPECT_EQ(got, (QStringList{QStringLiteral("100/1 folio 77 type %1").arg(int(ftRoom)),
                                QStringLiteral("100/1 folio 77 type %1").arg(int(ftRoom)),
                                QStringLiteral("200/0 folio 0 type %1").arg(int(ftRoom))}));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(till.GetSelectedFolioItemArray({}).size(), 0u) << "the array starts empty each time";
}

TEST_F(MultiPurposeTill, TotalZeroTakesTheClosedRowsOutWithoutReloading)
{
    Stays();
    TMultiPurposeTillBatch till(list, nullptr);
    Record(till);
    till.BalanceUpdated = true;
    QStringList closedAsked;
    till.Total0 = [&](const QDate& ADeparture, int AHotel, int AReference, int AGuest, int ARoomId) {
        closedAsked << QStringLiteral("%1/%2 hotel %3 room %4 %5")
                           .arg(AReference)
                           .arg(AGuest)
                           .arg(AHotel)
                           .arg(ARoomId)
                           .arg(ADeparture.toString(Qt::ISODate));
        return AReference != 300;
    };
    till.SaldoNulClick(All());
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(closedAsked.size(), 4);
    EXPECT_TRUE(closedAsked.contains(QStringLiteral("200/0 hotel 1 room 6 2024-06-10")))
        << closedAsked.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(Persons(), QStringList{QStringLiteral("300/0")}) << "the refused row stays";
    EXPECT_EQ(refreshed, 0);

    // Before the balance view the list is loaded again instead.
    till.BalanceUpdated = false;
    till.SaldoNulClick({TSelectedNode{0, {}}});
    EXPECT_EQ(refreshed, 1);
}

TEST_F(MultiPurposeTill, ARogerCardOfAGuestLeavingTodayIsTakenBackAndTheLastOpensTheFolio)
{
    Stays();
    TRogerRoom room;
    SetRoomInterfaces(&room);
    TMultiPurposeTillBatch till(list, nullptr);
    Record(till);
    ASSERT_TRUE(list.Rows().Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {200, 0}));
    list.Rows().Edit();
    list.Rows().SetFieldByName(QStringLiteral("RoomKey"), 2);
    list.Rows().Post();
    const auto keys = [&] {
        EXPECT_TRUE(list.Rows().Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {200, 0}));
        return list.Rows().FieldByName(QStringLiteral("RoomKey")).toInt();
    };

    EXPECT_FALSE(till.HandleKeyCard(QStringLiteral("T-1"))) << "not a Roger card: left to the others";
    EXPECT_TRUE(till.HandleKeyCard(QStringLiteral("R-1")));
    EXPECT_EQ(keys(), 1);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(till.HandleKeyCard(QStringLiteral("R-2")));
    EXPECT_EQ(keys(), 0);
    EXPECT_EQ(opened, 1) << "the last card opens the folio";
    EXPECT_EQ(room.Removed,
              (QStringList{QStringLiteral("R-1 of 200/0 room 106"), QStringLiteral("R-2 of 200/0 room 106")}));
    EXPECT_EQ(till.CardReferenceNumber(), 200);

    // The list on another day: the folio opens, the card stays.
    list.SetShowDate(QDate(2024, 6, 11), QDate(2024, 6, 10));
    EXPECT_TRUE(till.HandleKeyCard(QStringLiteral("R-3")));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(room.Removed.size(), 2);
    SetRoomInterfaces(nullptr);
}

// The departure is the stay's as the store has it, read at the swipe: a guest
// staying on past the hotel's day keeps the card and the folio opens.
TEST_F(MultiPurposeTill, ARogerCardIsTakenBackOnlyFromAGuestTheStoreHasLeavingToday)
{
    Stays();
    TRogerRoom room;
    SetRoomInterfaces(&room);
    const struct {
        const char* Departure;
        int Removed;
        int Opened;
        int Keys;
    } cases[] = {
        {"20240610", 1, 0, 1},
        {"20240611", 0, 1, 2},
        {"20240609", 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Departure);
        db.Exec(QStringLiteral("UPDATE ReservationRoomline SET DepartureDate = '%1' WHERE LINENUMBER = 2")
                    .arg(QLatin1String(c.Departure)));
        TMultiPurposeTillBatch till(list, nullptr);
        const auto fromStore = till.DepartureOf;
        Record(till);
        till.DepartureOf = fromStore;
        ASSERT_TRUE(list.Rows().Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {200, 0}));
        list.Rows().Edit();
        list.Rows().SetFieldByName(QStringLiteral("RoomKey"), 2);
        list.Rows().Post();
        room.Removed.clear();
        opened = 0;

        EXPECT_TRUE(till.HandleKeyCard(QStringLiteral("R-1")));
        EXPECT_EQ(room.Removed.size(), c.Removed);
        EXPECT_EQ(opened, c.Opened);
        ASSERT_TRUE(list.Rows().Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {200, 0}));
        EXPECT_EQ(list.Rows().FieldByName(QStringLiteral("RoomKey")).toInt(), c.Keys);
    }
    SetRoomInterfaces(nullptr);
}

} // namespace vendrix
