#pragma once
// The one install point mechanism: where a lower area needs what a higher one
// knows (or the program's start-up decides: a dialog, a prompter, a clock), it
// declares a service point, and the higher area installs its implementation from
// its Register<Area>() (tests install fakes). Every point is listed in
// TServicePoints: the program logs at start the points still unfilled, and the test
// mains put every point back after each test to what the registrations installed,
// so no test undoes its installs by hand.
//
// TServicePoint<TValue> holds one value that tests as "installed" when it converts
// to true (a std::shared_ptr, a std::function, a pointer); its stand-in answers
// while none is installed. TServiceInterface<I, TNone> is the interface flavour:
// Get() answers with a TNone ("nothing there") until an implementation is installed.
//
// Every point names its owner, the area whose Register<Area>() must fill it (an
// area folder of src/CMakeLists.txt, or an area not built yet, whose point keeps
// its stand-in until it is), or kStandInAnswers: a seam whose stand-in is the
// program's own answer and that only tests replace. The program's registrations
// fill every point whose owner is built; the listing in docs/service-points.md is
// made from these names.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>

namespace vendrix {

class TServicePoints {
public:
    // The owner of a seam: its stand-in is what the program answers, and only a
    // test (or a device's simulator) installs something else.
    static constexpr const char* kStandInAnswers = "its stand-in";

    struct TEntry {
        QString Name;
        // The area that must fill the point, or kStandInAnswers.
        QString Owner;
        std::function<bool()> Installed;
        // Remembers the installed value as the one to come back to; puts it back.
        std::function<void()> Keep;
        std::function<void()> Restore;
    };
    // Lists a point (its definition does, once); a second entry of a name replaces the first.
    static void Add(TEntry AEntry);
    // The listed names, sorted; those with nothing installed.
    static QStringList Names();
    static QStringList Unfilled();
    // The owner a point was declared with; empty for a name not listed.
    static QString Owner(const QString& AName);
    // The installations to come back to (after the program's or the test's
    // registrations), and back to them.
    static void KeepAll();
    static void RestoreAll();
    // Writes the unfilled points to the program's log, one line.
    static void LogUnfilled();
};

template <typename TValue>
class TServicePoint {
public:
    // AName: "<area>: <what>", as the log and the tests name the point; AOwner: the
    // area that must fill it, or TServicePoints::kStandInAnswers.
    TServicePoint(const char* AName, const char* AOwner, TValue AStandIn = TValue()) : FStandIn(std::move(AStandIn))
    {
        TServicePoints::Add({QString::fromUtf8(AName), QString::fromUtf8(AOwner), [this] { return Installed(); },
                             [this] {
                                 std::lock_guard guard(FLock);
                                 FKept = FValue;
                             },
                             [this] {
                                 std::lock_guard guard(FLock);
                                 FValue = FKept;
                             }});
    }
    TServicePoint(const TServicePoint&) = delete;
    TServicePoint& operator=(const TServicePoint&) = delete;

    // Replaces the installed value; an empty one brings the stand-in back. Returns
    // what was installed before.
    TValue Install(TValue AValue)
    {
        std::lock_guard guard(FLock);
        std::swap(FValue, AValue);
        return AValue;
    }
    // Installs AValue only while AExpected is installed (an object that leaves
    // takes itself out, and nothing installed after it); True when it did.
    bool Replace(const TValue& AExpected, TValue AValue)
    {
        std::lock_guard guard(FLock);
        if (!(FValue == AExpected))
            return false;
        FValue = std::move(AValue);
        return true;
    }
    // The installed value, else the stand-in.
    TValue Get() const
    {
        std::lock_guard guard(FLock);
        return FValue ? FValue : FStandIn;
    }
    bool Installed() const
    {
        std::lock_guard guard(FLock);
        return static_cast<bool>(FValue);
    }

private:
    mutable std::mutex FLock;
    TValue FValue{};
    TValue FKept{};
    const TValue FStandIn;
};

// An interface a higher area implements, with the stand-in TNone until it does.
template <typename TInterface, typename TNone>
class TServiceInterface {
public:
    static void Install(std::shared_ptr<TInterface> AService) { FPoint.Install(std::move(AService)); }
    static std::shared_ptr<TInterface> Get() { return FPoint.Get(); }
    static bool Installed() { return FPoint.Installed(); }

private:
    // Made when the program starts, so the point is listed before anything installs.
    static inline TServicePoint<std::shared_ptr<TInterface>> FPoint{TNone::kServiceName, TNone::kServiceOwner,
                                                                    std::make_shared<TNone>()};
};

// Installs a service for the life of a scope and puts back what was there before
// (a program part that lends its own implementation for a while).
template <typename TPoint, typename TInterface>
class TServiceInstall {
public:
    explicit TServiceInstall(std::shared_ptr<TInterface> AService)
        : FPrevious(TPoint::Installed() ? TPoint::Get() : nullptr)
    {
        TPoint::Install(std::move(AService));
    }
    ~TServiceInstall() { TPoint::Install(std::move(FPrevious)); }
    TServiceInstall(const TServiceInstall&) = delete;
    TServiceInstall& operator=(const TServiceInstall&) = delete;

private:
    std::shared_ptr<TInterface> FPrevious;
};

} // namespace vendrix
