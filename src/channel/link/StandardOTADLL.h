#pragma once
// The wrapper of the suite's OTA library (ORVANTAOTA.DLL): an OTA object made in
// the library, given a database connection, switched to multi-threaded mode,
// connected and disconnected. On this platform the library is the shared object
// that the workstation's setting Devices/OTALibrary names ("library <file>").
// Texts cross as zero-terminated UTF-16, flags as 16-bit values (True -1,
// False 0), handles as unsigned 32-bit numbers (0: the wrapper's own).

#include "devices/libraries/BaseDll.h"

#include <QString>
#include <cstdint>

namespace vendrix {

class TStandardOTADLL : public TBasePathDLL {
public:
    // Loads AFile at once; with AAutoCreate makes the wrapper's own OTA object.
    TStandardOTADLL(bool AAutoCreate, const QString& AFile);
    ~TStandardOTADLL() override;

    // The library file Devices/OTALibrary names; empty when none is named.
    static QString ConfiguredFile();

    QString GetDLLName() const override { return QStringLiteral("ORVANTAOTA.DLL"); }
    QString GetFileName() const override { return FFile.isEmpty() ? TBasePathDLL::GetFileName() : FFile; }
    QString ClassName() const override { return QStringLiteral("TStandardOTADLL"); }
    // No announcement around the library's calls.
    void BeforeCall(const QString&) override {}
    void AfterCall() override {}

    uint32_t CreateOTA();
    void DestroyOTA(uint32_t AHandle);
    bool GetConnected(uint32_t AHandle = 0);
    void SetConnected(uint32_t AHandle, bool AValue);
    bool Connected() { return GetConnected(0); }
    void SetConnected(bool AValue) { SetConnected(0, AValue); }
    bool IsMultiThreaded();
    void SetIsMultiThreaded(bool AValue);
    void SetConnectionString(const QString& AHostName, const QString& AUserName, const QString& APassword,
                             const QString& ADatabaseName, uint32_t AHandle = 0);

    // The account dialog's test: an object made at once, the connection, the
    // multi-threaded mode, connect (raises "The OTA library did not connect to
    // %1" when it does not) and disconnect.
    static void TestConnection(const QString& AFile, const QString& AHostName, const QString& AUserName,
                               const QString& APassword, const QString& ADatabaseName);

private:
    uint32_t Own(uint32_t AHandle) const { return AHandle == 0 ? FHandle : AHandle; }

    bool FAutoCreate;
    QString FFile;
    uint32_t FHandle = 0;
};

} // namespace vendrix
