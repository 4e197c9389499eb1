#pragma once
// The expressions of a layout's texts and visibility: literals ('text', 12.5),
// names (the report's variables Page, PageCount, Now; a calc by its name; a
// pipeline; a field of the band's pipeline), Pipeline.Field, If(condition, a, b),
// calls of the registered report functions,
// + - * / (+ joins texts), = <> < > <= >=, and, or, not, parentheses.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace vendrix {

class TDataSet;

// What an expression reads while a report runs.
class IReportContext {
public:
    virtual ~IReportContext() = default;
    // A report variable; false when there is none of that name.
    virtual bool Variable(const QString& AName, QVariant& AValue) = 0;
    // The dataset of a pipeline, nullptr when the report has no such pipeline.
    virtual TDataSet* PipelineDataSet(const QString& APipeline) = 0;
    // A field of a pipeline's current row (APipeline empty: the band's pipeline).
    virtual QVariant FieldValue(const QString& APipeline, const QString& AField) = 0;
};

// A pipeline handed to a function: its name, read back with PipelineArgument.
struct TPipelineArgument {
    QString Name;
};

using TReportFunction = std::function<QVariant(IReportContext&, const QVariantList&)>;

// Functions layouts call by name (case-insensitive); ASignature is what a layout
// designer reads.
void RegisterReportFunction(const QString& AName, const QString& ASignature, TReportFunction AFunction);
const TReportFunction* FindReportFunction(const QString& AName);
QString ReportFunctionSignature(const QString& AName);
QStringList ReportFunctionNames();
// The dataset of a pipeline argument; nullptr when AArgument is none.
TDataSet* PipelineArgument(IReportContext& AContext, const QVariant& AArgument);

class TReportExpression {
public:
    struct TNode;
    // Raises EOrvantaException on a syntax error.
    static std::shared_ptr<const TReportExpression> Parse(const QString& AText);
    // Raises EOrvantaException on an unknown name or function.
    QVariant Evaluate(IReportContext& AContext) const;
    const QString& Text() const { return FText; }

private:
    QString FText;
    std::shared_ptr<const TNode> FRoot;
};

// True for a non-zero number, "true"/non-empty text that is no "false", a true boolean.
bool ReportTruth(const QVariant& AValue);

} // namespace vendrix

Q_DECLARE_METATYPE(vendrix::TPipelineArgument)
