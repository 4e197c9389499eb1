/*
 * Forwards each call to the library object that TExternalPmsLibrary::Get returns and passes its
 * answer back unchanged. The main window's token is atomic, so it can be set on one thread while
 * another makes a call.
 */
#include "folio/manager/XpmSystem.h"

#include <atomic>

namespace vendrix {

namespace {

std::atomic<TWindowToken> mainWindow{0};

// With no main window set either, the library receives 0.
TWindowToken WindowOrMain(TWindowToken AHandle)
{
    return AHandle != 0 ? AHandle : mainWindow.load();
}

} // namespace

bool TXpmSystem::Exists(TWindowToken AHandle, int AHotelNo, bool& ARefNoSupp, QString& AName)
{
    return TExternalPmsLibrary::Get()->Exists(WindowOrMain(AHandle), AHotelNo, ARefNoSupp, AName);
}

bool TXpmSystem::GetGuest(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec)
{
    return TExternalPmsLibrary::Get()->GetGuest(WindowOrMain(AHandle), AXpmsRec);
}

bool TXpmSystem::Post(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec)
{
    return TExternalPmsLibrary::Get()->Post(WindowOrMain(AHandle), AXpmsRec);
}

void TXpmSystem::SetMainWindow(TWindowToken AHandle)
{
    mainWindow.store(AHandle);
}

TWindowToken TXpmSystem::MainWindow()
{
    return mainWindow.load();
}

} // namespace vendrix
