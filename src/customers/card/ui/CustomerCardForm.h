#pragma once
// The customer card window: the header with the customer's name, address and
// numbers, the page control of the customer's pages and the bottom buttons. It
// shows what its controller decides and hands every click and key to it.
//
// A caller sets the customer (or a new one of a type), the user's access and the
// presets, then shows the card; after a modal show it reads CustomerNumber unless
// the modal result is 2 (closed without saving). Keys reach the card before the
// focused control: Escape closes, Alt+letter and Ctrl+Tab switch pages.

#include "customers/card/CustomerCardXX.h"
#include "forms/FormOrvanta.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vendrix {

class TCardAgreementsPage;
class TCardCoursesPage;
class TCardNotesPage;
class TCardCategoriesPage;
class TCardLinksPage;
class TCardOrderBookPage;
class TCardContactsPage;
class TCardCoursesPage;
class TCardIdentityMailPage;
class TCardPicturePage;
class TCardRoomsXX;
class TCardOnlinePages;
class TCardPayTVGroup;
class TfrmCustomerRooms;

class TKunde : public TFormOrvanta, public TNotifySubscriberBase {
    Q_OBJECT
    Q_PROPERTY(int CustomerNumber READ CustomerNumber WRITE SetCustomerNumber)
    Q_PROPERTY(int CustomerType READ CustomerType WRITE SetCustomerType)
    Q_PROPERTY(bool NewCustomer READ NewCustomer WRITE SetNewCustomer)
    Q_PROPERTY(int AccessLevel READ AccessLevel WRITE SetAccessLevel)
    Q_PROPERTY(bool AllowClipBoard READ AllowClipBoard WRITE SetAllowClipBoard)
public:
    explicit TKunde(QWidget* AOwner = nullptr);
    ~TKunde() override;

    TCustomerCardXX& XX() { return *FXX; }
    int CustomerNumber() const { return FXX->CustomerNumber; }
    void SetCustomerNumber(int AValue) { FXX->CustomerNumber = AValue; }
    int CustomerType() const { return FXX->CustomerType; }
    void SetCustomerType(int AValue) { FXX->CustomerType = TChosenType(AValue); }
    bool NewCustomer() const { return FXX->NewCustomer; }
    void SetNewCustomer(bool AValue) { FXX->NewCustomer = AValue; }
    int AccessLevel() const { return FXX->AccessLevel; }
    void SetAccessLevel(int AValue) { FXX->AccessLevel = TAccessLevel(AValue); }
    // The close code (TCardCloseCode).
    int Tag() const { return FXX->CloseCode(); }
    // The card may take card numbers from the clipboard (with hsBonusWihtDiscount);
    // set before the card is shown.
    bool AllowClipBoard() const { return FAllowClipBoard; }
    void SetAllowClipBoard(bool AValue) { FAllowClipBoard = AValue; }
    // Whether the card listens to the card reader, and has the clipboard reader on.
    bool CardReadsSubscribed() const { return FCardReadsSubscribed; }
    bool ClipBoardOn() const { return FClipBoardOn; }
    QString ClassName() const override { return QStringLiteral("TKunde"); }
    // A card read while the card is open goes to the card fields (the hourglass
    // shows while the reader reads).
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;
    // Called while the card closes, with the card and its modal result.
    std::function<void(TKunde* ACard, int AModalResult)> OnFormClose;

    // The first existing card of the main window's document area that shows the
    // customer; none when no card shows it.
    static TKunde* FindCustomer(int ASearchCustomerNumber);

    // Opens the customer and fills the card (the first showing does it). False when
    // the card closes instead.
    bool FormShow();
    // Close: a changed card asks to save first; a save that fails keeps it open.
    void ButtonCustomerCancelClick();
    // "Save+&Exit" (closes), "Save" and "Ok/&Save" (stay open).
    bool ButtonSaveAndFinishClick(TCardSaveCommand ACommand);
    // Deactivate / Reactivate: the flags change, the next save writes them.
    void ButtonMarkRecordAsDeletedClick();
    // A card of several customers enables only the controls of the field groups
    // every selected type allows (a control's "Tag" property, else its page's).
    void EnableMultiEditControls(const QList<int>& AGroups);
    // What the controls hold, over the customer as loaded.
    TCardInput Input() const;
    // The page of ATab, shown and loaded.
    void ShowPage(TCardTab ATab);
    TCardTab ActivePage() const;
    bool PageVisible(TCardTab ATab) const;
    // Every windowed control but the page control, the bottom panel and Close is
    // disabled while read-only.
    void SetControlsReadOnly(QWidget* AControl, bool AReadOnly, bool ARecurse);
    // Leaving the zip code fills the city; a country chosen shows its name and
    // the city of the zip code there.
    void EditZipCodeExit();
    void cbxCountryCloseUp();

    QWidget* pnlCustomerMain;
    QLabel* lblLastName;
    QLineEdit* edtLastName;
    QLineEdit* edtFirstName;
    QLineEdit* edtMiddlename;
    QLineEdit* edtSuffix;
    QComboBox* cbGenderTitle;
    QLineEdit* edtJobTitle;
    QLineEdit* EditAddress1;
    QLineEdit* EditAddress2;
    QLineEdit* EditAddress3;
    QLineEdit* EditZipCode;
    QLineEdit* EditCity;
    QComboBox* cbxCountry;
    QLabel* lblCountryName;
    QLineEdit* edtPhone;
    QLineEdit* edtMobile;
    QLineEdit* edtFax;
    QLineEdit* edtWeb;
    QLineEdit* EditHotelNumber;
    QCheckBox* cbxIsLocalHotel;
    QLineEdit* edtOnlineLogin;
    QLineEdit* edtOnlinePassword;
    QCheckBox* cxcbDoAnonymize;
    QCheckBox* cxcbBlockGDPRMails;
    QCheckBox* cbxPDFConversion;
    QComboBox* cbxPOS;
    QComboBox* cbxSegment;
    QComboBox* cbxPurpose;
    QComboBox* cbxGuestType;
    QLabel* lblPOS;
    QLineEdit* EditIATANumber;
    QLabel* LabelIATANumber;
    QLineEdit* edtCVRSE;
    QLineEdit* edtExternDebitor;
    QLineEdit* edtCard;
    QLineEdit* edtPassPort;
    QLineEdit* edtNBDate;
    QLineEdit* edtWindaId;
    QLineEdit* EditDIBSHotelID;
    QCheckBox* cbNotWanted;
    QLineEdit* edtCreated;
    QLineEdit* edtUpdated;
    QLabel* pnlCaption2;
    QComboBox* cxHotelComboBox;
    QTabWidget* pcCustomer;
    QWidget* pnlBottom;
    QPushButton* ButtonCustomerCancel;
    QPushButton* ButtonSaveAndFinish;
    QPushButton* ButtonSave;
    QPushButton* ButtonUpdateCustomer;
    QPushButton* ButtonMarkRecordAsDeleted;
    QComboBox* cbxSalesman;
    // The header's language, region (of the country chosen), flags, bill device
    // and a sales channel's digicode.
    QComboBox* cbxLanguage;
    QComboBox* cbxRegion;
    QComboBox* cbxBillDevice;
    QLineEdit* EditFlagA;
    QLineEdit* EditFlagB;
    QLineEdit* EditFlagC;
    QLineEdit* EditFlagD;
    QLineEdit* edtDigicode;
    // The regions of the chosen country, the row's region selected ("<None>"
    // when it has none there); the list shows only with regions to choose.
    void FillRegionList(int ARegion);
    // The suggestions of the four flag fields, read once for all of them.
    void FillFlagLookups();
    // With hsCapitalLetters: capitals on the name and address fields.
    void CapitalizeNameFields();
    // The links and contact-person pages, the agreements and products pages.
    TCardLinksPage& LinksPage() { return *FLinksPage; }
    TCardAgreementsPage& AgreementsPage() { return *FAgreementsPage; }
    TCardCoursesPage& CoursesPage() { return *FCoursesPage; }
    TCardNotesPage& NotesPage() { return *FNotesPage; }
    TCardCategoriesPage& CategoriesPage() { return *FCategoriesPage; }
    TCardOrderBookPage& OrderBookPage() { return *FOrderBookPage; }
    TCardContactsPage& ContactsPage() { return *FContactsPage; }
    // The main window's File action: the shown grid of the "&Contacts" page to
    // the file chosen, in the kind its extension names (txt, xls, html, xml, csv,
    // xlsx); the other pages write nothing.
    Q_INVOKABLE void Save2File();
    // Refreshes the journal's attachment list when it was made.
    Q_INVOKABLE void RefreshJournal();
    // Asks for the file Save2File() writes; empty when none was chosen.
    std::function<QString(QWidget* AParent)> ChooseExportFile;
    // The header's two columns, the caption line and the bottom buttons, which the
    // pages' own controls join.
    QGridLayout* HeaderLeft;
    QGridLayout* HeaderRight;
    QHBoxLayout* CaptionLine;
    QHBoxLayout* BottomButtons;
    TCardIdentityMailPage& IdentityMail() { return *FIdentityMail; }
    TCardPicturePage& PicturePage() { return *FPicturePage; }
    TCardRoomsXX& Rooms() { return *FRooms; }
    TCardOnlinePages& OnlinePages() { return *FOnlinePages; }
    TCardPayTVGroup& PayTVGroup() { return *FPayTVGroup; }
    // The "Rooms" page's frame, made when the page is first shown.
    TfrmCustomerRooms* frmCustomerRooms = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // The card reader and the clipboard reader, switched on when the card opens
    // and left when it closes.
    void SubscribeCardReads();
    void UnsubscribeCardReads();
    bool FAllowClipBoard = false;
    bool FCardReadsSubscribed = false;
    bool FClipBoardOn = false;
    void FillLists();
    void InputValuesIntoFields();
    void ApplyVisibilities();
    void TrackEdits();
    void WireHeaderHandlers();
    void FocusFailedControl();
    // The zip code choice list over the card; none when cancelled.
    std::optional<QString> ChooseCity(const QString& AZipCode, int ACountryNumber);
    void PageChanged();
    bool HandleKey(QKeyEvent* AKey);
    // A card in the main window's document area is kept inside it when moved.
    void KeepInsideDocumentArea();

    std::unique_ptr<TCustomerCardXX> FXX;
    TCardIdentityMailPage* FIdentityMail = nullptr;
    // The labels beside the controls the visibility rules show or hide.
    QHash<QWidget*, QLabel*> FLabels;
    bool FShown = false;
    // The country whose regions the region list holds.
    int FRegionCountry = -1;
    bool FClosing = false;
    TCardLinksPage* FLinksPage = nullptr;
    TCardAgreementsPage* FAgreementsPage = nullptr;
    TCardPicturePage* FPicturePage = nullptr;
    std::unique_ptr<TCardRoomsXX> FRooms;
    TCardOnlinePages* FOnlinePages = nullptr;
    TCardPayTVGroup* FPayTVGroup = nullptr;
    void ShowCustomerRooms();
    TCardCoursesPage* FCoursesPage = nullptr;
    TCardNotesPage* FNotesPage = nullptr;
    TCardCategoriesPage* FCategoriesPage = nullptr;
    TCardOrderBookPage* FOrderBookPage = nullptr;
    TCardContactsPage* FContactsPage = nullptr;
    TCardReadCursor FCardReadCursor;
};

} // namespace vendrix
