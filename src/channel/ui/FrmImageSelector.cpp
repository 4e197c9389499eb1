/*
 * Lets a user link pictures from the web server to one record and store those links. FImages holds
 * the pictures fetched for the hotel and kind chosen at the top, and FXX holds the links of the
 * record whose key Prepare sets. Showing the dialog reads the links into the selected list and
 * fills the other list with the fetched pictures that have no link. A move by button or by drag
 * changes FXX at once, while Save passes the changes on through ApplyData and Close discards them.
 * FCreating keeps the hotel and kind controls from starting a load while code, not the user, sets
 * them.
 */
#include "channel/ui/FrmImageSelector.h"

#include "channel/online/MoveOnlineImages.h"
#include "channel/online/OnlineImageLinks.h"
#include "channel/online/OnlineImageStore.h"
#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "forms/OrvantaSplash.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace vendrix {

// The data under this format is the object name of the list the drag left, in UTF-8; the pictures
// themselves are found later from the marks in that list.
const char* const TFrmImageSelector::kDragFormat = "application/x-vendrix-image-list";

namespace {

// A list of pictures whose marked items are dragged to the other list: a drag
// carries the name of the list it left, and a drop is taken only when AcceptsFrom
// says so for that name. The dragged items stay where they are until Dropped
// moves them.
class TImageListView : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Asked on entering, on each move and again on the drop. While it is not set, the list refuses
    // every drag.
    std::function<bool(const QString& ASource)> AcceptsFrom;
    // Does the real move after a drop was accepted; it takes no arguments because the marked items
    // of the source list say what to move.
    std::function<void()> Dropped;

protected:
    // The own format is appended, so that the format of QListWidget stays first: Qt encodes the
    // dragged rows under the first type of this list.
    QStringList mimeTypes() const override
    {
        return QListWidget::mimeTypes() << QString::fromLatin1(TFrmImageSelector::kDragFormat);
    }
    QMimeData* mimeData(const QList<QListWidgetItem*>& AItems) const override
    {
        QMimeData* data = QListWidget::mimeData(AItems);
        // The base class returns null when it has nothing to encode; the drag still needs an
        // object to carry the list name.
        if (!data)
            data = new QMimeData;
        data->setData(QString::fromLatin1(TFrmImageSelector::kDragFormat), objectName().toUtf8());
        return data;
    }
    // With copy as the only action Qt does not remove the dragged rows when the drag ends. A move
    // action would make it delete items that the Dropped handler has already taken out.
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    void dragEnterEvent(QDragEnterEvent* AEvent) override { Judge(AEvent); }
    void dragMoveEvent(QDragMoveEvent* AEvent) override { Judge(AEvent); }
    // The base handler is left out on purpose of the design: it would decode the rows and insert
    // its own copies beside the items that Dropped adds.
    void dropEvent(QDropEvent* AEvent) override
    {
        if (!Accepts(AEvent->mimeData())) {
            AEvent->ignore();
            return;
        }
        // The action is set before the event is accepted, so that the source list is told of a
        // copy and keeps its rows.
        AEvent->setDropAction(Qt::CopyAction);
        AEvent->accept();
        if (Dropped)
            Dropped();
    }

private:
    // A drag from another program lacks the format and is refused. A drag that ends in the list it
    // began in has the format but the wrong name, since each list accepts only the name of the
    // other.
    bool Accepts(const QMimeData* AData) const
    {
        const QString format = QString::fromLatin1(TFrmImageSelector::kDragFormat);
        return AData && AData->hasFormat(format) && AcceptsFrom && AcceptsFrom(QString::fromUtf8(AData->data(format)));
    }
    // Serves both entering and moving, because QDragEnterEvent derives from QDragMoveEvent.
    // Judging each move anew lets the cursor show at once whether a drop would be taken.
    void Judge(QDragMoveEvent* AEvent)
    {
        if (Accepts(AEvent->mimeData())) {
            AEvent->setDropAction(Qt::CopyAction);
            AEvent->accept();
        } else {
            AEvent->ignore();
        }
    }
};

TImageListView* ImageListView(QWidget* AParent, const QString& AName)
{
    auto* view = new TImageListView(AParent);
    // The name is more than a label: a drag carries it and AcceptsFrom compares it, so the two
    // lists need different names.
    view->setObjectName(AName);
    view->setViewMode(QListView::IconMode);
    view->setIconSize(QSize(TFrmImageSelector::kThumbnailWidth, TFrmImageSelector::kThumbnailHeight));
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setResizeMode(QListView::Adjust);
    view->setMovement(QListView::Static);
    // A static list drags nothing of itself: its pictures go to the other list.
    view->setDragEnabled(true);
    // setMovement with Static also turns off drops on the viewport, so this has to come after it;
    // in the reverse order the list would receive no drags.
    view->viewport()->setAcceptDrops(true);
    view->setDragDropMode(QAbstractItemView::DragDrop);
    view->setDefaultDropAction(Qt::CopyAction);
    view->setMinimumSize(260, 300);
    return view;
}

QToolButton* SpeedButton(QWidget* AParent, const QString& AName, const QString& AText)
{
    auto* button = new QToolButton(AParent);
    button->setObjectName(AName);
    button->setText(AText);
    return button;
}

} // namespace

// Builds the controls, picks the link object and the picture limit for the kind, and prepares the
// picture list without loading anything. The kind oitNone is treated as oitHotel.
TFrmImageSelector::TFrmImageSelector(QWidget* AOwner, int AHotelNumber, TOnlineImageType AOnlineImageType)
    : TFormOrvanta(AOwner), FKind(AOnlineImageType == oitNone ? oitHotel : AOnlineImageType)
{
    setObjectName(QStringLiteral("FrmImageSelector"));
    FCreating = true;
    BuildControls();
    TSetting maximum = hsMaxImagesResort;
    // The link object is fixed here for the life of the dialog. A radio button picked later
    // changes which pictures are fetched, not the kind of record they are linked to.
    switch (FKind) {
    case oitRoomType:
        FXX = std::make_unique<TOnlineRoomTypesImagesXX>();
        maximum = hsMaxImagesRoomType;
        break;
    case oitProduct:
        FXX = std::make_unique<TProductsImagesXX>();
        maximum = hsMaxImagesProduct;
        break;
    case oitWare:
        FXX = std::make_unique<TWareImagesXX>();
        maximum = hsMaxImagesWare;
        break;
    default:
        FXX = std::make_unique<TCustomerImagesXX>();
        break;
    }
    // Zero means no limit, and a negative setting is raised to zero: a setting of -1 gives 0, and
    // every later test of the form FMaxImages > 0 then lets any number through.
    FMaxImages = qMax(0, THotelSetupTX::SettingInt(maximum, 0));
    if (QAbstractButton* item = rgImageType->button(int(FKind)))
        item->setChecked(true);
    FillHotels(AHotelNumber);
    try {
        FImages = std::make_unique<TonlineImageList>();
        FImages->OnMissingImages = [this](int ACount) {
            TDialog::MessageDLGCenter(this, tr("%1 or more images could not be read").arg(ACount), mtWarning, {mbOK});
        };
        FImages->OnImageListLoaded = [this](int ACount) {
            OpenProgress(tr("Loading images from webserver..."), ACount);
        };
        FImages->OnImageLoaded = [this] { StepProgress(tr("Loading images")); };
    } catch (const Exception& e) {
        // A failure is only kept here. FImages may then be null, and Prepare shows the text and
        // refuses to open the dialog.
        FErrorOccurred = true;
        FErrorText = e.Message();
    }
    FCreating = false;
}

TFrmImageSelector::~TFrmImageSelector() = default;

void TFrmImageSelector::BuildControls()
{
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* hotelLabel = new QLabel(this);
    lblHotel = hotelLabel;
    hotelLabel->setObjectName(QStringLiteral("lblHotel"));
    cbHotel = new QComboBox(this);
    cbHotel->setObjectName(QStringLiteral("cbHotel"));
    cbHotel->setMinimumWidth(200);
    top->addWidget(hotelLabel);
    top->addWidget(cbHotel);
    top->addStretch();
    layout->addLayout(top);

    auto* kinds = new QGroupBox(this);
    gbImageType = kinds;
    kinds->setObjectName(QStringLiteral("rgImageType"));
    auto* kindRow = new QHBoxLayout(kinds);
    rgImageType = new QButtonGroup(this);
    // The id of each button is the value of its kind, which lets ImageType turn the checked id
    // straight back into a kind.
    for (int kind = oitHotel; kind <= oitSMPTSignature; ++kind) {
        auto* item = new QRadioButton(kinds);
        rgImageType->addButton(item, kind);
        kindRow->addWidget(item);
    }
    layout->addWidget(kinds);

    auto* url = new QGroupBox(this);
    gbURL = url;
    auto* urlGrid = new QGridLayout(url);
    edURL = new QLineEdit(url);
    edURL->setObjectName(QStringLiteral("edURL"));
    edURLDescription = new QLineEdit(url);
    edURLDescription->setObjectName(QStringLiteral("edURLDescription"));
    lblURL = new QLabel(url);
    urlGrid->addWidget(lblURL, 0, 0);
    urlGrid->addWidget(edURL, 0, 1);
    lblURLDescription = new QLabel(url);
    urlGrid->addWidget(lblURLDescription, 1, 0);
    urlGrid->addWidget(edURLDescription, 1, 1);
    layout->addWidget(url);

    auto* lists = new QGridLayout;
    lblAllImages = new QLabel(this);
    lists->addWidget(lblAllImages, 0, 0);
    lblSelectedImages = new QLabel(this);
    lblSelectedImages->setObjectName(QStringLiteral("lblSelectedImages"));
    lists->addWidget(lblSelectedImages, 0, 2);
    TImageListView* all = ImageListView(this, QStringLiteral("AllImageListView"));
    TImageListView* selected = ImageListView(this, QStringLiteral("SelectedImageListView"));
    AllImageListView = all;
    SelectedImageListView = selected;
    all->AcceptsFrom = [this](const QString& ASource) { return ASource == SelectedImageListView->objectName(); };
    all->Dropped = [this] { DeselectMarked(); };
    // The limit is read at each drag, since the constructor sets it only after these controls
    // exist. With a limit of 5 and 4 pictures selected, a drag of 3 is accepted and SelectMarked
    // stops after the first; with 5 selected the drag is refused.
    selected->AcceptsFrom = [this](const QString& ASource) {
        return ASource == AllImageListView->objectName()
               && (FMaxImages <= 0 || SelectedImageListView->count() < FMaxImages);
    };
    selected->Dropped = [this] { SelectMarked(); };
    lists->addWidget(AllImageListView, 1, 0);
    lists->addWidget(SelectedImageListView, 1, 2);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    // The arrows tell the direction, not the names: bbLeft and bbSingleLeft move pictures into the
    // selected list, bbRight and bbSingleRight take them back out.
    bbLeft = SpeedButton(this, QStringLiteral("bbLeft"), QStringLiteral(">>"));
    bbSingleLeft = SpeedButton(this, QStringLiteral("bbSingleLeft"), QStringLiteral(">"));
    bbSingleRight = SpeedButton(this, QStringLiteral("bbSingleRight"), QStringLiteral("<"));
    bbRight = SpeedButton(this, QStringLiteral("bbRight"), QStringLiteral("<<"));
    for (QToolButton* button : {bbLeft, bbSingleLeft, bbSingleRight, bbRight})
        moves->addWidget(button);
    moves->addStretch();
    lists->addLayout(moves, 1, 1);
    layout->addLayout(lists, 1);

    auto* buttons = new QHBoxLayout;
    bbRefresh = new QPushButton(this);
    bbRefresh->setObjectName(QStringLiteral("bbRefresh"));
    bbApply = new QPushButton(this);
    bbApply->setObjectName(QStringLiteral("bbApply"));
    bbOK = new QPushButton(this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbCancel = new QPushButton(this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    buttons->addWidget(bbRefresh);
    buttons->addStretch();
    buttons->addWidget(bbApply);
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    layout->addLayout(buttons);
    // Sets the texts of the controls made above, so it must follow the last of them.
    Retranslate();

    connect(bbApply, &QPushButton::clicked, this, [this] { bbApplyClick(); });
    connect(bbOK, &QPushButton::clicked, this, [this] { bbOKClick(); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { bbCancelClick(); });
    connect(bbRefresh, &QPushButton::clicked, this, [this] { bbRefreshClick(); });
    connect(bbLeft, &QToolButton::clicked, this, [this] { bbLeftClick(); });
    connect(bbSingleLeft, &QToolButton::clicked, this, [this] { bbSingleLeftClick(); });
    connect(bbRight, &QToolButton::clicked, this, [this] { bbRightClick(); });
    connect(bbSingleRight, &QToolButton::clicked, this, [this] { bbSingleRightClick(); });
    // This signal also comes when code sets the index, as FillHotels and Prepare do, hence the
    // test of FCreating.
    connect(cbHotel, &QComboBox::currentIndexChanged, this, [this] {
        if (!FCreating)
            bbRefreshClick();
    });
    // Changing the kind toggles two buttons, the old one off and the new one on. Only the one
    // switched on reloads, so one click causes one load.
    connect(rgImageType, &QButtonGroup::idToggled, this, [this](int, bool AChecked) {
        if (AChecked && !FCreating)
            bbRefreshClick();
    });
}

void TFrmImageSelector::FillHotels(int AHotelNumber)
{
    TDataSet& hotels = TCustomerFX::SharedHotels().ActiveDataset();
    const int number = hotels.FieldIndex(QStringLiteral("HotelNumber"));
    const int name = hotels.FieldIndex(QStringLiteral("LastName"));
    cbHotel->clear();
    for (int row = 0; row < hotels.RecordCount(); ++row)
        cbHotel->addItem(hotels.ValueInRow(row, name).toString(), hotels.ValueInRow(row, number).toInt());
    // A negative number, or a hotel that is not in the list, leaves no entry chosen, and
    // SelectedHotel then returns -1.
    cbHotel->setCurrentIndex(AHotelNumber < 0 ? -1 : cbHotel->findData(AHotelNumber));
    TLoginSMX* login = GetLoginSMX();
    const bool user = login && login->SignedIn() && login->UserGroup() == ugUser;
    // The choice is hidden when there is at most one hotel and from a signed-in member of ugUser;
    // the hidden box still holds the hotel that SelectedHotel reads.
    cbHotel->setVisible(cbHotel->count() >= 2 && !user);
    lblHotel->setVisible(cbHotel->count() >= 2 && !user);
}

int TFrmImageSelector::SelectedHotel() const
{
    const QVariant hotel = cbHotel->currentData();
    return hotel.isValid() ? hotel.toInt() : -1;
}

TOnlineImageType TFrmImageSelector::ImageType() const
{
    const int checked = rgImageType->checkedId();
    // checkedId is -1 when no button is checked, and the kind given to the constructor then
    // applies.
    return checked > 0 ? TOnlineImageType(checked) : FKind;
}

// Gets the dialog ready for one record and returns false only when the constructor failed. A
// failed folder move is reported but does not stop the dialog from opening.
bool TFrmImageSelector::Prepare(int ARoomTypeNumber, int AHotelNumber)
{
    if (FErrorOccurred) {
        TDialog::MessageDLGCenter(this, FErrorText, mtError, {mbOK});
        return false;
    }
    try {
        if (!FMove) {
            FMove = std::make_unique<TMoveOnlineImages>();
            FMove->OnBeforeCreateFolders = [this] { OpenProgress(tr("Creating subfolders..."), 0); };
            FMove->OnBeforeMoveImages = [this](int ACount) {
                OpenProgress(tr("Moving images to new folder structure..."), ACount);
            };
            FMove->OnImageMoved = [this](const QString&, const QString& ANewFolder, const QString& AImageName) {
                StepProgress(tr("%1 moved to %2").arg(AImageName, ANewFolder));
            };
        }
        // Runs on every call and before any loading, so that pictures are looked for after the
        // move to the new folders was tried.
        FMove->DoIt();
    } catch (const Exception& e) {
        CloseProgress();
        TDialog::MessageDLGCenter(this, e.Message(), mtError, {mbOK});
    }
    CloseProgress();
    // Pictures are fetched again only for another hotel or an empty list. Opening a second record
    // of the same hotel can therefore reuse what FImages already holds.
    if (AllImageListView->count() == 0 || SelectedHotel() != AHotelNumber) {
        // Without the guard the change of hotel would call bbRefreshClick, which loads the
        // pictures once itself, before the load below.
        FCreating = true;
        cbHotel->setCurrentIndex(cbHotel->findData(AHotelNumber));
        FCreating = false;
        LoadAllImages();
    }
    // The key must be set before the dialog shows, because showEvent reads the links only for a
    // key of 0 or more.
    FXX->SetKey(ARoomTypeNumber);
    FSelectedLabel = true;
    Retranslate();
    return true;
}

void TFrmImageSelector::Retranslate()
{
    setWindowTitle(tr("Image selector"));
    lblHotel->setText(tr("Hotel:"));
    gbImageType->setTitle(tr("Image type"));
    for (QAbstractButton* item : rgImageType->buttons())
        item->setText(OnlineImageCaption(TOnlineImageType(rgImageType->id(item))));
    gbURL->setTitle(tr("Image URL"));
    lblURL->setText(tr("URL"));
    lblURLDescription->setText(tr("Description"));
    lblAllImages->setText(tr("All images"));
    // The limit appears once Prepare has set FSelectedLabel and only if there is one: a limit of 5
    // reads "Selected images (Max 5)".
    lblSelectedImages->setText(FSelectedLabel && FMaxImages > 0
                                   ? tr("Selected images") + tr(" (Max %1)").arg(FMaxImages)
                                   : tr("Selected images"));
    bbRefresh->setText(tr("Refresh"));
    bbRefresh->setToolTip(tr("Reload images"));
    bbApply->setText(tr("&Save"));
    bbOK->setText(tr("Save/Cl&ose"));
    bbCancel->setText(tr("&Close"));
}

void TFrmImageSelector::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
    TFormOrvanta::changeEvent(AEvent);
}

void TFrmImageSelector::Execute(int ARoomTypeNumber, int AHotelNumber)
{
    if (Prepare(ARoomTypeNumber, AHotelNumber))
        ShowModal();
}

void TFrmImageSelector::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // Each showing reads the links anew, so a dialog used again for another key does not keep the
    // earlier list.
    if (FImages && FXX->Key() >= 0)
        FormActivate();
}

// Fetches into FImages only and leaves the list on screen alone. The refresh button rebuilds that
// list right after; Prepare leaves it to FormActivate, when the key is known.
void TFrmImageSelector::LoadAllImages()
{
    if (!FImages)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FImages->LoadImages(SelectedHotel(), ImageType(), kThumbnailWidth, kThumbnailHeight);
    // The progress window was opened by the OnImageListLoaded handler during the load. It and the
    // wait cursor go before any error message appears.
    CloseProgress();
    QApplication::restoreOverrideCursor();
    ShowLoadErrors();
}

void TFrmImageSelector::OpenProgress(const QString& ACaption, int AMax)
{
    if (!FProgress)
        FProgress = std::make_unique<TOrvantaSplash>(this);
    FProgress->SetCenterOver(this);
    FProgress->Clear();
    FProgress->SetCaption(ACaption);
    // A count of 0 stands for work of unknown length, such as creating the subfolders, and shows
    // the caption without a gauge.
    FProgress->SetShowGauge(AMax > 0);
    FProgress->SetMaxPosition(AMax);
    FProgress->show();
}

void TFrmImageSelector::StepProgress(const QString& AText)
{
    // A picture fetched while no progress is shown (the dialog coming up) steps nothing.
    if (!FProgress || !FProgress->isVisible())
        return;
    FProgress->SetCurrentItem(AText);
    FProgress->StepIt(1);
}

void TFrmImageSelector::CloseProgress()
{
    if (FProgress)
        FProgress->close();
}

void TFrmImageSelector::ShowLoadErrors()
{
    if (FImages && !FImages->Errors().isEmpty())
        TDialog::MessageDLGCenter(this, tr("Error in loading images:") + QStringLiteral("\n\r") + FImages->ErrorText(),
                                  mtError, {mbOK});
}

// Fills both lists from the links of the current key and drops links whose picture is gone from
// the server.
void TFrmImageSelector::FormActivate()
{
    FXX->LoadData();
    SelectedImageListView->clear();
    // Read backwards, so that a removed link leaves the rows still to read in place.
    for (int row = FXX->GetRecordCount(); row >= 1; --row) {
        const QString name = FXX->GetImageName(row);
        const std::unique_ptr<TOnlineImageFile> image = FImages->GetImageItem(name, kThumbnailWidth, kThumbnailHeight);
        if (image) {
            auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(image->Image)), image->Filename);
            // Inserting at the front undoes the backward reading: rows 3, 2, 1 end up in the list
            // as 1, 2, 3.
            SelectedImageListView->insertItem(0, item);
            continue;
        }
        // Only a picture the server says it does not have loses its link; a
        // server out of reach keeps every link.
        TOnlineImageFTP& ftp = FImages->FTP();
        // The picture is requested once more only to learn why it could not be had; the bytes are
        // not used. An exception leaves missing false, so the link stays.
        QByteArray scratch;
        bool missing = false;
        try {
            ftp.SetPath(QLatin1Char('/') + TOnlineImageFTP::ExtractImagePath(name));
            missing = ftp.Download(TOnlineImageFTP::ExtractImageName(name), scratch).NotFound;
        } catch (const Exception& e) {
            Q_UNUSED(e);
        }
        if (missing)
            FXX->DeleteImage(name);
    }
    // Passes on the links removed above right away, so that they do not wait for Save.
    FXX->ApplyData();
    ShowLoadErrors();
    edURL->setText(FXX->URL());
    edURLDescription->setText(FXX->URLDescription());
    // Comes last because it leaves out linked pictures and so needs the final set of links.
    RebuildAllImages();
}

void TFrmImageSelector::RebuildAllImages()
{
    AllImageListView->clear();
    if (!FImages)
        return;
    // Links carry a path while the fetched files are compared by bare name, so the path is cut off
    // first: a link to "a/lobby.jpg" hides "lobby.jpg".
    QSet<QString> linked;
    for (int row = 1; row <= FXX->GetRecordCount(); ++row)
        linked.insert(TOnlineImageFTP::ExtractImageName(FXX->GetImageName(row)));
    for (int i = 0; i < FImages->Count(); ++i) {
        const TOnlineImageFile& file = FImages->Item(i);
        if (linked.contains(file.Filename))
            continue;
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(file.Image)), file.Filename);
        item->setData(Qt::UserRole, i);
        AllImageListView->addItem(item);
    }
}

// Links the marked pictures in FXX and moves their items across, stopping at the limit.
void TFrmImageSelector::SelectMarked()
{
    QList<QListWidgetItem*> marked = AllImageListView->selectedItems();
    // selectedItems promises no order, so the items are sorted by row; the links are then added,
    // and the limit cuts off, from the top of the list down.
    std::sort(marked.begin(), marked.end(), [this](QListWidgetItem* A, QListWidgetItem* B) {
        return AllImageListView->row(A) < AllImageListView->row(B);
    });
    for (QListWidgetItem* item : marked) {
        // With a limit of 5, 3 selected and 4 marked, the first two move and the other two stay
        // marked where they are.
        if (FMaxImages > 0 && SelectedImageListView->count() >= FMaxImages)
            break;
        FXX->SaveImage(FImages->GetFullImageName(item->text()));
        // The new item copies icon and text before the old one is taken out and deleted; takeItem
        // hands over ownership, so the delete is needed.
        SelectedImageListView->addItem(new QListWidgetItem(item->icon(), item->text()));
        delete AllImageListView->takeItem(AllImageListView->row(item));
    }
}

// Removes the links first and then rebuilds the other list from FXX, which puts the pictures back
// in the order of FImages. A picture that FImages does not hold, for instance after a change of
// kind, leaves the selected list without appearing in the other.
void TFrmImageSelector::DeselectMarked()
{
    const QList<QListWidgetItem*> marked = SelectedImageListView->selectedItems();
    for (QListWidgetItem* item : marked) {
        FXX->DeleteImage(FImages->GetFullImageName(item->text()));
        delete SelectedImageListView->takeItem(SelectedImageListView->row(item));
    }
    RebuildAllImages();
}

// Marks everything and uses the same path as a single move, so the limit holds here too.
void TFrmImageSelector::bbLeftClick()
{
    AllImageListView->selectAll();
    SelectMarked();
}

void TFrmImageSelector::bbSingleLeftClick()
{
    SelectMarked();
}

void TFrmImageSelector::bbRightClick()
{
    SelectedImageListView->selectAll();
    DeselectMarked();
}

void TFrmImageSelector::bbSingleRightClick()
{
    DeselectMarked();
}

void TFrmImageSelector::Save()
{
    // The address fields reach FXX only here, and before ApplyData, so that one call passes them
    // on together with the links.
    FXX->SaveURL(edURL->text(), edURLDescription->text());
    FXX->ApplyData();
}

void TFrmImageSelector::bbApplyClick()
{
    Save();
}

void TFrmImageSelector::bbOKClick()
{
    Save();
    SetModalResult(mrOk);
    close();
}

void TFrmImageSelector::bbCancelClick()
{
    // The moves were recorded in FXX as they were made, so closing without saving has to discard
    // them there.
    FXX->DiscardData();
    SetModalResult(mrCancel);
    close();
}

// Fetches the pictures for the hotel and kind now chosen. FXX and the selected list are not
// touched, so moves not yet saved survive, and their pictures stay out of the rebuilt list.
void TFrmImageSelector::bbRefreshClick()
{
    LoadAllImages();
    RebuildAllImages();
}

} // namespace vendrix
