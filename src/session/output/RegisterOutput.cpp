#include "session/output/RegisterOutput.h"

#include "session/TerminalFX.h"
#include "session/output/PrinterSetupFX.h"

namespace vendrix {

void RegisterOutput()
{
    TTerminalFX::InstallOutputRuleMerge(&TPrinterSetupFX::MoveToTerminal);
}

} // namespace vendrix
