#pragma once
// The tag templates of text messages: a template is plain text in which codes in
// square brackets stand for booking data ("Dear [GFN], your room [RN] is ready").
// The catalogue of the 44 tags, the parser that puts the values in and marks blank
// and broken tags, and the result list that carries one resolved message per
// receiver to the sending frame.
//
// A resolver answers the value of each tag (TagValue) for the receiver it has
// loaded; the parser is the same for every resolver.

#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "core/EnumSet.h"

#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

// One tag of the catalogue: Tag is the code between the brackets; UniqueID the
// resolver's key; Section a heading tag lists group the tags under.
struct TSMSTagItem {
    QString Description;
    QString Tag;
    int UniqueID = -1;
    QString Section;
};

// The tags a template may use, in catalogue order.
class TCustomSMSTags {
public:
    virtual ~TCustomSMSTags() = default;
    int Count() const { return int(FItems.size()); }
    const TSMSTagItem& Items(int AIndex) const { return FItems.at(AIndex); }
    void Add(const QString& ADescription, const QString& ATag, const QString& ASection, int AUniqueID);

protected:
    TCustomSMSTags() = default;

private:
    QVector<TSMSTagItem> FItems;
};

// The 44 tags of booking data, UniqueID the row of the catalogue (0 to 43); the
// descriptions are translated.
class TMultiPurposeSMSTags : public TCustomSMSTags {
public:
    TMultiPurposeSMSTags();
};

// The tags of the card-management form's messages: the same catalogue.
class TCardManageSMSTags : public TMultiPurposeSMSTags {};

enum TSMSTagResolverItemState {
    strisBlankTag,      // a tag gave an empty text
    strisParseError,    // an opening bracket without its closing one
    strisSendError,     // the provider failed to send the message
    strisOutcomeUnknown // the gateway did not answer: whether it sent the message is not known
};
using TSMSTagResolverItemStates = TEnumSet<TSMSTagResolverItemState>;

// One resolved message and its receiver (the phone number without blanks).
struct TCustomSMSTagResolverResultItem {
    QString CountryCode;
    QString PhoneNumber;
    QString Text;
    TSMSTagResolverItemStates States;
    // The reservation guest the message was made for (0 when none).
    int ReferenceNumber = 0;
    int GuestNumber = 0;
};

class TCustomSMSTagResolverResults {
public:
    // A new item; blanks are taken out of the phone number.
    TCustomSMSTagResolverResultItem& Add(const QString& ACountryCode, const QString& APhoneNumber, const QString& AText,
                                         TSMSTagResolverItemStates AStates);
    TCustomSMSTagResolverResultItem& Add(int AReferenceNumber, int AGuestNumber, const QString& ACountryCode,
                                         const QString& APhoneNumber, const QString& AText,
                                         TSMSTagResolverItemStates AStates);
    TCustomSMSTagResolverResultItem& Add() { return Add(QString(), QString(), QString(), {}); }
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    TCustomSMSTagResolverResultItem& Items(int AIndex) { return *FItems.at(AIndex); }
    const TCustomSMSTagResolverResultItem& Items(int AIndex) const { return *FItems.at(AIndex); }

    // No item carries a state.
    bool HasAllOK() const;
    // The items (not the tags) whose states hold the state.
    int CountState(TSMSTagResolverItemState AState) const;
    int CountBlankTag() const { return CountState(strisBlankTag); }
    int CountParseError() const { return CountState(strisParseError); }
    int CountSendError() const { return CountState(strisSendError); }
    int CountOutcomeUnknown() const { return CountState(strisOutcomeUnknown); }

private:
    std::vector<std::unique_ptr<TCustomSMSTagResolverResultItem>> FItems;
};

// A broken tag while RaiseError is set: "<Invalid tag>".
class ESMSTagResolverError : public EOrvantaException {
public:
    using EOrvantaException::EOrvantaException;
};

class TCustomSMSTagResolver {
public:
    // ATags: not owned; lives as long as the resolver.
    explicit TCustomSMSTagResolver(const TCustomSMSTags& ATags);
    virtual ~TCustomSMSTagResolver() = default;

    // A broken tag raises ESMSTagResolverError (else the item is marked and the
    // message still made).
    bool RaiseError = true;

    // The item of a tag code (without brackets, any letter case); null when none.
    const TSMSTagItem* FindTag(const QString& ATag) const;
    const TSMSTagItem* FindTag(int AUniqueID) const;
    // The value of a tag in its bracketed form ("[GFN]"); empty when no item matches.
    QString TagAsText(const QString& ATag);
    // The template with its tags' values; AItem (when given) gets the states and
    // the text.
    QString Parse(const QString& ATagedSMSText, TCustomSMSTagResolverResultItem* AItem);

protected:
    // The value of one tag for the receiver loaded.
    virtual QString TagValue(const TSMSTagItem& AItem) = 0;

private:
    const TCustomSMSTags& FTags;
};

// The card code of a reservation guest's guest card (card type VIA payment,
// adult), which the key-card area answers; empty until it does.
using TSMSCardCodeFunction = std::function<QString(int AReferenceNumber, int AGuestNumber)>;
TServicePoint<TSMSCardCodeFunction>& SMSCardCodePoint();

} // namespace vendrix
