/*
 * Numbers each reprint of a hotel's Z report and ties it to the audit entry of the report's print.
 * The short overload opens the unit of work and alone commits it; the other does the steps on the
 * state it is given, so number and link are stored together.
 */
#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/AuditLogFX.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"

namespace vendrix {

int TCashBoxMX::LogZReportCopy(int AHotelCustomerNumber, int AZReportNumber)
{
    TXStateGuard work(QStringLiteral("TCashBoxMX.LogZReportCopy"));
    // This overload takes no report day, so the copy's step is dated today.
    const TZReportCopy copy = LogZReportCopy(AHotelCustomerNumber, AZReportNumber, QDate::currentDate(), work.State());
    if (copy.Number == 0)
        return 0;
    work.Commit();
    return copy.Number;
}

TCashBoxMX::TZReportCopy TCashBoxMX::LogZReportCopy(int AHotelCustomerNumber, int AZReportNumber,
                                                    const QDate& AReportDay, TDbState* AState)
{
    TZReportCopy copy;
    copy.OriginalKey = TAuditLogFX::SelectForCashBoxReportPrint(AZReportNumber, AHotelCustomerNumber, AState);
    // Leaves before the series is touched; the zero Number tells the caller there is nothing to
    // commit.
    if (copy.OriginalKey == 0)
        return {};
    if (!TIdentityFX::IdentityExists(idtCashBoxReportPrintCopy, AHotelCustomerNumber))
        TIdentityFX::CreateIdentity(idtCashBoxReportPrintCopy, AHotelCustomerNumber, 1, AState);
    // The database books the series step in the audit trail; the copy is found by
    // the number it drew, in this unit of work.
    copy.Number = TIdentityFX::GetNext(idtCashBoxReportPrintCopy, 1, AHotelCustomerNumber, -1,
                                       QDateTime(AReportDay, QTime()), AState);
    copy.CopyKey = TAuditLogFX::SelectForCashBoxReportReprint(copy.Number, AHotelCustomerNumber, AState);
    // Throwing skips the caller's Commit, so no number is kept without its link.
    if (copy.CopyKey == 0)
        throw Exception(
            QStringLiteral("TCashBoxMX.LogZReportCopy: the audit trail holds no step of copy %1").arg(copy.Number));
    TAuditLogFX::LinkReportCopy(copy.OriginalKey, copy.CopyKey, AState);
    return copy;
}

} // namespace vendrix
