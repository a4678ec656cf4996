/*
 * Keeps what a model knows of its training data: the number of variables, their axis, the sample
 * and variable GUIDs, and child nodes with a copy of the data and of the methods. adoptSources
 * fills all of this at a fit, and the lookups find it again among the children. Marked and
 * unmarked lists always split the full list in its order, which setMarked produces and
 * ReadFromXML_Content verifies. After a file read, ReadFromXML_Children has partsProblem compare
 * the copy and the stored methods with the number of variables, so the content has to be read
 * before the children.
 */
#include "nodes/models/NodeModelX.h"

#include <QSet>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandColumns.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeText.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelParameterLimits.h"
#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

namespace {

// Keeps the order of all: a, b, c with b marked gives a, c. The set spares a search through the
// marked list for every entry.
QStringList modelListRest(const QStringList& all, const QStringList& marked)
{
    const QSet<QString> m(marked.begin(), marked.end());
    QStringList rest;
    for (const QString& g : all)
        if (!m.contains(g))
            rest << g;
    return rest;
}

// The result follows the order of all, not of wanted, and drops unknown entries: from a, b, c the
// wish c, x, a gives a, c.
QStringList modelListKeep(const QStringList& all, const QStringList& wanted)
{
    const QSet<QString> w(wanted.begin(), wanted.end());
    QStringList kept;
    for (const QString& g : all)
        if (w.contains(g))
            kept << g;
    return kept;
}

// Names from below model down to node, as the tree shows them.
QString modelPartPath(const NodeBase* model, const NodeBase* node)
{
    // The climb runs from node upwards, hence the prepending; the model's own name is left out, as
    // in "folder/copy".
    QStringList parts;
    for (const NodeBase* n = node; n && n != model; n = n->GetParent())
        parts.prepend(NodeText::shown(n->GetName()));
    return parts.join(QLatin1Char('/'));
}

// Why a variable selection among a model's methods cannot be the one the
// model was made with, whatever data it treats: it keeps no variable, a
// variable twice, or one beyond the variables it was run on. Empty when
// none of these.
QString selectionProblem(const NodeCommandVarSel& selection)
{
    // Indexes count from 0 and the messages from 1. A selection run on 100 variables may keep 0 to
    // 99; index 100 is reported as variable 101 of the 100. The order of the indexes is not
    // checked.
    const arma::Col<unsigned int>& kept = selection.getSelectedIndex();
    if (kept.is_empty())
        return NodeModelX::tr("it keeps no variable");
    QSet<unsigned int> seen;
    for (unsigned int i : kept) {
        if (seen.contains(i))
            return NodeModelX::tr("it keeps variable %1 twice").arg(qulonglong(i) + 1);
        seen.insert(i);
        // A selection made by hand in the workflow holds no result of a run.
        if (selection.hasResult() && i >= unsigned(selection.getVarCount()))
            return NodeModelX::tr("it keeps variable %1 of the %2 it was made on")
                .arg(qulonglong(i) + 1)
                .arg(selection.getVarCount());
    }
    return QString();
}

} // namespace

NodeModelX::NodeModelX(const QString& name, NodeBase* parent)
    : NodeBase(name, parent)
{
}

// The "all" lists must be set before this call, since both halves are taken from them. A GUID
// found twice in "all" goes into one half both times, so the sizes of the halves still add up.
void NodeModelX::setMarked(const QStringList& samples, const QStringList& variables)
{
    m_samplesMarked = modelListKeep(m_samplesAll, samples);
    m_samplesUnmarked = modelListRest(m_samplesAll, m_samplesMarked);
    m_variablesMarked = modelListKeep(m_variablesAll, variables);
    m_variablesUnmarked = modelListRest(m_variablesAll, m_variablesMarked);
}

void NodeModelX::adoptSources(const NodeMatrix& train, const NodeBatchTreatment* batch)
{
    // Removes results of an earlier fit too, so result nodes have to be added after this call.
    RemoveAllChildren();
    NodeBase* data = new NodeFolder(NodeType::FolderData, NodeFolder::defaultName(NodeType::FolderData));
    PushBackChildNode(data);
    NodeBase* copy = train.Clone();
    // Set explicitly, so that the copy bears the name of the training matrix whatever name Clone
    // gives it.
    copy->SetName(train.GetName());
    data->PushBackChildNode(copy);
    if (batch)
        PushBackChildNode(batch->Clone());

    m_variables = int(train.getMat()->n_cols);
    m_recordsMaking = true;
    m_samplesAll = train.getRowGUIDs();
    m_variablesAll = train.getColGUIDs();
    m_variableAxis = Variables::of(train).axis;
    // Set even when the data have no axis: an empty axis then means there was none, not that it
    // went unrecorded.
    m_axisKept = true;
    // Nothing is marked, which puts every sample and variable into the unmarked lists. It must
    // follow the assignment of the "all" lists.
    setMarked({}, {});
}

Variables NodeModelX::fittedVariables() const
{
    Variables v;
    if (!m_axisKept || m_variables <= 0)
        return v;
    v.count = m_variables;
    // GUIDs and axis are handed out only with one entry per variable. A model of 100 variables
    // with 100 GUIDs and no axis gives the count and the GUIDs alone.
    if (m_variablesAll.size() == m_variables)
        v.guids = m_variablesAll;
    if (int(m_variableAxis.n_elem) == m_variables)
        v.axis = m_variableAxis;
    return v;
}

const NodeModelX* NodeModelX::ofDataCopy(const NodeBase* node)
{
    const NodeBase* folder = node ? node->GetParent() : nullptr;
    if (!folder || folder->GetNodeType() != NodeType::FolderData)
        return nullptr;
    const auto* model = qobject_cast<const NodeModelX*>(folder->GetParent());
    // The folder may hold more than one matrix; only the one getTrainMatrix returns counts as the
    // copy.
    return model && model->getTrainMatrix() == node ? model : nullptr;
}

QString NodeModelX::copyEditRefusal(const NodeBase* node)
{
    const NodeModelX* model = ofDataCopy(node);
    if (!model)
        return QString();
    return tr("\"%1\" is the copy of the data the model \"%2\" was fitted to, kept as the model saw them: it cannot "
              "be edited. Edit the data it was made from, or fit a new model on them with Modify Model.")
        .arg(NodeText::shown(node->GetName()), NodeText::shown(model->GetName()));
}

bool NodeModelX::knowsHowDataWereMade() const
{
    const NodeMatrix* data = getTrainMatrix();
    // Without the flag, a batch below the copy is the evidence that its making was recorded.
    return m_recordsMaking || (data && const_cast<NodeMatrix*>(data)->GetSubNode(NodeType::BatchTreatment, false));
}

NodeMatrix* NodeModelX::getTrainMatrix() const
{
    NodeBase* data = const_cast<NodeModelX*>(this)->GetSubNode(NodeType::FolderData, false);
    if (!data)
        return nullptr;
    // Takes the first matrix directly in the folder, so anything that puts another matrix before
    // the copy changes which one counts as the training data.
    for (NodeBase* child : data->GetChildren())
        if (auto* m = qobject_cast<NodeMatrix*>(child))
            return m;
    return nullptr;
}

NodeBatchTreatment* NodeModelX::getBatch() const
{
    return qobject_cast<NodeBatchTreatment*>(const_cast<NodeModelX*>(this)->GetSubNode(NodeType::BatchTreatment, false));
}

NodeMatrix* NodeModelX::findResult(int folderType, const QString& tag) const
{
    // The overview folder is found by type and tag together, other folders by type alone.
    const NodeBase* f = folderType == NodeType::FolderOverview
                            ? GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"), false)
                            : const_cast<NodeModelX*>(this)->GetSubNode(folderType, false);
    return f ? qobject_cast<NodeMatrix*>(f->GetSubNodeByTag(NodeType::MatrixDataRef, tag, false)) : nullptr;
}

void NodeModelX::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    // Models read from files older than these lists have none; they are
    // written back without the element, as they were read.
    if (m_variables == 0 && m_samplesAll.isEmpty())
        return;
    QDomElement e = doc.createElement(QStringLiteral("ModelSource"));
    e.setAttribute(QStringLiteral("variables"), m_variables);
    if (m_recordsMaking)
        e.setAttribute(QStringLiteral("recordsMaking"), 1);
    if (m_axisKept) {
        // Written even when the axis is empty, so that fittedVariables still knows the variables
        // after reading.
        e.setAttribute(QStringLiteral("axisKept"), 1);
        if (!m_variableAxis.is_empty())
            XMLIO::saveMatrix(doc, e, QStringLiteral("VariableAxis"), arma::mat(m_variableAxis));
    }
    XMLIO::saveStringList(doc, e, QStringLiteral("SamplesAll"), m_samplesAll, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("SamplesMarked"), m_samplesMarked, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("SamplesUnmarked"), m_samplesUnmarked, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("VariablesAll"), m_variablesAll, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("VariablesMarked"), m_variablesMarked, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("VariablesUnmarked"), m_variablesUnmarked, true);
    content.appendChild(e);
}

void NodeModelX::ReadFromXML_Content(QDomElement& content)
{
    const QDomElement e = content.firstChildElement(QStringLiteral("ModelSource"));
    if (e.isNull())
        return;
    const int variables =
        NodeContentIO::readInt(e, QStringLiteral("variables"), 0, 0, ModelParameterLimits::kMaxCount);
    // The lists must be what setMarked would have built: for all = a, b, c and marked = a, c the
    // unmarked list has to be b. Marked = c, a is refused, because its order differs.
    const QStringList sa = XMLIO::readStringList(e, QStringLiteral("SamplesAll"), true);
    const QStringList sm = XMLIO::readStringList(e, QStringLiteral("SamplesMarked"), true);
    const QStringList su = XMLIO::readStringList(e, QStringLiteral("SamplesUnmarked"), true);
    const QStringList va = XMLIO::readStringList(e, QStringLiteral("VariablesAll"), true);
    const QStringList vm = XMLIO::readStringList(e, QStringLiteral("VariablesMarked"), true);
    const QStringList vu = XMLIO::readStringList(e, QStringLiteral("VariablesUnmarked"), true);
    // The marked and unmarked lists split "all" between them.
    if (sm.size() + su.size() != sa.size() || vm.size() + vu.size() != va.size()
        || modelListKeep(sa, sm) != sm || modelListRest(sa, sm) != su || modelListKeep(va, vm) != vm
        || modelListRest(va, vm) != vu || (!va.isEmpty() && va.size() != variables))
        throw FileFormatError(NodeModelX::tr("Model: the sample and variable lists do not agree."));
    const bool axisKept = e.attribute(QStringLiteral("axisKept")) == QLatin1String("1");
    const arma::mat axis = axisKept ? XMLIO::readMatrix(e, QStringLiteral("VariableAxis")) : arma::mat();
    if (!axis.is_empty() && (axis.n_rows != 1 || axis.n_cols != arma::uword(variables) || !axis.is_finite()))
        throw FileFormatError(NodeModelX::tr("Model: the wavelengths of its variables do not match their count."));
    // Nothing is assigned before both checks have passed, so a refused element leaves the node's
    // members as they were.
    m_variables = variables;
    m_axisKept = axisKept;
    m_variableAxis = axis.is_empty() ? arma::rowvec() : arma::rowvec(axis);
    m_recordsMaking = e.attribute(QStringLiteral("recordsMaking")) == QLatin1String("1");
    m_samplesAll = sa;
    m_samplesMarked = sm;
    m_samplesUnmarked = su;
    m_variablesAll = va;
    m_variablesMarked = vm;
    m_variablesUnmarked = vu;
}

QString NodeModelX::essentialPartName(const NodeBase* node) const
{
    // The nodes from a child of this model down to node.
    QList<const NodeBase*> chain;
    // For a method in the batch below the data copy the chain is folder, copy, batch, method, so
    // its length tells which part node is.
    for (const NodeBase* n = node; n && n != this; n = n->GetParent())
        chain.prepend(n);
    // The chain is empty when node is null or this model itself; a node outside this model climbs
    // to the root of its tree, whose parent is not this model.
    if (chain.isEmpty() || chain.first()->GetParent() != this)
        return QString();
    const int top = chain.first()->GetNodeType();
    if (top == NodeType::FolderData) {
        if (chain.size() == 1)
            return tr("its data folder");
        if (chain.size() == 2)
            return tr("its copy of the data");
        if (chain.at(2)->GetNodeType() != NodeType::BatchTreatment)
            return QString();   // sets and plots of the copy
        return chain.size() == 3 ? tr("the methods that made its data") : tr("its method");
    }
    if (top == NodeType::BatchTreatment)
        return chain.size() == 1 ? tr("its methods") : tr("its method");
    // Other children, such as result folders, can be lost without the model being refused.
    return QString();
}

void NodeModelX::ReadFromXML_Children(QDomElement& elem)
{
    // The children must exist before partsProblem can examine them. Outside a file read they are
    // not checked.
    NodeBase::ReadFromXML_Children(elem);
    if (!XMLIO::isReadingFile())
        return;
    const QString why = partsProblem();
    if (!why.isEmpty())
        throw FileFormatError(why);
}

QString NodeModelX::partsProblem() const
{
    const NodeMatrix* copy = nullptr;
    // Each data folder must hold a matrix, but the first one's copy is used for the comparisons
    // below.
    for (const NodeBase* child : GetChildren()) {
        if (child->GetNodeType() != NodeType::FolderData)
            continue;
        const NodeMatrix* m = nullptr;
        for (const NodeBase* c : child->GetChildren())
            if ((m = qobject_cast<const NodeMatrix*>(c)))
                break;
        if (!m)
            return tr("incomplete: its data folder \"%1\" holds no copy of its data")
                .arg(NodeText::shown(child->GetName()));
        if (!copy)
            copy = m;
    }
    // A model that names the variables it was made with was made with a
    // copy of its data (models written before it kept them name none).
    if (!copy)
        return m_variables > 0 ? tr("incomplete: it holds no copy of the data it was made with") : QString();
    // The width of the copy is the reference for the methods. A model without a recorded number of
    // variables skips the comparison with it, but its methods are still checked.
    const int width = copy->getMatCol();
    if (m_variables > 0 && width != m_variables)
        return tr("incomplete: its copy of the data \"%1\" has %2 variables; the model was made with %3")
            .arg(modelPartPath(this, copy)).arg(width).arg(m_variables);

    // Collected in the order they were applied, which the backward walk below depends on.
    QList<const NodeBase*> methods;
    // The record under the copy (the methods before the model's run), then
    // the model's own methods: the copy's values are after both.
    if (const auto* made = qobject_cast<const NodeBatchTreatment*>(
            const_cast<NodeMatrix*>(copy)->GetSubNode(NodeType::BatchTreatment, false)))
        for (const NodeBase* c : made->GetChildren())
            methods << c;
    if (const NodeBatchTreatment* own = getBatch())
        for (const NodeBase* c : own->GetChildren())
            methods << c;
    // These checks need no width, so they cover every method, including those the backward walk
    // does not reach.
    for (const NodeBase* method : methods) {
        if (const auto* cut = qobject_cast<const NodeCommandColumns*>(method); cut && cut->kept().isEmpty())
            return tr("incomplete: its method \"%1\" cannot be the selection it was made with: %2")
                .arg(modelPartPath(this, method), tr("it keeps no variable"));
        if (const auto* selection = qobject_cast<const NodeCommandVarSel*>(method)) {
            const QString why = selectionProblem(*selection);
            if (!why.isEmpty())
                return tr("incomplete: its method \"%1\" cannot be the selection it was made with: %2")
                    .arg(modelPartPath(this, method), why);
        }
    }
    // Walks back from the model while the width is known. With a cut from 200 to 100 variables,
    // then a pretreatment, and a copy of width 100, the pretreatment is checked against 100, then
    // the cut must keep 100, and the walk ends there.
    for (int i = methods.size() - 1; i >= 0; --i) {
        const NodeBase* method = methods.at(i);
        if (NodeBatchTreatment::isModelCommandType(method->GetNodeType()))
            continue;   // the model stands for its command
        const auto* selection = qobject_cast<const NodeCommandVarSel*>(method);
        const auto* cut = qobject_cast<const NodeCommandColumns*>(method);
        if (selection || cut) {
            // The last method to change the number of variables: what it
            // keeps is what the methods after it and the model receive, by
            // number and, where it knows them, by variable.
            const Variables keeps = selection ? selection->selectedVariables() : cut->keptVariables();
            const int kept = selection ? int(selection->getSelectedIndex().n_elem) : cut->kept().size();
            if (kept != width)
                return tr("incomplete: its method \"%1\" does not fit its copy of the data: it keeps %2 "
                          "variables; the data after it have %3")
                    .arg(modelPartPath(this, method))
                    .arg(kept)
                    .arg(width);
            // Compared as ordered lists, so the same variables in another order are refused too. A
            // selection that does not know the GUIDs of all it keeps is judged by number alone.
            if (keeps.guids.size() == kept && keeps.guids != copy->getColGUIDs())
                return tr("incomplete: its method \"%1\" does not fit its copy of the data: it keeps other "
                          "variables than the data after it hold")
                    .arg(modelPartPath(this, method));
            // Methods before this one treated data of another width, which the copy says nothing
            // about.
            break;
        }
        const auto* pretreat = qobject_cast<const NodeCommandPretreat*>(method);
        // Past a method that may change the width, or is of an unknown kind, the copy's width no
        // longer applies; stopping here reports no problem.
        if (!pretreat || !pretreat->keepsWidth())
            break;
        // Asks the method whether what it learned at the fit suits data of this width; an empty
        // answer lets the walk go on to the method before it.
        const QString why = pretreat->fittedStateProblem(width);
        if (!why.isEmpty())
            return tr("incomplete: its method \"%1\" does not fit its copy of the data: %2")
                .arg(modelPartPath(this, method), why);
    }
    return QString();
}

} // namespace Interfaces
} // namespace KVB
