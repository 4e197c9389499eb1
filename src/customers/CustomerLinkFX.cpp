#include "customers/CustomerLinkFX.h"

namespace {
const QString kGetCustomerNumber = QStringLiteral(
    "/*TCustomerLinkFX.GetCustomerNumber*/SELECT CustomerNumber FROM CustomerLinks"
    " WHERE CustomerLinkNumber = :CustomerLinkNumber ORDER BY CustomerNumber");
} // namespace

TCustomerLinkFX::TCustomerLinkFX(TDbState* AState) : TBaseCustomerLinksFX(AState, QStringLiteral("TCustomerLinkFX")) {}

int TCustomerLinkFX::GetCustomerNumber(int aCustomerLinkNumber)
{
    TBaseQuery q;
    q.SetCommand(kGetCustomerNumber);
    q.CommandParams().Set(QStringLiteral("CustomerLinkNumber"), aCustomerLinkNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}
