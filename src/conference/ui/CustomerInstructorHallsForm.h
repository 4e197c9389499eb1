#pragma once
// "Customer - Hall relation": the choice of the customer's instructor hall, opened
// modally by the customer card by its registered name with the property
// CustomerNumber set. It lists the instructor halls with their instructors and
// opens on the customer's hall; Save/Close (or a double click) links the row the
// user picked, and without a pick it asks to choose a hall and stays open.

#include "forms/FormChildBase.h"

class QLabel;
class QTableWidget;

namespace vendrix {

class TCustomerInstructorHallsXX;

class TCustomerInstructorHallsForm : public TFormChildBase {
    Q_OBJECT
    Q_PROPERTY(int CustomerNumber READ CustomerNumber WRITE SetCustomerNumber)
public:
    enum TColumn { colNumber, colName, colCount };

    explicit TCustomerInstructorHallsForm(QWidget* AOwner = nullptr);
    ~TCustomerInstructorHallsForm() override;

    int CustomerNumber() const;
    // Makes the controller for the customer on first use and lists the halls.
    void SetCustomerNumber(int AValue);
    TCustomerInstructorHallsXX* CustomerInstructorHallsXX() const { return FController; }
    // The user's pick of a listed row (as a click does).
    void PickRow(int ARow);

    QLabel* lblTitle;
    QTableWidget* grdInstructorHall;

protected:
    void ScreenBinder() override;

private:
    void SaveClose();
    TCustomerInstructorHallsXX* FController = nullptr;
};

} // namespace vendrix
