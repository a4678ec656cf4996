/*
 * Fills ribbon groups with large buttons and hands the resulting actions back in small structs, so
 * that the caller can connect them. The three group builders go through one helper, which fixes
 * the look and the unchecked start state. The order of calls in a builder is the order in which
 * its buttons join the group. No signal is connected here and no state is kept.
 */
#include "plot2d/view/PlotRibbonGroups.h"

#include <QAction>
#include <QIcon>
#include <QToolButton>

#include "ribbon/RibbonGroup.h"

QAction* PlotRibbonGroups::addAction(Qtitan::RibbonGroup* group, const char* icon, const QString& text,
                                     bool checkable)
{
    // The file name is appended to the resource prefix, so "plot_ReverseMark.png" is loaded from
    // ":/res/plot_ReverseMark.png".
    QAction* a = group->addAction(QIcon(QStringLiteral(":/res/") + QLatin1String(icon)), text,
                                  Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
    a->setCheckable(checkable);
    a->setChecked(false);
    return a;
}

PlotRibbonGroups::ObjectActions PlotRibbonGroups::addObjectActions(Qtitan::RibbonGroup* group)
{
    ObjectActions a;
    a.line = addAction(group, "plot_Objects_Line.png", tr("Line"), true);
    a.arrow = addAction(group, "plot_Objects_Arrow.png", tr("Arrow"), true);
    a.rect = addAction(group, "plot_Objects_Rect.png", tr("Rectangle"), true);
    a.oval = addAction(group, "plot_Objects_Oval.png", tr("Elipse"), true);
    a.text = addAction(group, "plot_Objects_Text.png", tr("Text"), true);
    a.select = addAction(group, "plot_Objects_Select.png", tr("Select"), true);
    return a;
}

PlotRibbonGroups::ZoomActions PlotRibbonGroups::addZoomActions(Qtitan::RibbonGroup* group)
{
    ZoomActions a;
    a.range = addAction(group, "plot_Objects_ZoomerRang.png", tr("Zoom Range"), true);
    // Has to come after addAction, which leaves a new action unchecked; this is the one command
    // here that starts switched on.
    a.range->setChecked(true);
    a.reset = addAction(group, "plot_Objects_ZoomerReset.png", tr("Zoom Re-set"), false);
    a.back = addAction(group, "plot_Objects_ZoomerBack.png", tr("Zoom back"), false);
    a.forward = addAction(group, "plot_Objects_ZoomerForward.png", tr("Zoom forward"), false);
    a.pan = addAction(group, "plot_Objects_ZoomerPan.png", tr("Pan"), true);
    return a;
}

PlotRibbonGroups::MarkActions PlotRibbonGroups::addMarkActions(Qtitan::RibbonGroup* group)
{
    MarkActions a;
    a.oneByOne = addAction(group, "plot_MarkOneByOne.png", tr("Mark one by one"), true);
    a.rect = addAction(group, "plot_MarkWithRect.png", tr("Mark with Rectangle"), true);
    // Uses the same image as the marking button above, so only the text tells the two apart.
    a.unmarkRect = addAction(group, "plot_MarkWithRect.png", tr("Unmark with Rectangle"), true);
    a.reverse = addAction(group, "plot_ReverseMark.png", tr("Mark Reverse"), false);
    a.unmarkAll = addAction(group, "plot_UnmarkAll.png", tr("Unmark all"), false);
    return a;
}
