#pragma once
// The producers of a customer's profile at the channel (OTA_ProfileModify and
// OTA_ProfileCreate): one outbox posting per account that takes the kind, in the
// caller's unit of work, delivered by the outbox sender after its commit. Only
// what the customer's consents allow goes: the modify needs the newsletter or the
// hostel organisation's CRM consent, the create the CRM consent; without it the
// customer's data stays at home. The removal of an old mail address carries
// nothing but that address and goes regardless.

#include <QList>
#include <QString>

namespace vendrix {

class TDbState;

class TOTAProfileUpdate {
public:
    QString HotelCode;
    QString OldMailAddress;
    int CustomerNumber = 0;
    bool CardCreate = false;
    bool Synchronous = true;

    // True when a posting of the customer's profile was written for every account
    // (or there is no customer); False when the consents kept it at home.
    bool PostOTASchemaModify(TDbState* AState);
    bool PostOTASchemaCreate(TDbState* AState);
    const QList<int>& Postings() const { return FPostings; }

private:
    bool Allowed(TDbState* AState, bool ACreate) const;
    QList<int> FPostings;
};

} // namespace vendrix
