#pragma once
// The requestors (OTARequestor): the channels and partner systems the hotel
// exchanges messages with, each by its code at the central channel service. The
// known requestors are a fixed table of 35 codes and company names, positions -1
// ("?", "<None>") to 33. A row made in the client of an instance takes its
// number from the series idtOTARequestor.

#include "schema/fx/BaseOTARequestorFX.h"

#include <QString>
#include <memory>

namespace vendrix {

class TDbState;
class TqxObserver;

struct TKnownRequestor {
    int Position;
    const char* Code;
    const char* CompanyName;
};

class TOTARequestorFX : public TBaseOTARequestorFX {
public:
    static constexpr int kKnownFirst = -1;
    static constexpr int kKnownLast = 33;
    // The position of the loyalty chain's reservation system.
    static constexpr int kLoyaltyChain = 1;

    explicit TOTARequestorFX(TDbState* AState = nullptr);
    ~TOTARequestorFX() override;

    // The number of a new requestor: the series' next one not in use by a row.
    static int NextRequestorID();
    // The known requestor at APosition (-1 to 33).
    static const TKnownRequestor& Known(int APosition);
    // RequestorID of the first row (by number) whose code is ARequestorCode; -1
    // when none.
    static int IDByCode(const QString& ARequestorCode);
    // The trimmed code of the requestor; empty when there is none.
    static QString CodeOf(int ARequestorID);
    // The position in the known table of the requestor's trimmed code; -1 when the
    // row does not exist or its code is not known ("?" too).
    static int GetOTARequestorName(int ARequestorID);
    // The hotel code of the hotel's account at the loyalty chain's requestor, and
    // that requestor (0 when no requestor has its company name).
    static QString GetPropertyId(int AHotelCustomerNumber, int& ARequestorId);

private:
    std::unique_ptr<TqxObserver> FClientObserver;
};

} // namespace vendrix
