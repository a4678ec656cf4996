#pragma once

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeGUIDRef.h"
#include "nodes/models/ModelNodeTypes.h"

namespace KVB {
namespace Interfaces {

// The project-information node, a child of the project node: what kind of
// project this is and how far its workflow has come. Its children are the
// workflow step nodes and the project's model commands.
//
// Patterns: 1 classification model project, 2 regression model project,
// 3 validation with a classification model, 4 validation with a regression
// model, 5 prediction with a classification model, 6 prediction with a
// regression model.
//
// The node publishes itself as gPattern_NodeProjectInfo (see below).
class Pattern_NodeProjectInfo : public NodeBase
{
    Q_OBJECT
public:
    static constexpr int PatternClassification = 1;
    static constexpr int PatternRegression = 2;
    static constexpr int PatternValidationClassification = 3;
    static constexpr int PatternValidationRegression = 4;
    static constexpr int PatternPredictionClassification = 5;
    static constexpr int PatternPredictionRegression = 6;
    static constexpr int kFirstPattern = 1;
    static constexpr int kLastPattern = 6;
    // The current step runs from 0 (no step yet) to 9 (past the last step,
    // asked for by the last step's Next Step).
    static constexpr int kLastCurrentStep = 9;

    // A pattern outside 1..6 is taken as 1.
    explicit Pattern_NodeProjectInfo(const QString& name = QStringLiteral("Pattern Info"), int pattern = 1,
                                     int modelType = NodeType::ModelPLSDA, NodeBase* parent = nullptr);
    ~Pattern_NodeProjectInfo() override;

    int GetNodeType() const override { return NodeType::ProjectInfo; }
    QString GetIconPath() const override;

    int getProject_Pattern() const { return m_pattern; }
    // Refuses (false, unchanged) a pattern outside 1..6.
    bool setProject_Pattern(int pattern);
    bool isValiditon() const { return m_pattern == 3 || m_pattern == 4; }
    bool isPrediction() const { return m_pattern == 5 || m_pattern == 6; }
    bool isValiditonPrediction() const { return isValiditon() || isPrediction(); }

    // The model kind the node was created with (a model type code such as
    // 0x20a000), and the kind the user chose for modelling, which starts as
    // the same code.
    int getModelingType() const { return m_modelType; }
    // Makes the node a project of another model kind: both kinds change.
    void setModelingType(int modelType) { m_modelType = m_userModelType = modelType; }
    int getUserSelectedModelingType() const { return m_userModelType; }
    void setUserSelectedModelingType(int modelType) { m_userModelType = modelType; }

    // The matrix of new samples of a validation or prediction project.
    QString getNewSampleMatrixGUID() const { return m_newSampleMatrix.guid(); }
    void setNewSampleMatrixGUID(const QString& guid) { m_newSampleMatrix.setGUID(guid); }
    NodeBase* getNewSampleMatrix() const { return m_newSampleMatrix.resolve(this); }

    // The last step the workflow was asked to reach; brought into 0..9.
    int getCurrentStep() const { return m_currentStep; }
    void setCurrentStep(int step);

    // The project's command nodes are the node's children that are commands.
    // These answer the first child of the class (or a subclass), or null.
    NodeBase* firstModelCommand() const;
    NodeBase* firstSVCCommand() const;
    NodeBase* firstSVRCommand() const;
    // The first child whose class is className or derives from it (a fully
    // qualified class name, as the meta-object system spells it).
    NodeBase* firstChildOfClass(const char* className) const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

protected:
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    int m_pattern = 1;
    int m_modelType = 0;
    int m_userModelType = 0;
    int m_currentStep = 0;
    NodeGUIDRef m_newSampleMatrix;
};

// The current project-information node, for code that has no way to the
// project tree.
//
// Every project-information node publishes itself when it is constructed
// (also when it is made by a file reader or a copy), so the global names the
// newest node. When the node it names is destroyed, the global falls back to
// the newest project-information node still alive, or null when there is
// none: it never names a destroyed node. A failed read, or a temporary copy,
// therefore hands the global back to the project that was open before.
extern Pattern_NodeProjectInfo* gPattern_NodeProjectInfo;

} // namespace Interfaces
} // namespace KVB
