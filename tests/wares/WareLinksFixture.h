#pragma once
// The wares fixture with the link, menu, packet and consumption tables and the
// wares' link-text functions.

#include "WaresFixture.h"
#include "schema/OrvantaDef.h"
#include "wares/procedures/WareLinkStrings.h"

namespace vendrix {

class TWareLinksTest : public TWaresTest {
protected:
    void SetUp() override
    {
        TWaresTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const char* table : {"WareHallXTab", "wareweekdayxtab", "MenuWareXtab", "KitchenNote", "ConferenceRooms",
                                  "Rooms", "RoomTypes", "WareRoomXTab", "WareRoomTypeXTab", "OnlineBookType",
                                  "OnlineBookTypeWareXTab", "WareIntKeyCardAddonsXtab", "Packet", "PacketItem_New",
                                  "Products", "GiftTokenType"})
            db.CreateTable(*c.GetTableByName(QLatin1String(table)));
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction& f : WareLinkStringFunctions())
                db.Exec(f.PostgreSQLCreate);
    }

    void Exec(const QString& ASql) { db.Exec(ASql); }

    // A ware of group 1 with a PLU number, sold at arrangements.
    int PluWare(const QString& APlu, const QString& AName, int APayment = 0, int AType = 0)
    {
        const int ware = Ware(1, ++FSort, AName, QVariant(), QVariant(), APayment, AType);
        db.Exec(QStringLiteral("UPDATE Ware SET PLUNumber = :p, Arrangement = 1 WHERE WareNumber = :w"),
                Params({{"p", APlu}, {"w", ware}}));
        return ware;
    }

    // The texts of a column, row by row.
    static QStringList Texts(TDataSet& AData, const QString& AName)
    {
        QStringList values;
        const int field = AData.FieldIndex(AName);
        for (AData.First(); !AData.Eof(); AData.Next())
            values << AData.FieldValue(field).toString();
        return values;
    }

    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    int FSort = 0;
};

} // namespace vendrix
