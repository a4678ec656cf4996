/*
 * Opens the plot window's inherited actions, combo boxes, mark group and panner to tests through
 * const getters, adding no state of its own. The getters return the window's own pointers, so a
 * test acts on the live controls and must not delete them.
 */
#pragma once

#include "plot2d/view/MdiChildMatrixPlot.h"
#include <QAction>
#include <QComboBox>

// A plot window whose ribbon actions, selectors and panner the tests can
// reach.
class PlotWindowProbe : public MdiChildMatrixPlot
{
public:
    using MdiChildMatrixPlot::MdiChildMatrixPlot;
    QAction* markRect() const { return m_markRectAction; }
    QAction* unmarkRect() const { return m_unmarkRectAction; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    QAction* reverse() const { return m_reverseMarkAction; }
    QAction* pan() const { return m_panAction; }
    QComboBox* markKind() const { return m_markKindCombo; }
    QComboBox* xCombo() const { return m_xCombo; }
    QComboBox* yCombo() const { return m_yCombo; }
    bool hasMarkGroup() const { return m_markGroup != nullptr; }
    bool hasPanner() const { return m_panner != nullptr; }
};
