#pragma once
// "Change project": the user picks a project code and assigns it to the open folio
// or to the whole login. The dialog only broadcasts its choice (the project
// notifications, the key as data); the main window, the folio form and the login
// act on them. Closing without an assignment broadcasts the cancel notification.
// Assigning needs read-write access to the project function of the till; with
// read-only access the projects are listed but cannot be assigned.

#include "forms/FormOrvanta.h"

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabBar;
class QTableView;

namespace vendrix {

class TProjectCodesFX;
class TSlideToggle;

class TChangeProjectForm : public TFormOrvanta {
    Q_OBJECT
public:
    // The till's function that assigns projects.
    static constexpr int ProjectFunction = 38;
    // The model's columns.
    enum { colColor, colNumber, colName };

    TChangeProjectForm(QWidget* AOwner, bool AEnableFolioOnlyButton);
    ~TChangeProjectForm() override;

    // The chosen key; 0 when nothing was chosen.
    int ProjectCodePk() const { return FProjectCodePk.value_or(0); }
    // Chooses the listed project with the key (the user's pick in the combo).
    bool ChooseProject(int AKey);

    void btnFolioOnlyClick();
    void btnApplicationClick();
    void stFilterChange();
    void tcProjectFieldChange(int AIndex);

    TSlideToggle* stFilter() const { return FFilter; }
    QComboBox* elcbProject() const { return FProjectCombo; }
    QTableView* tvProject() const { return FProjectView; }
    QTabBar* tcProjectField() const { return FProjectField; }
    QPushButton* btnFolioOnly() const { return FFolioOnly; }
    QPushButton* btnApplication() const { return FApplication; }
    QPushButton* btnCancel() const { return FCancel; }
    QStandardItemModel* ProjectModel() const { return FModel; }

protected:
    void hideEvent(QHideEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void FormCreate();
    void FormClose();
    void Broadcast(int ANotification, bool AWithKey);
    std::unique_ptr<TProjectCodesFX> FProjectCodeFX;
    std::optional<int> FProjectCodePk;
    bool FEnableFolioOnlyButton;
    bool FCancelClose = true;
    bool FClosed = false;
    TSlideToggle* FFilter;
    QComboBox* FProjectCombo;
    QTableView* FProjectView;
    QStandardItemModel* FModel;
    QLabel* FSearchLabel;
    QTabBar* FProjectField;
    QPushButton* FFolioOnly;
    QPushButton* FApplication;
    QPushButton* FCancel;
};

} // namespace vendrix
