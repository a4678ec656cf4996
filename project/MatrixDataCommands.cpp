/*
 * Carries out three tree menu commands on a matrix or a set: replacing non-finite values,
 * exporting to text and gathering rows for the database. Each command tries both casts on the node
 * and does nothing for other kinds. A set is read through its own row and column indexes, but
 * replacements are written into its parent matrix, found by GUID. Export leaves the file's layout
 * to MatrixTextExport, and databaseRows() only fills the caller's outputs.
 */
#include "project/MatrixDataCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPair>
#include <QVector>

#include <cmath>

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "project/MatrixTextExport.h"
#include "project/ProjectTreeView.h"

using namespace KVB::Interfaces;

// Works in two passes: the first collects the positions of bad cells, the second writes one common
// value to them. Nothing is changed until the user has agreed to replace and confirmed a number.
void MatrixDataCommands::checkData(NodeBase* node)
{
    auto* matrix = qobject_cast<NodeMatrix*>(node);
    auto* subset = qobject_cast<NodeMatrixSubSet*>(node);
    if (!matrix && !subset)
        return;
    // Only NaN and the infinities are illegal, in matrices and sets alike.
    QVector<QPair<int, int>> found;
    if (matrix) {
        if (const arma::mat* values = matrix->getMat()) {
            const arma::mat copy = *values;
            for (arma::uword r = 0; r < copy.n_rows; ++r)
                for (arma::uword c = 0; c < copy.n_cols; ++c)
                    if (!std::isfinite(copy(r, c)))
                        found.append({int(r), int(c)});
        }
    } else {
        // The positions collected here count within the set, not within its parent matrix.
        const int rows = subset->getRowGUIDs().size();
        const int cols = subset->getColGUIDs().size();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (!std::isfinite(subset->getMatData(r, c)))
                    found.append({r, c});
    }
    if (found.isEmpty()) {
        QMessageBox::information(nullptr, tr("Information"), tr("No Illegal Data Found."), QMessageBox::Ok);
        return;
    }
    if (QMessageBox::warning(nullptr, tr("Warning!"), tr("Illegal Data Found. Do you Want to Replace them?"),
                             QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    bool ok = false;
    // Proposes 0 and accepts -100000 to 100000 with up to 5 decimals, so the replacement itself is
    // finite.
    const double value = QInputDialog::getDouble(nullptr, tr("Check Data Invalidity"), tr("Replaced Value"), 0,
                                                 -100000, 100000, 5, &ok,
                                                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                     | Qt::WindowCloseButtonHint);
    if (!ok)
        return;
    if (matrix) {
        // The order matters: this call comes before the cell writes, and modifyCTabValue() follows
        // once for the whole batch instead of once per cell.
        matrix->setDiableEmitModifySinale();
        for (const auto& p : found)
            matrix->setMat(p.first, p.second, value);
        matrix->modifyCTabValue(QStringList(), QStringList());
    } else {
        NodeMatrix* parent = subset->getParentMatrix();
        if (!parent)
            return;
        // The GUID lists are the link between the two grids. If row 2 of the set has the GUID
        // found at row 7 of the parent, the value goes to parent row 7.
        const QStringList rowGUIDs = subset->getRowGUIDs();
        const QStringList colGUIDs = subset->getColGUIDs();
        parent->setDiableEmitModifySinale();
        for (const auto& p : found) {
            const int pr = parent->rowIndexOf(rowGUIDs.at(p.first));
            const int pc = parent->colIndexOf(colGUIDs.at(p.second));
            // A negative index means that the parent has no line with that GUID; such a cell is
            // skipped.
            if (pr >= 0 && pc >= 0)
                parent->setMat(pr, pc, value);
        }
        parent->modifyCTabValue(QStringList(), QStringList());
    }
    QMessageBox::information(nullptr, tr("Check Data Invalidity"), tr("Illegal Data Replaced Success."),
                             QMessageBox::Ok);
}

void MatrixDataCommands::exportToFile(NodeBase* node, const QString& filter, const QString& extension,
                                      const QString& separator)
{
    auto* matrix = qobject_cast<NodeMatrix*>(node);
    auto* subset = qobject_cast<NodeMatrixSubSet*>(node);
    if (!matrix && !subset)
        return;
    // Proposes the matrix name in the preferred save folder. A set is proposed with its parent's
    // name in front, so set "B" of matrix "A" becomes "A_B".
    QString proposal = nodePreferenceValue::Instance()->getBasicSet()->getSavePath() + QStringLiteral("/");
    if (matrix)
        proposal += matrix->GetName();
    else
        proposal += (subset->getParentMatrix() ? subset->getParentMatrix()->GetName() : QString())
                    + QStringLiteral("_") + subset->GetName();
    QString path = QFileDialog::getSaveFileName(m_view, tr("Save as"), proposal, filter);
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    // The comparison ignores case: with the extension ".txt", "a.TXT" stays as it is and "a.dat"
    // becomes "a.dat.txt".
    if (!path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    QString error;
    // The branch picks the overload for the node's kind. Success is silent; only a failure brings
    // up a message.
    const bool ok = matrix ? MatrixTextExport::write(path, separator, matrix, &error)
                           : MatrixTextExport::write(path, separator, subset, &error);
    if (!ok)
        QMessageBox::information(m_view, tr("Errors"),
                                 tr("The File \"%1\" Cannot be Written: %2").arg(QDir::toNativeSeparators(path), error),
                                 QMessageBox::Ok);
}

// Fills the three outputs, which must not be null. A node of another kind returns false and leaves
// them untouched.
bool MatrixDataCommands::databaseRows(NodeBase* node, arma::mat* data, QStringList* rowGUIDs, bool* hasX)
{
    // The rows of the matrix or subset, as they stand in the node, with the
    // X values of its columns on top when it has an X axis.
    if (auto* m = qobject_cast<NodeMatrix*>(node)) {
        const int R = m->getRowGUIDs().size(), C = m->getColGUIDs().size();
        *hasX = !m->isX_Empty();
        // Shifts the values down by one when an X row comes first. With 3 rows, 5 columns and an X
        // axis, data is 4 x 5 and the values fill rows 1 to 3.
        const arma::uword top = *hasX ? 1 : 0;
        data->zeros(arma::uword(R) + top, arma::uword(C));
        // Without rows, top + R - 1 would not be a valid last row, so an empty matrix skips the
        // copy. The assignment needs the stored matrix to be R x C, the size given by the GUID
        // lists.
        if (R > 0 && C > 0)
            data->rows(top, top + R - 1) = *m->getMat();
        // Only the first X row is taken. It has no entry in rowGUIDs, so GUID i belongs to data
        // row i + top.
        if (*hasX)
            for (int j = 0; j < C; ++j)
                (*data)(0, arma::uword(j)) = m->getX(0, j);
        *rowGUIDs = m->getRowGUIDs();
        return true;
    }
    if (auto* s = qobject_cast<NodeMatrixSubSet*>(node)) {
        const int R = s->getRowGUIDs().size(), C = s->getColGUIDs().size();
        // Whether there is an X axis is asked of the parent; a set without one gets no X row.
        NodeMatrix* parent = s->getParentMatrix();
        *hasX = parent && !parent->isX_Empty();
        const arma::uword top = *hasX ? 1 : 0;
        data->zeros(arma::uword(R) + top, arma::uword(C));
        // Values are fetched cell by cell with the set's own indexes, unlike the block copy above.
        for (int j = 0; j < C; ++j) {
            if (*hasX)
                (*data)(0, arma::uword(j)) = s->getX(0, j);
            for (int i = 0; i < R; ++i)
                (*data)(arma::uword(i) + top, arma::uword(j)) = s->getMatData(i, j);
        }
        *rowGUIDs = s->getRowGUIDs();
        return true;
    }
    return false;
}
