#pragma once
// The program execution log viewer: the log rows of a period in a read-only grid,
// newest first, with the level by its name, and an export of the rows to a text
// file. The form binds the grid to its controller's rows and holds no rule.

#include "diagnostics/OrvantaExecuterLogXX.h"

#include <QDate>
#include <QWidget>
#include <memory>

class QPushButton;
class QTableView;

namespace vendrix {

class TCaptionModel;
class TRowSetModel;

class TOrvantaLog : public QWidget {
    Q_OBJECT
public:
    explicit TOrvantaLog(QWidget* AParent = nullptr);
    ~TOrvantaLog() override;

    // Takes the controller and shows its rows.
    void SetXX(std::unique_ptr<TOrvantaExecuterLogXX> AXX);
    TOrvantaExecuterLogXX* OrvantaExecuterLogXX() const { return FXX.get(); }
    QDate FromDate;
    QDate ToDate;
    // Loads the rows of FromDate to ToDate.
    void LoadData();

    // Answers the controller's validation: the data is accepted when there are no
    // validation errors.
    bool AcceptValidation(TValidateDataSet* AErrors) const;

    QTableView* cxGrid1() const { return FGrid; }
    QPushButton* btnExport() const { return FExport; }
    // Writes the rows to AFileName and opens it; false when it cannot be written.
    bool ExportTo(const QString& AFileName);

private:
    void ScreenBinder();
    void btnExportClick();

    std::unique_ptr<TOrvantaExecuterLogXX> FXX;
    std::unique_ptr<TRowSetModel> FModel;
    std::unique_ptr<TCaptionModel> FCaptions;
    QTableView* FGrid = nullptr;
    QPushButton* FExport = nullptr;
};

} // namespace vendrix
