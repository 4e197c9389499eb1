/*
 * Builds the database the channel tests start from: on top of the settings fixture's rows it
 * creates the channel tables in one unit of work, fills the rows the accounts refer to with plain
 * SQL, then saves the two accounts through TCustomerOTAFX in a second unit. The builders below
 * return the keys by value. The key cache is shared between tests, so it is emptied before the
 * accounts are saved and again at tear-down.
 */
#pragma once
// A database with two hotels' channel accounts: hotel customer 10 (hotel 1) at the
// channel manager "EVO" with code "DK-ODE", whose channel customer 500 holds
// allotment 77 in hotel 1, and hotel customer 20 (hotel 2) at the loyalty chain
// "BWI" with code "DK-CPH". The hotels pay in "DKK", named by the second of two
// DKK countries. The key cache starts empty.

#include "channel/accounts/CustomerOTAFX.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"

namespace vendrix {

class TChannelTest : public TSettingsTest {
protected:
    void SetUp() override
    {
        // Customer is not among the tables created here although rows are updated and added in it
        // below, so the base set-up has to come first.
        TSettingsTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("TChannelTest.SetUp"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {"CustomerOTA", "OTARequestor", "OTAAliases", "Countries", "RateLevelChannel",
                                           "CustomerAllotmentsXTab", "DKStatSubmitLog", "Personel"});
            work.Commit();
        }
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, CurrencyCode, CurrencyProduct,"
                " MarkAsDeleted) VALUES (3, 1, 'Old Denmark', 'DKK', 90, 1), (45, 1, 'Denmark', 'DKK', 100, 0),"
                " (208, 1, 'Faroe Islands', 'dkk', 100, 0), (46, 1, 'Sweden', 'SEK', 71.5, 0)");
        // Without a WHERE this reaches each customer present so far; channel customer 500 is
        // inserted afterwards and keeps no currency from here.
        db.Exec("UPDATE Customer SET CurrencyNumber = 208");
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
                " VALUES (500, 0, 'Channel Manager', 3)");
        db.Exec("INSERT INTO OTARequestor (RequestorID, ID, CompanyName) VALUES (1, 'BWI', 'Zavu Vizidiv'),"
                " (2, 'EVO', 'Evolution'), (3, ' YP ', 'Yield Planet'), (4, '?', 'Nobody')");
        db.Exec("INSERT INTO RateLevelChannel (RateLevelChannelId, Name, FK_OTARequestorId) VALUES (9, 'Web', 2)");
        db.Exec(
            "INSERT INTO CustomerAllotmentsXTab (CustomerNumber, HotelNumber, AllotmentNumber) VALUES (500, 1, 77)");
        // Emptied ahead of the saves, so that keys cached by an earlier test cannot answer for
        // this database.
        TCustomerOTAFX::InvalidateSharedKeys();
        TXStateGuard work(QStringLiteral("TChannelTest.Accounts"));
        TCustomerOTAFX::Save(work.State(), Odense());
        TCustomerOTAFX::Save(work.State(), Copenhagen());
        work.Commit();
    }

    void TearDown() override
    {
        TCustomerOTAFX::InvalidateSharedKeys();
        TSettingsTest::TearDown();
    }

    static TCustomerOTAKeys Odense()
    {
        TCustomerOTAKeys k;
        k.HotelCustomerNumber = 10;
        k.CustomerID = 500;
        k.RequestorID = 2;
        k.HotelCode = QStringLiteral("DK-ODE");
        k.AvailabilityType = oatAllotment;
        k.OrvantaDirectServiceURL = QStringLiteral("https://channel.example.test/direct");
        k.UserName = QStringLiteral("odense");
        k.SetPlainPassword(QStringLiteral("S3cret-odense"));
        k.HotelAvailNotifSend = true;
        k.DaysToSend = 365;
        k.BonusPointRatio = 2.5;
        k.FK_DefaultProductNumber = 11;
        k.OTAFunctionKind = ofkCommon;
        return k;
    }

    // Shares channel customer 500 with Odense but differs in hotel customer, requestor and code.
    // Fields not set here, such as the service URL and the user name, keep the defaults of
    // TCustomerOTAKeys.
    static TCustomerOTAKeys Copenhagen()
    {
        TCustomerOTAKeys k;
        k.HotelCustomerNumber = 20;
        k.CustomerID = 500;
        k.RequestorID = 1;
        k.HotelCode = QStringLiteral("DK-CPH");
        k.AvailabilityType = oatAllotment;
        k.FK_DefaultProductNumber = 21;
        k.OTAFunctionKind = ofkBestWestern;
        return k;
    }
};

} // namespace vendrix
