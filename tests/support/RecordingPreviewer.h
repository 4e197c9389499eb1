#pragma once
// A preview window for tests: keeps the reports it is asked to show.

#include "reports/engine/ReportPreviewer.h"

#include <vector>

namespace vendrix {

class TRecordingPreviewer : public IReportPreviewer {
public:
    bool Preview(TReportPreviewRequest ARequest) override
    {
        Requests.push_back(std::move(ARequest));
        return true;
    }
    std::vector<TReportPreviewRequest> Requests;
};

} // namespace vendrix
