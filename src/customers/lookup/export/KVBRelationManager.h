#pragma once
// The chain's PMS booking service: a departed guest passed on as a booking
// through its one SOAP 1.2 operation, AddBooking, with the guest's own address.
// Names and e-mail addresses go over https with the certificate checked, unless
// the installation allows plain http (and a warning is logged each time).

#include "core/net/Soap12Client.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;

namespace kvbservice {

// The chain's namespace; AddBooking's action is this followed by the name.
inline const QString kNamespace = QStringLiteral("http://pms.vendrix-chain.net/");
inline const QString kServicePath = QStringLiteral("/admin/webservice/PmsService.asmx");
// What the system is called at the chain, as the PMS and as the booking channel.
inline const QString kPmsId = QStringLiteral("Orvanta");

} // namespace kvbservice

// The port type PmsServiceSoap.
const TSoapPortDef& PmsServiceSoapDef();

class TKVBSoapWrapper {
public:
    explicit TKVBSoapWrapper(QString AURL, QString ACaFile = QString());

    // The booking as the service takes it; the dates travel as given, marked UTC.
    // The service's answer is returned.
    QString AddBooking(const QString& APMSId, const QString& AHotelId, const QString& AFirstName,
                       const QString& ALastName, const QString& AEmail, const QString& AReferenceNumber,
                       const QDateTime& AArrivalDate, const QDateTime& ADepartureDate, const QDateTime& ABookingDate,
                       const QString& ACampaignCode, const QString& ABookingChannel, int AGroupSize,
                       const QString& APriceType, const QString& ARoomType, const QString& AGuestType,
                       const QString& AOther);

    // An XML date-time carrying the value as UTC.
    static QString UtcText(const QDateTime& AValue);

private:
    QString FURL;
    QString FCaFile;
};

class TKVBRelationManager {
public:
    // AState: the calling thread's own database state.
    explicit TKVBRelationManager(TDbState* AState);

    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int HotelCustomerNumber = 0;

    // True when the service answered "SUCCESS"; ErrorMsg holds its answer or why
    // nothing was sent. Transport errors and faults raise.
    bool Doit();
    QString ErrorMsg() const { return FErrorMsg; }

    // The authorities an https service's certificate is checked against (tests);
    // empty: the system's.
    static void SetCertificateAuthorities(const QString& AFile);

private:
    TDbState* FState;
    QString FErrorMsg;
};

} // namespace vendrix
