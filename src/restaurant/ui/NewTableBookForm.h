#pragma once
// "Table booking": the window in which a restaurant table booking is made or
// changed, over TTableBookXX. The tables overview opens it (ShowReservation) as a
// maximised document window and is reloaded when it closes after "OK" or "Check
// in"; "&Cancel" writes nothing and leaves the overview as it is.

#include "forms/FormOrvanta.h"
#include "restaurant/TableBookXX.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTabWidget;
class QTableWidget;

namespace vendrix {

class TTablesForm;

class TNewTableBookForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TNewTableBookForm(QWidget* AOwner = nullptr);
    ~TNewTableBookForm() override;

    TTableBookXX& XX() { return FXX; }
    // The overview reloaded when the form closes (none after Cancel).
    void SetCallingForm(TTablesForm* AForm) { FCallingForm = AForm; }
    TTablesForm* CallingForm() const { return FCallingForm; }
    // Opens the booking the caller described in XX() and shows it.
    void OpenBooking();

    QTableWidget* TableGrid() const { return FGrid; }
    QPushButton* SaveButton() const { return FSave; }
    QPushButton* CheckinButton() const { return FCheckin; }
    QPushButton* CancelButton() const { return FCancel; }
    QLineEdit* LastNameEdit() const { return FLastName; }
    QTabWidget* Tabs() const { return FTabs; }
    QTableWidget* ArrangementGrid() const { return FArrGrid; }
    QPushButton* NewArrLineButton() const { return FNewArrLine; }
    QPushButton* DeleteArrLineButton() const { return FDeleteArrLine; }
    QTableWidget* ContactsGrid() const { return FContactsGrid; }
    QPlainTextEdit* NotePage(int APage) const { return FNotes[APage - 1]; }
    QPushButton* EnlargeButton(int APage) const { return FEnlarge[APage - 1]; }

    void SaveButtonClick();
    void CheckinButtonClick();
    void CancelButtonClick();

protected:
    void closeEvent(QCloseEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void BuildControls();
    // The "Arr.", "Contacts" and "Notes" tabs.
    void BuildTabs();
    void TabChanged(int AIndex);
    void ShowList(QTableWidget* AGrid, const TTableBookList& AList);
    // The arrangement manager's lines in the editable columns (hsEditArrInVendrixEnabled).
    void ShowEditableLines();
    void ArrangementCellChanged(int ARow, int ACol);
    // The ware-group picker, then the ware picker of the chosen group.
    void PickArrangementGroup();
    // The ware picker of the line's group; a cancel also empties the group with AGroupToo.
    void PickArrangementWare(bool AGroupToo);
    // A ware text with stars: the PLU picker in name mode, its OK fills the line.
    void PickArrangementPlu();
    void NewArrLine();
    void DeleteArrLine();
    void EnlargeNote(int APage);
    QLabel* Label(const char* ASource);
    void Keep(QObject* ATarget, const char* ASource);
    void Retranslate();
    void ShowData();
    void ReadData();
    void ShowRows();
    void FillBox(QComboBox* ABox, const TTableBookBox& AData);
    void CellChanged(int ARow, int ACol);
    void CurrentCellChanged(int ARow, int ACol, int APrevRow, int APrevCol);
    void MoveTo(int ACol, int ARow);
    void PickTable(int ARow);
    void SearchCustomer();
    void EditCustomer();
    // The customer of the linked address whose kind the user chooses; 0 when none.
    int ChooseLinkedCustomer(const QList<QPair<int, int>>& ALinked);
    void InsertLine();
    void DeleteLine();
    void Focus(TTableBookXX::TFocus AFocus);
    bool Finish(bool ASaved);

    TTableBookXX FXX;
    QList<QPair<QPointer<QObject>, const char*>> FCaptions;
    QPointer<TTablesForm> FCallingForm;
    bool FFilling = false;
    bool FClosing = false;
    QLabel* FPanel = nullptr;
    QLabel* FTypeLabel = nullptr;
    QLineEdit* FLastName = nullptr;
    QLineEdit* FFirstName = nullptr;
    QLineEdit* FPhone = nullptr;
    QLineEdit* FMobile = nullptr;
    QLineEdit* FAddress[3] = {nullptr, nullptr, nullptr};
    QLineEdit* FEmail = nullptr;
    QComboBox* FType = nullptr;
    QComboBox* FStatus = nullptr;
    QComboBox* FSegment = nullptr;
    QComboBox* FPos = nullptr;
    QComboBox* FGuestType = nullptr;
    QComboBox* FPurpose = nullptr;
    QComboBox* FPayment = nullptr;
    QComboBox* FHotel = nullptr;
    QComboBox* FProjectCode = nullptr;
    QLabel* FProjectCodeLabel = nullptr;
    QLabel* FHotelLabel = nullptr;
    QTabWidget* FTabs = nullptr;
    QTableWidget* FGrid = nullptr;
    QTableWidget* FArrGrid = nullptr;
    QToolButton* FShowNotes = nullptr;
    QPushButton* FNewArrLine = nullptr;
    QPushButton* FDeleteArrLine = nullptr;
    bool FArrFilling = false;
    QTableWidget* FContactsGrid = nullptr;
    QLabel* FNoteCaptions[3] = {nullptr, nullptr, nullptr};
    QPlainTextEdit* FNotes[3] = {nullptr, nullptr, nullptr};
    QPushButton* FEnlarge[3] = {nullptr, nullptr, nullptr};
    QPushButton* FCustomer = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FCheckin = nullptr;
    QPushButton* FCancel = nullptr;
};

} // namespace vendrix
