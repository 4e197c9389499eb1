#pragma once
// The posting call's till (a signed-in supervisor of hotel 1, folios 1 to 3) with
// what a product charge needs: the day product "Meeting" (1, fixed price) and the
// overnight product "Room" (2) priced on 17 May 2026 for room type 4, the manual
// hall wares 11 and 12 and the manual room ware 13, packet 70 of two items of
// ware 1 at 10.00 each, both products sold at hotel 1 (customer 1), and a
// business date of 17 May 2026.

#include "PostingCallFixture.h"

#include "data/sets/StoredProc.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QDate>
#include <QSqlQuery>

namespace vendrix {

class TChargeProductTest : public TPostingCallTest {
protected:
    static QDate Day() { return QDate(2026, 5, 17); }

    void SetUp() override
    {
        TPostingCallTest::SetUp();
        db.Exec("DELETE FROM System");
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20260517')");
        THotelSetupMX::SystemDateReload();
        THotelSetupTX::SetSettingBool(hsRoomDisabling, false, 0);
        THotelSetupTX::SetSettingBool(hsHallDisabling, false, 0);
        // No day colours here: the picker lists products whatever the day's colour.
        THotelSetupTX::SetSettingBool(hsProductMatchDayColor, false, 0);
        // Manual halls (8) and manual rooms (7).
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (8, 8, 8, 'Halls')");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (7, 7, 7, 'Rooms')");
        for (const auto& [ware, group, name] : std::initializer_list<std::tuple<int, int, const char*>>{
                 {11, 8, "Meeting room"}, {12, 8, "Meeting room VAT free"}, {13, 7, "Room charge"}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement) VALUES (%1, %2, 0, 2000, '%3', %1, 0)")
                        .arg(ware)
                        .arg(group)
                        .arg(QLatin1String(name)));
        db.Exec(
            "INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite,"
            " ProductDate, ProductEndDate, AddonType) VALUES (1, 'Meeting', 1, 1, 0, 0, '20260101', '20261231', 1)");
        db.Exec(
            "INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite,"
            " ProductDate, ProductEndDate, AddonType, BillTextProduct) VALUES (2, 'Room', 0, 0, 0, 0, '20260101',"
            " '20261231', 1, 'Room night')");
        for (const char* day : {"20260514", "20260515", "20260516", "20260517", "20260518", "20260519", "20260520"}) {
            AddPrice(1, 0, day);
            AddPrice(2, 4, day);
        }
        // Customer 1 is hotel 1, and the products are sold there.
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 1")) == 0)
            db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME)"
                    " VALUES (1, 7, 1, 'Hotel')");
        else
            db.Exec("UPDATE Customer SET CustomerTypeNumber = 7, HotelNumber = 1 WHERE CustomerNumber = 1");
        TCustomerFX::ResetSharedHotels();
        for (int product : {1, 2})
            LinkToHotel(product);
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, FK_Owner_WareNumber) VALUES (4, 'DBL', 13)");
        db.Exec("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, PriceOverwrite, SortNumber,"
                " TextOverwrite) VALUES (1, 70, 1, 10, 1, 'Coffee')");
        db.Exec("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, PriceOverwrite, SortNumber)"
                " VALUES (2, 70, 1, 10, 2)");
    }

    void LinkToHotel(int AProduct)
    {
        db.Exec(QStringLiteral("INSERT INTO ProductHotelXTAB (HotelCustomerNumber, ProductNumber) VALUES (1, %1)")
                    .arg(AProduct));
    }

    // A day of the grid: 100 an adult, 30 a first child, with arrival, stay and
    // departure add-ons of 10, 5 and 7.
    void AddPrice(int AProduct, int ARoomType, const char* ADay)
    {
        db.Exec(QStringLiteral("INSERT INTO ProductPrice (ProductNumber, RoomtypeNumber, DateStamp, AdultPrice1,"
                               " Children1Price1, AdultArrivalAddon, AdultStayAddon, AdultDepartureAddon)"
                               " VALUES (%1, %2, '%3', 100, 30, 10, 5, 7)")
                    .arg(AProduct)
                    .arg(ARoomType)
                    .arg(QLatin1String(ADay)));
    }

    // The folio's balance: its shown live lines, debit positive.
    TCurrency Balance(int AFolio)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Debit, PriceOverwrite FROM Transactions WHERE FolioNumber = %1"
                                             " AND ShowOnBillFlag = 1 AND COALESCE(MovedDeleted, 0) = 0")
                                  .arg(AFolio));
        TCurrency sum;
        while (q.next()) {
            const TCurrency amount = TCurrency::VarToCurrencyDef(q.value(1), {});
            sum = q.value(0).toInt() ? sum + amount : sum - amount;
        }
        return sum;
    }

    // Every line of the folio, debit and credit: their difference.
    TCurrency Unbalanced(int AFolio)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT Debit, PriceOverwrite FROM Transactions WHERE FolioNumber = %1").arg(AFolio));
        TCurrency sum;
        while (q.next()) {
            const TCurrency amount = TCurrency::VarToCurrencyDef(q.value(1), {});
            sum = q.value(0).toInt() ? sum + amount : sum - amount;
        }
        return sum;
    }

    static TCurrency Money(const char* AText) { return TCurrency::FromString(QString::fromLatin1(AText)).value(); }
};

} // namespace vendrix
