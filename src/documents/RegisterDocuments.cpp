#include "documents/RegisterDocuments.h"

#include "documents/OutputRuleLookups.h"

void RegisterDocuments() { TOutputRuleLookups::SetMaker(&MakeDocumentsOutputRuleLookups); }
