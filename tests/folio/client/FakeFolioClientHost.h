/*
 * Keeps its child windows in one vector and answers the controller's questions from it, using the
 * address of a window's QObject as its identity. Lookups by window go through one search, and an
 * address it doesn't know gets a neutral answer (other kind, normal state, null) instead of an
 * error. Requests that would be visible on a screen are written to public lists and counters that
 * a test reads afterwards. Cursor and drawing requests are counted up and down, so a test can
 * check both that they were made and that they were undone. A test sets the public flags, such as
 * the one that makes window creation fail, before it calls the controller.
 */
#pragma once
// A main window without widgets for the folio client controller: its child windows
// are plain objects with a kind, an owner, a state and, for folio windows, the
// controller they own. It records what the controller asked of it.

#include "folio/client/FolioClientHost.h"
#include "folio/controller/FolioNotes.h"
#include "folio/controller/FolioXX.h"

#include <QObject>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace vendrix {

class TFakeFolioClientHost : public IFolioClientHost {
public:
    // Object is held on the heap so that its address stays the same when the vector grows and
    // moves its elements. The pointers handed out by Add depend on that.
    struct TWindow {
        std::unique_ptr<QObject> Object;
        TChildKind Kind = ckOther;
        QObject* Owner = nullptr;
        TChildState State = csNormal;
        bool Shown = true;
        std::unique_ptr<TFolioXX> Controller;
        TFolioWindowKind WindowKind = fwkClassic;
    };

    // A child window of the kind; a folio window may own a controller.
    QObject* Add(TChildKind AKind, std::unique_ptr<TFolioXX> AController = nullptr, QObject* AOwner = nullptr)
    {
        // The reference is good only until the vector changes again, so the caller gets the
        // QObject's address and not the TWindow.
        TWindow& window = FWindows.emplace_back();
        window.Object = std::make_unique<QObject>();
        window.Kind = AKind;
        window.Owner = AOwner;
        window.Controller = std::move(AController);
        return window.Object.get();
    }
    // The result points into the vector: a later Add or Close can invalidate it. Tests therefore
    // call Find again for each check instead of keeping the pointer.
    TWindow* Find(QObject* AChild)
    {
        for (TWindow& window : FWindows)
            if (window.Object.get() == AChild)
                return &window;
        return nullptr;
    }
    // Erasing the entry destroys the QObject and the controller the window owns. Active is cleared
    // when it pointed to that window, so ActiveMdiChild never returns the closed one.
    void Close(QObject* AChild)
    {
        std::erase_if(FWindows, [&](const TWindow& window) { return window.Object.get() == AChild; });
        if (Active == AChild)
            Active = nullptr;
    }
    int Count() const { return static_cast<int>(FWindows.size()); }

    QObject* MainWindow() override { return &Main; }
    QSize DesktopSize() override { return Desktop; }
    bool CompactScreen() override { return Compact; }
    QString Caption() override { return MainCaption; }
    void SetCaption(const QString& AValue) override { MainCaption = AValue; }
    bool Terminating() override { return Ending; }
    void SetWaitCursor(bool AValue) override
    {
        // A counter and not a flag, so nested requests must balance: on, on, off, off gives 1, 2,
        // 1, 0. A positive rest means a request was not undone, a negative one that it was undone
        // too often. The maximum remembers that the cursor was set at all once the counter is back
        // at 0.
        WaitCursor += AValue ? 1 : -1;
        MaxWaitCursor = std::max(MaxWaitCursor, WaitCursor);
    }
    void LockDrawing(bool AValue) override
    {
        DrawingLocked += AValue ? 1 : -1;
        MaxDrawingLocked = std::max(MaxDrawingLocked, DrawingLocked);
    }
    QList<QObject*> MdiChildren() override
    {
        QList<QObject*> children;
        for (const TWindow& window : FWindows)
            children << window.Object.get();
        return children;
    }
    QObject* ActiveMdiChild() override { return Active; }
    TChildKind KindOf(QObject* AChild) override
    {
        const TWindow* window = Find(AChild);
        return window ? window->Kind : ckOther;
    }
    TFolioXX* FolioXXOf(QObject* AChild) override
    {
        const TWindow* window = Find(AChild);
        return window ? window->Controller.get() : nullptr;
    }
    QObject* FolioOwnerOf(QObject* AChild) override
    {
        const TWindow* window = Find(AChild);
        return window ? window->Owner : nullptr;
    }
    TChildState StateOf(QObject* AChild) override { return Find(AChild) ? Find(AChild)->State : csNormal; }
    void SetShown(QObject* AChild, bool AValue) override
    {
        if (TWindow* window = Find(AChild))
            window->Shown = AValue;
    }
    void SetNormal(QObject* AChild) override
    {
        if (TWindow* window = Find(AChild))
            window->State = csNormal;
    }
    bool CanFocus(QObject*) override { return true; }
    void BringToFront(QObject* AChild) override
    {
        BroughtToFront << AChild;
        // Bringing to front also activates the window, whereas Raise below only records the call
        // and leaves Active alone.
        Active = AChild;
    }
    void Raise(QObject* AChild) override { Raised << AChild; }
    bool TilesVertically() override { return Vertical; }
    void SetTileVertically(bool AValue) override { Vertical = AValue; }
    void Tile() override
    {
        // Tiles counts over the whole test, while ShownWhileTiling is refilled and describes the
        // last tiling only. No window's State is changed here, so a window found normal afterwards
        // was reset through SetNormal.
        ++Tiles;
        // What a tiling saw: the windows shown at that moment.
        ShownWhileTiling.clear();
        for (const TWindow& window : FWindows)
            if (window.Shown)
                ShownWhileTiling << window.Object.get();
    }
    QObject* MakeFolioWindow(TFolioWindowKind AKind, std::unique_ptr<TFolioXX>& AController, TFolioCX&) override
    {
        // Recorded before the failure cases, so an attempt that yields no window still counts as
        // an offer. The pointers may outlive their controllers and serve for counting and
        // comparing.
        Offered << AController.get();
        if (MakeFails == 1)
            return nullptr;
        if (MakeFails == 2)
            throw std::runtime_error("no window");
        // The controller is moved only here. On both failure paths above AController still holds
        // it, so the caller remains its owner and has to free it.
        QObject* window = Add(ckFolio, std::move(AController));
        Find(window)->WindowKind = AKind;
        Active = window;
        return window;
    }
    void ZoomLines(QObject* AWindow) override { Zoomed << AWindow; }
    void UpdateFolioState(QObject* AWindow) override { StateUpdated << AWindow; }
    void ShowSalesNote(TFolioNotes& ANotes, QObject*) override { NotesShown << ANotes.Sections.size(); }
    void ShowGuiOptions(QObject* AWindow) override { GuiOptionsFor << AWindow; }
    void LoadGuiSettings() override { ++GuiSettingsLoaded; }

    QObject Main;
    QObject* Active = nullptr;
    QSize Desktop{1920, 1080};
    bool Compact = false;
    bool Ending = false;
    bool Vertical = false;
    QString MainCaption;
    // Both counters are 0 when the calls balance.
    int WaitCursor = 0, MaxWaitCursor = 0;
    int DrawingLocked = 0, MaxDrawingLocked = 0;
    // 1: no window is made; 2: making one raises.
    int MakeFails = 0;
    int Tiles = 0;
    int GuiSettingsLoaded = 0;
    QList<QObject*> BroughtToFront, Raised, Zoomed, StateUpdated, GuiOptionsFor, ShownWhileTiling;
    QList<TFolioXX*> Offered;
    QList<qsizetype> NotesShown;

private:
    std::vector<TWindow> FWindows;
};

} // namespace vendrix
