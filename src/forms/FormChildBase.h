#pragma once
// The base of the data-editing document windows: a button bar bound to the form's
// controller (Save, Save/Close, Close, New, Edit, Delete), the kind of window
// (editing, choosing a selection, a search result) and the question to save the
// changes before closing. The controller dies with the form unless it is Keep.

#include "forms/FormOrvanta.h"

#include <functional>

class QFrame;
class QPushButton;

namespace vendrix {

class TBaseXX;

enum TChildType { ctSaveClose, ctEditSelection, ctSearchResult };

class TFormChildBase : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormChildBase(QWidget* AOwner = nullptr);
    ~TFormChildBase() override;
    // The skinned twin: no caption colour of its own, and the question to save
    // before closing is asked over the main window.
    bool Skinned() const { return FSkinned; }

    virtual TBaseXX* XX() const { return FXX; }
    // Takes the controller (a previous one goes unless it is Keep) and sets up the
    // buttons by its rights; a locked, read-only controller is reported once.
    virtual void SetXX(TBaseXX* AValue);
    TChildType ChildType() const { return FChildType; }
    void SetChildType(TChildType AValue);
    bool Zoomed() const { return FZoomed; }
    virtual void SetZoomed(bool AValue) { FZoomed = AValue; }
    bool RunScreenBinder = true;
    // True when there is no controller or the controller handled its lock.
    bool LockHandled() const;
    std::function<void(TFormChildBase*)> OnBeforeSave;
    std::function<void(TFormChildBase*)> OnAfterSave;
    // Called after every successful save.
    void SetSaveCallback(std::function<void()> ASave) { FSave = std::move(ASave); }
    int HotelNumber() const { return FHotelNumber; }
    int HotelCustomerNumber() const { return FHotelCustomerNumber; }

    void ApplyModuleColors() override;
    using TFormOrvanta::Maximize;
    // This form fills AForm's document area.
    void Maximize(QWidget* AForm, bool ARefresh);

    void bbSaveClick();
    void bbSaveCloseClick();
    void bbCloseClick();

    QFrame* PanelMain;
    QFrame* PanelBottom;
    QFrame* PanelZoom;
    QFrame* PanelBasicFunctions;
    QFrame* PanelSaveClose;
    QPushButton* bbZoom;
    QPushButton* bbDelete;
    QPushButton* bbInsert;
    QPushButton* bbEdit;
    QPushButton* bbSave;
    QPushButton* bbSaveClose;
    QPushButton* bbClose;

protected:
    TFormChildBase(QWidget* AOwner, bool ASkinned);
    // Fills the screen from the controller; by default applies the colours again.
    virtual void ScreenBinder();
    virtual void DoAfterSave() {}
    virtual void DoAfterClose() {}
    // The question before closing a modified form, and the form it is centred over.
    virtual QString SaveBeforeClosingText() const;
    virtual QWidget* SaveBeforeClosingOver();
    void SetHotel(int AHotelNumber);
    void keyPressEvent(QKeyEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void ApplyChildType();
    // Runs ASave between OnBeforeSave and OnAfterSave with a busy cursor; the
    // cursor is reset and OnAfterSave runs also when the save raises.
    bool GuardedSave(const std::function<bool()>& ASave);

    bool FSkinned = false;
    TBaseXX* FXX = nullptr;
    TChildType FChildType = ctSaveClose;
    bool FZoomed = false;
    bool FSaved = false;
    int FHotelNumber = 0;
    int FHotelCustomerNumber = 0;
    std::function<void()> FSave;
};

class TFormChildBase_W10 : public TFormChildBase {
    Q_OBJECT
public:
    explicit TFormChildBase_W10(QWidget* AOwner = nullptr) : TFormChildBase(AOwner, true) {}
};

} // namespace vendrix
