#pragma once
// The PLU number picker without its widgets: the arrangement wares whose PLU
// number (or name) begins with the search text, narrowed to a hotel, a table
// department and the signed-in user's departments, the grid's column set-up, and
// the values of the chosen row. The search text only ever reaches the statement
// as a bound value.

#include "types/WareFunctionMode.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vendrix {

class TPluSearchXX {
public:
    // Set before Open.
    QString SearchStr;
    TWareFunctionMode FunctionMode = wfmPlu;
    // -1: every hotel.
    int HotelNumber = -1;
    // -1: no table department; else only the wares it books at tables.
    int DepartmentNumber = -1;
    bool SelectWithUserDepartments = false;

    // A grid column of the list: its field, caption (empty: the field's name),
    // width in pixels (-1: as it comes) and whether it shows.
    struct TColumn {
        QString Field;
        QString Caption;
        int Width = -1;
        bool Visible = true;
    };

    // Reads the list of the mode; the first row is current.
    void Open();
    // Every field of the list, in its order, set up for the grid.
    const QList<TColumn>& Columns() const { return FColumns; }
    int RowCount() const { return static_cast<int>(FRows.size()); }
    QVariant Value(int ARow, const QString& AField) const;
    int CurrentRow() const { return FCurrent; }
    void SetCurrentRow(int ARow);

    // The current row's values (empty or 0 without one).
    QString SelectedPluNumber() const;
    int SelectedWareNumber() const;
    int SelectedWareSortNumber() const;
    int SelectedGroupSortNumber() const;
    int SelectedWareGroupNumber() const;
    QString SelectedGroupName() const;
    QVariant SelectedPrice() const;
    QString SelectedWareName() const;
    QString SelectedNote() const;
    // The ware's booking time; the name list only.
    QString SelectedNumberOfMinutes() const;
    // The ware's default time of an arrangement, in the short time format.
    QString SelectedArrangementTime() const;
    // The ware's service departments in the hotel (every hotel below 0): their
    // string, and their keys joined by commas.
    QString SelectedDeps() const;
    QString SelectedPKDeps() const;

private:
    QVariant Current(const char* AField) const;
    void Departments(QString& ADepartments, QString& AKeys) const;
    QStringList FFields;
    QList<QVariantList> FRows;
    QList<TColumn> FColumns;
    int FCurrent = -1;
};

} // namespace vendrix
