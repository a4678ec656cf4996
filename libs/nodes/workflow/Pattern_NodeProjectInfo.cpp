/*
 * Holds a project's pattern, its two model kinds, the current step and a reference to the
 * new-sample matrix, and carries them to and from XML attributes. Each constructed node is
 * appended to a mutex-guarded list and becomes the global; its destructor takes it out again and,
 * if the global named it, moves the global to the newest node left. Loading sets only the GUID of
 * the matrix reference, and UpdateNodeGUID2NodePtr brings the reference up to date afterwards.
 */
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

#include <QMutex>
#include <QMutexLocker>

#include <climits>

#include "nodes/io/NodeContentIO.h"

namespace KVB {
namespace Interfaces {

Pattern_NodeProjectInfo* gPattern_NodeProjectInfo = nullptr;

namespace {
// Live project-information nodes, oldest first; the global is the last one.
struct LiveInfoNodes
{
    QMutex mutex;
    QList<Pattern_NodeProjectInfo*> nodes;
};

LiveInfoNodes& liveInfoNodes()
{
    // Built on first use, so a node constructed during the static initialisation of another source
    // file still finds a ready list.
    static LiveInfoNodes l;
    return l;
}

void publish(Pattern_NodeProjectInfo* node)
{
    LiveInfoNodes& l = liveInfoNodes();
    // The list and the global change under one lock, so that two nodes made or destroyed at once
    // cannot leave them disagreeing.
    QMutexLocker lock(&l.mutex);
    l.nodes.append(node);
    gPattern_NodeProjectInfo = node;
}

void withdraw(Pattern_NodeProjectInfo* node)
{
    LiveInfoNodes& l = liveInfoNodes();
    QMutexLocker lock(&l.mutex);
    l.nodes.removeAll(node);
    // Only the loss of the named node moves the global. With A, B and C alive, destroying B leaves
    // it at C; destroying C then moves it to A.
    if (gPattern_NodeProjectInfo == node)
        gPattern_NodeProjectInfo = l.nodes.isEmpty() ? nullptr : l.nodes.last();
}

bool validPattern(int pattern)
{
    return pattern >= Pattern_NodeProjectInfo::kFirstPattern && pattern <= Pattern_NodeProjectInfo::kLastPattern;
}
} // namespace

Pattern_NodeProjectInfo::Pattern_NodeProjectInfo(const QString& name, int pattern, int modelType, NodeBase* parent)
    : NodeBase(name, nullptr),
      m_pattern(validPattern(pattern) ? pattern : 1),
      m_modelType(modelType),
      m_userModelType(modelType)
{
    // Joining the parent comes last, when the fields are set and virtual calls such as GetNodeType
    // reach this class. That is why NodeBase is given a null parent above.
    publish(this);
    if (parent)
        parent->PushBackChildNode(this);
}

Pattern_NodeProjectInfo::~Pattern_NodeProjectInfo()
{
    withdraw(this);
}

QString Pattern_NodeProjectInfo::GetIconPath() const
{
    return QStringLiteral(":/res/projectInfo.png");
}

bool Pattern_NodeProjectInfo::setProject_Pattern(int pattern)
{
    if (!validPattern(pattern))
        return false;
    m_pattern = pattern;
    return true;
}

void Pattern_NodeProjectInfo::setCurrentStep(int step)
{
    // Out-of-range steps are clamped, not refused as patterns are: 12 becomes 9 and -3 becomes 0.
    m_currentStep = qBound(0, step, kLastCurrentStep);
}

NodeBase* Pattern_NodeProjectInfo::firstChildOfClass(const char* className) const
{
    // Looks at direct children only, in child order. The match is by class name, so a misspelled
    // or unqualified name simply finds nothing.
    for (NodeBase* c : GetChildren())
        if (c->inherits(className))
            return c;
    return nullptr;
}

NodeBase* Pattern_NodeProjectInfo::firstModelCommand() const
{
    return firstChildOfClass("KVB::Interfaces::NodeCommandModel");
}

NodeBase* Pattern_NodeProjectInfo::firstSVCCommand() const
{
    return firstChildOfClass("KVB::Interfaces::NodeCommandModelSVC");
}

NodeBase* Pattern_NodeProjectInfo::firstSVRCommand() const
{
    return firstChildOfClass("KVB::Interfaces::NodeCommandModelSVR");
}

void Pattern_NodeProjectInfo::Save2XML_Content(QDomDocument&, QDomElement& content)
{
    content.setAttribute(QStringLiteral("Pattern"), m_pattern);
    content.setAttribute(QStringLiteral("ModelType"), m_modelType);
    content.setAttribute(QStringLiteral("UserModelType"), m_userModelType);
    content.setAttribute(QStringLiteral("CurrentStep"), m_currentStep);
    // An empty reference writes no attribute. On reading, the missing attribute yields an empty
    // string, which clears the reference.
    if (!m_newSampleMatrix.isEmpty())
        content.setAttribute(QStringLiteral("NewSampleMatrix"), m_newSampleMatrix.guid());
}

void Pattern_NodeProjectInfo::ReadFromXML_Content(QDomElement& content)
{
    // Read everything first, so that a bad value leaves the node as it was.
    const int pattern = NodeContentIO::readInt(content, QStringLiteral("Pattern"), m_pattern, kFirstPattern, kLastPattern);
    const int modelType = NodeContentIO::readInt(content, QStringLiteral("ModelType"), m_modelType, INT_MIN, INT_MAX);
    // The fallback is the ModelType just read, not the old member, so content without a user
    // choice gets the same kind for both.
    const int userModelType = NodeContentIO::readInt(content, QStringLiteral("UserModelType"), modelType, INT_MIN, INT_MAX);
    const int step = NodeContentIO::readIntClamped(content, QStringLiteral("CurrentStep"), m_currentStep, 0, kLastCurrentStep);
    m_pattern = pattern;
    m_modelType = modelType;
    m_userModelType = userModelType;
    m_currentStep = step;
    m_newSampleMatrix.setGUID(content.attribute(QStringLiteral("NewSampleMatrix")));
}

void Pattern_NodeProjectInfo::UpdateNodeGUID2NodePtr()
{
    m_newSampleMatrix.update(this);
    NodeBase::UpdateNodeGUID2NodePtr();
}

void Pattern_NodeProjectInfo::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    m_newSampleMatrix.remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
