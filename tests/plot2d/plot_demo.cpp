// Renders the line plot of gasoline.csv (60 spectra over the wavelength
// axis) as the plot widget shows it, for looking at it (not a test):
//   plot_demo OUT.png [--mark]   (--mark: spectra 5 and 40 marked)
#include "nodes/props/LegendProperty.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/core/NodeProject.h"
#include "plot2d/properties/Property.h"
#include <QApplication>
#include "plot2d/view/QwtPlotEx.h"
#include <cstdio>

#include "support/TestFixtures.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: plot_demo OUT.png\n");
        return 2;
    }
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    if (!m)
        return 1;
    auto* node = new NodeMatrixSubSetPlot(QStringLiteral("Line"), PlotRowFirst, PlotLine, m, m->getRowGUIDs(),
                                          m->getColGUIDs(), m);
    node->setAxisXKey(m->getXrowGUIDs().first());
    node->setAxisXNumeric(true);
    node->getLegendProperty()->visible = false;
    QWidget host;
    host.resize(1000, 650);
    QwtPlotEx widget(node, &host);
    host.show();
    app.processEvents();
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--mark")) {
        QStringList marked{m->getRowGUIDs().value(4), m->getRowGUIDs().value(39)};
        widget.getProperty()->markThis(marked, true);
    }
    return widget.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
