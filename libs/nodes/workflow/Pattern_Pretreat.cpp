/*
 * Keeps the chosen pretreatment chain, searches for better methods or parameters, and records the
 * pretreated matrix. A search takes three calls in order: prepareSearch copies what it needs from
 * the tree into m_search, runSearch works on those copies through recommend or optimize, and
 * endSearch drops them. RecoverMethod and RecoverParameter later carry a stored result into the
 * chosen chain. Such edits set m_chainChanged, recording a non-empty output GUID clears it, and
 * isSettingChanged reads it to tell whether the output still matches the chain.
 */
#include "nodes/workflow/Pattern_Pretreat.h"

#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/commands/PretreatCommandTypes.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/StepSearch.h"

namespace KVB {
namespace Interfaces {

namespace {
const QString kAvailable = QStringLiteral("AvailableMethods");
const QString kSelected = QStringLiteral("SelectedMethods");
const QString kRecommended = QStringLiteral("RecommendedMethods");
const QString kOptimized = QStringLiteral("OptimizedParameters");

// The methods the step offers, in the order a chain usually takes them
// (scatter corrections, smoothing, derivatives), with the key of their
// default parameters (none: the method has none kept).
struct PretreatOffer
{
    int type;
    // A function instead of the key itself, so the key is asked for when
    // InitPretreatDefaultParameters runs, not while this table is initialised.
    QString (*defaultKey)();
};
const PretreatOffer kPretreatOffers[] = {
    {NodeType::CommandPretreatMSC, &NodeCommandPretreatMSC::defaultKey},
    {NodeType::CommandPretreatSNV, nullptr},
    {NodeType::CommandPretreatNormalize, nullptr},
    {NodeType::CommandPretreatDeTrending, &NodeCommandPretreatDeTrending::defaultKey},
    {NodeType::CommandPretreatSmoothingSG, &NodeCommandPretreatSmoothingSG::defaultKey},
    {NodeType::CommandPretreatSmoothingMoveAverage, &NodeCommandPretreatSmoothingMoveAverage::defaultKey},
    {NodeType::CommandPretreatDerivativeSG, &NodeCommandPretreatDerivativeSG::defaultKey},
    {NodeType::CommandPretreatDerivativeGapSeg, &NodeCommandPretreatDerivativeGapSeg::defaultKey},
};

// Recommendation judges every subset of at most this many candidates
// (2^10 - 1 chains).
constexpr int kMaxRecommendCandidates = 10;

// A range test on type codes: every code from the first to the last bound counts as Normalize, so
// a new code placed between them is treated as one too.
bool isNormalizeType(int type)
{
    return type >= NodeType::CommandPretreatNormalize && type <= NodeType::CommandPretreatNormalizePeakNorm;
}

// The result points at the children of set and is valid only while they live. Children that are
// not commands are skipped, and a null set gives an empty list.
QList<const NodeCommand*> commandsOf(const NodeBase* set)
{
    QList<const NodeCommand*> out;
    if (set)
        for (const NodeBase* child : set->GetChildren())
            if (auto* c = qobject_cast<const NodeCommand*>(child))
                out << c;
    return out;
}

// Serves both as message text and, in recommend, as the identity of a chain. It is built from
// names and order alone, so chains that differ only in parameters have the same text.
QString chainText(const QList<const NodeCommand*>& chain)
{
    QStringList names;
    for (const NodeCommand* c : chain)
        names << c->GetName();
    return names.isEmpty() ? QStringLiteral("(none)") : names.join(QStringLiteral(" + "));
}

// Replaces the children of set by copies of chain (made on the search's
// thread, they go to the thread of the set that takes them).
void storeChain(NodeBatchTreatment* set, const QList<const NodeCommand*>& chain)
{
    // The old children go before chain is cloned, so chain has to point at commands outside set,
    // as it does for both callers.
    set->RemoveAllChildren();
    for (const NodeCommand* c : chain)
        if (NodeBase* copy = c->Clone()) {
            // Qt wants a parent and its children in one thread, and an object can be pushed to
            // another thread only from the one it lives in. The move therefore happens here,
            // before the copy is attached.
            if (copy->thread() != set->thread())
                copy->moveToThread(set->thread());
            set->PushBackChildNode(copy);
        }
}
} // namespace

// What the search reads, copied on the GUI thread (prepareSearch).
struct Pattern_Pretreat::SearchCopies
{
    bool hasInfo = false;                      // the project told its model kind
    int kind = 0;                              // the project's model kind
    std::unique_ptr<NodeBase> model;           // its model command, or a default one
    std::unique_ptr<NodeMatrix> calibration;   // the calibration set as a matrix
    std::unique_ptr<NodeBase> available;       // the offered methods
    std::unique_ptr<NodeBase> chain;           // the chosen chain
    int mode = RecommendMethods;
    QStringList candidates;
};

Pattern_Pretreat::Pattern_Pretreat(const QString& name, NodeBase* parent)
    : Pattern_NodeBase(name)
{
    // Called from this constructor body because a virtual call made during the base constructor
    // would not yet reach this class's ownedBatchSpecs.
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

// Defined here, not in the header, because the unique_ptr to SearchCopies needs the complete type
// to delete it.
Pattern_Pretreat::~Pattern_Pretreat() = default;

QString Pattern_Pretreat::GetIconPath() const
{
    return QStringLiteral(":/res/step4.png");
}

QList<QPair<QString, QString>> Pattern_Pretreat::ownedBatchSpecs() const
{
    return {{kAvailable, QStringLiteral("Available Methods")},
            {kSelected, QStringLiteral("Selected Methods")},
            {kRecommended, QStringLiteral("Recommended Methods")},
            {kOptimized, QStringLiteral("Optimized Parameters")}};
}

NodeBatchTreatment* Pattern_Pretreat::getAvailableMethods() const { return ownedBatch(kAvailable); }
NodeBatchTreatment* Pattern_Pretreat::getUserSelectedBatch() const { return ownedBatch(kSelected); }
NodeBatchTreatment* Pattern_Pretreat::getRecommendedMethods() const { return ownedBatch(kRecommended); }
NodeBatchTreatment* Pattern_Pretreat::getOptimizedParameters() const { return ownedBatch(kOptimized); }

NodeBase* Pattern_Pretreat::get_CalibrationMatrixRowSet_FromProjectTree(const QString& guid)
{
    // When the lookup finds no row set, the set recorded earlier stays in place and the caller
    // gets null.
    NodeBase* set = findTyped(guid, {NodeType::RowSet});
    if (set)
        m_calibrationSet.setNode(set);
    return set;
}

void Pattern_Pretreat::setPretreatedMatrixGUID(const QString& guid)
{
    m_pretreated.setGUID(guid);
    // Clearing the output leaves the flag alone; isSettingChanged then answers true anyway,
    // because no matrix is recorded.
    if (!guid.isEmpty())
        m_chainChanged = false;
}

bool Pattern_Pretreat::setSearchMode(int mode)
{
    if (mode != RecommendMethods && mode != OptimizeParameters)
        return false;
    m_searchMode = mode;
    return true;
}

bool Pattern_Pretreat::RecoverMethod()
{
    NodeBatchTreatment* chain = getUserSelectedBatch();
    NodeBatchTreatment* recommended = getRecommendedMethods();
    // All refusals come before the chain is emptied. The chain receives clones, so the recommended
    // set stays whole and can be recovered again.
    if (!chain || !recommended || recommended->GetChildren().isEmpty())
        return false;
    chain->RemoveAllChildren();
    for (const NodeBase* m : recommended->GetChildren())
        if (NodeBase* copy = m->Clone())
            chain->PushBackChildNode(copy);
    m_chainChanged = true;
    return true;
}

bool Pattern_Pretreat::RecoverParameter()
{
    NodeBatchTreatment* chain = getUserSelectedBatch();
    NodeBatchTreatment* optimized = getOptimizedParameters();
    if (!chain || !optimized)
        return false;
    bool any = false;
    for (NodeBase* command : chain->GetChildren()) {
        // Commands are matched by type, not by position, so a chain edited since the optimisation
        // can still profit. If the optimised set holds MSC and SmoothingSG and the chain is now
        // SmoothingSG and SNV, SmoothingSG takes its values and SNV is left as it is.
        NodeBase* best = optimized->GetSubNode(command->GetNodeType(), false);
        if (best && command->CloneFrom(best))
            any = true;
    }
    if (any)
        m_chainChanged = true;
    return any;
}

void Pattern_Pretreat::InitPretreatDefaultParameters()
{
    NodeBatchTreatment* available = getAvailableMethods();
    // A set that already holds something is left untouched, so calling this again neither
    // duplicates methods nor resets their parameters.
    if (!available || !available->GetChildren().isEmpty())
        return;
    for (const PretreatOffer& offer : kPretreatOffers) {
        // The pointer owns the node until release hands it to the set; a type the factory does not
        // make as a command is dropped by the continue below.
        std::unique_ptr<NodeBase> made(NodeFactrory::CreateNode(offer.type));
        auto* command = qobject_cast<NodeCommand*>(made.get());
        if (!command)
            continue;
        // Without a key, as for SNV and Normalize, the command keeps the parameters the factory
        // gave it.
        if (offer.defaultKey)
            command->copyParmsFrom(
                qobject_cast<NodeCommand*>(NodeDefultValue::Instance()->getDefaultNode(offer.defaultKey())));
        available->PushBackChildNode(made.release());
    }
}

void Pattern_Pretreat::takePretreatedMatrix(NodeMatrix* matrix, bool skipped)
{
    if (!matrix)
        return;
    // What made the calibration data, then the chain (with what its
    // methods fitted); a matrix handed over again keeps only one record.
    QList<const NodeBase*> methods;
    // When pretreatment was skipped the list stays empty, but record is still called with the
    // calibration set as the source.
    if (!skipped)
        if (NodeBatchTreatment* chain = getUserSelectedBatch())
            for (const NodeBase* c : chain->GetChildren())
                methods << c;
    MakingMethods::record(getCalibrationMatrixRowSet(), *matrix, methods);
    // Goes through the setter because that also clears m_chainChanged.
    setPretreatedMatrixGUID(matrix->GetGUID());
}

// Nothing is reported from here: a piece that cannot be had stays null in the copies, and
// runSearch turns it into a message. Copying up front lets the user go on editing the tree while
// the search runs.
void Pattern_Pretreat::prepareSearch()
{
    auto copies = std::make_unique<SearchCopies>();
    Pattern_NodeProjectInfo* info = getProjectInfoNode();
    copies->hasInfo = info != nullptr;
    copies->kind = info ? info->getUserSelectedModelingType() : 0;
    // The project's model command with its parameters; a default one of the
    // kind when the project holds none yet.
    if (NodeCommandModel* model = StepSearch::projectModelCommand(info, false))
        copies->model.reset(model->Clone());
    else if (const int type = StepSearch::modelCommandType(copies->kind))
        copies->model.reset(NodeFactrory::CreateNode(type));
    // Stays null when the reference does not resolve or names a node that is no NodeMatrixSubSet.
    if (auto* set = qobject_cast<NodeMatrixSubSet*>(getCalibrationMatrixRowSet()))
        copies->calibration.reset(set->Convert2Matrix());
    if (const NodeBatchTreatment* available = getAvailableMethods())
        copies->available.reset(available->CloneForComputation());
    if (const NodeBatchTreatment* chain = getUserSelectedBatch())
        copies->chain.reset(chain->CloneForComputation());
    copies->mode = m_searchMode;
    copies->candidates = m_searchCandidates;
    // Stored only when complete; copies left from an earlier search are freed by this assignment.
    m_search = std::move(copies);
}

void Pattern_Pretreat::endSearch()
{
    // recommend and optimize hold bare pointers into these copies, so this may run only after
    // runSearch has returned.
    m_search.reset();
}

// Everything the search reads is a copy prepareSearch made (see
// Pattern_NodeBase); it writes only the recommended or the optimised set.
int Pattern_Pretreat::runSearch(const KVB_OrvaneDLL_Control_Data& control)
{
    auto fail = [this](const QString& text) {
        emit reportMsg(QSharedPointer<Msg>::create(text, 0, 0));
        return -1;
    };
    if (!m_search)
        return fail(tr("The search has no copy of the data to work on."));
    const SearchCopies& in = *m_search;
    // Without an info node kind was left at 0, so this test has to come before kind is judged.
    if (!in.hasInfo)
        return fail(tr("The project has no model kind to judge pretreatments by."));
    if (!StepSearch::judgesByY(in.kind))
        return fail(tr("A PCA model has no y to judge pretreatments by."));
    auto* model = qobject_cast<NodeCommandModel*>(in.model.get());
    if (!model)
        return fail(tr("The project has no model command."));
    if (!in.calibration)
        return fail(tr("The calibration set of the sample partition was not found."));

    // reportMsg2 hands out a bare pointer, so records are kept here after the signal for receivers
    // that read them later. Starting a new search ends the life of the previous one's records.
    m_progress.clear();
    StepSearch search(in.calibration.get(), model, QStringList(), control,
                      [this](int current, int total, const QString& text) {
                          auto record = std::make_unique<KVB_OrvaneDLL_CallBackFun_Data>();
                          record->totalSteps = total;
                          record->currentStep = current;
                          record->message = text.toStdString();
                          // Taken before the move, which leaves record empty. The address stays
                          // valid when the vector grows, since only the owning pointers are moved,
                          // not the records.
                          const KVB_OrvaneDLL_CallBackFun_Data* sent = record.get();
                          m_progress.push_back(std::move(record));
                          emit reportMsg2(sent);
                      });
    return in.mode == RecommendMethods ? recommend(search) : optimize(search);
}

// Recommendation: the chosen chain as it is, then every subset of the
// candidates (in the order the step offers them; Normalize and SNV never
// together), each judged once; the lowest error wins and ties keep the
// earlier chain, so the chain the user started from is replaced only by a
// better one.
int Pattern_Pretreat::recommend(StepSearch& search)
{
    NodeBatchTreatment* recommended = getRecommendedMethods();
    const QList<const NodeCommand*> available = commandsOf(m_search->available.get());
    QList<const NodeCommand*> candidates;
    // Walking the offered methods, not the candidate names, gives the offer order and drops names
    // that match no offered method.
    for (const NodeCommand* c : available)
        if (m_search->candidates.contains(c->GetName()))
            candidates << c;
    if (!recommended || candidates.isEmpty()) {
        emit reportMsg(QSharedPointer<Msg>::create(tr("Choose the methods to recommend among."), 0, 0));
        return -1;
    }
    if (candidates.size() > kMaxRecommendCandidates) {
        emit reportMsg(QSharedPointer<Msg>::create(
            tr("Choose at most %1 methods to recommend among.").arg(kMaxRecommendCandidates), 0, 0));
        return -1;
    }
    const QList<const NodeCommand*> current = commandsOf(m_search->chain.get());
    // The current chain takes index 0, which is what lets it win ties. It may be empty and then
    // stands for no pretreatment.
    QList<QList<const NodeCommand*>> chains{current};
    const QString currentText = chainText(current);
    const int k = candidates.size();
    // Each bit of mask picks one candidate. With MSC, SNV and SmoothingSG as candidates, mask 5
    // (binary 101) gives MSC + SmoothingSG, and masks 1 to 7 cover every non-empty subset. The
    // empty chain is therefore judged only when it is the current one.
    for (int mask = 1; mask < (1 << k); ++mask) {
        QList<const NodeCommand*> chain;
        bool normalize = false, snv = false;
        for (int i = 0; i < k; ++i)
            if (mask & (1 << i)) {
                chain << candidates.at(i);
                normalize = normalize || isNormalizeType(candidates.at(i)->GetNodeType());
                snv = snv || candidates.at(i)->GetNodeType() == NodeType::CommandPretreatSNV;
            }
        // With Normalize, SNV and SmoothingSG, masks 3 and 7 hold both normalisations and drop
        // out, leaving five chains. A subset with the same text as the current chain is skipped
        // too, so that combination is judged with the user's own parameters, not the offered ones.
        if ((normalize && snv) || chainText(chain) == currentText)
            continue;
        chains << chain;
    }
    const StepSearch::ChainResult r = search.minimiseChains(chains);
    // A failed search returns before storeChain, so the earlier recommendation survives.
    if (r.code != 0) {
        if (!r.message.isEmpty())
            emit reportMsg(QSharedPointer<Msg>::create(r.message, 0, 0));
        return r.code;
    }
    storeChain(recommended, chains.at(r.best));
    emit reportMsg(QSharedPointer<Msg>::create(
        tr("Recommended: %1 (cross-validated error %2)").arg(chainText(chains.at(r.best))).arg(r.error, 0, 'g', 6), 0,
        0));
    return 0;
}

// Optimisation: the tunable parameters of the chosen chain (StepSearch::
// tunableParameters) searched by the seeded swarm from their current values.
int Pattern_Pretreat::optimize(StepSearch& search)
{
    NodeBatchTreatment* optimized = getOptimizedParameters();
    const QList<const NodeCommand*> chain = commandsOf(m_search->chain.get());
    if (!optimized || chain.isEmpty()) {
        emit reportMsg(QSharedPointer<Msg>::create(tr("The chain holds no method to optimize."), 0, 0));
        return -1;
    }
    const std::vector<StepSearch::Parameter> params = StepSearch::tunableParameters(chain);
    // A working copy of the chain whose parameters each point sets.
    std::vector<std::unique_ptr<NodeBase>> held;
    // Both lists name the same objects: work lets applyParameters change them, workConst is the
    // form evaluate, describe and storeChain take.
    QList<NodeCommand*> work;
    QList<const NodeCommand*> workConst;
    for (const NodeCommand* c : chain) {
        // held owns the copy before it is cast, so the early return below frees everything made so
        // far.
        held.emplace_back(c->Clone());
        auto* copy = qobject_cast<NodeCommand*>(held.back().get());
        if (!copy) {
            emit reportMsg(QSharedPointer<Msg>::create(tr("A method of the chain could not be copied."), 0, 0));
            return -1;
        }
        work << copy;
        workConst << copy;
    }
    std::vector<StepSearch::Dimension> box;
    // One range per parameter in the order of params, because the points that come back are
    // applied together with params.
    for (const StepSearch::Parameter& p : params)
        box.push_back(p.range);
    const std::vector<double> start = StepSearch::currentValues(chain, params);
    const std::vector<double> original = start;
    const StepSearch::BoxResult r = search.minimiseBox(box, start, [&](const std::vector<double>& x) {
        // All points share one working copy. Going back to the chain's own values first keeps
        // anything set by an earlier point, or by a refused one in part, from carrying over into
        // this one.
        StepSearch::applyParameters(work, params, original);
        if (!StepSearch::applyParameters(work, params, x)) {
            // A refused point is answered with a message and a label, without evaluating the
            // chain.
            StepSearch::Evaluation refused;
            refused.message = tr("The methods refuse these parameters.");
            refused.label = StepSearch::describe(workConst, params, x);
            return refused;
        }
        StepSearch::Evaluation e = search.evaluate(workConst);
        e.label = StepSearch::describe(workConst, params, x);
        return e;
    });
    if (r.code != 0) {
        if (!r.message.isEmpty())
            emit reportMsg(QSharedPointer<Msg>::create(r.message, 0, 0));
        return r.code;
    }
    // The working copy still holds the last point tried, which need not be the best. The same two
    // steps as in the judging bring it to the best point before it is stored.
    StepSearch::applyParameters(work, params, original);
    StepSearch::applyParameters(work, params, r.best);
    storeChain(optimized, workConst);
    // When there are no values to describe, the message names the methods of the chain instead.
    const QString values = StepSearch::describe(chain, params, r.best);
    emit reportMsg(QSharedPointer<Msg>::create(
        tr("Optimized: %1 (cross-validated error %2)")
            .arg(values.isEmpty() ? chainText(chain) : values)
            .arg(r.error, 0, 'g', 6),
        0, 0));
    return 0;
}

void Pattern_Pretreat::slot_UserSelected_Batch_Changed()
{
    // The recorded matrix is kept; only the flag says that it no longer belongs to the chain.
    m_chainChanged = true;
}

bool Pattern_Pretreat::isSettingChanged() const
{
    // True in three cases: no output recorded, a recorded GUID whose node no longer resolves, or a
    // chain edited since.
    return m_pretreated.isEmpty() || !m_pretreated.resolve(this) || m_chainChanged;
}

QStringList Pattern_Pretreat::getOutputNodeGUIDs() const
{
    // Gives the recorded GUID without resolving it, so it may name a node that is gone from the
    // tree.
    return m_pretreated.isEmpty() ? QStringList() : QStringList{m_pretreated.guid()};
}

void Pattern_Pretreat::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    // Only the step's own fields go here; the four method sets are child nodes and no part of this
    // content.
    content.setAttribute(QStringLiteral("CalibrationSet"), m_calibrationSet.guid());
    content.setAttribute(QStringLiteral("PretreatedMatrix"), m_pretreated.guid());
    content.setAttribute(QStringLiteral("SearchMode"), m_searchMode);
    content.setAttribute(QStringLiteral("ChainChanged"), NodeContentIO::boolText(m_chainChanged));
    XMLIO::saveStringList(doc, content, QStringLiteral("SearchCandidates"), m_searchCandidates, false);
}

void Pattern_Pretreat::ReadFromXML_Content(QDomElement& content)
{
    // As in Pattern_NodeProjectInfo, the checked reads come before any member is assigned, so a
    // bad value does not leave the step half loaded.
    const int mode = NodeContentIO::readInt(content, QStringLiteral("SearchMode"), m_searchMode,
                                            RecommendMethods, OptimizeParameters);
    const bool changed = NodeContentIO::readBool(content, QStringLiteral("ChainChanged"), m_chainChanged);
    QStringList candidates = XMLIO::readStringList(content, QStringLiteral("SearchCandidates"), false);
    m_calibrationSet.setGUID(content.attribute(QStringLiteral("CalibrationSet")));
    m_pretreated.setGUID(content.attribute(QStringLiteral("PretreatedMatrix")));
    m_searchMode = mode;
    m_chainChanged = changed;
    m_searchCandidates = std::move(candidates);
}

void Pattern_Pretreat::UpdateNodeGUID2NodePtr()
{
    m_calibrationSet.update(this);
    m_pretreated.update(this);
    Pattern_NodeBase::UpdateNodeGUID2NodePtr();
}

// A further NodeGUIDRef member needs its line here and in the save, read and update methods;
// without this one it would keep naming the old GUID after a remap.
void Pattern_Pretreat::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    m_calibrationSet.remap(oldToNew);
    m_pretreated.remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
