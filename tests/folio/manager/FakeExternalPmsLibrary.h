#pragma once
// An external PMS library for tests: answers as its fields say and keeps every
// call with the window and the record it was handed.

#include "folio/manager/ExternalPmsLibrary.h"

#include <QString>
#include <vector>

namespace vendrix {

class TFakeExternalPmsLibrary : public IExternalPmsLibrary {
public:
    enum TKind { kExists, kGetGuest, kPost };
    struct TCall {
        TKind Kind;
        TWindowToken Handle;
        int HotelNo;              // Exists
        TXpmsGuestInfo Record;    // GetGuest and Post: the record as handed in
    };

    // Exists: whether the hotels are served, and how.
    bool Serves = true;
    bool RefNoSupp = true;
    QString Name = QStringLiteral("Fjord PMS");
    // GetGuest: found (the guest's name and number go into the record), else the code.
    bool GuestFound = true;
    QString GuestName = QStringLiteral("Ada Berg");
    int GuestNumber = 4711;
    qint8 GuestErrorCode = 12;
    // Post: accepted, else refused with the code.
    bool PostAccepted = true;
    qint8 PostErrorCode = 0;

    std::vector<TCall> Calls;

    int Count(TKind AKind) const
    {
        int n = 0;
        for (const TCall& call : Calls)
            n += call.Kind == AKind ? 1 : 0;
        return n;
    }

    bool Exists(TWindowToken AHandle, int AHotelNo, bool& ARefNoSupp, QString& AName) override
    {
        Calls.push_back({kExists, AHandle, AHotelNo, {}});
        if (Serves) {
            ARefNoSupp = RefNoSupp;
            AName = Name;
        }
        return Serves;
    }
    bool GetGuest(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec) override
    {
        Calls.push_back({kGetGuest, AHandle, 0, AXpmsRec});
        if (!GuestFound) {
            AXpmsRec.ErrorCode = GuestErrorCode;
            return false;
        }
        AXpmsRec.GuestName = GuestName;
        AXpmsRec.GuestNumber = GuestNumber;
        return true;
    }
    bool Post(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec) override
    {
        Calls.push_back({kPost, AHandle, 0, AXpmsRec});
        AXpmsRec.ErrorCode = PostErrorCode;
        return PostAccepted;
    }
};

} // namespace vendrix
