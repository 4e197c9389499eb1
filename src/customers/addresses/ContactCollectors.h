#pragma once
// What the windows that list reservation guests (the multi-purpose list, the
// to-do list) hand to the mail and text-message senders: the guests' mail
// addresses, the valid apart from the others, and the guests a message goes to.

#include <QList>
#include <QString>
#include <QStringList>

namespace vendrix {

// What an operation over selected rows hands to each row; its starter owns it.
class TTraverseObject {
public:
    virtual ~TTraverseObject() = default;
};

// The mail addresses of the rows (for one person only, when its numbers are set).
class TGetMailAddress : public TTraverseObject {
public:
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    // Trimmed and in lower case; an address that is no mail address is kept apart.
    void Add(const QString& AAddress);
    QStringList Addresses;
    QStringList Invalid;
};

struct TSMSResolverData {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    // The address kind (TAddressType) whose phone the message goes to; the guest's by default.
    int AddressType = 1;
    // The folio and the invoice of an unpaid-invoice message (0 when none).
    int FolioNumber = 0;
    int PkInvoice = 0;
    void Clear() { *this = TSMSResolverData{}; }
};

class TSMSResolverDataList : public TTraverseObject {
public:
    QList<TSMSResolverData> Items;
};

} // namespace vendrix
