/*
 * Records a data matrix, offers the selection methods that suit the project's model kind, and
 * turns chosen columns into a reduced matrix filed under the root. Columns travel as indices in
 * the commands and as GUIDs in marks, and are translated through the data matrix's column list.
 * Parameter optimisation has three stages: prepareSearch copies the inputs on the GUI thread,
 * runSearch works on the copies and reports through signals, and endSearch drops them. The best
 * command goes to the optimised-parameters batch, from which RecoverParameter copies it back.
 */
#include "nodes/workflow/Pattern_VariableSelection.h"

#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"

#include <memory>

#include "nodes/core/Msg.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/StepSearch.h"

#include <QThread>

namespace KVB {
namespace Interfaces {

namespace {
// Keys shared by ownedBatchSpecs and the three getters below; a key changed in one place only
// would leave its getter without a batch.
const QString kMethodList = QStringLiteral("MethodList");
const QString kMethodHolder = QStringLiteral("MethodHolder");
const QString kOptimized = QStringLiteral("OptimizedParameters");
} // namespace

// What the search reads, copied on the GUI thread (prepareSearch).
struct Pattern_VariableSelection::SearchCopies
{
    int kind = 0;                              // the project's model kind
    std::unique_ptr<NodeBase> model;           // its model command, or a default one
    std::unique_ptr<NodeMatrix> data;          // the data matrix, data only
    std::unique_ptr<NodeBase> command;         // the current command
};

Pattern_VariableSelection::Pattern_VariableSelection(const QString& name, NodeBase* parent)
    : Pattern_NodeBase(name)
{
    // A virtual call made in a base constructor does not reach this class, so the batches this
    // step lists are requested here, before it joins the parent.
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

// Defaulted here because SearchCopies is complete only in this file, and destroying m_search needs
// the full type.
Pattern_VariableSelection::~Pattern_VariableSelection() = default;

QString Pattern_VariableSelection::GetIconPath() const
{
    return QStringLiteral(":/res/step5.png");
}

QList<QPair<QString, QString>> Pattern_VariableSelection::ownedBatchSpecs() const
{
    return {{kMethodList, QStringLiteral("Variable Selection Methods")},
            {kMethodHolder, QStringLiteral("Current Method")},
            {kOptimized, QStringLiteral("Optimized Parameters")}};
}

NodeBatchTreatment* Pattern_VariableSelection::getMethodList() const { return ownedBatch(kMethodList); }
NodeBatchTreatment* Pattern_VariableSelection::getMethodHolder() const { return ownedBatch(kMethodHolder); }
NodeBatchTreatment* Pattern_VariableSelection::getOptimizedParameters() const { return ownedBatch(kOptimized); }

NodeBase* Pattern_VariableSelection::get_PretreatedMatrix_FromProjectTree(const QString& guid)
{
    NodeBase* m = findTyped(guid, {NodeType::Matrix, NodeType::MatrixDataRef});
    if (m) {
        // The input is recorded even when there is no project info node; the method list then
        // stays as it was, since the model kind is unknown.
        m_data.setNode(m);
        if (const Pattern_NodeProjectInfo* info = getProjectInfoNode())
            initMethodList(info->getUserSelectedModelingType());
    }
    return m;
}

NodeMatrix* Pattern_VariableSelection::getDataNodeMatrix() const
{
    // The recorded input may be a node that is not a NodeMatrix; the cast then gives null, which
    // the callers treat as having no data.
    return qobject_cast<NodeMatrix*>(getDataMatrix());
}

bool Pattern_VariableSelection::initMethodList(int modelType)
{
    NodeBatchTreatment* list = getMethodList();
    // Only an empty list is filled, so choosing another data matrix neither repeats the methods
    // nor resets parameters already changed in them.
    if (!list || !list->GetChildren().isEmpty())
        return false;
    // The selections offered for the model kind, in the order shown: those
    // that model y the way the project's model does.
    const ModelKind* kind = ModelKinds::find(modelType);
    // An unknown model kind gives an empty vector: nothing is added, yet the result is still true.
    for (int type : kind ? kind->selections : QVector<int>()) {
        std::unique_ptr<NodeBase> node(NodeFactrory::CreateNode(type));
        // A type that does not produce a selection command is skipped, and the unique_ptr deletes
        // its node.
        auto* command = qobject_cast<NodeCommandVarSel*>(node.get());
        if (!command)
            continue;
        // VIP: the usual rule, a variable counts when its VIP is at least 1.
        if (command->rule() == VarSelRule::AtLeast && command->GetName().startsWith(QLatin1String("VIP")))
            command->setParm0(1.0, command->getMaxVarNum(), command->getForcedIn(), command->getForcedOut());
        list->PushBackChildNode(node.release());
    }
    return true;
}

QStringList Pattern_VariableSelection::selectedColumnGUIDs(const NodeBase* command) const
{
    QStringList out;
    const auto* varsel = qobject_cast<const NodeCommandVarSel*>(command);
    const NodeMatrix* data = getDataNodeMatrix();
    if (!varsel || !data)
        return out;
    const QStringList& cols = data->getColGUIDs();
    // Indices past the last column are dropped, as can happen when a selection was made on a wider
    // matrix: with 4 columns, indices 1, 3, 9 give the second and fourth GUID.
    for (unsigned int i : varsel->getSelectedIndex())
        if (i < unsigned(cols.size()))
            out << cols.at(int(i));
    return out;
}

arma::Col<unsigned int> Pattern_VariableSelection::columnIndices(const QStringList& colGUIDs) const
{
    std::vector<unsigned int> out;
    const NodeMatrix* data = getDataNodeMatrix();
    if (!data)
        return arma::Col<unsigned int>();
    // The map is built once so that long mark lists do not scan all columns for each GUID.
    QHash<QString, int> position;
    const QStringList& cols = data->getColGUIDs();
    for (int i = 0; i < cols.size(); ++i)
        position.insert(cols.at(i), i);
    // The reverse of selectedColumnGUIDs. Unknown GUIDs are skipped, while the order and repeats
    // of the input survive; makeVarSelectedMatrix sorts and thins them itself.
    for (const QString& g : colGUIDs) {
        const auto it = position.constFind(g);
        if (it != position.constEnd())
            out.push_back(unsigned(it.value()));
    }
    return arma::Col<unsigned int>(out);
}

QString Pattern_VariableSelection::markerPlotTag()
{
    return QStringLiteral("Pretreated Spectra with Variable Selection Maker");
}

NodeMatrixSubSetPlot* Pattern_VariableSelection::newMarkerPlot(const QString& name)
{
    // The plot returned is not in the tree yet: the caller owns it until it passes it to
    // fileMarkerPlot.
    NodeBase* data = getDataMatrix();
    NodeBase* folder = data ? data->GetSubNode(NodeType::FolderPlots, false) : nullptr;
    if (!folder)
        return nullptr;
    // The former marker plot goes, also when no new one can be made.
    while (NodeBase* old = folder->GetSubNodeByTag(NodeType::RowSetPlot, markerPlotTag(), false))
        folder->RemoveChildNode(old);
    // Looked up after the removal above, so a former marker plot cannot serve as the source.
    auto* source = qobject_cast<NodeMatrixRowSetPlot*>(folder->GetSubNode(NodeType::RowSetPlot, false));
    if (!source)
        return nullptr;
    std::unique_ptr<NodeBase> copy(source->Clone());
    auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(copy.get());
    if (!plot)
        return nullptr;
    // The cast has succeeded, so ownership passes to the raw pointer; the settings below replace
    // the name, tag and marks that came with the clone.
    copy.release();
    plot->SetName(name);
    plot->SetTag(markerPlotTag());
    plot->setMarkKind(1);
    plot->setMarkedRows(false);
    plot->setMarkedGUIDs(QStringList());
    return plot;
}

void Pattern_VariableSelection::fileMarkerPlot(NodeMatrixSubSetPlot* plot, const QStringList& colGUIDs)
{
    NodeBase* data = getDataMatrix();
    NodeBase* folder = data ? data->GetSubNode(NodeType::FolderPlots, true) : nullptr;
    // Takes over the plot in either case: without a folder to file it in, it is deleted here, and
    // the caller must not use it again.
    if (!plot || !folder) {
        delete plot;
        return;
    }
    // A plot that already sits in the folder is not added twice, so the method can be called again
    // just to change the marks.
    if (plot->GetParent() != folder)
        folder->PushBackChildNode(plot);
    // markThisSlot takes a non-const reference, hence the copy; false says the GUIDs are columns,
    // matching setMarkedRows(false) in newMarkerPlot.
    QStringList marks = colGUIDs;
    plot->markThisSlot(marks, false);
    m_markerPlot.setNode(plot);
}

void Pattern_VariableSelection::attachMakingBatch(NodeMatrix* matrix) const
{
    if (!matrix)
        return;
    // What made the data, then the selection (a run copies no record of its
    // own onto a matrix; one copied along with it is replaced as a whole).
    QList<const NodeBase*> methods;
    // Without a current command the list stays empty, and only what made the data is passed on.
    if (const NodeBase* current = getCurrentCommand())
        methods << current;
    MakingMethods::record(getDataMatrix(), *matrix, methods);
}

NodeMatrix* Pattern_VariableSelection::makeVarSelectedMatrix(const QStringList& colGUIDs)
{
    NodeMatrix* data = getDataNodeMatrix();
    NodeBase* root = GetRoot();
    if (!data || !root)
        return nullptr;
    // Marks come in no meaningful order: the columns keep the data's.
    const arma::Col<unsigned int> indices = arma::unique(columnIndices(colGUIDs));
    // arma::unique returns ascending values without repeats, so marks on columns 7, 2, 7 become 2,
    // 7. If no mark matches a column, nothing has been changed yet.
    if (indices.is_empty())
        return nullptr;
    QStringList ordered;
    for (unsigned int i : indices)
        ordered << data->getColGUIDs().at(int(i));
    std::unique_ptr<NodeMatrix> made;
    {
        // The column set serves only for the conversion and ends with this block; the matrix lives
        // on in made.
        NodeMatrixColSet set(QStringLiteral("ValSelSet"), data, ordered);
        made.reset(set.Convert2Matrix());
    }
    if (!made)
        return nullptr;
    // The held commands receive the columns really used, which may differ from what they computed
    // if the marks were edited. This comes before attachMakingBatch records the current command.
    if (NodeBatchTreatment* holder = getMethodHolder())
        for (NodeBase* c : holder->GetChildren())
            if (auto* varsel = qobject_cast<NodeCommandVarSel*>(c))
                varsel->setSelectedIndex(indices);
    made->SetName(root->AssignNewChildName(data->GetName() + QStringLiteral("_VarSel")));
    attachMakingBatch(made.get());
    // Up to here an early exit would free the matrix; from now on the tree owns it and
    // m_varSelected only refers to it.
    NodeMatrix* out = made.release();
    root->PushBackChildNode(out);
    m_varSelected.setNode(out);
    return out;
}

bool Pattern_VariableSelection::takeVarSelectedMatrix(NodeMatrix* matrix)
{
    NodeBase* root = GetRoot();
    // If this step is itself the root, there is no project above it to hold the matrix. On false
    // the caller still owns the matrix; on true the tree does.
    if (!matrix || !root || root == this)
        return false;
    attachMakingBatch(matrix);
    matrix->SetName(root->AssignNewChildName(matrix->GetName()));
    root->PushBackChildNode(matrix);
    m_varSelected.setNode(matrix);
    return true;
}

NodeMatrix* Pattern_VariableSelection::selectAllVariables()
{
    NodeMatrix* data = getDataNodeMatrix();
    NodeBase* root = GetRoot();
    if (!data || !root)
        return nullptr;
    std::unique_ptr<NodeBase> copy(data->Clone());
    auto* matrix = qobject_cast<NodeMatrix*>(copy.get());
    if (!matrix)
        return nullptr;
    // The copy keeps the values and the batch that made them; the data's
    // plots stay with the data.
    const QList<NodeBase*> children = matrix->GetChildren();
    // The loop runs over a separate list, so removing children from the matrix does not disturb
    // it.
    for (NodeBase* c : children)
        if (c->GetNodeType() != NodeType::BatchTreatment)
            matrix->RemoveChildNode(c);
    copy.release();
    matrix->SetName(root->AssignNewChildName(data->GetName()));
    root->PushBackChildNode(matrix);
    m_varSelected.setNode(matrix);
    const arma::Col<unsigned int> all = arma::regspace<arma::Col<unsigned int>>(0, 1, unsigned(data->getMatCol()) - 1);
    // The held commands are told that all columns are selected, indices 0 to 4 for a matrix of
    // five, to agree with the full copy.
    if (NodeBatchTreatment* holder = getMethodHolder())
        for (NodeBase* c : holder->GetChildren())
            if (auto* varsel = qobject_cast<NodeCommandVarSel*>(c))
                varsel->setSelectedIndex(data->getMatCol() > 0 ? all : arma::Col<unsigned int>());
    return matrix;
}

void Pattern_VariableSelection::deleteVarSelectedMatrix()
{
    NodeBase* m = getVarSelectedMatrix();
    // The step's input is never removed here: if both references lead to the same matrix, only the
    // output reference is cleared.
    if (m && m != getDataMatrix() && m->GetParent())
        m->GetParent()->RemoveChildNode(m);
    m_varSelected.clear();
}

void Pattern_VariableSelection::clearOutputs()
{
    deleteVarSelectedMatrix();
    NodeBase* plot = getMarkerPlot();
    if (plot && plot->GetParent())
        plot->GetParent()->RemoveChildNode(plot);
    // Cleared last, because getMarkerPlot needs the reference to find the node that is to be
    // removed.
    m_markerPlot.clear();
}

bool Pattern_VariableSelection::RecoverParameter(NodeBase* command)
{
    NodeBatchTreatment* store = getOptimizedParameters();
    if (!command || !store)
        return false;
    // The lookup goes by node type, which works because runSearch clears earlier entries of a type
    // before it stores a new one. The check against command avoids cloning a node onto itself.
    NodeBase* best = store->GetSubNode(command->GetNodeType(), false);
    return best && best != command && command->CloneFrom(best);
}

namespace {

// A node made on the search's thread, and what it holds, go to the thread
// of the tree that takes it.
void moveTreeToThread(NodeBase* node, QThread* thread)
{
    if (!node || !thread)
        return;
    for (NodeBase* c : node->GetChildren())
        moveTreeToThread(c, thread);
    // Qt lets an object be pushed only from the thread it lives in, not pulled by another, so this
    // has to run on the thread that made the node.
    if (node->thread() != thread)
        node->moveToThread(thread);
}

} // namespace

void Pattern_VariableSelection::prepareSearch()
{
    auto copies = std::make_unique<SearchCopies>();
    Pattern_NodeProjectInfo* info = getProjectInfoNode();
    // 0 stands for a project without an info node.
    copies->kind = info ? info->getUserSelectedModelingType() : 0;
    // A clone of the project's own model command comes first, so the search judges with its
    // settings; otherwise a default command of the kind's type is made. If neither exists, model
    // stays null.
    if (NodeCommandModel* model = StepSearch::projectModelCommand(info, false))
        copies->model.reset(model->Clone());
    else if (const int type = StepSearch::modelCommandType(copies->kind))
        copies->model.reset(NodeFactrory::CreateNode(type));
    if (const NodeMatrix* data = getDataNodeMatrix())
        copies->data.reset(data->CloneForComputation());
    if (const NodeBase* command = getCurrentCommand())
        copies->command.reset(command->Clone());
    // Handed over only when complete, replacing the copies of an earlier search. Parts that could
    // not be copied are null, and runSearch reports them.
    m_search = std::move(copies);
}

void Pattern_VariableSelection::endSearch()
{
    m_search.reset();
}

// The search: the tunable parameters of the current method's command
// (StepSearch::tunableParameters) searched by the seeded swarm from their
// current values; each point runs the selection on the data matrix and
// judges the project's model on the selected columns. The best point is
// run once more so that the stored command keeps its result and selection.
// Everything it reads is a copy prepareSearch made (see Pattern_NodeBase);
// it writes only the store of optimised parameters.
int Pattern_VariableSelection::runSearch(const KVB_OrvaneDLL_Control_Data& control)
{
    // Gives the early exits one form: a message to the user and the code -1.
    auto fail = [this](const QString& text) {
        emit reportMsg(QSharedPointer<Msg>::create(text, 0, 0));
        return -1;
    };
    if (!m_search)
        return fail(tr("The search has no copy of the data to work on."));
    // A reference into m_search, so endSearch must not be called before this function has
    // returned.
    const SearchCopies& in = *m_search;
    auto* command = qobject_cast<NodeCommandVarSel*>(in.command.get());
    NodeMatrix* data = in.data.get();
    NodeBatchTreatment* store = getOptimizedParameters();
    if (!command || !data || !store)
        return fail(tr("Choose a variable-selection method first."));
    if (!StepSearch::judgesByY(in.kind))
        return fail(tr("A project without y has no prediction error to judge the selection by."));
    auto* model = qobject_cast<NodeCommandModel*>(in.model.get());
    if (!model)
        return fail(tr("The project has no model command."));

    QStringList yNames;
    for (const QString& t : data->getY_Title())
        yNames << t;
    // reportMsg2 sends bare pointers, so the records are kept here for receivers that read them
    // later. Starting a new search frees those of the previous one.
    m_progress.clear();
    StepSearch search(data, model, QStringList(), control, [this](int current, int total, const QString& text) {
        auto record = std::make_unique<KVB_OrvaneDLL_CallBackFun_Data>();
        record->totalSteps = total;
        record->currentStep = current;
        record->message = text.toStdString();
        // The pointer is taken before the move, which leaves record empty. It stays valid as
        // m_progress grows, since the vector moves only the unique_ptrs.
        const KVB_OrvaneDLL_CallBackFun_Data* sent = record.get();
        m_progress.push_back(std::move(record));
        emit reportMsg2(sent);
    });
    const QList<const NodeCommand*> chain{command};
    const std::vector<StepSearch::Parameter> params = StepSearch::tunableParameters(chain);
    if (params.empty())
        return fail(tr("\"%1\" has no parameters to optimize.").arg(command->GetName()));
    // The trial points change this clone, so the copied command keeps its starting parameters for
    // the final run.
    std::unique_ptr<NodeCommandVarSel> work(qobject_cast<NodeCommandVarSel*>(command->Clone()));
    if (!work)
        return fail(tr("The method could not be copied."));
    std::vector<StepSearch::Dimension> box;
    for (const StepSearch::Parameter& p : params)
        box.push_back(p.range);
    // The current values are both the starting point of the search and the state that each trial
    // is reset to.
    const std::vector<double> original = StepSearch::currentValues(chain, params);
    const QList<NodeCommand*> workChain{work.get()};
    const QList<const NodeCommand*> workConst{work.get()};
    const StepSearch::BoxResult r = search.minimiseBox(box, original, [&](const std::vector<double>& x) {
        // Going back to the original values first keeps a trial from inheriting what an earlier or
        // partly refused one left behind.
        StepSearch::applyParameters(workChain, params, original);
        if (!StepSearch::applyParameters(workChain, params, x)) {
            StepSearch::Evaluation refused;
            // A refused point is not evaluated; it goes back to the search with its message and
            // the values that were tried.
            refused.message = tr("The method refuses these parameters.");
            refused.label = StepSearch::describe(workConst, params, x);
            return refused;
        }
        StepSearch::Evaluation e = search.evaluate(workConst);
        e.label = StepSearch::describe(workConst, params, x);
        return e;
    });
    // The search's own code is passed on unchanged, and the store still holds its former entry.
    if (r.code != 0) {
        if (!r.message.isEmpty())
            emit reportMsg(QSharedPointer<Msg>::create(r.message, 0, 0));
        return r.code;
    }

    // The best parameters once more, on a copy of the data, for the result
    // and the selection they give.
    std::unique_ptr<NodeCommandVarSel> best(qobject_cast<NodeCommandVarSel*>(command->Clone()));
    if (!best)
        return fail(tr("The method could not be copied."));
    // The clone starts from the original parameters, so only the tuned ones differ from the user's
    // command.
    StepSearch::applyParameters({best.get()}, params, r.best);
    std::unique_ptr<NodeMatrix> copy(data->CloneForComputation());
    if (!copy)
        return fail(tr("The data could not be copied."));
    // A direct connection forwards messages at once on the emitting thread, without waiting for
    // this node's event loop.
    connect(best.get(), &NodeBase::reportMsg, this, &NodeBase::reportMsg, Qt::DirectConnection);
    const int code = best->Apply2Matrix(copy.get(), yNames, true, control);
    // Cut before best is stored, or its later messages would still be forwarded through this step.
    disconnect(best.get(), nullptr, this, nullptr);
    // The code -3 goes to the caller as it is, without a message; any other failure is reported
    // and becomes -1.
    if (code != 0)
        return code == -3 ? -3 : fail(tr("The best parameters could not be applied."));
    best->SetName(command->GetName());
    // Former results of this type go only now that the new one is complete, so a failed search
    // keeps them. The loop leaves a single entry for RecoverParameter to find.
    while (NodeBase* old = store->GetSubNode(command->GetNodeType(), false))
        store->RemoveChildNode(old);
    // Done while best is still outside the tree and on the thread that created it; afterwards the
    // store takes ownership.
    moveTreeToThread(best.get(), store->thread());
    store->PushBackChildNode(best.release());

    QStringList values;
    // params and r.best run in parallel, one value for each parameter, so the message reads as a
    // list of key = value pairs.
    for (size_t i = 0; i < params.size(); ++i)
        values << QStringLiteral("%1 = %2").arg(params[i].key).arg(r.best[i]);
    emit reportMsg(QSharedPointer<Msg>::create(
        tr("Optimized: %1 (cross-validated error %2)").arg(values.join(QStringLiteral(", "))).arg(r.error, 0, 'g', 6),
        0, 0));
    return 0;
}

QStringList Pattern_VariableSelection::getOutputNodeGUIDs() const
{
    QStringList out;
    // The data matrix and the current command are what the step works from, so their GUIDs are not
    // listed as outputs.
    for (const NodeGUIDRef* r : {&m_varSelected, &m_markerPlot})
        if (!r->isEmpty())
            out.append(r->guid());
    return out;
}

void Pattern_VariableSelection::Save2XML_Content(QDomDocument&, QDomElement& content)
{
    content.setAttribute(QStringLiteral("DataMatrix"), m_data.guid());
    content.setAttribute(QStringLiteral("CurrentCommand"), m_currentCommand.guid());
    content.setAttribute(QStringLiteral("MarkerPlot"), m_markerPlot.guid());
    content.setAttribute(QStringLiteral("VarSelectedMatrix"), m_varSelected.guid());
}

void Pattern_VariableSelection::ReadFromXML_Content(QDomElement& content)
{
    // Sets GUIDs only; the nodes they name are looked up in UpdateNodeGUID2NodePtr.
    m_data.setGUID(content.attribute(QStringLiteral("DataMatrix")));
    m_currentCommand.setGUID(content.attribute(QStringLiteral("CurrentCommand")));
    m_markerPlot.setGUID(content.attribute(QStringLiteral("MarkerPlot")));
    m_varSelected.setGUID(content.attribute(QStringLiteral("VarSelectedMatrix")));
}

void Pattern_VariableSelection::UpdateNodeGUID2NodePtr()
{
    // The same four references are listed in RemapNodeGUIDs; a new one belongs in both lists and
    // in the save and read methods.
    for (NodeGUIDRef* r : {&m_data, &m_currentCommand, &m_markerPlot, &m_varSelected})
        r->update(this);
    Pattern_NodeBase::UpdateNodeGUID2NodePtr();
}

void Pattern_VariableSelection::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    for (NodeGUIDRef* r : {&m_data, &m_currentCommand, &m_markerPlot, &m_varSelected})
        r->remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
