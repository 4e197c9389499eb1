#pragma once
// "Please select a hall": the small modal picker of one hall, one restaurant table
// of a day or one staff member. The caller sets what to list (properties below,
// also reachable by name through QObject properties), shows it modally and reads
// the chosen hall's screen number, id, type code, type number and charge
// department afterwards. Each showing lists anew and clears the choice to -1 and
// "-1"; Cancel leaves it so. With hsPersonnelSchedulingEnabled only the halls a
// staff member is linked to that are open in the span are listed.

#include "forms/FormOrvanta.h"

#include <QDate>
#include <QDateTime>
#include <QList>

class QLabel;
class QPushButton;

namespace vendrix {

class TExtendedStringGrid;

class TformSelectConfRoom : public TFormOrvanta {
    Q_OBJECT
    Q_PROPERTY(bool ShowTables MEMBER ShowTables)
    Q_PROPERTY(QDate TableDate MEMBER TableDate)
    Q_PROPERTY(int HotelNumber MEMBER HotelNumber)
    Q_PROPERTY(bool SetupForVendrix MEMBER SetupForVendrix)
    Q_PROPERTY(int LinkedStaffWareNumber MEMBER LinkedStaffWareNumber)
    Q_PROPERTY(QDateTime StartDateTime MEMBER StartDateTime)
    Q_PROPERTY(QDateTime EndDateTime MEMBER EndDateTime)
    Q_PROPERTY(QString Message READ Message WRITE SetMessage)
    Q_PROPERTY(QString SelectedConfRoom READ SelectedConfRoom WRITE SetSelectedConfRoom)
    Q_PROPERTY(int SelectedConfRoomNumber READ SelectedConfRoomNumber WRITE SetSelectedConfRoomNumber)
    Q_PROPERTY(QString SelectedConfRoomType READ SelectedConfRoomType)
    Q_PROPERTY(int SelectedConfRoomTypeNumber READ SelectedConfRoomTypeNumber)
    Q_PROPERTY(int SelectedChargeDepartmentFK READ SelectedChargeDepartmentFK)
public:
    enum TColumn { colType, colNumber, colName, colTypeNumber, colChargeDepartment, colCount };

    explicit TformSelectConfRoom(QWidget* AOwner = nullptr);
    ~TformSelectConfRoom() override;

    bool ShowTables = false;
    QDate TableDate;
    // -1: every hotel.
    int HotelNumber = -1;
    bool SetupForVendrix = false;
    // Above 0: only the staff members linked to this ware.
    int LinkedStaffWareNumber = 0;
    QDateTime StartDateTime;
    QDateTime EndDateTime;

    // Taken and not shown.
    QString Message() const { return FMessage; }
    Q_INVOKABLE void SetMessage(const QString& AValue) { FMessage = AValue; }

    // The screen number as text; setting it also sets the id of the first listed
    // hall with that number (an empty text: -1).
    QString SelectedConfRoom() const { return FSelectedConfRoom; }
    void SetSelectedConfRoom(const QString& AValue);
    // The hall id; setting it also sets that listed hall's screen number.
    int SelectedConfRoomNumber() const { return FSelectedConfRoomNumber; }
    void SetSelectedConfRoomNumber(int AValue);
    QString SelectedConfRoomType() const { return FSelectedConfRoomType; }
    int SelectedConfRoomTypeNumber() const { return FSelectedConfRoomTypeNumber; }
    int SelectedChargeDepartmentFK() const { return FSelectedChargeDepartmentFK; }

    // Lists anew (as each showing does).
    void FormShow();
    // Takes the current row and closes with OK.
    void bbOKClick();

    TExtendedStringGrid* Ext1() const { return FGrid; }
    QLabel* pnlUpper() const { return FUpper; }
    QPushButton* bbOK() const { return FOK; }
    QPushButton* bbCancel() const { return FCancel; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    struct TListedHall {
        int Id = -1;
        QString Number;
    };
    void SetTexts();
    void StyleTitles();
    void SizeColumns();

    TExtendedStringGrid* FGrid;
    QLabel* FUpper;
    QPushButton* FOK;
    QPushButton* FCancel;
    QList<TListedHall> FHalls;
    QString FMessage;
    QString FSelectedConfRoom = QStringLiteral("-1");
    int FSelectedConfRoomNumber = -1;
    QString FSelectedConfRoomType;
    int FSelectedConfRoomTypeNumber = 0;
    int FSelectedChargeDepartmentFK = 0;
    bool FStaffListed = false;
};

} // namespace vendrix
