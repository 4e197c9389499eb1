/*
 * Sends one reservation's guest to the booking service and judges the reply. Doit checks the
 * settings, reads the reservation row, checks the address and then calls TKVBSoapWrapper, which
 * makes the SOAP call from the port description built once in PmsServiceSoapDef. Expected
 * obstacles end in false, most with a text in FErrorMsg, while an address that is not allowed
 * raises. The certificate file is shared by all instances and guarded by gCaLock.
 */
#include "customers/lookup/export/KVBRelationManager.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/net/SoapClient.h"
#include "reservations/ReservationFX.h"
#include "settings/HotelSetupTX.h"

#include <QTimeZone>
#include <mutex>

namespace vendrix {

using namespace kvbservice;

namespace {

std::mutex gCaLock;
QString gCaFile;

// The result element carries plain text rather than child elements; it is mapped to a field called
// "Value", the name AddBooking reads it back by. The operation keeps a pointer to this definition,
// so it has to be static.
const TSoapTypeDef& ResultText()
{
    static const TSoapTypeDef type = [] {
        TSoapField value;
        value.Place = TSoapPlace::Text;
        value.XmlName = QStringLiteral("Value");
        TSoapTypeDef def{QStringLiteral("AddBookingResult"), QStringLiteral("AddBookingResult"), kNamespace, {}};
        def.Fields << value;
        return def;
    }();
    return type;
}

// Accepts a real date-time or a text. Text starting with eight digits in the form yyyyMMdd gives
// midnight of that day, and whatever follows is dropped. Dashed text does not fit that pattern and
// is read as ISO. If neither fits, the result is invalid, which UtcText can handle.
QDateTime DateOf(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime();
    const QString text = AValue.toString().trimmed();
    const QDate day = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    if (day.isValid())
        return QDateTime(day, QTime(0, 0));
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace

const TSoapPortDef& PmsServiceSoapDef()
{
    static const TSoapPortDef port = [] {
        using V = TSoapValueType;
        const auto param = [](const char* AName, V AType = V::String) {
            TSoapParam p;
            p.Name = QString::fromLatin1(AName);
            p.Type = AType;
            return p;
        };
        TSoapOperation operation;
        operation.Name = QStringLiteral("AddBooking");
        operation.Action = kNamespace + QStringLiteral("AddBooking");
        operation.ResultElement = QStringLiteral("AddBookingResult");
        operation.ResultNamespace = kNamespace;
        operation.ResultType = &ResultText();
        // The parameters are matched to values by position: the order built here, sixteen in all,
        // must stay the same as the argument list in TKVBSoapWrapper::AddBooking.
        for (const char* name : {"pmsId", "hotelId", "firstName", "lastName", "email", "bookingNumber"})
            operation.Params << param(name);
        for (const char* name : {"arrivalDate", "departureDate", "reservationDate"})
            operation.Params << param(name, V::DateTime);
        operation.Params << param("campaign") << param("bookingChannel") << param("groupSize", V::Int);
        for (const char* name : {"priceType", "roomType", "guestType", "other"})
            operation.Params << param(name);
        return TSoapPortDef{QStringLiteral("PmsServiceSoap"),
                            QStringLiteral("PmsService"),
                            QStringLiteral("PmsServiceSoap12"),
                            kNamespace,
                            {operation}};
    }();
    return port;
}

TKVBSoapWrapper::TKVBSoapWrapper(QString AURL, QString ACaFile) : FURL(std::move(AURL)), FCaFile(std::move(ACaFile)) {}

QString TKVBSoapWrapper::UtcText(const QDateTime& AValue)
{
    // An invalid date still goes out as a well-formed date-time, so the parameter is not left
    // empty.
    if (!AValue.isValid())
        return QStringLiteral("0001-01-01T00:00:00Z");
    // Relabels the clock time instead of converting it: 14:00 local time goes out as 14:00Z. A
    // real conversion could move an arrival at midnight to the day before.
    return QDateTime(AValue.date(), AValue.time(), QTimeZone::utc()).toString(Qt::ISODate);
}

QString TKVBSoapWrapper::AddBooking(const QString& APMSId, const QString& AHotelId, const QString& AFirstName,
                                    const QString& ALastName, const QString& AEmail, const QString& AReferenceNumber,
                                    const QDateTime& AArrivalDate, const QDateTime& ADepartureDate,
                                    const QDateTime& ABookingDate, const QString& ACampaignCode,
                                    const QString& ABookingChannel, int AGroupSize, const QString& APriceType,
                                    const QString& ARoomType, const QString& AGuestType, const QString& AOther)
{
    TSoap12Client client(FURL);
    // Without a file the client keeps its own default authorities.
    if (!FCaFile.isEmpty())
        client.SetCertificateAuthorities(FCaFile);
    const TSoapPortDef& port = PmsServiceSoapDef();
    const auto answer = client.Call(port, port.Operations.first(),
                                    {APMSId, AHotelId, AFirstName, ALastName, AEmail, AReferenceNumber,
                                     UtcText(AArrivalDate), UtcText(ADepartureDate), UtcText(ABookingDate),
                                     ACampaignCode, ABookingChannel, QString::number(AGroupSize), APriceType, ARoomType,
                                     AGuestType, AOther});
    // No answer gives an empty text, which Doit does not count as success.
    return answer ? answer->Text(QStringLiteral("Value")) : QString();
}

TKVBRelationManager::TKVBRelationManager(TDbState* AState) : FState(AState) {}

void TKVBRelationManager::SetCertificateAuthorities(const QString& AFile)
{
    std::lock_guard lock(gCaLock);
    gCaFile = AFile;
}

bool TKVBRelationManager::Doit()
{
    FErrorMsg.clear();
    if (ReferenceNumber <= 0)
        return false;
    // Read again here: switched off after the export was queued, it still stops.
    if (!THotelSetupTX::SettingBool(hsKVBRelationManagerEnable, HotelCustomerNumber)) {
        FErrorMsg = QStringLiteral("KVB Relation manager not enabled.");
        return false;
    }
    // The hotel id and the switch above belong to the reservation's hotel, while the service
    // address and the plain-text permission below are read for hotel 0.
    const QString hotelId = THotelSetupTX::Setting(hsKVBHotelId, HotelCustomerNumber);
    TReservationFX row(FState);
    row.SelectForKVBRelationManager(ReferenceNumber, GuestNumber, 1, 0);
    row.Open();
    const auto field = [&row](const char* AName) { return row.FieldByName(QString::fromLatin1(AName)); };
    // Eof is tested first, so the field is read only when there is a row. A blank address counts
    // as none.
    if (row.Eof() || field("Email").toString().trimmed().isEmpty()) {
        FErrorMsg = QStringLiteral("No email address.");
        return false;
    }
    const QString address = THotelSetupTX::Setting(hsKVBServiceAddress, 0).trimmed();
    if (!TSoapClient::IsSecureOrLoopback(address)) {
        // Plain http to another machine needs this setting; without it the exception leaves Doit
        // before any guest data is sent.
        if (!THotelSetupTX::SettingBool(hsRelationManagerAllowPlain, 0))
            throw EOrvantaException(QStringLiteral("TKVBRelationManager"), QStringLiteral("Doit"),
                                    QStringLiteral("The service is reached over https only: '%1'").arg(address));
        Log().Add(letWarning, QStringLiteral("TKVBRelationManager.Doit"),
                  QStringLiteral("Guests' names and e-mail addresses are sent unencrypted to %1").arg(address));
    }
    QString caFile;
    {
        // The path is copied under the lock and the lock released before the call, so a slow
        // service does not hold up SetCertificateAuthorities.
        std::lock_guard lock(gCaLock);
        caFile = gCaFile;
    }
    TKVBSoapWrapper wrapper(address, caFile);
    // FErrorMsg takes the service's reply whatever it says, so after a successful call it holds
    // "SUCCESS" and not an empty text.
    FErrorMsg = wrapper.AddBooking(
        kPmsId, hotelId, field("FirstName").toString(), field("LastName").toString(), field("Email").toString(),
        QString::number(ReferenceNumber), DateOf(field("ArrivalDate")), DateOf(field("DepartureDate")),
        DateOf(field("CreatedDate")), field("CampaignCodeText").toString(), kPmsId, field("Pax").toInt(),
        field("ProductName").toString(), field("RoomType").toString(), field("GuestType").toString(), QString());
    // The whole reply must match, case included; "Success" or added text counts as failure.
    return FErrorMsg == QLatin1String("SUCCESS");
}

} // namespace vendrix
