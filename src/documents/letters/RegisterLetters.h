#pragma once
// The letter area's points: the GDPR consent mail's body.

namespace vendrix {

void RegisterLetters();

} // namespace vendrix
