/*
 * Fills the database with one fixed reservation before each test. Setup opens a unit of work, runs
 * the virtual seeding step inside it, commits and then releases it, so tests see finished rows and
 * hold no seeding transaction. The helpers each build one row and write it at once through
 * whichever unit of work is open. A test that wants more rows after setup therefore has to open a
 * new unit, call the helpers and commit it. Numbers generated for folios are kept in members,
 * while address numbers are fixed constants.
 */
#pragma once
// A seeded reservation for the address tests, written through the generated table
// classes. Reservation 123: the head (guest 0) has a guest address (1001, mail
// head@example.com), a company (1002 "Firm", customer 1007, phone "22 33") and an
// agency (1009); guests 3 and 5 share room line 900 and the guest address 1003
// (Anna Berg, blank city, zip 0150 in Norway); guest 3 has the agency 1004; guest 7
// (room line 901) has the guest address 1005 and the agent 1008. The company is
// billed by two folios (of guests 0 and 3), a folio of guest 3 bills 1006, which no
// guest links, and an invoice folio without reservation bills 1010.

#include "customers/CustomerDbFixture.h"
#include "schema/fx/BaseCountriesFX.h"
#include "schema/fx/BaseFoliosFX.h"
#include "schema/fx/BaseReservationAddressFX.h"
#include "schema/fx/BaseReservationAddressXTabFX.h"
#include "schema/fx/BaseReservationMainFX.h"
#include "schema/fx/BaseReservationRoomLineXTabFX.h"
#include "schema/fx/BaseZipCodesFX.h"
#include "types/AddressType.h"

#include <functional>

namespace vendrix {

// A derived fixture that overrides SetUp has to call this one first, as the rows do not exist
// before it returns.
class TReservationAddressDbTest : public TCustomerDbTest {
protected:
    // An aggregate, so a row can be written as {1001, atGuest, name}; the first name may be left
    // out.
    struct TAddress {
        int Number;
        TAddressType Type;
        QString LastName;
        QString FirstName = {};
    };

    // The guard must exist before Seed, because the helpers write through it. Seed is virtual, so
    // rows added by an override fall into the same commit.
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        work = std::make_unique<TXStateGuard>(QStringLiteral("ReservationAddressSeed"));
        Seed();
        work->Commit();
        work.reset();
    }

    // Valid only while work holds a guard, which after SetUp is no longer the case until a test
    // creates another.
    TDbState* Seeding() { return work->State(); }

    // AMore runs after the common fields are set and before the insert is sent, so it can add
    // columns or replace those already set. Without it the row gets number, type and names only.
    void AddAddress(const TAddress& AA, const std::function<void(TReservationAddressAccess&)>& AMore = {})
    {
        TBaseReservationAddressFX q(Seeding());
        q.Insert();
        q.Properties().SetAddressNumber(AA.Number);
        q.Properties().SetADDRESSTYPE(int(AA.Type));
        q.Properties().SetLASTNAME(AA.LastName);
        // An empty first name leaves the column unset instead of writing an empty text.
        if (!AA.FirstName.isEmpty())
            q.Properties().SetFIRSTNAME(AA.FirstName);
        if (AMore)
            AMore(q.Properties());
        q.ExecSQL();
    }
    // Ties a guest of a reservation to an address. Calling it twice with the same address and
    // different guests makes that address shared, as with 1003.
    void Link(int AReference, int AGuest, TAddressType AType, int AAddress)
    {
        TBaseReservationAddressXTabFX q(Seeding());
        q.Insert();
        q.Properties().SetREFERENCENUMBER(AReference);
        q.Properties().SetGUESTNUMBER(AGuest);
        q.Properties().SetAddressTypeNumber(int(AType));
        q.Properties().SetADDRESSNUMBER(AAddress);
        q.ExecSQL();
    }
    // Two guests given the same line number share a room line, as guests 3 and 5 do with 900.
    void RoomLine(int AReference, int AGuest, int ALine)
    {
        TBaseReservationRoomLineXTabFX q(Seeding());
        q.Insert();
        q.Properties().SetReferenceNumber(AReference);
        q.Properties().SetGuestNumber(AGuest);
        q.Properties().SetLINENUMBER(ALine);
        q.ExecSQL();
    }
    // The new folio's number; a reference of 0 is a folio without reservation.
    int Folio(int AReference, int AGuest, int AAddress, int AHotelCustomer = 1)
    {
        TBaseFoliosFX q(Seeding());
        q.Insert();
        // Without a reservation both columns stay unset, so such a folio has no reference and no
        // guest, rather than zeros.
        if (AReference > 0) {
            q.Properties().SetReferenceNumber(AReference);
            q.Properties().SetGuestNumber(AGuest);
        }
        q.Properties().SetReservationAddressNumber(AAddress);
        q.Properties().SetHotelCustomerNumber(AHotelCustomer);
        q.Properties().SetOpenFolio(true);
        q.ExecSQL();
        qint64 id = 0;
        // The number is generated by the database and can be asked for only after the insert. If
        // that fails, the test is marked as failed and 0 is returned.
        EXPECT_TRUE(q.GetIdentity(id));
        return int(id);
    }
    void ReservationMain(int AReference, int AHotelNumber, int AHotelCustomer)
    {
        TBaseReservationMainFX q(Seeding());
        q.Insert();
        q.Properties().SetREFERENCENUMBER(AReference);
        q.Properties().SetHOTELNUMBER(AHotelNumber);
        q.Properties().SetFkCustomerHotel(AHotelCustomer);
        q.Properties().SetReservationType(0);
        q.ExecSQL();
    }
    // Returns the generated country number, which the zip codes need as their country.
    int Country(const QString& ACode, const QString& AName)
    {
        TBaseCountriesFX q(Seeding());
        q.Insert();
        q.Properties().SetCountryGroupNumber(1);
        q.Properties().SetCountryCode(ACode);
        q.Properties().SetCountryName(AName);
        q.ExecSQL();
        qint64 id = 0;
        EXPECT_TRUE(q.GetIdentity(id));
        return int(id);
    }
    // Unlike a country, a zip code row gets its number from the caller.
    void ZipCode(int ANumber, const QString& AZip, const QString& ACity, int ACountry)
    {
        TBaseZipCodesFX q(Seeding());
        q.Insert();
        q.Properties().SetZipCodeNumber(ANumber);
        q.Properties().SetZipCode(AZip);
        q.Properties().SetCityName(ACity);
        q.Properties().SetCountryNumber(ACountry);
        q.ExecSQL();
    }

    // Override to seed other rows; call this version as well if reservation 123 is still wanted.
    virtual void Seed()
    {
        ReservationMain(123, 1, 1);
        AddAddress({1001, atGuest, QStringLiteral("Head")},
                   [](auto& a) { a.SetEMAIL(QStringLiteral("head@example.com")); });
        AddAddress({1002, atCompany, QStringLiteral("Firm")}, [](auto& a) {
            // This only sets the number. The seed adds no customer 1007, so a test that opens the
            // company's customer inserts it itself.
            a.SetLINK(1007);
            a.SetPHONE(QStringLiteral("22 33"));
        });
        AddAddress({1003, atGuest, QStringLiteral("Berg"), QStringLiteral("Anna")}, [](auto& a) {
            // A single space, not an empty text, so code that looks for a blank city has to trim
            // before it compares.
            a.SetCITY(QStringLiteral(" "));
            a.SetZIPCODE(QStringLiteral("0150"));
            a.SetCOUNTRYCODE(QStringLiteral("ZN"));
        });
        AddAddress({1004, atAgency, QStringLiteral("Travel Agency")});
        AddAddress({1005, atGuest, QStringLiteral("Seven")});
        AddAddress({1006, atCompany, QStringLiteral("Outside")});
        AddAddress({1008, atAgent, QStringLiteral("Agent")});
        AddAddress({1009, atAgency, QStringLiteral("Head Agency")});
        AddAddress({1010, atCustomer, QStringLiteral("Invoice Buyer")});
        Link(123, 0, atGuest, 1001);
        Link(123, 0, atCompany, 1002);
        Link(123, 0, atAgency, 1009);
        Link(123, 3, atGuest, 1003);
        Link(123, 3, atAgency, 1004);
        Link(123, 5, atGuest, 1003);
        Link(123, 7, atGuest, 1005);
        Link(123, 7, atAgent, 1008);
        RoomLine(123, 3, 900);
        RoomLine(123, 5, 900);
        RoomLine(123, 7, 901);
        // Two folios of different guests bill the same company address, so 1002 is in use beyond
        // its one link.
        folioHead = Folio(123, 0, 1002);
        folioGuest3 = Folio(123, 3, 1002);
        folioOutside = Folio(123, 3, 1006);
        folioInvoice = Folio(0, 0, 1010);
        // Zip 0150 is Oslo in the address's country and something else elsewhere.
        const int zetland = Country(QStringLiteral("ZN"), QStringLiteral("Zetland"));
        const int zedmark = Country(QStringLiteral("ZD"), QStringLiteral("Zedmark"));
        ZipCode(90001, QStringLiteral("0150"), QStringLiteral("Oslo"), zetland);
        ZipCode(90002, QStringLiteral("0150"), QStringLiteral("Elsewhere"), zedmark);
    }

    // Set while rows are being written and empty otherwise; the helpers go through it without
    // checking.
    std::unique_ptr<TXStateGuard> work;
    // Kept because the database chooses the numbers, so a test could not know them beforehand.
    int folioHead = 0;
    int folioGuest3 = 0;
    int folioOutside = 0;
    int folioInvoice = 0;
};

} // namespace vendrix
