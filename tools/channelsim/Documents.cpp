/*
 * Turns a named operation with its JSON arguments into the XML text of an OpenTravel request,
 * filling in what the arguments lack from the till's database. The constructor opens that database
 * from a file of connection words, and Compose picks the builder for the operation. The two
 * availability messages share FreeRooms, which condenses daily counts into spans of equal days;
 * the other builders read their own rows or, for a redemption, use the arguments alone. An empty
 * result means that there is nothing to send, be it for an unknown operation, a missing row or a
 * closed database. The texts are put together by hand, so values from outside are escaped before
 * they go in.
 */
#include "Documents.h"

#include <sqlite3.h>

#include "data/CaselessTextRegistration.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cmath>

namespace channelsim {

namespace {

const QString kOta = QStringLiteral("http://www.opentravel.org/OTA/2003/05");

// Starts with a space so that calls can be chained straight after an element's name. Escaping
// covers the double quote as well as the ampersand and angle brackets, so a value can't end its
// own quotes. Both texts are filled in by one arg call, so a %1 inside a value stays as it is.
QString Attribute(const QString& AName, const QString& AValue)
{
    return QStringLiteral(" %1=\"%2\"").arg(AName, AValue.toHtmlEscaped());
}

// An OLE day serial (days from 30 December 1899) as its day.
QDate Day(double ASerial)
{
    // Flooring drops the time of day: 45292.75 becomes 45292, which is 1 January 2024.
    return QDate(1899, 12, 30).addDays(qint64(std::floor(ASerial)));
}

// The root element's opening of an OTA request.
QString Root(const QString& AName, const QString& AEchoToken)
{
    // Ends with the closing angle bracket of the opening tag, and PurchaseItem relies on that
    // being the last character. The caller writes the matching end tag.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + AName
           + Attribute(QStringLiteral("xmlns"), kOta) + Attribute(QStringLiteral("EchoToken"), AEchoToken)
           + Attribute(QStringLiteral("TimeStamp"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
           + Attribute(QStringLiteral("Version"), QStringLiteral("1.000")) + QLatin1Char('>');
}

// The days are expected as ISO text already. An empty rate plan leaves its attribute out instead
// of writing an empty one.
QString Control(const QString& AStart, const QString& AEnd, const QString& ARoomType, const QString& ARatePlan)
{
    return QStringLiteral("<StatusApplicationControl") + Attribute(QStringLiteral("Start"), AStart)
           + Attribute(QStringLiteral("End"), AEnd) + Attribute(QStringLiteral("InvTypeCode"), ARoomType)
           + (ARatePlan.isEmpty() ? QString() : Attribute(QStringLiteral("RatePlanCode"), ARatePlan))
           + QStringLiteral("/>");
}

// "Key=Value;…" connection words as a map.
QHash<QString, QString> Words(const QString& AText)
{
    QHash<QString, QString> words;
    // Trimming the whole text first keeps the file's final line break out of the last value.
    for (const QString& part : AText.trimmed().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equal = part.indexOf(QLatin1Char('='));
        // Only the first equals sign divides, so a value may contain more of them: "Password=a=b"
        // gives the key password with the value a=b. Parts without a key are skipped, and a
        // repeated key keeps its last value. Keys are lowercased, so lookups must use lowercase
        // names; values stay untouched, spaces included.
        if (equal > 0)
            words.insert(part.left(equal).trimmed().toLower(), part.mid(equal + 1));
    }
    return words;
}

// The reservation's status at the channel by the till's action (its ordinal).
QString ResStatus(int AAction)
{
    // Text that isn't a number has become 0 by the time it gets here and so counts as a booking.
    // Action 5 and numbers outside the list are reported as a modification.
    switch (AAction) {
    case 0: // book
    case 2: // rebook
    case 3: // reinstate
        return QStringLiteral("Book");
    case 1:
        return QStringLiteral("Cancelled");
    case 4:
        return QStringLiteral("No-show");
    case 6:
        return QStringLiteral("In-house");
    case 7:
    case 8:
        return QStringLiteral("Checked out");
    default:
        return QStringLiteral("Modify");
    }
}

QString IsoDay(const QString& ADay)
{
    // Turns "20240105" into "2024-01-05". Padding around the stored text is removed first, since
    // the format must match exactly; text that is no such day gives an empty string.
    return QDate::fromString(ADay.trimmed(), QStringLiteral("yyyyMMdd")).toString(Qt::ISODate);
}

} // namespace

// Without a file name no connection is made, and Compose then answers redemptions only. Every
// failure further down ends the program through qFatal, so a composer that was given a file has a
// working connection once it is built.
TComposer::TComposer(const QString& ADatabaseFile)
{
    if (ADatabaseFile.isEmpty())
        return;
    QFile file(ADatabaseFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("vendrix-channelsim: cannot read %s", qPrintable(ADatabaseFile));
    const QHash<QString, QString> words = Words(QString::fromUtf8(file.readAll()));
    // The prefix test accepts both "postgres" and "postgresql", in lowercase only. Any other
    // provider, or none, means the embedded SQLite database.
    const bool postgres = words.value(QStringLiteral("provider")).startsWith(QLatin1String("postgres"));
    // Qt keeps connections in one table by name, and adding a name twice replaces the earlier
    // connection. The random part lets several composers exist side by side.
    FConnection = QStringLiteral("channelsim-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    FDb = QSqlDatabase::addDatabase(postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), FConnection);
    FDb.setDatabaseName(words.value(QStringLiteral("database")));
    // Only the server needs these words; for SQLite the database word alone is enough and names
    // the file.
    if (postgres) {
        FDb.setHostName(words.value(QStringLiteral("hostname")));
        FDb.setPort(words.value(QStringLiteral("port"), QStringLiteral("5432")).toInt());
        FDb.setUserName(words.value(QStringLiteral("user_name")));
        FDb.setPassword(words.value(QStringLiteral("password")));
    }
    if (!FDb.open())
        qFatal("vendrix-channelsim: cannot open the database: %s", qPrintable(FDb.lastError().text()));
    // The embedded database's text columns compare by the program's collation.
    if (!postgres) {
        // SQLite keeps collations per connection, so this one needs its own registration, and the
        // driver has a handle to give only after the open above. The type name is checked before
        // the cast, because the variant holds a plain pointer that would otherwise be read as the
        // wrong type.
        const QVariant handle = FDb.driver()->handle();
        sqlite3* connection = qstrcmp(handle.typeName(), "sqlite3*") == 0
                                  ? *static_cast<sqlite3* const*>(handle.constData())
                                  : nullptr;
        if (!connection || !vendrix::TCaselessTextRegistration::Install(connection))
            qFatal("vendrix-channelsim: SQLite refused the collation %s", "CASELESS");
    }
}

// An empty name means that no connection was ever added.
TComposer::~TComposer()
{
    if (FConnection.isEmpty())
        return;
    FDb.close();
    // The member must let go of the connection before it is removed by name; Qt warns that it is
    // still in use when a QSqlDatabase refers to it.
    FDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnection);
}

// The order of the tests matters: a redemption needs nothing from the database and is handled
// before the check for an open one. All the other builders may rely on the connection being open.
QString TComposer::Compose(const QString& AOperation, const QJsonObject& AArguments, const QString& AEchoToken)
{
    if (AOperation == QLatin1String("OTA_LoyaltyCertificateRedemption"))
        return Redemption(AArguments, AEchoToken);
    if (!FDb.isOpen())
        return {};
    if (AOperation == QLatin1String("OTA_HotelInvCountNotif"))
        return InvCountNotif(AArguments, AEchoToken);
    if (AOperation == QLatin1String("OTA_HotelAvailNotif"))
        return AvailNotif(AArguments, AEchoToken);
    if (AOperation == QLatin1String("OTA_HotelResNotif"))
        return ResNotif(AArguments, AEchoToken);
    if (AOperation == QLatin1String("OTA_PurchaseItem"))
        return PurchaseItem(AArguments, AEchoToken);
    if (AOperation == QLatin1String("OTA_ProfileModify") || AOperation == QLatin1String("OTA_ProfileCreate"))
        return Profile(AOperation, AArguments, AEchoToken);
    return {};
}

// Gives the free rooms of each room type of the hotel for the days of each delta, with
// neighbouring days of equal count joined into one span. An unknown hotel code, a hotel without
// room types or unreadable deltas all give an empty list, on which both callers send nothing.
QList<TComposer::TSpan> TComposer::FreeRooms(const QString& AHotelCode, const QString& ADeltas)
{
    // The channel's hotel code belongs to a customer record, and that record carries the hotel
    // number the room types are stored under.
    QSqlQuery hotel(FDb);
    hotel.prepare(
        QStringLiteral("SELECT Customer.HotelNumber FROM CustomerOTA JOIN Customer"
                       " ON Customer.CustomerNumber = CustomerOTA.CustomerNumber WHERE CustomerOTA.HotelCode = ?"));
    hotel.addBindValue(AHotelCode);
    // A failed query is only logged; next then gives false, so it ends like an unknown code.
    if (!hotel.exec())
        qWarning("vendrix-channelsim: %s", qPrintable(hotel.lastError().text()));
    if (!hotel.next())
        return {};
    QList<std::pair<int, QString>> roomTypes;
    QSqlQuery types(FDb);
    types.prepare(QStringLiteral("SELECT RoomTypeNumber, Type FROM RoomTypes WHERE HotelNumber = ?"
                                 " ORDER BY SortNumber, RoomTypeNumber"));
    types.addBindValue(hotel.value(0).toInt());
    if (!types.exec())
        qWarning("vendrix-channelsim: %s", qPrintable(types.lastError().text()));
    else
        while (types.next())
            roomTypes.append({types.value(0).toInt(), types.value(1).toString().trimmed()});

    QList<TSpan> spans;
    const QJsonArray deltas =
        QJsonDocument::fromJson(ADeltas.toUtf8()).object().value(QStringLiteral("OTADeltaList")).toArray();
    // A delta is an array read by position: first day at 0, last day at 1, rate plan at 7. The
    // counts themselves are not taken from it but worked out anew from the rooms and bookings
    // below.
    for (const QJsonValue& value : deltas) {
        const QJsonArray record = value.toArray();
        const QDate from = Day(record.at(0).toDouble());
        const QDate to = Day(record.at(1).toDouble());
        const QString ratePlan = record.at(7).toString();
        for (const auto& [number, code] : roomTypes) {
            QSqlQuery rooms(FDb);
            rooms.prepare(QStringLiteral("SELECT COUNT(*) FROM Rooms WHERE RoomTypeNumber = ?"));
            rooms.addBindValue(number);
            const int total = rooms.exec() && rooms.next() ? rooms.value(0).toInt() : 0;
            // Keyed by the day as yyyyMMdd text, just as the table stores it. That form sorts like
            // the dates themselves, so the text comparison in the query picks the right range,
            // both ends included.
            QHash<QString, int> sold;
            QSqlQuery days(FDb);
            days.prepare(QStringLiteral("SELECT DateStamp, SUM(SoldRooms) FROM RoomBookingStatus"
                                        " WHERE RoomTypeNumber = ? AND DateStamp >= ? AND DateStamp <= ?"
                                        " GROUP BY DateStamp"));
            days.addBindValue(number);
            days.addBindValue(from.toString(QStringLiteral("yyyyMMdd")));
            days.addBindValue(to.toString(QStringLiteral("yyyyMMdd")));
            if (days.exec())
                while (days.next())
                    sold.insert(days.value(0).toString().trimmed(), days.value(1).toInt());
            // Both ends count, so a delta with equal days yields one day, and one whose end lies
            // before its start yields none.
            for (QDate day = from; day <= to; day = day.addDays(1)) {
                // A day without a booking row reads as 0 sold, so all rooms are free. Overbooking
                // is cut off at zero: 10 rooms with 12 sold give 0, not -2.
                const int free = std::max(0, total - sold.value(day.toString(QStringLiteral("yyyyMMdd"))));
                const QString iso = day.toString(Qt::ISODate);
                // With 10 rooms and 3, 3 and 5 sold on 1 to 3 May, the free counts are 7, 7 and 5,
                // which gives a span for 1 to 2 May and another for 3 May. The first day always
                // opens a new span; without that test an equal count would lengthen the last span
                // of the previous room type or delta.
                if (!spans.isEmpty() && day != from && spans.last().Free == free)
                    spans.last().End = iso;
                else
                    spans.append({iso, iso, code, ratePlan, free});
            }
        }
    }
    return spans;
}

// Writes one inventory element per span, in the order FreeRooms found them.
QString TComposer::InvCountNotif(const QJsonObject& AArguments, const QString& AEchoToken)
{
    const QString hotelCode = AArguments.value(QStringLiteral("AHotelCode")).toString();
    const QList<TSpan> spans = FreeRooms(hotelCode, AArguments.value(QStringLiteral("ADeltas")).toString());
    if (spans.isEmpty())
        return {};
    QString inventories;
    for (const TSpan& span : spans)
        inventories += QStringLiteral("<Inventory>") + Control(span.Start, span.End, span.RoomType, span.RatePlan)
                       + QStringLiteral("<InvCounts><InvCount CountType=\"2\"")
                       + Attribute(QStringLiteral("Count"), QString::number(span.Free))
                       + QStringLiteral("/></InvCounts></Inventory>");
    return Root(QStringLiteral("OTA_HotelInvCountNotifRQ"), AEchoToken) + QStringLiteral("<Inventories")
           + Attribute(QStringLiteral("HotelCode"), hotelCode) + QLatin1Char('>') + inventories
           + QStringLiteral("</Inventories></OTA_HotelInvCountNotifRQ>");
}

// Sends the same spans as InvCountNotif, but as booking limits. A span with no free rooms carries
// a limit of 0 and is closed as well; one with free rooms carries no restriction element.
QString TComposer::AvailNotif(const QJsonObject& AArguments, const QString& AEchoToken)
{
    const QString hotelCode = AArguments.value(QStringLiteral("AHotelCode")).toString();
    const QList<TSpan> spans = FreeRooms(hotelCode, AArguments.value(QStringLiteral("ADeltas")).toString());
    if (spans.isEmpty())
        return {};
    QString messages;
    for (const TSpan& span : spans)
        messages += QStringLiteral("<AvailStatusMessage")
                    + Attribute(QStringLiteral("BookingLimit"), QString::number(span.Free))
                    + QStringLiteral(" BookingLimitMessageType=\"SetLimit\">")
                    + Control(span.Start, span.End, span.RoomType, span.RatePlan)
                    + (span.Free > 0 ? QString() : QStringLiteral("<RestrictionStatus Status=\"Close\"/>"))
                    + QStringLiteral("</AvailStatusMessage>");
    return Root(QStringLiteral("OTA_HotelAvailNotifRQ"), AEchoToken) + QStringLiteral("<AvailStatusMessages")
           + Attribute(QStringLiteral("HotelCode"), hotelCode) + QLatin1Char('>') + messages
           + QStringLiteral("</AvailStatusMessages></OTA_HotelAvailNotifRQ>");
}

QString TComposer::ResNotif(const QJsonObject& AArguments, const QString& AEchoToken)
{
    // Arguments are read as JSON strings throughout, numbers included; a bare JSON number would
    // read as empty text and then as 0.
    const QString reference = AArguments.value(QStringLiteral("AReferenceNumber")).toString();
    const QString guest = AArguments.value(QStringLiteral("AGuestNumber")).toString();
    QSqlQuery person(FDb);
    person.prepare(QStringLiteral("SELECT ArrivalDate, DepartureDate, Adults, Children1, Children2 FROM Reservations"
                                  " WHERE ReferenceNumber = ? AND GuestNumber = ?"));
    person.addBindValue(reference.toInt());
    person.addBindValue(guest.toInt());
    if (!person.exec())
        qWarning("vendrix-channelsim: %s", qPrintable(person.lastError().text()));
    // Without the reservation's row there are no dates to report, so nothing is sent.
    if (!person.next())
        return {};
    QString counts;
    // Adults, children of the first and of the second age group (OpenTravel's
    // age qualifying codes 10 and 8, 7).
    const std::pair<int, const char*> groups[] = {{2, "10"}, {3, "8"}, {4, "7"}};
    for (const auto& [column, code] : groups)
        if (person.value(column).toInt() > 0)
            counts += QStringLiteral("<GuestCount")
                      + Attribute(QStringLiteral("AgeQualifyingCode"), QLatin1String(code))
                      + Attribute(QStringLiteral("Count"), QString::number(person.value(column).toInt()))
                      + QStringLiteral("/>");
    // This is the moment of composing, not the day on which the reservation was made.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    // The unique ID joins reservation and guest, so guest 2 of reservation 123 becomes 123-2 and
    // each guest is a record of its own. The reservation number alone follows at the end and is
    // what the guests of one reservation have in common.
    return Root(QStringLiteral("OTA_HotelResNotifRQ"), AEchoToken)
           + QStringLiteral("<HotelReservations><HotelReservation") + Attribute(QStringLiteral("CreateDateTime"), now)
           + Attribute(QStringLiteral("ResStatus"),
                       ResStatus(AArguments.value(QStringLiteral("AAction")).toString().toInt()))
           + QStringLiteral("><UniqueID Type=\"14\"")
           + Attribute(QStringLiteral("ID"), reference + QLatin1Char('-') + guest)
           + QStringLiteral("/><RoomStays><RoomStay>")
           + (counts.isEmpty() ? QString()
                               : QStringLiteral("<GuestCounts>") + counts + QStringLiteral("</GuestCounts>"))
           + QStringLiteral("<TimeSpan") + Attribute(QStringLiteral("Start"), IsoDay(person.value(0).toString()))
           + Attribute(QStringLiteral("End"), IsoDay(person.value(1).toString()))
           + QStringLiteral("/><BasicPropertyInfo")
           + Attribute(QStringLiteral("HotelCode"), AArguments.value(QStringLiteral("AHotelCode")).toString())
           + QStringLiteral("/></RoomStay></RoomStays><ResGlobalInfo><HotelReservationIDs><HotelReservationID"
                            " ResID_Type=\"14\"")
           + Attribute(QStringLiteral("ResID_Value"), reference)
           + QStringLiteral("/></HotelReservationIDs></ResGlobalInfo></HotelReservation></HotelReservations>"
                            "</OTA_HotelResNotifRQ>");
}

// The bill's number comes from the invoice row and its products from the transactions linked to
// that invoice. Ordering by transaction number keeps the products in the same order whenever the
// bill is composed again.
QString TComposer::PurchaseItem(const QJsonObject& AArguments, const QString& AEchoToken)
{
    const int invoice = AArguments.value(QStringLiteral("pkInvoice")).toString().toInt();
    QSqlQuery bill(FDb);
    bill.prepare(QStringLiteral("SELECT BillNumber FROM Invoice WHERE PkInvoice = ?"));
    bill.addBindValue(invoice);
    if (!bill.exec())
        qWarning("vendrix-channelsim: %s", qPrintable(bill.lastError().text()));
    if (!bill.next())
        return {};
    QSqlQuery lines(FDb);
    lines.prepare(QStringLiteral("SELECT T.WareNumber, T.Pieces, T.PriceOverwrite, T.DateStamp FROM Transactions T"
                                 " JOIN InvoiceTransactionXTab X ON X.FkTransaction = T.TransactionNumber"
                                 " WHERE X.FkInvoice = ? ORDER BY T.TransactionNumber"));
    lines.addBindValue(invoice);
    if (!lines.exec())
        qWarning("vendrix-channelsim: %s", qPrintable(lines.lastError().text()));
    QString products;
    while (lines.next())
        products += QStringLiteral("<Product") + Attribute(QStringLiteral("ProductID"), lines.value(0).toString())
                    + Attribute(QStringLiteral("ProductQuantity"), QString::number(lines.value(1).toInt()))
                    + Attribute(QStringLiteral("Amount"),
                                QString::number(lines.value(1).toInt() * lines.value(2).toDouble(), 'f', 2))
                    + Attribute(QStringLiteral("ProductIssueDate"),
                                lines.value(3).toDateTime().date().toString(Qt::ISODate))
                    + QStringLiteral("/>");
    // An order wants at least one product: a bill without lines is forwarded as none.
    if (products.isEmpty())
        return {};
    QString root = Root(QStringLiteral("OTA_PurchaseItemRQ"), AEchoToken);
    // Root has already closed the opening tag, so the bill number is slipped in just before its
    // last character.
    root.insert(root.size() - 1, Attribute(QStringLiteral("TransactionIdentifier"), bill.value(0).toString()));
    return root + QStringLiteral("<Orders><Order><Products>") + products
           + QStringLiteral("</Products></Order></Orders></OTA_PurchaseItemRQ>");
}

// Serves both creating and modifying, which differ only in the names of two elements. An old mail
// address switches to the removal form, which takes everything from the arguments and doesn't
// query the customer.
QString TComposer::Profile(const QString& AOperation, const QJsonObject& AArguments, const QString& AEchoToken)
{
    const QString number = AArguments.value(QStringLiteral("customerNumber")).toString();
    const QString oldMail = AArguments.value(QStringLiteral("oldMailAddress")).toString();
    QString customer;
    if (!oldMail.isEmpty()) {
        // The removal of an address: nothing of the customer but that address.
        customer = QStringLiteral("<Email>") + oldMail.toHtmlEscaped() + QStringLiteral("</Email>");
    } else {
        QSqlQuery person(FDb);
        person.prepare(QStringLiteral("SELECT FIRSTNAME, LASTNAME, ADDRESS1 FROM Customer WHERE CustomerNumber = ?"));
        person.addBindValue(number.toInt());
        if (!person.exec())
            qWarning("vendrix-channelsim: %s", qPrintable(person.lastError().text()));
        if (!person.next())
            return {};
        const QString given = person.value(0).toString().trimmed();
        const QString line = person.value(2).toString().trimmed();
        // The surname element is written even when it is empty, while the given name and the
        // address appear only if something is left after trimming.
        customer = QStringLiteral("<PersonName>")
                   + (given.isEmpty()
                          ? QString()
                          : QStringLiteral("<GivenName>") + given.toHtmlEscaped() + QStringLiteral("</GivenName>"))
                   + QStringLiteral("<Surname>") + person.value(1).toString().trimmed().toHtmlEscaped()
                   + QStringLiteral("</Surname></PersonName>")
                   + (line.isEmpty() ? QString()
                                     : QStringLiteral("<Address><AddressLine>") + line.toHtmlEscaped()
                                           + QStringLiteral("</AddressLine></Address>"));
    }
    // The same name must open and close each element, so both are chosen once here and used twice
    // below.
    const bool create = AOperation == QLatin1String("OTA_ProfileCreate");
    const QString root = create ? QStringLiteral("OTA_ProfileCreateRQ") : QStringLiteral("OTA_ProfileModifyRQ");
    const QString profile = create ? QStringLiteral("Profile") : QStringLiteral("ProfileModify");
    return Root(root, AEchoToken) + QStringLiteral("<UniqueID Type=\"1\"") + Attribute(QStringLiteral("ID"), number)
           + QStringLiteral("/><") + profile + QStringLiteral("><Customer>") + customer
           + QStringLiteral("</Customer></") + profile + QStringLiteral("></") + root + QLatin1Char('>');
}

// Either condition is enough to send nothing: a balance query, marked by the text "true", or a
// filled external ID, which marks a cancellation.
QString TComposer::Redemption(const QJsonObject& AArguments, const QString& AEchoToken)
{
    // A balance query and the cancellation of a redemption are settled in the
    // service's books alone.
    if (AArguments.value(QStringLiteral("getBalance")).toString() == QLatin1String("true")
        || !AArguments.value(QStringLiteral("externalId")).toString().isEmpty())
        return {};
    const QString card = AArguments.value(QStringLiteral("cardNumber")).toString();
    // The mail address identifies the member only when there is no card number, so the two
    // attributes never appear together; if both are empty, neither is written.
    const QString member = card.isEmpty() ? AArguments.value(QStringLiteral("email")).toString() : QString();
    return Root(QStringLiteral("OTA_LoyaltyCertificateRedemptionRQ"), AEchoToken)
           + QStringLiteral("<RedemptionInfo><RedemptionDetail")
           + (card.isEmpty() ? QString() : Attribute(QStringLiteral("CertificateNumber"), card))
           + (member.isEmpty() ? QString() : Attribute(QStringLiteral("MemberNumber"), member))
           + QStringLiteral("/><TravelInfos><TravelInfo><HotelStayInfo")
           + Attribute(QStringLiteral("HotelCode"), AArguments.value(QStringLiteral("hotelCode")).toString())
           + QStringLiteral("/></TravelInfo></TravelInfos></RedemptionInfo></OTA_LoyaltyCertificateRedemptionRQ>");
}

} // namespace channelsim
