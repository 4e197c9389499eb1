#pragma once
// The paper trays (table PaperTraySetup): which bin of a printer a document kind
// (DocTypeNumber, a printer-type key) and part of the document (DocumentPart,
// 1 to 6) is printed from. The report engine reads the shared selections to choose
// a bin.

#include "schema/fx/BasePaperTraySetupFX.h"

namespace vendrix {

class TPaperTraySetupFX : public TBasePaperTraySetupFX {
public:
    explicit TPaperTraySetupFX(TDbState* AState = nullptr);

    // The trays of every printer that a rule of the terminal uses (of any terminal
    // when the name is empty).
    void SelectSetup(const QString& ATerminalName);
    // The trays that a rule uses as they are: same printer and printer type; of the
    // terminal's rules when a name is given.
    void SelectSetup2(const QString& ATerminalName);

    // Process-wide opened instances of the two selections, one each, read on the
    // first call (later terminal names are not looked at) and freed at the end.
    static TPaperTraySetupFX& SharedSetup(const QString& ATerminalName);
    static TPaperTraySetupFX& SharedSetup2(const QString& ATerminalName);
};

} // namespace vendrix
