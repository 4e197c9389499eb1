#pragma once
// Which template a printer type uses in a hotel (table PrinterTypeTemplateXtab:
// printer-type key, hotel customer number, template number). The look-ups work on
// the rows the caller opened.

#include "schema/fx/BasePrinterTypeTemplateXtabFX.h"

namespace vendrix {

class TPrinterTypeTemplateXtabFX : public TBasePrinterTypeTemplateXtabFX {
public:
    explicit TPrinterTypeTemplateXtabFX(TDbState* AState = nullptr);

    // Every binding, ordered by printer type, hotel and template.
    void SelectSetup();
    // The template bound to the printer type (a PkPrinterType) for the hotel; 0 when
    // there is none. Another hotel's binding never counts.
    int GetTemplateBy(int AKindPk, int ACustomerHotelPk) const;
    // The printer type (a PkPrinterType) the template is bound to for the hotel; 0
    // when there is none.
    int GetKindById(int ATemplateId, int ACustomerHotelPk) const;

private:
    // AResultField of the hotel's first binding whose AKeyField is AKey; 0 when none.
    int ValueOfBinding(const QString& AKeyField, int AKey, int ACustomerHotelPk, const QString& AResultField) const;
};

} // namespace vendrix
