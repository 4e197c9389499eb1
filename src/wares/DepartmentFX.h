#pragma once
// The till's departments (table Departments): the sales outlets of each hotel.
// The selects compose the statement and leave opening to the caller; readers work
// on the current row and give a default when the result lacks the column; key
// lookups of the login, receipts and main window are answered by the shared lists
// in memory.

#include "schema/fx/BaseDepartmentsFX.h"
#include "types/FolioType.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>

namespace vendrix {

class TDataSet;
class TSqlDialect;

class TDepartmentFX : public TBaseDepartmentsFX {
public:
    explicit TDepartmentFX(TDbState* AState = nullptr);

    // Selects.
    void SelectOnlyActive();
    void SelectForHotel(const QString& AHotelNumberCSV);
    void SelectLoginDepartments();
    void SelectUserRelated(int AUserNumber);
    void SelectWithHotels(const QString& AHotelNumberList, bool AOnlyActive);
    void Select4Selector(const QString& AHotelNumberList, bool AOnlyActive);
    void SelectEdit();
    void SelectWithChecked(const QString& AHotelCSV);
    void SelectLast();
    void SelectWithUserIdNumber(int APK_UserIdNumber);
    void SelectWithWareDepartments(int AWareNumber);
    void OrderByDepartmentNumber(bool AValue);
    void ClearWhereSQL();
    // Opening adds the condition of HotelNumbers when it is set.
    void SetActive(bool AValue) override;

    // Properties of the open result.
    QString All();
    int BarPaymentWidth() const;
    bool BarWareColorBg() const;
    int BarWareWidth() const;
    TFolioTypeSet BillPrintCorrOnlyTypeSet() const;
    QChar DepartmentNumber() const;
    void SetDepartmentNumber(QChar AValue);
    bool EnterGuestCountAtCheckin() const;
    bool ForceUponOperator() const;
    const QString& HotelNumbers() const { return FHotelNumbers; }
    void SetHotelNumbers(const QString& AValue) { FHotelNumbers = AValue; }
    bool LoginByPin() const;
    int TransferWareID() const;
    bool OneClickPosting() const;
    bool OneClickPayment() const;
    // False or NULL hides the note panel; a result without the column shows it.
    bool NoteOnFolioOpen() const;
    bool QuickLogin(bool AIsTablet) const;
    bool QuickUserChange(bool AIsTablet) const;
    bool QuickUserChangeSelector(bool AIsTablet) const;

    // Finders and readers.
    bool FindName(const QString& AValue);
    bool FindDepartmentNumber(QChar AValue);
    bool FindPKDepartmentNumber(int AValue);
    bool FindByHotel(int AHotelNumber, int APkDepartment);
    // The number of rows whose field has the value.
    int MatchCount(const QString& AFieldName, const QVariant& AKeyValue) const;
    // The column of the row with the key, the cursor unmoved; Null when closed or absent.
    QVariant GetFieldValue(int ADepartmentId, const QString& AFieldName) const;
    bool GetPK_Department(QChar ADepartmentNumber, int& APK_Department);
    bool GetDefaultPayment(int& ADefaultPayment) const;
    bool GetDefaultPaymentById(int ADepartmentId, int& ADefaultPayment) const;
    QString GetDepartmentList();
    // Renumbers SortNumber 1, 2, 3 … per hotel of the client dataset, for each hotel
    // of the dataset's HotelNumber column in its order.
    void RefreshOrder(TDataSet& ASharedHotelsDataset);
    // The character after the last department of the current row's hotel (ALastHotelNumber
    // for a new row without hotel); #0 after "Z" or when the hotel has none, "0" when
    // the last character is not in the alphabet.
    QChar GetNextValid(int ALastHotelNumber);

    // The shared lists: every active department, and every department.
    static TDepartmentFX& Shared();
    static TDepartmentFX& SharedInclDisabled();
    static QChar DepartmentNumberById(int ADepartmentId);
    static int DepartmentNumberToPK_Department(QChar ADepartmentNumber, int AHotelNumber);
    static QString PK_DepartmentToDepartmentNumber(int APK_Department, int AHotelNumber);
    static bool IsDepartmentInHotel(QChar ADepartmentNumber, int AHotelNumber);
    static QString PKDepartmentStrList(const QString& ADepartments);
    static QString PKDepartmentStrList(const QString& ADepartments, const QString& AHotelCSV);
    // The department alphabet: 1 to 9, then A to Z.
    static QString DepartmentStr();
    static QString DepartmentStrList(const QString& APK_Departments);
    static bool Validate(const QString& AValue, const QString& AValidDepartments);
    // Upper-cases and drops what is not valid; the status of the last character
    // (0 kept, 1 no department character, 2 not in the valid list; -1 for none).
    static int ValidateStr(QString& ADepartments, const QString& AValidDepartments);
    // The hotel's first active auto-charge department; with hotel -1 that of the
    // lowest hotel, whose number is written back. -1 when there is none.
    static int GetDefaultAutoChargeDepartment(int& AHotelNumber);
    // The same department's key (NULL when there is none) as a sub-select of one
    // column and row, for a statement that reads it on its way, with the values
    // it names: parameters named apart from any other statement's.
    struct TAutoChargeSelect {
        QString Sql;
        QList<std::pair<QString, QVariant>> Params;
    };
    static TAutoChargeSelect DefaultAutoChargeDepartmentSelect(int AHotelNumber, const TSqlDialect& ADialect);

    // A comma list of hotel numbers as SQL takes it: each piece a number, a piece
    // that is no number -1.
    static QString HotelListSQL(const QString& AHotelCSV);

private:
    TDataSet& Rows() const;
    bool Has(const QString& AFieldName) const;
    bool Flag(const QString& AFieldName) const;
    // Visits every row of the active dataset from the first; the cursor goes back.
    void ForEachRow(const std::function<void()>& AVisit);
    QString FAll;
    QString FHotelNumbers;
};

} // namespace vendrix
