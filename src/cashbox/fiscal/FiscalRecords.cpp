#include "cashbox/fiscal/FiscalRecords.h"

#include "core/ModuleRecords.h"

#include <algorithm>
#include <cstring>

template <int N>
void TFCUShortString<N>::Assign(const QString& AText)
{
    const QByteArray bytes = ToShortString(AText.left(N));
    Length = static_cast<std::uint8_t>(bytes[0]);
    std::memcpy(Chars, bytes.constData() + 1, N);
}

template <int N>
QString TFCUShortString<N>::Text() const
{
    QByteArray bytes(1 + N, '\0');
    bytes[0] = static_cast<char>(std::min<int>(Length, N));
    std::memcpy(bytes.data() + 1, Chars, N);
    return FromShortString(bytes);
}

template struct TFCUShortString<10>;
template struct TFCUShortString<12>;
template struct TFCUShortString<16>;
template struct TFCUShortString<17>;
template struct TFCUShortString<32>;
template struct TFCUShortString<255>;

void TFCUBillData::SetTimeStamp(const QDateTime& AValue)
{
    TimeStamp = DateTimeToRecordDate(AValue);
}

QDateTime TFCUBillData::GetTimeStamp() const
{
    return RecordDateToDateTime(TimeStamp);
}

QString RetryOptionName(TRetryOptions AValue)
{
    switch (AValue) {
    case NA:
        return QStringLiteral("NA");
    case RetryNow:
        return QStringLiteral("RetryNow");
    case FixAndRetry:
        return QStringLiteral("FixAndRetry");
    case CallSupport:
        return QStringLiteral("CallSupport");
    }
    return QString::number(static_cast<int>(AValue));
}
