/*
 * Turns template text with bracketed codes into finished message text and collects the messages
 * with their states. Parse walks the template once, hands each bracketed piece to TagAsText, which
 * finds the code in the tag list given to the constructor and asks the derived class's TagValue
 * for its text. The receiver therefore has to be loaded before Parse runs. What goes wrong on the
 * way is recorded as states on the result item, and HasAllOK and CountState read those states
 * afterwards.
 */
#include "messaging/SMSTags.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

struct TSMSTemplateTag {
    const char* Description;
    const char* Tag;
};

// The catalogue in its stored order: a tag's UniqueID is its row, which templates
// and resolvers rely on, so rows are only ever appended.
const TSMSTemplateTag kTags[] = {
    {QT_TRANSLATE_NOOP("TSMSTags", "Reference number"), "REF"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Alt. Res. No."), "ARN"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Guest First Name"), "GFN"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Guest Last Name"), "GLN"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Guest email"), "GE"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Is smoker"), "IS"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Hotel name"), "HN"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Room number"), "RN"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Arrival date"), "AD"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Arrival time"), "AT"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Departure date"), "DD"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Departure time"), "DT"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Company name"), "CN"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Agency name"), "AYN"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Agent name"), "ATN"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Login first name"), "LFN"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Login last name"), "LLN"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Card code"), "CC"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Adults"), "ADU"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Children1"), "CH1"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Children2"), "CH2"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Total price"), "TP"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Checkout link"), "COL"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Last 4 phone digits"), "L4PD"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Key pin code"), "KPC"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Checkin Not Paid link"), "CIL"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Checkout Not Paid link"), "CPL"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Room name"), "RNA"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Room description"), "RDE"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Reservation code"), "RCO"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Bill no."), "BNO"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Ledger Not Paid Link."), "LNP"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Hall arrival date"), "HAD"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Hall departure date"), "HDD"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Hall arrival time"), "HAT"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Hall departure time"), "HDT"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Company contact person"), "CCP"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Hall total pax"), "HTP"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Reg. Card Link"), "RCL"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Table arrival date"), "TAD"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Table departure date"), "TDD"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Table arrival time"), "TAT"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Table departure time"), "TDT"},
    {QT_TRANSLATE_NOOP("TSMSTags", "Product description"), "PRD"},
};

} // namespace

void TCustomSMSTags::Add(const QString& ADescription, const QString& ATag, const QString& ASection, int AUniqueID)
{
    // UniqueID and Section change places here because the struct declares them in the opposite
    // order to the parameters. Codes and ids are not checked for duplicates; FindTag then answers
    // the first match.
    FItems.push_back({ADescription, ATag, AUniqueID, ASection});
}

TMultiPurposeSMSTags::TMultiPurposeSMSTags()
{
    // The counter gives each row its position from zero, so REF gets 0 and GFN, the third row,
    // gets 2. The descriptions are translated at this moment, so a list already built keeps its
    // language when another translator is installed later.
    int id = 0;
    for (const TSMSTemplateTag& tag : kTags)
        Add(QCoreApplication::translate("TSMSTags", tag.Description), QString::fromLatin1(tag.Tag), QString(), id++);
}

TCustomSMSTagResolverResultItem& TCustomSMSTagResolverResults::Add(const QString& ACountryCode,
                                                                   const QString& APhoneNumber, const QString& AText,
                                                                   TSMSTagResolverItemStates AStates)
{
    return Add(0, 0, ACountryCode, APhoneNumber, AText, AStates);
}

TCustomSMSTagResolverResultItem& TCustomSMSTagResolverResults::Add(int AReferenceNumber, int AGuestNumber,
                                                                   const QString& ACountryCode,
                                                                   const QString& APhoneNumber, const QString& AText,
                                                                   TSMSTagResolverItemStates AStates)
{
    // Each item has its own heap allocation, so the reference returned below stays valid while
    // later calls make the vector grow. It ends with Clear or with the list itself.
    auto item = std::make_unique<TCustomSMSTagResolverResultItem>();
    item->CountryCode = ACountryCode;
    // Only the space character is taken out, so "69 12 34" becomes "691234" while a plus sign or a
    // hyphen stays in the number.
    item->PhoneNumber = QString(APhoneNumber).remove(QLatin1Char(' '));
    item->Text = AText;
    item->States = AStates;
    item->ReferenceNumber = AReferenceNumber;
    item->GuestNumber = AGuestNumber;
    FItems.push_back(std::move(item));
    return *FItems.back();
}

// The four states are tested by name, so a state added to the enum has to be added here as well.
// An empty list answers true.
bool TCustomSMSTagResolverResults::HasAllOK() const
{
    for (const auto& item : FItems)
        if (item->States.Contains(strisBlankTag) || item->States.Contains(strisParseError)
            || item->States.Contains(strisSendError) || item->States.Contains(strisOutcomeUnknown))
            return false;
    return true;
}

// An item with several states is counted once under each of them, so the counts of different
// states can add up to more than Count.
int TCustomSMSTagResolverResults::CountState(TSMSTagResolverItemState AState) const
{
    int count = 0;
    for (const auto& item : FItems)
        if (item->States.Contains(AState))
            ++count;
    return count;
}

TCustomSMSTagResolver::TCustomSMSTagResolver(const TCustomSMSTags& ATags) : FTags(ATags) {}

// A linear search that ignores letter case, so "gfn" finds GFN. The pointer leads into the tag
// list's own storage, so adding a tag to that list may leave it dangling.
const TSMSTagItem* TCustomSMSTagResolver::FindTag(const QString& ATag) const
{
    for (int i = 0; i < FTags.Count(); ++i)
        if (FTags.Items(i).Tag.compare(ATag, Qt::CaseInsensitive) == 0)
            return &FTags.Items(i);
    return nullptr;
}

// Compares the stored UniqueID instead of using it as an index, because Add accepts any number in
// any order.
const TSMSTagItem* TCustomSMSTagResolver::FindTag(int AUniqueID) const
{
    for (int i = 0; i < FTags.Count(); ++i)
        if (FTags.Items(i).UniqueID == AUniqueID)
            return &FTags.Items(i);
    return nullptr;
}

QString TCustomSMSTagResolver::TagAsText(const QString& ATag)
{
    // "[GFN]": the closing bracket dropped and every other bracket taken out.
    const QString code = ATag.left(ATag.size() - 1).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    // The last character is cut off whatever it is, so the argument must carry its closing
    // bracket: a bare "GFN" would be looked up as "GF". An unknown code and a known tag without a
    // value both end in an empty string.
    const TSMSTagItem* item = FindTag(code);
    return item ? TagValue(*item) : QString();
}

// Values are appended to the result and not scanned again, so a bracket inside a guest's name
// cannot start another tag. A closing bracket outside a tag is copied as plain text. The item's
// states are only added to, and its text is set at the very end, so after an exception it still
// holds its former text.
QString TCustomSMSTagResolver::Parse(const QString& ATagedSMSText, TCustomSMSTagResolverResultItem* AItem)
{
    QString result;
    qsizetype i = 0;
    const qsizetype length = ATagedSMSText.size();
    while (i < length) {
        const QChar c = ATagedSMSText.at(i);
        if (c != QLatin1Char('[')) {
            result += c;
            ++i;
            continue;
        }
        qsizetype close = i + 1;
        bool broken = false;
        // A line break or a second opening bracket marks the tag as broken but does not stop the
        // search, which runs on to the next closing bracket. That way the whole broken piece is
        // consumed at once.
        while (close < length && ATagedSMSText.at(close) != QLatin1Char(']')) {
            const QChar next = ATagedSMSText.at(close);
            if (next == QLatin1Char('\n') || next == QLatin1Char('\r') || next == QLatin1Char('['))
                broken = true;
            ++close;
        }
        if (close >= length)
            broken = true;
        if (broken) {
            // The mark is set before the exception is thrown, so a caller that catches it still
            // finds the state on the item.
            if (AItem)
                AItem->States.Include(strisParseError);
            if (RaiseError)
                throw ESMSTagResolverError(QString(), QString(),
                                           QCoreApplication::translate("TSMSTags", "<Invalid tag>"));
        }
        // Everything from the open bracket to the end of the template goes with it: "Hi [GFN
        // there" gives "Hi ". The text so far is still stored in the item below.
        if (close >= length)
            break; // the unfinished tag is dropped
        // Both brackets are passed on. In "Dear [GFN]," i is 5 and close is 9, so five characters
        // are taken and the scan goes on at 10, the comma. A broken piece that has a closing
        // bracket also comes here when RaiseError is off: "[[GFN]" still resolves as GFN, while
        // "[A[GFN]" is looked up as "AGFN".
        const QString value = TagAsText(ATagedSMSText.mid(i, close - i + 1));
        // A code missing from the catalogue also lands here, so a misspelt tag is reported as
        // blank and not as a parse error.
        if (value.isEmpty() && AItem)
            AItem->States.Include(strisBlankTag);
        result += value;
        i = close + 1;
    }
    if (AItem)
        AItem->Text = result;
    return result;
}

TServicePoint<TSMSCardCodeFunction>& SMSCardCodePoint()
{
    // Created on the first call and shared by all callers, so code that registers during start-up
    // does not depend on the order in which source files initialise their globals.
    static TServicePoint<TSMSCardCodeFunction> point("messaging: card code of a reservation guest", "devices");
    return point;
}

} // namespace vendrix
