#pragma once
// The customer register's cached translated captions: reloaded from the
// translations when the user changes language. RegisterCustomers() adds one to
// the process-wide handler list.

#include "core/Translation.h"

namespace vendrix {

class TCustomerRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override;
};

} // namespace vendrix
