#pragma once
// The guest count of a table, asked on a number pad before a table folio whose
// booking line has no adults is worked on. The caller sets the caption and the
// line's adults, shows it modally and on OK takes GuestCount.

#include "forms/FormOrvanta.h"

class QLabel;
class QPushButton;

namespace vendrix {

class TFrameNoPadDyn;
class TRCADigital;

class TFolioPreDlg : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFolioPreDlg(QWidget* AOwner = nullptr);

    // The shown count; 0 when the display holds no whole number.
    int GuestCount() const;
    void SetGuestCount(int AValue);

    void HeaderPanelGuestCountClick();

    TRCADigital* rcadGuestCount() const { return FDisplay; }
    TFrameNoPadDyn* FrameNoPadSimple() const { return FPad; }
    QPushButton* btnOK() const { return FOk; }
    QPushButton* btnCancel() const { return FCancel; }

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    // The pad's buffer, read as a number, on the display.
    void ShowBuffer();
    void Close(int AResult);

    TRCADigital* FDisplay = nullptr;
    QLabel* FHeader = nullptr;
    TFrameNoPadDyn* FPad = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FCancel = nullptr;
};

} // namespace vendrix
