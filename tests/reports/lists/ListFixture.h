#pragma once
// The reservation tables the list statement reads, in a fresh database, and a
// group to list: reservation 42 of "Hansen" arriving 2024-06-10 for two nights,
// its head and the persons Ada Berg and Bo Aas on line 1 (two rooms, room 101),
// Cy Dahl alone on line 2 (room 102). The rows are written behind the queries'
// back.

#include "FolioReservationFixture.h"
#include "reports/lists/MemQueryTable.h"
#include "schema/defs/AllotmentsDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/CountryDef.h"
#include "schema/defs/CountryGroupsDef.h"
#include "schema/defs/GuestTypesDef.h"
#include "schema/defs/OnlinePaymentDef.h"
#include "schema/defs/ReservationOnlinePaymentXtabDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/PersonelAccessDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/PersonelDepartmentsXtabDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/ProjectCodesDef.h"
#include "schema/defs/PurposeCodesDef.h"
#include "schema/defs/SegmentsDef.h"
#include "schema/defs/TerminalsDef.h"
#include "customers/CustomerFX.h"
#include "session/LoginInfo.h"
#include "session/LoginSMX.h"

#include <QStringList>

namespace vendrix {

class TListTest : public TFolioReservationTest {
protected:
    void SetUp() override
    {
        TFolioReservationTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Allotments(), &c.GuestTypes(), &c.ProjectCodes(), &c.HotelSetup(), &c.Personel(),
                 &c.PersonelAccess(), &c.PersonelDepartmentsXtab(), &c.Departments(), &c.Terminals(), &c.Countries(),
                 &c.CountryGroups(), &c.Country(), &c.PurposeCodes(), &c.Segments(), &c.PointOfSales(),
                 &c.OnlinePayment(), &c.ReservationOnlinePaymentXtab()})
            db.CreateTable(*def);
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
                " VALUES (101, 1, 'Hotel Nord', 7)");
        // The list is made by a signed-in user (a supervisor of hotel 1).
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (41, 'U41', '', 'U41',"
                               " '', %1, %2, 1, 0)")
                    .arg(int(ugSupervisor))
                    .arg(int(utAutoDay)));
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(41, 1), erNone);
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, Name, Sector) VALUES (1, '101', 'Sea view', 3)");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, Name, Sector) VALUES (2, '102', 'Garden', 3)");
    }

    void TearDown() override
    {
        GetLoginSMX()->Logout(false, false);
        TCustomerFX::ResetSharedHotels();
        THotelSetupTX::CacheClear(true);
        TFolioReservationTest::TearDown();
    }

    // A reservation's head (guest 0, "ALast") and its address.
    void Head(int AReference, const QString& ALast, const QString& AArrival, const QString& ADeparture, int AStatus = 0)
    {
        Main(AReference);
        AddRow({AReference, 0, AArrival, QString(), ADeparture, QString(), 0, 0, 0, AStatus});
        Address({AReference * 100, AReference, 0, 1, 1, QString(), ALast});
    }

    // A person of the reservation on the line, with its own address.
    void Person(int AReference, int AGuest, int ALine, const QString& AFirst, const QString& ALast,
                const QString& AArrival, const QString& AArrivalTime = QStringLiteral("14:00"), int ALink = 0)
    {
        AddRow({AReference, AGuest, AArrival, AArrivalTime, QStringLiteral("20240612"), QStringLiteral("11:00")});
        Set(QStringLiteral("UPDATE Reservations SET Adults = 1 WHERE ReferenceNumber = %1 AND GuestNumber = %2")
                .arg(AReference)
                .arg(AGuest));
        TAddress address{AReference * 100 + AGuest, AReference, AGuest, 1, 1, AFirst, ALast};
        address.Link = ALink;
        Address(address);
        Link(AReference, AGuest, ALine);
    }

    void Group()
    {
        Head(42, QStringLiteral("Hansen"), QStringLiteral("20240610"), QStringLiteral("20240612"));
        Line({1, QStringLiteral("20240610"), QStringLiteral("20240612"), 1, 2, 1800});
        Line({2, QStringLiteral("20240610"), QStringLiteral("20240612"), 2, 1, 900});
        Link(42, 0, 1);
        Person(42, 1, 1, QStringLiteral("Bo"), QStringLiteral("Aas"), QStringLiteral("20240610"));
        Person(42, 2, 1, QStringLiteral("Ada"), QStringLiteral("Berg"), QStringLiteral("20240610"));
        Person(42, 3, 2, QStringLiteral("Cy"), QStringLiteral("Dahl"), QStringLiteral("20240610"));
    }

    // Every status and reservation kind of the list switched on but cancelled and no-show.
    static void AllKinds(TMemQueryTable& AList)
    {
        AList.IncludeSingle = AList.IncludeGroups = AList.IncludeConference = AList.IncludeDayroom =
            AList.IncludeMeetings = AList.IncludeWalkin = AList.IncludeOther1 = AList.IncludeOther2 = true;
        AList.IncludeConfirmed = AList.IncludeProvisional = AList.IncludeGuaranteed = AList.IncludeWaitinglist =
            AList.IncludeTentativ = AList.IncludeInHouse = AList.IncludeOutOfHouse = true;
        AList.QueryType = qtNameList;
    }

    // The list's rows, each as its fields' values joined by "/", in the rows' order.
    static QStringList Rows(TDataSet& AList, const QStringList& AFields)
    {
        QStringList rows;
        for (AList.First(); !AList.Eof(); AList.Next()) {
            QStringList values;
            for (const QString& field : AFields)
                values << AList.FieldByName(field).toString();
            rows << values.join(QLatin1Char('/'));
        }
        return rows;
    }
};

} // namespace vendrix
