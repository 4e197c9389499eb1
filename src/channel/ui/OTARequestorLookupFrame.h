#pragma once
// The requestor field of the channel account dialog: the requestors by their
// code, with the list dialog to add and change them. A requestor cannot be
// cleared, and whatever the list holds is accepted without a message.

#include "dialogs/LookupFrame.h"

namespace vendrix {

class TOTARequestorMX;
class TOTARequestorXX;

class TOTARequestorLookupFrame : public TLookupFrame {
    Q_OBJECT
public:
    explicit TOTARequestorLookupFrame(QWidget* AOwner = nullptr);
    TOTARequestorMX* MX() const;
    TOTARequestorXX* XX() const;

protected:
    TLookupListDialog* CreateListDialog() override;
    std::unique_ptr<TImplementedBaseMX> CreateMX(TDbState* AState) override;
    std::unique_ptr<TImplementedBaseXX> CreateXX() override;
    bool InvalidDataHandler(TDataSet* ADataSet, TValidateDataSet* AErrorDataSet) override;
};

} // namespace vendrix
