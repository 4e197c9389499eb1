#pragma once
// Every form and dialog class of the program registers a factory here under its
// class name. A factory makes the form ready to show on the current database: it
// binds the form's controller and loads what the form shows, as the program's own
// opener does. The registry lets tools and tests open every form without knowing
// it (the form test opens each one offscreen and keeps a picture of it).
//
// The forms of an area register themselves through the area's registration
// function (RegisterCoreForms, RegisterDiagnosticsForms, …).

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class TFormRegistry {
public:
    using TFactory = std::function<QWidget*(QWidget* AParent)>;

    // Registers or replaces the factory of AClassName.
    static void Register(const QString& AClassName, TFactory AFactory);
    // The registered class names, sorted.
    static QStringList ClassNames();
    // A new form of AClassName (owned by AParent, or by the caller without one);
    // null when no such form is registered.
    static QWidget* Create(const QString& AClassName, QWidget* AParent = nullptr);
};
