#pragma once
// Two hotels (1 and 2) with a room type each, a sub-room type of hotel 1's type
// whose beds sit in its parent room, and their rooms:
//   101 room 1 of hotel 1 (type DBL, parent 0) with the beds 102 (11) and 103 (12)
//   of type BED; 201 room 1 of hotel 2 (type SGL, parent NULL); 301 room 99 of no
//   hotel (type DBL, parent 0).
// The sub-types "Sea view" and "Balcony"; room 101 has "Sea view". Rows are
// written and read with the test's own connection, behind the queries' back.

#include "schema/defs/RoomRoomSubTypeXTabDef.h"
#include "schema/defs/RoomSubTypesDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "settings/SettingsFixture.h"

#include <QSqlQuery>

namespace vendrix {

class TRoomStoreTest : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Rooms(), &c.RoomTypes(), &c.RoomSubTypes(), &c.RoomRoomSubTypeXTab()})
            db.CreateTable(*def);
        doubleType = AddType("DBL", 1, 0, 1);
        bedType = AddType("BED", 1, doubleType, 2);
        singleType = AddType("SGL", 2, 0, 1);
        AddRoom(101, 1, 1, doubleType, 0);
        AddRoom(102, 11, 1, bedType, 101);
        AddRoom(103, 12, 1, bedType, 101);
        AddRoom(201, 1, 2, singleType, QVariant());
        AddRoom(301, 99, QVariant(), doubleType, 0);
        seaView = AddSubType("Sea view", 1);
        balcony = AddSubType("Balcony", 2);
        GiveSubType(101, seaView);
    }

    // A room type; its number. A parent of 0 is stored as NULL.
    int AddType(const QString& AType, const QVariant& AHotel, int AParent, int ASortNumber)
    {
        db.Exec("INSERT INTO RoomTypes (Type, Text, HotelNumber, ParentRoomTypeNumber, SortNumber, ContainerSubType,"
                " UseType) VALUES (:t, :t, :h, :p, :s, :c, 0)",
                P({{"t", AType},
                   {"h", AHotel},
                   {"p", AParent > 0 ? QVariant(AParent) : QVariant()},
                   {"s", ASortNumber},
                   {"c", 0}}));
        return Scalar("SELECT MAX(RoomTypeNumber) FROM RoomTypes");
    }

    void AddRoom(int AId, int ANumber, const QVariant& AHotel, int AType, const QVariant& AParent,
                 bool AChargeHeat = false)
    {
        db.Exec(
            "INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, ParentRoomNumber, ChargeHeat,"
            " InternetAccessAllowed, CleanStatus) VALUES (:id, :n, :h, :t, :p, :c, :c, 0)",
            P({{"id", AId}, {"n", ANumber}, {"h", AHotel}, {"t", AType}, {"p", AParent}, {"c", AChargeHeat ? 1 : 0}}));
    }

    int AddSubType(const QString& AText, int ASortNumber)
    {
        db.Exec("INSERT INTO RoomSubTypes (Text, Description, SortNumber) VALUES (:t, :d, :s)",
                P({{"t", AText}, {"d", AText + QStringLiteral(" room")}, {"s", ASortNumber}}));
        return Scalar("SELECT MAX(RoomSubTypeNumber) FROM RoomSubTypes");
    }

    void GiveSubType(int ARoom, int ASubType)
    {
        db.Exec("INSERT INTO RoomRoomSubTypeXTab (RoomNumber, SubTypeNumber) VALUES (:r, :s)",
                P({{"r", ARoom}, {"s", ASubType}}));
    }

    QList<int> Ints(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        QList<int> out;
        while (q.next())
            out << q.value(0).toInt();
        return out;
    }

    int doubleType = 0;
    int bedType = 0;
    int singleType = 0;
    int seaView = 0;
    int balcony = 0;
};

} // namespace vendrix
