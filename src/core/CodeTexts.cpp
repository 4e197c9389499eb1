/*
 * Converts enumeration members to and from their stored numbers or display texts, and takes
 * reservation numbers apart. Both CSV functions run through one template that walks the ordinals,
 * so their output depends on the member order. Unreadable input is answered with a fallback value
 * or an empty set, not with an error.
 */
#include "core/CodeTexts.h"

namespace vendrix {

namespace {

template <typename Enum>
QString OrdinalsToCSV(TEnumSet<Enum> ASet, int ACount)
{
    QString text;
    for (int i = 0; i < ACount; ++i) {
        if (!ASet.Contains(static_cast<Enum>(i)))
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(i);
    }
    return text;
}

} // namespace

TEfMappingRuleSet StrToEfMappingRuleSet(const QString& AText)
{
    TEfMappingRuleSet set;
    for (int i = efmrMappingBuyerIDFromAccountNotMail; i <= efmrTransportPapper; ++i)
        if (AText.contains(QChar(u'0' + i)))
            set.Include(static_cast<TEfMappingRule>(i));
    return set;
}

namespace TStringRes {

QString ReservationStatusToCSV(TReservationStatusSet AStatusSet)
{
    // rsNone is the last member, so rsNone + 1 is the member count; a member added behind it would
    // be missing from the list.
    return OrdinalsToCSV(AStatusSet, rsNone + 1);
}

QString ReservationTypeToCSV(TReservationTypeSet ATypeSet)
{
    return OrdinalsToCSV(ATypeSet, rtNone + 1);
}

QString SmokerToStr(TSmokerStatus ASmoker)
{
    switch (ASmoker) {
    case ssNotSmoker: return QStringLiteral("No");
    case ssSmoker: return QStringLiteral("Yes");
    default: return QStringLiteral("Unknown");
    }
}

TSmokerStatus StrToSmoker(const QString& AString)
{
    if (AString.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0)
        return ssNotSmoker;
    if (AString.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0)
        return ssSmoker;
    return ssUnknown;
}

bool SplitReservationNumber(const QString& AResNo, const QString& ADelimiter, int& AReferenceNumber,
                            int& AGuestNumber)
{
    AReferenceNumber = -999;
    AGuestNumber = -1;
    // An empty delimiter would match at position 0, so it is treated as not found and both
    // defaults stand.
    const qsizetype at = ADelimiter.isEmpty() ? -1 : AResNo.indexOf(ADelimiter);
    if (at >= 0) {
        bool ok = false;
        // toInt gives 0 on failure, which would pass as a valid number, so ok decides: "12/x"
        // split at "/" gives 12 and -1, hence false.
        const int reference = AResNo.left(at).toInt(&ok);
        AReferenceNumber = ok ? reference : -999;
        const int guest = AResNo.mid(at + 1).toInt(&ok);
        AGuestNumber = ok ? guest : -1;
    }
    return AReferenceNumber >= -998 && AGuestNumber >= 0;
}

} // namespace TStringRes

} // namespace vendrix
