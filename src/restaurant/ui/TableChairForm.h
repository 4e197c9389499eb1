#pragma once
// The tables overview's dialogs for its day's tables: " New Table / Chair"
// (TfrmTableChair) enters a new table or chair, or changes one, over
// TTableChairXX; TFormCopyTables asks for the days of copying a day's tables;
// TfrmOpenTC picks one of the open tables and chairs. They only collect; the
// overview writes.

#include "forms/FormOrvanta.h"
#include "restaurant/TableChairXX.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace vendrix {

class TfrmOpenTC;

class TfrmTableChair : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmTableChair(QWidget* AOwner = nullptr);

    // The dialog's values; set TableDate, Editing and TableNumberID (and the
    // hotel) before Prepare().
    TTableChairXX& XX() { return FXX; }
    // Fills the dialog from its rules (FormShow).
    void Prepare();
    QString GetChosenLinks() const { return FXX.GetChosenLinks(); }

    QComboBox* cbTableType = nullptr;
    QLineEdit* edtTableNr = nullptr;
    QLineEdit* edtChairNr = nullptr;
    QLineEdit* EdTableName = nullptr;
    QComboBox* Cbcolor = nullptr;
    QLineEdit* edPax = nullptr;
    QComboBox* HotelBox = nullptr;
    QLabel* lblHotel = nullptr;
    QListWidget* cbLinks = nullptr;
    QLabel* lblLinks = nullptr;
    QPushButton* btnOK1 = nullptr;
    QPushButton* btnCancel1 = nullptr;
    // The picker of open tables and chairs (OpenTables of the rules), whose
    // choice goes into the table and chair edits: shown for a new table only.
    QPushButton* btnOpenTC = nullptr;
    // The program's one picker, made on the first show.
    static TfrmOpenTC* Picker();

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void btnOpenTCClick();
    // Reads the controls into the rules and sets "Save/Close" (edtTableNrChange).
    void ReadControls();
    void UpdateButtons();

    TTableChairXX FXX;
    bool FFilling = false;
};

class TFormCopyTables : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormCopyTables(QWidget* AOwner = nullptr);

    QDate SourceDate() const;
    void SetSourceDate(const QDate& AValue);
    QDate TargetDate() const;
    void SetTargetDate(const QDate& AValue);
    bool KeepExistingTables() const;
    bool CopyToPeriod() const { return FCopyToPeriod; }
    void SetCopyToPeriod(bool AValue);

    QDateEdit* DtpFrom = nullptr;
    QDateEdit* dtpToDate = nullptr;
    QCheckBox* cbKeepExisting = nullptr;
    QLabel* lblCaption = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    bool FCopyToPeriod = false;
};

// The open tables and chairs with the start of their booking; OK (or a double
// click, or Enter) takes the focused one.
class TfrmOpenTC : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmOpenTC(QWidget* AOwner = nullptr);

    void SetOpenTables(const QList<TOpenTableChair>& ATables);
    // The chosen table and chair; both empty when nothing was chosen.
    QString TableNr;
    QString ChairNr;

    QTreeWidget* lvOpenTC = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void btnOkClick();
};

} // namespace vendrix
