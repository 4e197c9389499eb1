#pragma once

namespace vendrix {

// Hands the manager's card checks and links to the folio's card swipes
// ("folio/screens: gift certificate cards"), the swiped card's number read with
// the card templates.
void RegisterGiftForms();

} // namespace vendrix
