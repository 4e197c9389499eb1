#include "documents/RegisterDocuments.h"

#include "documents/OutputRuleLookups.h"

namespace vendrix {

void RegisterDocuments() { TOutputRuleLookups::SetMaker(&MakeDocumentsOutputRuleLookups); }

} // namespace vendrix
