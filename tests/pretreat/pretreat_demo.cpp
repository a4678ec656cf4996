// Shows the Savitzky-Golay derivative dialog with both previews and the
// manual baseline tool on the gasoline set and grabs each to a PNG file:
//   pretreat_demo SG_DIALOG.png MANUAL_BASELINE.png
// For looking at the dialogs; not a test.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <cstdio>

#include "support/TestFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "pretreat/BaseLineRemove_Manual.h"
#include "pretreat/BaseLineRemove_Manual_Plot.h"
#include "pretreat/BaseLineRemove_SampleProperty.h"
#include "pretreat/DeriSGDlg.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

bool grab(QWidget& widget, const QString& file)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    QTest::qWait(300);
    return widget.grab().save(file);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: pretreat_demo SG_DIALOG.png MANUAL_BASELINE.png\n");
        return 2;
    }
    NodeProject project(QStringLiteral("Demo"));
    ProjectTreeModel model(&project, nullptr);
    NodeMatrix* gasoline = TestFixtures::loadGasoline(nullptr);
    if (!gasoline) {
        std::fprintf(stderr, "cannot read the gasoline set\n");
        return 1;
    }
    project.PushBackChildNode(gasoline);

    int rc = 0;
    {
        DeriSGDlg dialog(&model, &project);
        dialog.resize(1200, 800);
        dialog.setTreeViewCurrentIndex(model.index(0, 0));
        dialog.addMatrix(true);
        dialog.previewCheck()->setChecked(true);   // both previews
        if (!grab(dialog, QString::fromLocal8Bit(argv[1])))
            rc = 1;
    }
    {
        BaseLineRemove_Manual dialog(0, &model, &project);
        dialog.resize(1400, 850);
        dialog.treeView()->setCurrentIndex(model.index(0, 0));
        dialog.addButton()->click();
        dialog.show();
        QTest::qWaitForWindowExposed(&dialog);
        // Baseline points on the first sample, shown alone, as a user would
        // click them.
        dialog.groupSizeBox()->setValue(1);
        BaseLineRemove_Manual_Plot* panel = dialog.plotPanel();
        QwtPlot* plot = panel->plot();
        QwtPlotCurve* curve = panel->sampleRecord(0)->dataCurve;
        for (int k : {5, 80, 200, 300, 360}) {
            const QPointF p = curve->sample(k);
            QTest::mouseClick(plot->canvas(), Qt::LeftButton, {},
                              QPoint(qRound(plot->transform(QwtPlot::xBottom, p.x())),
                                     qRound(plot->transform(QwtPlot::yLeft, p.y()))));
        }
        if (!grab(dialog, QString::fromLocal8Bit(argv[2])))
            rc = 1;
    }
    return rc;
}
