#pragma once
// The search framework's texts: the captions of the purposes a reservation search
// is opened for (translated, read again by TSearchRAH on a change of language),
// the choices of the My Search settings, and the texts a customer search result
// shows of its criteria.

#include "core/Translation.h"
#include "folio/client/TableRoomSearch.h"
#include "search/framework/SearchTL.h"

#include <QString>

namespace vendrix {

struct TCustomerSearchCriteria;

namespace TSearchKL {

// "Change" … "Group", in the language in use.
QString FindFunctionCaption(TFindFunction AFunction);
constexpr int kFindFunctionCount = ffGroup + 1;
// Reads the captions again.
void ReloadTexts();

// The choices of hsMySearchDefaultGroup: "[None]", "ABC", "123", "M1", "M2".
QString SlideGroupCaption(TSlideGroup AGroup);
// The choices 0 to 3 of hsMySearchAutoGroupSelection: "[None]", "ABC <- 123",
// "ABC -> 123", "ABC <-> 123"; empty for another value.
QString AutoGroupSelectionCaption(int AChoice);

// What the customer search result shows of its criteria. The first name is
// empty when it equals the last name.
QString CustomerFirstName(const TCustomerSearchCriteria& ACriteria);
QString CustomerLastName(const TCustomerSearchCriteria& ACriteria);
QString CustomerPhone(const TCustomerSearchCriteria& ACriteria);
QString CustomerCellPhone(const TCustomerSearchCriteria& ACriteria);

} // namespace TSearchKL

class TSearchRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { TSearchKL::ReloadTexts(); }
};

} // namespace vendrix
