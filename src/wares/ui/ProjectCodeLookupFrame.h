#pragma once
// The project-code drop-down of the forms that set a project: the codes by name,
// with the list dialog to manage them.

#include "dialogs/LookupFrame.h"

namespace vendrix {

class TProjectCodesMX;
class TProjectCodesXX;

class TProjectCodeLookupFrame : public TLookupFrame {
    Q_OBJECT
public:
    explicit TProjectCodeLookupFrame(QWidget* AOwner = nullptr);
    TProjectCodesMX* MX() const;
    TProjectCodesXX* XX() const;

protected:
    TLookupListDialog* CreateListDialog() override;
    std::unique_ptr<TImplementedBaseMX> CreateMX(TDbState* AState) override;
    std::unique_ptr<TImplementedBaseXX> CreateXX() override;
};

} // namespace vendrix
