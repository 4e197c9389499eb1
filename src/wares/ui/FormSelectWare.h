#pragma once
// The ware picker of the table booking: the active wares of one ware group that
// arrangements may use, with their prices (less the booking's discount where the
// ware allows it) and, for a date or a run of up to nine days, the pieces booked or
// still free per day. The booked pieces come from the arrangement lines, read
// through IArrangementBookings. OK on a row chooses the ware; on an empty row it
// is Cancel.

#include "core/Currency.h"
#include "forms/FormOrvanta.h"

#include <QDate>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;

namespace vendrix {

class IArrangementBookings;
class TExtendedStringGrid;
class TWareFX;

class TformSelectWare : public TFormOrvanta {
    Q_OBJECT
    // For callers that open it by its registered name: the group and the
    // filters before it shows, the chosen ware after OK.
    Q_PROPERTY(int MainWareGroupsNumber READ MainWareGroupsNumber WRITE SetMainWareGroupsNumber)
    Q_PROPERTY(QString MainWareGroupsName READ MainWareGroupsName WRITE SetMainWareGroupsName)
    Q_PROPERTY(bool SetupForVendrix MEMBER SetupForVendrix)
    Q_PROPERTY(int DepartmentNumber MEMBER DepartmentNumber)
    Q_PROPERTY(int HotelNumber MEMBER HotelNumber)
    Q_PROPERTY(QString HotelList MEMBER HotelList)
    Q_PROPERTY(QString TimeCaption MEMBER TimeCaption)
    Q_PROPERTY(QString StartTime MEMBER StartTime)
    Q_PROPERTY(QString EndTime MEMBER EndTime)
    Q_PROPERTY(QString Date WRITE SetDate)
    Q_PROPERTY(int SelectedWareNumber READ SelectedWareNumber)
    Q_PROPERTY(QString SelectedWare MEMBER SelectedWare)
    Q_PROPERTY(QString SelectedPrice MEMBER SelectedPrice)
    Q_PROPERTY(int SelectedSortNumber MEMBER SelectedSortNumber)
    Q_PROPERTY(QString SelectedDeps MEMBER SelectedDeps)
public:
    // The grid's columns.
    enum {
        colSortNumber,
        colWareName,
        colPrice,
        colWareNumber,
        colEmpty,
        colArrangement,
        colCredit,
        colNote,
        colMinutes,
        colStock,
        colFirstDay
    };
    static constexpr int DayColumnWidth = 45;
    static constexpr int MaxFurtherDays = 8;

    // The wares of the ware group; Payment is kept and has no effect here.
    TformSelectWare(QWidget* AOwner, int AMainWareGroupsNumber, const QString& AMainWareGroupsName, bool APayment,
                    TCurrency ADisCountPercent);
    ~TformSelectWare() override;

    QString SelectedWare;
    QString SelectedPrice;
    int SelectedSortNumber = 0;
    QString SelectedDeps;
    QString SelectedPKDeps;
    QString SelectedArr;
    QString SelectedCredit;
    QString SelectedNote;
    int SelectedNumberOfMinutes = 0;
    QString TimeCaption;
    QString StartTime;
    QString EndTime;
    int HotelNumber = -1;
    QString HotelList;
    // The first day of the day columns; invalid: one day only.
    QDate StartDate;
    // Further days after the start (at most 8 are shown).
    int NumberOfDays = 0;
    bool SetupForVendrix = false;
    int DepartmentNumber = -1;
    bool SelectWithUserDepartments = false;
    QString ProductList;

    // The group whose wares it lists, read when it shows.
    int MainWareGroupsNumber() const { return FMainWareGroupsNumber; }
    void SetMainWareGroupsNumber(int AValue) { FMainWareGroupsNumber = AValue; }
    QString MainWareGroupsName() const { return FMainWareGroupsName; }
    void SetMainWareGroupsName(const QString& AValue);
    int SelectedWareNumber() const { return FSelectedWareNumber; }
    // Also takes the ware's name when the list holds the ware.
    void SetSelectedWareNumber(int AValue);
    const QString& Message() const { return FMessage; }
    void SetMessage(const QString& AValue);
    // The date of the counts, as text in the short date format.
    void SetDate(const QString& AValue) { FDate = AValue; }
    // The reader of the booked pieces (by default the installed source's).
    void SetBookings(std::unique_ptr<IArrangementBookings> ABookings);

    void FormShow();
    void sbBookedClick();
    void sbVacantClick();
    void bbOKClick();

    TExtendedStringGrid* Ext1() const { return FGrid; }
    QLabel* pnlUpper() const { return FUpper; }
    QToolButton* sbBooked() const { return FBooked; }
    QToolButton* sbVacant() const { return FVacant; }
    QPushButton* bbOK() const { return FOK; }
    QPushButton* bbCancel() const { return FCancel; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    // "Select ware" until a message is set, then "Select Ware" with the message.
    void ShowTitle();
    void AddDayColumns();
    void FillWares();
    // Booked (or, with AVacant, free) pieces per ware and day.
    void Count(bool AVacant);
    int FMainWareGroupsNumber;
    QString FMainWareGroupsName;
    bool FPayment;
    TCurrency FDisCountPercent;
    QString FDate;
    QString FMessage;
    bool FMessageShown = false;
    int FSelectedWareNumber = -1;
    int FDays = 1;
    std::unique_ptr<TWareFX> FWares;
    std::unique_ptr<IArrangementBookings> FBookings;
    TExtendedStringGrid* FGrid;
    QLabel* FUpper;
    QToolButton* FBooked;
    QToolButton* FVacant;
    QPushButton* FOK;
    QPushButton* FCancel;
    bool FShown = false;
};

} // namespace vendrix
