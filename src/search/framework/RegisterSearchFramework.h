#pragma once

namespace vendrix {

// What the search framework registers: the reloader of its translated texts.

void RegisterSearchFramework();

} // namespace vendrix
