#pragma once
// The rules of a search criteria window that need no window: reading a name out
// of the typed search text, whether the text is a number, the automatic switch
// between the text and the number group of My Search, and a set of slide groups
// as the text the window's settings keep.

#include "search/framework/SearchTL.h"
#include "settings/SettingNames.h"

#include <QString>
#include <QStringList>

namespace vendrix {

namespace TSearchCriteriaCL {

// APart 1: with a separator other than "," the text before it, one blank and the
// text after it (else the text); 2 and 3: the trimmed text before and after the
// split point (else the text); any other part: the text. The split point is the
// first separator ("-" is never one), else for parts 2 and 3 a blank: part 2 the
// last blank when AGreedy, else the first; part 3 the first when AGreedy, else
// the last.
QString SplitSearchName(const QString& AText, const QString& ASeparator, int APart, bool AGreedy);

// Not empty after trimming and only digits and "/".
bool IsNumericSearchText(const QString& AText);

// The group a search runs with under hsMySearchAutoGroupSelection (0 none, 1
// "ABC <- 123", 2 "ABC -> 123", 3 "ABC <-> 123"): the text group goes to the
// number group for a numeric text with 2 or 3, the number group to the text
// group for another text with 1 or 3; otherwise ASelected.
TSlideGroup AutoSwitchedGroup(TSlideGroup ASelected, const QString& AText, int AAutoGroupSelection);

// The members' numbers ascending, joined by ","; every number 0 to 4 whose digit
// occurs in the text.
QString SlideGroupsToText(TSlideGroups AGroups);
TSlideGroups TextToSlideGroups(const QString& AText);

// The names of the help fragments shown, in order: "What does My Search do?"
// (AWhatItDoes) HtPanel2, HtPanel2x with field grouping, HtPanel3; "Get started
// with My Search" HtPanel4, then HtPanel5 with field grouping or HtPanel6.
QStringList MySearchHelpFragments(bool AWhatItDoes, bool AFieldGrouping);

// The setting holding the address of the My Search video for a country code:
// one for DK and GL, one for S and SE, one for NO and N, one for the others.
TSetting MySearchVideoSetting(const QString& ACountryCode);

// The value of a video address setting when it is a web address (http or https
// with a host), else empty: the address is offered to be opened in a browser.
QString WebAddress(const QString& ASettingValue);

} // namespace TSearchCriteriaCL

} // namespace vendrix
