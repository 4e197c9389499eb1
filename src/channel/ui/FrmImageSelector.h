#pragma once
// "Image selector": the pictures of one owner (a hotel, an online room type, a
// product or a ware) picked from all pictures of a hotel and kind on the picture
// store's server, with one web address and description for them. Before it
// shows, the one-time move of the store's root pictures into their folders runs
// (until it once succeeded). The picks wait in the kind's link controller until
// "&Save" or "Save/Cl&ose" writes them in one unit of work; "&Close" drops them.
// Each time the dialog comes up the owner's links are read again and a link
// whose picture the server no longer has is removed. The move and the loading of
// the pictures show their progress in a progress window made when first needed.
// Pictures are also picked by dragging them from "All images" to the selected
// list (while it holds fewer than the maximum) and given back by dragging them
// the other way; a list takes drops from the other list only.
//
// A store that cannot be reached when the selector is made leaves it flagged:
// Execute then only says why.

#include "forms/FormOrvanta.h"
#include "messaging/OnlineImageTL.h"

#include <memory>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vendrix {

class TMoveOnlineImages;
class TOnlineImageXX;
class TOrvantaSplash;
class TonlineImageList;

class TFrmImageSelector : public TFormOrvanta {
    Q_OBJECT
public:
    static constexpr int kThumbnailWidth = 96;
    static constexpr int kThumbnailHeight = 72;

    explicit TFrmImageSelector(QWidget* AOwner = nullptr, int AHotelNumber = -1,
                               TOnlineImageType AOnlineImageType = oitHotel);
    ~TFrmImageSelector() override;

    // Shows the pictures of the owner ARoomTypeNumber (whatever the kind) for the
    // hotel, modally.
    void Execute(int ARoomTypeNumber, int AHotelNumber);
    // What Execute does before it shows the dialog, and what each coming up
    // does: used by Execute and by the tests of a shown dialog.
    bool Prepare(int ARoomTypeNumber, int AHotelNumber);
    void FormActivate();

    bool ErrorOccurred() const { return FErrorOccurred; }
    QString ErrorText() const { return FErrorText; }
    int MaxImages() const { return FMaxImages; }
    TOnlineImageXX* XX() const { return FXX.get(); }
    int SelectedHotel() const;
    // The progress window of the move and the loading (none before they needed it).
    TOrvantaSplash* ProgressWindow() const { return FProgress.get(); }
    // The format a drag between the lists carries: the object name of the list it left.
    static const char* const kDragFormat;

    void bbApplyClick();
    void bbOKClick();
    void bbCancelClick();
    void bbRefreshClick();
    void bbLeftClick();
    void bbSingleLeftClick();
    void bbRightClick();
    void bbSingleRightClick();

    QComboBox* cbHotel = nullptr;
    QButtonGroup* rgImageType = nullptr;
    QLineEdit* edURL = nullptr;
    QLineEdit* edURLDescription = nullptr;
    QListWidget* AllImageListView = nullptr;
    QListWidget* SelectedImageListView = nullptr;
    QLabel* lblSelectedImages = nullptr;
    QPushButton* bbApply = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbRefresh = nullptr;
    QToolButton* bbLeft = nullptr;
    QToolButton* bbSingleLeft = nullptr;
    QToolButton* bbRight = nullptr;
    QToolButton* bbSingleRight = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void BuildControls();
    void Retranslate();
    void FillHotels(int AHotelNumber);
    TOnlineImageType ImageType() const;
    void LoadAllImages();
    void RebuildAllImages();
    void SelectMarked();
    void DeselectMarked();
    void ShowLoadErrors();
    void Save();
    void OpenProgress(const QString& ACaption, int AMax);
    void StepProgress(const QString& AText);
    void CloseProgress();

    std::unique_ptr<TonlineImageList> FImages;
    std::unique_ptr<TOnlineImageXX> FXX;
    std::unique_ptr<TMoveOnlineImages> FMove;
    std::unique_ptr<TOrvantaSplash> FProgress;
    TOnlineImageType FKind = oitHotel;
    int FMaxImages = 0;
    bool FCreating = false;
    bool FErrorOccurred = false;
    bool FSelectedLabel = false;
    QLabel* lblHotel = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblURLDescription = nullptr;
    QLabel* lblAllImages = nullptr;
    QGroupBox* gbImageType = nullptr;
    QGroupBox* gbURL = nullptr;
    QString FErrorText;
};

} // namespace vendrix
