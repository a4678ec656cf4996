// The items the report dialog proposes for a workflow project: the
// imported and pretreated spectra, the outlier and sample-division score
// plots, the variable selection, the model's summary and plots, and the
// result windows of the step pages, each numbered and described. The
// models of the anomaly and partition steps are found through their steps.
#include "report/dataReport.h"

#include <QTabWidget>

#include "base/MdiChild.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/results/NodeModelPredictedReferenceBase.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "nodes/models/results/NodePCAScores.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/models/NodeModelPCA.h"
#include "nodes/workflow/Pattern_AnomalyDetection.h"
#include "nodes/workflow/Pattern_ImportData.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_SamplePartition.h"
#include "nodes/workflow/Pattern_VariableSelection.h"
#include "workflow/MW_Modeling.h"
#include "workflow/MW_Prediction4New.h"
#include "workflow/MW_Validation.h"
#include "workflow/MW_Validation4New.h"
#include "workflow/tabs/ResultTabWidgetBase.h"

using namespace KVB::Interfaces;

namespace {

// Node types for the GetSubNode and GetSubNodeByTag lookups below.
constexpr int PlotsFolder = NodeType::FolderPlots;
constexpr int CommandFolder = NodeType::BatchTreatment;
constexpr int RowSetPlot = NodeType::RowSetPlot;
constexpr int PcaScores = NodePCAScores::Type;
constexpr int ResultFolder = NodeType::FolderOverview;
constexpr int ResultMatrixRef = NodeType::MatrixDataRef;
constexpr int ModelPcaMd = NodeType::ModelPCAMD;
constexpr int ModelPca = NodeType::ModelPCA;

// Looks at direct children only and returns the first match in child order. A null node gives
// null, so lookups can be chained without a check between them.
template <class T>
T* firstChildOf(NodeBase* node)
{
    if (node)
        for (NodeBase* c : node->GetChildren())
            if (auto* t = qobject_cast<T*>(c))
                return t;
    return nullptr;
}

// Matches by class and tag together; subclasses of T count as well. An empty tag finds nothing,
// rather than the first untagged child.
template <class T>
T* firstChildTagged(NodeBase* node, const QString& tag)
{
    if (node && !tag.isEmpty())
        for (NodeBase* c : node->GetChildren())
            if (auto* t = qobject_cast<T*>(c); t && c->GetTag() == tag)
                return t;
    return nullptr;
}

// Positions of a row set's rows in its parent matrix.
arma::Col<unsigned int> rowPositions(NodeBase* set)
{
    auto* subset = qobject_cast<NodeMatrixSubSet*>(set);
    NodeMatrix* parent = subset ? subset->getParentMatrix() : nullptr;
    // A null node, a node that is not a subset and a subset without a parent all end here with an
    // empty result.
    if (!parent)
        return {};
    const QStringList all = parent->getRowGUIDs();
    std::vector<unsigned int> positions;
    for (const QString& g : subset->getRowGUIDs()) {
        const int p = all.indexOf(g);
        // GUIDs the parent does not hold are skipped, since -1 would turn into a huge unsigned
        // number. The result is zero-based, follows the subset's order and can be shorter than the
        // subset.
        if (p >= 0)
            positions.push_back(unsigned(p));
    }
    return arma::Col<unsigned int>(positions);
}

// Puts a description of several lines on one, so that "a\nb" becomes "a; b". The report breaks
// item texts at each newline, and the steps would otherwise lose their indentation. The work is
// done on a copy because replace changes the string in place.
QString describeSteps(const QString& description)
{
    return QString(description).replace(QLatin1Char('\n'), QStringLiteral("; "));
}

} // namespace

// Walks the project in the order of the workflow and proposes items as it goes. A missing imported
// matrix, PCA-MD model, PCA model, pretreated matrix or final model ends the walk, and the items
// proposed up to then stay. A missing plot only skips its own item.
void dataReport::addSuggestedItems()
{
    // Items are numbered as they join the list: one that is not there (or
    // listed already) takes no number.
    int counter = 1;
    // The counter moves on only when moveItemIntoTab reports success. Some callers below pass a
    // lookup result that may be null, and the lambda leaves that case to moveItemIntoTab. The
    // number is filled in before the name is appended, so a "%1" inside a node's name is left
    // alone.
    auto suggest = [this, &counter](NodeBase* node, const QString& name, const QString& text) {
        if (moveItemIntoTab(node, QStringLiteral("%1)  ").arg(counter) + name, text))
            ++counter;
    };

    NodeBase* project = m_project;
    auto* info = firstChildOf<Pattern_NodeProjectInfo>(project);
    auto* import = firstChildOf<Pattern_ImportData>(info);
    auto* imported = import ? qobject_cast<NodeMatrix*>(import->getRawDataMatrix()) : nullptr;
    // A null project, info node or import step also leads here, because each lookup passes null
    // on. Past this line `project` is known to be set and is used without a check.
    if (!imported)
        return;

    // Imported spectra, with the samples' names.
    if (NodeBase* plots = imported->GetSubNode(PlotsFolder, true))
        if (NodeBase* original = plots->GetSubNodeByTag(RowSetPlot, QStringLiteral("Original Spectra"), false)) {
            QString text;
            auto* plot = qobject_cast<NodeMatrixSubSet*>(original);
            NodeMatrix* parent = plot ? plot->getParentMatrix() : nullptr;
            // One inner list per name column, each indexed by sample, so the loops below turn
            // columns into lines: the lists (a, b) and (x, y) print as "1 a x" and "2 b y",
            // separated by tabs.
            const QVector<QStringList> names = parent ? parent->getRowNames() : QVector<QStringList>();
            if (!names.isEmpty()) {
                text = QStringLiteral("\t") + tr("Index") + QStringLiteral("\t") + tr("Name") + QStringLiteral("\n");
                for (int v = 0; v < names.first().size(); ++v) {
                    text += QStringLiteral("\t%1  ").arg(v + 1);
                    // The first list sets the number of lines; value(v) gives an empty string
                    // where another list is shorter, so its column stays blank instead of reading
                    // past the end.
                    for (const QStringList& list : names)
                        text += QStringLiteral("\t") + list.value(v);
                    text += QStringLiteral("\n");
                }
            }
            suggest(original, original->GetName(), text);
        }

    // Outliers: the scores of the anomaly step's PCA-MD model, with the
    // samples marked as anomalous.
    auto* anomaly = firstChildOf<Pattern_AnomalyDetection>(info);
    // The step's own model comes first; the project's PCA-MD model serves only when there is no
    // step or the step has no model. Without a step the plot is still proposed, but with no
    // outlier text.
    NodeBase* pcaMd = anomaly ? anomaly->getModel() : nullptr;
    if (!pcaMd)
        pcaMd = project->GetSubNode(ModelPcaMd, false);
    if (!pcaMd)
        return;
    if (NodeBase* plots = pcaMd->GetSubNode(PlotsFolder, false))
        if (NodeBase* scores = plots->GetSubNodeByTag(PcaScores, QStringLiteral("Scores"), false)) {
            QString text;
            const QStringList outliers = anomaly ? anomaly->getselectedRowsGuid() : QStringList();
            if (!outliers.isEmpty()) {
                text = QStringLiteral("\t") + tr("Outliers sample index: ");
                const QStringList rows = imported->getRowGUIDs();
                // The step stores GUIDs, while the reader needs sample numbers as in the list of
                // imported spectra, which start at 1: a GUID at position 4 prints as "5; ". GUIDs
                // that are not among the imported rows are left out.
                for (const QString& g : outliers)
                    if (rows.contains(g))
                        text += QStringLiteral("%1; ").arg(rows.indexOf(g) + 1);
            }
            suggest(scores, tr("Outliers Detection Score Plot"), text);
        }

    // Sample division: the scores of the partition step's PCA model, with
    // the calibration and validation sets.
    auto* partition = firstChildOf<Pattern_SamplePartition>(info);
    // Same order of preference as for the outliers: the model under the partition step, then one
    // directly looked up in the project.
    NodeBase* pca = partition ? firstChildOf<NodeModelPCA>(partition) : nullptr;
    if (!pca)
        pca = project->GetSubNode(ModelPca, false);
    if (!pca)
        return;
    if (NodeBase* plots = pca->GetSubNode(PlotsFolder, false))
        if (NodeBase* scores = plots->GetSubNodeByTag(PcaScores, QStringLiteral("Scores"), false)) {
            QString text;
            // The sets are stored as GUIDs and may not resolve to a node; each is described only
            // if it does. rowPositions gives positions in the set's own parent matrix.
            NodeBase* cal = partition ? findNode(partition->get_CalibrationMatrix_guid()) : nullptr;
            NodeBase* val = partition ? findNode(partition->get_ValidationMatrix_guid()) : nullptr;
            if (cal)
                text = QStringLiteral("\t") + tr("Calibration Set sample index: ") + indexRangeText(rowPositions(cal));
            if (val)
                text += QStringLiteral("\n\t") + tr("Validation Set sample index: ")
                        + indexRangeText(rowPositions(val));
            suggest(scores, tr("Sample Division Score Plot"), text);
        }

    // Pretreated spectra, with the pretreatment steps.
    auto* pretreatStep = firstChildOf<Pattern_Pretreat>(info);
    auto* pretreated =
        pretreatStep ? qobject_cast<NodeMatrix*>(findNode(pretreatStep->getPretreatedMatrixGUID())) : nullptr;
    if (!pretreated)
        return;
    // Kept outside the block below because the variable selection plot is looked up in this same
    // folder, not under the selected matrix.
    NodeBase* pretreatedPlots = pretreated->GetSubNode(PlotsFolder, false);
    if (pretreatedPlots)
        if (NodeBase* plot = pretreatedPlots->GetSubNodeByTag(RowSetPlot, QStringLiteral("Pretreated Spectra"), false)) {
            QString text;
            NodeBase* commands = pretreated->GetSubNode(CommandFolder, false);
            if (commands && !commands->GetChildren().isEmpty()) {
                text = QStringLiteral("\t") + tr("Pretreatment steps:");
                // Counts pretreatment commands alone, so other commands in the folder do not leave
                // gaps in the numbering.
                int n = 0;
                for (NodeBase* c : commands->GetChildren()) {
                    text += QStringLiteral("\n");
                    if (qobject_cast<NodeCommandPretreat*>(c))
                        text += QStringLiteral("\t%1: ").arg(++n) + c->GetName() + QStringLiteral("\n\t   ")
                                + describeSteps(c->GetDescription());
                }
            }
            suggest(plot, plot->GetName(), text);
        }

    // Variable selection.
    auto* varSelStep = firstChildOf<Pattern_VariableSelection>(info);
    // Supplies only the list of selection commands; null when there is no such step or its GUID
    // does not resolve. Unlike the lookups before it, a null here does not end the walk.
    auto* selected =
        varSelStep ? qobject_cast<NodeMatrix*>(findNode(varSelStep->getVarSelectedMatrixGUID())) : nullptr;
    // A workflow that skipped the selection goes on to its model.
    if (selected && pretreatedPlots)
        if (NodeBase* plot = pretreatedPlots->GetSubNodeByTag(
                RowSetPlot, QStringLiteral("Pretreated Spectra with Variable Selection Maker"), false)) {
            QString text;
            NodeBase* commands = selected->GetSubNode(CommandFolder, false);
            if (commands && !commands->GetChildren().isEmpty()) {
                text = QStringLiteral("\t") + tr("Variable selection steps:") + QStringLiteral("\n");
                int n = 0;
                for (NodeBase* c : commands->GetChildren()) {
                    auto* command = qobject_cast<NodeCommandVarSel*>(c);
                    // Skipped before ++n, so the printed step numbers run on without gaps.
                    if (!command)
                        continue;
                    text += QStringLiteral("\t%1: ").arg(++n) + c->GetName() + QStringLiteral("\n");
                    text += QStringLiteral("\t   ") + describeSteps(c->GetDescription()) + QStringLiteral("\n");
                    text += QStringLiteral("\t   ") + tr("Selected variable index: ");
                    const arma::Col<unsigned int>& chosen = command->getSelectedIndex();
                    // Empty and single selections are written out here, and only longer ones go
                    // through indexRangeText. The stored indices start at 0 and the printed ones
                    // at 1, so a lone index 41 prints as 42.
                    if (chosen.is_empty())
                        text += tr("No variables selected");
                    else if (chosen.n_elem == 1)
                        text += QString::number(chosen[0] + 1);
                    else
                        text += indexRangeText(chosen);
                }
            }
            suggest(plot, plot->GetName(), text);
        }

    // The model.
    NodeBase* model = gPattern_NodeProjectInfo
                          ? project->GetSubNode(gPattern_NodeProjectInfo->getModelingType(), false)
                          : nullptr;
    // Null when no project information is set or the project has no model of the chosen type. The
    // result windows further down are then not proposed either.
    if (!model)
        return;
    // The inner lookup may find nothing, in which case suggest receives a null node.
    if (NodeBase* overview = model->GetSubNodeByTag(ResultFolder, QStringLiteral("Overview"), false)) {
        suggest(overview->GetSubNodeByTag(ResultMatrixRef, QStringLiteral("Prediction Diagnostics"), false),
                tr("Model Summary"), QString());
    }
    if (NodeBase* plots = model->GetSubNode(PlotsFolder, false)) {
        // The class of the model depends on the modelling type, so its plots are found by a shared
        // base class and their tag instead of a fixed node type.
        suggest(firstChildTagged<NodeModelScoresBase>(plots, QStringLiteral("Scores")), tr("Model Scores plot"),
                QString());
        suggest(firstChildTagged<NodeModelPredictedReferenceBase>(plots, QStringLiteral("Predicted vs. Reference")),
                tr("Model Predicted vs. Reference"), QString());
    }

    // The result windows of the step pages.
    if (!m_centralTabs)
        return;
    // `isPage` turns a page widget into its result tabs, or null for a page of another class. Each
    // call below goes over all central tabs and picks out one class of page, which lets the four
    // page classes share this loop.
    auto sweep = [&](auto isPage, const QString& kind) {
        for (int p = 0; p < m_centralTabs->count(); ++p) {
            ResultTabWidgetBase* tabs = isPage(m_centralTabs->widget(p));
            QTabWidget* widget = tabs ? tabs->tabWidget() : nullptr;
            if (!widget)
                continue;
            // Tabs that hold something other than an MdiChild are passed over. The name is built
            // before suggest is entered, so a window without a node has to be guarded here as
            // well.
            for (int t = 0; t < widget->count(); ++t)
                if (auto* window = qobject_cast<MdiChild*>(widget->widget(t)))
                    suggest(window->node(),
                            kind + QStringLiteral("--") + (window->node() ? NodeText::shown(window->node()->GetName()) : QString()),
                            QString());
        }
    };
    // The order of these four calls decides the numbering: the windows of all modelling pages come
    // before those of validation, wherever the pages stand among the tabs. The kind goes in front
    // of the node's name, as in "Model--" and the name.
    sweep([](QWidget* w) { auto* p = qobject_cast<MW_Modeling*>(w); return p ? p->resultTabs() : nullptr; },
          tr("Model"));
    sweep([](QWidget* w) { auto* p = qobject_cast<MW_Validation*>(w); return p ? p->resultTabs() : nullptr; },
          tr("Validation"));
    sweep([](QWidget* w) { auto* p = qobject_cast<MW_Validation4New*>(w); return p ? p->resultTabs() : nullptr; },
          tr("External Validation"));
    sweep([](QWidget* w) { auto* p = qobject_cast<MW_Prediction4New*>(w); return p ? p->resultTabs() : nullptr; },
          tr("Prediction"));
}
