// The documents the central service forwards for the till's inventory and
// availability messages, as vendrix-channelsim composes them from each call and
// the test's database, on both engines: each passes xmllint under the
// OpenTravel 2011B schema, and its free rooms per room type and day are those
// the test counts from its own rooms and sales.

#include "ChannelSimulator.h"
#include "OtaSchema.h"
#include "OutboxFixture.h"
#include "channel/link/OTAInventoryUpdate.h"
#include "channel/link/OTAOrvantaDirectWS.h"

#include <QXmlStreamReader>
#include <memory>

namespace vendrix {

namespace {

class ChannelDeliveryDocuments : public TOutboxTest {
protected:
    void SetUp() override
    {
        TOutboxTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("ChannelDeliveryDocuments.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"RoomTypes", "Rooms", "RoomBookingStatus"});
            work.Commit();
        }
        // Hotel 1 (Odense) sells a double and a single; hotel 2's suite is not its.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, SortNumber, HotelNumber)"
                " VALUES (1, 'DBL', 1, 1), (2, 'SGL', 2, 1), (3, 'STE', 1, 2)");
        for (const auto& [room, type] : kRooms)
            db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, RoomTypeNumber) VALUES (%1, %1, %2)")
                        .arg(room)
                        .arg(type));
        // Sales in two segments on one day add up.
        for (const auto& [day, type, segment, sold] : kSales)
            db.Exec(QStringLiteral("INSERT INTO RoomBookingStatus (DateStamp, HotelNumber, PointOfSaleNumber,"
                                   " ProductNumber, RequestorID, ReservationGroup, RoomTypeNumber, SegmentNumber,"
                                   " SoldRoomType, SoldRooms) VALUES ('%1', 1, 0, 12, 0, 0, %2, %3, %2, %4)")
                        .arg(day)
                        .arg(type)
                        .arg(segment)
                        .arg(sold));
        Levels(1);
        TXStateGuard work(QStringLiteral("ChannelDeliveryDocuments.Actions"));
        TCustomerOTAActionFX::RemoveAll(work.State(), 10, 2, 500);
        TCustomerOTAActionFX::Add(work.State(), 10, 2, 500, OtaATInventory, OtaLAOneRateLevel);
        TCustomerOTAActionFX::Add(work.State(), 10, 2, 500, OtaATAvailability, OtaLAOneRateLevel);
        work.Commit();

        Sim = std::make_unique<TChannelSimulator>(QStringLiteral("http://vendrix-chain.net/channel"),
                                                  db.ConnectionString());
        OdenseAt(*Sim);
    }

    void TearDown() override
    {
        TOTAOutboxSender::Shutdown();
        Sim.reset();
        TOutboxTest::TearDown();
    }

    // The free rooms of each room type and day, counted here: rooms of the type
    // less the day's sales.
    static int Free(const QString& AType, const QDate& ADay)
    {
        const int type = AType == QLatin1String("DBL") ? 1 : 2;
        int free = 0;
        for (const auto& [room, roomType] : kRooms)
            free += roomType == type ? 1 : 0;
        for (const auto& [day, saleType, segment, sold] : kSales)
            if (saleType == type && day == ADay.toString(QStringLiteral("yyyyMMdd")))
                free -= sold;
        return free;
    }

    // The document the channel got for the producer's only posting.
    QString Document(const TOTADeltaProducer& AProducer, const QString& AOperation)
    {
        EXPECT_EQ(AProducer.Postings().size(), 1);
        for (const TChannelSimulator::TRequest& r : Sim->Journal())
            if (r.Operation == AOperation)
                return r.Document;
        return {};
    }

    // Each day of each StatusApplicationControl with its room type, rate plan and
    // count ("DBL 2024-05-02 BAR 2"): the availability message's BookingLimit, the
    // inventory message's InvCount that follows it.
    static QStringList Days(const QString& AXml)
    {
        QStringList days;
        QXmlStreamReader xml(AXml);
        QString limit;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("AvailStatusMessage"))
                limit = a.value("BookingLimit").toString();
            if (xml.name() == QLatin1String("InvCount"))
                for (QString& day : days)
                    day.replace(QLatin1String("?"), a.value("Count").toString());
            if (xml.name() != QLatin1String("StatusApplicationControl"))
                continue;
            for (QDate d = QDate::fromString(a.value("Start").toString(), Qt::ISODate);
                 d <= QDate::fromString(a.value("End").toString(), Qt::ISODate); d = d.addDays(1))
                days << QStringLiteral("%1 %2 %3 %4")
                            .arg(a.value("InvTypeCode").toString(), d.toString(Qt::ISODate),
                                 a.value("RatePlanCode").toString(), limit.isEmpty() ? QStringLiteral("?") : limit);
        }
        return days;
    }

    // What the test expects for the period, in the service's order: room type by
    // room type, day by day.
    static QStringList Expected(const QDate& AFrom, const QDate& ATo)
    {
        QStringList days;
        for (const QString& type : {QStringLiteral("DBL"), QStringLiteral("SGL")})
            for (QDate d = AFrom; d <= ATo; d = d.addDays(1))
                days << QStringLiteral("%1 %2 BAR %3").arg(type, d.toString(Qt::ISODate)).arg(Free(type, d));
        return days;
    }

    static TOTADeltaRec Period()
    {
        TOTADeltaRec d = Delta(QDate(2024, 5, 1), QDate(2024, 5, 4), 12);
        d.RatePlanName = QStringLiteral("BAR");
        return d;
    }

    struct TSale {
        QString Day;
        int Type;
        int Segment;
        int Sold;
    };
    static inline const std::pair<int, int> kRooms[] = {{101, 1}, {102, 1}, {103, 1}, {201, 2}, {301, 3}};
    static inline const TSale kSales[] = {
        {"20240502", 1, 1, 1}, {"20240503", 1, 1, 2}, {"20240503", 1, 2, 1}, {"20240503", 2, 1, 1}};
    std::unique_ptr<TChannelSimulator> Sim;
};

} // namespace

TEST_F(ChannelDeliveryDocuments, TheInventoryDocumentPassesTheSchemaAndCountsTheFreeRoomsOfEachDay)
{
    TOTAInventoryUpdate update;
    update.Add(Period());
    ASSERT_TRUE(update.PostOTASchema());
    const QString xml = Document(update, QStringLiteral("OTA_HotelInvCountNotif"));
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_HotelInvCountNotifRQ"), xml).toStdString(), "");
    EXPECT_EQ(Days(xml), Expected(QDate(2024, 5, 1), QDate(2024, 5, 4)));
    EXPECT_TRUE(xml.contains(QLatin1String("HotelCode=\"DK-ODE\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("EchoToken=\"%1\"").arg(Sim->LastRequest().EchoToken)));
    // Days in a row with one count share their entry: the single is free on the
    // 1st and 2nd, sold out on the 3rd.
    EXPECT_TRUE(xml.contains(QLatin1String("Start=\"2024-05-01\" End=\"2024-05-02\" InvTypeCode=\"SGL\"")));
}

TEST_F(ChannelDeliveryDocuments, TheAvailabilityDocumentPassesTheSchemaAndClosesTheDaysWithoutAFreeRoom)
{
    TOTAStatusUpdate update;
    update.Add(Period());
    ASSERT_TRUE(update.PostOTASchema());
    const QString xml = Document(update, QStringLiteral("OTA_HotelAvailNotif"));
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_HotelAvailNotifRQ"), xml).toStdString(), "");
    EXPECT_EQ(Days(xml), Expected(QDate(2024, 5, 1), QDate(2024, 5, 4)));
    // The 3rd is sold out for both room types: two closed entries.
    EXPECT_EQ(xml.count(QLatin1String("<RestrictionStatus Status=\"Close\"/>")), 2);
}

} // namespace vendrix
