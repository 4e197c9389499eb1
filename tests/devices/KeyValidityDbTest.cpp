// How long a key opens its room, by the hotel's key-card settings for the
// arrival and the departure, the extra value a Roger key carries, and the list
// of the hotels' key systems.

#include "devices/keys/CardMX.h"
#include "devices/keys/InterfaceRoutines.h"
#include "devices/keys/KeySystemFX.h"
#include "schema/defs/KeySystemDef.h"
#include "schema/defs/KeySystemHotelXTABDef.h"
#include "rooms/KeyCardCL.h"
#include "settings/HotelSetupMX.h"
#include "settings/SettingsFixture.h"

namespace vendrix {

namespace {

class KeyValidity : public TSettingsTest {
protected:
    void Set(TSetting ASetting, const QString& AValue)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, 0));
        THotelSetupTX::CacheClear(true);
    }
};

} // namespace

TEST_F(KeyValidity, KeyValidityFollowsEachModeAtBothEnds)
{
    const QDate day(2024, 5, 3);
    const QTime stayTime(15, 10);
    struct TCase {
        const char* Name;
        int Mode;
        const char* SpecificTime; // empty: the default
        int AddReservation;
        int AddDefault;
        QDateTime Arrival; // invalid: now
        QDateTime Departure;
    };
    const TCase cases[] = {
        {"0: the stay's time", 0, "", 45, 30, QDateTime(day, stayTime), QDateTime(day, stayTime)},
        {"1: the hotel's time (default)", 1, "", 0, 0, QDateTime(day, QTime(12, 0)), QDateTime(day, QTime(12, 0))},
        {"1: the hotel's time", 1, "16:45", 0, 0, QDateTime(day, QTime(16, 45)), QDateTime(day, QTime(16, 45))},
        {"2: the stay's time and minutes", 2, "", 45, 30, QDateTime(day, QTime(15, 55)), QDateTime(day, QTime(15, 55))},
        {"3: the default time and 30 minutes", 3, "", 0, 30, QDateTime(day, QTime(18, 30)),
         QDateTime(day, QTime(10, 30))},
        {"4: now at both ends", 4, "", 45, 30, QDateTime(), QDateTime()},
        {"7: as 0", 7, "", 45, 30, QDateTime(day, stayTime), QDateTime(day, stayTime)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Set(hsKeyCardArrivalTime, QString::number(c.Mode));
        Set(hsKeyCardDepartureTime, QString::number(c.Mode));
        const QString specific = *c.SpecificTime ? QString::fromLatin1(c.SpecificTime) : QStringLiteral("12:00");
        Set(hsKeycardArrivalSpecificTime, specific);
        Set(hsKeycardDepartureSpecificTime, specific);
        // The reservation minutes go to both ends, as do the default ones.
        Set(hsKeyCardArrivalAddReservation, QString::number(c.AddReservation));
        Set(hsKeyCardDepartureAddReservation, QString::number(c.AddReservation));
        Set(hsKeyCardArrivalAddDefault, QString::number(c.AddDefault));
        Set(hsKeyCardDepartureAddDefault, QString::number(c.AddDefault));
        const QDateTime before = QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
        const QDateTime arrival = TKeyCardCL::GetArrivalDate(day, stayTime, 1);
        const QDateTime departure = TKeyCardCL::GetDepartureDate(day, stayTime, 1);
        const QDateTime after = QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
        if (c.Arrival.isValid()) {
            EXPECT_EQ(arrival, c.Arrival);
            EXPECT_EQ(departure, c.Departure);
        } else {
            for (const QDateTime& end : {arrival, departure}) {
                EXPECT_GE(end, before.addMSecs(-1));
                EXPECT_LE(end, after.addMSecs(1));
            }
        }
    }
}

TEST_F(KeyValidity, KeyValidityTheRogerExtraValueFollowsTheHotelsChoice)
{
    struct TCase {
        int KeySystem;
        int Info;
        int Expected;
    };
    // Segment 11, point of sale 12, guest type 13, purpose 14.
    const TCase cases[] = {{0, 0, -1}, {2, 1, -1}, {1, 0, 13}, {1, 1, 12}, {1, 2, 14}, {1, 3, 11}, {1, 9, -1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "key system " << c.KeySystem << ", info " << c.Info);
        Set(hsKeySystem, QString::number(c.KeySystem));
        Set(hsRogerKeyCardInfo, QString::number(c.Info));
        EXPECT_EQ(TCardXX::GetKeyCardExtraParam(11, 12, 13, 14, 10), c.Expected);
    }
}

TEST_F(KeyValidity, KeySystemsAreListedWithTheirNamesAndTheirHotels)
{
    db.CreateTable(OrvantaDef().KeySystem());
    db.CreateTable(OrvantaDef().KeySystemHotelXTAB());
    db.Exec("INSERT INTO KeySystem (KeySystemID, Number, SystemName) VALUES (1, 0, 'Front desk encoder'),"
            " (2, 1, 'Roger locks'), (3, 3, 'Annex')");
    db.Exec("INSERT INTO KeySystemHotelXTAB (FK_KeySystemID, HotelCustomerNumber) VALUES (2, 10), (2, 20), (3, 30)");
    const auto rows = [](TRowSet& ARows, bool AWithHotel) {
        QStringList lines;
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            lines << QStringLiteral("%1 %2 %3")
                         .arg(ARows.FieldByName(QStringLiteral("KeySystemID")).toInt())
                         .arg(ARows.FieldByName(QStringLiteral("KeyName")).toString(),
                              AWithHotel ? ARows.FieldByName(QStringLiteral("HotelNumber")).toString()
                                         : ARows.FieldByName(QStringLiteral("SystemName")).toString());
        return lines;
    };
    EXPECT_EQ(
        rows(TKeySystemFX::Shared({eqastNone}).Rows(), false),
        (QStringList{"-1 <None> <None>", "1 Key card Front desk encoder", "2 Roger Roger locks", "3 TimeLox Annex"}));
    TKeySystemFX systems;
    EXPECT_EQ(rows(systems.LoadForDropdown(), true), (QStringList{"2 Roger 1", "2 Roger 2", "3 TimeLox 3"}));
    TRowSet& setup = systems.SelectForSetup();
    EXPECT_EQ(setup.RecordCount(), 3);
    EXPECT_EQ(setup.FieldByName(QStringLiteral("HotelCustomerNumberCSV")).toString(), QString());
    EXPECT_EQ(TKeySystemFX::KeyName(2), QStringLiteral("Tesa"));
    EXPECT_EQ(TKeySystemFX::KeyName(7), QString());
}

} // namespace vendrix
