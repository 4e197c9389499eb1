/*
 * Gives the customer card a conference-side provider: installing it registers one shared object,
 * which looks up a customer's hall number first and the hall's name second.
 */
#include "conference/halls/CardInstructorHallsService.h"

#include "conference/halls/CustomerConferenceRoomXtabFX.h"
#include "conference/halls/HallFX.h"
#include "customers/card/CardInstructorHalls.h"

#include <memory>

namespace vendrix {

namespace {

class TConferenceInstructorHalls : public ICardInstructorHalls {
public:
    bool Available() const override { return true; }
    QString HallName(int ACustomerNumber) override
    {
        const int hall = TCustomerConferenceRoomXtabFX::GetConferenceRoomNumber(nullptr, ACustomerNumber);
        // A hall number of 0 or below means no hall here and gives an empty name without asking
        // the hall register.
        return hall > 0 ? THallFX::GetHallName(hall) : QString();
    }
    void Remove(TDbState* AState, int ACustomerNumber) override
    {
        TCustomerConferenceRoomXtabFX::Remove(AState, ACustomerNumber);
    }
};

} // namespace

void InstallCardInstructorHalls()
{
    TCardInstructorHalls::Install(std::make_shared<TConferenceInstructorHalls>());
}

} // namespace vendrix
