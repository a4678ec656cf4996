#pragma once

#include <QCoreApplication>

class QAction;
class QIcon;

namespace Qtitan {
class RibbonGroup;
}

// The commands every plot window puts on the main window's plot page, in
// their order: drawn objects ("Comments"), zoom, marking. The windows
// connect them to what they do.
class PlotRibbonGroups
{
    Q_DECLARE_TR_FUNCTIONS(PlotRibbonGroups)
public:
    struct ObjectActions {
        QAction* line = nullptr;
        QAction* arrow = nullptr;
        QAction* rect = nullptr;
        QAction* oval = nullptr;
        QAction* text = nullptr;
        QAction* select = nullptr;
    };
    struct ZoomActions {
        QAction* range = nullptr;     // checked
        QAction* reset = nullptr;
        QAction* back = nullptr;
        QAction* forward = nullptr;
        QAction* pan = nullptr;
    };
    struct MarkActions {
        QAction* oneByOne = nullptr;
        QAction* rect = nullptr;
        QAction* unmarkRect = nullptr;
        QAction* reverse = nullptr;
        QAction* unmarkAll = nullptr;
    };

    // A large button with its text under the image (":/res/" + icon),
    // unchecked.
    static QAction* addAction(Qtitan::RibbonGroup* group, const char* icon, const QString& text, bool checkable);
    static ObjectActions addObjectActions(Qtitan::RibbonGroup* group);
    static ZoomActions addZoomActions(Qtitan::RibbonGroup* group);
    static MarkActions addMarkActions(Qtitan::RibbonGroup* group);
};
