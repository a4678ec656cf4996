#pragma once

#include <QVector>

#include "workflow/tabs/ResultLists.h"

class MdiChild;
class QMetaObject;
class ResultTabWidgetBase;

namespace Qtitan {
class RibbonPage;
}
namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// What the result tabs of one model kind show, read by
// ResultTabWidgetBase::buildTabs: the fixed tabs in order, the further
// results of the "Target Name" chooser and the "Other Results" tab. One row
// per tab class in RegisterResultTabs.cpp.
struct ResultTabSpec
{
    // The window a plot tab opens on its node (with the plot ribbon page).
    using WindowMaker = MdiChild* (*)(Qtitan::RibbonPage*, KVB::Interfaces::NodeBase*);

    // One fixed tab; a node that is not found gives no tab.
    struct Tab
    {
        enum Source {
            Plot,            // the plot of that type, in the window made by `window`
            Overview,        // the tagged result matrix of the "Overview" folder
            OverviewPerY,    // "Prediction Diagnostics (i)" for each Y column
            Result,          // the tagged result matrix of the result folder
            Validation       // the tagged result matrix of the validation folder
        };
        Source source;
        int type;
        const char* tag;
        WindowMaker window;
        bool recursive;   // Result: the node library's flag of the lookup
    };

    // The tab class's name: the translation context of its texts.
    const char* context;
    QVector<Tab> tabs;
    // Names the model's overview and result folders "Overview" and
    // "Modeling" before the chooser is filled.
    bool nameFolders = false;
    // The chooser's entries: a list looked up in the folders (with the
    // lookups' flag), or pairs looked up under every child. Either of them
    // brings the "Other Results" tab.
    const ResultLists::List& (*list)() = nullptr;
    bool listRecursive = false;
    const ResultLists::Pairs& (*pairs)() = nullptr;
    // What the kind adds last, or null.
    void (*finish)(ResultTabWidgetBase& tabs, KVB::Interfaces::NodeBase* node) = nullptr;

    template <class Window>
    static MdiChild* make(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
    {
        return new Window(plotPage, node);
    }
};

// The row of the tab class whose node is of that class (the row table is in
// RegisterResultTabs.cpp).
const ResultTabSpec& resultTabSpec(const QMetaObject& nodeClass);
