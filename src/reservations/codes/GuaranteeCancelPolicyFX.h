#pragma once
// The guarantee and cancellation policies of the rate products (table
// GuaranteeCancelPolicy): per product and validity period, how a booking is
// guaranteed (TGuaranteeCode) and until when it can be cancelled (CancelByDate).
// A selection spreads the policies over the single dates they cover in the
// statement itself, as the rows GuaranteeCancelPolicyView (View_Id,
// View_FK_ProductNumber, View_DateStamp) of a common table expression.

#include "schema/fx/BaseGuaranteeCancelPolicyFX.h"

#include <QDate>

namespace vendrix {

class TGuaranteeCancelPolicyFX : public TBaseGuaranteeCancelPolicyFX {
public:
    explicit TGuaranteeCancelPolicyFX(TDbState* AState = nullptr);

    // One row per policy of the products (comma list) and date of the range it
    // covers: the view's columns and the policy's.
    void SelectForSetup(const QString& AProductNumberCSV, const QDate& AFromDate, const QDate& AToDate);
    void SelectForSetup(int AProductNumber, const QDate& AFromDate, const QDate& AToDate);
    // The policies to send to the channel link, per product and date: the hotel's
    // products (all of them for AProductNumber 0) whose guarantees go to the
    // channel, without the group rate codes unless AGroup.
    void SelectForOTAUpdate(int AHotelNumber, const QDate& AFromDate, const QDate& AToDate, int AProductNumber,
                            bool AGroup);
    // Per product whose guarantees go to the channel: the last date its policies
    // cover up to ADate (EndDate) and its newest policy begun by then (Id).
    void SelectForNightAuditExtend(const QDate& ADate);
};

} // namespace vendrix
