#pragma once
// The note dialog of a folio: one or two note sections handed to it by the caller
// (a reception note and the folio note, or the folio note alone), each a caption
// and its lines. OK writes the edited texts back into the caller's sections;
// Close keeps them, asking first when a text was changed. Notes marked read only
// (their list's delimiter is '.') are shown and not edited.

#include "core/ServicePoint.h"
#include "folio/controller/FolioNotes.h"
#include "forms/FormOrvanta.h"

#include <QList>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vendrix {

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
};

class TfrmSalesNote : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmSalesNote(QWidget* AOwner = nullptr);

    // Shows the first section in the sales memo and a second one, when given, in
    // the folio memo. The notes stay the caller's: OK writes into them.
    void SetNote(TFolioNotes* ANotes);
    bool TextChanged() const { return FTextChanged; }

    void bbOkClick();
    void bbAllClick();
    void bbCloseClick();
    void bbEnlargeClick();

    static constexpr int kProductButtonHeight = 25;
    static constexpr int kMaxProductPanelWidth = 300;
    // The grid of ACount buttons of AButtonWidth in a panel APanelHeight high.
    static TSalesNoteProductGrid ProductGrid(int ACount, int APanelHeight, int AButtonWidth);

    // The day colour shown: the absolute value of the colour given.
    void SetDayColor(int AValue) { FDayColor = AValue < 0 ? -AValue : AValue; }
    int DayColor() const { return FDayColor; }
    void SetIncludeProducts(bool AValue) { FIncludeProducts = AValue; }
    void SetHotelNumberList(const QString& AValue) { FHotelNumberList = AValue; }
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
    // Called with the product number a product button was clicked for.
    std::function<void(int)> ShowProduct;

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

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void Close(int AResult);
    void WriteBack();
    void BuildProducts();
    // Whether the dialog may end with AResult: a changed text is given up only when
    // the user says so.
    bool MayClose(int AResult);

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
    bool FIncludeProducts = false;
    QString FHotelNumberList;
    QList<TSalesNoteProduct> FProducts;
    TSalesNoteProductGrid FGrid;
};

} // namespace vendrix
