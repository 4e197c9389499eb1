/*
 * Holds the service point through which the early-departure lead is written; its default does
 * nothing, so a pay-out can call it unconditionally.
 */
#include "folio/manager/EarlyPayoutLead.h"

namespace vendrix {

namespace {

TServicePoint<TEarlyPayoutLead::TWrite> write("folio manager: early pay-out statistic lead", "reports",
                                              [](TDbState*, int, int, int, const QDate&) {});

} // namespace

TServicePoint<TEarlyPayoutLead::TWrite>& TEarlyPayoutLead::Write()
{
    return write;
}

} // namespace vendrix
