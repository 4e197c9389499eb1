#pragma once
// The OTA 2003/05 documents the central service composes from a call and the
// hotel's database and forwards to the channels. The simulator composes them as
// the service would and keeps each in its journal, so that a test can check
// them against the published schemas.
//
// The database is the one the test gives (--database names a file holding its
// connection words, "Provider=sqlite;Database=<file>" or
// "Provider=postgres;HostName=…;Port=…;Database=…;User_Name=…;Password=…").
//
// OTA_HotelInvCountNotif and OTA_HotelAvailNotif: for each record of the delta
// list (ADeltas) and each room type of the account's hotel (CustomerOTA.HotelCode
// = AHotelCode, its hotel customer's hotel number), the free rooms of each day from the
// record's first to its last day: the hotel's rooms of the type less the rooms
// sold that day (RoomBookingStatus). Days in a row with the same count share one
// StatusApplicationControl; the delta's rate plan name, when it has one, is its
// RatePlanCode. The inventory message gives the count as a definite
// availability (CountType 2); the availability message as the booking limit,
// with the status Close on a day without a free room. A list that names no room
// of the hotel (an empty one, or a hotel without room types) is forwarded as no
// document: the messages' schemas want at least one entry.
//
// OTA_HotelResNotif: the reservation person (AReferenceNumber, AGuestNumber) as
// the Reservations row has it: its stay, its guests by age group, the hotel code,
// and the status the action gives it at the channel (booked, modified, in house,
// checked out, cancelled, no-show). A person not in the database gets none.
//
// OTA_PurchaseItem: the bill (Invoice by pkInvoice, its bill number the
// TransactionIdentifier) with one product per transaction of it: ware, pieces,
// amount (pieces × price) and day.
//
// OTA_ProfileModify and OTA_ProfileCreate: the customer (customerNumber) by
// name and first address line; the removal of an old address (oldMailAddress)
// carries that address alone.
//
// OTA_LoyaltyCertificateRedemption: a redemption names the card (or, without
// one, the member's mail address) and the hotel; it needs no database. A balance
// query or a cancellation is forwarded as no document.

#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

namespace channelsim {

class TComposer {
public:
    // Without a database file only what needs none is composed.
    explicit TComposer(const QString& ADatabaseFile);
    ~TComposer();
    TComposer(const TComposer&) = delete;
    TComposer& operator=(const TComposer&) = delete;

    // The document the service forwards for the call; empty when it forwards
    // none (or has no database).
    QString Compose(const QString& AOperation, const QJsonObject& AArguments, const QString& AEchoToken);

private:
    struct TSpan {
        QString Start;
        QString End;
        QString RoomType;
        QString RatePlan;
        int Free = 0;
    };
    QList<TSpan> FreeRooms(const QString& AHotelCode, const QString& ADeltas);
    QString InvCountNotif(const QJsonObject& AArguments, const QString& AEchoToken);
    QString AvailNotif(const QJsonObject& AArguments, const QString& AEchoToken);
    QString ResNotif(const QJsonObject& AArguments, const QString& AEchoToken);
    QString PurchaseItem(const QJsonObject& AArguments, const QString& AEchoToken);
    QString Profile(const QString& AOperation, const QJsonObject& AArguments, const QString& AEchoToken);
    QString Redemption(const QJsonObject& AArguments, const QString& AEchoToken);

    QString FConnection;
    QSqlDatabase FDb;
};

} // namespace channelsim
