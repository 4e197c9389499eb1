#pragma once
// The SMS template dialog: a grid of the SMS templates of the dialog's kinds, the
// text of the current template with the tags it may use and a live preview for
// the first receiver, and the send of that text to every receiver the resolver
// was given. Edits of the templates are kept in memory and written in one short
// unit of work when the person saves; the send runs on a worker thread while the
// dialog shows its progress, and ends in the send-state dialog.
//
// TBookingSMSTemplateDialog lists the booking kinds as well; the card-management
// form's TCardManageSMSTemplateDialog gives its templates kind 9.

#include "messaging/SMSTemplateListMX.h"
#include "messaging/SMSGroupSend.h"

#include "forms/FormOrvanta.h"

#include <QString>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace vendrix {

class TCustomSMSTagResolver;
class TCustomSMSTags;
class TTagInsidePopupWindow;

class TSMSTemplateDialog : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TSMSTemplateDialog(QWidget* AOwner = nullptr);
    ~TSMSTemplateDialog() override;

    // Reads the templates (once, before the first show) and the tags; neither
    // ATags nor ATagResolver is owned. The resolver gets the tags and raises on a
    // broken tag.
    void Prepare(const TCustomSMSTags* ATags, TCustomSMSTagResolver* ATagResolver);
    // Prepare, then shows the dialog modally.
    int Execute(const TCustomSMSTags* ATags, TCustomSMSTagResolver* ATagResolver);

    // The TemplateType this dialog gives its templates.
    virtual int TemplateKind() const = 0;
    // The kinds a type combo offers: the kinds of hand-written templates.
    virtual void FillTypeItems(QComboBox* ACombo) const;
    // Other TemplateType values listed beside TemplateKind.
    virtual QList<int> TemplateKinds() const { return {}; }
    virtual std::unique_ptr<TCustomSMSTagResolverResults> CreateResolverResults() const;
    virtual bool CanEditTemplate() const;
    virtual bool HasEditRights() const;
    // Checks the current template: its name, and its text's characters (asks).
    virtual bool ValidateTemplate();

    // The kinds listed: TemplateKind, then the others ascending.
    QList<int> ListedKinds() const;
    // The row of the list the grid's current line shows; -1 when none.
    int CurrentRow() const;
    // The grid's lines, as the view toggle filters them.
    int GridLines() const;
    bool OnlyActiveShown() const { return FOnlyActive; }
    const TSMSTemplateListMX& Templates() const { return *FList; }

    // The buttons' work, as their clicks do it.
    void ViewButtonClick();
    void InsertButtonClick();
    // Validates the changed templates and writes them; false when one is invalid
    // (it is then the current one) or the database refused.
    bool Save();
    void SendButtonClick();
    // The tag of TagList's line ALine put in the text at the cursor.
    void InsertTagOfLine(int ALine);
    void InsertTagById(int AUniqueID);
    // Opens the tag pop-up at the text cursor.
    void PopupTags();
    bool PreviewValid() const { return FPreviewValid; }
    TTagInsidePopupWindow* Popup() const { return FPopup; }
    const TCustomSMSTags* Tags() const { return FTags; }

    QLabel* HeaderLabel = nullptr;
    QLabel* HeaderInfoLabel = nullptr;
    QTableWidget* TemplateGrid = nullptr;
    QComboBox* TypeCombo = nullptr;
    QComboBox* LanguageCombo = nullptr;
    QComboBox* HotelCombo = nullptr;
    QComboBox* KeySystemCombo = nullptr;
    QPushButton* ViewButton = nullptr;
    QPushButton* InsertButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* ApplyButton = nullptr;
    QPushButton* SendButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPlainTextEdit* TemplateMemo = nullptr;
    QPlainTextEdit* PreviewText = nullptr;
    QLabel* LengthLabel = nullptr;
    QListWidget* TagList = nullptr;
    QPushButton* AddTagButton = nullptr;
    QProgressBar* SendProgress = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    void Retranslate();
    void FillPickLists();
    void FillGrid();
    void ShowLine(int ARow);
    void LoadCurrent();
    void StoreCurrent();
    void UpdateControls();
    void UpdatePreview();
    bool MemoKey(QKeyEvent* AEvent);
    void MemoKeyRelease(QKeyEvent* AEvent);
    bool DropOnMemo(QEvent* AEvent);
    QRect CursorRectOnScreen() const;

    std::unique_ptr<TSMSTemplateListMX> FList;
    const TCustomSMSTags* FTags = nullptr;
    TCustomSMSTagResolver* FTagResolver = nullptr;
    TqxUpdate FUpdate;
    bool FOnlyActive = false;
    bool FPreviewValid = false;
    bool FMemoModified = false;
    bool FPrepared = false;
    bool FSending = false;
    QString FHotKeys;
    TTagInsidePopupWindow* FPopup = nullptr;
    QList<int> FLines; // the list row of each grid line
};

// The booking kinds beside the dialog's own; every message carries its reservation
// guest.
class TBookingSMSTemplateDialog : public TSMSTemplateDialog {
    Q_OBJECT
public:
    using TSMSTemplateDialog::TSMSTemplateDialog;
    QList<int> TemplateKinds() const override { return {1, 2, 3, 5, 6, 7, 8, 9, 10}; }
};

// The dialog of the card-management form, one receiver per listed card.
class TCardManageSMSTemplateDialog : public TBookingSMSTemplateDialog {
    Q_OBJECT
public:
    explicit TCardManageSMSTemplateDialog(QWidget* AOwner = nullptr);
    int TemplateKind() const override { return 9; }
};

} // namespace vendrix
