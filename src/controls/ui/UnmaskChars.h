#pragma once
// The show/hide button of protected text and the password check a user passes to
// reveal it. Revealing needs a granted read-write right to viewing protected
// addresses (or the master login), removing the protection for good a granted
// right of its own; a user without rights rows has neither. The typed password is
// checked against the stored hash by the login and never kept.

#include "core/EnumSet.h"

#include <QColor>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace vendrix {

class TCharMasker;

enum TUnmaskType { utOK, utRemove };
using TUnmaskTypes = TEnumSet<TUnmaskType>;

class TMaskQuickSettings {
public:
    TMaskQuickSettings() = delete;

    // Blue at start, green while the text is masked, red once the protection is gone.
    static QColor Blue() { return QColor(0, 0, 255); }
    static QColor Green() { return QColor(0, 128, 0); }
    static QColor Red() { return QColor(255, 0, 0); }

    // Shown when the hotel allows protection or for the master login.
    static void ButtonInit(QToolButton* AButton);
    static void ButtonColor(QToolButton* AButton, const QColor& AColor);
    static QColor ButtonColorOf(const QToolButton* AButton);
    // Masks, or (after the rights and password checks) reveals the masker's text.
    static void ButtonClick(QToolButton* ASender, bool AIsInsert, TCharMasker* AMasker);
};

class TUnmaskCharsApprovalForm : public QDialog {
    Q_OBJECT
public:
    explicit TUnmaskCharsApprovalForm(QWidget* AParent = nullptr);

    bool ProtectionRemoved() const;
    TUnmaskTypes Result() const { return FResult; }
    // Shows the dialog modally: its result on Unlock, empty otherwise.
    static TUnmaskTypes Execute();

    void UnlockButtonClick();
    void PasswordEditPropertiesChange();

    QStackedWidget* Groups = nullptr;
    QWidget* UnmaskGroup = nullptr;
    QWidget* ErrorGroup = nullptr;
    QLineEdit* PasswordEdit = nullptr;
    QCheckBox* ProtectionRemoveCheck = nullptr;
    QPushButton* UnlockButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    TUnmaskTypes FResult;
};

} // namespace vendrix
