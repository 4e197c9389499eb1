#pragma once
// The customer log: what happened to a customer (created, changed, deleted,
// restored, linked, unlinked, turnover moved, GDPR mails, links, consents and
// rejections), one or two rows of UniversalLog per event. Every row is written on
// the caller's state, so it is committed or rolled back with the change it
// records. Date and time are the business date with the server's time of day.

#include "customers/log/UniversalLogFX.h"

#include <QList>
#include <QString>

namespace vendrix {

class TDbState;

class TUniversalLogMX {
public:
    TUniversalLogMX() = delete;

    // While one lives, the rows written on its state wait in it and go to the
    // database together at Write, in the order written, in as few statements as
    // can be. For a unit that writes several rows; rows not written when it ends
    // are dropped (its unit is rolled back then).
    class TBatch {
    public:
        explicit TBatch(TDbState* AState);
        ~TBatch();
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;
        void Write();

    private:
        friend class TUniversalLogMX;
        TDbState* FState;
        TBatch* FOuter;
        QList<TUniversalLogRow> FRows;
    };

    static void Basics(TDbState* AState, const QString& AUser, const QString& AModule, int ACustomer, bool ANew);
    static void CustomerDeleted(TDbState* AState, const QString& AUser, int ACustomer);
    static void CustomerRestored(TDbState* AState, const QString& AUser, int ACustomer);
    static void ContactPersonLinked(TDbState* AState, const QString& AUser, int ABase, int ATarget,
                                    const QString& ABaseName, const QString& ATargetName);
    static void ContactPersonUnlinked(TDbState* AState, const QString& AUser, int ABase, int ATarget,
                                      const QString& ABaseName, const QString& ATargetName);
    static void CustomerLinked(TDbState* AState, const QString& AUser, int ABase, int ATarget, const QString& ABaseName,
                               const QString& ATargetName);
    static void CustomerUnlinked(TDbState* AState, const QString& AUser, int ABase, int ATarget,
                                 const QString& ABaseName, const QString& ATargetName);
    static void TurnoverTransferred(TDbState* AState, const QString& AUser, int ABase, int ATarget);
    static void GDPRMailSend(TDbState* AState, const QString& AUser, const QString& AMailAddress, int ACustomer);
    static void GDPRLinkActivated(TDbState* AState, const QString& AUser, int ACustomer, const QString& AText);
    static void GDPRConsent(TDbState* AState, const QString& AUser, int ACustomer, const QString& AText);
    static void GDPRRejection(TDbState* AState, const QString& AUser, int ACustomer, const QString& AText);

    // One row with these values; aDate "yyyymmdd", aTime "hh:mm".
    static void SaveLog(TDbState* AState, const QString& ADate, const QString& ATime, const QString& AUser,
                        const QString& ADescription, const QString& AText, int ASubType, int ALink);
};

} // namespace vendrix
