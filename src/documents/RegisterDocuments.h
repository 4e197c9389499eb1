#pragma once

namespace vendrix {

// Registers what the documents area gives the areas below it: the output rules'
// template and country look-ups, and the attachment store's procedures.
void RegisterDocuments();

} // namespace vendrix
