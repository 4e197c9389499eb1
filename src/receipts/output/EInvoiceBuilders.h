#pragma once
// The e-invoice builders by country (setting hsEinvoiceCountry: 0 Denmark,
// 1 Norway, 2 Sweden). A builder writes the UBL file of a bill from the print
// datasets; the e-invoice area installs the country builders, and a country
// without one builds nothing.

#include "types/YesNo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vendrix {

class TDataSet;

class IEInvoiceBuilder {
public:
    virtual ~IEInvoiceBuilder() = default;
    // ynYes: the file is written; ynNo: its totals are not in balance;
    // ynUndefined: the payer's ledger data is missing.
    virtual TYesNo GenerateDoc(TDataSet& AAdsBill, TDataSet& AAdsWare, TDataSet& AAdsPayment,
                               const QStringList& AAttachments) = 0;
    // Why the last document failed, for the user.
    virtual QString ErrorMessage() const { return QString(); }
};

using TEInvoiceBuilderFactory = std::function<std::unique_ptr<IEInvoiceBuilder>()>;

namespace TEInvoiceBuilders {
// Installs the builder of a country ("receipts/output: e-invoice builders");
// an empty factory removes it.
void Install(int ACountry, TEInvoiceBuilderFactory AFactory);
// A new builder of the country; nullptr when none is installed.
std::unique_ptr<IEInvoiceBuilder> Create(int ACountry);
} // namespace TEInvoiceBuilders

} // namespace vendrix
