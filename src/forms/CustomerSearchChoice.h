#pragma once
// A customer chosen from the registered customer search, shown modally over a
// window: the button that closed the search and the customer it had chosen (0
// when none). The search belongs to a higher area; it is reached by its name.

class QWidget;

namespace vendrix {

struct TCustomerSearchChoice {
    int ModalResult = 0;
    int CustomerNumber = 0;
};

// ALiveOnly: without deactivated customers, the reservation status and "&New", for
// a caller that links an existing customer. Without a registered search nothing
// shows and the answer is empty.
TCustomerSearchChoice ChooseFromCustomerSearch(QWidget* AParent, bool ALiveOnly);

} // namespace vendrix
