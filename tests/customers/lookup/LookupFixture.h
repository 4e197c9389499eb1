#pragma once
// A small customer register for the searches: guests, a company with a linked
// contact person and a free one, an agency, a sales channel, a room owner, a
// customer who is not wanted and guests with Nordic letters; the desk clerk is
// signed in with full rights and every box goes to the recording prompter.

#include "CustomerDbFixture.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "rooms/RoomFX.h"
#include "session/LoginSMX.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"

namespace vendrix {

class TLookupTest : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        Add(10, ctGuest, "Hansen", "Anna", "ADDRESS1 = 'Strandvejen 123, 2. sal tv', PHONENUMBER = '12345678'");
        Add(11, ctGuest, "Hansen", "Bo", "");
        Add(12, ctGuest, "Ærø", "Søren", "");
        Add(13, ctGuest, "Åsted", "Ülkü", "");
        Add(20, ctCompany, "Nordic Foods", "", "IATANumber = '7001'");
        Add(21, ctContactPerson, "Kontakt", "Karl", "");
        Add(22, ctContactPerson, "Kontakt", "Frida", "");
        db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (20, 21, 1)");
        Add(30, ctGuest, "Roomowner", "Rita", "");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, CustomerNumber) VALUES (7, 305, 1, 30)");
        Add(40, ctGuest, "Unwanted", "Uwe", "NotWanted = 1");
        db.Exec("INSERT INTO NoteContents (CustomerNumber, PageNumber, Contents) VALUES (40, 1, 'Broke the lamp')");
        Add(50, ctSalesChannel, "Channel One", "", "");
        Add(60, ctAgency, "Travel Agency", "", "");
        // Written past the register: the phone numbers' search copies are made as
        // the register makes them.
        TXStateGuard copies(QStringLiteral("TLookupTest.Copies"));
        TCustomerFX::FillCompactPhones(*copies.State());
        copies.Commit();
        SignInWithGuestCardAccess(db, 1);
        TRoomFX::ReloadShared();
    }
    void TearDown() override
    {
        GetLoginSMX()->Logout(false, false);
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    void Add(int ANumber, TChosenType AKind, const char* ALast, const char* AFirst, const char* AMore)
    {
        TSqlParams params;
        params.Set(QStringLiteral("pLast"), QString::fromUtf8(ALast));
        params.Set(QStringLiteral("pFirst"), QString::fromUtf8(AFirst));
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, FIRSTNAME, "
                               "MarkAsDeleted) VALUES (%1, %2, :pLast, :pFirst, 0)")
                    .arg(ANumber)
                    .arg(int(AKind)),
                params);
        if (*AMore)
            db.Exec(QStringLiteral("UPDATE Customer SET %1 WHERE CustomerNumber = %2")
                        .arg(QLatin1String(AMore))
                        .arg(ANumber));
    }
    int Hotel() { return GetLoginSMX()->HotelCustomerNumber(); }
    TRecordingPrompter Prompter;
};

} // namespace vendrix
