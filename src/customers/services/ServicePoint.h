#pragma once
// The install point of one service that a higher area implements for the customer
// register: the program installs the implementation at start-up (and tests their
// fakes); until then Get() answers with the stand-in TNone, whose answers are
// "nothing there" (counts 0, look-ups not found), never an exception.

#include <memory>
#include <mutex>

template <typename TInterface, typename TNone>
class TServicePoint {
public:
    // Replaces the installed service; an empty pointer brings the stand-in back.
    static void Install(std::shared_ptr<TInterface> AService)
    {
        std::lock_guard guard(FLock);
        FService = std::move(AService);
    }
    static std::shared_ptr<TInterface> Get()
    {
        std::lock_guard guard(FLock);
        if (!FService)
            return std::make_shared<TNone>();
        return FService;
    }
    static bool Installed()
    {
        std::lock_guard guard(FLock);
        return FService != nullptr;
    }

private:
    static inline std::mutex FLock;
    static inline std::shared_ptr<TInterface> FService;
};

// Installs a service for the life of a scope and puts back what was there before
// (tests, and a program part that lends its own implementation for a while).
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
