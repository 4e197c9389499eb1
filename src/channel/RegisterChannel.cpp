#include "channel/RegisterChannel.h"

#include "channel/accounts/ChannelAccountService.h"

namespace vendrix {

void RegisterChannel()
{
    TChannelAccountService::Install(std::make_shared<TChannelAccounts>());
}

} // namespace vendrix
