/*
 * Fits the general lookup field to project codes by supplying their data classes, list dialog, and
 * key and name fields.
 */
#include "wares/ui/ProjectCodeLookupFrame.h"

#include "wares/ProjectCodesMX.h"
#include "wares/ProjectCodesXX.h"
#include "wares/ui/ProjectCodeLookupListDialog.h"

namespace vendrix {

TProjectCodeLookupFrame::TProjectCodeLookupFrame(QWidget* AOwner) : TLookupFrame(AOwner)
{
    setObjectName(QStringLiteral("ProjectCodeLookupFrame"));
    // Virtual calls made from this constructor reach the overrides below; from the base
    // constructor they would not.
    CreateLookup();
    SetListField(QStringLiteral("PK_ProjectCode"), QStringLiteral("Name"));
}

TProjectCodesMX* TProjectCodeLookupFrame::MX() const
{
    // The cast is unchecked and relies on CreateMX making exactly this type, as XX relies on
    // CreateXX.
    return static_cast<TProjectCodesMX*>(TLookupFrame::MX());
}

TProjectCodesXX* TProjectCodeLookupFrame::XX() const
{
    return static_cast<TProjectCodesXX*>(TLookupFrame::XX());
}

TLookupListDialog* TProjectCodeLookupFrame::CreateListDialog()
{
    return new TProjectCodeLookupListDialog;
}

std::unique_ptr<TImplementedBaseMX> TProjectCodeLookupFrame::CreateMX(TDbState* AState)
{
    return std::make_unique<TProjectCodesMX>(AState);
}

std::unique_ptr<TImplementedBaseXX> TProjectCodeLookupFrame::CreateXX()
{
    return std::make_unique<TProjectCodesXX>();
}

} // namespace vendrix
