/*
 * Converts the bill record's time stamp to and from its stored day count, and puts a retry option
 * into words.
 */
#include "cashbox/fiscal/FiscalRecords.h"

#include "core/ModuleRecords.h"

namespace vendrix {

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
    // The answer's bytes come from outside, so a value beyond the enum can arrive; 7 shows as "7".
    return QString::number(static_cast<int>(AValue));
}

} // namespace vendrix
