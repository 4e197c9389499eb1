#pragma once
// The body of a GDPR consent mail as HTML: the mail-body template chosen for the
// guest, merged with the receiver, the sender, the consent link and the hotel's
// data. The letter area fills the point "messaging: mail body merge"; without it
// no body can be had and the mail is not sent.

#include "core/ServicePoint.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace vendrix {

struct TMailBodyRequest {
    int HotelCustomerNumber = 0;
    int HotelNumber = 0;
    bool ForceEnglish = false;
    int GuestCountry = 0;
    // Names the work files of this mail.
    QString ExtID;
    QString Receiver;
    QString Sender;
    QString Link;
    QDateTime LinkDate;
};

class IMailBodyMerge {
public:
    virtual ~IMailBodyMerge() = default;
    // The merged body as HTML into AHtml; false with the reason in AError.
    virtual bool Merge(const TMailBodyRequest& ARequest, QString& AHtml, QString& AError) = 0;
};

class TNoMailBodyMerge : public IMailBodyMerge {
public:
    static constexpr const char* kServiceName = "messaging: mail body merge";
    static constexpr const char* kServiceOwner = "documents/letters";
    bool Merge(const TMailBodyRequest&, QString&, QString& AError) override
    {
        AError = QCoreApplication::translate("vendrix::TMailBodyMerge", "no mail body");
        return false;
    }
};
using TMailBodyMerge = TServiceInterface<IMailBodyMerge, TNoMailBodyMerge>;

// A merged body's image marker made an image: the first "Mark1" up to the end of
// the next "Mark2" becomes <img src="address">, the address being the text between
// them less the one character after "Mark1" and the one before "Mark2". A text
// without both markers comes back as it is.
QString ReplaceImageMarker(const QString& AHtml);

} // namespace vendrix
