#pragma once
// The departments that deliver arrangement lines (table
// ArrangementLineDepartmentXTab; FK_DepartmentNumber is Departments.PK_Department).

#include "schema/fx/BaseArrangementLineDepartmentXTabFX.h"

namespace vendrix {

class TBasicClient;
class TDataSet;

class TArrangementLineDepartmentXtabFX : public TBaseArrangementLineDepartmentXTabFX {
public:
    explicit TArrangementLineDepartmentXtabFX(TDbState* AState = nullptr);

    // No check whether the link is there (callers use Exists first).
    static void Add(TDbState* AState, int AArrangementLineNumber, int APK_DepartmentNumber);
    static bool Exists(TDbState* AState, int AArrangementLineNumber, int APK_DepartmentNumber);
    // Deletes the link; nothing without a dataset.
    static void Remove(TDbState* AState, int AArrangementlineNumber, int APK_DepartmentNumber,
                       const TDataSet* ADataset);
    // Every link of arrangement line ALineNumber.
    static void DeleteRecords(TDbState* AXState, int ALineNumber);
    // By DepartmentNumber: the keys as a comma list, the department numbers run
    // together; both "" without links.
    static void GetDepartments(int AArrangementLineNumber, QString& ADepartmentString, QString& APKDepartmentString);
    // The line's links become the departments of the comma list of keys; a
    // piece that is no number, or below 1, is skipped, a key given twice linked once.
    static void SaveDepartments(TDbState* AXState, int AId, const QString& APKDepartmentString);
    // On this query's open client rows: a department row whose option is set gets
    // a link (AFKFieldValue) unless it has one, and its result text is appended;
    // one whose option is not set loses its link. The caller applies the rows.
    QString UpdateByDepartmentList(TDataSet& ADepartmentDS, const QString& ABoolOptionFieldName,
                                   const QString& APK_FieldName, const QString& AResultFieldName, int AFKFieldValue);
    void SelectArrangementLineDepartments(TDbState* AState, int AArrangementLineNumber);
    // The links of every packet line of the reservation with DepartmentNumber and
    // the line's columns, by line; all persons whatever AGuestNumber.
    void SelectForRecreateArrangement(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    void SelectForReservation(int AReferenceNumber);
    // The links the criteria choose, with DepartmentNumber, by DepartmentNumber.
    void SelectWithDepartmentSortNumber();
};

} // namespace vendrix
