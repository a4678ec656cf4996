/*
 * Builds matrix content from an import preview whose rows and columns the user has marked, then
 * hands it over to be added to the project. The assembly step first reads the project's kind, then
 * collects the cells, then checks Y for classification projects, and only after that passes the
 * content on, so a failure up to then leaves the project tree untouched. Collection works in
 * displayed orientation through a small view over the grid, so the rest of the code needs no
 * separate transposed case. Lines without a mark form the data block, while marked ones supply
 * names, axis values and Y. The first bad cell or broken rule ends the work with a user message
 * and empties the content.
 */
#include "import/core/MarkedTableAssembler.h"
#include "import/core/ImportLanding.h"

#include "import/core/CellGrid.h"

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>

using namespace KVB::Interfaces;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MarkedTableAssembler", text);
}

// Leaves out untouched on failure, so callers must test the result before using the value. Text is
// parsed by QVariant in the C locale: "1.5" converts, "1,5" and an empty text do not.
bool cellToDouble(const QVariant& v, double& out)
{
    // A cell that already holds a double is taken as it is, NaN and infinities included; callers
    // that need a finite number must check for it themselves.
    if (v.type() == QVariant::Double) {
        out = v.toDouble();
        return true;
    }
    if (v.isNull())
        return false;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        out = d;
    return ok;
}

// Keeps a reference to the grid, so it must not outlive it. When transposed, the indices are
// swapped on every access: at(2, 5) reads grid row 5, column 2.
class View
{
public:
    View(const CellGrid& g, bool t) : grid(g), transposed(t) {}
    int rows() const { return transposed ? grid.columnCount() : grid.rowCount(); }
    int cols() const { return transposed ? grid.rowCount() : grid.columnCount(); }
    const QVariant& at(int r, int c) const { return transposed ? grid.at(c, r) : grid.at(r, c); }
    QString text(int r, int c) const { return at(r, c).toString().trimmed(); }

private:
    const CellGrid& grid;
    bool transposed;
};

// Returns the indices in ascending order. Marks outside 0..count-1 are ignored and duplicates do
// no harm: count 5 with the lists {0}, {3} and {0, 9} gives 1, 2, 4.
QVector<int> unmarked(int count, const QVector<int>& a, const QVector<int>& b, const QVector<int>& c)
{
    QVector<bool> marked(count, false);
    for (const QVector<int>* l : {&a, &b, &c})
        for (int i : *l)
            if (i >= 0 && i < count)
                marked[i] = true;
    QVector<int> out;
    for (int i = 0; i < count; ++i)
        if (!marked[i])
            out.append(i);
    return out;
}

} // namespace

// Without a root or a project-information node the default kind is returned, with model kind 0 and
// no prediction, for which yRuleViolation accepts any number of Y columns.
MarkedTableAssembler::ProjectKind MarkedTableAssembler::projectKindOf(NodeBase* root)
{
    ProjectKind kind;
    if (!root)
        return kind;
    if (auto* info = qobject_cast<Pattern_NodeProjectInfo*>(root->GetSubNode(NodeType::ProjectInfo, false))) {
        kind.modelKind = info->getUserSelectedModelingType();
        kind.prediction = info->isPrediction();
    }
    return kind;
}

QString MarkedTableAssembler::yRuleViolation(const ProjectKind& kind, int yColumns)
{
    // Prediction is tested before the model kind, so a PLS2 prediction project must have no Y
    // although a PLS2 model otherwise needs at least two columns.
    if (kind.prediction)
        return yColumns != 0 ? tr("Prediction model do not need Y.") : QString();
    if (kind.modelKind == NodeType::ModelPCA)
        return yColumns != 0 ? tr("PCA model do not need Y.") : QString();
    if (kind.modelKind == NodeType::ModelPLS2)
        return yColumns < 2 ? tr("PLS2 model need two or more columns Y.") : QString();
    // Must come before the checks below, which demand exactly one Y column of every remaining
    // kind.
    if (kind.modelKind == 0)
        return QString();
    if (yColumns == 0)
        return tr("Need one column Y.");
    if (yColumns > 1)
        return tr("Only need one column Y.");
    return QString();
}

// A kind that is not found counts as no classification, so its Y values are not checked for whole
// numbers.
bool MarkedTableAssembler::isClassificationKind(int k)
{
    const ModelKind* kind = ModelKinds::find(k);
    return kind && kind->projectPattern == Pattern_NodeProjectInfo::PatternClassification;
}

// An empty matrix passes. With the tolerance, 2.0000005 counts as whole and 2.001 does not.
bool MarkedTableAssembler::allWholeNumbers(const arma::mat& y)
{
    for (double v : y)
        if (!std::isfinite(v) || std::abs(v - std::round(v)) > 1e-6)
            return false;
    return true;
}

bool MarkedTableAssembler::collect(const CellGrid& grid, bool transposed, const ImportLineMarks& marks,
                                   const ProjectKind& kind, ImportedMatrixContent& out, QString& error)
{
    out.clear();
    const View view(grid, transposed);
    const int R = view.rows();
    const int C = view.cols();
    const QVector<int> dataRows = unmarked(R, marks.excludedRows, marks.colNameRows, marks.axisRows);
    const QVector<int> dataCols = unmarked(C, marks.excludedCols, marks.rowNameCols, marks.yCols);
    // These lists are only filtered by range; they keep the order of the marks, which therefore
    // decides the order of Y columns, axes and names in the result.
    QVector<int> yCols, axisRows, nameRows, nameCols;
    for (int c : marks.yCols)
        if (c >= 0 && c < C)
            yCols.append(c);
    for (int r : marks.axisRows)
        if (r >= 0 && r < R)
            axisRows.append(r);
    for (int r : marks.colNameRows)
        if (r >= 0 && r < R)
            nameRows.append(r);
    for (int c : marks.rowNameCols)
        if (c >= 0 && c < C)
            nameCols.append(c);
    const int N = dataRows.size();
    const int M = dataCols.size();
    const int Y = yCols.size();

    // Also resets error to empty when the rule holds, since the message doubles as the test.
    error = yRuleViolation(kind, Y);
    if (!error.isEmpty())
        return false;
    if (N <= 0) {
        error = tr("No sample data needs to be imported, \nPlease mark some rows as samples first.");
        return false;
    }
    if (M <= 0) {
        error = tr("No variable data needs to be imported, \nPlease mark some columns as X variable first.");
        return false;
    }

    // Both lists are known to be non-empty here, which first() requires. The lines just before the
    // first data column and row are where titles are looked up: with names in column 0, Y in
    // column 1 and data from column 2, an axis row takes its title from column 1.
    const int firstDataCol = dataCols.first();
    const int firstDataRow = dataRows.first();

    if (!axisRows.isEmpty()) {
        out.x.zeros(axisRows.size(), M);
        for (int k = 0; k < axisRows.size(); ++k) {
            const int a = axisRows[k];
            for (int j = 0; j < M; ++j) {
                // A wavelength is a finite number, whichever file gave the
                // cell: a NaN or infinite one (a text cell such as "nan", or
                // a number a text file spells so) would leave the matrix
                // without a usable axis.
                double v;
                if (!cellToDouble(view.at(a, dataCols[j]), v) || !std::isfinite(v)) {
                    // Positions in messages are 1-based and refer to the displayed table, so they
                    // match what the user sees even when it is transposed.
                    error = tr("Invalid Axis value at cell(%1, %2).").arg(a + 1).arg(dataCols[j] + 1);
                    out.clear();
                    return false;
                }
                out.x(k, j) = v;
            }
            QString title = firstDataCol != 0 ? view.text(a, firstDataCol - 1) : QString();
            if (title.isEmpty())
                title = axisRows.size() == 1 ? tr("Axis") : tr("Axis_%1").arg(k + 1);
            out.xTitles.append(title);
        }
    }

    if (!nameRows.isEmpty()) {
        for (int k = 0; k < nameRows.size(); ++k) {
            const int r = nameRows[k];
            QStringList names;
            names.reserve(M);
            for (int j = 0; j < M; ++j) {
                const QString t = view.text(r, dataCols[j]);
                // The fallback number counts data columns, not table columns: if the data start at
                // table column 3, an empty name there becomes V_1.
                names.append(t.isEmpty() ? QStringLiteral("V_%1").arg(j + 1) : t);
            }
            QString title = firstDataCol != 0 ? view.text(r, firstDataCol - 1) : QString();
            if (title.isEmpty())
                title = nameRows.size() == 1 ? tr("Var. Name") : tr("Var. Name %1").arg(k + 1);
            out.colNames.append(names);
            out.colNamesTitles.append(title);
        }
    } else if (axisRows.isEmpty()) {
        // Names are generated only when there is neither a name row nor an axis row, so the
        // variables always have some label; with an axis alone, the names stay empty.
        QStringList names;
        names.reserve(M);
        for (int j = 0; j < M; ++j)
            names.append(QStringLiteral("V") + QString::number(j + 1));
        out.colNames.append(names);
        out.colNamesTitles.append(tr("Var. Name"));
    }

    if (Y > 0) {
        out.y.zeros(N, Y);
        for (int k = 0; k < Y; ++k) {
            const int c = yCols[k];
            for (int i = 0; i < N; ++i) {
                double v;
                // Unlike an axis value, a NaN is accepted here; for classification models assemble
                // rejects it later through allWholeNumbers.
                if (!cellToDouble(view.at(dataRows[i], c), v)) {
                    error = tr("Invalid Y value at cell(%1, %2).").arg(dataRows[i] + 1).arg(c + 1);
                    out.clear();
                    return false;
                }
                out.y(i, k) = v;
            }
            QString title = firstDataRow != 0 ? view.text(firstDataRow - 1, c) : QString();
            if (title.isEmpty())
                title = Y == 1 ? tr("y") : tr("y_%1").arg(k + 1);
            out.yTitles.append(title);
        }
    }

    if (!nameCols.isEmpty()) {
        for (int k = 0; k < nameCols.size(); ++k) {
            const int c = nameCols[k];
            QStringList names;
            names.reserve(N);
            for (int i = 0; i < N; ++i) {
                const QString t = view.text(dataRows[i], c);
                names.append(t.isEmpty() ? QStringLiteral("S_%1").arg(i + 1) : t);
            }
            QString title = firstDataRow != 0 ? view.text(firstDataRow - 1, c) : QString();
            if (title.isEmpty())
                title = nameCols.size() == 1 ? tr("Sam. Name") : tr("Sam. Name %1").arg(k + 1);
            out.rowNames.append(names);
            out.rowNamesTitles.append(title);
        }
    } else if (Y == 0) {
        // As with the variables, numbered sample names are made only when neither a name column
        // nor Y describes the rows.
        QStringList names;
        names.reserve(N);
        for (int i = 0; i < N; ++i)
            names.append(QStringLiteral("#") + QString::number(i + 1));
        out.rowNames.append(names);
        out.rowNamesTitles.append(tr("Sam. Name"));
    }

    // set_size does not initialise the memory; the loops write every cell before true is returned,
    // and a failure clears the whole content.
    out.data.set_size(N, M);
    for (int i = 0; i < N; ++i) {
        const int r = dataRows[i];
        for (int j = 0; j < M; ++j) {
            double v;
            if (!cellToDouble(view.at(r, dataCols[j]), v)) {
                error = tr("Invalid X value at cell(%1, %2).").arg(r + 1).arg(dataCols[j] + 1);
                out.clear();
                return false;
            }
            out.data(i, j) = v;
        }
    }
    return true;
}

NodeMatrix* MarkedTableAssembler::assemble(const CellGrid& grid, bool transposed, const ImportLineMarks& marks,
                                           NodeBase* root, const QString& fileName, QString& error)
{
    error.clear();
    // The one case decided here that returns null with an empty error.
    if (!root)
        return nullptr;
    const ProjectKind kind = projectKindOf(root);
    ImportedMatrixContent c;
    if (!collect(grid, transposed, marks, kind, c, error) || c.data.is_empty())
        return nullptr;
    // Runs after collect because it needs the Y values; prediction projects skip it, having no Y.
    if (isClassificationKind(kind.modelKind) && !kind.prediction && !allWholeNumbers(c.y)) {
        error = tr("Classification model need all Y is integer.");
        return nullptr;
    }
    return ImportLanding::land(root, fileName, c, error);
}
