#pragma once
// The public telephone directories of Denmark, Sweden and Norway, reached through
// one outside provider ("Link Mobility") at a single search address that answers
// in XML: the search words of a directory search, the query texts per country,
// the request and the reading of its hits.
//
// The provider takes its credentials in the URL, so that URL is never written to
// the log or shown; a failure names the host and what failed. Only https is used
// (plain http only to a server on this machine's loopback address, as tests run
// one); an answer is size-capped, must not declare a document type and is read as
// a stream of bounded depth, never as a document tree of whatever it nests.

#include "customers/kinds/CustomerKinds.h"
#include "types/ChosenType.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace vendrix {

// An element of a directory answer as the hit reader takes it: its name, its own
// text and its child elements in order.
struct TDirectoryElement {
    QString Name;
    QString Text;
    std::vector<TDirectoryElement> Children;

    // The first child of that name; null when there is none.
    const TDirectoryElement* Child(const char* AName) const;
    // The text of that child and of everything in it; "" when there is none.
    QString ChildText(const char* AName) const;
    // Its own text and that of everything in it, in order.
    QString AllText() const;
};

enum TEniroSearchParamType {
    espPinCode,
    espIndType,
    espFirstName,
    espLastName,
    espAddress,
    espZipCode,
    espCity,
    espPhone,
    espMobilePhone,
    espEmail,
    espWeb
};

// The search words of a directory search and the customer made from its result.
class TEniroSearch {
public:
    TEniroSearch() = default;
    TEniroSearch(TChosenType ASearchType, const QString& AFirstName, const QString& ALastName, const QString& APhoneNo,
                 const QString& AMobilePhoneNo);

    // Whether any of the three directories is licensed.
    static bool IsEnabled();

    QString Value(TEniroSearchParamType AParam) const { return fSearchValues[AParam]; }
    void SetValue(TEniroSearchParamType AParam, const QString& AValue) { fSearchValues[AParam] = AValue; }
    QString SearchFirstName() const { return Value(espFirstName); }
    QString SearchLastName() const { return Value(espLastName); }
    QString SearchAddress() const { return Value(espAddress); }
    QString SearchZipCode() const { return Value(espZipCode); }
    QString SearchCity() const { return Value(espCity); }
    QString SearchPhone() const { return Value(espPhone); }
    QString SearchMobilePhone() const { return Value(espMobilePhone); }
    TChosenType SearchType() const { return fSearchType; }
    void SetSearchType(TChosenType AType) { fSearchType = AType; }
    int CustomerNumber() const { return fCustomerNumber; }
    void SetCustomerNumber(int ANumber) { fCustomerNumber = ANumber; }

private:
    QString fSearchValues[espWeb + 1];
    TChosenType fSearchType = ctGuest;
    int fCustomerNumber = 0;
};

class TDirectoryQuery {
public:
    static constexpr long TimeoutMs = 15000;
    static constexpr qsizetype MaxReplyBytes = 4 * 1024 * 1024;
    static constexpr const char* kSearchPath = "/tk/search.php";

    // The phone's digits (the mobile's when the phone is empty), the last 8 of a
    // longer number.
    static QString SearchNumber(const TEniroSearch& ASearch);
    // Denmark ("dk") and Sweden ("se"): a number search, or a name search of the
    // private (APrivate 1) or other (0) listings; empty without search words.
    static QString IntouchQuery(const TEniroSearch& ASearch, const QString& ACountryCode, int APrivate);
    static bool IsNumberSearch(const TEniroSearch& ASearch);
    static QString NorwayQuery(const TEniroSearch& ASearch);

    // One request: fetched from hsEniroSearch_BaseURL with the credentials; true
    // when an answer arrived, was no HTML page and read as XML (it may hold no
    // hits). A failure's text is shown in an error box and left in AError.
    static bool DirectoryQuery(const QString& AQuery, const QString& AUserName, const QString& APassword,
                               QList<TNorwegian>& AHits, QString& AError);
    // The same against a given base address (the setting's value).
    static bool DirectoryQuery(const QString& ABaseUrl, const QString& AQuery, const QString& AUserName,
                               const QString& APassword, QList<TNorwegian>& AHits, QString& AError);
    // The deepest an answer may nest, its document element counting as 1: the hit's
    // fields lie at 8 (search/result/hit/listing/duplicates/duplicate/listing/field).
    static constexpr int MaxDepth = 16;
    // Reads an answer's hits; false when it is no XML, declares a document type (in
    // whatever encoding) or nests deeper than MaxDepth.
    static bool ReadReply(const QByteArray& AReply, QList<TNorwegian>& AHits, QString& AError);
    // One hit element; false when it has not the listing's structure.
    static bool ReadDirectoryHit(const TDirectoryElement& AHit, QList<TNorwegian>& AHits);

    // The error box's text.
    static QString FailureText();
};

} // namespace vendrix
