/*
 * Supplies the captions, the editing styles and the bit set by which rule kinds and periods are
 * handled. The captions sit in arrays read by position, so their order has to follow the enums in
 * the header; one helper does the bounds check and the translation for all of them. The rule set
 * keeps its kinds as bits of one 32-bit word and converts to comma-separated numbers and back, so
 * that it can travel as text.
 */
#include "conference/recurrence/RecurringPatternTL.h"

#include "core/OrvantaException.h"

#include <QCoreApplication>
#include <array>

namespace vendrix {

namespace {

// Has to equal the context written out in each QT_TRANSLATE_NOOP below: the macro only marks a
// text for the translation tools, and the lookup at run time goes by this context and the English
// text.
constexpr const char* kContext = "vendrix::TRecurringPatternFX";

// Index 0 is rpNone, with an empty caption. A new period needs its caption at the matching index;
// with too few entries the array is filled up with null pointers, which Caption would dereference.
const std::array<const char*, kRecurringPeriodCount> kPeriodCaptions{
    "",
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Daily"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Weekly"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Monthly"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Yearly"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Hourly"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Minute")};

const std::array<const char*, kRecurringRuleCount> kRuleCaptions{
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Unknown"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Ware price"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Required Orvanta"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Required Online"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Max number for sale"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Arrival"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Stay"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Departure"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Collect on arrival"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Collect on departure"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Adult"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Children1"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Children2"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Pax"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Addon per adult"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Addon per children1"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Addon per children2"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Optional"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Customer Sync. Schedule"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Currency Sync. Schedule"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Multiply with pax"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Owner Calculation"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Export Schedule 1"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Export Schedule 2"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Maintenance color todo"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Digital reports Schedule"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Owner payment"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Vesk Longstay"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Online ware orders"),
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Marvolt task")};

const std::array<const char*, 5> kOrdinals{QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "First"),
                                           QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Second"),
                                           QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Third"),
                                           QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Fourth"),
                                           QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Last")};

const std::array<const char*, 7> kWeekdays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};

const std::array<const char*, kCompareCount> kCompares{
    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "Unknown"), ">", ">=", "<", "<=", "=", "not ="};

template <std::size_t N>
QString Caption(const std::array<const char*, N>& AArray, int AIndex, bool ATranslate)
{
    // An index outside the array gives a null string rather than an error: rule 30 has no caption,
    // since the last of the 30 kinds is 29.
    if (AIndex < 0 || AIndex >= int(N))
        return QString();
    const char* text = AArray[std::size_t(AIndex)];
    if (!ATranslate || !*text)
        return QString::fromLatin1(text);
    return QCoreApplication::translate(kContext, text);
}

} // namespace

TRuleValueEditing RuleValueEditing(TRecurringRule ARule)
{
    switch (ARule) {
    case rtPricePerTime:
    case rtNumberForSale:
    case rtAddonPerAdult:
    case rtAddonPerChildren1:
    case rtAddonPerChildren2:
        return TRuleValueEditing::Value;
    case rtAdult:
    case rtChildren1:
    case rtChildren2:
    case rtPax:
        return TRuleValueEditing::ValueAndCompare;
    case rtUnknown:
    case rtOptional:
    case rtMultiplyPax:
    case rtOwnerCalculation:
    case rtMaintenanceColorTodo:
        return TRuleValueEditing::None;
    // Every kind not named above is a flag, among them rtArrival and the schedule kinds. A new
    // kind that needs a typed value has to be named above, or selecting it in the dialog stores
    // "1".
    default:
        return TRuleValueEditing::Flag;
    }
}

TRecurringRuleSet::TRecurringRuleSet(std::initializer_list<TRecurringRule> ARules)
{
    for (TRecurringRule rule : ARules)
        Include(rule);
}

void TRecurringRuleSet::Include(int ARule)
{
    // The range check comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. Kinds out of range are dropped silently.
    if (ARule >= 0 && ARule < 32)
        FBits |= 1U << ARule;
}

void TRecurringRuleSet::Exclude(int ARule)
{
    if (ARule >= 0 && ARule < 32)
        FBits &= ~(1U << ARule);
}

QList<int> TRecurringRuleSet::Members() const
{
    QList<int> members;
    for (int rule = 0; rule < 32; ++rule)
        if (Contains(rule))
            members << rule;
    return members;
}

// The kinds come out ascending whatever the order they were included in, so equal sets give equal
// texts.
QString TRecurringRuleSet::ToText() const
{
    QStringList items;
    for (int rule : Members())
        items << QString::number(rule);
    return items.join(QLatin1Char(','));
}

// Empty items are skipped and spaces trimmed: "10, 4,,1" sets bits 1, 4 and 10, that is 2 + 16 +
// 1024 = 1042, and ToText writes it as "1,4,10". An item made of spaces alone is not skipped and
// raises.
TRecurringRuleSet TRecurringRuleSet::FromText(const QString& AText)
{
    TRecurringRuleSet set;
    for (const QString& item : AText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int rule = item.trimmed().toInt(&ok);
        if (!ok)
            throw EOrvantaException(QStringLiteral("TRecurringRuleSet"), QStringLiteral("FromText"),
                                    QStringLiteral("\"%1\" is no rule number").arg(item.trimmed()));
        set.Include(rule);
    }
    return set;
}

QString RecurringPeriodCaption(TRecurringPeriod APeriod)
{
    return Caption(kPeriodCaptions, int(APeriod), true);
}

QString RecurringRuleCaption(int ARule)
{
    return Caption(kRuleCaptions, ARule, true);
}

QString OrdinalCaption(int AIndex)
{
    return Caption(kOrdinals, AIndex, true);
}

QString WeekdayName(int AIndex)
{
    return Caption(kWeekdays, AIndex, false);
}

QString CompareCaption(int AIndex)
{
    // Index 0 is the only entry marked for translation, so the others are returned as written.
    return Caption(kCompares, AIndex, AIndex == 0);
}

} // namespace vendrix
