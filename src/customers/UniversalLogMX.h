#pragma once
// The customer log: what happened to a customer (created, changed, deleted,
// restored, linked, unlinked, turnover moved, GDPR mails, links, consents and
// rejections), one or two rows of UniversalLog per event. Every row is written on
// the caller's state, so it is committed or rolled back with the change it
// records. Date and time are the business date with the server's time of day.

#include <QString>

namespace vendrix {

class TDbState;

class TUniversalLogMX {
public:
    TUniversalLogMX() = delete;

    static void Basics(TDbState* aState, const QString& aUser, const QString& aModule, int aCustomer, bool aNew);
    static void CustomerDeleted(TDbState* aState, const QString& aUser, int aCustomer);
    static void CustomerRestored(TDbState* aState, const QString& aUser, int aCustomer);
    static void ContactPersonLinked(TDbState* aState, const QString& aUser, int aBase, int aTarget,
                                    const QString& aBaseName, const QString& aTargetName);
    static void ContactPersonUnlinked(TDbState* aState, const QString& aUser, int aBase, int aTarget,
                                      const QString& aBaseName, const QString& aTargetName);
    static void CustomerLinked(TDbState* aState, const QString& aUser, int aBase, int aTarget,
                               const QString& aBaseName, const QString& aTargetName);
    static void CustomerUnlinked(TDbState* aState, const QString& aUser, int aBase, int aTarget,
                                 const QString& aBaseName, const QString& aTargetName);
    static void TurnoverTransferred(TDbState* aState, const QString& aUser, int aBase, int aTarget);
    static void GDPRMailSend(TDbState* aState, const QString& aUser, const QString& aMailAddress, int aCustomer);
    static void GDPRLinkActivated(TDbState* aState, const QString& aUser, int aCustomer, const QString& aText);
    static void GDPRConsent(TDbState* aState, const QString& aUser, int aCustomer, const QString& aText);
    static void GDPRRejection(TDbState* aState, const QString& aUser, int aCustomer, const QString& aText);

    // One row with these values; aDate "yyyymmdd", aTime "hh:mm".
    static void SaveLog(TDbState* aState, const QString& aDate, const QString& aTime, const QString& aUser,
                        const QString& aDescription, const QString& aText, int aSubType, int aLink);
};

} // namespace vendrix
