/*
 * Installs one e-invoice builder per country for Denmark, Norway and Sweden; each entry is a
 * factory that returns a new builder object.
 */
#include "einvoice/RegisterEinvoice.h"

#include "einvoice/OioUbl.h"
#include "einvoice/PeppolNational.h"

namespace vendrix {

void RegisterEinvoice()
{
    TEInvoiceBuilders::Install(eicDenmark, [] { return std::make_unique<TEInvoice2DK>(); });
    TEInvoiceBuilders::Install(eicNorway, [] { return std::make_unique<TEInvoice3NO>(); });
    TEInvoiceBuilders::Install(eicSweden, [] { return std::make_unique<TEInvoice3SE>(); });
}

} // namespace vendrix
