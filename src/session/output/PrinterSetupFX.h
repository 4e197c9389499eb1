#pragma once
// The output rules (table PrinterSetupXTab): per terminal and printer type, the
// device, printer, template, invoice layout, country and payment ware a document
// goes out with. The editing operations work on the rows open in the client
// dataset; the caller writes the changes back.

#include "schema/fx/BasePrinterSetupXTabFX.h"

#include <QList>

namespace vendrix {

class TPrinterSetupFX : public TBasePrinterSetupXTabFX {
public:
    explicit TPrinterSetupFX(TDbState* AState = nullptr);

    // Whether the shown rows hold more than one text in the field; false for an
    // unknown field. Leaves the rows on the first one.
    bool DiffNameInList(const QString& AFieldName);
    // Copies the rules keyed ARuleList to the terminal ATerminalId with sort number
    // 0, skipping a rule the terminal already has: one that agrees in every value
    // the source rule sets (the sort number aside). New rows get temporary keys.
    void Copy2Terminal(int ATerminalId, const QList<int>& ARuleList);
    // Orders the rules by terminal, their sort number, key and output kind.
    void OrderByTerminalAndSort();
    // Gives the rules of terminal AGone to terminal AKept, which it is merged into.
    static void MoveToTerminal(TDbState& AState, int AGone, int AKept);
};

} // namespace vendrix
