#pragma once
// The follow-up box: one follow-up (a task or to-do) created, read, changed or
// completed, or several changed at once, over its widget-free controller
// (customers/followup/FollowUpBoxXX.h). The main window's "New task" opens it as
// a new private task; the to-do list opens it for its rows.

#include "customers/followup/FollowUpBoxXX.h"
#include "forms/FormOrvanta.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace vendrix {

class TFollowUpBoxDBX : public TFormOrvanta {
    Q_OBJECT
public:
    // AState: the caller's unit of work the box writes in; none: a short unit of
    // its own at each click.
    explicit TFollowUpBoxDBX(QWidget* AOwner = nullptr, TDbState* AState = nullptr);
    ~TFollowUpBoxDBX() override;

    TFollowUpBoxXX& XX() { return *FXX; }
    // The open box that edits the follow-up; null when none.
    static TFollowUpBoxDBX* FindFollowUpBox(int AFollowUPNumber);
    // Loads the follow-up; false when another box has it (that box comes forward).
    bool SetFollowUPNumber(int ANumber);
    void SetFollowUpBoxStyle(TFollowUpBoxStyles AStyle);

    // The file a photo is read from ("" when none is chosen); a file dialog by default.
    std::function<QString(QWidget*)> ChoosePhotoFile;

    void SaveClick();
    void DoneClick();
    void CancelButtonClick();
    void bbReservationClick();
    void btnCategoryClick();
    void btnTimeStampClick();
    void btnNameClick();
    void bbEnlargeNoteClick();
    void bbtnAddPictureClick();
    void bbtnShowPictureClick();
    void bbtnDeletePictureClick();

    QLabel* pnlCaption = nullptr;
    QLabel* StatePanel = nullptr;
    QDateEdit* DateDataField = nullptr;
    QComboBox* TypeDataField = nullptr;
    QComboBox* PriorityDataField = nullptr;
    QWidget* NamePanel = nullptr;
    QRadioButton* rbShowGuestName = nullptr;
    QRadioButton* rbShowCompanyName = nullptr;
    QRadioButton* rbShowAgencyName = nullptr;
    QRadioButton* rbShowAgentName = nullptr;
    QLineEdit* ShownName = nullptr;
    QLineEdit* ShownPhone = nullptr;
    QWidget* ReferencePanel = nullptr;
    QLabel* ReferenceValue = nullptr;
    QWidget* DepositPanel = nullptr;
    QLineEdit* CurrencyEdit1 = nullptr;
    QLineEdit* Currency = nullptr;
    QTabWidget* ListTabs = nullptr;
    QListWidget* UserDataList = nullptr;
    QListWidget* DepartmentDataList = nullptr;
    QListWidget* clbGroups = nullptr;
    QWidget* CategoryPanel = nullptr;
    QListWidget* cxlbCategoryGroups = nullptr;
    QListWidget* cxlbCategory = nullptr;
    QCheckBox* cbDeviation = nullptr;
    QLabel* lblRoom = nullptr;
    QComboBox* cxcbRoomNumber = nullptr;
    QPlainTextEdit* NoteDataField = nullptr;
    QPushButton* btnTimeStamp = nullptr;
    QPushButton* btnName = nullptr;
    QPushButton* btnCategory = nullptr;
    QPushButton* bbEnlargeNote = nullptr;
    QPushButton* bbtnShowPicture = nullptr;
    QPushButton* bbtnAddPicture = nullptr;
    QPushButton* bbtnDeletePicture = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* DoneButton = nullptr;
    QPushButton* bbReservation = nullptr;

protected:
    void closeEvent(QCloseEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void Refresh();
    void FillList(QListWidget* AList, const TFollowUpBoxChecks& AItems);
    void Close(int AResult);

    std::unique_ptr<TFollowUpBoxXX> FXX;
    bool FRefreshing = false;
};

} // namespace vendrix
