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
                       const TDataSet* cdsDataset);
    // Every link of arrangement line aLineNumber.
    static void DeleteRecords(TDbState* aXState, int aLineNumber);
    // By DepartmentNumber: the keys as a comma list, the department numbers run
    // together; both "" without links.
    static void GetDepartments(int aArrangementLineNumber, QString& aDepartmentString, QString& aPKDepartmentString);
    // The line's links become the departments of the comma list of keys; a
    // piece that is no number, or below 1, is skipped, a key given twice linked once.
    static void SaveDepartments(TDbState* aXState, int aId, const QString& aPKDepartmentString);
    // On this query's open client rows: a department row whose option is set gets
    // a link (FKFieldValue) unless it has one, and its result text is appended;
    // one whose option is not set loses its link. The caller applies the rows.
    QString UpdateByDepartmentList(TDataSet& aDepartmentDS, const QString& BoolOptionFieldName,
                                   const QString& PK_FieldName, const QString& ResultFieldName, int FKFieldValue);
    void SelectArrangementLineDepartments(TDbState* aState, int aArrangementLineNumber);
    // The links of every packet line of the reservation with DepartmentNumber and
    // the line's columns, by line; all persons whatever AGuestNumber.
    void SelectForRecreateArrangement(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    void SelectForReservation(int aReferenceNumber);
    // The links the criteria choose, with DepartmentNumber, by DepartmentNumber.
    void SelectWithDepartmentSortNumber();
};

} // namespace vendrix
