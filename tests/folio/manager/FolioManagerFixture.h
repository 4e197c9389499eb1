#pragma once
// The till of the folio content tests (postings, bills) with the folio kinds a folio manager opens:
// sales folio 1, invoice folio 4 (an address, no reservation), room reservation
// 5 (guests 0 and 1, room 101, folios 2 and 6), table-only booking 7 (table
// folio 8) and a table folio 9 of room reservation 5. The managers' process-wide
// settings start afresh in every test (the test main puts the hooks back).

#include "FolioContentFixture.h"
#include "folio/manager/FolioDeviceList.h"
#include "folio/manager/FolioHooks.h"
#include "folio/manager/FolioMX.h"
#include "session/PersonelAccessFX.h"
#include "session/PersonnelFX.h"
#include "support/RecordingLog.h"
#include "wares/DepartmentFX.h"

#include <memory>

namespace vendrix {

class TFolioManagerTest : public TFolioContentTest {
protected:
    void SetUp() override
    {
        TFolioContentTest::SetUp();
        Forget();
        // Reservation 5: the head and guest 1 in room 101, in house.
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER, ReservationType)"
                " VALUES (5, 1, 1, 0)");
        for (int guest = 0; guest <= 1; ++guest)
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, CREDITMAX)"
                                   " VALUES (5, %1, 5, 0)")
                        .arg(guest));
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, RoomTypeNumber) VALUES (101, 101, 3)");
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber)"
                " VALUES (50, '20260517', '20260519', 1, 101)");
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (50, 5, 1)");
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES"
                " (501, 1, 'Ada', 'Lund'), (502, 1, 'Bo', 'Lund'), (40, 6, '', 'Acme')");
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
                " VALUES (501, 1, 0, 5), (502, 1, 1, 5)");
        db.Exec("UPDATE Folios SET ReservationAddressNumber = 501 WHERE FolioNumber = 2");
        db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
                " ReservationAddressNumber) VALUES (6, 1, 1, 5, 1, 502), (4, 1, 1, 0, 0, 40)");
        // Reservation 7 books a table only; reservation 5 has a table booking too.
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER, ReservationType)"
                " VALUES (7, 1, 1, 0)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (7, 0, 0)");
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " TableBooking) VALUES (70, 7, 0, 1), (71, 5, 0, 1)");
        db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
                " VALUES (8, 1, 1, 0, 0), (9, 1, 1, 0, 0)");
        db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
                " ChairNumber) VALUES (8, 70, 12, 0), (9, 71, 14, 2)");
    }

    void TearDown() override
    {
        Forget();
        TFolioContentTest::TearDown();
    }

    // The login department (21) asks a table's guest count as its folio opens, or not.
    void DepartmentAsksGuestCount(bool AAsks)
    {
        db.Exec(QStringLiteral("UPDATE Departments SET EnterGuestCountAtCheckin = %1 WHERE PK_Department = 21")
                    .arg(AAsks ? 1 : 0));
        TDepartmentFX& departments = TDepartmentFX::Shared();
        departments.Close();
        departments.Open();
    }

    static void Forget()
    {
        TFolioMX::ForgetSettings();
        TFolioDeviceList::ForgetSettings();
        TFolioMX::Selection() = TSelectedProperties();
    }

    static TFolioItem Item(TFolioType AType, int AReference, int AGuest, int AFolio, int ACustomer = 0)
    {
        TFolioItem item;
        item.CallFunction = QStringLiteral("test");
        item.FolioType = AType;
        item.ReferenceNumber = AReference;
        item.GuestNumber = AGuest;
        item.FolioNumber = AFolio;
        item.CustomerNumber = ACustomer;
        return item;
    }

    // A manager opened on the item; its state is the caller's.
    static std::unique_ptr<TFolioMX> Open(const TFolioItem& AItem, bool AExtended = false)
    {
        auto manager = std::make_unique<TFolioMX>();
        manager->XTransactionInfo = AExtended;
        manager->SetFolioItem(AItem);
        EXPECT_GT(manager->OpenFolioMX(), 0) << AItem.GetIdText().toStdString();
        return manager;
    }

    // Takes a till function from the signed-in user 301.
    void Deny(int AFunction)
    {
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (301, %1, %2, 2)")
                    .arg(int(ppVendrix))
                    .arg(AFunction));
        TPersonelAccessFX::Shared().Invalidate();
        TFolioMX::ForgetSettings();
    }

    // Deletes the selected lines as the folio controller does.
    static void DeleteThroughTheTransactionManager(TFolioMX& AManager)
    {
        AManager.OnDeleteTransaction = [](TFolioMX*) {
            TSelectedProperties& selection = TFolioMX::Selection();
            selection.SenderFolioNumber = 0;
            selection.Result = TTransactionMX::PostMoveDelete(selection, 301, 1);
        };
    }
};

// Keeps the log entries of its life.
class TLogCapture {
public:
    TLogCapture() : FPrevious(GetGlobalLog()) { SetGlobalLog(&Log); }
    ~TLogCapture() { SetGlobalLog(FPrevious); }
    // The parameter entries whose text holds AText.
    int Count(const QString& AText) const
    {
        int n = 0;
        for (const auto& entry : Log.Posted)
            if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
                n += values->Text.contains(AText) ? 1 : 0;
        return n;
    }
    // The first parameter entry whose text holds AText; null when none.
    const TParameterList* Entry(const QString& AText) const
    {
        for (const auto& entry : Log.Posted)
            if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
                if (values->Text.contains(AText))
                    return values;
        return nullptr;
    }
    // Its values as the log writes them.
    QStringList Values(const QString& AText) const
    {
        const TParameterList* entry = Entry(AText);
        return entry ? entry->ParseConstArray() : QStringList();
    }
    TRecordingLog Log;

private:
    TAbstractLogBase* FPrevious;
};

} // namespace vendrix
