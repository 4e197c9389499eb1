#pragma once
// The customer card's "&Journal" page: the customer's documents as the letters
// area lists them. The card asks the point for the list when the page is first
// shown; none (the stand-in) leaves the page empty.

#include "core/ServicePoint.h"

#include <functional>

class QWidget;

namespace vendrix {

// The list, its refresh, and what it keeps to be written back before the card
// closes (documents edited on the desk).
struct TCardJournal {
    QWidget* List = nullptr;
    std::function<void()> RefreshData;
    std::function<void()> SaveBeforeClose;
};
using TCardJournalMaker = std::function<TCardJournal(QWidget* AParent, int ACustomerNumber, bool AReadOnly)>;

TServicePoint<TCardJournalMaker>& CardJournalMaker();

} // namespace vendrix
