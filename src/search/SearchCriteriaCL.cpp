/*
 * Interprets the text and settings of a search window through functions that keep no state between
 * calls. SplitSearchName must be called once per name part, with matching flags, for the parts to
 * fit together. AutoSwitchedGroup builds on IsNumericSearchText, and the two slide group functions
 * are inverses of each other.
 */
#include "search/SearchCriteriaCL.h"

#include "customers/geography/CountryFX.h"

#include <QStringList>
#include <QUrl>

namespace vendrix {

QString TSearchCriteriaCL::SplitSearchName(const QString& AText, const QString& ASeparator, int APart, bool AGreedy)
{
    if (APart < 1 || APart > 3)
        return AText;
    // With "-" as the setting the text is cut at a blank instead, so "Smith-Jones Anna" keeps its
    // double name whole.
    const bool separates = !ASeparator.isEmpty() && ASeparator != QLatin1String("-");
    qsizetype at = separates ? AText.indexOf(ASeparator) : -1;
    qsizetype width = at >= 0 ? ASeparator.size() : 0;
    if (APart == 1)
        return at >= 0 && ASeparator != QLatin1String(",") ? AText.left(at) + QLatin1Char(' ') + AText.mid(at + width)
                                                           : AText;
    if (at < 0) {
        // AGreedy means that the asked part takes as much as it can, so its sense flips between
        // parts: part 2 grows up to the last blank, part 3 starts after the first. Passing
        // opposite flags for 2 and 3 cuts both at the same blank.
        const bool last = APart == 2 ? AGreedy : !AGreedy;
        at = last ? AText.lastIndexOf(QLatin1Char(' ')) : AText.indexOf(QLatin1Char(' '));
        width = 1;
    }
    if (at < 0)
        return AText;
    return APart == 2 ? AText.left(at).trimmed() : AText.mid(at + width).trimmed();
}

bool TSearchCriteriaCL::IsNumericSearchText(const QString& AText)
{
    const QString text = AText.trimmed();
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c != QLatin1Char('/') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    return true;
}

TSlideGroup TSearchCriteriaCL::AutoSwitchedGroup(TSlideGroup ASelected, const QString& AText, int AAutoGroupSelection)
{
    // An empty text is not numeric, so with 1 or 3 it moves sgNumeric to sgCharacter.
    const bool numeric = IsNumericSearchText(AText);
    if (ASelected == sgCharacter && numeric && (AAutoGroupSelection == 2 || AAutoGroupSelection == 3))
        return sgNumeric;
    if (ASelected == sgNumeric && !numeric && (AAutoGroupSelection == 1 || AAutoGroupSelection == 3))
        return sgCharacter;
    return ASelected;
}

QString TSearchCriteriaCL::SlideGroupsToText(TSlideGroups AGroups)
{
    QStringList members;
    for (int g = sgNone; g <= sgMySearch2; ++g)
        if (AGroups.Contains(static_cast<TSlideGroup>(g)))
            members << QString::number(g);
    return members.join(QLatin1Char(','));
}

TSlideGroups TSearchCriteriaCL::TextToSlideGroups(const QString& AText)
{
    TSlideGroups groups;
    // Looks for single digits, not numbers between commas: "1,3" and "13" both give groups 1 and
    // 3. This works only while the group numbers stay below 10.
    for (int g = sgNone; g <= sgMySearch2; ++g)
        if (AText.contains(QChar(u'0' + g)))
            groups.Include(static_cast<TSlideGroup>(g));
    return groups;
}

QStringList TSearchCriteriaCL::MySearchHelpFragments(bool AWhatItDoes, bool AFieldGrouping)
{
    QStringList names;
    if (AWhatItDoes) {
        names << QStringLiteral("HtPanel2");
        if (AFieldGrouping)
            names << QStringLiteral("HtPanel2x");
        names << QStringLiteral("HtPanel3");
    } else {
        names << QStringLiteral("HtPanel4")
              << (AFieldGrouping ? QStringLiteral("HtPanel5") : QStringLiteral("HtPanel6"));
    }
    return names;
}

TSetting TSearchCriteriaCL::MySearchVideoSetting(const QString& ACountryCode)
{
    const QString group = TCountryFX::PageCountryGroup(ACountryCode);
    if (group == QLatin1String("DK"))
        return hsMySearchVideoDanishURL;
    if (group == QLatin1String("SE"))
        return hsMySearchVideoSwedishURL;
    if (group == QLatin1String("NO"))
        return hsMySearchVideoNorwegianURL;
    return hsMySearchVideoURL;
}

QString TSearchCriteriaCL::WebAddress(const QString& ASettingValue)
{
    const QString address = ASettingValue.trimmed();
    const QUrl url(address, QUrl::StrictMode);
    // A name typed without a scheme parses as a path with no host and is refused here.
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return {};
    return address;
}

} // namespace vendrix
