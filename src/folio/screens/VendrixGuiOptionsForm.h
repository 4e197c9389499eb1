#pragma once
// The till user's screen settings page: the buttons of the main window's bars,
// the size of ware and payment buttons, the folio grid's zoom, the two button
// fonts, the table plan's options and the folio lines' column order. It edits the
// process's TVendrixGuiModule directly and stores the result for the user and the
// terminal; the payment-bar and calendar switches belong to the terminal and go to
// its row of the terminal table.

#include "folio/screens/VendrixTL.h"
#include "forms/FormOrvanta_LW10.h"

#include <QPointer>

class QGroupBox;
class QPushButton;
class QSlider;

namespace vendrix {

class TSlideToggle;
class TUIsetting;
class TVendrixGuiModule;

class TFormGuiOptionsVendrix : public TFormOrvanta_LW10 {
    Q_OBJECT
public:
    // AModule: the module edited (the program's when none).
    explicit TFormGuiOptionsVendrix(QWidget* AOwner = nullptr, TVendrixGuiModule* AModule = nullptr);
    ~TFormGuiOptionsVendrix() override;

    // The folio lines' grid of the window that opened the dialog; its column
    // order is what "Folio column order" keeps.
    QPointer<QObject> FolioGtvTransaction;

    // Sets the toggles and track bars from the module and the terminal.
    void Load();
    // Takes the toggles into the module and writes the terminal's switches.
    void Save();
    void PageOperation(int APage) override;

    // Writes the payment-bar and calendar switches of the terminal when one of them
    // differs from the stored row (a changed tablet switch alone is not written);
    // whether anything was written.
    static bool SaveTerminalOptions(const QString& ATerminalName, bool AIsTablet, bool APaymentBarVisible,
                                    bool ACalendarVisible);

    TVendrixGuiModule* Module() const { return FModule; }
    QGroupBox* lgTopBar = nullptr;
    QGroupBox* lgSideBar = nullptr;
    QGroupBox* lgActionFolio = nullptr;
    QGroupBox* lgActionReceipt = nullptr;
    QGroupBox* lgActionTransaction = nullptr;
    QGroupBox* lgRightReport = nullptr;
    QGroupBox* lgRightOther = nullptr;
    QGroupBox* lgRightSystem = nullptr;
    QGroupBox* lgDisplay = nullptr;
    QGroupBox* lgTerminal = nullptr;
    QGroupBox* lgFont = nullptr;
    QGroupBox* lgOther = nullptr;
    QGroupBox* lgOtherIn = nullptr;
    QGroupBox* lgTable = nullptr;
    QSlider* tbWareHeight = nullptr;
    QSlider* tbWareWidth = nullptr;
    QSlider* tbFolioContentZoom = nullptr;
    QPushButton* btnFontBar = nullptr;
    QPushButton* btnFontWare = nullptr;

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void Build();
    QSlider* AddTrackBar(QGroupBox* AGroup, const char* AName, const QString& ACaption, int AMin, int AMax, int ATick,
                         int AValue);
    void EditFont(bool AWare);
    TSlideToggle* Toggle(QGroupBox* AGroup, int ATag) const;

    TVendrixGuiModule* FModule;
    TUIsetting* FSetting = nullptr;
    bool FCreated = false;
};

} // namespace vendrix
