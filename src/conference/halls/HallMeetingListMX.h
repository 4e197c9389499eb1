#pragma once
// The manager of hall name lists: the participants of a meeting or course booked
// in a hall (ReservationMeetingXTab). It loads the arrival list of a course and
// changes the state of participants; every write is immediate on the state the
// caller gives and joins its unit of work, so there is nothing to apply or
// discard.

#include "data/framework/BaseMX.h"
#include "types/ReservationStatus.h"

namespace vendrix {

class TDbState;

class THallMeetingListMX : public TBaseMX {
public:
    explicit THallMeetingListMX(TDbState* AState = nullptr);
    ~THallMeetingListMX() override;
    QString ClassName() const override { return QStringLiteral("THallMeetingListMX"); }

    int ReferenceNumber() const { return FReferenceNumber; }
    void SetReferenceNumber(int AValue) { FReferenceNumber = AValue; }
    bool IncludeFolioSaldo() const { return FIncludeFolioSaldo; }
    void SetIncludeFolioSaldo(bool AValue) { FIncludeFolioSaldo = AValue; }

    // --- Manager
    void DiscardData() override {}
    // Every write is immediate.
    bool ApplyData() override { return true; }
    TBasicClient* GetMasterDataset() override { return nullptr; }
    bool GetModified() override { return false; }

private:
    int FReferenceNumber = 0;
    bool FIncludeFolioSaldo = false;
};

} // namespace vendrix
