#pragma once
// The question the folio window asks when a folio holds ledger or voucher
// payments not yet printed on a bill: remove today's transactions, remove the
// payments, or cancel. Closing it without a button leaves cbNo.

#include "core/EnumSet.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;

namespace vendrix {

class TfrmInvoiceNotPrinted : public QDialog {
    Q_OBJECT
public:
    enum TConfirmButtons { cbNo, cbRemoveAll, cbRemovePayment, cbCancel };
    using TConfirmButtonsSet = TEnumSet<TConfirmButtons>;

    explicit TfrmInvoiceNotPrinted(QWidget* AParent = nullptr);

    TConfirmButtons Result() const { return FResult; }
    TConfirmButtonsSet DisplayButtons() const { return FDisplayButtons; }
    // Shows the buttons of the set in one row, centred.
    void SetDisplayButtons(TConfirmButtonsSet AValue);
    QString DisplayText() const;
    void SetDisplayText(const QString& AValue);
    int FolioNumber() const { return 0; }
    // Puts the number in place of the text's first "<folio>".
    void SetFolioNumber(int AValue);
    TConfirmButtons DefaultButton() const { return FDefaultButton; }
    // A button not shown is refused with a message and leaves the focus where it was.
    void SetDefaultButton(TConfirmButtons AValue);

    QLabel* labText;
    QPushButton* butReAll;
    QPushButton* butRePayment;
    QPushButton* butCancel;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    static QString QuestionText();
    // The text with its "<folio>" filled in.
    void ShowText();
    void LayoutButtons();
    // The question, with "<folio>" where its folio's number goes; the caller's own
    // text stays as given in every language.
    QString FText;
    bool FOwnText = false;
    std::optional<int> FFolioNumber;
    TConfirmButtons FResult = cbNo;
    TConfirmButtonsSet FDisplayButtons{cbNo};
    TConfirmButtons FDefaultButton = cbNo;
};

} // namespace vendrix
