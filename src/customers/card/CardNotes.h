#pragma once
// The card's three note pages: their headlines (a page without one stays shut),
// the customer's texts, read once on the first showing of the page, and the
// texts the user typed, written by the card's save for the saved customer
// exactly as typed but for the blanks and line breaks at either end.

#include "customers/card/CustomerCardXX.h"

#include <QString>
#include <array>

namespace vendrix {

class TCardNotes {
public:
    static constexpr int PageCount = 3;
    struct TNotePage {
        QString Label;
        bool Enabled = false;
        QString Text;
    };

    explicit TCardNotes(TCustomerCardXX& ACard);

    // Reads the headlines and (but for a new customer) the texts, once per card;
    // true when it ran.
    bool DisplayNotes();
    bool Loaded() const { return FLoaded; }
    // APage 1..3.
    const TNotePage& Page(int APage) const { return FPages.at(APage - 1); }
    // The user changed a page: it waits for the save.
    void SetText(int APage, const QString& AText);
    // A page's text as stored: without blanks and line breaks at its ends.
    static QString StoredText(const QString& AText);
    // "No Headline number %d" (exposed for the translation check).
    static QString NoHeadlineText();

private:
    void Write(TCardSaveContext& AContext);
    TCustomerCardXX& FCard;
    std::array<TNotePage, PageCount> FPages;
    bool FLoaded = false;
};

} // namespace vendrix
