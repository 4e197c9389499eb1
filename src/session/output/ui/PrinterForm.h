#pragma once
// The printer picker: the kitchen printers in a zoomable list; "OK" keeps the
// chosen ones, read with GetNumberList.

#include "forms/FormSearchBasic.h"

#include <QList>
#include <memory>

class QTableView;

namespace vendrix {

class TRowSetModel;

class TPrinterForm : public TFormSearchBasic {
    Q_OBJECT
public:
    explicit TPrinterForm(QWidget* AOwner = nullptr);
    ~TPrinterForm() override;

    // The PrinterNumber of every selected row.
    void GetNumberList(QList<int>& APrinterNumbers) const;
    QTableView* Grid() const { return FGrid; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    QTableView* FGrid;
    std::unique_ptr<TRowSetModel> FModel;
};

} // namespace vendrix
