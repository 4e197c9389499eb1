/*
 * Computes the number blocks of hotels, the bounds of a counter and the folding into one
 * chain-wide series. LowestCounter joins the highest used number with the block start, and
 * CheckCounter tests a typed value against that result and the block end. FoldToChainWide applies
 * the used numbers of all hotels to the stored rows.
 */
#include "numbers/SeriesLayout.h"

#include "data/DbState.h"
#include "core/OrvantaException.h"
#include "numbers/SeriesRowsFX.h"
#include "numbers/UsedNumbersFX.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

int TSeriesLayout::BlockStart(int AHotelNumber)
{
    // Hotel 3 gets 3,000,001 to 3,999,999. The multiple 3,000,000 belongs to no block, as its last
    // six digits are all zero. With a 32-bit int, hotel numbers up to 2146 fit.
    return AHotelNumber < 1 ? 1 : AHotelNumber * HotelBlockWidth + 1;
}

int TSeriesLayout::BlockEnd(int AHotelNumber)
{
    return (AHotelNumber < 1 ? 0 : AHotelNumber * HotelBlockWidth) + HotelBlockWidth - 1;
}

int TSeriesLayout::PaymentLineNumber(int ANumber)
{
    return ANumber % HotelBlockWidth;
}

bool TSeriesLayout::HasWidthRule(TIdentityType AIdentityType)
{
    return AIdentityType == idtBill || AIdentityType == idtInvoice;
}

int TSeriesLayout::GetLowestPossible(TIdentityType AIdentityType, int AKey, TDbState* AState)
{
    switch (AIdentityType) {
    case idtBill:
        return TUsedNumbersFX::HighestBillNumberUsed(QStringLiteral("BillNumber"), AKey, AState) + 1;
    case idtInvoice:
        return TUsedNumbersFX::HighestBillNumberUsed(QStringLiteral("InvoiceNumber"), AKey, AState) + 1;
    case idtReservation:
        return TUsedNumbersFX::ReservationRangeStartExt(AKey, AState) + 1;
    case idtCancellation:
        return TUsedNumbersFX::CancelationNumberUsed(AKey, AState) + 1;
    case idtGiftCertificate:
        return TUsedNumbersFX::GiftCertificateHighestUsed(AKey, AState) + 1;
    default:
        return -1;
    }
}

int TSeriesLayout::LowestCounter(TIdentityType AIdentityType, int AKey, int AHotelNumber, TDbState* AState)
{
    const int lowest = GetLowestPossible(AIdentityType, AKey, AState);
    // For hotel 3 a lowest possible value of 1 is raised to 3,000,001, while 3,000,121 stays as it
    // is.
    if (HasWidthRule(AIdentityType) && AKey != -1)
        return std::max(lowest, BlockStart(AHotelNumber));
    return lowest;
}

QString TSeriesLayout::CheckCounter(TIdentityType AIdentityType, int AHotelNumber, int ALowest, int AValue)
{
    if (AValue < ALowest)
        return QCoreApplication::translate("TIdentitySetupForm", "The value %1 is not valid. Lowest possible is %2.")
            .arg(AValue)
            .arg(ALowest);
    // The block end itself is accepted: hotel 3 may take 3,999,999 but not 4,000,000.
    if (HasWidthRule(AIdentityType) && AValue > BlockEnd(AHotelNumber))
        return QCoreApplication::translate("TIdentitySetupForm",
                                           "The value %1 is to long for PaymentIdentificationLine on Bills "
                                           "(is limited to 6 digits).")
            .arg(AValue);
    return QString();
}

void TSeriesLayout::FoldToChainWide(TDbState* AState, TIdentityType AIdentityType)
{
    const QString series = TIdentityTypes::SeriesName(AIdentityType);
    if (!AState || !AState->InTransaction())
        throw EOrvantaException(
            QStringLiteral("TSeriesLayout"), QStringLiteral("FoldToChainWide"),
            QStringLiteral("The series %1 can only be folded inside the save's transaction").arg(series));
    TSeriesRowsFX rows(*AState, series);
    rows.LockSeries();
    const std::optional<int> highestCounter = rows.LockAndReadHighestCounter();
    // Read after the rows are locked, so that no bill drawn meanwhile is missed.
    const int lowest = GetLowestPossible(AIdentityType, -1, AState);
    // Leaves before anything is written, so an unused series gets no chain row.
    if (!highestCounter && lowest <= 1)
        return;
    // The counters had to be read before this, since they go with the rows. Reservation counters
    // of 480 and 512 with 514 as the highest number used give a chain counter of 515. The final 1
    // keeps the counter from starting lower.
    rows.DeleteHotelRows();
    rows.SetChainCounter(std::max({highestCounter.value_or(1), lowest, 1}));
}

} // namespace vendrix
