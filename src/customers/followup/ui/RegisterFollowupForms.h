#pragma once

namespace vendrix {

// The follow-ups' windows: the wanted-deposit dialog of a status change and a
// deposit recalculation (the folio screens' override dialog) as the follow-ups'
// deposit dialog; the follow-up box ("New task" on the Action menu) and its
// photo viewer.
void RegisterFollowupForms();

} // namespace vendrix
