#pragma once
// "Departments": the set-up of the sales outlets. New adds a department with the
// first free department character and the next sort number, its name open for
// typing; a name is changed in its cell; the save checks every department for its
// character and name and tells what is missing.

#include "forms/FormChild.h"

#include <memory>

class QTableView;

namespace vendrix {

class TDepartmentXX;
class TRowSetModel;

class TDepartmentSetupForm : public TFormChild {
    Q_OBJECT
public:
    explicit TDepartmentSetupForm(QWidget* AOwner = nullptr);
    ~TDepartmentSetupForm() override;

    TDepartmentXX* DepartmentXX() const;
    QTableView* Grid() const { return FGrid; }
    // New: a department after the others, its name's cell open for typing.
    void NewDepartment();

protected:
    void ScreenBinder() override;
    void DoAfterSave() override { SetupColumns(); }

private:
    // The shown columns; again after a save, which reads the departments anew.
    void SetupColumns();
    std::unique_ptr<TRowSetModel> FModel;
    QTableView* FGrid;
};

} // namespace vendrix
