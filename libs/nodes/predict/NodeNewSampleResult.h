#pragma once

#include <QStringList>

#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

// Type codes of the validation and prediction nodes: validation 0x3xx000
// (even), prediction 0x3xx000 (odd); the PCA-MD ones carry the PCA-MD
// model's code 0x211000 and are told from the model by their class (the
// node factory keeps them as variants of that code). The kinds applied to
// new samples later (MLR, KNN, PCA, K-means) follow PLS2-DA's pair.
namespace NodeType {
constexpr int ValidationPCR = 0x304000;
constexpr int PredictionPCR = 0x303000;
constexpr int ValidationPLS = 0x306000;
constexpr int PredictionPLS = 0x305000;
constexpr int ValidationOPLS = 0x308000;
constexpr int PredictionOPLS = 0x307000;
constexpr int ValidationOPLSDA = 0x30a000;
constexpr int PredictionOPLSDA = 0x309000;
constexpr int ValidationPLSDA = 0x30c000;
constexpr int PredictionPLSDA = 0x30b000;
constexpr int ValidationSVC = 0x30e000;
constexpr int PredictionSVC = 0x30d000;
constexpr int ValidationSVR = 0x310000;
constexpr int PredictionSVR = 0x30f000;
constexpr int ValidationPLS2 = 0x314000;
constexpr int PredictionPLS2 = 0x313000;
constexpr int ValidationPLS2DA = 0x316000;
constexpr int PredictionPLS2DA = 0x315000;
constexpr int ValidationPCAMD = 0x211000;
constexpr int PredictionPCAMD = 0x211000;
constexpr int PredictionMLR = 0x317000;
constexpr int ValidationMLR = 0x318000;
constexpr int PredictionKNN = 0x319000;
constexpr int ValidationKNN = 0x31a000;
constexpr int PredictionPCA = 0x31b000;
constexpr int ValidationPCA = 0x31c000;
constexpr int PredictionKMeans = 0x31d000;
// The highest validation and prediction codes (without PCA-MD's).
constexpr int LastValidationOrPrediction = PredictionKMeans;
} // namespace NodeType

// What a run of a stored model on new samples leaves: the result of a
// validation (new samples with reference y) or of a prediction (without).
//
// Children, in this order: the raw-data folder (0x107) with a copy of the
// samples as handed to the run; a copy of the batch that was applied
// (NodeBatchTreatment); the intermediate-results folder (0x108) with the
// data after each command of that batch, one matrix per command in the
// batch's order; the "Overview" folder (0x100, tag "Overview") with the
// prediction diagnostics of a validation; the result folder (0x105) with
// the tagged result matrices (0x207) of the new samples; the validation
// folder (0x106) with copies of the model's calibration matrices that the
// plots draw beside the new samples; the plots folder (0x109) with the
// result plot nodes 0x401021 to 0x40102a.
//
// Besides the tree the node records the model it came from (GUID and name),
// its name in its basic information, the model's responses, the number of
// Y columns it holds results for and the model's suggested number of
// components (-1 for none).
class NodeNewSampleResult : public NodeBase
{
    Q_OBJECT
public:
    QString getModelGUID() const { return m_modelGUID; }
    QString getModelName() const { return m_modelName; }
    void setModel(const QString& guid, const QString& name)
    {
        m_modelGUID = guid;
        m_modelName = name;
    }
    QString getBasicInfoName() const { return m_basicInfoName; }
    const QStringList& getYNames() const { return m_yNames; }
    void setYNames(const QStringList& names) { m_yNames = names; }
    // The number of Y columns whose results the node holds (one
    // "Prediction Diagnostics (i)" each when more than one).
    unsigned getYColumnCount() const { return m_yColumns; }
    void setYColumnCount(unsigned n) { m_yColumns = n; }
    int getSuggestedPC() const { return m_suggested; }
    void setSuggestedPC(int pc) { m_suggested = pc < 1 ? -1 : pc; }
    int getComponents() const { return m_components; }
    void setComponents(int a) { m_components = a < 0 ? 0 : a; }

    virtual bool isValidation() const = 0;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    explicit NodeNewSampleResult(const QString& name)
        : NodeBase(name, nullptr)
    {
    }
    QString m_basicInfoName;

private:
    QString m_modelGUID, m_modelName;
    QStringList m_yNames;
    unsigned m_yColumns = 0;
    int m_suggested = -1;
    int m_components = 0;
};

// The result of a validation.
class NodeValidation : public NodeNewSampleResult
{
    Q_OBJECT
public:
    bool isValidation() const override { return true; }
    QString GetIconPath() const override;
    void setNodeNameOfValidationNodeBasicInfo(const QString& name) { m_basicInfoName = name; }

protected:
    explicit NodeValidation(const QString& name = QStringLiteral("Validation"))
        : NodeNewSampleResult(name)
    {
    }
};

// The result of a prediction.
class NodePrediction : public NodeNewSampleResult
{
    Q_OBJECT
public:
    bool isValidation() const override { return false; }
    QString GetIconPath() const override;
    void setNodeNameOfPredictionNodeBasicInfo(const QString& name) { m_basicInfoName = name; }

protected:
    explicit NodePrediction(const QString& name = QStringLiteral("Prediction"))
        : NodeNewSampleResult(name)
    {
    }
};

// One class per model kind.
class NodeModelPCRValidation : public NodeValidation
{
    Q_OBJECT
public:
    explicit NodeModelPCRValidation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr)
        : NodeValidation(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::ValidationPCR; }
};

class NodeModelPCRPrediction : public NodePrediction
{
    Q_OBJECT
public:
    explicit NodeModelPCRPrediction(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr)
        : NodePrediction(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::PredictionPCR; }
};

class NodeModelPLSValidation : public NodeValidation
{
    Q_OBJECT
public:
    explicit NodeModelPLSValidation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr)
        : NodeValidation(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::ValidationPLS; }
};

class NodeModelPLSPrediction : public NodePrediction
{
    Q_OBJECT
public:
    explicit NodeModelPLSPrediction(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr)
        : NodePrediction(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::PredictionPLS; }
};

class NodeModelOPLSValidation : public NodeValidation
{
    Q_OBJECT
public:
    explicit NodeModelOPLSValidation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr)
        : NodeValidation(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::ValidationOPLS; }
};

class NodeModelOPLSPrediction : public NodePrediction
{
    Q_OBJECT
public:
    explicit NodeModelOPLSPrediction(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr)
        : NodePrediction(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::PredictionOPLS; }
};

class NodeModelOPLSDAValidation : public NodeValidation
{
    Q_OBJECT
public:
    explicit NodeModelOPLSDAValidation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr)
        : NodeValidation(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::ValidationOPLSDA; }
};

class NodeModelOPLSDAPrediction : public NodePrediction
{
    Q_OBJECT
public:
    explicit NodeModelOPLSDAPrediction(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr)
        : NodePrediction(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::PredictionOPLSDA; }
};

class NodeModelPLSDAValidation : public NodeValidation
{
    Q_OBJECT
public:
    explicit NodeModelPLSDAValidation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr)
        : NodeValidation(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::ValidationPLSDA; }
};

class NodeModelPLSDAPrediction : public NodePrediction
{
    Q_OBJECT
public:
    explicit NodeModelPLSDAPrediction(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr)
        : NodePrediction(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::PredictionPLSDA; }
};

class NodeModelSVCValidation : public NodeValidation
{
    Q_OBJECT
public:
    explicit NodeModelSVCValidation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr)
        : NodeValidation(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::ValidationSVC; }
};

class NodeModelSVCPrediction : public NodePrediction
{
    Q_OBJECT
public:
    explicit NodeModelSVCPrediction(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr)
        : NodePrediction(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::PredictionSVC; }
};

class NodeModelSVRValidation : public NodeValidation
{
    Q_OBJECT
public:
    explicit NodeModelSVRValidation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr)
        : NodeValidation(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::ValidationSVR; }
};

class NodeModelSVRPrediction : public NodePrediction
{
    Q_OBJECT
public:
    explicit NodeModelSVRPrediction(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr)
        : NodePrediction(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::PredictionSVR; }
};

class NodeModelPLS2Validation : public NodeValidation
{
    Q_OBJECT
public:
    explicit NodeModelPLS2Validation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr)
        : NodeValidation(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::ValidationPLS2; }
};

class NodeModelPLS2Prediction : public NodePrediction
{
    Q_OBJECT
public:
    explicit NodeModelPLS2Prediction(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr)
        : NodePrediction(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::PredictionPLS2; }
};

class NodeModelPLS2DAValidation : public NodeValidation
{
    Q_OBJECT
public:
    explicit NodeModelPLS2DAValidation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr)
        : NodeValidation(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::ValidationPLS2DA; }
};

class NodeModelPLS2DAPrediction : public NodePrediction
{
    Q_OBJECT
public:
    explicit NodeModelPLS2DAPrediction(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr)
        : NodePrediction(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::PredictionPLS2DA; }
};

class NodeModelPCAMDValidation : public NodeValidation
{
    Q_OBJECT
public:
    explicit NodeModelPCAMDValidation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr)
        : NodeValidation(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::ValidationPCAMD; }
};

class NodeModelPCAMDPrediction : public NodePrediction
{
    Q_OBJECT
public:
    explicit NodeModelPCAMDPrediction(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr)
        : NodePrediction(name)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return NodeType::PredictionPCAMD; }
};

// The validation and prediction nodes of a kind that needs nothing of its
// own beyond its type code (registered with the kind, see ModelKinds).
template <int Code>
class NodeValidationOf : public NodeValidation
{
public:
    static constexpr int Type = Code;
    explicit NodeValidationOf(const QString& name = QStringLiteral("Validation"))
        : NodeValidation(name)
    {
    }
    int GetNodeType() const override { return Type; }
};

template <int Code>
class NodePredictionOf : public NodePrediction
{
public:
    static constexpr int Type = Code;
    explicit NodePredictionOf(const QString& name = QStringLiteral("Prediction"))
        : NodePrediction(name)
    {
    }
    int GetNodeType() const override { return Type; }
};

using NodeModelMLRValidation = NodeValidationOf<NodeType::ValidationMLR>;
using NodeModelMLRPrediction = NodePredictionOf<NodeType::PredictionMLR>;
using NodeModelKNNValidation = NodeValidationOf<NodeType::ValidationKNN>;
using NodeModelKNNPrediction = NodePredictionOf<NodeType::PredictionKNN>;
using NodeModelPCAValidation = NodeValidationOf<NodeType::ValidationPCA>;
using NodeModelPCAPrediction = NodePredictionOf<NodeType::PredictionPCA>;
using NodeModelKMeansPrediction = NodePredictionOf<NodeType::PredictionKMeans>;

} // namespace Interfaces
} // namespace KVB
