#include "einvoice/RegisterEinvoice.h"

#include "einvoice/PeppolNational.h"

namespace vendrix {

void RegisterEinvoice()
{
    TEInvoiceBuilders::Install(eicNorway, [] { return std::make_unique<TEInvoice3NO>(); });
    TEInvoiceBuilders::Install(eicSweden, [] { return std::make_unique<TEInvoice3SE>(); });
}

} // namespace vendrix
