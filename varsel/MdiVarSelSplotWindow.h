#pragma once

#include "varsel/MdiVarSelBase.h"

namespace KVB {
namespace Interfaces {
class NodeCommandVarSel;
} // namespace Interfaces
} // namespace KVB

// The common body of the S-plot windows: every variable as a point at its
// X loading and its correlation with the predictive score, vertical lines at
// plus and minus the threshold over the height of the cloud, the selected
// and forced variables marked on their points, and the tables with "#" and
// "State". The method window passes its command and the curve titles it
// translates.
class MdiVarSelSplotWindow : public MdiVarSelBase
{
    Q_OBJECT
public:
    struct CurveTitles
    {
        QString line1, line2, selected, included, excluded;
    };

    MdiVarSelSplotWindow(QWidget* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiVarSelSplotWindow() override;

protected slots:
    void doWhenFirstShowAllVarTable() override;
    void drawResultImage();
    void drawVerticalLine(double d);
    void drawMark();

protected:
    void buildSplotWindow(KVB::Interfaces::NodeCommandVarSel* command, const CurveTitles& titles);
    int variableCount() const;
    void closeEvent(QCloseEvent* event) override;

    QwtPlotCurve* allVarCurve = nullptr;

private:
    void releaseAllVarCurve();

    CurveTitles m_titles;
    arma::rowvec m_loadings, m_correlations;
    bool m_built = false;
};
