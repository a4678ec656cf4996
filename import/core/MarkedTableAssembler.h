#pragma once

#include "import/core/ImportLineMarks.h"
#include "import/core/ImportedMatrixContent.h"

#include <QString>

class CellGrid;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// Turns a marked import preview into the content of a data matrix: the
// unmarked rows and columns are the data, the marked lines give names, the
// X axis and Y. Reads the grid in displayed orientation (transposed or not).
class MarkedTableAssembler
{
public:
    // The Y rules of the project: a prediction project takes no Y; otherwise
    // by the model kind (0: no project information, no rule).
    struct ProjectKind
    {
        int modelKind = 0;
        bool prediction = false;
    };

    // The kind of the project below root (its project-information node).
    static ProjectKind projectKindOf(KVB::Interfaces::NodeBase* root);

    // Collects the nine parts of the matrix; false with a user message in
    // error when the marks break a rule or a cell is not a number.
    static bool collect(const CellGrid& grid, bool transposed, const ImportLineMarks& marks,
                        const ProjectKind& kind, ImportedMatrixContent& out, QString& error);

    // The message of the first Y rule that yColumns Y columns break; empty
    // when they fit the project.
    static QString yRuleViolation(const ProjectKind& kind, int yColumns);
    // Classification kinds need whole-number Y values.
    static bool isClassificationKind(int modelKind);
    // Every Y value a whole number (within 1e-6); NaN and infinities fail.
    static bool allWholeNumbers(const arma::mat& y);

    // Collects, checks and builds the matrix named after fileName, appends
    // it to root and returns it; null with a message in error otherwise
    // (nothing is added then).
    static KVB::Interfaces::NodeMatrix* assemble(const CellGrid& grid, bool transposed, const ImportLineMarks& marks,
                                                 KVB::Interfaces::NodeBase* root, const QString& fileName,
                                                 QString& error);
};
