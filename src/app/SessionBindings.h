#pragma once
// Binds the diagnostics (error reports, support mail, execution log) to the hotel
// settings store and to the signed-in user.

namespace TSessionBindings {
void Install();
} // namespace TSessionBindings
