#pragma once
// Rows in memory behind a cursor: the result of an opened query and the client
// dataset of a business object. TDataSet is the reading surface every dataset
// shares (fields, rows, navigation, locate); TRowSet keeps the rows and lets them
// be edited, keeping each row's original values and whether it was inserted,
// changed or deleted, so that the changes can be written back later.

#include "data/FieldTypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

namespace vendrix {

// A text field of field kind internal-calculated that may be edited (CanEdit).
namespace TEditStringField {
TFieldDef Create(const QString& AName, int ASize);
}

// dsBlockRead marks a record whose values are not valid yet (it reads as zeros).
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsBlockRead };

class TDataSet {
public:
    virtual ~TDataSet() = default;

    virtual bool Active() const = 0;
    virtual int FieldCount() const = 0;
    virtual const TFieldDef& FieldDefs(int AIndex) const = 0;
    // Position of a field by name (case-insensitive), -1 when absent.
    int FieldIndex(const QString& AName) const;
    // Changes whenever a field is added, replaced or handed out for change; 0 for
    // a set that does not follow it. FieldIndex keeps its answers while it stays.
    virtual quint64 FieldLayout() const { return 0; }
    bool FieldExists(const QString& AName) const { return FieldIndex(AName) >= 0; }
    QStringList FieldNames() const;

    virtual int RecordCount() const = 0;
    // The current row, from 0; -1 when there is none.
    virtual int RecNo() const = 0;
    virtual void SetRecNo(int AIndex) = 0;
    bool IsEmpty() const { return RecordCount() == 0; }

    // Navigation: Eof/Bof become true when a move would leave the rows.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return FEof || RecordCount() == 0; }
    bool Bof() const { return FBof || RecordCount() == 0; }

    // The current row's value; raises "<class>: Field '<name>' not found" for an
    // unknown field.
    virtual QVariant FieldValue(int AField) const = 0;
    QVariant FieldByName(const QString& AName) const;
    bool IsNull(const QString& AName) const;

    // Moves to the first row whose named fields (";"-separated) equal the values;
    // stays put and gives false when none does.
    bool Locate(const QString& AKeyFields, const QVariantList& AValues, bool ACaseInsensitive = false);

    // A field's value in another row: read in place where the set can, otherwise
    // the cursor moves there. A row being edited is posted first, as a move would.
    QVariant ValueInRow(int ARow, int AField) { return LocateValue(ARow, AField); }

    virtual QString DataSetClassName() const { return QStringLiteral("TDataSet"); }

protected:
    int RequireField(const QString& AName) const;
    void ResetCursorFlags(bool AEof, bool ABof)
    {
        FEof = AEof;
        FBof = ABof;
    }
    // A field's value in another row, for Locate: moves there unless the set can
    // read the row in place.
    virtual QVariant LocateValue(int ARow, int AField);
    // The value as the row holds it, for Locate to compare without a copy; null
    // where the set cannot read the row in place (LocateValue then answers). Called
    // after LocateValue answered for the first row, so no row is being edited.
    virtual const QVariant* LocateValueInPlace(int ARow, int AField) const;

private:
    int FindField(const QString& AName) const;

    bool FEof = false;
    bool FBof = false;
    // Names asked for, by their text: a field is nearly always asked for by the
    // same literal, so its slot answers without comparing names. A slot keeps its
    // text alive, so no other name can come to the same address while it holds it.
    struct TFieldLookup {
        QString Name;
        int Index = -1;
    };
    static constexpr size_t kLookupSlots = 64;
    static constexpr int kMaxLookups = 48; // then they start again
    mutable quint64 FLookupLayout = 0;
    mutable int FLookupsUsed = 0;
    mutable std::vector<TFieldLookup> FLookups; // made at the first lookup
};

// Whether two values count as equal for Locate and change detection.
bool SameValue(const QVariant& AA, const QVariant& AB, bool ACaseInsensitive = false);

enum class TRowStatus { Unchanged, Inserted, Modified };

// Dataset events a row set reports to its subclasses (numbered as the client
// dataset's event messages).
enum TRowSetEvent : int {
    reAfterCancel = 1,
    reAfterClose,
    reAfterDelete,
    reAfterEdit,
    reAfterInsert,
    reAfterOpen,
    reAfterPost,
    reAfterRefresh,
    reAfterScroll,
    reBeforeCancel,
    reBeforeClose,
    reBeforeDelete,
    reBeforeEdit,
    reBeforeInsert,
    reBeforeOpen,
    reBeforePost,
    reBeforeRefresh,
    reBeforeScroll,
    reCalcFields,
    reNewRecord,
    reFieldsCreated,
};

// One row of a row set: its current values, the values it was loaded with, and
// what happened to it since.
struct TRowSetRow {
    QVariantList Current;
    QVariantList Original;
    TRowStatus Status = TRowStatus::Unchanged;
};

// Which rows a filtered row set shows; the row's current values are given.
using TRowFilter = std::function<bool(const QVariantList& values)>;

// An ordered view of a row set: the rows sorted by several fields, each ascending
// or descending (NULL before any value when ascending). A unique index refuses two
// rows whose fields are all equal: when it is made or chosen over such rows, and
// at the post that would make them.
struct TRowSetIndex {
    QString Name;
    QStringList Fields;
    QStringList DescFields; // those of Fields sorted descending
    bool Unique = false;
    bool CaseInsensitive = false;
};

class TRowSet : public TDataSet {
public:
    TRowSet() = default;
    explicit TRowSet(const QList<TFieldDef>& AFields) { SetFields(AFields); }

    // Defines the fields and opens the row set empty.
    void SetFields(const QList<TFieldDef>& AFields);
    void Close();
    bool Active() const override { return FActive; }
    int FieldCount() const override { return static_cast<int>(FFields.size()); }
    const TFieldDef& FieldDefs(int AIndex) const override { return FFields.at(AIndex); }
    // A field handed out for change may be renamed: names are looked up again.
    TFieldDef& FieldDefs(int AIndex)
    {
        FFieldLayout = NextFieldLayout();
        return FFields[AIndex];
    }
    void AddField(const TFieldDef& AField);
    quint64 FieldLayout() const override { return FFieldLayout; }

    // Rows shown (all rows, or those the filter accepts).
    int RecordCount() const override { return static_cast<int>(FView.size()); }
    int RecNo() const override { return FView.empty() ? -1 : FRecNo; }
    void SetRecNo(int AIndex) override;
    QVariant FieldValue(int AField) const override;
    QVariant OriginalValue(int AField) const;

    // Loading: appends an unchanged row (values in field order).
    void LoadRow(const QVariantList& AValues);
    // Appends the current values of rows another row set gave up, as unchanged
    // rows, without copying them.
    void LoadRows(std::vector<TRowSetRow>&& ARows);
    // Gives up the shown rows, in their order (the row set stays open, empty).
    std::vector<TRowSetRow> TakeRows();
    // AColumns empty values for a row to load. A query run again on the same row
    // set fills the lists its last rows held (emptied when they were let go of),
    // instead of making and freeing one a row on every run.
    QVariantList FreshValues(int AColumns);
    // Empties the rows and forgets every change.
    void EmptyDataSet();

    // Filtering: with Filtered set, only rows the filter accepts are shown.
    void SetFilter(TRowFilter AFilter);
    const TRowFilter& Filter() const { return FFilter; }
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool AValue);
    // Shows the rows again as the filter decides now (after the filter's inputs changed).
    void Refilter();
    // Ordered views. AFields and ADescFields are ";"-lists of field names. A view
    // of the same name is replaced. The chosen view orders the shown rows (and
    // keeps ordering them as rows are loaded, posted and deleted); an empty name
    // is the order of loading. Views survive closing and opening. Raises
    // "Key violation." when a unique view meets equal rows (the view is then not
    // made, or not chosen), and for an unknown view or field.
    void AddIndex(const QString& AName, const QString& AFields, const QString& ADescFields = QString(),
                  bool AUnique = false, bool ACaseInsensitive = false);
    bool IndexExists(const QString& AName) const;
    void DeleteIndex(const QString& AName);
    const QString& IndexName() const { return FIndexName; }
    void SetIndexName(const QString& AName);

    // Counts every change of the rows (loaded, emptied, posted, deleted, restored,
    // values replaced): a reader that keeps something derived from them (a cloned
    // cursor, an index) knows when to build it again.
    quint64 Generation() const { return FGeneration; }

    TDataSetState State() const { return FState; }
    bool ReadOnly = false;
    // Editing: Append/Insert start a new row, Edit the current one; SetFieldValue
    // changes the edited row; Post keeps it, Cancel drops it.
    void Append();
    void Insert();
    void Edit();
    void SetFieldValue(int AField, const QVariant& AValue);
    void SetFieldByName(const QString& AName, const QVariant& AValue);
    virtual void Post();
    void Cancel();
    virtual void Delete();

    // Changes not yet written back.
    TRowStatus RowStatus() const;
    bool Modified() const;
    int ChangeCount() const;
    // All rows, shown or not, and the rows deleted since the last MergeChangeLog
    // (their original values): what a resolver writes back.
    const std::vector<TRowSetRow>& AllRows() const { return FRows; }
    const std::vector<QVariantList>& DeletedRows() const { return FDeleted; }
    // The indexes into AllRows of the rows inserted or changed since the last
    // MergeChangeLog, ascending: writing back and merging cost per changed row.
    const std::vector<int>& ChangedRows() const { return FChanged; }
    // Replaces a value in every row (current and original), e.g. a temporary key
    // by the identity the database gave the row.
    void ReplaceValue(int AField, const QVariant& AOldValue, const QVariant& ANewValue);
    // The changes have been written: every row becomes unchanged.
    void MergeChangeLog();
    // Drops every change: rows go back to their original values.
    void CancelUpdates();

    QString DataSetClassName() const override { return QStringLiteral("TRowSet"); }

protected:
    // Subclasses hear every event; before-events may raise to stop the action.
    virtual void DoEvent(TRowSetEvent AEvent) { Q_UNUSED(AEvent) }
    // Whether the row being inserted goes to the end (Append) or before the current row.
    bool InsertingAtEnd() const { return FEditRow >= static_cast<int>(FRows.size()); }
    // Read in place: a search over the rows scrolls (and tells its subclasses)
    // only to the row it finds.
    QVariant LocateValue(int ARow, int AField) override;
    const QVariant* LocateValueInPlace(int ARow, int AField) const override;

public:
    // A copy of the rows and their changes, to go back to when writing them failed.
    struct TSnapshot {
        std::vector<TRowSetRow> Rows;
        std::vector<QVariantList> Deleted;
        int RecNo = 0;
    };
    TSnapshot Snapshot() const;
    void Restore(const TSnapshot& ASnapshot);

private:
    void LoadRow(TRowSetRow&& ALoaded);
    // Lets go of the rows (closing, or opening again), keeping their emptied
    // lists for FreshValues.
    void ReleaseRows();
    void RequireActive(const char* AMethod) const;
    void RequireWritable(const char* AMethod) const;
    void StartNewRow(const char* AMethod, int APosition);
    void RebuildView(int AKeepRow);
    int CurrentRowIndex() const { return FView.empty() ? -1 : FView[static_cast<size_t>(FRecNo)]; }

    // Ordered views (RowSetIndex.cpp).
    const TRowSetIndex* FindIndex(const QString& AName) const;
    // The field positions of the index's fields, and whether each is descending;
    // false when a field is missing.
    bool IndexFields(const TRowSetIndex& AIndex, QList<int>& AFields, QList<bool>& ADescending) const;
    void SortView();
    // Moves the view's last row to its place in the chosen order (the rest is in order).
    void PlaceLastInView();
    bool InViewOrder(int ALeftRow, int ARightRow) const;
    // Raises when two rows (the edited buffer in place of FEditRow) share a unique key.
    void CheckUnique(const TRowSetIndex& AIndex, const TRowSetRow* AEdited) const;
    void CheckUniqueIndexes(const TRowSetRow* AEdited) const;

    std::vector<TRowSetIndex> FIndexes;
    QString FIndexName;

    QList<TFieldDef> FFields;
    std::vector<TRowSetRow> FRows;
    std::vector<int> FView; // shown rows, as indexes into FRows
    std::vector<QVariantList> FDeleted;
    std::vector<int> FChanged; // see ChangedRows
    TRowFilter FFilter;
    bool FFiltered = false;
    int FRecNo = 0;
    bool FActive = false;
    TDataSetState FState = dsInactive;
    TRowSetRow FBuffer; // the row being edited or inserted
    int FEditRow = -1;  // the edited row (index into FRows), or where the new row goes
    quint64 FGeneration = 0;
    // The lists FreshValues hands out; a copy of the row set starts without any.
    struct TSpareLists {
        std::vector<QVariantList> Lists;
        qsizetype Values = 0; // the room of the lists, in values
        TSpareLists() = default;
        TSpareLists(const TSpareLists&) {}
        TSpareLists(TSpareLists&&) {}
        TSpareLists& operator=(const TSpareLists&) { return *this; }
        TSpareLists& operator=(TSpareLists&&) { return *this; }
    } FSpare;
    // Numbered across the process, so that a number always stands for one list of
    // fields, also in a copy.
    static quint64 NextFieldLayout();
    quint64 FFieldLayout = NextFieldLayout();
};

// The dataset's field of that name (case-insensitive) or a new visible field of the
// type's kind: size 0 for the fixed-size types, an identity of 2 or 4 bytes as a
// small or plain integer. Raises for another identity size or an unknown type.
TFieldDef& CreateDataSetField(TRowSet& ADataSet, const QString& AFieldName, TFieldType ADataType, bool ARequired,
                              int ASize);

} // namespace vendrix
