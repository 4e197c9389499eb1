#include "gift/ui/GiftCertificateTypeFormUnit.h"

#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "core/SystemCL.h"
#include "core/TemplateTexts.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/GridCheckDelegate.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "forms/TForm.h"
#include "gift/GiftCertificateTypeXX.h"
#include "gift/GiftTokenFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {

const QString fText = QStringLiteral("Text");
const QString fSortNumber = QStringLiteral("SortNumber");
const QString fGlobal = QStringLiteral("FK_GlobalGiftTokenHotelId");
const QString fOnline = QStringLiteral("Online");

// The issuer id's editor: a new value is written only when the type may change it.
class TGlobalIdDelegate : public QStyledItemDelegate {
public:
    TGlobalIdDelegate(TGiftCertificateTypeFormUnit* AForm) : QStyledItemDelegate(AForm), FForm(AForm) {}
    void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override
    {
        if (FForm->AcceptGlobalId(AIndex.row()))
            QStyledItemDelegate::setModelData(AEditor, AModel, AIndex);
    }

private:
    TGiftCertificateTypeFormUnit* FForm;
};

bool MasterLogin()
{
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn() && login->IsMasterLogin();
}

} // namespace

TGiftCertificateTypeFormUnit::TGiftCertificateTypeFormUnit(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("GiftCertificateTypeFormUnit"));
    setWindowTitle(tr("Gift certificate"));
    lblTitle->SetTitleCaption(tr("Gift certificate"));
    auto* main = new QVBoxLayout(PanelMain);
    main->setContentsMargins(0, 0, 0, 0);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setStretchLastSection(true);
    main->addWidget(FGrid);
    FPopup = new QMenu(this);
    FPopup->setObjectName(QStringLiteral("PopupMenu"));
    QAction* setup = FPopup->addAction(tr("Setup template"));
    setup->setObjectName(QStringLiteral("miSetupTemplate"));
    connect(setup, &QAction::triggered, this, &TGiftCertificateTypeFormUnit::SetupTemplate);
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& APos) { FPopup->popup(FGrid->viewport()->mapToGlobal(APos)); });
    bbZoom->hide();
    bbEdit->hide();
    bbDelete->hide();
    PanelZoom->hide();
    connect(bbInsert, &QPushButton::clicked, this, &TGiftCertificateTypeFormUnit::InsertType);
    // The chosen row is kept before the base's save and close.
    disconnect(bbSaveClose, nullptr, this, nullptr);
    connect(bbSaveClose, &QPushButton::clicked, this, &TGiftCertificateTypeFormUnit::SaveCloseClick);
    resize(900, 420);
}

TGiftCertificateTypeFormUnit::~TGiftCertificateTypeFormUnit()
{
    FGrid->setModel(nullptr);
}

TGiftCertificateTypeXX* TGiftCertificateTypeFormUnit::GiftCertificateTypeXX() const
{
    return dynamic_cast<TGiftCertificateTypeXX*>(XX());
}

void TGiftCertificateTypeFormUnit::SetGiftCertificateTypeXX(TGiftCertificateTypeXX* AValue)
{
    if (AValue)
        // The findings are told once the save's unit of work is over, with nothing
        // written: one box per type without a sort number.
        AValue->SetHandleInvalidData([this](TDataSet*, TValidateDataSet* AErrors) {
            int missing = 0;
            for (int i = 0; AErrors && i < AErrors->Count(); ++i)
                if (AErrors->Items(i).ErrorCode == TGiftCertificateTypeMX::kSortNumberRequired)
                    ++missing;
            QMetaObject::invokeMethod(
                this,
                [this, missing] {
                    for (int i = 0; i < missing; ++i)
                        TDialog::MessageDLGCenter(this, tr("Sort number is required!"), mtError, {mbOK});
                },
                Qt::QueuedConnection);
            return AErrors && AErrors->Count() == 0;
        });
    SetXX(AValue);
}

void TGiftCertificateTypeFormUnit::ScreenBinder()
{
    TFormChild::ScreenBinder();
    TGiftCertificateTypeXX* xx = GiftCertificateTypeXX();
    if (!xx || !xx->MX()->GetDetailDataset())
        return;
    FGrid->setModel(nullptr);
    // The template and card keys are hidden columns of the table; the set-up shows
    // them as look-ups.
    TBasicClient* rows = xx->MX()->GetDetailDataset();
    for (const char* field :
         {"FK_TemplateNumber", "FK_TemplateNumberPrint", "FK_CardTemplate", "Online", "FK_GlobalGiftTokenHotelId"})
        if (const int index = rows->FieldIndex(QString::fromLatin1(field)); index >= 0)
            rows->FieldDefs(index).Visible = true;
    FModel = std::make_unique<TRowSetModel>(rows);
    FGrid->setModel(FModel.get());
    FGenerateTemplates = TGiftTokenTypeFX::OpenTemplates(ttgcGenerateId);
    FPrintTemplates = TGiftTokenTypeFX::OpenTemplates(ttgcPrint);
    FCardTemplates = TGiftTokenTypeFX::OpenCardTemplates();
    SetupColumns();
}

void TGiftCertificateTypeFormUnit::SetupColumns()
{
    TcxGridDBTableViewCL::SetupCurrentProgramPartStyleSheet(FGrid);
    const bool pickList = ChildType() == ctSearchResult;
    const bool editable = !pickList && GiftCertificateTypeXX()->Editable();
    TcxGridDBTableViewCL::HideColumn(FGrid, QString(), true);
    TcxGridDBTableViewCL::ColumnSetup(FGrid, fText, 0, 200, tr("Text"));
    TcxGridDBTableViewCL::ColumnSetup(FGrid, fSortNumber, 1, 90, tr("Sort number"));
    if (!pickList) {
        TcxGridDBTableViewCL::lcbColumnSetup(FGrid, QStringLiteral("FK_TemplateNumber"), 2, 140,
                                             tr("Template generate id"), QStringLiteral("TemplateNumber"),
                                             QStringLiteral("Name"), FGenerateTemplates.get());
        TcxGridDBTableViewCL::lcbColumnSetup(FGrid, QStringLiteral("FK_TemplateNumberPrint"), 3, 120,
                                             tr("Template issue"), QStringLiteral("TemplateNumber"),
                                             QStringLiteral("Name"), FPrintTemplates.get());
        TcxGridDBTableViewCL::lcbColumnSetup(FGrid, QStringLiteral("FK_CardTemplate"), 4, 120, tr("Template card"),
                                             QStringLiteral("PK_CardTemplate"), QStringLiteral("Note"),
                                             FCardTemplates.get());
        TcxGridDBTableViewCL::ColumnSetup(FGrid, fOnline, 5, 70, tr("Online"));
        if (const int column = TcxGridDBTableViewCL::ColumnOfField(FGrid, fOnline); column >= 0) {
            QAbstractItemDelegate* old = FGrid->itemDelegateForColumn(column);
            FGrid->setItemDelegateForColumn(column, new TGridCheckDelegate(FGrid));
            delete old;
        }
        TLoginSMX* login = GetLoginSMX();
        const bool chain = THotelSetupTX::SettingBool(hsGiftCertificateGlobalEnable,
                                                      login->SignedIn() ? login->HotelCustomerNumber() : 0);
        if (MasterLogin() && chain) {
            TcxGridDBTableViewCL::ColumnSetup(FGrid, fGlobal, 6, 80, tr("Global"));
            if (const int column = TcxGridDBTableViewCL::ColumnOfField(FGrid, fGlobal); column >= 0) {
                QAbstractItemDelegate* old = FGrid->itemDelegateForColumn(column);
                FGrid->setItemDelegateForColumn(column, new TGlobalIdDelegate(this));
                delete old;
            }
        }
    }
    FGrid->setSortingEnabled(false);
    FGrid->setContextMenuPolicy(MasterLogin() && !pickList ? Qt::CustomContextMenu : Qt::NoContextMenu);
    bbInsert->setVisible(!pickList);
    // A pick list of two columns needs no set-up window's width.
    if (pickList)
        resize(420, 360);
    FGrid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                          | QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    QPalette palette = FGrid->palette();
    palette.setColor(QPalette::Base, palette.color(editable ? QPalette::Window : QPalette::ToolTipBase));
    FGrid->setPalette(palette);
    if (FModel->rowCount() > 0 && !FGrid->currentIndex().isValid())
        FGrid->setCurrentIndex(FModel->index(0, TcxGridDBTableViewCL::ColumnOfField(FGrid, fText)));
}

void TGiftCertificateTypeFormUnit::InsertType()
{
    TGiftCertificateTypeXX* xx = GiftCertificateTypeXX();
    TBasicClient* rows = xx ? xx->MX()->GetDetailDataset() : nullptr;
    if (!rows || !rows->Active() || !xx->Editable())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rows->Append();
    rows->Post();
    QApplication::restoreOverrideCursor();
    const QModelIndex text = FModel->index(rows->RecNo(), TcxGridDBTableViewCL::ColumnOfField(FGrid, fText));
    FGrid->setFocus();
    FGrid->setCurrentIndex(text);
}

bool TGiftCertificateTypeFormUnit::AcceptGlobalId(int ARow)
{
    TGiftCertificateTypeXX* xx = GiftCertificateTypeXX();
    TBasicClient* rows = xx ? xx->MX()->GetDetailDataset() : nullptr;
    if (!rows || ARow < 0 || ARow >= rows->RecordCount())
        return false;
    rows->SetRecNo(ARow);
    const int id = rows->FieldByName(QStringLiteral("Id")).toInt();
    if (id > 0 && TGiftTokenFX::NumberOfActiveGiftToken(id) > 0) {
        TDialog::MessageDLGCenter(this, tr("Global id can not be changed.\r\nGift certificates are already issued"),
                                  mtError, {mbOK});
        return false;
    }
    return true;
}

void TGiftCertificateTypeFormUnit::SetupTemplate()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const QString& name : {QStringLiteral("TemplateViewer.exe"), QStringLiteral("TemplateViewer")})
        if (QFileInfo(folder.filePath(name)).isFile()) {
            TSystemCL::QXExecuteFile(folder.filePath(name), {}, folder.path());
            return;
        }
    TDialog::MessageDLGCenter(this, tr("The template viewer is not installed in the program's folder."), mtInformation,
                              {mbOK});
}

void TGiftCertificateTypeFormUnit::SaveCloseClick()
{
    FSelectedGlobalHotelId = 0;
    if (TGiftCertificateTypeXX* xx = GiftCertificateTypeXX()) {
        TBasicClient* rows = xx->MX()->GetDetailDataset();
        const QModelIndex current = FGrid->currentIndex();
        if (rows && rows->Active() && current.isValid() && current.row() < rows->RecordCount()) {
            rows->SetRecNo(current.row());
            FSelectedGlobalHotelId = rows->FieldByName(fGlobal).toInt();
        }
    }
    if (ChildType() == ctSearchResult && IsModal()) {
        SetModalResult(mrOk);
        return;
    }
    bbSaveCloseClick();
}

} // namespace vendrix
