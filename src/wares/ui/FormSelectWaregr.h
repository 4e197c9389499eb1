#pragma once
// The ware-group picker of the table booking: the sellable, active groups with
// wares for arrangements (of the hotels, rate products or user departments asked
// for), by sort number; OK or a double click chooses the current row.

#include "forms/FormOrvanta.h"

class QLabel;
class QPushButton;

namespace vendrix {

class TExtendedStringGrid;
class TWareGroupFX;

class TFormSelectWaregr : public TFormOrvanta {
    Q_OBJECT
    // For callers that open it by its registered name: the filters before it
    // shows, the chosen group after OK.
    Q_PROPERTY(QString HotelList MEMBER HotelList)
    Q_PROPERTY(bool SetupForVendrix MEMBER SetupForVendrix)
    Q_PROPERTY(QString SelectedWareGroup MEMBER SelectedWareGroup)
    Q_PROPERTY(int SelectedWareGrNumber MEMBER SelectedWareGrNumber)
    Q_PROPERTY(int SelectedSortNumber MEMBER SelectedSortNumber)
public:
    // The caption colour of the till's pickers.
    static constexpr TColor VendrixColor = 0x6B05A5;

    explicit TFormSelectWaregr(QWidget* AOwner = nullptr);
    ~TFormSelectWaregr() override;

    QString SelectedWareGroup = QStringLiteral("-1");
    int SelectedWareGrNumber = -1;
    int SelectedSortNumber = -1;
    // Comma lists; empty: no filter.
    QString HotelList;
    QString ProductNumberList;
    bool SetupForVendrix = false;
    bool SelectWithUserDepartments = false;

    void FormShow();
    void bbOKClick();
    // The header cells and the caption panel of a picker: white text, on the
    // till's colour when set up for it.
    static void StyleHeader(TExtendedStringGrid* AGrid, QLabel* ACaption, bool ASetupForVendrix);

    TExtendedStringGrid* Ext1() const { return FGrid; }
    QLabel* pnlUpper() const { return FUpper; }
    QPushButton* bbOK() const { return FOK; }
    QPushButton* bbCancel() const { return FCancel; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void Fill(TWareGroupFX& AGroups);
    TExtendedStringGrid* FGrid;
    QLabel* FUpper;
    QPushButton* FOK;
    QPushButton* FCancel;
    bool FShown = false;
};

} // namespace vendrix
