/*
 * Turns the numbers of a fitted latent model into a tree of folders and labelled matrices under
 * the model node. The build step first works out the labels from the training matrix, then fills
 * an overview, a results and a validation folder in that order. Nearly all matrices pass through
 * one helper that drops empty ones, so the build step can offer a result without asking whether it
 * was computed. Labels and row GUIDs are attached only where their count fits the matrix, which
 * makes the orientation of each matrix matter.
 */
#include "nodes/models/ModelResultNodes.h"

#include "algorithms/models/ModelStatistics.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/core/NodeTypes.h"

namespace KVB {
namespace Interfaces {

namespace {

// The label lists of one build, derived from the sample, variable and response names and the
// number of components A. A label list only takes effect if its length equals the matrix side it
// is used for.
struct Names
{
    ResultRows samples;
    QStringList variables, responses;
    int A = 0;

    // Labels from component "from" to A inclusive: with A = 3, components(1) gives PC 1 to PC 3,
    // and components(0) gives four labels starting at PC 0.
    QStringList components(int from) const
    {
        QStringList out;
        for (int a = from; a <= A; ++a)
            out << QStringLiteral("PC %1").arg(a);
        return out;
    }
    // One entry per response and component count, response fastest.
    QStringList blocks() const
    {
        // With A = 2 and responses y1 and y2 the order is PC 1 (y1), PC 1 (y2), PC 2 (y1), PC 2
        // (y2). It has to match the order of the blocks in the result matrices, since only the
        // count is compared when labels are set. Without responses the list is empty.
        QStringList out;
        for (int a = 1; a <= A; ++a)
            for (const QString& y : responses)
                out << (responses.size() == 1 ? QStringLiteral("PC %1").arg(a)
                                              : QStringLiteral("PC %1 (%2)").arg(a).arg(y));
        return out;
    }
    // The levels are stored as fractions and shown as percentages: 0.05 would read 5%.
    static QStringList significance()
    {
        QStringList out;
        for (double s : ModelStats::kSignificance)
            out << QStringLiteral("%1%").arg(100.0 * s);
        return out;
    }
    static QStringList diagnostics()
    {
        QStringList out;
        for (const char* s : ModelStats::kDiagnosticNames)
            out << QString::fromLatin1(s);
        return out;
    }
};

// The prefix must contain the place marker %1: "#%1" with count 3 gives #1, #2, #3.
QStringList numbered(const QString& prefix, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix.arg(i);
    return out;
}

NodeBase* folder(NodeBase* model, int type, const QString& tag = QString())
{
    return ModelResultNodes::addFolder(model, type, tag);
}

void add(NodeBase* f, const QString& tag, const arma::mat& values, const ResultRows& rows,
         const QStringList& colNames)
{
    ModelResultNodes::addMatrix(f, tag, values, rows, colNames);
}

// Vectors become one-column or one-row matrices so that they can go through add like the others;
// the side of length 1 is labelled "Value".
arma::mat colOf(const arma::vec& v) { return arma::mat(v); }
arma::mat rowOf(const arma::rowvec& v) { return arma::mat(v); }

} // namespace

// The kind decides which results are offered, and addMatrix then leaves out those that are empty.
// The tags identify the matrices within their folders, so a changed tag is a changed key for
// whoever looks a result up by it.
void ModelResultNodes::build(NodeBase* model, LatentModelKind kind, const LatentModelResult& r,
                             const NodeMatrix& train, const QStringList& yTitles)
{
    Names nm;
    nm.A = r.components;
    const int n = int(r.nCalibration);
    // The loadings have one row per variable the model was fitted on, so this count, not the width
    // of the training matrix, sets the number of variable labels.
    const int p = int(r.factors.P.n_rows);
    nm.samples = sampleRows(train, n);
    nm.variables = variableNames(train, p);
    nm.responses = yTitles;
    const bool regression = kind != LatentModelKind::PCA;
    // Matrices that include the state before the first component have A + 1 entries and take pcs0;
    // the others have A and take pcs. Mixing them up would leave the matrix without these labels,
    // because the counts differ.
    const QStringList pcs = nm.components(1), pcs0 = nm.components(0), blocks = nm.blocks();
    const QStringList one{QStringLiteral("Value")};

    // Overview: the prediction diagnostics of each response.
    NodeBase* overview = folder(model, NodeType::FolderOverview, QStringLiteral("Overview"));
    // One matrix per response, with components as rows and the diagnostics as columns.
    ModelResultNodes::addDiagnostics(overview, r.diagnostics, pcs, Names::diagnostics(), yTitles);

    // Results.
    NodeBase* res = folder(model, NodeType::FolderResults);
    // The coefficient matrix has one column more than there are variables, the intercept in last
    // place: 5 variables need 6 labels.
    const QStringList varsIntercept = QStringList(nm.variables) << QStringLiteral("Intercept");
    if (regression)
        add(res, QStringLiteral("Beta Coefficients"), r.coefficients, blocks, varsIntercept);
    add(res, QStringLiteral("Hotelling T2"), r.t2, nm.samples, pcs);
    add(res, QStringLiteral("Hotelling T2 Validation"), r.cvT2, nm.samples, pcs);
    add(res, QStringLiteral("Hotelling T2 Limits"), r.t2Limits, Names::significance(), pcs);
    add(res, QStringLiteral("Hotelling T2 Ellipse"), r.t2Ellipse, Names::significance(), pcs);
    if (kind == LatentModelKind::PLS)
        add(res, QStringLiteral("Loading Weights"), r.factors.W, nm.variables, pcs);
    if (regression)
        add(res, QStringLiteral("Q2Y"), colOf(r.q2y), pcs, one);
    add(res, QStringLiteral("R2X"), colOf(r.r2x), pcs, one);
    if (regression)
        add(res, QStringLiteral("R2Y"), colOf(r.r2y), pcs, one);
    if (kind == LatentModelKind::PLS)
        add(res, QStringLiteral("SR"), r.selectivityRatio, blocks, nm.variables);
    add(res, QStringLiteral("Sample Leverage"), r.leverage, nm.samples, pcs);
    if (kind != LatentModelKind::PCR)
        add(res, QStringLiteral("Variable Leverage"), r.variableLeverage, pcs, nm.variables);
    // These two come from the PLS weights. VIP has components as rows and variables as columns,
    // while Wstar is laid out the other way round, like the loadings.
    if (kind == LatentModelKind::PLS) {
        add(res, QStringLiteral("VIP"), r.vip, pcs, nm.variables);
        add(res, QStringLiteral("Wstar"), r.factors.R, nm.variables, pcs);
    }
    add(res, QStringLiteral("X Means"), rowOf(r.xScaler.center()), one, nm.variables);
    add(res, QStringLiteral("X Weights"), rowOf(r.xScaler.factor()), one, nm.variables);
    if (regression) {
        add(res, QStringLiteral("Y Means"), rowOf(r.yScaler.center()), one, nm.responses);
        add(res, QStringLiteral("Y Weights"), rowOf(r.yScaler.factor()), one, nm.responses);
    }
    add(res, QStringLiteral("X Loadings"), r.factors.P, nm.variables, pcs);
    if (regression)
        add(res, QStringLiteral("Y Loadings"), r.factors.Q, nm.responses, pcs);
    add(res, QStringLiteral("X Scores"), r.factors.T, nm.samples, pcs);
    if (kind == LatentModelKind::PCA)
        add(res, QStringLiteral("X Eigen Values"), colOf(r.eigenvalues), pcs, one);
    if (kind == LatentModelKind::PLS)
        add(res, QStringLiteral("Y Scores"), r.factors.U, nm.samples, pcs);

    // Validation: calibration and cross-validated pairs.
    NodeBase* val = folder(model, NodeType::FolderValidation);
    // Files a calibration matrix and its cross-validated counterpart under two tags with the same
    // labels. Without a cross-validation the second one is empty and gets no node.
    auto pair = [&](const QString& base, const QString& valBase, const arma::mat& cal, const arma::mat& cv,
                    const ResultRows& rows, const QStringList& cols) {
        add(val, base, cal, rows, cols);
        add(val, valBase, cv, rows, cols);
    };
    const QString V = QStringLiteral(" Validation");
    // Builds both tags from one word: "X Total" gives "Explained X Total Variance" and "Explained
    // X Total Validation Variance".
    auto explained = [&](const QString& what, const arma::mat& cal, const arma::mat& cv, const ResultRows& rows,
                         const QStringList& cols) {
        pair(QStringLiteral("Explained %1 Variance").arg(what), QStringLiteral("Explained %1 Validation Variance").arg(what),
             cal, cv, rows, cols);
    };
    explained(QStringLiteral("X Total"), colOf(r.xTotalExplained), colOf(r.cvXTotalExplained), pcs0, one);
    // Components are the rows here and variables the columns, whereas the per-sample matrices keep
    // samples as rows, because only rows can carry the GUIDs of the training samples.
    explained(QStringLiteral("X Variable"), r.xVariableExplained, r.cvXVariableExplained, pcs0, nm.variables);
    explained(QStringLiteral("X Sample"), r.xSampleExplained, r.cvXSampleExplained, nm.samples, pcs0);
    if (regression) {
        explained(QStringLiteral("Y Total"), colOf(r.yTotalExplained), colOf(r.cvYTotalExplained), pcs0, one);
        explained(QStringLiteral("Y Variable"), r.yVariableExplained, r.cvYVariableExplained, pcs0, nm.responses);
        explained(QStringLiteral("Y Sample"), r.ySampleExplained, r.cvYSampleExplained, nm.samples, pcs0);
        // The errors start at one component, so they use pcs, unlike the explained variances
        // around them.
        pair(QStringLiteral("RMS Error of Calibration"), QStringLiteral("RMS Error of Validation"), r.rmsec, r.rmsecv,
             pcs, nm.responses);
    }
    add(val, QStringLiteral("Test Sample Scores"), r.cvScores, nm.samples, pcs);
    add(val, QStringLiteral("Test Sample Leverage"), r.cvLeverage, nm.samples, pcs);
    // Same scheme for the X residuals: "Total" gives "X Total Residuals" and "X Total Validation
    // Residuals".
    auto xres = [&](const QString& what, const arma::mat& cal, const arma::mat& cv, const ResultRows& rows,
                    const QStringList& cols) {
        pair(QStringLiteral("X %1 Residuals").arg(what), QStringLiteral("X %1 Validation Residuals").arg(what), cal, cv,
             rows, cols);
    };
    xres(QStringLiteral("Total"), colOf(r.xTotalResidualVar), colOf(r.cvXTotalResidualVar), pcs0, one);
    xres(QStringLiteral("Variable"), r.xVariableResidualVar, r.cvXVariableResidualVar, pcs0, nm.variables);
    xres(QStringLiteral("Sample"), r.xSampleResidualVar, r.cvXSampleResidualVar, nm.samples, pcs0);
    // The word Validation does not sit in the same place in every tag, which is why the tags from
    // here on are written out in pairs.
    pair(QStringLiteral("X DModX"), QStringLiteral("X DModX") + V, r.xDModX, r.cvXDModX, nm.samples, pcs0);
    pair(QStringLiteral("X Sample Q Residuals"), QStringLiteral("X Sample Validation Q Residuals"), r.xSampleQ,
         r.cvXSampleQ, nm.samples, pcs0);
    if (regression) {
        // One column per response and component count, in the order given by blocks: 3 components
        // and 2 responses make 6 columns.
        pair(QStringLiteral("Y Residuals"), QStringLiteral("Y Validation Residuals"), r.yResiduals, r.yCVResiduals,
             nm.samples, blocks);
        pair(QStringLiteral("Y Studentized Residuals"), QStringLiteral("Y Studentized Validation Residuals"),
             r.yStudentized, r.yCVStudentized, nm.samples, blocks);
        pair(QStringLiteral("Y Total Residuals"), QStringLiteral("Y Total Validation Residuals"),
             colOf(r.yTotalResidualVar), colOf(r.cvYTotalResidualVar), pcs0, one);
        pair(QStringLiteral("Y Variable Residuals"), QStringLiteral("Y Variable Validation Residuals"),
             r.yVariableResidualVar, r.cvYVariableResidualVar, pcs0, nm.responses);
        pair(QStringLiteral("Y Sample Residuals"), QStringLiteral("Y Sample Validation Residuals"),
             r.ySampleResidualVar, r.cvYSampleResidualVar, nm.samples, pcs0);
        pair(QStringLiteral("Y DModY"), QStringLiteral("Y DModY") + V, r.yDModY, r.cvYDModY, nm.samples, pcs0);
        pair(QStringLiteral("Y Predicted Calibration"), QStringLiteral("Y Predicted Validation"), r.yFit, r.yCV,
             nm.samples, blocks);
        // Absolute prediction error of each sample.
        pair(QStringLiteral("Y Predicted Error Calibration"), QStringLiteral("Y Predicted Error Validation"),
             arma::abs(r.yResiduals), arma::abs(r.yCVResiduals), nm.samples, blocks);
    }
}

// The folder is named after its type, and the tag may stay empty. It is hung under the model
// before it is returned, so the caller only fills it.
NodeBase* ModelResultNodes::addFolder(NodeBase* model, int type, const QString& tag)
{
    auto* f = new NodeFolder(type, NodeFolder::defaultName(type));
    f->SetTag(tag);
    model->PushBackChildNode(f);
    return f;
}

void ModelResultNodes::addMatrix(NodeBase* f, const QString& tag, const arma::mat& values, const ResultRows& rows,
                                 const QStringList& colNames)
{
    // This is what lets callers pass results that were not computed: no matrix, no node.
    if (values.is_empty())
        return;
    auto* m = new NodeMatrixDataRef(tag, values, true, true);
    m->SetTag(tag);
    const QStringList& rowNames = rows.names;
    // A list of the wrong length is ignored as a whole rather than applied in part, since shifted
    // labels would name the wrong sample or variable.
    if (rowNames.size() == int(values.n_rows))
        for (int i = 0; i < rowNames.size(); ++i)
            m->setRowName(i, 0, rowNames.at(i));
    if (colNames.size() == int(values.n_cols))
        for (int j = 0; j < colNames.size(); ++j)
            m->setColName(0, j, colNames.at(j));
    // Comes after the names, because shareRowGUIDs reads them back from the matrix and passes them
    // on. If it refuses the GUIDs, its result is ignored here and the matrix still gets added with
    // those it has.
    if (!rows.guids.isEmpty())
        shareRowGUIDs(m, rows.guids);
    f->PushBackChildNode(m);
}

// The GUIDs are replaced by resetting the matrix with its own current contents and only the row
// GUIDs exchanged. Anything added to the matrix that resetData takes as an argument has to be
// passed on here too, or it would be lost.
bool ModelResultNodes::shareRowGUIDs(NodeMatrix* m, const QStringList& rowGUIDs)
{
    const arma::mat* values = m ? m->getMat() : nullptr;
    // A null matrix ends up here as well, as it yields no values.
    if (!values || rowGUIDs.size() != int(values->n_rows))
        return false;
    // resetData checks that the GUIDs are non-empty and unique.
    return m->resetData(QString(), *values, m->getRowNames(), m->getColNames(), m->getRowNamesTitles(),
                        m->getColNamesTitles(), m->getRowNamesGUIDs(), m->getColNamesGUIDs(), rowGUIDs,
                        m->getColGUIDs(), m->getSampleClassTables(), *m->getY(), m->getY_Title(), m->getYcolGUIDs(),
                        *m->getX(), m->getX_Title(), m->getXrowGUIDs(), nullptr, false);
}

// Uses the first label row only if it has exactly n entries, otherwise #1 to #n, so the result
// always has n names.
QStringList ModelResultNodes::sampleNames(const NodeMatrix& train, int n)
{
    const QVector<QStringList>& rowNames = train.getRowNames();
    return (!rowNames.isEmpty() && rowNames.first().size() == n) ? rowNames.first() : numbered(QStringLiteral("#%1"), n);
}

// Names and GUIDs are judged separately: samples with unusable names still get their GUIDs, and so
// stay linked to the training rows.
ResultRows ModelResultNodes::sampleRows(const NodeMatrix& train, int n)
{
    const QStringList& guids = train.getRowGUIDs();
    return ResultRows(sampleNames(train, n), guids.size() == n ? guids : QStringList());
}

// Tries three sources in turn and takes the first whose length is p, so that a model fitted on
// another number of variables does not get labels that belong elsewhere.
QStringList ModelResultNodes::variableNames(const NodeMatrix& train, int p)
{
    const QVector<QStringList>& colNames = train.getColNames();
    if (!colNames.isEmpty() && colNames.first().size() == p)
        return colNames.first();
    QStringList out;
    // The X row holds numbers such as wavelengths; ten significant digits keep 1100.25 as it is,
    // without trailing zeros.
    if (!train.isX_Empty() && int(train.getRowX().n_elem) == p) {
        for (double v : train.getRowX())
            out << QString::number(v, 'g', 10);
        return out;
    }
    return numbered(QStringLiteral("V%1"), p);
}

QStringList ModelResultNodes::diagnosticNames()
{
    return Names::diagnostics();
}

// The tag counts the responses from 0 and the visible name shows the title, so two responses with
// equal titles still have different tags.
void ModelResultNodes::addDiagnostics(NodeBase* overview, const std::vector<arma::mat>& diagnostics,
                                      const ResultRows& rows, const QStringList& colNames,
                                      const QStringList& responses)
{
    const bool several = diagnostics.size() > 1;
    for (size_t j = 0; j < diagnostics.size(); ++j) {
        const QString tag = several ? QStringLiteral("Prediction Diagnostics (%1)").arg(j)
                                    : QStringLiteral("Prediction Diagnostics");
        addMatrix(overview, tag, diagnostics[j], rows, colNames);
        // The list of titles may be shorter than the list of matrices; such a response, or one
        // with a blank title, keeps the name it was given with its tag.
        const QString response = int(j) < responses.size() ? responses.at(int(j)).trimmed() : QString();
        // The lookup finds nothing if the matrix was empty and addMatrix made no node, hence the
        // test before renaming.
        if (several && !response.isEmpty())
            if (NodeBase* added = overview->GetSubNodeByTag(NodeType::MatrixDataRef, tag, false))
                added->SetName(QStringLiteral("Prediction Diagnostics (%1)").arg(response));
    }
}

} // namespace Interfaces
} // namespace KVB
