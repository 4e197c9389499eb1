#pragma once
// The till's entry pad: the modal touch dialog on which a till user says how many
// pieces at what amount a folio line or a payment has, with the ware (PLU, name
// search, editable text) and, for transfers, the room the amount goes to. The
// rules are TTransPcsRules; the window shows their rows and values and hands the
// keys of its number pad and the keyboard to them.

#include "folio/screens/TransPcsRules.h"
#include "forms/FormOrvanta.h"

#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TFormWareXP;
class TFrameNoPad;
class TRCADigital;

class TfTransPcs : public TFormOrvanta {
    Q_OBJECT
public:
    using TEnterType = TTransPcsRules::TEnterType;
    using TWareType = TTransPcsRules::TWareType;
    using TFunctionModeSet = TTransPcsRules::TFunctionModeSet;

    explicit TfTransPcs(QWidget* AOwner = nullptr, std::shared_ptr<ITransPcsLookups> ALookups = nullptr);
    TfTransPcs(QWidget* AOwner, std::shared_ptr<ITransPcsLookups> ALookups, const TTransPcsSettings& ASettings);
    ~TfTransPcs() override;

    TTransPcsRules& Rules() { return *FRules; }
    void SetupForWare(TFunctionModeSet AFunctionModeSet, int AFolioNumber, TWareType AWareType,
                      const TWareRecord& AWare, TEnterType AEnterType);
    // Shows the pad until the entry is valid or cancelled (AShowForm false: Enter
    // once on the caller's values); the active field's value.
    double ShowForm(double ADefaultVal, double AGreater, double AMax, bool AShowForm, double APresetDiscount);

    // Shows the rules' state.
    void Refresh();
    // What cash pays: an amount typed above it shows the cash given, what is due
    // and the change, large, while it is typed. Zero: no change is shown.
    void SetDue(TCurrency ADue);
    // A payment in foreign money: the amount typed is shown in that currency, at
    // ARate (the price of 100 units), to its decimals. An empty code: not shown.
    void SetForeignCurrency(const QString& ACode, TCurrency ARate);

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    struct TRow {
        QWidget* Panel = nullptr;
        QLabel* Header = nullptr;
        QWidget* Field = nullptr;
        QLabel* Select = nullptr;
    };
    void Build();
    TRow AddRow(const char* AName, const QString& ACaption, TColor AColor, QWidget* AField);
    void PadKey(int AKey);
    // The field of the row AField belongs to (its caption or its field) made the pad's.
    void SwitchTo(QObject* AField);
    void FocusMoved(QWidget* AFrom, QWidget* ATo);

    std::unique_ptr<TTransPcsRules> FRules;
    TRow FRoom, FSearch, FWareText, FPLU, FPieces, FAmount;
    QLineEdit* EditRoom = nullptr;
    QLineEdit* EditSearch = nullptr;
    QLineEdit* EditWareText = nullptr;
    QLineEdit* EditPLUNumber = nullptr;
    TRCADigital* RCADigitalPieces = nullptr;
    TRCADigital* RCADigitalAmount = nullptr;
    QPushButton* sbRoomOwner = nullptr;
    QPushButton* sbKeyCard = nullptr;
    QPushButton* pnlChangeProject = nullptr;
    TFrameNoPad* frmNoPad = nullptr;
    QLabel* lbChangeOnPad = nullptr;
    QLabel* lbForeignOnPad = nullptr;
    TCurrency FDue;
    QString FForeignCode;
    TCurrency FForeignRate;
    bool FRefreshing = false;
    // The card reader's state while the room field has the focus.
    bool FReaderEnabled = false;
    QPointer<TFormWareXP> FWarePlan;
};

} // namespace vendrix
