#pragma once
// The note dialog of a folio: one or two note sections handed to it by the caller
// (a reception note and the folio note, or the folio note alone), each a caption
// and its lines. OK writes the edited texts back into the caller's sections;
// Close keeps them, asking first when a text was changed. Notes marked read only
// (their list's delimiter is '.') are shown and not edited.

#include "core/Dialog.h"
#include "core/ServicePoint.h"
#include "folio/controller/FolioNotes.h"
#include "forms/FormOrvanta.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace vendrix {

class TPeriodSelectionForm;

// The day-colour chooser the sales note shows: one colour of a hotel, chosen by
// its value or by its id; a second click on the chosen colour clears it.
class TSalesNoteColourFrame {
public:
    virtual ~TSalesNoteColourFrame() = default;
    virtual QWidget* Widget() = 0;
    // 0 when no colour is chosen.
    virtual int ProductDayColor() const = 0;
    virtual void SetProductDayColor(int AValue) = 0;
    virtual int ProductDayColorID() const = 0;
    virtual void SetProductDayColorID(int AValue) = 0;
    // The hotel customer number whose colours are offered.
    virtual void SetColorHotelNumber(int AValue) = 0;
    // Sizes the frame to its rows of buttons; its height then.
    virtual int UpdateFrameHeight() = 0;
};

// A product the sales note offers as a button.
struct TSalesNoteProduct {
    int ProductNumber = 0;
    QString ProductName;
};

// How the product buttons stand in their panel: buttons per column, columns, the
// width of a button and of the panel.
struct TSalesNoteProductGrid {
    int RowsPerColumn = 0;
    int Columns = 0;
    int ButtonWidth = 0;
    int PanelWidth = 1;
    bool operator==(const TSalesNoteProductGrid&) const = default;
};

struct TSalesNotePoints {
    // The products shown on the sales note for a hotel list; the products area
    // fills it. Without it the dialog has no product buttons.
    static inline TServicePoint<std::function<QList<TSalesNoteProduct>(const QString& AHotelNumberList)>> Products{
        "folio/screens: sales-note products", "products"};
    // The day-colour frame, made inside the dialog; without it the dialog offers
    // no colour.
    static inline TServicePoint<std::function<std::unique_ptr<TSalesNoteColourFrame>(QWidget* AParent)>> ColourFrame{
        "folio/screens: sales-note colour frame", "products"};
};

class TfrmSalesNote : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmSalesNote(QWidget* AOwner = nullptr);
    ~TfrmSalesNote() override;

    // Shows the first section in the sales memo and a second one, when given, in
    // the folio memo. The notes stay the caller's: OK writes into them.
    void SetNote(TFolioNotes* ANotes);
    bool TextChanged() const { return FTextChanged; }

    void bbOkClick();
    // With the period edits, an empty edit keeps the dialog open.
    void bbAllClick(int AResult = mrAll);
    void bbCloseClick();
    void bbEnlargeClick();

    static constexpr int kProductButtonHeight = 25;
    static constexpr int kMaxProductPanelWidth = 300;
    // The grid of ACount buttons of AButtonWidth in a panel APanelHeight high.
    static TSalesNoteProductGrid ProductGrid(int ACount, int APanelHeight, int AButtonWidth);

    static constexpr int kShownHeight = 261;
    // The dialog's height; the product buttons are laid out again in it and the
    // dialog follows the colour frame's own height.
    void SetHeight(int AValue);

    // The day colour shown: the absolute value of the colour given.
    void SetDayColor(int AValue);
    int DayColor() const;
    int DayColorID() const;
    void SetDayColorID(int AValue);
    int AutoDayColor = 0;
    bool IsAutoDayColor() const { return AutoDayColor != 0; }
    // Whether "Clear color" is down; pressing it clears the chosen colour.
    bool ClearColor() const;
    // The colour frame and "Clear color" hidden; the dialog shrinks by the frame.
    void HideColorButtons();
    // A flag the caller keeps with the dialog.
    void DisableColorButtons() { FColorButtonsDisabled = true; }
    void EnableColorButtons() { FColorButtonsDisabled = false; }
    bool ColorButtonsDisabled() const { return FColorButtonsDisabled; }
    // The period edits shown above the notes (made on the first call, the colour
    // buttons hidden then); Enter in them is OK, Escape is Close.
    void ShowDateTimeEdits();
    // Invalid without the period edits until set.
    QDateTime StartDateTime() const;
    void SetStartDateTime(const QDateTime& AValue);
    QDateTime EndDateTime() const;
    void SetEndDateTime(const QDateTime& AValue);
    // Invalid means no date; the caption shows a date given.
    QDate Date() const { return FDate; }
    void SetDate(const QDate& AValue);
    void SetIncludeProducts(bool AValue) { FIncludeProducts = AValue; }
    // The hotels whose products are offered; a single hotel number also chooses
    // the hotel whose colours the frame shows.
    void SetHotelNumberList(const QString& AValue);
    const QString& HotelNumberList() const { return FHotelNumberList; }
    // OK gets the focus when the dialog is shown.
    bool FocusOkbutton = false;
    // The product buttons built for the hotel list (with IncludeProducts).
    int ProductCount() const { return int(FProducts.size()); }
    const TSalesNoteProductGrid& Grid() const { return FGrid; }
    void SetShowAllButton(bool AValue);
    // "All" in OK's place, OK in Close's, and Close hidden.
    void SetShowOnlyOKButton(bool AValue);
    // The sales memo, the folio panel and the enlarge button hidden.
    void HideNote();
    // Called with the modal result when the dialog ends.
    std::function<void(int)> OnSalesNoteEnd;
    // Called when a product button is clicked: the product number, the date
    // (invalid: none), what to call when the product's window closes, and the dialog.
    std::function<void(int AProductNumber, const QDate& ATheDate, const std::function<void()>& AProductClose,
                       QWidget* ACallingForm)>
        ShowProduct;
    // Called with the product number when the window of a product shown from the
    // dialog closed.
    std::function<void(int AProductNumber)> OnProductChanged;

    QLabel* lblSalesNote() const { return FSalesLabel; }
    QLabel* lblFolioNote() const { return FFolioLabel; }
    QPlainTextEdit* Memo() const { return FMemo; }
    QPlainTextEdit* mFolio() const { return FFolioMemo; }
    QWidget* pnlFolio() const { return FFolioPanel; }
    QPushButton* bbOk() const { return FOk; }
    QPushButton* bbClose() const { return FClose; }
    QPushButton* bbAll() const { return FAll; }
    QPushButton* bbEnlarge() const { return FEnlarge; }
    QWidget* ProductPanel() const { return FProductPanel; }
    QPushButton* btnClearColor() const { return FClearColorButton; }
    // The colour frame's widget; null without one.
    QWidget* frameSingleProductColor() const;
    QWidget* pnlPeriod() const { return FPeriodPanel; }
    TPeriodSelectionForm* PeriodForm() const { return FPeriodForm; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void Close(int AResult);
    void WriteBack();
    void BuildProducts();
    void LayOutProducts();
    // Whether the dialog may end with AResult: a changed text is given up only when
    // the user says so.
    bool MayClose(int AResult);
    void ProductClose();
    void EnableColours();

    TFolioNotes* FNotes = nullptr;
    bool FTextChanged = false;
    QLabel* FSalesLabel = nullptr;
    QLabel* FFolioLabel = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    QPlainTextEdit* FFolioMemo = nullptr;
    QWidget* FFolioPanel = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FClose = nullptr;
    QPushButton* FAll = nullptr;
    QPushButton* FEnlarge = nullptr;
    QWidget* FProductPanel = nullptr;
    int FDayColor = 0;
    std::unique_ptr<TSalesNoteColourFrame> FColourFrame;
    QPushButton* FClearColorButton = nullptr;
    bool FColorButtonsDisabled = false;
    QWidget* FPeriodPanel = nullptr;
    TPeriodSelectionForm* FPeriodForm = nullptr;
    bool FPeriodEscaped = false;
    QDateTime FStartDateTime;
    QDateTime FEndDateTime;
    QDate FDate;
    int FShownProduct = 0;
    QVBoxLayout* FNotesLayout = nullptr;
    bool FIncludeProducts = false;
    QString FHotelNumberList;
    QList<TSalesNoteProduct> FProducts;
    TSalesNoteProductGrid FGrid;
};

} // namespace vendrix
