#pragma once
// "Edit item": the dialog for one row of a small code table, opened by the list
// dialog's Add and Edit. It borrows the list's controller; OK posts the row and
// saves it at once (one short save per row), Cancel drops the row's changes.
// Concrete dialogs add the edits of their table and write them into the master
// dataset's edited row.

#include "forms/FormOrvanta.h"

#include <exception>

class QPushButton;
class QVBoxLayout;

namespace vendrix {

class TBasicClient;
class TImplementedBaseMX;
class TImplementedBaseXX;

class TLookupEditDialog : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TLookupEditDialog(QWidget* AOwner = nullptr);

    TImplementedBaseXX* XX() const { return FXX; }
    virtual void SetXX(TImplementedBaseXX* AValue);
    TImplementedBaseMX* MX() const;
    TBasicClient* MasterSource() const { return FMasterSource; }
    TBasicClient* DetailSource() const { return FDetailSource; }

    // The controls as the data and the controller's state say, unless the manager
    // is busy applying, posting, cancelling, validating or discarding.
    void UpdateScreen();
    // Copies the data into controls that are not bound to a field.
    virtual void UpdateFromData() {}

    void FormShow();
    void OKButtonClick();
    void CancelButtonClick();
    // Called by the concrete dialog's edits when they changed the row.
    void MasterSourceDataChange() { UpdateScreen(); }

    QPushButton* OKButton() const { return FOKButton; }
    QPushButton* CancelButton() const { return FCancelButton; }

protected:
    // A failed post: leave AReRaise set to pass the error on; clear it to keep the
    // dialog open without a message.
    virtual void HandleEditError(const std::exception& AE, bool& AReRaise);
    // "OK" only while the controller holds changes; concrete dialogs add their own
    // conditions.
    virtual void UpdateControls();
    // Where concrete dialogs put their edits (above the buttons).
    QVBoxLayout* Body() const { return FBody; }
    void showEvent(QShowEvent* AEvent) override;

private:
    TImplementedBaseXX* FXX = nullptr;
    TBasicClient* FMasterSource = nullptr;
    TBasicClient* FDetailSource = nullptr;
    QVBoxLayout* FBody;
    QPushButton* FOKButton;
    QPushButton* FCancelButton;
};

} // namespace vendrix
