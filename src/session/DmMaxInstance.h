#pragma once
// The instance limit of this till and the registry of the suite's running modules.
// At creation the till takes one of hsVendrixInstance slots (per database with
// hsInstancePerDatabase); when none is free it brings the running copy to the
// front and ends (TooMany tells the start-up code). FindModule answers whether
// another module of the suite runs at its limit, and WriteHandleToRegistry notes
// where this till can be found.

#include "core/platform/MaxInstance.h"
#include "core/platform/ModuleRegistry.h"
#include "core/SystemCL.h"

#include <QObject>
#include <QString>

namespace vendrix {

class TDmMaxInstance : public QObject {
    Q_OBJECT
public:
    // What the slot is taken for.
    struct TConfig {
        QString SemName;      // the module identifier of the till
        int MaxInstances = 1; // hsVendrixInstance
        QString Terminal;     // this workstation, whose registry is written
    };
    // The till's configuration from the settings (customer 0) and the login.
    static TConfig VendrixConfig();

    // Takes the slot (and notes the application in the registry when it got one).
    explicit TDmMaxInstance(QObject* AOwner = nullptr);
    TDmMaxInstance(const TConfig& AConfig, QObject* AOwner = nullptr);
    // Lets go of the slot.
    ~TDmMaxInstance() override;

    bool TooMany() const { return FTooMany; }
    TMaxInstance* MaxInstance() const { return FMaxInstance; }

    // Whether module AProgramPart runs with every slot taken; its registry entry
    // goes to Handle then (empty otherwise, or without a terminal name). No slot
    // stays taken.
    bool FindModule(TModuleWindow& AHandle, TProgramPart AProgramPart) const;
    // Notes the main window under "Vendrix" and ATitle when either changed.
    void WriteHandleToRegistry(const QString& ATitle, const TModuleWindow& AMainFormHandle);

    // Where this process can be reached: its process id and module channel.
    static TModuleWindow OwnWindow(const QString& ATerminal);
    // The registry key of the till's application.
    static QString ApplicationKey();

private:
    void TooManyHandler();

    TConfig FConfig;
    TMaxInstance* FMaxInstance = nullptr;
    bool FTooMany = false;
    QString FLastTitle;
    TModuleWindow FLastHandle;
};

} // namespace vendrix
