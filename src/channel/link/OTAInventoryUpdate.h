#pragma once
// The producers of the inventory (OTA_HotelInvCountNotif) and availability status
// (OTA_HotelAvailNotif) messages: collect the changed days and products as delta
// records, then PostOTASchema writes one outbox posting per channel account that
// takes the update (one a day for an account with OutboundPerDay). The outbox
// sender delivers them after the commit.
//
// Into the caller's unit of work (PostOTASchema(AState)) nothing waits: after the
// caller's commit, WaitForDelivery answers whether this run's messages reached the
// channel. In a unit of its own (PostOTASchema()) the producer commits and, with
// hsDirectServiceAsynchronous off, waits for its messages up to the direct
// service's time-outs: True only when every one was sent. With the setting on it
// answers True at once.

#include "channel/link/OTATypes.h"

namespace vendrix {

class TBaseQuery;
class TDbState;

class TOTADeltaProducer {
public:
    virtual ~TOTADeltaProducer() = default;

    // Appends the record unless an equal one is in the list.
    void Add(const TOTADeltaRec& ADeltaRecord);
    void Clear() { FDeltaPeriodSpecified.clear(); }
    const TOTADeltaList& Deltas() const { return FDeltaPeriodSpecified; }

    // Writes the postings in a unit of work of its own and commits it; True when
    // nothing was to be sent, or (sending synchronously) every message was sent.
    bool PostOTASchema();
    // Writes the postings into the caller's unit of work.
    void PostOTASchema(TDbState* AState);
    // After the caller's commit: True when sending asynchronously, else whether
    // every message of the last run was sent within the time-out.
    bool WaitForDelivery() const;
    // The OTAPostMain ids of the last run's postings.
    const QList<int>& Postings() const { return FPostings; }

    // An account's action types of the producer's group and its number of rate
    // levels: one level needs "One rate level", two or more "Multiple rate levels".
    static bool AccountTakesUpdate(int ANumberOfLevels, const QList<int>& AActionTypes);
    // Whether the messages are sent asynchronously (hsDirectServiceAsynchronous).
    static bool GetSendAsynchronous();
    // After a commit: True when sending asynchronously, else whether every one of
    // the postings was sent within the direct service's time-outs.
    static bool WaitForPostings(const QList<int>& AMainIds);

    int SpecificRateLevelId = -1;
    int SyncRequestId = 0;
    // The hotel code of the last account handled; when set it narrows the next run.
    QString HotelCode;

protected:
    virtual QString StateName() const = 0;
    virtual int ActionGroup() const = 0;
    virtual void Select(TBaseQuery& AQuery) const = 0;
    // Writes one posting; returns its OTAPostMain id.
    virtual int Log(TDbState* AState, const TOTADeltaList& ADelta, const QString& AEchoToken) = 0;
    virtual QString Kind() const = 0;

private:
    TOTADeltaList FDeltaPeriodSpecified;
    QList<int> FPostings;
};

class TOTAInventoryUpdate : public TOTADeltaProducer {
public:
    bool OnlyCentralized = false;
    bool InvPerType = false;
    bool SendRoomTypeAvailability = false;

protected:
    QString StateName() const override { return QStringLiteral("TOTAInventoryUpdate.PostOTASchema"); }
    int ActionGroup() const override;
    void Select(TBaseQuery& AQuery) const override;
    int Log(TDbState* AState, const TOTADeltaList& ADelta, const QString& AEchoToken) override;
    QString Kind() const override { return QStringLiteral("Inventory"); }
};

class TOTAStatusUpdate : public TOTADeltaProducer {
protected:
    QString StateName() const override { return QStringLiteral("TOTAStatusUpdate.PostOTASchema"); }
    int ActionGroup() const override;
    void Select(TBaseQuery& AQuery) const override;
    int Log(TDbState* AState, const TOTADeltaList& ADelta, const QString& AEchoToken) override;
    QString Kind() const override { return QStringLiteral("Status"); }
};

} // namespace vendrix
