#pragma once
// The quick buttons of a department (table TopWareList): which wares the till's
// top-ware list shows, in which order and colour. This system reads the lists; the
// set-up statements and look-ups serve the suite's set-up of them.

#include "schema/fx/BaseTopWareListFX.h"

namespace vendrix {

class TDataSet;

class TTopWareListFX : public TBaseTopWareListFX {
public:
    explicit TTopWareListFX(TDbState* AState = nullptr);

    // A department's buttons (parameter PK_Department) in their order: WareNumber,
    // WareName, Price, Color, SortNumber. A row whose ware is gone or marked
    // deleted comes back without a ware number: it keeps its place as a gap.
    void SelectTopListByDepartment();
    // Every ware with its group and each department linked to that group.
    void SelectWares();
    // The rows of the set-up with their ware, group and department; with a hotel
    // number of 0 or more only that hotel's departments.
    void SelectForSetup(int AHotelNumber);
    // The number of rows of a department (parameter FK_Department).
    void SelectCount();
    bool Exists(int ADepartmentId);
    // The highest sort number of the department + 1; 1 when it has no rows.
    int GetMaxSortNumber(int ADepartmentNumber);

    // Look-up fields of the client: DepartmentName, WareName and WareGroupText.
    void AddDepartmentLookupField(TDataSet* ALookupDataSet);
    void AddWareLookupField(TDataSet* ALookupDataSet);
    void AddWareGroupLookupField(TDataSet* ALookupDataSet);

    // Every row, opened on first call and kept until the end.
    static TTopWareListFX& Shared();

private:
    void AddLookup(const QString& AName, const QString& AKeyField, TDataSet* ALookupDataSet,
                   const QString& ALookupKey, const QString& AResult);
};

} // namespace vendrix
