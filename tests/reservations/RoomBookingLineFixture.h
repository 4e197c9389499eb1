#pragma once
// Reservation 500 of hotel 1 with three lines: the head's lines 1 and 2 (places
// 1 and 2) and line 3 (place 3), whose name list linked it to guests 1 and 2
// instead of the head. Reservation 600 has one head line (10) of its own. Line
// numbers are drawn from 5000 on. A fake rate: each product costs its own amount
// per night and person, times the rooms.

#include "RoomLinesFixture.h"
#include "numbers/IdentityFX.h"
#include "reservations/RatePricing.h"
#include "reservations/model/RoomBookingLine.h"
#include "schema/defs/IdentityFieldsDef.h"

#include <QMap>
#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

// The stand-in's answers, but for the price of a stay.
class TFlatRatePricing : public TNoRatePricing {
public:
    QMap<int, TCurrency> Rates; // per night and person, by product
    int Calls = 0;

    bool CalculatePrices(TDbState*, const TProductCalcPriceRecord& AR, TCurrency& ATotalPrice, TCurrency& AArrivalPrice,
                         bool&) override
    {
        ++Calls;
        if (!Rates.contains(AR.ExternalProductNumber))
            return false;
        const int rooms = AR.NumberOfRooms > 0 ? AR.NumberOfRooms : 1;
        AArrivalPrice = Rates.value(AR.ExternalProductNumber) * (AR.AdultPax + AR.Child1Pax + AR.Child2PAX) * rooms;
        ATotalPrice = AArrivalPrice * AR.NumberOfDays;
        return true;
    }
};

class TRoomBookingLineTest : public TRoomLinesTest {
protected:
    void SetUp() override
    {
        TRoomLinesTest::SetUp();
        db.CreateTable(OrvantaDef().IdentityFields());
        TIdentityFX::CreateIdentity(idtRoomline, -1, 5000, nullptr);
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (500, 1, 0), (600, "
                "1, 0),"
                " (700, 1, 0)");
        AddLine({1, 11, 101});
        AddLine({2, 12, QVariant(), "20240501", "14:00", "20240505", "11:00", 0, 0, 0, 1, 2});
        AddLine({3, 11, 102, "20240501", "14:00", "20240505", "11:00", 0, 0, 0, 1, 3});
        AddLine({10, 11, QVariant()});
        for (auto [guest, line] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 3}})
            Link(500, guest, line);
        Link(600, 0, 10);
        // Prices keep their decimals unless a test says otherwise.
        StoreGlobal(hsNumberOfDecimalsInPrices, 2);
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        lines.reset();
        work.reset();
        TRoomLinesTest::TearDown();
    }

    // The lines of the reservation in a unit of work of the test's.
    TRoomBookingLine& Open(int AReference)
    {
        if (!work)
            work = std::make_unique<TXStateGuard>(QStringLiteral("RoomBookingLineTest"));
        lines = std::make_unique<TRoomBookingLine>(work->State());
        lines->SetSearchReferenceNumber(AReference);
        lines->Open();
        return *lines;
    }
    void Save()
    {
        lines->ApplyUpdates();
        work->Commit();
        work.reset();
    }
    std::shared_ptr<TFlatRatePricing> FlatRates()
    {
        auto pricing = std::make_shared<TFlatRatePricing>();
        TRatePricing::Install(pricing);
        return pricing;
    }
    QVariant Stored(int ALine, const QString& AColumn)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT %1 FROM ReservationRoomline WHERE LINENUMBER = %2").arg(AColumn).arg(ALine));
        return q.next() ? q.value(0) : QVariant();
    }
    static TCurrency Money(double AValue) { return TCurrency::FromDouble(AValue); }

    std::unique_ptr<TXStateGuard> work;
    std::unique_ptr<TRoomBookingLine> lines;
};

} // namespace vendrix
