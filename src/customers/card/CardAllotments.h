#pragma once
// The allotments a customer may use in a hotel, as the card's allotments dialog
// ticks them. The ticks wait in the card's change set, one entry per hotel; the
// card's save replaces the customer's rows of that hotel with them in its unit of
// work. A card closed without saving leaves the rows as they were.

#include "customers/card/CustomerCardXX.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace vendrix {

struct TCardAllotmentRow {
    int AllotmentNumber = 0;
    QString Name;
    QString Description;
    QVariant StartDate;
    QVariant EndDate;
    bool Chosen = false;
};

class TCardAllotments {
public:
    explicit TCardAllotments(TCustomerCardXX& ACard);

    // The hotel's allotments on offer (not deleted, not ended before the hotel's
    // system date), by name, ticked as the card will save them.
    QList<TCardAllotmentRow> Rows(int AHotelNumber) const;
    // The dialog's Save/Close with changes: the ticked allotments of the hotel.
    void SetTicks(int AHotelNumber, const QList<int>& AAllotments);
    // Whether ticks of the hotel wait for the save.
    bool Pending(int AHotelNumber) const;
    // The card's "Allotments" button: whether it may open the dialog (one at a time).
    bool Open();
    void Closed() { FOpen = false; }

private:
    static QString EntryName(int AHotelNumber);
    void Write(TCardSaveContext& AContext);

    TCustomerCardXX& FCard;
    bool FOpen = false;
};

} // namespace vendrix
