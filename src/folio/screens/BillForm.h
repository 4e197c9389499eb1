#pragma once
// The bill editor ("Bills"): the receipt rows of one folio in a grid, over its
// controller TReceiptXX. The grid edits only while the controller may (it holds
// the lease of the folio's receipts); a save that a row refuses says which.

#include "forms/FormChildBase.h"

#include <memory>

class QTableView;

namespace vendrix {

class TReceiptXX;
class TRowSetModel;

class TformBill : public TFormChildBase {
    Q_OBJECT
public:
    explicit TformBill(QWidget* AOwner = nullptr);
    ~TformBill() override;

    TReceiptXX* ReceiptXX() const;
    void SetXX(TBaseXX* AValue) override;

    QTableView* cxBill;

protected:
    void ScreenBinder() override;

private:
    std::unique_ptr<TRowSetModel> dsMaster;
};

} // namespace vendrix
