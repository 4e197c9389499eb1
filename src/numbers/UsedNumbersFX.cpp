/*
 * Answers, for each kind of number, how high the numbering has already gone. Three of the
 * functions run one MAX query through the shared helper Max, which adds the hotel filter, and the
 * reservation one then raises the result to the floor of the hotel's own range. Gift certificates
 * take another path: the question goes to whatever function is installed at the service point.
 */
#include "numbers/UsedNumbersFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/XState.h"

#include <algorithm>

namespace vendrix {

namespace {

// ASql must end without a WHERE clause, since the hotel filter is appended to it. A negative
// AHotel leaves the filter out, so the maximum runs over all rows. MAX without GROUP BY gives one
// row even when nothing matches; its NULL becomes 0 through toInt.
int Max(TDbState* AState, const QString& ASql, const QString& AHotelColumn, int AHotel)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    QString text = ASql;
    if (AHotel >= 0) {
        text += QStringLiteral(" WHERE %1 = :pHotel").arg(AHotelColumn);
        q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    }
    q.SetCommand(text);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

} // namespace

int TUsedNumbersFX::HighestBillNumberUsed(const QString& AFieldName, int AHotelCustomerNumber, TDbState* AState)
{
    // A column name cannot be bound as a parameter and goes into the SQL text itself, so only
    // these two names, in any letter case, get through.
    if (AFieldName.compare(QLatin1String("BillNumber"), Qt::CaseInsensitive) != 0
        && AFieldName.compare(QLatin1String("InvoiceNumber"), Qt::CaseInsensitive) != 0)
        throw EOrvantaException(QStringLiteral("TReceiptFX"), QStringLiteral("GetHighestBillNumberUsed"),
                                QStringLiteral("%1 is not a number column of Invoice").arg(AFieldName));
    return Max(AState,
               QStringLiteral("/*TUsedNumbersFX.HighestBillNumberUsed*/SELECT MAX(%1) FROM Invoice").arg(AFieldName),
               QStringLiteral("FkCustomerHotel"), AHotelCustomerNumber);
}

int TUsedNumbersFX::ReservationRangeStartExt(int AHotelNumber, TDbState* AState)
{
    const int highest = Max(AState,
                            QStringLiteral("/*TUsedNumbersFX.ReservationRangeStartExt*/SELECT MAX(ReferenceNumber) "
                                           "FROM ReservationMain"),
                            QStringLiteral("HotelNumber"), AHotelNumber);
    // Hotel 12 has the range start 12,000,001. Without reservations the result is 12,000,000, and
    // with a highest number of 12,000,345 it is that number. For hotel -1 the start is negative,
    // so the highest number wins. The product is formed in 64 bits.
    const qint64 rangeStart = qint64(AHotelNumber) * 1'000'000 + 1;
    return static_cast<int>(std::max<qint64>(highest, rangeStart - 1));
}

int TUsedNumbersFX::CancelationNumberUsed(int AHotelNumber, TDbState* AState)
{
    return Max(AState,
               QStringLiteral("/*TUsedNumbersFX.CancelationNumberUsed*/SELECT MAX(CancellationNumber) "
                              "FROM ReservationMain"),
               QStringLiteral("HotelNumber"), AHotelNumber);
}

int TUsedNumbersFX::GiftCertificateHighestUsed(int AHotelCustomerNumber, TDbState* AState)
{
    // With no function installed the answer is 0, the same as for no certificate issued. AState is
    // handed on as it came, null included.
    const TGiftCertificateHighestUsedEvent highest = GiftCertificateHighestUsedPoint.Get();
    return highest ? highest(AHotelCustomerNumber, AState) : 0;
}

} // namespace vendrix
