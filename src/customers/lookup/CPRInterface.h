#pragma once
// The civil-registry look-ups of a guest by CPR number (hospital hotels fill a
// guest's name and address from it). Three kinds of registry connection exist,
// chosen by hsCprNrInterfaceType: 0 a line protocol over TLS, 1 a county's pair of
// SOAP enquiry services, 2 a hospital's person-information SOAP service (3 is a
// kind that can be configured but has no look-up). A CPR number, a password or a
// client code only travel encrypted, with the server's certificate and host name
// verified; a connection kind reaches its server in the clear only when its own
// "allow plain" setting says so, and every such look-up writes a warning. None of
// them is ever written to the log.
//
// The settings are read once, on the caller's thread, into TCprNrSettings; a
// look-up itself reads nothing from the database and may run on any thread.

#include "reservations/ReservationTL.h"

#include <QDate>
#include <QString>
#include <memory>

namespace vendrix {

enum TCprNrInterfaceErrorCode { cieSuccess, cieNoService, cieInvalidCprNr, cieInvalidName, cieUnknownError };

// What a look-up needs of the hotel settings.
struct TCprNrSettings {
    int Kind = 0; // hsCprNrInterfaceType
    QDate SystemDate;
    // The line protocol.
    QString LineHost;
    int LinePort = 0;
    QString LineClientCode;
    bool LineAllowPlain = false;
    // The county's services: their address (scheme, host and port) and account.
    QString CountyAddress;
    QString CountyUserId;
    QString CountyPassword;
    bool CountyAllowPlain = false;
    // The hospital's service.
    QString HospitalHost;
    QString HospitalPort;
    QString HospitalPath;
    bool HospitalAllowPlain = false;
    // The fourth kind.
    QString ViborgHost;
    int ViborgPort = 0;
    QString ViborgAccessCode;

    // The login hotel's settings and business date.
    static TCprNrSettings Read();
};

// The found person and the rules all look-ups share.
class TCprNrInterfaceBase {
public:
    explicit TCprNrInterfaceBase(TCprNrSettings ASettings) : FSettings(std::move(ASettings)) {}
    virtual ~TCprNrInterfaceBase() = default;
    TCprNrInterfaceBase(const TCprNrInterfaceBase&) = delete;
    TCprNrInterfaceBase& operator=(const TCprNrInterfaceBase&) = delete;

    // Ten characters whose first six are a date (day, month, year 2000 + the last
    // two digits) and whose last four read as a number; no check digit is tested.
    virtual bool ValidateCprNr(const QString& ACprNr, const QDate& ASystemDate) const;
    virtual TCprNrInterfaceErrorCode LookUp(const QString& ACprNr, const QDate& ASystemDate) = 0;

    // Trimmed and without any "-".
    static QString NormaliseCprNr(const QString& ACprNr);

    QString FirstName() const { return FFirstName; }
    QString LastName() const { return FLastName; }
    QString Address() const { return FAddress; }
    QString ZipCode() const { return FZipCode; }
    QString City() const { return FCity; }
    QString HomePhone() const { return FHomePhone; }

protected:
    void SetPerson(const QString& AFirstName, const QString& ALastName, const QString& AAddress,
                   const QString& AZipCode, const QString& ACity, const QString& AHomePhone);
    // A system-log line (letInfo) of the look-up's progress.
    static void LogInfo(const QString& AText);
    // An error's text for the log with the number masked, should the text hold it.
    static QString Masked(const QString& AText, const QString& ACprNr);

    TCprNrSettings FSettings;

private:
    QString FFirstName;
    QString FLastName;
    QString FAddress;
    QString FZipCode;
    QString FCity;
    QString FHomePhone;
};

// The line protocol: one line of client code and number, the answer a ";"-separated
// record in UTF-7 that ends at the server's close or at a "º" or "ð".
class TAarhusAmtCprNrInterface : public TCprNrInterfaceBase {
public:
    using TCprNrInterfaceBase::TCprNrInterfaceBase;
    static constexpr int TimeoutMs = 5000;
    // A longer answer is no record.
    static constexpr qint64 MaxReplyBytes = 64 * 1024;
    TCprNrInterfaceErrorCode LookUp(const QString& ACprNr, const QDate& ASystemDate) override;
};

// The county's services: getCprnr, then getCprnrExt for the codes 20 and 100.
class TOdenseAmtCprNrInterface : public TCprNrInterfaceBase {
public:
    using TCprNrInterfaceBase::TCprNrInterfaceBase;
    static constexpr const char* kServicePath = "/FpasWebService/services/CprForesprgService";
    static constexpr const char* kExtServicePath = "/FpasWebService/services/CprForesprgExtService";
    static constexpr const char* kNamespace = "http://fpas.cpr.services.webservice/";
    static constexpr const char* kExtNamespace = "http://fpas.cprext.services.webservice/";
    // Only the length is checked.
    bool ValidateCprNr(const QString& ACprNr, const QDate& ASystemDate) const override;
    TCprNrInterfaceErrorCode LookUp(const QString& ACprNr, const QDate& ASystemDate) override;
};

// The hospital's service: GetAllPersonInformation.
class TRigshospitaletCprNrInterface : public TCprNrInterfaceBase {
public:
    using TCprNrInterfaceBase::TCprNrInterfaceBase;
    static constexpr long TimeoutMs = 10000;
    static constexpr const char* kNamespace = "http://patienthotel.services/PatientHotel_v1_0";
    static constexpr const char* kPersonNamespace = "http://patienthotel.services/PersonData";
    // The address the service is called at.
    QString ServiceAddress() const;
    TCprNrInterfaceErrorCode LookUp(const QString& ACprNr, const QDate& ASystemDate) override;
};

// What the customer card calls: the look-up of the configured kind.
class TCprNrInterface {
public:
    // Whether the configured kind has its settings.
    static bool IsEnabled();
    static bool IsEnabled(const TCprNrSettings& ASettings);

    // The login hotel's settings.
    TCprNrInterface();
    explicit TCprNrInterface(const TCprNrSettings& ASettings);
    ~TCprNrInterface();

    // cieUnknownError when no look-up is configured.
    TCprNrInterfaceErrorCode LookUp(const QString& ACprNr, const QDate& ASystemDate);

    // A facade over ASettings looks the number up with their business date; the
    // person is filled on success. Each code has the ordinal of the look-up's.
    static TPatientErrorCode GetPatientInfoFromCprNr(const QString& ACPR, TPatientInfo& APatientInfo,
                                                     const TCprNrSettings& ASettings);

    QString FirstName() const;
    QString LastName() const;
    QString Address() const;
    QString ZipCode() const;
    QString City() const;
    QString HomePhone() const;

private:
    std::unique_ptr<TCprNrInterfaceBase> FCprNrInterface;
};

} // namespace vendrix
