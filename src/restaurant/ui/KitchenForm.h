#pragma once
// "Kitchen content": the window of a kitchen order, maximised in the main
// window. It lists the folio's lines about to go to the kitchen, holds the
// order's common note with a button per kitchen note (a call note toggles the
// order to its wares), and ends the order with Print, Close or Cancel; closing
// it ends the run through the folio controller (KitchenEnd).

#include "forms/FormChild.h"

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableView;
class QVBoxLayout;

namespace vendrix {

class TFolioXX;
class TKitchenMX;
class TRowSetModel;

class TKitchenForm : public TFormChild {
    Q_OBJECT
public:
    explicit TKitchenForm(QWidget* AOwner = nullptr);
    ~TKitchenForm() override;

    // Binds the folio controller and its kitchen manager and fills the window.
    void SetXX(TFolioXX& AFolioXX, TKitchenMX& AKitchen);
    TFolioXX* FolioXX() const { return FFolioXX; }
    std::function<void()> OnKeyboard;

    // The till's line zoom (percent): row height and content font follow it.
    void DoZoom(int ALineZoom, int AWareButtonHeight);
    // The till's zoom as the main window has it now (its line zoom and ware
    // button height); called when it changes.
    Q_INVOKABLE void DoZoom(QObject* ASender);
    int RowHeight() const { return FRowHeight; }
    int ContentFontSize() const { return FContentFontSize; }

    QTableView* tvKitchenLines = nullptr;
    QPlainTextEdit* MemoNote = nullptr;
    QLabel* PanelHeaderCommonNote = nullptr;
    QWidget* PanelNoteCommon = nullptr;
    QWidget* PanelNoteTransaction = nullptr;
    QPushButton* BtnSend = nullptr;
    QPushButton* BtnClose = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* bbDeleteNote = nullptr;
    QPushButton* bbDeleteGrid = nullptr;
    QPushButton* btnKeyboard = nullptr;
    QLabel* StaticTextNoteChangeRequried = nullptr;
    QSplitter* Splitter1 = nullptr;

    void BtnSendClick();
    void BtnCloseClick();
    void BtnCancelClick();
    void bbDeleteNoteClick();
    void bbDeleteGridClick();
    void MemoNoteChange();
    // A note button: a line note (Type 2) goes to the selected lines, any other
    // to the common note.
    void LineNoteClick(const QString& ACaption);
    void CommonNoteClick(QPushButton* AButton);

protected:
    void ScreenBinder() override;
    void closeEvent(QCloseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void MakeNoteButtons();
    void WriteNote(const QString& AText, bool AReplace);
    void SetLineNotes(const QString& AText, bool AReplace);
    // Cancel's part: the order's changes dropped, and the folio's waiting action with them.
    void DropOrder();

    TFolioXX* FFolioXX = nullptr;
    TKitchenMX* FKitchen = nullptr;
    std::unique_ptr<TRowSetModel> FModel;
    bool FNoteReplace = false;
    bool FEnded = false;
    // Print, Close or Cancel ended the window.
    bool FAnswered = false;
    int FCommonButtons = -1;
    int FLineButtons = -1;
    int FRowHeight = 24;
    int FContentFontSize = 10;
    QVBoxLayout* FCommonLayout = nullptr;
    QVBoxLayout* FLineLayout = nullptr;
    QScrollArea* FCommonScroller = nullptr;
    QScrollArea* FLineScroller = nullptr;
    QWidget* FGridPanel = nullptr;
};

// "Kitchen printers": the kitchen printers to print an order on, ticked by the
// user; false when cancelled.
bool ChooseKitchenPrinters(QWidget* AOwner, QList<int>& APrinterNumbers);

// Fills the receipt controller's kitchen window and printer picker.
void RegisterKitchenForms();

} // namespace vendrix
