#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Base of the result plots of a validation or prediction node (type codes
// 0x401021 to 0x40102a), kept in that node's plots folder. Each draws two
// sample sets: the model's calibration set (series 1: getNodeMatrix1, and
// getNodeMatrix1y for scatter plots) and the new samples (series 2). The
// matrices of the new samples live in the result folder of the validation
// or prediction node, those of the calibration set in its validation
// folder (copies of the model's), both one level below the node, so a
// series matrix's grandparent is the validation or prediction node.
//
// Every matrix the node knows is also kept under a role (resultMatrix), so
// that the mode switches of the windows (T² or leverage, explained or
// residual) find the matrix of each mode; setNodeMatrix1/setNodeMatrix2
// choose what the series draw. The dynamic property "IsOrthNode" is true for
// models with orthogonal components (O-PLS); it is kept in the view state
// and set again when the node is read or copied.
class NodePredictionResultPlot : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodePredictionResultPlot(const QString& name = QString(), NodeBase* parent = nullptr);

    bool isOrthNode() const { return viewFlag(QStringLiteral("orth"), false); }
    void setOrthNode(bool orth);

    // View state every window keeps: the two set toggles.
    bool isCalShown() const { return viewFlag(QStringLiteral("cal"), true); }
    void setCalShown(bool v) { setViewFlag(QStringLiteral("cal"), v); }
    bool isSecondShown() const { return viewFlag(QStringLiteral("second"), true); }
    void setSecondShown(bool v) { setViewFlag(QStringLiteral("second"), v); }
    // "Suggested PC" flag and component index of the windows that have them.
    bool isSuggestedOn() const { return viewFlag(QStringLiteral("suggestedOn"), false); }
    void setSuggestedOn(bool v) { setViewFlag(QStringLiteral("suggestedOn"), v); }
    int getComponentIndex() const { return viewState(QStringLiteral("component"), 0); }
    void setComponentIndex(int v) { setViewState(QStringLiteral("component"), v); }

    void ReadFromXML_Content(QDomElement& content) override;

protected:
    void CopyContentFrom(const NodeBase* other) override;
    // Scatter series of both sets drawn from one matrix each.
    void setScatterSets(NodeMatrix* cal, NodeMatrix* second);
};

// Scores of both sets in the plane of two components, with the Hotelling
// T² ellipse semi-axes of the model (six significance rows, one column per
// component).
class NodePredictionBaseScores : public NodePredictionResultPlot
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401021;
    explicit NodePredictionBaseScores(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }

    // The score matrices of both sets (x and y of each scatter series).
    void setCalScores(NodeMatrix* cal, NodeMatrix* second);
    NodeMatrix* getEllipse() const { return resultMatrix(QStringLiteral("ellipse")); }
    void setEllipse(NodeMatrix* m) { setResultMatrix(QStringLiteral("ellipse"), m); }
    int getXIndex() const { return viewState(QStringLiteral("x"), 0); }
    void setXIndex(int v) { setViewState(QStringLiteral("x"), v); }
    int getYIndex() const { return viewState(QStringLiteral("y"), 1); }
    void setYIndex(int v) { setViewState(QStringLiteral("y"), v); }
    int getLevelIndex() const { return viewState(QStringLiteral("level"), 3); }
    void setLevelIndex(int v) { setViewState(QStringLiteral("level"), v); }
    bool isEllipseShown() const { return viewFlag(QStringLiteral("ellipse"), false); }
    void setEllipseShown(bool v) { setViewFlag(QStringLiteral("ellipse"), v); }
};

// Scores of both sets with the model's loadings (one row per component,
// one column per variable) in the same plane.
class NodePredictionBaseBiplot : public NodePredictionResultPlot
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401027;
    explicit NodePredictionBaseBiplot(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }

    void setCalScores(NodeMatrix* cal, NodeMatrix* second);
    NodeMatrix* getLoadings() const { return resultMatrix(QStringLiteral("loadings")); }
    void setLoadings(NodeMatrix* m) { setResultMatrix(QStringLiteral("loadings"), m); }
    QString getLoadingsCurveGUID() { return curveGUID(QStringLiteral("loadings")); }
    DotProperty* getLoadingsDotProperty() { return dotProperty(QStringLiteral("loadings")); }
    int getXIndex() const { return viewState(QStringLiteral("x"), 0); }
    void setXIndex(int v) { setViewState(QStringLiteral("x"), v); }
    int getYIndex() const { return viewState(QStringLiteral("y"), 1); }
    void setYIndex(int v) { setViewState(QStringLiteral("y"), v); }
};

// Hotelling T² or leverage per sample (one column per component count) and
// the T² limits (one row per significance level, named; one column per
// component count).
class NodePredictionBaseHotellingT2Leverage : public NodePredictionResultPlot
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401023;
    explicit NodePredictionBaseHotellingT2Leverage(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }

    NodeMatrix* getT2Cal() const { return resultMatrix(QStringLiteral("t2Cal")); }
    NodeMatrix* getT2Second() const { return resultMatrix(QStringLiteral("t2Second")); }
    NodeMatrix* getLeverageCal() const { return resultMatrix(QStringLiteral("levCal")); }
    NodeMatrix* getLeverageSecond() const { return resultMatrix(QStringLiteral("levSecond")); }
    NodeMatrix* getLimits() const { return resultMatrix(QStringLiteral("limits")); }
    void setMatrices(NodeMatrix* t2Cal, NodeMatrix* t2Second, NodeMatrix* levCal, NodeMatrix* levSecond,
                     NodeMatrix* limits);
    bool isT2Shown() const { return viewFlag(QStringLiteral("t2"), true); }
    void setT2Shown(bool v) { setViewFlag(QStringLiteral("t2"), v); }
    bool isLeverageShown() const { return viewFlag(QStringLiteral("leverage"), false); }
    void setLeverageShown(bool v) { setViewFlag(QStringLiteral("leverage"), v); }
    int getLimitIndex() const { return viewState(QStringLiteral("limit"), 3); }
    void setLimitIndex(int v) { setViewState(QStringLiteral("limit"), v); }
    // Selects the series matrices of the T² (true) or leverage mode.
    void showT2(bool t2);
};

// Q residuals (Y: one column per component count from 0) against T² or
// leverage (X: one column per component count from 1).
class NodePredictionBaseInfluence2 : public NodePredictionResultPlot
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401026;
    explicit NodePredictionBaseInfluence2(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }

    NodeMatrix* getT2Cal() const { return resultMatrix(QStringLiteral("t2Cal")); }
    NodeMatrix* getT2Second() const { return resultMatrix(QStringLiteral("t2Second")); }
    NodeMatrix* getLeverageCal() const { return resultMatrix(QStringLiteral("levCal")); }
    NodeMatrix* getLeverageSecond() const { return resultMatrix(QStringLiteral("levSecond")); }
    NodeMatrix* getQCal() const { return resultMatrix(QStringLiteral("qCal")); }
    NodeMatrix* getQSecond() const { return resultMatrix(QStringLiteral("qSecond")); }
    void setMatrices(NodeMatrix* t2Cal, NodeMatrix* t2Second, NodeMatrix* levCal, NodeMatrix* levSecond,
                     NodeMatrix* qCal, NodeMatrix* qSecond);
    int getYColumnIndex() const { return viewState(QStringLiteral("yColumn"), 1); }
    void setYColumnIndex(int v) { setViewState(QStringLiteral("yColumn"), v); }
    bool isT2Shown() const { return viewFlag(QStringLiteral("t2"), true); }
    void setT2Shown(bool v) { setViewFlag(QStringLiteral("t2"), v); }
    bool isLeverageShown() const { return viewFlag(QStringLiteral("leverage"), false); }
    void setLeverageShown(bool v) { setViewFlag(QStringLiteral("leverage"), v); }
    void showT2(bool t2);
};

// Predicted y per sample; columns: response j with c + 1 components at
// j + m·c (m responses). The response names are the node's y names, else
// the column names of the response matrix (the reference values).
class NodePredictionBasePredicted : public NodePredictionResultPlot
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401024;
    explicit NodePredictionBasePredicted(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }

    NodeMatrix* getResponseMatrix() const { return resultMatrix(QStringLiteral("response")); }
    void setResponseMatrix(NodeMatrix* m) { setResultMatrix(QStringLiteral("response"), m); }
    int getTargetIndex() const { return viewState(QStringLiteral("target"), 0); }
    void setTargetIndex(int v) { setViewState(QStringLiteral("target"), v); }
};

// X residuals per sample (Q residuals; one column per component count,
// from 0).
class NodePredictionBaseResiduals : public NodePredictionResultPlot
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401028;
    explicit NodePredictionBaseResiduals(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

// Explained or residual X variance against the number of components (the
// first column of each matrix, one row per component count from 0).
class NodePredictionBaseXExplainedResiduals : public NodePredictionResultPlot
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401022;
    explicit NodePredictionBaseXExplainedResiduals(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }

    NodeMatrix* getResidualCal() const { return resultMatrix(QStringLiteral("resCal")); }
    NodeMatrix* getExplainedCal() const { return resultMatrix(QStringLiteral("expCal")); }
    NodeMatrix* getResidualSecond() const { return resultMatrix(QStringLiteral("resSecond")); }
    NodeMatrix* getExplainedSecond() const { return resultMatrix(QStringLiteral("expSecond")); }
    void setMatrices(NodeMatrix* resCal, NodeMatrix* expCal, NodeMatrix* resSecond, NodeMatrix* expSecond);
    bool isExplainedShown() const { return viewFlag(QStringLiteral("explained"), true); }
    void setExplainedShown(bool v) { setViewFlag(QStringLiteral("explained"), v); }
    bool isResidualsShown() const { return viewFlag(QStringLiteral("residuals"), false); }
    void setResidualsShown(bool v) { setViewFlag(QStringLiteral("residuals"), v); }
    // Selects the series matrices of the explained (true) or residual mode.
    void showExplained(bool explained);
};

// Explained or residual variance per sample (one column per component
// count from 0), of X (tag "X Sample Explained Variance & Residuals") or
// of y (tag "Y Sample Explained Variance & Residuals").
class NodePredictionBaseXSampleExplainedResiduals : public NodePredictionBaseXExplainedResiduals
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401025;
    explicit NodePredictionBaseXSampleExplainedResiduals(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

// Explained and residual variance of X and of y against the number of
// components, two plain curves (second set, calibration) with their line
// styles: eight matrices, one row per component count, the value in
// column 0.
class NodePredictionBaseXYExplainedResiduals : public NodePredictionResultPlot
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401029;
    explicit NodePredictionBaseXYExplainedResiduals(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }

    NodeMatrix* getXExplainedSecond() const { return resultMatrix(QStringLiteral("xExpSecond")); }
    NodeMatrix* getXExplainedCal() const { return resultMatrix(QStringLiteral("xExpCal")); }
    NodeMatrix* getXResidualSecond() const { return resultMatrix(QStringLiteral("xResSecond")); }
    NodeMatrix* getXResidualCal() const { return resultMatrix(QStringLiteral("xResCal")); }
    NodeMatrix* getYExplainedSecond() const { return resultMatrix(QStringLiteral("yExpSecond")); }
    NodeMatrix* getYExplainedCal() const { return resultMatrix(QStringLiteral("yExpCal")); }
    NodeMatrix* getYResidualSecond() const { return resultMatrix(QStringLiteral("yResSecond")); }
    NodeMatrix* getYResidualCal() const { return resultMatrix(QStringLiteral("yResCal")); }
    void setXMatrices(NodeMatrix* expSecond, NodeMatrix* expCal, NodeMatrix* resSecond, NodeMatrix* resCal);
    void setYMatrices(NodeMatrix* expSecond, NodeMatrix* expCal, NodeMatrix* resSecond, NodeMatrix* resCal);

    QString getSecondCurveGUID() { return curveGUID(QStringLiteral("second")); }
    QString getCalCurveGUID() { return curveGUID(QStringLiteral("cal")); }
    LineProperty* getSecondLineProperty() { return lineProperty(QStringLiteral("second")); }
    LineProperty* getCalLineProperty() { return lineProperty(QStringLiteral("cal")); }

    bool isExplainedShown() const { return viewFlag(QStringLiteral("explained"), true); }
    void setExplainedShown(bool v) { setViewFlag(QStringLiteral("explained"), v); }
    bool isResidualsShown() const { return viewFlag(QStringLiteral("residuals"), false); }
    void setResidualsShown(bool v) { setViewFlag(QStringLiteral("residuals"), v); }
    bool isXShown() const { return viewFlag(QStringLiteral("x"), true); }
    void setXShown(bool v) { setViewFlag(QStringLiteral("x"), v); }
    bool isYShown() const { return viewFlag(QStringLiteral("y"), false); }
    void setYShown(bool v) { setViewFlag(QStringLiteral("y"), v); }
};

// Predicted against reference y of the validation samples: the reference
// matrix (one column per response), the predicted matrix (response j with
// c + 1 components at column j + m·c) and, for discriminant models only,
// the node's own response name (the class column, so every response is
// compared with reference column 0). The series is curve 1 (getCurveGUID1,
// getProperty1, per-point GUIDs getGuid1Proprty); the current plot matrix
// is the predicted matrix.
class NodeValidationPredictedReference : public NodePredictionResultPlot
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40102a;
    explicit NodeValidationPredictedReference(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }

    NodeMatrix* getReferenceMatrix() const { return resultMatrix(QStringLiteral("reference")); }
    NodeMatrix* getPredictedMatrix() const { return resultMatrix(QStringLiteral("predicted")); }
    void setMatrices(NodeMatrix* reference, NodeMatrix* predicted);
    // Response names of the node's own (empty unless discriminant).
    const QStringList& getResponseNames() const { return getYNames(); }
    void setResponseNames(const QStringList& names) { setYNames(names); }

    int getResponseIndex() const { return viewState(QStringLiteral("response"), 0); }
    void setResponseIndex(int v) { setViewState(QStringLiteral("response"), v); }
    int getPCIndex() const { return viewState(QStringLiteral("component"), 0); }
    void setPCIndex(int v) { setViewState(QStringLiteral("component"), v); }
};

} // namespace Interfaces
} // namespace KVB
