#pragma once
// The two records the fiscal control unit library exchanges with the till: the
// receipt it registers (136 bytes) and its answer (840 bytes). The library reads
// and writes these bytes as they are, so both are packed, little-endian, with
// texts as short strings (a length byte, then the characters in Windows-1252),
// money as Currency (a 64-bit count of ten-thousandths) and the time stamp as days
// since 30 December 1899 in a 64-bit float.

#include "core/Currency.h"
#include "core/ShortString.h"

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace vendrix {

#pragma pack(push, 1)

// A text of at most N characters in N + 1 bytes.
template <int N>
using TFCUShortString = TShortString<N>;

enum TFCUBillType : std::uint8_t { NORMAL = 0, CARBONCOPY = 1, PRACTICE = 2, PROFORMA = 3 };

// What the unit asks of the till after a refusal.
enum TRetryOptions : std::uint8_t { NA = 0, RetryNow = 1, FixAndRetry = 2, CallSupport = 3 };

struct TFCUVat {
    std::int64_t Rate = 0;   // Currency units
    std::int64_t Amount = 0; // Currency units
};

struct TFCUBillData {
    double TimeStamp = 0;
    TFCUShortString<10> OrgNo;
    TFCUShortString<16> Till_ID;
    TFCUShortString<12> BillNo;
    TFCUBillType BillType = NORMAL;
    std::uint8_t Reserved[6] = {};
    std::int64_t SumValueOfCorrections = 0;
    std::int64_t TotalSalesAmount = 0;
    TFCUVat VAT1;
    TFCUVat VAT2;
    TFCUVat VAT3;
    TFCUVat VAT4;

    void SetTimeStamp(const QDateTime& AValue);
    QDateTime GetTimeStamp() const;
    static void SetMoney(std::int64_t& AField, TCurrency AValue) { AField = AValue.Units(); }
    static TCurrency Money(std::int64_t AField) { return TCurrency::FromUnits(AField); }
};

struct TFCUResponse {
    bool Success = false;
    TFCUShortString<255> ErrorText;
    TFCUShortString<32> ControlCode;
    TFCUShortString<17> DeviceManuFactureID;
    TRetryOptions RetryOption = NA;
    TFCUShortString<255> ReceivedErrorList;
    std::uint8_t Reserved[3] = {};
    // The library's own status block: copied with the record, never read.
    std::uint8_t Status[272] = {};
};

#pragma pack(pop)

static_assert(sizeof(TFCUBillData) == 136);
static_assert(offsetof(TFCUBillData, OrgNo) == 8 && offsetof(TFCUBillData, Till_ID) == 19
              && offsetof(TFCUBillData, BillNo) == 36 && offsetof(TFCUBillData, BillType) == 49
              && offsetof(TFCUBillData, SumValueOfCorrections) == 56 && offsetof(TFCUBillData, TotalSalesAmount) == 64
              && offsetof(TFCUBillData, VAT1) == 72 && offsetof(TFCUBillData, VAT4) == 120);
static_assert(sizeof(TFCUResponse) == 840);
static_assert(offsetof(TFCUResponse, ErrorText) == 1 && offsetof(TFCUResponse, ControlCode) == 257
              && offsetof(TFCUResponse, DeviceManuFactureID) == 290 && offsetof(TFCUResponse, RetryOption) == 308
              && offsetof(TFCUResponse, ReceivedErrorList) == 309 && offsetof(TFCUResponse, Status) == 568);

// The retry option's own name, as logs write it ("RetryNow").
QString RetryOptionName(TRetryOptions AValue);

} // namespace vendrix
