/*
 * Seeds the database for reservation 500, loads a manager on it and puts a fake rate behind the
 * pricing, so a test can change rows and see what was priced and stored. A test first adjusts rows
 * with SQL, installs the rate through Pricing and then calls Load, since the manager works on the
 * rows as loaded. LineRecNo and PersonRecNo turn line and guest numbers into record numbers and
 * leave the dataset on that row, where LineValue and PersonValue read. Commit ends the unit and
 * its locks, after which results are read back from the tables.
 */
#pragma once
// Reservation 500 of the in-memory reservation's fixture for the tests of the
// reservation manager, with the lock tables, the hall lines and the allotments'
// hotels, and a fake rate that also answers the product list and its conditions.

#include "LeaseTables.h"
#include "MainReservationFixture.h"
#include "data/sets/BasicClient.h"
#include "reservations/LockedReservationFX.h"
#include "reservations/manager/ReservationMX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "session/LeaseService.h"

#include <QSet>

namespace vendrix {

// The flat rate, with a product list: a product not in Rates does not exist.
class TManagerRatePricing : public TFlatRatePricing {
public:
    // Products listed here answer false in GetPriceOverwrite, so a typed price is not allowed for
    // them; an empty set allows it for all.
    QSet<int> NoTypedPrice;
    QMap<int, TProductConditionErrors> Conditions;
    QMap<int, TNameListSetting> NameLists;
    QList<int> Validated;
    QList<int> PricedTypes;

    bool CalculatePrices(TDbState* AState, const TProductCalcPriceRecord& AR, TCurrency& ATotalPrice,
                         TCurrency& AArrivalPrice, bool& AForce) override
    {
        // The type is noted before the flat rate runs, so the list also counts the calls: one
        // entry for each call, duplicates kept.
        PricedTypes << AR.RoomTypeNumber;
        return TFlatRatePricing::CalculatePrices(AState, AR, ATotalPrice, AArrivalPrice, AForce);
    }

    bool ProductExists(int AProductNumber) override { return Rates.contains(AProductNumber); }
    bool GetPriceOverwrite(int AProductNumber) override { return !NoTypedPrice.contains(AProductNumber); }
    TNameListSetting GetNamelistSetting(int AProductNumber) override
    {
        return NameLists.value(AProductNumber, nlsFollowHotelSetup);
    }
    bool IsProductValidFor(int AProductNumber, int, const QDateTime&, const QDateTime&, bool, bool,
                           TProductConditionErrors& AErrors) override
    {
        Validated << AProductNumber;
        AErrors = Conditions.value(AProductNumber);
        return AErrors.IsEmpty();
    }
};

class TReservationManagerTest : public TMainReservationTest {
protected:
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        TLeaseService::SetTimes({});
        CreateLeaseTables({QStringLiteral("LockedReservations"), QStringLiteral("ReservationConferenceLine"),
                           QStringLiteral("AllotmentHotelXTAB"), QStringLiteral("Countries")});
        // The head of reservation 500 belongs to hotel customer 10 (hotel 1).
        db.Exec("UPDATE ReservationMain SET FkCustomerHotel = 10 WHERE ReferenceNumber = 500");
        db.Exec("INSERT INTO AllotmentHotelXTAB (AllotmentNumber, HotelCustomerNumber) VALUES (5, 10), (6, 20)");
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " ArrivalDate) VALUES (81, 500, 0, '20240501'), (82, 500, 2, '20240502')");
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        // Released in the reverse order of Load, and before the base class tears down, as the
        // manager was loaded on the unit's state.
        mx.reset();
        unit.reset();
        locks.reset();
        TMainReservationTest::TearDown();
    }

    // The manager on reservation 500 without a lock, in a unit of the test's.
    TReservationMX& Load(int AGuest = -1, int AReference = 500)
    {
        locks = std::make_unique<TReservationLocks>();
        unit = std::make_unique<TXStateGuard>(QStringLiteral("ReservationManagerTest"));
        mx = std::make_unique<TReservationMX>();
        // ASSERT_TRUE needs a function returning void, so a failed load is only recorded here and
        // the test runs on.
        EXPECT_TRUE(mx->LoadDataNoLock(unit->State(), AReference, AGuest, sthRowLock));
        return *mx;
    }
    void Commit()
    {
        unit->Commit();
        unit.reset();
        locks.reset();
    }
    std::shared_ptr<TManagerRatePricing> Pricing()
    {
        auto pricing = std::make_shared<TManagerRatePricing>();
        pricing->Rates = {{1, Money(100)}, {11, Money(100)}, {12, Money(50)}};
        // The installed object and the returned one are the same, so a test can still change its
        // sets or reset its counters after Load.
        TRatePricing::Install(pricing);
        return pricing;
    }
    // The record number of a room line (its link to AGuest) in the loaded rows.
    int LineRecNo(int ALine, int AGuest = -1)
    {
        TBasicClient& lines = mx->ReservationRoomLineDataSet()->Client();
        // The search stops at the first match: for a line shared by guests 2 and 3, pass the guest
        // to get that person's row.
        for (lines.First(); !lines.Eof(); lines.Next())
            if (lines.FieldByName(QStringLiteral("LINENUMBER")).toInt() == ALine
                && (AGuest < 0 || lines.FieldByName(QStringLiteral("GuestNumber")).toInt() == AGuest))
                return lines.RecNo();
        ADD_FAILURE() << "line " << ALine << " not loaded";
        return -1;
    }
    int PersonRecNo(int AGuest)
    {
        TBasicClient& persons = mx->ReservationDataSet()->Client();
        // Locate also moves the dataset to the guest, so a call whose result is dropped serves to
        // aim PersonValue.
        EXPECT_TRUE(persons.Locate(QStringLiteral("GuestNumber"), {AGuest}));
        return persons.RecNo();
    }
    QVariant LineValue(const QString& AColumn)
    {
        return mx->ReservationRoomLineDataSet()->Client().FieldByName(AColumn);
    }
    QVariant PersonValue(const QString& AColumn) { return mx->ReservationDataSet()->Client().FieldByName(AColumn); }
    QStringList LockRows()
    {
        QSqlQuery q = db.Exec("SELECT ReferenceNumber, GuestNumber FROM LockedReservations ORDER BY ReferenceNumber,"
                              " GuestNumber");
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1/%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
        return rows;
    }

    std::unique_ptr<TReservationLocks> locks;
    std::unique_ptr<TXStateGuard> unit;
    std::unique_ptr<TReservationMX> mx;
};

} // namespace vendrix
