#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

class QWidget;
class ProjectTreeModel;
class ProjectTreeView;
namespace KVB::Interfaces {
class NodeMatrix;
class NodeProject;
}

// The developer test data of both main windows: two MATLAB files in the
// folder "dataset" beside the program, loaded once per project as data
// matrices under the project node.
//
//  - "Alignment.mat" ("chrom", variables x samples) becomes the matrix
//    "GC-Aliment-testset" with a line plot of all its rows;
//  - "cornNIR.mat" ("m5specNIR" variables x samples, "propvalsY" properties
//    x samples, "WL" the wavelengths) becomes the matrix "m5specNIR" with
//    the wavelengths as axis, Y columns chosen by a rule (YChoice), a class
//    table on the last Y column and ready-made row, column and subsets.
//
// A matrix is found again by its tag, so a second call returns the matrix
// of the first without reading the file. A file that cannot be read, or
// whose variables are missing or too small, is reported in an information
// box over the window and leaves the project as it was; the call returns
// null then.
class TestDataLoader
{
    Q_DECLARE_TR_FUNCTIONS(TestDataLoader)
public:
    // Which Y columns the spectra matrix gets.
    struct YChoice
    {
        enum class Rule {
            // By the project's pattern and model kind: the class column
            // alone for the classification patterns 1, 3 and 5; for 2, 4 and
            // 6 all properties with PLS2, else the second property alone;
            // all properties for any other pattern.
            ByProject,
            // All properties followed by the class column.
            AllPropertiesThenClass
        };
        Rule rule = Rule::AllPropertiesThenClass;
        int pattern = 0;
        int modelKind = 0;

        static YChoice byProject(int pattern, int modelKind) { return {Rule::ByProject, pattern, modelKind}; }
        static YChoice allPropertiesThenClass() { return {Rule::AllPropertiesThenClass, 0, 0}; }
    };

    // The matrix "GC-Aliment-testset" of the project, read from
    // "Alignment.mat" on first use; null when the file cannot be used.
    // window parents the failure box and gives its title; model and view
    // (either may be null) are reset and refreshed around the change.
    static KVB::Interfaces::NodeMatrix* loadAlignment(KVB::Interfaces::NodeProject* project, ProjectTreeModel* model,
                                                      ProjectTreeView* view, QWidget* window);
    // The matrix "m5specNIR" of the project, read from "cornNIR.mat" on first
    // use; null when the file cannot be used.
    static KVB::Interfaces::NodeMatrix* loadCornNIR(KVB::Interfaces::NodeProject* project, ProjectTreeModel* model,
                                                    ProjectTreeView* view, QWidget* window, const YChoice& choice);

    // The folder the files are read from: "dataset" in the program folder,
    // unless a test chose another one (an empty folder restores the default).
    static QString datasetFolder();
    static void setDatasetFolderForTests(const QString& folder);

    // The 80 sample numbers (1-based) whose first 60, last 20, ... form the
    // calibration and validation sets of the spectra matrix.
    static const QVector<int>& fixedSampleOrder();

private:
    static void showFailure(QWidget* window, const QString& file, const QString& detail);
};
