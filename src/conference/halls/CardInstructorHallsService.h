#pragma once
// The customer card's instructor hall: the name of the hall a customer is bound
// to and the removal of that binding in the card's save, answered from the hall
// register. Installed by RegisterConference().

namespace vendrix {

void InstallCardInstructorHalls();

} // namespace vendrix
