#pragma once

namespace vendrix {

// Registers what the template store gives the areas below it: the output rules'
// template and country look-ups.
void RegisterDocuments();

} // namespace vendrix
