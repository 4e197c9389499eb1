#pragma once
// Every form and dialog class of the program registers a factory here under its
// class name. A factory makes the form ready to show on the current database: it
// binds the form's controller and loads what the form shows, as the program's own
// opener does. The main window builds its menus from the entries that name a menu
// place and opens forms by name; tools and tests open every form without knowing
// it (the form test opens each one offscreen and keeps a picture of it).
//
// The forms of an area register themselves through the area's registration
// function (RegisterCoreForms, RegisterDiagnosticsForms, …), which the program's
// generated composition root calls lowest rank first.

#include "core/SystemCL.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vendrix {

class TFormRegistry {
public:
    using TFactory = std::function<QWidget*(QWidget* AParent)>;

    // The right a user needs to open a form from a menu: the function of a program
    // part's rights (TLoginSMX::HasAccess); no function means anyone signed in.
    struct TAccessRight {
        TSelectorAreaFunctions Area = afExecVendrix;
        int Function = -1;
        bool Needed() const { return Function >= 0; }
    };

    // A road to a form from the window that opens it, for a form that no menu
    // entry of its own holds: the window (a registered class name, or kMainWindow)
    // and the control there that opens the form (the object name of an action, a
    // button or a page of the window's tabs; an action of the main window also
    // stands for the window in front of it). ChosenRow: the control works on the
    // row chosen in the window's list, so a row is chosen first. Needs: what else
    // the step takes when the control alone does not open the form (a hotel's
    // setting, a state of the window), in words for the windows list. A road
    // without a window says, in Needs, why no road leads to the form from the
    // main window. Through, ThroughControl, ThroughChosenRow, ThroughNeeds: a
    // window reached on a menu of its own may open the form only when reached
    // another way (a stored task opened from the to-do list, not a new one): the
    // road goes to Window by that window's control instead of Window's own road.
    struct TRoad {
        const char* Window = nullptr;
        const char* Control = nullptr;
        bool ChosenRow = false;
        const char* Needs = nullptr;
        const char* Through = nullptr;
        const char* ThroughControl = nullptr;
        bool ThroughChosenRow = false;
        const char* ThroughNeeds = nullptr;
    };
    static constexpr const char* kMainWindow = "TMainForm";
    // A form that is not reached from the main window, and why.
    static TRoad NoRoad(const char* AWhy) { return {nullptr, nullptr, false, AWhy}; }

    struct TEntry {
        QString ClassName;
        // The menu text and the menu it stands in, both as source texts of the
        // "TFormMenu" translation context (QT_TRANSLATE_NOOP), translated when the
        // menu is built; no menu place: the form is opened by the code that needs it.
        const char* Caption = nullptr;
        const char* MenuPlace = nullptr;
        TAccessRight Right;
        TFactory Factory;
        // Beyond the right, whether the user signed in may open the form (none:
        // anyone with the right); a form he may not open is greyed on its menu.
        std::function<bool()> Allowed = {};
        // The roads from other windows, the first the one a person takes.
        QList<TRoad> Roads = {};
        bool OnMenu() const { return MenuPlace && Caption; }
    };

    // Registers or replaces the entry of its class.
    static void Register(TEntry AEntry);
    // A form opened by code only, not from a menu; ARoads are the roads to it.
    static void Register(const QString& AClassName, TFactory AFactory);
    static void Register(const QString& AClassName, QList<TRoad> ARoads, TFactory AFactory);
    // The roads to the form of AClassName (none for a form on a menu of its own).
    static QList<TRoad> Roads(const QString& AClassName);
    // The registered class names, sorted.
    static QStringList ClassNames();
    // The entries that name a menu place, in the order they were first registered
    // (the areas register lowest rank first).
    static QList<TEntry> MenuEntries();
    // A new form of AClassName (owned by AParent, or by the caller without one);
    // null when no such form is registered.
    static QWidget* Create(const QString& AClassName, QWidget* AParent = nullptr);
    // For a factory whose form's controller refused to load: tells the user
    // ARefusal over AParent, frees AForm and answers null (no form).
    static QWidget* Refused(QWidget* AParent, QWidget* AForm, const QString& ARefusal);
};

} // namespace vendrix
