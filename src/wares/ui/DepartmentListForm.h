#pragma once
// " Department list": the departments a department manager has loaded, each with a
// tick box, to choose several. The caller sets the manager up (SetupForHotel,
// Prepare) before showing the dialog and reads the ticked departments after OK.
// The dialog grows with the list (up to 25 rows) and shows the hotel column when
// the chain has more than one hotel.

#include "forms/FormOrvanta.h"

#include <memory>

class QComboBox;
class QHeaderView;
class QPushButton;
class QTableView;

namespace vendrix {

class TDepartmentMX;
class TRowSetModel;
class TTitleLabel;

class TDepartmentListForm : public TFormOrvanta {
    Q_OBJECT
public:
    static constexpr int BaseWidth = 330;
    static constexpr int BaseHeight = 320;
    static constexpr int HotelColumnWidth = 100;

    explicit TDepartmentListForm(QWidget* AOwner = nullptr);
    ~TDepartmentListForm() override;

    TDepartmentMX* DepartmentMX() const { return FDepartmentMX.get(); }
    // 0 ticks every department ("Select All"), 1 unticks them ("Deselect All").
    void HeaderControl1SectionClick(int ASection);
    void FormShow();

    QTableView* cxGrid() const { return FGrid; }
    QHeaderView* HeaderControl1() const { return FHeader; }
    QPushButton* bbOK() const { return FOK; }
    QPushButton* bbCancel() const { return FCancel; }
    // The grid's columns: Checked, Number, Name, Hotel.
    int ColumnOfField(const QString& AFieldName) const;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    std::unique_ptr<TDepartmentMX> FDepartmentMX;
    std::unique_ptr<TRowSetModel> FModel;
    TTitleLabel* FTitle;
    QComboBox* FHotelBox;
    QHeaderView* FHeader;
    QTableView* FGrid;
    QPushButton* FOK;
    QPushButton* FCancel;
};

} // namespace vendrix
