#include "conference/halls/HallMeetingListMX.h"

namespace vendrix {

THallMeetingListMX::THallMeetingListMX(TDbState* AState) : TBaseMX(AState) {}

THallMeetingListMX::~THallMeetingListMX() = default;

} // namespace vendrix
