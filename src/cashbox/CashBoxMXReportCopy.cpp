#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/AuditLogFX.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"

namespace vendrix {

int TCashBoxMX::LogZReportCopy(int AHotelCustomerNumber, int AZReportNumber)
{
    TXStateGuard work(QStringLiteral("TCashBoxMX.LogZReportCopy"));
    const int original = TAuditLogFX::SelectForCashBoxReportPrint(AZReportNumber, AHotelCustomerNumber, work.State());
    if (original == 0)
        return 0;
    // The database books the series step in the audit trail; the copy is found by
    // the number it drew, in this unit of work.
    const int copy = TIdentityFX::GetNextAutoCreate(idtCashBoxReportPrintCopy, AHotelCustomerNumber, work.State());
    const int copyKey = TAuditLogFX::SelectForCashBoxReportReprint(copy, AHotelCustomerNumber, work.State());
    if (copyKey == 0)
        throw Exception(
            QStringLiteral("TCashBoxMX.LogZReportCopy: the audit trail holds no step of copy %1").arg(copy));
    TAuditLogFX::LinkReportCopy(original, copyKey, work.State());
    work.Commit();
    return copy;
}

} // namespace vendrix
