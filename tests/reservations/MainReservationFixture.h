#pragma once
// Reservation 500 with its persons, lines, notes and addresses for the tests of
// the in-memory reservation.

#include "RoomBookingLineFixture.h"
#include "reservations/model/ReservationPerson.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationNotesDef.h"
#include "schema/fx/BaseReservationNotesFX.h"

namespace vendrix {

// Reservation 500 of the room-line fixture with its rows: the head (guest 0, on
// lines 1 and 2), guest 1 alone on line 4 and guests 2 and 3 sharing line 3;
// notes on the head's page 1 and guest 2's page 2; a guest address for the head
// and guest 1.
class TMainReservationTest : public TRoomBookingLineTest {
protected:
    void SetUp() override
    {
        TRoomBookingLineTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ReservationNotes(), &c.ReservationAddress(), &c.ReservationAddressXTab()})
            db.CreateTable(*def);
        AddLine({4, 12, QVariant(), "20240502", "15:00", "20240504", "10:00", 0, 0, 0, 1, 4});
        db.Exec("DELETE FROM ReservationRoomLineXTab WHERE ReferenceNumber = 500 AND GuestNumber > 0");
        for (auto [guest, line] : {std::pair{1, 4}, {2, 3}, {3, 3}})
            Link(500, guest, line);
        for (int guest : {0, 1, 2, 3})
            AddRow(500, guest);
        db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber, Text)"
                " VALUES (500, 0, 1, 0, 'Late arrival'), (500, 2, 2, 0, 'Allergic to nuts')");
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME) VALUES (71, 1, 'Head'),"
                " (72, 1, 'Berg')");
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
                " VALUES (500, 0, 1, 71), (500, 1, 1, 72)");
    }
    void TearDown() override
    {
        persons.reset();
        TRoomBookingLineTest::TearDown();
    }

    TReservationPerson& OpenPersons(int AReference = 500)
    {
        if (!work)
            work = std::make_unique<TXStateGuard>(QStringLiteral("MainReservationPersons"));
        persons = std::make_unique<TReservationPerson>(work->State());
        persons->SetSearchReferenceNumber(AReference);
        persons->Open();
        return *persons;
    }
    void SavePersons()
    {
        persons->ApplyUpdates();
        work->Commit();
        work.reset();
    }
    QVariant StoredRow(int AGuest, const QString& AColumn)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM Reservations WHERE ReferenceNumber = 500 AND"
                                             " GuestNumber = %2")
                                  .arg(AColumn)
                                  .arg(AGuest));
        return q.next() ? q.value(0) : QVariant(QStringLiteral("no row"));
    }
    // Page 1 of the guest's notes stored by another writer in the unit of work, so
    // that the set's own page 1 of that guest fails to be written.
    void StoreOtherWritersNote(int AGuest)
    {
        TBaseReservationNotesFX other(work->State());
        other.Insert();
        other.Properties().SetReferenceNumber(500);
        other.Properties().SetGuestNumber(AGuest);
        other.Properties().SetNotePage(1);
        other.Properties().SetFK_HotelCustomerNumber(0);
        other.Properties().SetText(QStringLiteral("Other writer"));
        other.ExecSQL();
    }
    int Count(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }

    std::unique_ptr<TReservationPerson> persons;
};

} // namespace vendrix
