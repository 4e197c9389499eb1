/*
 * Fits the general lookup field to requestors by supplying the data objects and the list dialog it
 * works with, and by showing a requestor's ID while RequestorID is the key.
 */
#include "channel/ui/OTARequestorLookupFrame.h"

#include "channel/accounts/OTARequestorMX.h"
#include "channel/accounts/OTARequestorXX.h"
#include "channel/ui/OTARequestorLookupListDialog.h"

namespace vendrix {

TOTARequestorLookupFrame::TOTARequestorLookupFrame(QWidget* AOwner) : TLookupFrame(AOwner)
{
    setObjectName(QStringLiteral("OTARequestorLookupFrame"));
    CreateLookup();
    SetAllowClear(false);
    SetListField(QStringLiteral("RequestorID"), QStringLiteral("ID"));
}

TOTARequestorMX* TOTARequestorLookupFrame::MX() const
{
    // The plain cast holds because CreateMX makes no other type; a change there must be matched
    // here.
    return static_cast<TOTARequestorMX*>(TLookupFrame::MX());
}

TOTARequestorXX* TOTARequestorLookupFrame::XX() const
{
    return static_cast<TOTARequestorXX*>(TLookupFrame::XX());
}

TLookupListDialog* TOTARequestorLookupFrame::CreateListDialog()
{
    return new TOTARequestorLookupListDialog;
}

std::unique_ptr<TImplementedBaseMX> TOTARequestorLookupFrame::CreateMX(TDbState* AState)
{
    return std::make_unique<TOTARequestorMX>(AState);
}

std::unique_ptr<TImplementedBaseXX> TOTARequestorLookupFrame::CreateXX()
{
    return std::make_unique<TOTARequestorXX>();
}

bool TOTARequestorLookupFrame::InvalidDataHandler(TDataSet*, TValidateDataSet*)
{
    return true;
}

} // namespace vendrix
