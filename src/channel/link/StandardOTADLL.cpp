/*
 * Calls into a shared library that keeps OTA connection objects and identifies each by a number.
 * Every wrapper method looks its function up by name when called, casts the address to the
 * matching signature alias and converts texts and flags on the way. The constructor loads the
 * library before it makes an object, and the destructor undoes both in reverse. TestConnection
 * strings the calls together on a short-lived wrapper: connection data, threading mode, connect,
 * check, disconnect.
 */
#include "channel/link/StandardOTADLL.h"

#include "devices/libraries/DeviceDll.h"

namespace vendrix {

namespace {

using TCreateOTA = uint32_t (*)();
using THandleCall = void (*)(uint32_t);
using TGetFlag = void (*)(uint32_t, int16_t*);
using TSetFlag = void (*)(uint32_t, int16_t);
using TSetConnectionString = void (*)(uint32_t, const char16_t*, const char16_t*, const char16_t*, const char16_t*);

// True becomes -1, all sixteen bits set; the getters take any non-zero value as true.
int16_t Flag(bool AValue)
{
    return AValue ? -1 : 0;
}

const char16_t* Wide(const QString& AText)
{
    // The pointer reads the text's own buffer, so it holds only while AText lives unchanged;
    // callers pass it straight into a library call.
    return reinterpret_cast<const char16_t*>(AText.utf16());
}

} // namespace

TStandardOTADLL::TStandardOTADLL(bool AAutoCreate, const QString& AFile) : FAutoCreate(AAutoCreate), FFile(AFile)
{
    LoadLibrary();
    if (FAutoCreate)
        FHandle = CreateOTA();
}

TStandardOTADLL::~TStandardOTADLL()
{
    // The object goes while the library's code is still loaded, and no exception may leave a
    // destructor, as that would end the program.
    try {
        if (FAutoCreate && FHandle != 0)
            DestroyOTA(FHandle);
    } catch (const std::exception&) {
        // The library goes in any case.
    }
    FreeLibrary();
}

QString TStandardOTADLL::ConfiguredFile()
{
    const TDeviceSetting setting = TDeviceSetting::Configured(QStringLiteral("OTALibrary"));
    // Any other driver counts as no library; an empty file name makes GetFileName fall back to the
    // base class.
    return setting.Driver == TDeviceSetting::dsLibrary ? setting.Target : QString();
}

uint32_t TStandardOTADLL::CreateOTA()
{
    return reinterpret_cast<TCreateOTA>(GetProcAddress(QStringLiteral("CreateOTA")))();
}

void TStandardOTADLL::DestroyOTA(uint32_t AHandle)
{
    reinterpret_cast<THandleCall>(GetProcAddress(QStringLiteral("DestroyOTA")))(AHandle);
}

bool TStandardOTADLL::GetConnected(uint32_t AHandle)
{
    int16_t flag = 0;
    reinterpret_cast<TGetFlag>(GetProcAddress(QStringLiteral("GetConnected")))(Own(AHandle), &flag);
    return flag != 0;
}

void TStandardOTADLL::SetConnected(uint32_t AHandle, bool AValue)
{
    reinterpret_cast<TSetFlag>(GetProcAddress(QStringLiteral("SetConnected")))(Own(AHandle), Flag(AValue));
}

bool TStandardOTADLL::IsMultiThreaded()
{
    int16_t flag = 0;
    reinterpret_cast<TGetFlag>(GetProcAddress(QStringLiteral("GetIsMultiThreaded")))(FHandle, &flag);
    return flag != 0;
}

void TStandardOTADLL::SetIsMultiThreaded(bool AValue)
{
    reinterpret_cast<TSetFlag>(GetProcAddress(QStringLiteral("SetIsMultiThreaded")))(FHandle, Flag(AValue));
}

void TStandardOTADLL::SetConnectionString(const QString& AHostName, const QString& AUserName, const QString& APassword,
                                          const QString& ADatabaseName, uint32_t AHandle)
{
    reinterpret_cast<TSetConnectionString>(GetProcAddress(QStringLiteral("SetConnectionString")))(
        Own(AHandle), Wide(AHostName), Wide(AUserName), Wide(APassword), Wide(ADatabaseName));
}

void TStandardOTADLL::TestConnection(const QString& AFile, const QString& AHostName, const QString& AUserName,
                                     const QString& APassword, const QString& ADatabaseName)
{
    TStandardOTADLL library(true, AFile);
    library.SetConnectionString(AHostName, AUserName, APassword, ADatabaseName);
    library.SetIsMultiThreaded(true);
    library.SetConnected(true);
    // The library reports a failed connection only through the flag.
    if (!library.Connected())
        throw EOrvantaException(QString(), QString(),
                                QStringLiteral("The OTA library did not connect to %1").arg(AHostName));
    // The throw above skips this step; the local wrapper's destructor then destroys the object and
    // unloads the library.
    library.SetConnected(false);
}

} // namespace vendrix
