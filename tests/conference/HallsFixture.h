#pragma once
// The hall tables in a fresh database beside the settings (business date 5 January
// 2024): hall types, halls, combined-hall rows, hall lines and the reservations
// they belong to, the room line series from 5000 on. Rows are written and read
// with the test's own connection, behind the queries' back.

#include "core/Currency.h"
#include "data/sets/ExtQuery.h"
#include "numbers/IdentityFX.h"
#include "schema/defs/ConferenceRoomTypesDef.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/ConferenceroomsXTabDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "settings/SettingsFixture.h"

#include <QSqlQuery>
#include <vector>

namespace vendrix {

class THallsTest : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ConferenceRoomTypes(), &c.ConferenceRooms(), &c.ConferenceroomsXTab(),
                 &c.ReservationConferenceLine(), &c.Reservations(), &c.IdentityFields()})
            db.CreateTable(*def);
        TIdentityFX::CreateIdentity(idtRoomline, -1, 5000, nullptr);
    }

    void AddType(int ANumber, const QString& ACode, const QVariant& AHotel, const QVariant& AKind, int ASortNumber = 1)
    {
        db.Exec("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Type, Text, HotelNumber, ResourceType,"
                " SortNumber) VALUES (:n, :t, :t, :h, :k, :s)",
                P({{"n", ANumber}, {"t", ACode}, {"h", AHotel}, {"k", AKind}, {"s", ASortNumber}}));
    }

    // A hall with its own combined-hall row.
    void AddHall(int ANumber, int AScreenNumber, int AType = 1, const QVariant& AAllowedBookTimes = QVariant(),
                 int AIsTable = 0, bool ADeleted = false)
    {
        db.Exec("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, ConferenceRoomTypeNumber,"
                " AllowedBookTimes, Istable, MarkAsDeleted, HotelNumber) VALUES (:n, :s, 'Hall', :t, :a, :i, :d, 1)",
                P({{"n", ANumber},
                   {"s", AScreenNumber},
                   {"t", AType},
                   {"a", AAllowedBookTimes},
                   {"i", AIsTable},
                   {"d", ADeleted ? 1 : 0}}));
        Collects(ANumber, ANumber);
    }

    // A booking on hall A also occupies hall B.
    void Collects(int AHall, int ACollects)
    {
        db.Exec("INSERT INTO ConferenceroomsXTab (ConferenceRoomNumber, CollectsConferenceRoomNumber) VALUES (:a, :b)",
                P({{"a", AHall}, {"b", ACollects}}));
    }

    void AddReservation(int AReference, int AStatus)
    {
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, MARKETSEGMENT, POINTOFSALE)"
                " VALUES (:r, 0, :s, 1, 1)",
                P({{"r", AReference}, {"s", AStatus}}));
    }

    struct TLine {
        int Number;
        int Hall;
        int Reference = 100;
        QString ArrivalDate = QStringLiteral("20240110");
        QString ArrivalTime = QStringLiteral("10:00");
        QString DepartureDate = QStringLiteral("20240110");
        QString DepartureTime = QStringLiteral("12:00");
        QVariant TableStatus = QVariant();
        QVariant SchemePattern = QVariant();
        QVariant LinkLineNumber = QVariant();
        QVariant TableBooking = QVariant();
        QVariant BookedType = QVariant();
    };

    // The system date's rule, which every hall check answers alike: a span that
    // began before the system date (5 January) is examined from the system date
    // at 00:00, and one wholly before it is free. Each case books line 1 on hall
    // 1 for reservation 100, which the test has confirmed.
    struct TSystemDateCase {
        const char* Name;
        TLine Line;
        QDateTime Start;
        QDateTime End;
        bool Free;
    };
    static std::vector<TSystemDateCase> SystemDateCases()
    {
        const auto at = [](int ADay, int AHour) { return QDateTime(QDate(2024, 1, ADay), QTime(AHour, 0)); };
        const QString d4 = QStringLiteral("20240104");
        const QString d5 = QStringLiteral("20240105");
        return {
            {"from yesterday 14:00: today 09:00-10:00",
             {1, 1, 100, d5, "09:00", d5, "10:00"},
             at(4, 14),
             at(6, 12),
             false},
            {"from yesterday 14:00: today 13:00-13:59",
             {1, 1, 100, d5, "13:00", d5, "13:59"},
             at(4, 14),
             at(6, 12),
             false},
            {"from yesterday 14:00: today 15:00-16:00",
             {1, 1, 100, d5, "15:00", d5, "16:00"},
             at(4, 14),
             at(6, 12),
             false},
            {"from yesterday 14:00: yesterday 20:00 to today 01:00",
             {1, 1, 100, d4, "20:00", d5, "01:00"},
             at(4, 14),
             at(6, 12),
             false},
            {"from yesterday 09:00: yesterday 10:00-12:00 is past",
             {1, 1, 100, d4, "10:00", d4, "12:00"},
             at(4, 9),
             at(6, 12),
             true},
            {"a span wholly before the system date", {1, 1, 100, d4, "10:00", d4, "12:00"}, at(3, 8), at(4, 20), true},
            {"today 08:00-10:00 touching a line 10:00-12:00",
             {1, 1, 100, d5, "10:00", d5, "12:00"},
             at(5, 8),
             at(5, 10),
             true},
        };
    }

    void AddLine(const TLine& ALine)
    {
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ConferenceRoomNumber,"
                " ReferenceNumber, GuestNo, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, TableStatus,"
                " SchemePattern, LinkLineNumber, TableBooking, BookedConferenceRoomTypeNumber)"
                " VALUES (:n, :h, :r, 0, :ad, :at, :dd, :dt, :ts, :sp, :ll, :tb, :bt)",
                P({{"n", ALine.Number},
                   {"h", ALine.Hall > 0 ? QVariant(ALine.Hall) : QVariant()},
                   {"r", ALine.Reference},
                   {"ad", ALine.ArrivalDate},
                   {"at", ALine.ArrivalTime},
                   {"dd", ALine.DepartureDate},
                   {"dt", ALine.DepartureTime},
                   {"ts", ALine.TableStatus},
                   {"sp", ALine.SchemePattern},
                   {"ll", ALine.LinkLineNumber},
                   {"tb", ALine.TableBooking},
                   {"bt", ALine.BookedType}}));
    }

    QList<int> Ints(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        QList<int> out;
        while (q.next())
            out << q.value(0).toInt();
        return out;
    }

    // A column of the rows the query opens, as whole numbers (money comes as a
    // currency on one engine and a number on the other); the query is closed.
    static QList<int> Column(TExtQuery& AQuery, const QString& AColumn)
    {
        QList<int> values;
        for (AQuery.Open(); !AQuery.Eof(); AQuery.Next()) {
            const QVariant value = AQuery.FieldByName(AColumn);
            values << (value.userType() == qMetaTypeId<TCurrency>() ? int(value.value<TCurrency>().ToDouble())
                                                                    : int(value.toDouble()));
        }
        AQuery.Close();
        return values;
    }

    // The column of the rows of a query of its own that ASetUp prepares.
    template <typename TQuery, typename TSetUp>
    static QList<int> Select(TSetUp ASetUp, const QString& AColumn)
    {
        TQuery query;
        ASetUp(query);
        return Column(query, AColumn);
    }

    QVariant Value(const QString& ASql, const TSqlParams& AParams = TSqlParams())
    {
        QSqlQuery q = db.Exec(ASql, AParams);
        return q.next() ? q.value(0) : QVariant();
    }
};

} // namespace vendrix
