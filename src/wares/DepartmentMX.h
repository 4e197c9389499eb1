#pragma once
// The manager of a department list, in two modes on one department query.
//
// Selection mode (SetupForHotel): the departments of chosen hotels with a Checked
// column; pickers mark the departments a stored list names (Prepare), let the user
// tick and read the ticked ones back. Marks and rows a Prepare drops stay in
// memory and are never written.
//
// Editing mode (RefreshData): the department set-up list with its rules: a new
// department gets the first free department character and the next sort number,
// sort numbers that ran past the row count are renumbered before an insert, a
// default payment of 0 or less is kept as NULL, and a row needs a character and a
// name. The rows are read without locks and no transaction stays open while a
// person edits; ApplyData writes every change in one short transaction.

#include "data/framework/BaseMX.h"
#include "wares/DepartmentFX.h"

#include <memory>

namespace vendrix {

class TClonedCursor;
class TWareFX;

class TDepartmentMX : public TBaseMX {
public:
    // Validation codes of a row.
    static constexpr int kNoDepartmentNumber = 9001;
    static constexpr int kNoName = 9002;

    // Selection mode reads on AState (the read-only state when none); the editing
    // mode needs a writable state.
    explicit TDepartmentMX(TDbState* AState = nullptr);
    ~TDepartmentMX() override;
    QString ClassName() const override { return QStringLiteral("TDepartmentMX"); }

    // Selection mode: the departments of the hotels of AHotelNumberStr (every hotel
    // when empty or "-1"). An ordinary or power user who is signed in sees only the
    // login hotel's, unless IgnoreLogin.
    bool SetupForHotel(const QString& AHotelNumberStr, bool AIgnoreLogin = false);
    // Marking: keeps the departments AHelper holds (by AHelperFieldName) and ticks
    // those the list names. The first takes a comma list of keys, the second a
    // string of department characters; AHotelCSV is accepted and not used.
    void Prepare(TDataSet& AHelper, const QString& APK_DepartmentCharList, const QString& AHelperFieldName,
                 const QString& AHotelCSV = QString());
    void Prepare(const QString& ADepartmentCharList, TDataSet& AHelper, const QString& AHelperFieldName,
                 const QString& AHotelCSV = QString());
    // Keeps the departments of the hotels of AHotelCSV (when given) that AHelper
    // holds, and ticks those AMain holds.
    void Prepare(TDataSet& AMain, TDataSet& AHelper, const QString& AMainFieldName, const QString& AHelperFieldName,
                 const QString& AHotelCSV = QString());
    // Drops every in-memory change: removed rows come back, marks are as loaded.
    void Unprepare();
    // The characters (no separators) and the keys (comma-separated) of the ticked
    // rows, in list order.
    QString SelectedDepartments() const;
    QString SelectedPK_DepartmentCSV() const;
    // One line per key ("<character>. <name> <hotel>", " Not active" for an
    // inactive department), joined by "\r"; keys without a department or hotel are
    // skipped.
    QString SelectedDepartmentsWithHotelInfo(const QString& APKDepartmentCSV) const;
    // Ticks the row of each character of the list (found without regard to case);
    // false when one has no row or two rows share it.
    bool Validate(TDataSet& ADataSet, const QString& AFieldName, const QString& ADepartmentCharList);
    // The length of the list less the rows whose Boolean field is set; the dataset
    // is left on its first row.
    static int CompareChecked(TDataSet& ADataSet, const QString& ABooleanFieldName, const QString& ADepartmentCharList);

    // The free department characters of the edited list, and the character to use:
    // true when ADepartmentChar is free, else it becomes the first free one (empty
    // when none is left).
    bool ValidateDepartmentNumber(QString& ADepartmentChar, QString& AValidDepartmentList);
    // Shows the payment wares of one department in the payment list.
    void ApplyFilter2PaymentListByDepartment(int APkDepartment);

    // The ware's auto-charge department: its one auto-charge link, else the first
    // active auto-charge department (of the hotel under cotMPMS); empty when none or
    // when the ware has several links.
    QString GetWareDefaultAutoChargeDepartment(int AWareNumber, int AHotelNumber);
    // The key of it as text: the first of several links, else the first auto-charge
    // department; "" when none.
    QString GetWareDefaultAutoChargeDepartmentPK(int AWareNumber, int AHotelNumber);
    // Deletes the department's auto-charge links on AState, inside its unit of work.
    static bool DeleteAutoChargeDepartments(TDbState* ASQLConnection, int ADepartmentNumber);
    // The key of a department character, remembered for the next call (whatever the
    // hotel).
    static bool GetPK_Department(const QString& ADepartmentNumber, int& APK_Department);
    static bool GetPK_Department(const QString& ADepartmentNumber, int AHotelNumber, int& APK_Department);
    // Every active department of a real hotel, read once.
    static TDepartmentFX& Shared();

    // The department list; reading it sets the manager up for every hotel when it
    // has no query yet.
    TBasicClient& Department();
    TDepartmentFX* DepartmentFX() const { return FDepartmentFX.get(); }
    const QString& HotelNumberStr() const { return FHotelNumberStr; }
    void SetHotelNumberStr(const QString& AValue);
    // The payment wares of the editing mode, once per department that offers them,
    // after an empty row for "no default payment".
    TWareFX* PaymentList() const { return FPaymentHotel.get(); }
    bool OnlyActive() const { return FOnlyActive; }
    void SetOnlyActive(bool AValue) { FOnlyActive = AValue; }

    // Manager protocol.
    void DiscardData() override;
    // Editing mode only: a picker's marks are never written.
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override { return nullptr; }
    TBasicClient* GetDetailDataset() override;
    // The editing mode.
    bool RefreshData() override;
    void ValidateRowData(TDataSet* ADataSet) override;
    bool ValidateData() override;
    std::vector<TBasicClient*> Clients() override;

private:
    void CreateDepartmentFX();
    void WireEditing();
    void OpenPaymentList();
    void OnRowEvent(int AEvent);
    void BeforeInsert();
    void NewRecord();
    void AfterInsert();
    void BeforePost();
    // Marks each row of the list: drops it unless AKeep, else sets Checked to AChecked.
    void MarkRows(const std::function<bool()>& AKeep, const std::function<bool()>& AChecked);

    std::unique_ptr<TDepartmentFX> FDepartmentFX;
    std::unique_ptr<TWareFX> FPaymentHotel;
    std::unique_ptr<TClonedCursor> FClone;
    std::unique_ptr<TqxObserver> FRowObserver;
    QString FHotelNumberStr;
    bool FOnlyActive = true;
    bool FEditing = false;
    QString DepartmentUsedCache;
};

} // namespace vendrix
