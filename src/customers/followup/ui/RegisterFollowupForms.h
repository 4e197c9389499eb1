#pragma once

namespace vendrix {

// The follow-ups' windows: the wanted-deposit dialog of a status change and a
// deposit recalculation (the folio screens' override dialog) as the follow-ups'
// deposit dialog.
void RegisterFollowupForms();

} // namespace vendrix
