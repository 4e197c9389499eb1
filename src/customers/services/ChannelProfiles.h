#pragma once
// What the customer card and the hostel-member search ask of the channel link:
// the guest profiles the channel service keeps (a hostel's members), looked up by
// card, phone, mail or name, and created or sent again after a card's save. Until
// the channel link fills the point nothing is found: its stand-in answers the
// service's own "No data found", which the callers take silently.

#include "core/ServicePoint.h"
#include "types/CardType.h"

#include <QList>
#include <QString>

namespace vendrix {

struct TProfileInfo {
    QString FirstName;
    QString LastName;
    QString Address1;
    QString Address2;
    QString Address3;
    QString ZipCode;
    QString CityName;
    QString ExternalCustomerNumber;
    QString CountryName;
    QString MailAddress;
    QString PhoneNumber;
    QString MobileNumber;
    // The hostel the member belongs to.
    QString SiteId;
};

// What a profile look-up is given (empty or -1: not used).
struct TProfileQuery {
    int CustomerNumber = -1;
    QString ExternalCustomerNumber;
    QString CardNumber;
    TCardType CardType = ctUnknown;
    QString PhoneNumber;
    QString MailAddress;
    QString FirstName;
    QString LastName;
    QString ZipCode;
    int SegmentNumber = -1;
};

// A profile to send: the customer and which cards are to be made with it.
struct TProfileUpdate {
    int CustomerNumber = 0;
    bool CreateFamilyCard = false;
    bool CreateRewardCard = false;
};

class ICardChannelProfiles {
public:
    virtual ~ICardChannelProfiles() = default;
    // The hotel code of the one account enabled for civil-registry look-ups.
    virtual bool GetHotelCodeCPR(QString& AHotelCode, int& AErrorCode, QString& AErrorText) = 0;
    // Both look-ups may run on a worker thread.
    virtual bool LookupCPR(const QString& AHotelCode, const QString& ACPR, QList<TProfileInfo>& AProfiles,
                           int& AErrorCode, QString& AErrorText) = 0;
    virtual bool Lookup(const TProfileQuery& AQuery, QList<TProfileInfo>& AProfiles, int& AErrorCode,
                        QString& AErrorText) = 0;
    // Creates the profile (its external customer number in AExternalNumber) or sends a changed one.
    virtual bool PostCreate(const TProfileUpdate& AUpdate, QString& AExternalNumber, int& AErrorCode,
                            QString& AErrorText) = 0;
    virtual bool PostModify(const TProfileUpdate& AUpdate) = 0;
};

// Without the channel link there is no account to ask: nothing is found.
class TNoCardChannelProfiles : public ICardChannelProfiles {
public:
    static constexpr const char* kServiceName = "customers: channel profiles";
    static constexpr const char* kServiceOwner = "channel";
    static QString NoData() { return QStringLiteral("No data found"); }
    bool GetHotelCodeCPR(QString&, int&, QString&) override { return false; }
    bool LookupCPR(const QString&, const QString&, QList<TProfileInfo>& AProfiles, int& AErrorCode,
                   QString& AErrorText) override
    {
        return NotFound(AProfiles, AErrorCode, AErrorText);
    }
    bool Lookup(const TProfileQuery&, QList<TProfileInfo>& AProfiles, int& AErrorCode, QString& AErrorText) override
    {
        return NotFound(AProfiles, AErrorCode, AErrorText);
    }
    bool PostCreate(const TProfileUpdate&, QString& AExternalNumber, int& AErrorCode, QString& AErrorText) override
    {
        AExternalNumber.clear();
        QList<TProfileInfo> none;
        return NotFound(none, AErrorCode, AErrorText);
    }
    bool PostModify(const TProfileUpdate&) override { return false; }

private:
    static bool NotFound(QList<TProfileInfo>& AProfiles, int& AErrorCode, QString& AErrorText)
    {
        AProfiles.clear();
        AErrorCode = -1;
        AErrorText = NoData();
        return false;
    }
};
using TCardChannelProfiles = TServiceInterface<ICardChannelProfiles, TNoCardChannelProfiles>;

} // namespace vendrix
