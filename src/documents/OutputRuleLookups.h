#pragma once
// The output rules' look-ups of templates and countries, read through the
// template store and the country list.

#include "session/output/OutputRuleLookups.h"

namespace vendrix {

std::unique_ptr<IOutputRuleLookups> MakeDocumentsOutputRuleLookups();

} // namespace vendrix
