/*
 * Keeps the installed terminal wrapper behind a mutex; Get returns a bare pointer without
 * ownership, so it must not be kept across a later Install.
 */
#include "cashbox/cards/CardTerminal.h"

#include <mutex>

namespace vendrix {

namespace {

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<ICardTerminal>& Installed()
{
    static std::shared_ptr<ICardTerminal> terminal;
    return terminal;
}

} // namespace

ICardTerminal* TCreditCardDLL::Get()
{
    std::lock_guard guard(Lock());
    return Installed().get();
}

void TCreditCardDLL::Install(std::shared_ptr<ICardTerminal> ATerminal)
{
    std::lock_guard guard(Lock());
    Installed() = std::move(ATerminal);
}

} // namespace vendrix
