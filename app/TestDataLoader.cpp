/*
 * Reads two MATLAB files and builds a project matrix from each, with a plot or with row, column
 * and subsets below it. Both loaders take the same path: return the matrix already tagged in the
 * project, open a model reset, read and check the variables, fill and tag a new matrix, add its
 * child nodes, close the reset and refresh the view. The text in problem, together with the
 * reader's result, decides between showFailure and building. No return lies between opening and
 * closing the reset, and new steps must keep it so, or the model would stay in its reset.
 */
#include "app/TestDataLoader.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include <armadillo>

#include <cstdio>
#include <tuple>

#include "import/core/MatFileReader.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/plot/PlotInterface.h"
#include "nodes/props/ClassProperty.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// Set by tests; empty means the program folder's "dataset".
QString testDataFolderOverride;

// A matrix name serves as node name, data name and tag; the tag is what the next call searches
// for.
const QString kAlignmentFile = QStringLiteral("Alignment.mat");
const QString kAlignmentName = QStringLiteral("GC-Aliment-testset");
const QString kCornFile = QStringLiteral("cornNIR.mat");
const QString kCornName = QStringLiteral("m5specNIR");

// The spectra matrix needs the whole fixed order, and the Y rules the
// second property.
constexpr arma::uword kCornSamples = 80;
constexpr arma::uword kCornProperties = 2;

void testDataLine(const char* head, const QString& file, const char* tail)
{
    std::printf("%s%s%s\n", head, QFile::encodeName(file).constData(), tail);
    std::fflush(stdout);
}

QStringList testDataNames(const QString& pattern, arma::uword count)
{
    // Numbering starts at 1: the pattern "#_%1" with count 3 gives #_1, #_2, #_3.
    QStringList names;
    names.reserve(int(count));
    for (arma::uword i = 1; i <= count; ++i)
        names.append(pattern.arg(i));
    return names;
}

QVector<int> testDataRange(int first, int end)
{
    // end is exclusive: 2 and 5 give 2, 3, 4. The list is empty when first is not below end.
    QVector<int> v;
    for (int i = first; i < end; ++i)
        v.append(i);
    return v;
}

// The folder of that type under the matrix takes the node; without a folder
// the node is dropped.
void testDataAppend(NodeMatrix* matrix, int folderType, NodeBase* node)
{
    // The caller gives node up here and must not use it afterwards, as it may have been deleted.
    if (NodeBase* folder = matrix->GetSubNode(folderType, true))
        folder->PushBackChildNode(node);
    else
        delete node;
}

} // namespace

QString TestDataLoader::datasetFolder()
{
    if (!testDataFolderOverride.isEmpty())
        return testDataFolderOverride;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/dataset");
}

void TestDataLoader::setDatasetFolderForTests(const QString& folder)
{
    testDataFolderOverride = folder;
}

const QVector<int>& TestDataLoader::fixedSampleOrder()
{
    // Holds each number from 1 to 80 once, so sets cut from separate stretches share no sample.
    // The list is static, which keeps the returned reference valid after the call.
    static const QVector<int> order = {
        75, 55, 25, 16, 73, 71, 77, 37, 15, 79, 22, 32, 17, 42, 56, 57, 4,  28, 51, 13,
        60, 80, 38, 11, 34, 8,  63, 78, 46, 43, 6,  48, 9,  44, 74, 68, 36, 67, 72, 59,
        61, 64, 65, 47, 21, 10, 76, 19, 54, 53, 40, 12, 62, 70, 31, 35, 49, 30, 7,  18,
        69, 33, 52, 41, 2,  5,  50, 58, 39, 1,  26, 3,  66, 20, 45, 14, 27, 29, 24, 23};
    return order;
}

void TestDataLoader::showFailure(QWidget* window, const QString& file, const QString& detail)
{
    QString text = tr("Read Matlab File \"%1\" in Failure.").arg(file);
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    // Without a window the box has no parent and an empty title. exec returns when the box is
    // closed, so a loader waits here.
    QMessageBox box(QMessageBox::Information, window ? window->windowTitle() : QString(), QString(),
                    QMessageBox::Ok, window);
    box.setInformativeText(text);
    box.exec();
}

NodeMatrix* TestDataLoader::loadAlignment(NodeProject* project, ProjectTreeModel* model, ProjectTreeView* view,
                                          QWidget* window)
{
    if (!project)
        return nullptr;
    // A tagged node that is not a NodeMatrix counts as not found. This return comes before the
    // model reset, so a repeat call leaves the tree alone.
    if (auto* found = qobject_cast<NodeMatrix*>(project->GetSubNodeByTag(NodeType::Matrix, kAlignmentName, false)))
        return found;

    if (model)
        model->beginResetModel();
    arma::mat chrom;
    QString problem;
    const int read = MatFileReader::readMatFile(QFile::encodeName(datasetFolder() + QLatin1Char('/') + kAlignmentFile),
                                                {{&chrom, QByteArrayLiteral("chrom")}}, &problem);
    // A reason given by the reader is kept; this text covers a read that reported no problem but
    // left chrom empty.
    if (read == 0 && problem.isEmpty() && chrom.is_empty())
        problem = tr("Variable \"%1\" is missing or too short.").arg(QStringLiteral("chrom"));

    NodeMatrix* matrix = nullptr;
    if (read != 0 || !problem.isEmpty()) {
        testDataLine("read mat file ", kAlignmentFile, " ------------ FAILD");
        showFailure(window, kAlignmentFile, problem);
    } else {
        testDataLine("Read Mat File ", kAlignmentFile, " ------------ OK");
        // The file has one sample per column; transposing makes the samples rows, so n_rows below
        // counts samples and n_cols variables.
        const arma::mat values = chrom.t();
        matrix = new NodeMatrix(kAlignmentName, project);
        if (matrix->resetData(kAlignmentName, values, {testDataNames(QStringLiteral("#_%1"), values.n_rows)},
                              {testDataNames(QStringLiteral("C_%1"), values.n_cols)}, {QStringLiteral("#")},
                              {QStringLiteral("C#")}, SampleClassTables(), arma::mat(), {}, arma::mat(), {},
                              project, true)) {
            // Tagged only once filled, so a later call does not find a matrix whose data was
            // refused.
            matrix->SetTag(kAlignmentName);
            testDataAppend(matrix, NodeType::FolderPlots,
                           new NodeMatrixRowSetPlot(QStringLiteral("Row_plot"), PlotRowFirst, PlotLine, matrix,
                                                    matrix->getRowGUIDs(), nullptr));
        } else {
            project->RemoveChildNode(matrix);
            matrix = nullptr;
        }
    }
    // Runs after success and failure alike; the view is refreshed once the reset is closed.
    if (model)
        model->endResetModel();
    if (view)
        view->collapse_expand_item();
    return matrix;
}

NodeMatrix* TestDataLoader::loadCornNIR(NodeProject* project, ProjectTreeModel* model, ProjectTreeView* view,
                                        QWidget* window, const YChoice& choice)
{
    if (!project)
        return nullptr;
    if (auto* found = qobject_cast<NodeMatrix*>(project->GetSubNodeByTag(NodeType::Matrix, kCornName, false)))
        return found;

    if (model)
        model->beginResetModel();
    arma::mat spectra, properties, wl;
    QString problem;
    const int read = MatFileReader::readMatFile(
        QFile::encodeName(datasetFolder() + QLatin1Char('/') + kCornFile),
        {{&spectra, QByteArrayLiteral("m5specNIR")}, {&properties, QByteArrayLiteral("propvalsY")},
         {&wl, QByteArrayLiteral("WL")}}, &problem);

    // Stored one sample per column: the samples are the columns of all three.
    // A variable the reader refused keeps the reader's reason.
    const QString shortText = tr("Variable \"%1\" is missing or too short.");
    const QString mismatchText = tr("Variable \"%1\" does not match \"%2\" in size.");
    if (read == 0 && problem.isEmpty()) {
        // The fixed order goes up to sample 80, which needs row index 79 to exist, and two
        // variables are the fewest that put a column in both halves. Too few property columns
        // count as too short, extra ones as a mismatch: with 80 spectra, 79 columns give the first
        // text and 81 the second.
        if (spectra.n_cols < kCornSamples || spectra.n_rows < 2)
            problem = shortText.arg(QStringLiteral("m5specNIR"));
        else if (properties.n_rows < kCornProperties || properties.n_cols < spectra.n_cols)
            problem = shortText.arg(QStringLiteral("propvalsY"));
        else if (properties.n_cols != spectra.n_cols)
            problem = mismatchText.arg(QStringLiteral("propvalsY"), QStringLiteral("m5specNIR"));
        else if (wl.is_empty())
            problem = shortText.arg(QStringLiteral("WL"));
        else if (!wl.is_vec() || wl.n_elem != spectra.n_rows)
            problem = mismatchText.arg(QStringLiteral("WL"), QStringLiteral("m5specNIR"));
    }

    NodeMatrix* matrix = nullptr;
    if (read != 0 || !problem.isEmpty()) {
        testDataLine("read mat file ", kCornFile, " ------------ FAILD");
        showFailure(window, kCornFile, problem);
    } else {
        testDataLine("read mat file ", kCornFile, " ------------ OK");
        const arma::mat values = spectra.t();
        const arma::mat props = properties.t();
        // WL may be stored as a row or a column; vectorise makes it a column either way, and the
        // transpose then gives one row.
        const arma::rowvec axis = arma::vectorise(wl).t();
        const arma::uword n = values.n_rows, m = values.n_cols;

        // Class column: 1 above the mean of the first property, else 0.
        const double mean = arma::mean(props.col(0));
        // The comparison is strict: first-property values 1, 2, 3 have mean 2 and give classes 0,
        // 0, 1.
        arma::vec classes(n);
        for (arma::uword i = 0; i < n; ++i)
            classes(i) = props(i, 0) > mean ? 1.0 : 0.0;

        arma::mat Y;
        if (choice.rule == YChoice::Rule::AllPropertiesThenClass) {
            Y = arma::join_rows(props, classes);
        } else {
            switch (choice.pattern) {
            case 1: case 3: case 5:
                Y = classes;
                break;
            case 2: case 4: case 6:
                // Column index 1 is the second property, which the size check above has made sure
                // of. Wrapping it in arma::mat gives both branches of the conditional the same
                // type.
                Y = choice.modelKind == NodeType::ModelPLS2 ? props : arma::mat(props.col(1));
                break;
            default:
                Y = props;
                break;
            }
        }
        QVector<QString> yTitles;
        for (arma::uword c = 1; c <= Y.n_cols; ++c)
            yTitles.append(QStringLiteral("y_%1").arg(c));

        matrix = new NodeMatrix(kCornName, project);
        if (matrix->resetData(kCornName, values, {testDataNames(QStringLiteral("#_%1"), n)},
                              {testDataNames(QStringLiteral("C_%1"), m)}, {QStringLiteral("#")},
                              {QStringLiteral("C#")}, SampleClassTables(), Y, yTitles, axis, {QStringLiteral("WL")},
                              project, true)) {
            matrix->SetTag(kCornName);

            // The table goes to the last Y column, which is the class column under
            // AllPropertiesThenClass and for patterns 1, 3 and 5; the keys 1 and 0 are the values
            // written to classes.
            const QStringList yGUIDs = matrix->getYcolGUIDs();
            if (!yGUIDs.isEmpty()) {
                QMap<int, ClassProperty> table;
                table.insert(1, ClassProperty{QStringLiteral("High lever"), 1, QColor(Qt::red), 3});
                table.insert(0, ClassProperty{QStringLiteral("Low lever"), 0, QColor(Qt::blue), 0});
                SampleClassTables tables;
                tables.insert(yGUIDs.last(), table);
                matrix->setSampleClassTables(tables);
            }

            const int rows = matrix->rowCount(), cols = matrix->colCount();
            // Integer division: 80 rows give k = 26, so Row1 to Row3 cover rows 0 to 77 and the
            // last two rows are in none of them.
            const int k = rows / 3;
            // Rows whose index divides by 3 go to test: of 80 rows, 27 go to test (0, 3, up to 78)
            // and 53 to train.
            QVector<int> train, test;
            for (int i = 0; i < rows; ++i)
                (i % 3 == 0 ? test : train).append(i);
            // Positions first to last (1-based, inclusive) of the fixed order,
            // as 0-based rows.
            auto ordered = [](int first, int last) {
                // Position 1 holds sample 75, so ordered(1, 60) starts with row 74. Positions must
                // lie within 1 to 80, the length of the list.
                QVector<int> v;
                for (int p = first; p <= last; ++p)
                    v.append(fixedSampleOrder().at(p - 1) - 1);
                return v;
            };
            // With an odd count the second half is the larger: 5 columns split into 0 to 1 and 2
            // to 4.
            const QVector<int> spec1 = testDataRange(0, cols / 2), class2 = testDataRange(cols / 2, cols);

            // The three calibration and validation pairs split the 80 positions 60/20, 60/20 and
            // 40/40 without overlap; the second pair takes its validation samples from the front
            // of the order. Samples numbered above 80 are in none of these six sets.
            const QVector<QPair<QString, QVector<int>>> rowSets = {
                {QStringLiteral("Row1"), testDataRange(0, k)},
                {QStringLiteral("Row2"), testDataRange(k, 2 * k)},
                {QStringLiteral("Row3"), testDataRange(2 * k, 3 * k)},
                {QStringLiteral("Train"), train},
                {QStringLiteral("Test"), test},
                {QStringLiteral("Calibration Set"), ordered(1, 60)},
                {QStringLiteral("Validation Set"), ordered(61, 80)},
                {QStringLiteral("Calibration Set 2"), ordered(21, 80)},
                {QStringLiteral("Validation Set 2"), ordered(1, 20)},
                {QStringLiteral("Calibration Set 3"), ordered(1, 40)},
                {QStringLiteral("Validation Set 3"), ordered(41, 80)}};
            for (const auto& s : rowSets)
                testDataAppend(matrix, NodeType::FolderRowSets, new NodeMatrixRowSet(s.first, matrix, s.second, nullptr));
            testDataAppend(matrix, NodeType::FolderColSets,
                           new NodeMatrixColSet(QStringLiteral("Spec 1"), matrix, spec1, nullptr));
            testDataAppend(matrix, NodeType::FolderColSets,
                           new NodeMatrixColSet(QStringLiteral("Class 2"), matrix, class2, nullptr));
            // Crosses both row splits with both column halves. The tuples hold pointers to the
            // local vectors, which must outlive the loop below.
            const QVector<std::tuple<QString, const QVector<int>*, const QVector<int>*>> subSets = {
                {QStringLiteral("Train-Spec1"), &train, &spec1},
                {QStringLiteral("Train-Spec2"), &train, &class2},
                {QStringLiteral("Test-Spec1"), &test, &spec1},
                {QStringLiteral("Test-Spec2"), &test, &class2}};
            for (const auto& s : subSets)
                testDataAppend(matrix, NodeType::FolderSubSets,
                               new NodeMatrixSubSet(std::get<0>(s), matrix, *std::get<1>(s), *std::get<2>(s), nullptr));
        } else {
            // When resetData refuses the data, the new matrix is taken out of the project again
            // and the call returns null.
            project->RemoveChildNode(matrix);
            matrix = nullptr;
        }
    }
    if (model)
        model->endResetModel();
    if (view)
        view->collapse_expand_item();
    return matrix;
}
